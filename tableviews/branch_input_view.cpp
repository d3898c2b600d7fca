// The branch input table: columns, cells, the check and store of typed values, rows and the
// document's changes.
#include "tableviews/branch_input_view.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "document/branch_area.h"
#include "document/document_strings.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/network_edit_strings.h"
#include "document/main_frame_services.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_resistance.h"
#include "modeldb/column_names.h"
#include "platform/dao/fault_reports.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "platform/resources/command_ids.h"
#include "tableviews/branch_view_strings.h"
#include "gridkit/column_catalog.h"

namespace galv {

namespace {

// Appended to the question about a doubtful branch end.
constexpr const char* kContinueQuestion = "\n\nDo you wish to continue?";

// Columns without the fire feature, and the one only without it.
constexpr std::array<std::string_view, 6> kFireColumns = {
    "Diffusivity", "Conductivity",        "CH4 Emission Rate", "CH4 Emission Per Unit Area",
    "Area Entry",  "Avg Rock Temperature"};
// Stores after which the shock resistance follows from the shock loss factor: the area and what
// it comes from, the factor itself, and the switch that adds the shock resistance.
constexpr std::array<std::string_view, 13> kShockInputs = {"Width",
                                                           "Height",
                                                           "Rib Height",
                                                           "Diameter",
                                                           "Invert Height",
                                                           "Arch Factor",
                                                           "Parallel Factor",
                                                           "Area",
                                                           "Shock Loss Factor",
                                                           "Shock Resistance Entry",
                                                           "Airway Profile",
                                                           "Auto Area",
                                                           "Auto Rib Height"};

}  // namespace

CBranchInputView::CBranchInputView(ModelDocument& doc)
    : CBranchTableView<CBranchValuesView>(doc, IDR_BRANCHINPUT) {
  FetchRecordsets();
}

unsigned CBranchInputView::GetCaptionStringId() const { return IDS_BRANCH_INPUT_CAPTION; }

unsigned CBranchInputView::GetEditActionId() const { return IDS_UNDO_CHANGE_BRANCH; }

bool CBranchInputView::FetchRecordsets() {
  set_ = GetDoc().Tables().GetBranchInputDataSet();
  return set_ != nullptr;
}

CModelRecordset* CBranchInputView::ValuesSet() const { return set_; }

int CBranchInputView::RecordType(std::int32_t id) {
  return set_ != nullptr ? set_->GetType(id) : -1;
}

// ---- first update --------------------------------------------------------------------------------

void CBranchInputView::OnInitialUpdate() {
  // 1. The recordset, then the base's columns, rows, widths, print texts, zoom and frozen
  //    columns.
  FetchRecordsets();
  CBranchTableView<CBranchValuesView>::OnInitialUpdate();
  // 2. The stored switch of excluded branches.
  int show = showExcluded_ ? 1 : 0;
  GetDoc().GetMiscInt(kShowExcludedItem, show, true);
  showExcluded_ = show != 0;
  // 3. The printed title.
  PageTexts().SetHeader(1, 3, LoadResString(IDS_BRANCH_INPUT_PRINT_TITLE));
  // 4. The filters and the filter bar's groups.
  ReadGroupMode();
  ApplyExcludedFilter();
  FillGroupCombo();
}

// ---- columns and cells ---------------------------------------------------------------------------

bool CBranchInputView::BuildColumnList() {
  m_columnNames = {"Row", "Branch ID"};
  if (set_ == nullptr) return true;
  const bool fire = MainFrame().IsSorvaEnabled();
  for (const ModelColumn& column : set_->Columns()) {
    const std::string& field = column.Name();
    if (field == "Flag") {
      m_columnNames.push_back("FQi");
    } else if (field == "GroupID") {
      m_columnNames.push_back("Group Number");
      m_columnNames.push_back("Group Name");
    } else if (field == "Surface State" || field == "BranchID" || field == "Row") {
      continue;
    } else if (field == "Parallel Factor" ? fire : (!fire && IsOneOf(field, kFireColumns))) {
      continue;
    } else {
      m_columnNames.push_back(field);
    }
  }
  return true;
}

// ---- rows ----------------------------------------------------------------------------------------

bool CBranchInputView::LoadRecordIDs() {
  return set_ != nullptr && set_->RenumberRows(m_rowRecordIDs) != 0;
}

bool CBranchInputView::ReloadRecordIDs() {
  return set_ != nullptr && set_->ReorderRows(m_rowRecordIDs) != 0;
}

bool CBranchInputView::ApplyAction(const CKTRAction& action) {
  switch (action.m_nKind) {
    case CHANGE_IMPORT:
      LoadRecordIDs();
      RefilterAfterChanges();
      return true;
    case CHANGE_GROUPS:
      FillGroupCombo();
      RefilterAfterChanges();
      return true;
    case CHANGE_BRANCH_ADDED:
      if (FindRowIndexByRecordID(action.m_nID1) < 0) PlaceAddedRecord(action.m_nID1);
      RefilterBranch(action.m_nID1);
      return true;
    case CHANGE_BRANCH_DELETED:
      // The rows left keep their numbers (see StoreOrderAfterDelete).
      return RemoveRowOfRecord(action.m_nID1);
    case CHANGE_BRANCH_DATA:
    case CHANGE_BRANCH_ENDS:
      // An undo may have changed the branch's group or its exclusion.
      RefilterBranch(action.m_nID1);
      return true;
    case CHANGE_RESULTS:     // the run writes surface states and resistances
    case CHANGE_MODEL_INFO:  // the document recomputed the shock resistances
    case CHANGE_BRANCHES_INSERTED: return true;
    default: return CBranchTableView<CBranchValuesView>::ApplyAction(action);
  }
}

bool CBranchInputView::RecordRow(std::int32_t id, std::int32_t& row) {
  return set_ != nullptr && set_->GetRow(id, row);
}

void CBranchInputView::ApplyFilters() {
  UpdateGroupHidden();
  UpdateExcluded();
  ApplyRowFilters();
}

void CBranchInputView::UpdateExcluded() {
  excluded_.clear();
  if (!showExcluded_ && set_ != nullptr) set_->GetExcludedBranchIDs(excluded_);
}

void CBranchInputView::RefilterBranchByView(std::int32_t id) {
  excluded_.erase(id);
  if (!showExcluded_ && set_ != nullptr && set_->IsExcluded(id)) excluded_.insert(id);
}

void CBranchInputView::ApplyExcludedFilter() {
  UpdateExcluded();
  ApplyRowFilters();
}

// ---- the check and store of a value --------------------------------------------------------------

bool CBranchInputView::ValidateCellValue(const std::string& name, std::string& text,
                                         std::string& message, int row) {
  // 1. The catalogue's check (the text becomes the message when it refuses).
  if (!ValidateByCatalogue(name, text, message)) return false;
  if (name != "From" && name != "To") return true;
  // 2. A new end of the branch: a branch joining the same junctions the same way is refused, a
  //    branch to itself or one the other way round is asked about as the cell is left or its
  //    value stored, and taken without a question when a command puts the text in (Replace).
  const int answer =
      GetDoc().Branches().CheckBranchEndChange(BranchOfRow(row), text, &message, name == "From");
  switch (answer) {
    case 1: message.clear(); return true;
    case -3: {
      if (!ValidatingCurrentCell()) {
        message.clear();
        return true;
      }
      const std::string question = message + kContinueQuestion;
      message.clear();
      return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    case -2: return false;
    default: message.clear(); return false;
  }
}

bool CBranchInputView::StoreCellValue(int row, const std::string& name, const std::string& text) {
  const std::int32_t branch = BranchOfRow(row);
  if (branch < 0) return false;
  int result = 0;
  {
    // One change batch and one undo recording, whatever follows from the value: the document
    // stores the cell inside them.
    CUpdateBatch batch(GetDoc(), this, this, IDS_UNDO_CHANGE_BRANCH);
    CUndoRecording undo(GetDoc(), IDS_UNDO_CHANGE_BRANCH);
    result = GetDoc().Branches().StoreBranchCellText(name, branch, text);
    if (result > 0 && IsOneOf(name, kShockInputs))
      UpdateShockResistance(branch, name == "Shock Loss Factor");
  }
  if (result > 0 && name == "Excluded") ApplyExcludedFilter();
  return result > 0;
}

void CBranchInputView::UpdateShockResistance(std::int32_t branch, bool factorStored) {
  if (set_ == nullptr || !set_->FindBranch(branch)) return;
  const double area = set_->m_dArea;
  const double factor = set_->m_dShockLossFactor;
  // A shock resistance typed in without a loss factor to derive it from stays as typed.
  if (factor == 0.0 && !factorStored) return;
  const double resistance =
      ShockResistance(factor, GetDoc().GetAvgAirDensity(), area, Units()).value_or(0.0);
  GetDoc().Branches().StoreBranchCellText(column::kShockResistance, branch,
                                          FormatRoundTrip(resistance));
}

// ---- records -------------------------------------------------------------------------------------

std::int32_t CBranchInputView::CreateRecord() {
  std::int32_t id = -1;
  CommitRecordChange([&] { id = GetDoc().Branches().AddBranch(0, 0); }, IDS_UNDO_ADD_BRANCH);
  return id;
}

bool CBranchInputView::DeleteRecords(int firstRow, int lastRow) {
  std::vector<std::int32_t> branches;
  for (int row = firstRow; row <= lastRow; ++row)
    if (const std::int32_t branch = BranchOfRow(row); branch >= 0) branches.push_back(branch);
  if (branches.empty()) return false;
  const unsigned action = branches.size() == 1 ? IDS_UNDO_DELETE_BRANCH : IDS_UNDO_DELETE_BRANCHES;
  bool deleted = false;
  // A deletion that cannot be written is told as branches not deleted (its rows stay).
  FaultReportStore notDeleted(LoadResString(IDS_BRANCHES_NOT_DELETED));
  // Thousands of rows take a while: until every view has shown the deletion.
  LongOperation busy(BranchArea::DeletingText(branches.size()));
  try {
    CommitRecordChange([&] { deleted = GetDoc().Branches().DeleteBranches(branches); }, action,
                       true);
  } catch (const CDaoException& e) {
    ReportDatabaseFault(e);
    return false;
  }
  return deleted;
}

bool CBranchInputView::InsertRecords(int row, int count, std::vector<std::int32_t>& newIDs) {
  const unsigned action = count == 1 ? IDS_UNDO_INSERT_BRANCH : IDS_UNDO_INSERT_BRANCHES;
  bool inserted = false;
  CommitRecordChange(
      [&] { inserted = GetDoc().Branches().InsertBranches(row, count, &newIDs) > 0; }, action,
      true);
  return inserted;
}

}  // namespace galv
