// The model document: adding, inserting, deleting and reversing branches, moving their ends and
// storing their grid cells. Every operation keeps the junction counts, the copies of the ends
// in the fan and fixed-quantity rows and the auto lengths in step, and records all of it in one
// undo action.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "document/branch_area.h"
#include "document/branch_undo_elements.h"
#include "document/document_strings.h"
#include "platform/text/format_string.h"
#include "document/fan_area.h"
#include "document/fire_area.h"
#include "document/junction_area.h"
#include "document/main_frame_services.h"
#include "document/model_document.h"
#include "document/model_limits.h"
#include "document/model_tables.h"
#include "document/network_edit_strings.h"
#include "document/settings_names.h"
#include "document/undo_action.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "modeldb/airway_geometry.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/column_names.h"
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

// What an edited branch cell sets off besides storing its value: each column's meaning is
// resolved once from its name, and the edit acts on the meaning.
enum class BranchCellMeaning {
  kValueOnly,
  kFromEnd,           // the branch leaves its From junction for another
  kToEnd,             // the same for its To junction
  kAutoLength,        // the length follows the distance of the ends
  kEntrySwitch,       // [Area Entry], [Shock Resistance Entry]: other cells of the row change
  kInAtmosphere,      // an end of the branch opens to the atmosphere
  kProfileDimension,  // a dimension of every profile that has one: area and perimeter follow
  kWidth,             // a dimension of the rectangular and arched profiles
  kCircleDimension,   // a dimension of the circular profile
};

struct NamedCellMeaning {
  std::string_view name;
  BranchCellMeaning meaning;
};

constexpr NamedCellMeaning kCellMeanings[] = {
    {column::kFrom, BranchCellMeaning::kFromEnd},
    {column::kTo, BranchCellMeaning::kToEnd},
    {column::kAutoLength, BranchCellMeaning::kAutoLength},
    {column::kAreaEntry, BranchCellMeaning::kEntrySwitch},
    {column::kShockResistanceEntry, BranchCellMeaning::kEntrySwitch},
    {column::kInAtmosphere, BranchCellMeaning::kInAtmosphere},
    {column::kHeight, BranchCellMeaning::kProfileDimension},
    {column::kRibHeight, BranchCellMeaning::kProfileDimension},
    {column::kWidth, BranchCellMeaning::kWidth},
    {column::kDiameter, BranchCellMeaning::kCircleDimension},
    {column::kInvertHeight, BranchCellMeaning::kCircleDimension},
};

BranchCellMeaning MeaningOf(std::string_view name) {
  for (const NamedCellMeaning& entry : kCellMeanings)
    if (entry.name == name) return entry.meaning;
  return BranchCellMeaning::kValueOnly;
}

// Whether the column is a dimension of the branch's profile, from which its area and perimeter
// follow.
bool ShapesProfile(BranchCellMeaning meaning, int profile) {
  switch (meaning) {
    case BranchCellMeaning::kProfileDimension: return true;
    case BranchCellMeaning::kWidth:
      return profile == AIRWAY_PROFILE_RECTANGULAR || profile == AIRWAY_PROFILE_ARCHED;
    case BranchCellMeaning::kCircleDimension: return profile == AIRWAY_PROFILE_CIRCULAR;
    default: return false;
  }
}

// An operation that joins its caller's change batch and undo recording, called without them,
// is a fault of the program: its changes would reach neither the views nor the undo stack.
void RequireOpenRecording(ModelDocument& doc, const char* operation) {
  const ChangeSet& changes = doc.GetChangeSet();
  if (changes.BatchDepth() > 0 && changes.UndoDepth() > 0) return;
  std::fprintf(stderr, "%s: called without an open change batch and undo recording\n", operation);
  std::abort();
}

}  // namespace

int BranchArea::AddBranch(int from, int to) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (branches == nullptr || !RoomForBranches(*branches, 1)) return -1;
  CUpdateBatch batch(doc_);
  // The branch and the junction counts of its ends are one action: an undo that took back the
  // branch alone would leave its junctions counting it.
  CUndoRecording undo(doc_, IDS_UNDO_ADD_BRANCH);
  int autoLength = 1;
  doc_.GetMiscInt(settings::kEnableAutoLength, autoLength, true);
  const std::int32_t id = branches->AddBranchWithGroup(from, to, doc_.GetActiveGroupID(),
                                                       static_cast<std::uint8_t>(autoLength));
  if (id == -1) return -1;
  doc_.RecordChange(CHANGE_BRANCH_ADDED, id, -1);
  doc_.AddUndoElement(BranchAddedElement(*branches, id));
  if (CKTRUndoAction* own = doc_.GetChangeSet().OwnUndo()) own->m_nID1 = id;
  if (from > 0) doc_.Junctions().AttachBranchToJunction(from, false);
  if (to > 0) doc_.Junctions().AttachBranchToJunction(to, false);
  if (autoLength == 1 && from > 0 && to > 0) AutoLengthBranch(id, -1);
  return id;
}

