// The model document: adding, inserting, deleting and reversing branches, moving their ends and
// storing their grid cells. Every operation keeps the junction counts, the copies of the ends
// in the fan and fixed-quantity rows and the auto lengths in step, and records all of it in one
// undo action.
#include <memory>
#include <string>
#include <vector>

#include "document/branch_undo_elements.h"
#include "document/document_strings.h"
#include "platform/text/format_string.h"
#include "document/galvwin_doc.h"
#include "document/main_frame_services.h"
#include "document/model_limits.h"
#include "document/network_edit_strings.h"
#include "document/settings_names.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "modeldb/airway_geometry.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/field_text.h"
#include "modeldb/fixed_q_data_set.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

bool RoomForBranches(CBranchInputDataSet& branches, long count) {
  if (branches.GetRecordCount() + count <= MAX_BRANCHES) return true;
  Host().MessageBox(FormatString1(LoadResString(IDS_TOO_MANY_BRANCHES), FormatInt(MAX_BRANCHES)),
                    MB_OK, IDS_TOO_MANY_BRANCHES);
  return false;
}

namespace {

bool IsEndColumn(std::string_view column) { return column == "From" || column == "To"; }

// Whether the column is a dimension of the branch's profile, from which its area and perimeter
// follow.
bool ShapesProfile(std::string_view column, int profile) {
  if (column == "Height" || column == "Rib Height") return true;
  if (column == "Width")
    return profile == AIRWAY_PROFILE_RECTANGULAR || profile == AIRWAY_PROFILE_ARCHED;
  if (column == "Diameter" || column == "Invert Height") return profile == AIRWAY_PROFILE_CIRCULAR;
  return false;
}

}  // namespace

int CGalvwinDoc::AddBranch(int from, int to) {
  CBranchInputDataSet* branches = GetBranchInputDataSet();
  if (branches == nullptr || !RoomForBranches(*branches, 1)) return -1;
  CUpdateBatch batch(*this);
  // The branch and the junction counts of its ends are one action: an undo that took back the
  // branch alone would leave its junctions counting it.
  CUndoRecording undo(*this, IDS_UNDO_ADD_BRANCH);
  int autoLength = 1;
  GetMiscInt(settings::kEnableAutoLength, autoLength, true);
  const std::int32_t id = branches->AddBranchWithGroup(from, to, GetActiveGroupID(),
                                                       static_cast<std::uint8_t>(autoLength));
  if (id == -1) return -1;
  RecordChange(CHANGE_BRANCH_ADDED, id, -1);
  AddUndoElement(BranchAddedElement(*branches, id));
  if (CKTRUndoAction* own = m_changeSet.OwnUndo()) own->m_nID1 = id;
  if (from > 0) AttachBranchToJunction(from, false);
  if (to > 0) AttachBranchToJunction(to, false);
  if (autoLength == 1 && from > 0 && to > 0) AutoLengthBranch(id, -1);
  return id;
}

int CGalvwinDoc::InsertBranches(int position, int count, std::vector<std::int32_t>* newIds) {
  CBranchInputDataSet* branches = GetBranchInputDataSet();
  if (branches == nullptr || count < 1) return 0;
  if (!RoomForBranches(*branches, count)) return -1;
  CUpdateBatch batch(*this);
  CUndoRecording undo(*this, IDS_UNDO_INSERT_BRANCHES);
  int autoLength = 1;
  GetMiscInt(settings::kEnableAutoLength, autoLength, true);
  int answer = 0;
  // The active group, as a drawn branch: a branch without a group would be given one by the next
  // push of the lists, outside its undo element.
  const std::int32_t group = GetActiveGroupID();
  for (int i = 0; i < count; ++i) {
    // No ends and no row: the grid gives the row, the user the ends.
    const std::int32_t id =
        branches->AddBranch(static_cast<std::uint8_t>(autoLength), 0, 0, -1, group);
    if (id <= 0) continue;
    if (newIds != nullptr) newIds->push_back(id);
    AddUndoElement(BranchAddedElement(*branches, id));
    if (CKTRUndoAction* own = m_changeSet.OwnUndo()) own->m_nID1 = id;
    answer = 1;
  }
  if (answer == 1) RecordChange(CHANGE_BRANCHES_INSERTED, position, count);
  return answer;
}

