// The fire contaminants table.
#include "tableviews/sr_contaminants_view.h"

#include <array>
#include <string_view>

#include "dialogs/dialog_strings.h"
#include "document/document_strings.h"
#include "document/fire_area.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/update_batch.h"
#include "fire/sr_contaminants_data_set.h"
#include "gridkit/column_catalog.h"
#include "gridkit/grid_command_ids.h"
#include "gridkit/grid_strings.h"
#include "platform/resources/value_check_strings.h"
#include "modeldb/column_names.h"
#include "platform/resources/command_ids.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_helpers.h"
#include "platform/text/number_text.h"
#include "tableviews/model_table_strings.h"

namespace galv {

namespace {
// Shown only, in grey: the source's place and name change in its dialog.
constexpr std::array<std::string_view, 3> kShownOnly = {"From", "To", "Description"};
// The source's values, which a cell stores as a number in the model's units.
constexpr std::array<std::string_view, 8> kValueColumns = {"Flow Rate",
                                                           "Concentration",
                                                           "Heat Transfer",
                                                           "O2 Concentration",
                                                           "Contaminant Production",
                                                           "Heat Production",
                                                           "Reference Q",
                                                           "Lead Time"};

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

CSRContaminantsView::CSRContaminantsView(ModelDocument& doc) : CEditTableView(doc) {
  FetchRecordsets();
}

unsigned CSRContaminantsView::GetCaptionStringId() const { return IDS_CONTAMINANTS_CAPTION; }

std::string CSRContaminantsView::GetCaption() const {
  return LoadResString(GetCaptionStringId()) + TableDocument().Document().GetTitle();
}

unsigned CSRContaminantsView::GetEditActionId() const { return IDS_UNDO_SR_CONTAMINANT; }

bool CSRContaminantsView::FetchRecordsets() {
  set_ = GetDoc().Tables().GetSRContaminantsDataSet();
  return set_ != nullptr;
}

void CSRContaminantsView::OnInitialUpdate() {
  FetchRecordsets();
  CEditTableView::OnInitialUpdate();
  ShowResultsStaleIfModified();
  PageTexts().SetHeader(1, 3, LoadResString(IDS_CONTAMINANTS_PRINT_TITLE));
}

// ---- columns and cells -------------------------------------------------------------------------

bool CSRContaminantsView::BuildColumnList() {
  // The first entry heads the row headers.
  m_columnNames = {"Branch Number"};
  if (set_ == nullptr) return true;
  for (const ModelColumn& column : set_->Columns()) {
    const std::string& field = column.Name();
    if (field != "BranchID" && field != "Row") m_columnNames.push_back(field);
  }
  return true;
}

bool CSRContaminantsView::GetColumnStyle(const std::string& name, GridCellStyle& style) {
  const bool set = CEditTableView::GetColumnStyle(name, style);
  if (!IsOneOf(name, kShownOnly)) return set;
  style.textColour = kGreyText;
  style.control = GridControl::kStatic;
  if (name == "Description") style.alignment = GridAlignment::kLeft;
  return true;
}

bool CSRContaminantsView::GetCellStyle(int row, const std::string& name, GridCellStyle& style) {
  if (set_ == nullptr || row < 1 || row > GetRowCount()) return false;
  const std::int32_t id = m_rowRecordIDs[row - 1];
  CellValue cell;
  // The recordset serves neither the source's key nor its branch by these names: the key shows
  // as it is, and the branch heads the row.
  if (name == "RecordID") {
    style.value = FormatInt(id);
    return true;
  }
  if (!set_->GetColumnValue(name, id, cell)) return false;
  style.value = cell.text;
  style.numberLimit = cell.numberLimit;
  return true;
}

bool CSRContaminantsView::GetRowHeaderStyle(int row, GridCellStyle& style) {
  if (set_ == nullptr || row < 1 || row > GetRowCount()) return false;
  CellValue cell;
  if (!set_->GetColumnValue("BranchID", m_rowRecordIDs[row - 1], cell)) return false;
  style.value = cell.text;
  return true;
}

// ---- rows --------------------------------------------------------------------------------------

bool CSRContaminantsView::LoadRecordIDs() {
  return set_ != nullptr && set_->RenumberRows(m_rowRecordIDs) != 0;
}

bool CSRContaminantsView::ReloadRecordIDs() {
  return set_ != nullptr && set_->ReorderRows(m_rowRecordIDs) != 0;
}

bool CSRContaminantsView::ApplyAction(const CKTRAction& action) {
  switch (action.m_nKind) {
    case CHANGE_UNITS: RelayoutColumns(); return true;
    case CHANGE_RESULTS:
      LoadRecordIDs();
      ShowResultsStale(false);
      return true;
    case CHANGE_RESULTS_STALE: return MarkResultsStale();
    case CHANGE_SR_CONTAMINANT: {
      // One kind for a source added, changed or deleted (also by undo): its row follows.
      const std::int32_t id = action.m_nID1;
      if (set_ != nullptr && set_->FindRecord(id)) {
        AppendRowOfRecord(id);
        return true;
      }
      return RemoveRowOfRecord(id);
    }
    default: return false;
  }
}

// ---- the check and store of a value ------------------------------------------------------------

bool CSRContaminantsView::ValidateCellValue(const std::string& name, std::string& text,
                                            std::string& message, int) {
  if (!IsOneOf(name, kValueColumns)) {
    if (ValidateColumnValue(name, text, Units())) return true;
    message = text;
    return false;
  }
  // A value is stored as a number: a text that is none would be lost.
  const std::string_view typed = Trimmed(text);
  const bool whole = name == "Lead Time";
  const bool number =
      whole ? IsIntegerString(typed, true)
            : IsNumberString(typed, true) && typed != "-" && typed != "." && typed != "-.";
  if (!number) {
    message = LoadResString(whole ? IDS_DDX_NOT_A_WHOLE_NUMBER : IDS_VALUE_NOT_A_NUMBER);
    return false;
  }
  text = std::string(typed);
  return true;
}

bool CSRContaminantsView::StoreCellValue(int row, const std::string& name,
                                         const std::string& text) {
  if (row < 1 || row > GetRowCount()) return false;
  bool stored = false;
  {
    CUpdateBatch batch(GetDoc(), this);
    stored = GetDoc().Fire().SetSRContaminantCellText(name, m_rowRecordIDs[row - 1], text);
  }
  if (!stored) return false;
  // The change this view made is not sent back to it: the results it left out of date grey the
  // table here as in the other views.
  if (GetDoc().IsModifiedSinceSimulation() != 0 && MarkResultsStale())
    Kit().Redraw();
  else
    Kit().RedrawRow(row);
  return true;
}

std::int32_t CSRContaminantsView::CreateRecord() {
  std::int32_t id = -1;
  CommitRecordChange([&] { id = GetDoc().Fire().AddSRContaminant(-1); });
  // The branch had its source already: its row stays the one row of it.
  if (id > 0 && FindRowIndexByRecordID(id) >= 0) {
    Kit().RedrawRow(FindRowIndexByRecordID(id) + 1);
    return -1;
  }
  return id;
}

bool CSRContaminantsView::DeleteRecords(int firstRow, int lastRow) {
  bool deleted = true;
  CommitRecordChange([&] {
    for (int row = firstRow; row <= lastRow && row <= GetRowCount(); ++row)
      deleted = GetDoc().Fire().DeleteSRContaminant(m_rowRecordIDs[row - 1]) && deleted;
  });
  return deleted;
}

void CSRContaminantsView::OnEditSource() {
  int row = 0;
  if (!GetSelectedRow(row, false)) return;
  bool changed = false;
  {
    CUpdateBatch batch(GetDoc(), this);
    changed = GetDoc().Fire().EditSRContaminants(m_rowRecordIDs[row - 1]);
  }
  if (changed) Kit().Redraw();
}

// ---- commands ----------------------------------------------------------------------------------

bool CSRContaminantsView::OnCommand(unsigned id) {
  switch (id) {
    case ID_SORVA_CONTAMINANT_ADD: OnAppendRow(); return true;
    case ID_SORVA_CONTAMINANT_EDIT: OnEditSource(); return true;
    case ID_SORVA_CONTAMINANT_DELETE: OnDeleteRows(); return true;
    default: return CEditTableView::OnCommand(id);
  }
}

bool CSRContaminantsView::OnUpdateCommand(unsigned id, CommandState& state) {
  switch (id) {
    // Always on: Edit does nothing unless one row is selected, Delete unless rows are.
    case ID_SORVA_CONTAMINANT_ADD:
    case ID_SORVA_CONTAMINANT_EDIT:
    case ID_SORVA_CONTAMINANT_DELETE: state.enabled = true; return true;
    // Sources come in on a branch the user names, never between rows.
    case grid_commands::kInsertRows: state.enabled = false; return true;
    default: return CEditTableView::OnUpdateCommand(id, state);
  }
}

}  // namespace galv
