// The grid view base: first update, column layout, cell supply and document updates.
#include "gridkit/grid_view.h"

#include <algorithm>

#include "document/model_document.h"
#include "modeldb/model_recordset.h"
#include "platform/dao/fault_reports.h"
#include "platform/resources/resource_strings.h"
#include "gridkit/column_catalog.h"

namespace galv {

// Names come back in field index order, so position i in the result is field i of the recordset.
std::vector<std::string> TableFieldOrder(const CDaoRecordset& set) {
  std::vector<std::string> names;
  const int count = set.GetFieldCount();
  names.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    CDaoFieldInfo info;
    set.GetFieldInfo(i, info);
    names.push_back(std::move(info.m_strName));
  }
  return names;
}

// Wraps the document in an adapter that this view owns, then keeps a direct pointer to it. The
// pointer is set after the delegated constructor has run and lets OnChanges ask whether the
// document is replaying.
CKTRGridView::CKTRGridView(ModelDocument& doc)
    : CKTRGridView(std::make_unique<CModelTableDocument>(doc)) {
  modelDoc_ = &doc;
}

CKTRGridView::CKTRGridView(std::unique_ptr<ITableViewDocument> doc) : doc_(std::move(doc)) {
  doc_->Document().AddView(this);
}

// Closes the batch OnDatabaseClosing opened when the view goes away before the database is
// reopened, so that the kit's batch calls stay paired.
CKTRGridView::~CKTRGridView() {
  if (lockedForClose_ && GetKit() != nullptr) GetKit()->EndBatch();
}

int CKTRGridView::Units() const { return doc_->GetUnits(); }

std::string CKTRGridView::GetColumnCaption(const std::string& name, bool withUnits) {
  // A unit system of -1 asks the catalogue for the caption without its unit label.
  return galv::GetColumnCaption(name, withUnits ? Units() : -1);
}

int CKTRGridView::GetColumnPrecision(const std::string& name) {
  return galv::GetColumnPrecision(name, Units());
}

// ---- first update ------------------------------------------------------------------------------

void CKTRGridView::OnInitialUpdate() {
  {
    // 1. Drawing locked and the layout guarded for the whole set-up.
    GridDrawLock lock(Kit());
    // The previous guard value is saved and put back at the end, so a guard already set by a
    // caller survives this set-up.
    const bool guard = m_bLayoutGuard;
    m_bLayoutGuard = true;
    // 2. The row-header column starts at 7 character widths (the layout gives it 8 unless a
    //    stored layout says otherwise).
    Widths().assign(1, 7 * Kit().CharWidth());
    // 3. Columns, then rows.
    LayoutColumns();
    // The record ids have to be loaded before SyncRows, because the hidden-row flags are worked
    // out from m_rowRecordIDs by position.
    LoadRecordIDs();
    SyncRows();
    // 4. The print texts every table carries.
    pageTexts_.SetHeader(1, 1, "$A");
    pageTexts_.SetFooter(1, 1, "Printed: $D{%m/%d/%y %H:%M:%S}");
    pageTexts_.SetFooter(1, 3, "Page $P of $N");
    // 5. Zoom and frozen columns as stored; a stored count that leaves no column to scroll is
    //    not applied.
    SetZoom(GetSavedZoom());
    const int frozen = GetSavedFrozenCols();
    // frozenCols_ takes the stored count only when the kit accepted it. With a column count of 10,
    // a stored 9 is tried, while 10 or 0 is passed over.
    if (frozen > 0 && frozen < GetColCount() && Kit().FreezeColumns(frozen)) frozenCols_ = frozen;
    // 6. The first cell is current.
    if (GetRowCount() > 0) Kit().SetCurrentCell(1, 1);
    m_bLayoutGuard = guard;
  }
  Kit().Redraw();
  ShowCaption();
}

// ---- rows and their filters --------------------------------------------------------------------

void CKTRGridView::SyncRows() {
  // The kit takes the rows first, then receives the hidden flags that belong to them.
  Kit().SyncRows();
  FollowHiddenRows();
}

// Only queues the id. The next FollowHiddenRows asks the filter about it, or RefreshHiddenRows
// drops the queue because it asks about every row anyway.
void CKTRGridView::RefilteredRecord(std::int32_t id) { refiltered_.push_back(id); }

