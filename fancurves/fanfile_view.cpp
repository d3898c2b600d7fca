#include "fancurves/fanfile_view.h"

#include <memory>

#include "document/change_records.h"
#include "document/document_strings.h"
#include "document/page_setup_dialog_data.h"
#include "fantables/fan_curve_set.h"
#include "fantables/fan_curve_strings.h"
#include "fancurves/fanfile_doc.h"
#include "platform/dao/dao_database.h"
#include "platform/host/dialogs.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/command_ids.h"
#include "gridkit/column_catalog.h"
#include "gridkit/table_view_document.h"

namespace galv {

namespace {

// The fan-curve file as its view sees it: its unit system and the print settings of the view;
// no column layout, zoom, undo history or simulation.
class CFanFileTableDocument final : public ITableViewDocument {
 public:
  explicit CFanFileTableDocument(CFanfileDoc& doc) : doc_(doc) {}

  CDocumentBase& Document() override { return doc_; }
  int GetUnits() override { return doc_.GetUnits(); }
  bool AnswersReads() override {
    return doc_.GetDatabase() != nullptr && doc_.GetDatabase()->AnswersReads();
  }
  void DoPageSetup(std::string_view view) override {
    PageSetupDialogData dialog;
    if (doc_.FillPageSetupDialog(view, dialog.layout) < 0) return;
    if (DoModalDialog(IDD_PAGE_SETUP, dialog) != IDOK) return;
    doc_.StorePageSetup(view, dialog.layout);
  }
  int GetPageSetup(std::string_view view, PageSettings& settings) override {
    return doc_.GetPageSetup(view, settings);
  }

