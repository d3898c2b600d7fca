// The branch tables' shared part: the group filter, Find Branch and Go to Branch.
#include "tableviews/branch_table_view.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/group_area.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "platform/host/dialogs.h"
#include "platform/resources/command_ids.h"
#include "tableviews/branch_row_find.h"
#include "tableviews/filter_bars.h"

namespace galv {

namespace {

// Filters a branch table by group in one of three modes: 0 shows every group, 1 hides groups whose
// status is 0, 2 hides all but the active group. UpdateGroupHidden rebuilds the set of hidden
// branches and caches the statuses and active group that HidesGroup decides from. RefilterBranch
// re-judges a single branch against that same cache, so the cache has to be filled first. The mode
// is kept as a document setting, and changes of mode or active group are passed on to the other
// views as hints.
constexpr const char* kGroupModeItem = "GroupMode";

}  // namespace

// ---- group filter ------------------------------------------------------------------------------

template <class Base>
void CBranchTableView<Base>::ReadGroupMode() {
  int mode = groupMode_;
  this->GetDoc().GetMiscInt(kGroupModeItem, mode, true);
  // The schematic's own reading may have stored a mode no table knows.
  groupMode_ = mode >= 0 && mode <= 2 ? mode : 0;
  if (groupMode_ != 0) ApplyGroupFilter();
}

template <class Base>
void CBranchTableView<Base>::SetGroupMode(int mode) {
  // A repeated or out-of-range mode leaves everything as it is, with nothing stored or broadcast;
  // ReadGroupMode instead turns a bad stored value such as 3 into 0.
  if (mode == groupMode_ || mode < 0 || mode > 2) return;
  groupMode_ = mode;
  ApplyGroupFilter();
  this->GetDoc().SetMiscInt(kGroupModeItem, mode, true);
  this->GetDoc().UpdateAllViews(this, HINT_GROUP_MODE, nullptr);
}

template <class Base>
std::function<void()> CBranchTableView<Base>::KeepSettings() {
  // The base's settings go back first. The hidden set is restored as copied, not recomputed, and
  // only if the mode has changed since.
  return [this, base = Base::KeepSettings(), mode = groupMode_, hidden = groupHidden_] {
    base();
    if (mode == groupMode_) return;
    groupMode_ = mode;
    groupHidden_ = hidden;
    this->ApplyRowFilters();
  };
}

template <class Base>
void CBranchTableView<Base>::UpdateGroupHidden() {
  ModelDocument& doc = this->GetDoc();
  // Cleared before the test, so mode 0 or an absent branch table leaves no branch hidden by group.
  groupHidden_.clear();
  groupStatus_.clear();
  CBranchInputDataSet* branches = doc.Tables().GetBranchInputDataSet();
  if (groupMode_ != 0 && branches != nullptr) {
    CWaitCursor wait;
    activeGroup_ = doc.GetActiveGroupID();
    if (groupMode_ == 1) doc.Groups().GetGroupStatusMap(groupStatus_);
    std::unordered_map<std::int32_t, std::int32_t> groupOf;
    branches->GetGroupIDsByBranch(groupOf);
    for (const auto& [branch, group] : groupOf)
      if (HidesGroup(group)) groupHidden_.insert(branch);
  }
}

template <class Base>
bool CBranchTableView<Base>::HidesGroup(std::int32_t group) const {
  if (groupMode_ == 1) {
    // A group the status list does not know is shown: nothing says it is switched off.
    const auto found = groupStatus_.find(group);
    return found != groupStatus_.end() && found->second == 0;
  }
  // With group 3 active, mode 2 hides a branch of group 5 and shows one of group 3; mode 0 hides
  // neither.
  return groupMode_ == 2 && group != activeGroup_;
}

template <class Base>
void CBranchTableView<Base>::RefilterBranch(std::int32_t id) {
  // Erased first, so a branch that moved to a shown group or can no longer be found does not stay
  // hidden.
  groupHidden_.erase(id);
  if (groupMode_ != 0) {
    CBranchInputDataSet* branches = this->GetDoc().Tables().GetBranchInputDataSet();
    // FindBranch must come before m_nGroupID is read: it makes the branch the current record.
    if (branches != nullptr && branches->FindBranch(id) && HidesGroup(branches->m_nGroupID))
      groupHidden_.insert(id);
  }
  RefilterBranchByView(id);
  this->RefilteredRecord(id);
}

template <class Base>
void CBranchTableView<Base>::OnChanges(const CKTRMultiAction& batch) {
  refilter_ = false;
  Base::OnChanges(batch);
  // Looked at once the base has handled the whole batch, so many changes cost a single filter
  // pass.
  if (refilter_ && this->GetKit() != nullptr) ApplyFilters();
  refilter_ = false;
}

template <class Base>
void CBranchTableView<Base>::FillGroupCombo() {
  std::vector<std::string> entries;
  int active = -1;
  if (this->GetDoc().Groups().FillGroupList(entries, active) > 0)
    FilterBars().FillGroupList(viewKind_, entries, active);
}

template <class Base>
void CBranchTableView<Base>::OnSelchangeGroup(int index) {
  ModelDocument& doc = this->GetDoc();
  if (index < 0) return;
  int changed = 0;
  {
    // The other views refill their group lists from the batch; this one skips it.
    CUpdateBatch batch(doc, this);
    changed = doc.Groups().SetActiveGroup(index);
  }
  // Mode 0 does not depend on the active group, so the rows stay as they are.
  if (changed == 0 || groupMode_ == 0) return;
  ApplyGroupFilter();
  doc.UpdateAllViews(this, HINT_LEVEL_FILTER, nullptr);
}

template <class Base>
void CBranchTableView<Base>::OnOtherHint(long hint, CObject* hintObject) {
  if (hint == HINT_LEVEL_FILTER) {
    ApplyGroupFilter();
    return;
  }
  Base::OnOtherHint(hint, hintObject);
}

// ---- moving to a branch ------------------------------------------------------------------------

template <class Base>
void CBranchTableView<Base>::OnFindBranch() {
  FindBranchRow(*this);
}

template <class Base>
void CBranchTableView<Base>::OnGoToBranch() {
  GoToBranchRow(*this);
}

// ---- commands ----------------------------------------------------------------------------------

template <class Base>
bool CBranchTableView<Base>::OnCommand(unsigned id) {
  switch (id) {
    case ID_GROUP_MODE_ALL: SetGroupMode(0); return true;
    case ID_GROUP_MODE_STATUS: SetGroupMode(1); return true;
    case ID_GROUP_MODE_ACTIVE: SetGroupMode(2); return true;
    case ID_FIND_BRANCH: OnFindBranch(); return true;
    case ID_GOTO_BRANCH: OnGoToBranch(); return true;
    default: return Base::OnCommand(id);
  }
}

template <class Base>
bool CBranchTableView<Base>::OnUpdateCommand(unsigned id, CommandState& state) {
  switch (id) {
    case ID_GROUP_MODE_ALL:
    case ID_GROUP_MODE_STATUS:
    case ID_GROUP_MODE_ACTIVE:
      state.enabled = true;
      // Relies on the three ids being consecutive in mode order: the active-group id minus the
      // first gives 2.
      state.checked = groupMode_ == static_cast<int>(id - ID_GROUP_MODE_ALL);
      return true;
    case ID_FIND_BRANCH:
    case ID_GOTO_BRANCH: state.enabled = this->HasOneSelectedRow(); return true;
    default: return Base::OnUpdateCommand(id, state);
  }
}

// The member templates are defined in this source file, so a table on another base needs its own
// line here or it will not link.
template class CBranchTableView<CBranchValuesView>;
template class CBranchTableView<CDisplayTableView>;

}  // namespace galv