int BranchArea::InsertBranches(int position, int count, std::vector<std::int32_t>* newIds) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (branches == nullptr || count < 1) return 0;
  if (!RoomForBranches(*branches, count)) return -1;
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_INSERT_BRANCHES);
  int autoLength = 1;
  doc_.GetMiscInt(settings::kEnableAutoLength, autoLength, true);
  int answer = 0;
  for (int i = 0; i < count; ++i) {
    // No ends, no row and no group: the grid gives the row, the user the ends.
    const std::int32_t id = branches->AddBranch(static_cast<std::uint8_t>(autoLength), 0, 0, -1);
    if (id <= 0) continue;
    if (newIds != nullptr) newIds->push_back(id);
    doc_.AddUndoElement(BranchAddedElement(*branches, id));
    if (CKTRUndoAction* own = doc_.GetChangeSet().OwnUndo()) own->m_nID1 = id;
    answer = 1;
  }
  if (answer == 1) doc_.RecordChange(CHANGE_BRANCHES_INSERTED, position, count);
  return answer;
}

bool BranchArea::DeleteBranch(int branch) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (branches == nullptr) return false;
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_DELETE_BRANCH, branch, 0);
  if (!branches->FindBranch(branch)) return false;
  // 1. What the branch carries (looked up by branch, whatever its flag says: a row left on a
  //    deleted branch would name a branch that no longer exists).
  if (CFanInputDataSet* fans = doc_.Tables().GetFanInputDataSet())
    for (std::int32_t fan = fans->FindFanByBranch(branch); fan > 0;
         fan = fans->FindFanByBranch(branch))
      if (!doc_.Fans().DeleteFan(fan)) return false;
  if (CFixedQDataSet* fixedQs = doc_.Tables().GetFixedQDataSet())
    for (std::int32_t id = fixedQs->FindFixedQByBranch(branch); id > 0;
         id = fixedQs->FindFixedQByBranch(branch))
      if (!doc_.Fans().DeleteFixedQ(id)) return false;
  // 2. The branch with every column.
  std::int32_t from = -1, to = -1;
  std::unique_ptr<CKTRElement> element = DeleteBranchLogged(*branches, branch, &from, &to);
  if (!element) return false;
  doc_.AddUndoElement(std::move(element));
  if (MainFrame().IsSorvaEnabled()) doc_.Fire().ClearSorvaResults();
  doc_.RecordChange(CHANGE_BRANCH_DELETED, branch, -1);
  // 3. Its ends leave their junctions; a junction left without branches goes.
  doc_.Junctions().DetachBranchFromJunction(from);
  doc_.Junctions().DetachBranchFromJunction(to);
  return true;
}

bool BranchArea::DeleteBranches(const std::vector<std::int32_t>& ids) {
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_DELETE_BRANCHES);
  bool deleted = false;
  for (std::int32_t id : ids) {
    if (!DeleteBranch(id)) break;
    deleted = true;
  }
  return deleted;
}

std::string BranchArea::DeletingText(std::size_t count) {
  return FormatString1(LoadResString(IDS_DELETING_BRANCHES),
                       FormatInt(static_cast<std::int64_t>(count)));
}

void BranchArea::FollowBranchEnds(int branch) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  std::int32_t from = 0, to = 0;
  if (branches == nullptr || !branches->GetFromTo(branch, from, to)) return;
  if (CFanInputDataSet* fans = doc_.Tables().GetFanInputDataSet()) {
    const std::int32_t fan = fans->FindFanByBranch(branch);
    auto element = std::make_unique<CKTRElement>(CHANGE_FAN_DATA, fan, -1);
    if (fan > 0 && fans->MoveToBranch(fan, branch, from, to, element.get()) != -1 &&
        !element->IsEmpty()) {
      doc_.RecordChange(CHANGE_FAN_DATA, fan, -1);
      doc_.AddUndoElement(std::move(element));
    }
  }
  if (CFixedQDataSet* fixedQs = doc_.Tables().GetFixedQDataSet()) {
    const std::int32_t id = fixedQs->FindFixedQByBranch(branch);
    auto element = std::make_unique<CKTRElement>(CHANGE_FIXEDQ_DATA, id, -1);
    if (id > 0 && fixedQs->MoveToBranch(id, branch, from, to, element.get()) != -1 &&
        !element->IsEmpty()) {
      doc_.RecordChange(CHANGE_FIXEDQ_DATA, id, -1);
      doc_.AddUndoElement(std::move(element));
    }
  }
}