bool CGalvwinDoc::DeleteBranch(int branch) {
  CBranchInputDataSet* branches = GetBranchInputDataSet();
  if (branches == nullptr) return false;
  CUpdateBatch batch(*this);
  CUndoRecording undo(*this, IDS_UNDO_DELETE_BRANCH, branch, 0);
  if (!branches->FindBranch(branch)) return false;
  // 1. What the branch carries (looked up by branch, whatever its flag says: a row left on a
  //    deleted branch would name a branch that no longer exists).
  if (CFanInputDataSet* fans = GetFanInputDataSet())
    for (std::int32_t fan = fans->FindFanByBranch(branch); fan > 0;
         fan = fans->FindFanByBranch(branch))
      if (!DeleteFan(fan)) return false;
  if (CFixedQDataSet* fixedQs = GetFixedQDataSet())
    for (std::int32_t id = fixedQs->FindFixedQByBranch(branch); id > 0;
         id = fixedQs->FindFixedQByBranch(branch))
      if (!DeleteFixedQ(id)) return false;
  // 2. The branch with every column.
  std::int32_t from = -1, to = -1;
  std::unique_ptr<CKTRElement> element = DeleteBranchLogged(*branches, branch, &from, &to);
  if (!element) return false;
  AddUndoElement(std::move(element));
  if (MainFrame().IsSorvaEnabled()) ClearSorvaResults();
  RecordChange(CHANGE_BRANCH_DELETED, branch, -1);
  // 3. Its ends leave their junctions; a junction left without branches goes.
  DetachBranchFromJunction(from);
  DetachBranchFromJunction(to);
  return true;
}

bool CGalvwinDoc::DeleteBranches(const std::vector<std::int32_t>& ids) {
  CUpdateBatch batch(*this);
  CUndoRecording undo(*this, IDS_UNDO_DELETE_BRANCHES);
  bool deleted = false;
  for (std::int32_t id : ids) {
    if (!DeleteBranch(id)) break;
    deleted = true;
  }
  return deleted;
}

void CGalvwinDoc::FollowBranchEnds(int branch) {
  CBranchInputDataSet* branches = GetBranchInputDataSet();
  std::int32_t from = 0, to = 0;
  if (branches == nullptr || !branches->GetFromTo(branch, from, to)) return;
  if (CFanInputDataSet* fans = GetFanInputDataSet()) {
    const std::int32_t fan = fans->FindFanByBranch(branch);
    auto element = std::make_unique<CKTRElement>(CHANGE_FAN_DATA, fan, -1);
    if (fan > 0 && fans->MoveToBranch(fan, branch, from, to, element.get()) != -1 &&
        !element->IsEmpty()) {
      RecordChange(CHANGE_FAN_DATA, fan, -1);
      AddUndoElement(std::move(element));
    }
  }
  if (CFixedQDataSet* fixedQs = GetFixedQDataSet()) {
    const std::int32_t id = fixedQs->FindFixedQByBranch(branch);
    auto element = std::make_unique<CKTRElement>(CHANGE_FIXEDQ_DATA, id, -1);
    if (id > 0 && fixedQs->MoveToBranch(id, branch, from, to, element.get()) != -1 &&
        !element->IsEmpty()) {
      RecordChange(CHANGE_FIXEDQ_DATA, id, -1);
      AddUndoElement(std::move(element));
    }
  }
}

bool CGalvwinDoc::ReverseBranch(int from, int to, bool notify) {
  CBranchInputDataSet* branches = GetBranchInputDataSet();
  if (branches == nullptr) return false;
  bool reversed = false;
  {
    // Reversed in the model like any other edit: undoable, the model marked modified and its
    // results out of date (every flow of the branch changes sign).
    CUpdateBatch batch(*this);
    CUndoRecording undo(*this, IDS_UNDO_CHANGE_BRANCH);
    const std::int32_t branch = branches->FindBranchByJunctions(from, to);
    if (branch > 0 && branches->ReverseBranch(from, to)) {
      std::unique_ptr<CKTRElement> element = BranchDataElement(branch);
      element->Append("From", LogText(std::int64_t{from}), LogText(std::int64_t{to}));
      element->Append("To", LogText(std::int64_t{to}), LogText(std::int64_t{from}));
      RecordChange(CHANGE_BRANCH_ENDS, branch, -1);
      AddUndoElement(std::move(element));
      FollowBranchEnds(branch);
      reversed = true;
    }
  }
  if (!reversed || !notify) return false;
  UpdateAllViews(nullptr, HINT_RELOAD_MAPS, nullptr);
  return true;
}

