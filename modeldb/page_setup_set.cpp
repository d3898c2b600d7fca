/*
 * Moves a view's page settings between its table row and plain structs. The constructor binds each
 * column to a member field; the transfer methods first call FindOrAddView to make the view's row
 * current, then copy those fields out or, for the dialog's values, store them. Even a read can
 * therefore add a row.
 */
#include "modeldb/page_setup_set.h"

namespace galv {

CPageSetupSet::CPageSetupSet(CDaoDatabase* pDatabase)
    : CModelRecordset(pDatabase, "PageSetupData") {
  Column("View Name", m_strViewName);
  Column("Left Margin", m_dLeftMargin);
  Column("Right Margin", m_dRightMargin);
  Column("Top Margin", m_dTopMargin);
  Column("Bottom Margin", m_dBottomMargin);
  Column("Orientation", m_byOrientation);
  Column("Font Size", m_byFontSize);
  Column("Horizontal Lines", m_bHorizontalLines);
  Column("Vertical Lines", m_bVerticalLines);
}

bool CPageSetupSet::FindView(std::string_view name) {
  if (name.empty()) return false;
  // A matching name is not enough, since AddView also fills this field; the set must stand on a
  // live record too.
  if (m_strViewName == name && IsOnLiveRecord()) return true;
  if (!IsOpen()) return false;
  return FindFirstEqual("View Name", name);
}

int CPageSetupSet::AddView(std::string_view name) {
  AddRecord([&] { m_strViewName = std::string(name); });
  return 1;
}

bool CPageSetupSet::FindOrAddView(std::string_view name) {
  if (FindView(name)) return true;
  // Refused before adding: FindView rejects an empty name, so such a row could not be found again.
  if (name.empty()) return false;
  AddView(name);
  // Searching again makes the new row current and reports whether it is really there.
  return FindView(name);
}

int CPageSetupSet::FillDialog(std::string_view name, CPageSetupDlgData& dialog) {
  if (!FindOrAddView(name)) return -1;
  dialog.horizontalLines = m_bHorizontalLines;
  dialog.verticalLines = m_bVerticalLines;
  dialog.leftMargin = m_dLeftMargin;
  dialog.rightMargin = m_dRightMargin;
  dialog.topMargin = m_dTopMargin;
  dialog.bottomMargin = m_dBottomMargin;
  dialog.orientation = m_byOrientation;
  // A stored size of 10 points becomes list position 4 (10 - 6); UpdateFromDialog adds the 6 back.
  dialog.fontSizeIndex = m_byFontSize - CPageSetupDlgData::kFirstFontSize;
  return 1;
}

int CPageSetupSet::UpdateFromDialog(std::string_view name, const CPageSetupDlgData& dialog) {
  if (!FindOrAddView(name)) return -1;
  // The fields are assigned between Edit and Update, so that Update stores them in the row found
  // above.
  Edit();
  m_bHorizontalLines = dialog.horizontalLines;
  m_bVerticalLines = dialog.verticalLines;
  m_dLeftMargin = dialog.leftMargin;
  m_dRightMargin = dialog.rightMargin;
  m_dTopMargin = dialog.topMargin;
  m_dBottomMargin = dialog.bottomMargin;
  m_byOrientation = static_cast<std::uint8_t>(dialog.orientation);
  m_byFontSize =
      static_cast<std::uint8_t>(dialog.fontSizeIndex + CPageSetupDlgData::kFirstFontSize);
  Update();
  return 1;
}

int CPageSetupSet::GetForView(std::string_view name, PageSettings& settings) {
  if (!FindOrAddView(name)) return -1;
  settings.leftMargin = m_dLeftMargin;
  settings.rightMargin = m_dRightMargin;
  settings.topMargin = m_dTopMargin;
  settings.bottomMargin = m_dBottomMargin;
  settings.orientation = m_byOrientation;
  settings.fontSize = m_byFontSize;
  settings.horizontalLines = m_bHorizontalLines;
  settings.verticalLines = m_bVerticalLines;
  return 1;
}

}  // namespace galv