bool BranchArea::ReverseBranchRows(int from, int to) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (branches == nullptr) return false;
  const std::int32_t branch = branches->FindBranchByJunctions(from, to);
  bool reversed = branch > 0 && branches->ReverseBranch(from, to) != 0;
  if (CFanInputDataSet* fans = doc_.Tables().GetFanInputDataSet())
    reversed = fans->ReverseBranch(from, to, branch) || reversed;
  if (CFixedQDataSet* fixedQs = doc_.Tables().GetFixedQDataSet())
    reversed = fixedQs->ReverseBranch(from, to, branch) || reversed;
  return reversed;
}

bool BranchArea::ReverseBranch(int from, int to, bool notify) {
  if (doc_.Tables().GetBranchInputDataSet() == nullptr) return false;
  bool reversed = false;
  {
    // No change is recorded and nothing is undoable: a batch without records only writes the
    // three tables' reversals together or not at all (a write that failed part-way would leave
    // the branch turned and its fan not).
    CUpdateBatch batch(doc_);
    reversed = ReverseBranchRows(from, to);
    // The model is changed all the same: closing must offer to save it.
    if (reversed) doc_.SetModifiedFlag(true);
    if (!batch.End()) return false;
  }
  // The steps recorded before name the branch's ends as they were: replayed over the turned
  // branch they would write its old ends back into it.
  if (reversed) doc_.GetUndoRedo()->Clear();
  if (!reversed || !notify) return false;
  doc_.UpdateAllViews(nullptr, HINT_RELOAD_MAPS, nullptr);
  return true;
}

void BranchArea::ChangeBranchJunction(std::string_view column, int branch, int oldJunction,
                                      int newJunction) {
  RequireOpenRecording(doc_, "ChangeBranchJunction");
  doc_.RecordChange(CHANGE_BRANCH_ENDS, branch, -1);
  doc_.AddUndoElement(BranchEndsElement(branch, column, oldJunction, newJunction));
  doc_.Junctions().DetachBranchFromJunction(oldJunction);
  doc_.Junctions().AttachBranchToJunction(newJunction, false);
  FollowBranchEnds(branch);
}

int BranchArea::SetBranchCellText(std::string_view column, int branch, std::string_view value) {
  if (doc_.Tables().GetBranchInputDataSet() == nullptr) return -1;
  CUpdateBatch batch(doc_);
  CUndoRecording undo(doc_, IDS_UNDO_CHANGE_BRANCH, branch, 0);
  return StoreBranchCellText(column, branch, value);
}

int BranchArea::StoreBranchCellText(std::string_view columnName, int branch,
                                    std::string_view value) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (branches == nullptr) return -1;
  RequireOpenRecording(doc_, "StoreBranchCellText");
  const BranchCellMeaning meaning = MeaningOf(columnName);
  const bool endColumn =
      meaning == BranchCellMeaning::kFromEnd || meaning == BranchCellMeaning::kToEnd;
  std::unique_ptr<CKTRElement> element = BranchDataElement(branch);
  std::string oldText;
  const int stored = branches->SetCellTextLogged(columnName, branch, value, &oldText,
                                                 doc_.GetUnits(), element.get());
  if (stored <= 0) return stored;
  if (endColumn) {
    std::int32_t from = 0, to = 0;
    branches->GetFromTo(branch, from, to);
    ChangeBranchJunction(columnName, branch, Atol(oldText),
                         meaning == BranchCellMeaning::kFromEnd ? from : to);
  } else {
    doc_.RecordChange(CHANGE_BRANCH_DATA, branch, -1);
  }
  doc_.AddUndoElement(std::move(element));

  // What else of the row follows from the column: the answer 2 tells the grid to read the row
  // again.
  switch (meaning) {
    case BranchCellMeaning::kFromEnd:
    case BranchCellMeaning::kToEnd:
    case BranchCellMeaning::kAutoLength: AutoLengthBranch(branch, -1); return 2;
    case BranchCellMeaning::kEntrySwitch: return 2;
    case BranchCellMeaning::kInAtmosphere: {
      // The open end follows the choice, as in the branch dialog: one end's junction opens to
      // the atmosphere and the other closes (both close when the branch is not open), and the
      // branch's surface state says which end is open, all in this change.
      const int state = OpenBranchEnd(branch, branches->IsInAtmosphere(branch) != 0);
      std::unique_ptr<CKTRElement> surface = BranchDataElement(branch);
      if (branches->SetCellTextLogged(column::kSurfaceState, branch,
                                      branches->m_surfaceStateChoices.TextOf(state), nullptr,
                                      doc_.GetUnits(), surface.get()) > 0)
        doc_.AddUndoElement(std::move(surface));
      return 2;
    }
    default: break;
  }
  if (ShapesProfile(meaning, branches->GetAirwayProfile(branch))) {
    RecalcBranchGeometry(branch);
    return 2;
  }
  return stored;
}

int BranchArea::CheckBranchEndChange(int branch, std::string& value, std::string* message,
                                     bool isFrom) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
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