// Asks the filter about every row. The list stays empty when nothing was hidden and no filter
// hides anything, which ShowHiddenRows takes as "no hidden rows".
void CKTRGridView::RefreshHiddenRows() {
  refiltered_.clear();
  std::vector<bool> hidden;
  if (!rowHidden_.empty() || HidesAnyRecord()) {
    hidden.assign(m_rowRecordIDs.size(), false);
    for (std::size_t i = 0; i < m_rowRecordIDs.size(); ++i)
      if (IsRecordHidden(m_rowRecordIDs[i])) hidden[i] = true;
  }
  ShowHiddenRows(std::move(hidden));
}

void CKTRGridView::FollowHiddenRows() {
  // Nothing hidden before: the rows are asked only once a filter hides something.
  if (rowHidden_.empty()) {
    if (HidesAnyRecord())
      RefreshHiddenRows();
    else
      refiltered_.clear();
    return;
  }
  // Many records refiltered: every row is asked again.
  constexpr std::size_t kRefilteredAlone = 16;
  // Each queued id costs a pass over all rows further down, so beyond 16 ids one full refresh is
  // used instead. Exactly 16 still takes the short way.
  if (refiltered_.size() > kRefilteredAlone) return RefreshHiddenRows();
  // The rows before the first that moved and after the last keep their state.
  const std::vector<std::int32_t>& now = m_rowRecordIDs;
  // This list holds the ids that rowHidden_ was worked out for, entry by entry; ShowHiddenRows
  // keeps the two the same length. That is what allows old flags to be reused by position.
  const std::vector<std::int32_t>& was = hiddenRowsAskedFor_;
  const std::size_t shorter = std::min(now.size(), was.size());
  std::size_t head = 0;
  while (head < shorter && now[head] == was[head]) ++head;
  // The tail is limited to what the head left over, so no row is counted in both. For identical
  // lists the head covers everything and the tail is 0.
  std::size_t tail = 0;
  while (tail < shorter - head && now[now.size() - 1 - tail] == was[was.size() - 1 - tail]) ++tail;
  std::vector<bool> hidden(now.size(), false);
  // Example: ids 1,2,3,4 become 1,2,9,3,4. Head and tail are both 2, so only index 2 (id 9) is
  // asked. Index 3 takes the old flag at 3 - 5 + 4 = 2, which is that of id 3.
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (i < head)
      hidden[i] = rowHidden_[i];
    else if (i >= now.size() - tail)
      hidden[i] = rowHidden_[i - now.size() + was.size()];
    else
      hidden[i] = IsRecordHidden(now[i]);
  }
  // A refiltered record may sit in the head or tail, where its old flag was just copied, so it is
  // asked again here.
  for (const std::int32_t id : refiltered_)
    for (std::size_t i = 0; i < now.size(); ++i)
      if (now[i] == id) hidden[i] = IsRecordHidden(id);
  refiltered_.clear();
  // If no row is hidden any more, the list is emptied, which puts the next call back on the quick
  // path at the top.
  if (std::find(hidden.begin(), hidden.end(), true) == hidden.end()) hidden.clear();
  ShowHiddenRows(std::move(hidden));
}

// An empty list means that no row is hidden. The kit is told only when the flags differ from those
// it was last given.
void CKTRGridView::ShowHiddenRows(std::vector<bool> hidden) {
  if (hidden.empty()) {
    hiddenRowsAskedFor_.clear();
    if (rowHidden_.empty()) return;
    rowHidden_.clear();
    Kit().SetHiddenRows(rowHidden_);
    return;
  }
  // The ids are stored even when the flags turn out equal: rows can change places without changing
  // the pattern of flags, and the next comparison needs the current order.
  hiddenRowsAskedFor_ = m_rowRecordIDs;
  if (hidden == rowHidden_) return;
  rowHidden_ = std::move(hidden);
  Kit().SetHiddenRows(rowHidden_);
}

void CKTRGridView::ApplyRowFilters() {
  {
    // The lock ends with the inner block, so the redraw comes after drawing is released.
    GridDrawLock lock(Kit());
    RefreshHiddenRows();
  }
  Kit().Redraw();
}