void CGalvwinDoc::ChangeBranchJunction(std::string_view column, int branch, int oldJunction,
                                       int newJunction) {
  CUpdateBatch batch(*this);
  RecordChange(CHANGE_BRANCH_ENDS, branch, -1);
  CUndoRecording undo(*this, IDS_UNDO_CHANGE_BRANCH_JUNCTION, branch, 0);
  AddUndoElement(BranchEndsElement(branch, column, oldJunction, newJunction));
  DetachBranchFromJunction(oldJunction);
  AttachBranchToJunction(newJunction, false);
  FollowBranchEnds(branch);
}

int CGalvwinDoc::SetBranchCellText(std::string_view column, int branch, std::string_view value) {
  CBranchInputDataSet* branches = GetBranchInputDataSet();
  if (branches == nullptr) return -1;
  CUpdateBatch batch(*this);
  CUndoRecording undo(*this, IDS_UNDO_CHANGE_BRANCH, branch, 0);
  std::unique_ptr<CKTRElement> element = BranchDataElement(branch);
  std::string oldText;
  const int stored =
      branches->SetCellTextLogged(column, branch, value, &oldText, GetUnits(), element.get());
  if (stored <= 0) return stored;
  if (IsEndColumn(column)) {
    std::int32_t from = 0, to = 0;
    branches->GetFromTo(branch, from, to);
    ChangeBranchJunction(column, branch, Atol(oldText), column == "From" ? from : to);
  } else {
    RecordChange(CHANGE_BRANCH_DATA, branch, -1);
  }
  AddUndoElement(std::move(element));

  // What else of the row follows from the column: the answer 2 tells the grid to read the row
  // again.
  if (column == "Auto Length" || IsEndColumn(column)) {
    AutoLengthBranch(branch, -1);
    return 2;
  }
  if (column == "Area Entry" || column == "Shock Resistance Entry") return 2;
  if (column == "In Atmosphere") {
    // The open end follows the choice, as in the branch dialog: a junction opens to the
    // atmosphere (or closes, when only this branch uses it) and the branch's surface state says
    // which end is open, all in this change.
    const int state = OpenBranchEnd(branch, branches->IsInAtmosphere(branch) != 0);
    std::unique_ptr<CKTRElement> surface = BranchDataElement(branch);
    if (branches->SetCellTextLogged("Surface State", branch,
                                    branches->m_surfaceStateChoices.TextOf(state), nullptr,
                                    GetUnits(), surface.get()) > 0)
      AddUndoElement(std::move(surface));
    return 2;
  }
  if (ShapesProfile(column, branches->GetAirwayProfile(branch))) {
    RecalcBranchGeometry(branch);
    return 2;
  }
  return stored;
}

int CGalvwinDoc::CheckBranchEndChange(int branch, std::string& value, std::string* message,
                                      bool isFrom) {
  CBranchInputDataSet* branches = GetBranchInputDataSet();
  const std::int32_t junction = Atol(value);
  std::int32_t from = 0, to = 0;
  if (branches == nullptr || !branches->GetFromTo(branch, from, to)) return 0;
  // A blank branch takes its first ends freely.
  if (from == 0 && to == 0) return 1;
  std::int32_t& end = isFrom ? from : to;
  if (junction == end) return 1;
  end = junction;
  const auto refuse = [&](unsigned id, int answer) {
    if (message != nullptr)
      *message = FormatString2(LoadResString(id), FormatInt(from), FormatInt(to));
    return answer;
  };
  if (from == to) return refuse(IDS_BRANCH_TO_ITSELF, -3);
  std::int32_t other = -1;
  switch (branches->FindBranchBetween(from, to, &other)) {
    case 1: return refuse(IDS_BRANCH_EXISTS, -2);
    case 2: return refuse(IDS_BRANCH_EXISTS_REVERSED, -3);
    default: return 1;
  }
}

}  // namespace galv
