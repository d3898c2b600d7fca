// The branch template table: columns, the check and store of values, rows and the document's
// changes.
#include "tableviews/branch_template_view.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "document/document_strings.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/template_area.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "modeldb/branch_template_data_set.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_helpers.h"
#include "platform/text/number_text.h"
#include "platform/resources/command_ids.h"
#include "tableviews/model_table_strings.h"
#include "gridkit/grid_strings.h"

namespace galv {

namespace {

// Characters of a template's title the name column shows at first.
constexpr int kNameChars = 20;

// Fields that are no column of the template table: computed or result values, the template's
// own key, masks and row, and the name (shown as the second column).
constexpr std::array<std::string_view, 11> kNoColumn = {"Flag",
                                                        "Surface State",
                                                        "Calculated Resistance",
                                                        "Pressure Drop",
                                                        "Quantity",
                                                        "Equivelent Length",
                                                        "BranchID",
                                                        "Apply",
                                                        "Apply2",
                                                        "Template Name",
                                                        "Row"};

}  // namespace

CBranchTemplateView::CBranchTemplateView(ModelDocument& doc) : CBranchValuesView(doc) {
  FetchRecordsets();
}

unsigned CBranchTemplateView::GetCaptionStringId() const { return IDS_TEMPLATE_CAPTION; }

unsigned CBranchTemplateView::GetEditActionId() const { return IDS_UNDO_CHANGE_BRANCH; }

bool CBranchTemplateView::FetchRecordsets() {
  set_ = GetDoc().Tables().GetBranchTemplateDataSet();
  return set_ != nullptr;
}

CModelRecordset* CBranchTemplateView::ValuesSet() const { return set_; }

int CBranchTemplateView::RecordType(std::int32_t id) {
  return set_ != nullptr ? set_->GetType(id) : -1;
}

bool CBranchTemplateView::RecordRow(std::int32_t id, std::int32_t& row) {
  return set_ != nullptr && set_->GetRow(id, row);
}

// ---- first update --------------------------------------------------------------------------------

void CBranchTemplateView::OnInitialUpdate() {
  FetchRecordsets();
  CBranchValuesView::OnInitialUpdate();
  int show = showTemplateWarning_ ? 1 : 0;
  GetDoc().GetMiscInt(kShowTemplateWarningItem, show, true);
  showTemplateWarning_ = show != 0;
  PageTexts().SetHeader(1, 3, LoadResString(IDS_TEMPLATE_PRINT_TITLE));
}

// ---- columns -------------------------------------------------------------------------------------

bool CBranchTemplateView::BuildColumnList() {
  m_columnNames = {"Template Number", "Template Name"};
  if (set_ == nullptr) return true;
  for (const ModelColumn& column : set_->Columns()) {
    const std::string& field = column.Name();
    if (std::find(kNoColumn.begin(), kNoColumn.end(), field) != kNoColumn.end()) continue;
    m_columnNames.push_back(field == "GroupID" ? std::string("Group Name") : field);
  }
  return true;
}

bool CBranchTemplateView::SetDefaultColumnWidths() {
  FitWidthsToHeaders();
  const int name = FindColumnByName("Template Name");
  if (name > 0)
    SetColumnWidth(name, std::max(GetColumnWidth(name), kNameChars * Kit().CharWidth()));
  return true;
}

// ---- rows ----------------------------------------------------------------------------------------

bool CBranchTemplateView::LoadRecordIDs() {
  return set_ != nullptr && set_->RenumberRows(m_rowRecordIDs) != 0;
}

bool CBranchTemplateView::ReloadRecordIDs() {
  return set_ != nullptr && set_->ReorderRows(m_rowRecordIDs) != 0;
}

bool CBranchTemplateView::ApplyAction(const CKTRAction& action) {
  switch (action.m_nKind) {
    case CHANGE_IMPORT: LoadRecordIDs(); return true;
    case CHANGE_TEMPLATE_ADDED:
      // A template brought back by undo or redo goes to the row it had; the rows are then
      // numbered 1 to n again.
      if (FindRowIndexByRecordID(action.m_nID1) < 0) {
        PlaceAddedRecord(action.m_nID1);
        ReloadRecordIDs();
      }
      return true;
    case CHANGE_TEMPLATE_DELETED: return RemoveRowOfRecord(action.m_nID1);
    // A template's values changed (an undo or a redo among them): its row is drawn again.
    case CHANGE_TEMPLATE_DATA:
      if (const int row = FindRowByRecordID(action.m_nID1); row > 0) Kit().RedrawRow(row);
      return false;
    // The cells take the group list from the template table as they are drawn.
    case CHANGE_GROUPS:
    case CHANGE_BRANCH_ENDS:
    case CHANGE_BRANCH_DATA: return true;
    default: return CBranchValuesView::ApplyAction(action);
  }
}

// ---- the check and store of a value --------------------------------------------------------------

bool CBranchTemplateView::ValidateCellValue(const std::string& name, std::string& text,
                                            std::string& message, int row) {
  if (!ValidateByCatalogue(name, text, message)) return false;
  if (name != "Rib Height" || set_ == nullptr || !set_->FindTemplate(RecordOfRow(row))) return true;
  // A template without a height takes any rib height the catalogue allows.
  const double height = set_->m_dHeight;
  if (height <= 0.0) return true;
  if (!IsNumberString(text, true)) {
    message = LoadResString(IDS_VALUE_NOT_A_NUMBER);
    return false;
  }
  if (Atof(text) > height) {
    message = LoadResString(IDS_RIB_HEIGHT_ABOVE_HEIGHT);
    return false;
  }
  return true;
}

bool CBranchTemplateView::StoreCellValue(int row, const std::string& name,
                                         const std::string& text) {
  const std::int32_t id = RecordOfRow(row);
  if (id < 0) return false;
  int result = 0;
  {
    CUpdateBatch batch(GetDoc(), this, this, IDS_UNDO_CHANGE_BRANCH);
    result = GetDoc().Templates().SetTemplateCellText(name, id, text);
  }
  // The dimension cells a new profile offers, and the cells that follow a dimension, the type
  // or the group.
  if (result > 0 && name == "Airway Profile")
    Kit().Redraw();
  else if (result == 2)
    Kit().RedrawRow(row);
  return result > 0;
}

// ---- records -------------------------------------------------------------------------------------

std::int32_t CBranchTemplateView::CreateRecord() {
  // The title is asked for; the document refuses beyond the template limit.
  std::int32_t id = -1;
  CommitRecordChange([&] { id = GetDoc().Templates().NewTemplateFromBranch(-1, false); },
                     IDS_UNDO_ADD_TEMPLATE);
  return id;
}

bool CBranchTemplateView::DeleteRecords(int firstRow, int lastRow) {
  std::vector<std::int32_t> ids;
  for (int row = firstRow; row <= lastRow; ++row)
    if (const std::int32_t id = RecordOfRow(row); id >= 0) ids.push_back(id);
  if (ids.empty()) return false;
  const unsigned action = ids.size() == 1 ? IDS_UNDO_DELETE_TEMPLATE : IDS_UNDO_DELETE_TEMPLATES;
  // One undo step brings every template of the selection back.
  bool deleted = false;
  CommitRecordChange([&] { deleted = GetDoc().Templates().DeleteTemplates(ids); }, action, true);
  return deleted;
}

}  // namespace galv
