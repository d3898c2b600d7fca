#pragma once
// What the two tables of the branches share, the branch input table (on CBranchValuesView) and the
// branch results table (on CDisplayTableView): rows that show branches by [BranchID], and on
// them
//   - the group filter: group mode 0 shows every branch, 1 hides the branches of groups that are
//     switched off, 2 those outside the active group. The mode is the model's "GroupMode", shared
//     with the schematic; the filter bar's group list chooses the active group;
//   - Find Branch (by both junctions, or the next branch at one junction) and Go to Branch (by
//     number), which move the cursor to the branch's row;
//   - showing the branch another window asks for (the execution error list).
// A row is hidden by the group filter, or by any filter of the concrete view (IsHiddenByView).
// Each group of a row is looked up by the row's own branch, whatever order the rows are in.
//
// Cases: tests/tableviews/branch_input_view_test.cpp, branch_results_view_test.cpp.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "tableviews/branch_values_view.h"
#include "gridkit/edit_table_view.h"

namespace galv {

template <class Base>
class CBranchTableView : public Base {
 public:
  // viewKind: the document template of the view (its filter bar).
  CBranchTableView(ModelDocument& doc, unsigned viewKind) : Base(doc), viewKind_(viewKind) {}

  // ==== Group filter ==========================================================================
  int GetGroupMode() const { return groupMode_; }
  // A new mode: the rows filtered again, the mode stored as "GroupMode" and the other views told
  // (HINT_GROUP_MODE); nothing when it is the mode already.
  void SetGroupMode(int mode);
  // Which branches the mode hides now, and the rows hidden accordingly.
  void ApplyGroupFilter() {
    UpdateGroupHidden();
    this->ApplyRowFilters();
  }
  // The groups into the filter bar's list, the active group selected.
  void FillGroupCombo();
  // The user chose the group at index of the filter bar's list: it becomes the active group;
  // in modes 1 and 2 the rows are filtered again and the other views told (HINT_LEVEL_FILTER).
  void OnSelchangeGroup(int index);
  void OnActivated() override { FillGroupCombo(); }
  void OnGroupListChoice(int index) override { OnSelchangeGroup(index); }

  bool IsRecordHidden(std::int32_t id) const override {
    return groupHidden_.count(id) != 0 || IsHiddenByView(id);
  }
  bool HidesAnyRecord() const override { return !groupHidden_.empty() || HidesAnyByView(); }
  // The base's settings and the group filter: its mode and the rows it hides.
  std::function<void()> KeepSettings() override;
  // Every column shown again.
  void ShowAllColumns() override { this->ShowEveryColumn(); }

  // ==== Commands ==============================================================================
  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CommandState& state) override;
  void OnFindBranch();
  void OnGoToBranch();

 protected:
  // The stored group mode, at the first update (a stored value outside 0..2 reads as 0).
  void ReadGroupMode();
  // A filter of the concrete view besides the groups, and whether it hides any branch now.
  virtual bool IsHiddenByView(std::int32_t id) const { return false; }
  virtual bool HidesAnyByView() const { return false; }
  // Which branches the group mode hides now (the rows follow at the next ApplyRowFilters).
  void UpdateGroupHidden();
  // A branch another's batch added or changed: whether the filters hide it is asked of that
  // branch alone, its row following at the end of the batch. Every filter used to be read
  // again over the whole table for each such record: an undo that brought back thousands of
  // branches with excluded branches hidden read the table thousands of times.
  void RefilterBranch(std::int32_t id);
  // The concrete view's own filter of one branch asked again (IsHiddenByView).
  virtual void RefilterBranchByView(std::int32_t id) {}
  // Every filter of the view again, the rows hidden accordingly.
  virtual void ApplyFilters() { ApplyGroupFilter(); }
  // Another's batch: applied as the base does, then the filters once more when one of its
  // records asked for it (RefilterAfterChanges, from ApplyAction).
  void OnChanges(const CKTRMultiAction& batch) override;
  void RefilterAfterChanges() { refilter_ = true; }
  // HINT_LEVEL_FILTER: the active group or the groups changed elsewhere.
  void OnOtherHint(long hint, CObject* hintObject) override;

 private:
  // Whether the group mode hides a branch of that group, as the groups stood at the last
  // UpdateGroupHidden.
  bool HidesGroup(std::int32_t group) const;

  unsigned viewKind_;
  int groupMode_ = 0;
  std::unordered_set<std::int32_t> groupHidden_;
  // What UpdateGroupHidden read: the groups' switches (mode 1) and the active group (mode 2).
  std::unordered_map<std::int32_t, std::uint8_t> groupStatus_;
  std::int32_t activeGroup_ = -1;
  bool refilter_ = false;
};

extern template class CBranchTableView<CBranchValuesView>;
extern template class CBranchTableView<CDisplayTableView>;

}  // namespace galv