bool CKTRGridView::GetRecordsetCell(CModelRecordset* set, int row, const std::string& name,
                                    GridCellStyle& style) {
  // Rows count from 1, so row 1 is entry 0 of the ids. Row 0 and rows past the end return false
  // with the style untouched.
  if (set == nullptr || row < 1 || row > static_cast<int>(m_rowRecordIDs.size())) return false;
  CellValue cell;
  // A database that answers no query for now (it could not put back a change it failed to
  // write) raises its error to the cell supply (CGridModel::GetStyleRowCol), which leaves the
  // cell empty until the database answers again.
  if (!set->GetCellValue(name, m_rowRecordIDs[row - 1], cell)) return false;
  ApplyCellValue(cell, style);
  return true;
}

// ---- caption -----------------------------------------------------------------------------------

std::string CKTRGridView::GetCaption() const {
  // A string id of 0 means the view has no caption of its own, and ShowCaption then leaves the
  // kit's caption alone.
  const unsigned id = GetCaptionStringId();
  return id == 0 ? std::string() : doc_->Document().GetTitle() + LoadResString(id);
}

void CKTRGridView::ShowCaption() {
  if (GetKit() != nullptr && GetCaptionStringId() != 0) GetKit()->SetCaption(GetCaption());
}

// ---- rows --------------------------------------------------------------------------------------

int CKTRGridView::FindRowByRecordID(std::int32_t id) const {
  auto found = std::find(m_rowRecordIDs.begin(), m_rowRecordIDs.end(), id);
  // 0 means not found, which cannot be mistaken for a row because rows count from 1.
  return found == m_rowRecordIDs.end() ? 0 : static_cast<int>(found - m_rowRecordIDs.begin()) + 1;
}

void CKTRGridView::MoveRows(int from, int to, int dest) {
  if (from < 1 || dest < 1) return;
  // The move works on list positions counted from 0. If it reports false, neither the ids nor the
  // hidden rows are refreshed.
  if (!MoveListBlock(m_rowRecordIDs, from - 1, to - 1, dest - 1)) return;
  ReloadRecordIDs();
  {
    GridDrawLock lock(Kit());
    RefreshHiddenRows();
  }
  Kit().Redraw();
}

// ---- document updates --------------------------------------------------------------------------

void CKTRGridView::OnChanges(const CKTRMultiAction& batch) {
  if (GetKit() == nullptr) return;  // no grid yet: the first update reads everything
  bool redraw = false;
  {
    GridDrawLock lock(Kit());
    for (int i = 0; i < batch.GetSize(); ++i)
      if (ApplyAction(*batch.GetAt(i))) redraw = true;
    // However many actions the batch holds, the ids are loaded at most once, after the last of
    // them. During a replay loadRows_ stays set and OnReplayEnd does the loading.
    if (loadRows_ && (modelDoc_ == nullptr || !modelDoc_->IsReplaying())) {
      loadRows_ = false;
      LoadRecordIDs();
    }
    // Runs even when no ids were reloaded, since records queued as refiltered by the batch still
    // need their rows shown or hidden.
    SyncRows();
  }
  NoteFieldsStoredSince();
  if (redraw) Kit().Redraw();
}

void CKTRGridView::OnReplayEnd() {
  if (!loadRows_ || GetKit() == nullptr) return;
  loadRows_ = false;
  {
    GridDrawLock lock(Kit());
    LoadRecordIDs();
    SyncRows();
  }
  Kit().Redraw();
}

void CKTRGridView::OnUpdate(CViewBase* sender, long hint, CObject* hintObject) {
  // What an update changed is read from the recordsets: those a save's fetch missed first.
  if (hint != HINT_DATABASE_CLOSING && hint != HINT_DATABASE_REOPENED) FetchMissingRecordsets();
  CModelViewBase::OnUpdate(sender, hint, hintObject);
  ShowCaption();
}

void CKTRGridView::OnRedraw() {
  if (GetKit() != nullptr) GetKit()->Redraw();
}

void CKTRGridView::OnOtherHint(long, CObject*) {
  if (GetKit() != nullptr) GetKit()->Redraw();
}

void CKTRGridView::OnDatabaseClosing() {
  // A repeated closing notice is ignored, so only one batch is opened for the single EndBatch that
  // follows.
  if (databaseClosed_) return;
  databaseClosed_ = true;
  if (GetKit() != nullptr) GetKit()->BeginBatch();
  // Records whether a batch was really opened. A kit that appears only after the closing must not
  // get an EndBatch without its BeginBatch.
  lockedForClose_ = GetKit() != nullptr;
}

