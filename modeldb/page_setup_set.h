#pragma once
// The page setup table ([PageSetupData]): one row per printable view, keyed by the view's name
// ("BranchInputView", "SchematicView", ...), with four margins, the orientation, the font size
// of printed tables and whether grid lines are printed. A view that was never set up has no row:
// it is answered with the table's defaults (PageSettings' own), and its row is added only when
// the user sets up its page (UpdateFromDialog), so that reading the page setup, as every print
// does, writes nothing. Rows are never deleted.
//
// Tests: tests/modeldb/page_setup_set_test.cpp.
#include <cstdint>
#include <string>
#include <string_view>

#include "modeldb/model_recordset.h"
#include "modeldb/page_settings.h"

namespace galv {

class CPageSetupSet : public CModelRecordset {
 public:
  explicit CPageSetupSet(CDaoDatabase* pDatabase);

  // Makes the view's row current (the name is bound, never SQL text). An empty name: false.
  bool FindView(std::string_view name);
  // Adds the view's row with the table's defaults. 1.
  int AddView(std::string_view name);
  // The view's row into the dialog; the table's defaults for a view without one (nothing is
  // added). 1; -1 for an empty name.
  int FillDialog(std::string_view name, CPageSetupDlgData& dialog);
  // The dialog's values into the view's row (added when missing), written also when unchanged.
  // 1; -1 when the row can neither be found nor added.
  int UpdateFromDialog(std::string_view name, const CPageSetupDlgData& dialog);
  // The view's page settings; the table's defaults for a view without a row (nothing is added).
  // 1 or -1 as FillDialog.
  int GetForView(std::string_view name, PageSettings& settings);

  // ==== The record (exchange order) ============================================================
  std::string m_strViewName;
  double m_dLeftMargin = 0.0;
  double m_dRightMargin = 0.0;
  double m_dTopMargin = 0.0;
  double m_dBottomMargin = 0.0;
  std::uint8_t m_byOrientation = 0;
  std::uint8_t m_byFontSize = 0;
  bool m_bHorizontalLines = false;
  bool m_bVerticalLines = false;

 private:
  // Finds the view's row, adding it when missing.
  bool FindOrAddView(std::string_view name);
};

}  // namespace galv
