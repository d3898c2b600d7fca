#pragma once
// The grids of the branch codes dialog and the groups dialog.
//
// Branch codes: eight rows, one per code in its order: the name (checked by the column
// catalogue as "Code Name"), the colour chosen from the colour table's names, a sample text in
// that colour (black for a name the table lacks) and the hidden CodeID. The default code's row
// is bold; the make-default button makes the selected code the default.
//
// Groups: one row per group: number (unique among the rows, message 841), name, default Z,
// status (shown or hidden) and the hidden GroupID, which is below 0 for a group added while the
// dialog is open. Groups are added with the least free number, deleted unless branches use them
// or only one is left, sorted by number; the default group's row is bold, and OK needs one.
//
// Cases: tests/dialogs/dialog_grids_test.cpp.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gridkit/dialog_grid.h"

namespace galv {

class CBranchCodeGrid : public CDialogGrid {
 public:
  static constexpr int kNameColumn = 1;
  static constexpr int kColorColumn = 2;
  static constexpr int kSampleColumn = 3;
  static constexpr int kCodeColumn = 4;

  // colorNames: the colour table's names; colorOf: the colour (0xRRGGBB) of a name, black for a
  // name the table lacks.
  CBranchCodeGrid(TextGrid& data, std::vector<std::string> colorNames,
                  std::function<std::uint32_t(const std::string&)> colorOf,
                  std::uint8_t defaultCode);

  std::uint8_t DefaultCode() const { return defaultCode_; }
  // The make-default button: the pending edit committed, then the selected code (exactly one
  // data row, else message 828) becomes the default. False when the edit was refused (the focus
  // goes back to the grid).
  bool MakeSelectedDefault();

 protected:
  bool GetCellStyle(int row, const std::string& name, GridCellStyle& style) override;
  bool ValidateCellValue(const std::string& name, std::string& text, std::string& message,
                         int row) override;

 private:
  std::function<std::uint32_t(const std::string&)> colorOf_;
  std::uint8_t defaultCode_;
};

class CGroupDataGrid : public CDialogGrid {
 public:
  static constexpr int kNumberColumn = 1;
  static constexpr int kNameColumn = 2;
  static constexpr int kZColumn = 3;
  static constexpr int kStatusColumn = 4;
  static constexpr int kIdColumn = 5;
  static constexpr std::int32_t kMaxGroupNumber = 32000;

  // usedGroups: the groups that may not be deleted; defaultGroup: the default group's GroupID
  // (0: none).
  CGroupDataGrid(TextGrid& data, int units, std::vector<std::int32_t> usedGroups,
                 std::int32_t defaultGroup);

  std::int32_t DefaultGroup() const { return defaultGroup_; }
  // The stored groups (GroupID above 0) the user deleted.
  const std::vector<std::int32_t>& DeletedGroups() const { return deleted_; }

  // The buttons; each first commits the pending edit and does nothing when that is refused.
  void AddGroup();
  void DeleteSelectedGroup();
  void MakeSelectedDefault();
  // Every row's status: shown (836) or hidden (837).
  void SetAllStatus(bool shown);
  // The rows in ascending order of their numbers.
  void SortByNumber();
  // OK: true when the pending edit is committed and a default group is set (else message 840).
  bool CanClose();

 protected:
  bool GetCellStyle(int row, const std::string& name, GridCellStyle& style) override;
  bool ValidateCellValue(const std::string& name, std::string& text, std::string& message,
                         int row) override;
  bool ProcessOwnKey(GridKey key, bool shift, int row, int col) override;

 private:
  std::int32_t RowGroupId(int row) const;
  // The row the buttons act on: exactly one selected data row, else message 839.
  bool SelectedGroupRow(int& row);

  std::vector<std::int32_t> used_;
  std::int32_t defaultGroup_;
  std::int32_t nextTemporaryId_ = -1;
  std::vector<std::int32_t> deleted_;
};

}  // namespace galv