void CKTRGridView::OnDatabaseReopened() {
  // The recordsets are fetched before the batch ends. A failed fetch sets recordsetsMissing_, and
  // FetchRowCells or the next update tries again.
  recordsetsMissing_ = !FetchRecordsets();
  if (databaseClosed_) {
    databaseClosed_ = false;
    if (lockedForClose_ && GetKit() != nullptr) GetKit()->EndBatch();
    lockedForClose_ = false;
  }
  if (GetKit() != nullptr) GetKit()->Redraw();
}

bool CKTRGridView::FetchRowCells() {
  if (RowCellsAvailable()) return true;
  // Between closing and reopening no fetch is tried, and the caller gets false.
  if (databaseClosed_ || !FetchRecordsets()) return false;
  recordsetsMissing_ = false;
  if (GetKit() != nullptr) GetKit()->Redraw();
  return true;
}

void CKTRGridView::FetchMissingRecordsets() {
  if (!recordsetsMissing_ || databaseClosed_) return;
  bool fetched = false;
  RunQuietly([&] { fetched = FetchRecordsets(); });
  if (!fetched) return;
  recordsetsMissing_ = false;
  if (GetKit() != nullptr) GetKit()->Redraw();
}

// ---- stored settings ---------------------------------------------------------------------------

bool CKTRGridView::SaveColumnLayout() {
  const std::string view = GetViewName();
  // A view without a name has no stored layout: saving and loading both return false.
  if (view.empty()) return false;
  return doc_->SaveViewColumns(view, m_columnNames, Widths());
}

bool CKTRGridView::LoadColumnLayout(std::vector<int>& widths) {
  const std::string view = GetViewName();
  if (view.empty() || m_columnNames.empty()) return false;
  // Loading works on copies, so a failed load leaves the current column order and widths as they
  // were.
  std::vector<std::string> names = m_columnNames;
  std::vector<int> loaded = widths;
  loaded.resize(names.size(), Kit().DefaultColumnWidth());
  if (!doc_->LoadViewColumns(view, names, loaded)) return false;
  // Sized again because the load may have changed the number of names; each name needs a width
  // beside it.
  loaded.resize(names.size(), Kit().DefaultColumnWidth());
  // The row-header column is always first, whatever the stored order says.
  auto header = std::find(names.begin(), names.end(), m_columnNames[0]);
  // Names and widths are rotated alike so that each width stays with its column. With the header
  // third, widths 50,60,30 become 30,50,60 and the other columns keep their order.
  if (header != names.end() && header != names.begin()) {
    const auto at = header - names.begin();
    std::rotate(names.begin(), header, header + 1);
    std::rotate(loaded.begin(), loaded.begin() + at, loaded.begin() + at + 1);
  }
  m_columnNames = std::move(names);
  widths = std::move(loaded);
  return true;
}

void CKTRGridView::ShowEveryColumn() {
  std::vector<int>& widths = Widths();
  // A width of 0 marks a hidden column. The loop starts at 1 to leave the row-header column as it
  // is.
  for (std::size_t j = 1; j < widths.size(); ++j)
    if (widths[j] == 0) widths[j] = Kit().DefaultColumnWidth();
  StoreAndShowColumns();
}

int CKTRGridView::GetSavedZoom() {
  // 100 is the zoom used when the view names no item for it; likewise the frozen count starts at
  // 0.
  int zoom = 100;
  const std::string item = GetZoomItemName();
  if (!item.empty()) doc_->GetMiscInt(item, zoom);
  return zoom;
}

void CKTRGridView::SaveZoom(int zoom) {
  const std::string item = GetZoomItemName();
  if (!item.empty()) doc_->SetMiscInt(item, zoom);
}

int CKTRGridView::GetSavedFrozenCols() {
  int count = 0;
  const std::string item = GetFrozenItemName();
  if (!item.empty()) doc_->GetMiscInt(item, count);
  return count;
}

void CKTRGridView::SaveFrozenCols(int count) {
  const std::string item = GetFrozenItemName();
  if (!item.empty()) doc_->SetMiscInt(item, count);
}

}  // namespace galv