 private:
  CFanfileDoc& doc_;
};

// The columns: the row header, then the curve's header fields.
constexpr const char* kCurveNumber = "Curve Number";
constexpr const char* kColumns[] = {kCurveNumber, "Fan Name",    "Fan Setting",
                                    "Comments",   "Air Density", "Frequency"};

bool IsMeasuredValue(const std::string& name) {
  return name == "Air Density" || name == "Frequency";
}

}  // namespace

CFanFileView::CFanFileView(CFanfileDoc& doc)
    : CEditTableView(std::make_unique<CFanFileTableDocument>(doc)), fanDoc_(doc) {}

void CFanFileView::OnInitialUpdate() {
  // 1. A file made from a legacy archive: its first save asks for a name, and its title is the
  //    untitled document's.
  fanDoc_.MakeUntitledIfImported(LoadResString(IDS_UNTITLED));
  // 2. - 3. The curve set, then the framework's layout and rows.
  FetchRecordsets();
  CEditTableView::OnInitialUpdate();
  // 4. The caption.
  ShowFrameCaption(GetFrameCaption());
}

std::string CFanFileView::GetFrameCaption() const {
  return fanDoc_.GetTitle() + LoadResString(IDS_FANFILE_VIEW_CAPTION);
}

// ---- columns and cells --------------------------------------------------------------------------

bool CFanFileView::BuildColumnList() {
  m_columnNames.assign(std::begin(kColumns), std::end(kColumns));
  return true;
}

std::string CFanFileView::GetColumnCaption(const std::string& name, bool withUnits) {
  // The catalogue has no "Air Density" or "Frequency": the framework heads them by their names.
  return galv::GetColumnCaption(name, withUnits ? Units() : -1);
}

bool CFanFileView::GetColumnStyle(const std::string& name, GridCellStyle& style) {
  if (name == kCurveNumber) return false;
  style.alignment = GridAlignment::kLeft;
  if (IsMeasuredValue(name)) style.control = GridControl::kStatic;
  return true;
}

bool CFanFileView::GetCellStyle(int row, const std::string& name, GridCellStyle& style) {
  return GetRecordsetCell(curves_, row, name, style);
}

bool CFanFileView::SetDefaultColumnWidths() {
  for (int col = 1; col <= GetColCount(); ++col) {
    const std::string& name = m_columnNames[col];
    const int factor = name == "Comments"                              ? 3
                       : (name == "Fan Name" || name == "Fan Setting") ? 2
                                                                       : 1;
    SetColumnWidth(col, GetColumnWidth(col) * factor);
  }
  return true;
}

// ---- rows ----------------------------------------------------------------------------------------

bool CFanFileView::LoadRecordIDs() {
  if (curves_ == nullptr) return false;
  return fanDoc_.GetCurveIDs(m_rowRecordIDs);
}

bool CFanFileView::ReloadRecordIDs() {
  if (curves_ == nullptr) return false;
  fanDoc_.SetCurveOrder(m_rowRecordIDs);
  return true;
}

void CFanFileView::ReloadCurves() {
  if (GetKit() == nullptr) return;
  {
    GridDrawLock lock(Kit());
    LoadRecordIDs();
    Kit().SyncRows();
  }
  Kit().Redraw();
}

void CFanFileView::RedrawOtherViews() { fanDoc_.UpdateAllViews(this, HINT_CHANGES, nullptr); }

// ---- editing -------------------------------------------------------------------------------------

bool CFanFileView::ValidateCellValue(const std::string& name, std::string& text,
                                     std::string& message, int) {
  if (ValidateColumnValue(name, text, Units())) return true;
  message = text;
  return false;
}

bool CFanFileView::StoreCellValue(int row, const std::string& name, const std::string& text) {
  if (row < 1 || row > static_cast<int>(m_rowRecordIDs.size())) return false;
  if (!fanDoc_.SetCurveField(name, m_rowRecordIDs[row - 1], text)) return false;
  RedrawOtherViews();
  return true;
}

std::int32_t CFanFileView::CreateRecord() { return fanDoc_.NewCurve(); }

bool CFanFileView::DeleteRecords(int firstRow, int lastRow) {
  bool deleted = true;
  for (int row = firstRow; row <= lastRow && row <= static_cast<int>(m_rowRecordIDs.size()); ++row)
    deleted = fanDoc_.DeleteCurve(m_rowRecordIDs[row - 1]) && deleted;
  return deleted;
}

void CFanFileView::OnAppendRow() {
  const std::size_t before = m_rowRecordIDs.size();
  CEditTableView::OnAppendRow();
  if (m_rowRecordIDs.size() != before) RedrawOtherViews();
}

void CFanFileView::OnDeleteRows() {
  const std::vector<std::int32_t> before = m_rowRecordIDs;
  CEditTableView::OnDeleteRows();
  // A curve that could not be deleted (shown) keeps its row: the list is read again.
  ReloadCurves();
  if (m_rowRecordIDs != before) RedrawOtherViews();
}

void CFanFileView::MoveRows(int from, int to, int dest) {
  const std::vector<std::int32_t> before = m_rowRecordIDs;
  CEditTableView::MoveRows(from, to, dest);
  if (m_rowRecordIDs != before) RedrawOtherViews();
}

void CFanFileView::OnEditCurve() {
  int row = 0;
  if (!GetSelectedRow(row, false)) return;
  if (!fanDoc_.EditCurve(m_rowRecordIDs[row - 1])) return;
  Kit().RedrawRow(row);
  RedrawOtherViews();
}

// ---- commands ------------------------------------------------------------------------------------

bool CFanFileView::OnCommand(unsigned id) {
  switch (id) {
    case ID_FAN_CURVE_ADD: OnAppendRow(); return true;
    case ID_FAN_CURVE_EDIT: OnEditCurve(); return true;
    case ID_FAN_CURVE_DELETE: OnDeleteRows(); return true;
    default: return CEditTableView::OnCommand(id);
  }
}

bool CFanFileView::OnUpdateCommand(unsigned id, CommandState& state) {
  switch (id) {
    // The three are on while the file is open, an empty list included: Edit acts on one
    // selected row, Delete on the selected rows, and without them they do nothing.
    case ID_FAN_CURVE_ADD:
    case ID_FAN_CURVE_EDIT:
    case ID_FAN_CURVE_DELETE: state.enabled = curves_ != nullptr; return true;
    default: return CEditTableView::OnUpdateCommand(id, state);
  }
}

// ---- document updates ----------------------------------------------------------------------------

bool CFanFileView::FetchRecordsets() {
  curves_ = fanDoc_.GetFanCurveSet();
  return curves_ != nullptr;
}

void CFanFileView::OnDatabaseClosing() {
  // The set goes with the database: nothing reads it until the database is back.
  curves_ = nullptr;
  CEditTableView::OnDatabaseClosing();
  ShowFrameCaption(GetFrameCaption());
}

void CFanFileView::OnDatabaseReopened() {
  CEditTableView::OnDatabaseReopened();
  ShowFrameCaption(GetFrameCaption());
}

void CFanFileView::OnRedraw() {
  ReloadCurves();
  ShowFrameCaption(GetFrameCaption());
}

void CFanFileView::OnOtherHint(long, CObject*) {
  ReloadCurves();
  ShowFrameCaption(GetFrameCaption());
}

}  // namespace galv
