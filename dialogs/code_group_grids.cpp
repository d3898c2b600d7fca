/*
 * Provides two editable tables, branch codes and groups, whose rows are held as text in a
 * TextGrid. Styles and checks go by column name while values are read and written by column
 * number, so the column lists and the header's constants must agree. The button methods commit the
 * cell being edited before they touch any row, and a refused edit stops them. The default code or
 * group and the ids of deleted groups are kept in the grid objects, where the caller can fetch
 * them.
 */
#include "dialogs/code_group_grids.h"

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>

#include "dialogs/dialog_strings.h"
#include "modeldb/group_code_strings.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "gridkit/column_catalog.h"
#include "gridkit/grid_strings.h"

namespace galv {

namespace {

// The list sits behind a shared pointer to const, so copies of the style share one list that none
// of them can change.
GridCellStyle ChoiceOf(std::vector<std::string> choices) {
  GridCellStyle style;
  style.control = GridControl::kChoiceList;
  style.choices = std::make_shared<const std::vector<std::string>>(std::move(choices));
  return style;
}

GridCellStyle StaticText() {
  GridCellStyle style;
  style.control = GridControl::kStatic;
  return style;
}

// A closing line break adds no empty entry: "A\nB\n" gives two lines, and an empty text gives
// none.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The catalogue's check of a column's text with the unit system the dialogs give it (0).
bool CatalogueCheck(const std::string& name, std::string& text, std::string& message) {
  // Checks a copy, because a failed check leaves its message in the same string. The caller's text
  // changes only on success, when it takes the form the check gave it.
  std::string checked = text;
  if (!ValidateColumnValue(name, checked, 0)) {
    message = std::move(checked);
    return false;
  }
  text = std::move(checked);
  return true;
}

}  // namespace

// ---- branch codes ------------------------------------------------------------------------------

CBranchCodeGrid::CBranchCodeGrid(TextGrid& data, std::vector<std::string> colorNames,
                                 std::function<std::uint32_t(const std::string&)> colorOf,
                                 std::uint8_t defaultCode)
    : CDialogGrid(data, 0), colorOf_(std::move(colorOf)), defaultCode_(defaultCode) {
  // The order here must match the header's column constants, with the code name at 1 and CodeID at
  // 4. CodeID has width 0 and no caption, as it only identifies the row.
  SetColumns({{"Order", LoadResString(IDS_CODE_HEADER_ORDER), 6, {}},
              {"Code Name", LoadResString(IDS_COL_CODE_NAME), 11, {}},
              {"Color", LoadResString(IDS_CODE_HEADER_COLOR), 15, ChoiceOf(std::move(colorNames))},
              {"Sample", LoadResString(IDS_CODE_HEADER_SAMPLE), 16, StaticText()},
              {"CodeID", "", 0, {}}},
             2);
}

bool CBranchCodeGrid::GetCellStyle(int row, const std::string& name, GridCellStyle& style) {
  if (!CDialogGrid::GetCellStyle(row, name, style)) return false;
  // The colour is looked up from the row's colour cell each time, so the sample follows a new
  // choice without being stored.
  if (name == "Sample") style.textColour = colorOf_(Data().GetValue(row, kColorColumn));
  const std::string& code = Data().GetValue(row, kCodeColumn);
  // The test for empty text keeps a row without a code from being compared with the default.
  if (!code.empty() && Atol(code) == defaultCode_) style.bold = true;
  return true;
}

bool CBranchCodeGrid::ValidateCellValue(const std::string& name, std::string& text,
                                        std::string& message, int) {
  return name != "Code Name" || CatalogueCheck(name, text, message);
}

bool CBranchCodeGrid::MakeSelectedDefault() {
  if (!CommitCurrentCell()) return false;
  int row = 0;
  if (!GetSelectedRow(row, false)) {
    AfxMessageBox(IDS_SELECT_ONE_CODE, MB_OK);
    return true;
  }
  const auto code = static_cast<std::uint8_t>(Atol(Data().GetValue(row, kCodeColumn)));
  if (code == defaultCode_) return true;
  defaultCode_ = code;
  // Bold is decided in GetCellStyle from defaultCode_, so a redraw is enough to move it to the new
  // row.
  Kit().Redraw();
  return true;
}

// ---- groups ------------------------------------------------------------------------------------

CGroupDataGrid::CGroupDataGrid(TextGrid& data, int units, std::vector<std::int32_t> usedGroups,
                               std::int32_t defaultGroup)
    : CDialogGrid(data, units), used_(std::move(usedGroups)), defaultGroup_(defaultGroup) {
  GridCellStyle z;
  z.alignment = GridAlignment::kRight;
  const int decimals = galv::GetColumnPrecision("Z Coord", units);
  // A negative precision means the catalogue gives none, and the style keeps its own setting.
  if (decimals >= 0) z.decimals = decimals;
  GridCellStyle number;
  number.alignment = GridAlignment::kRight;
  SetColumns(
      {{"Row", LoadResString(IDS_GROUP_HEADER_ROW), 6, {}},
       {"Group Number", LoadResString(IDS_COL_GROUP_NUMBER), 8, number},
       {"Group Name", LoadResString(IDS_COL_GROUP_NAME), 24, {}},
       {"Z Coord", LoadResString(IDS_DEFAULT_NAME) + " " + galv::GetColumnCaption("Z Coord", units),
        10, z},
       {"Status", LoadResString(IDS_GROUP_HEADER_STATUS), 8,
        ChoiceOf(Lines(LoadResString(IDS_GROUP_STATUS_CHOICES)))},
       {"GroupID", "", 0, {}}},
      2);
}

std::int32_t CGroupDataGrid::RowGroupId(int row) const {
  return Atol(Data().GetValue(row, kIdColumn));
}

bool CGroupDataGrid::GetCellStyle(int row, const std::string& name, GridCellStyle& style) {
  if (!CDialogGrid::GetCellStyle(row, name, style)) return false;
  // 0 means that there is no default, so no row may match it.
  if (defaultGroup_ != 0 && RowGroupId(row) == defaultGroup_) style.bold = true;
  return true;
}

bool CGroupDataGrid::ValidateCellValue(const std::string& name, std::string& text,
                                       std::string& message, int row) {
  if (name != "Group Number" && name != "Group Name" && name != "Z Coord") return true;
  if (!CatalogueCheck(name, text, message)) return false;
  if (name != "Group Number") return true;
  // Compares with the text as the catalogue check left it. The edited row is skipped, otherwise a
  // group would clash with its own number.
  for (int other = 1; other <= GetRowCount(); ++other) {
    if (other != row && Data().GetValue(other, kNumberColumn) == text) {
      message = LoadResString(IDS_GROUP_NUMBER_TAKEN);
      return false;
    }
  }
  return true;
}

bool CGroupDataGrid::ProcessOwnKey(GridKey key, bool shift, int row, int col) {
  // Tab in the name of the last row stores the name and stays there.
  if (key != GridKey::kTab || shift || row != GetRowCount() || col != kNameColumn) return false;
  // The key counts as handled even when the commit is refused, so the cursor stays in the cell
  // either way.
  Kit().ClearSelection();
  CommitCurrentCell();
  return true;
}

bool CGroupDataGrid::SelectedGroupRow(int& row) {
  if (GetSelectedRow(row, false)) return true;
  AfxMessageBox(IDS_SELECT_ONE_GROUP, MB_OK);
  return false;
}

void CGroupDataGrid::AddGroup() {
  if (!CommitCurrentCell()) return;
  // The least number from 1 up that no row has (1 when all are taken).
  std::set<std::int32_t> taken;
  for (int row = 1; row <= GetRowCount(); ++row)
    taken.insert(Atol(Data().GetValue(row, kNumberColumn)));
  // With 1, 2 and 4 taken, the search stops at 3.
  std::int32_t number = 1;
  while (number <= kMaxGroupNumber && taken.count(number)) ++number;
  if (number > kMaxGroupNumber) number = 1;
  const int row = GetRowCount() + 1;
  // A missing precision, given as a negative number, is treated as 0 decimals.
  const int decimals = std::max(galv::GetColumnPrecision("Z Coord", GetUnits()), 0);
  Data().SetValue(row, kNumberColumn, FormatInt(number));
  Data().SetValue(row, kNameColumn, LoadResString(IDS_NEW_GROUP_NAME));
  Data().SetValue(row, kZColumn, FormatFixed(0.0, decimals));
  Data().SetValue(row, kStatusColumn, LoadResString(IDS_GROUP_STATUS_ON));
  // Temporary ids run -1, -2 and so on, so they meet neither the stored ids above 0 nor the 0 that
  // means no default.
  Data().SetValue(row, kIdColumn, FormatInt(nextTemporaryId_--));
  // So far the new row exists only in the data, so the refresh comes before the cursor is placed
  // on it.
  Refresh();
  Kit().SetCurrentCell(row, kNumberColumn);
}

void CGroupDataGrid::DeleteSelectedGroup() {
  if (!CommitCurrentCell()) return;
  if (GetRowCount() <= 1) {
    AfxMessageBox(IDS_LAST_GROUP, MB_OK);
    return;
  }
  int row = 0;
  if (!SelectedGroupRow(row)) return;
  const std::int32_t id = RowGroupId(row);
  if (std::find(used_.begin(), used_.end(), id) != used_.end()) {
    AfxMessageBox(IDS_GROUP_IN_USE, MB_OK);
    return;
  }
  // Deleting the default group leaves none, and CanClose then refuses until another is chosen.
  if (id == defaultGroup_) defaultGroup_ = 0;
  // A group added in this dialog has an id below 0 and was never stored, so its removal is not
  // recorded.
  if (id > 0) deleted_.push_back(id);
  Data().RemoveRow(row);
  Kit().ClearSelection();
  Refresh();
  // The cursor goes to the row above: after deleting row 3 it is row 2, after row 1 it stays at 1,
  // which exists because the last group cannot be deleted.
  Kit().SetCurrentCell(std::max(row - 1, 1), kNumberColumn);
}

void CGroupDataGrid::MakeSelectedDefault() {
  if (!CommitCurrentCell()) return;
  int row = 0;
  if (!SelectedGroupRow(row)) return;
  // Kept as a GroupID and not as a row number, so the default stays with its group when rows are
  // sorted or removed. For a group just added this is its temporary id.
  defaultGroup_ = RowGroupId(row);
  Kit().Redraw();
}

void CGroupDataGrid::SetAllStatus(bool shown) {
  if (!CommitCurrentCell()) return;
  const std::string status = LoadResString(shown ? IDS_GROUP_STATUS_ON : IDS_GROUP_STATUS_OFF);
  for (int row = 1; row <= GetRowCount(); ++row) Data().SetValue(row, kStatusColumn, status);
  Kit().Redraw();
}

void CGroupDataGrid::SortByNumber() {
  if (!CommitCurrentCell()) return;
  // By the numbers' values: "10" comes after "9".
  Data().SortRowsBy(kNumberColumn,
                    [](const std::string& a, const std::string& b) { return Atol(a) < Atol(b); });
  Kit().Redraw();
}

bool CGroupDataGrid::CanClose() {
  // The commit comes first, so a refused edit keeps the dialog open before the default group is
  // even looked at.
  if (!CommitCurrentCell()) return false;
  if (defaultGroup_ != 0) return true;
  AfxMessageBox(IDS_NO_DEFAULT_GROUP, MB_OK);
  return false;
}

}  // namespace galv
