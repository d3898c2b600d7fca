// The grid view base: first update, column layout, cell supply and document updates.
#include "tableviews/model/grid_view.h"

#include <algorithm>
#include <unordered_map>

#include "document/galvwin_doc.h"
#include "modeldb/model_recordset.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "tableviews/model/column_catalog.h"

namespace galv {

namespace {
// Keeps a table's column names, widths, headers and styles as parallel lists and its rows as a
// list of record ids, and supplies the grid kit from them. The first update lays out the columns,
// loads the ids and restores zoom and frozen columns; later document changes pass through
// ApplyAction and one row sync. A cell's style is composed on request from the standard, column
// and cell layers. Entry 0 of the column lists is the row header, so data columns count from 1,
// while row n has its id at index n - 1.
const std::string kNoHeader;
}  // namespace

CKTRGridView::CKTRGridView(CGalvwinDoc& doc)
    : CKTRGridView(std::make_unique<CModelTableDocument>(doc)) {
  modelDoc_ = &doc;
}

CKTRGridView::CKTRGridView(std::unique_ptr<ITableViewDocument> doc) : doc_(std::move(doc)) {
  standardStyle_.alignment = GridAlignment::kRight;
  doc_->Document().AddView(this);
}

CKTRGridView::~CKTRGridView() {
  // OnDatabaseClosing leaves a kit batch open for OnDatabaseReopened to end. A view destroyed
  // between the two ends it here, so that begin and end stay paired.
  if (lockedForClose_ && kit_ != nullptr) kit_->EndBatch();
}

int CKTRGridView::Units() const { return doc_->GetUnits(); }

int CKTRGridView::GetColCount() const {
  // The names include the row header: 5 names make 4 data columns. The empty list is tested first
  // because it would give -1.
  return m_columnNames.empty() ? 0 : static_cast<int>(m_columnNames.size()) - 1;
}

// ---- first update ------------------------------------------------------------------------------

void CKTRGridView::OnInitialUpdate() {
  {
    // 1. Drawing locked and the layout guarded for the whole set-up.
    GridDrawLock lock(Kit());
    // The old value is saved and put back, not simply cleared, because LayoutColumns does the same
    // inside this block and must not lift the outer guard.
    const bool guard = m_bLayoutGuard;
    m_bLayoutGuard = true;
    // 2. The row-header column starts at 7 character widths (the layout gives it 8 unless a
    //    stored layout says otherwise).
    widths_.assign(1, 7 * Kit().CharWidth());
    // 3. Columns, then rows.
    LayoutColumns();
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
  Kit().SyncRows();
  RefreshHiddenRows();
}

void CKTRGridView::RefreshHiddenRows() {
  // rowHidden_ is either empty (no row hidden) or as long as the row ids. The kit is sent the
  // empty list only when rows were hidden before, to show them again.
  const bool wasHidden = !rowHidden_.empty();
  std::vector<bool> hidden(m_rowRecordIDs.size(), false);
  bool any = false;
  for (std::size_t i = 0; i < m_rowRecordIDs.size(); ++i)
    if (IsRecordHidden(m_rowRecordIDs[i])) hidden[i] = any = true;
  if (!any) {
    rowHidden_.clear();
    if (wasHidden) Kit().SetHiddenRows(rowHidden_);
    return;
  }
  rowHidden_ = std::move(hidden);
  Kit().SetHiddenRows(rowHidden_);
}

void CKTRGridView::ApplyRowFilters() {
  {
    GridDrawLock lock(Kit());
    RefreshHiddenRows();
  }
  Kit().Redraw();
}

// ---- caption -----------------------------------------------------------------------------------

std::string CKTRGridView::GetCaption() const {
  const unsigned id = GetCaptionStringId();
  return id == 0 ? std::string() : doc_->Document().GetTitle() + LoadResString(id);
}

void CKTRGridView::ShowCaption() {
  if (kit_ != nullptr && GetCaptionStringId() != 0) kit_->SetCaption(GetCaption());
}

// ---- column layout -----------------------------------------------------------------------------

void CKTRGridView::LayoutColumns() {
  // 1. The names of the view's columns, each with its current width (a new column the grid's
  //    default).
  const bool guard = m_bLayoutGuard;
  m_bLayoutGuard = true;
  std::unordered_map<std::string, int> previous;
  // Widths are carried over by column name, not position, because BuildColumnList may change the
  // order or the number of columns.
  for (std::size_t j = 0; j < m_columnNames.size() && j < widths_.size(); ++j)
    previous.emplace(m_columnNames[j], widths_[j]);
  const int rowHeaderWidth = widths_.empty() ? 8 * Kit().CharWidth() : widths_[0];
  BuildColumnList();
  std::vector<int> widths(m_columnNames.size(), Kit().DefaultColumnWidth());
  for (std::size_t j = 0; j < m_columnNames.size(); ++j) {
    auto found = previous.find(m_columnNames[j]);
    if (found != previous.end()) widths[j] = found->second;
  }
  if (!widths.empty()) widths[0] = rowHeaderWidth;
  // 2. A stored layout gives order and widths; without one, the row-header column gets 8
  //    character widths and the view its first-time widths.
  if (LoadColumnLayout(widths)) {
    ApplyColumnWidths(widths);
  } else {
    ApplyColumnWidths(widths);
    // Only the path without a stored layout comes here, so a row-header width the user has stored
    // is not overwritten.
    if (!widths_.empty()) widths_[0] = 8 * Kit().CharWidth();
    SetDefaultColumnWidths();
  }
  // 3. The layout is stored as soon as the view has been opened once.
  SaveColumnLayout();
  m_bLayoutGuard = guard;
  // 4. Headers and column styles.
  headers_.assign(m_columnNames.size(), std::string());
  // Headers and styles are filled only now because LoadColumnLayout may have reordered
  // m_columnNames; built earlier, they would stand over the wrong columns.
  columnStyles_.assign(m_columnNames.size(), GridCellStyle());
  for (int col = 0; col <= GetColCount(); ++col) {
    SetColumnHeader(col);
    ApplyColumnStyle(col);
  }
  Kit().SyncColumns();
}

void CKTRGridView::ApplyColumnWidths(const std::vector<int>& widths) {
  widths_.assign(m_columnNames.size(), Kit().DefaultColumnWidth());
  // Columns without an entry in the list keep the default width, and a negative width becomes 0,
  // the width ShowAllColumns takes for a hidden column.
  for (std::size_t j = 0; j < widths_.size() && j < widths.size(); ++j)
    widths_[j] = std::max(0, widths[j]);
}

void CKTRGridView::RelayoutColumns() {
  GridDrawLock lock(Kit());
  LayoutColumns();
}

void CKTRGridView::SetColumnHeader(int col) {
  if (col < 0 || col > GetColCount()) return;
  headers_[col] = HeaderText(m_columnNames[col]);
}

namespace {

constexpr std::size_t kHeaderLineLength = 12;
constexpr int kHeaderLines = 4;

// The characters of a UTF-8 text (its bytes that start a character).
std::size_t CharacterCount(const std::string& text) {
  // Continuation bytes have the form 10xxxxxx and are skipped: "é" is the bytes C3 A9, A9 & C0
  // gives 80, so the two bytes count as one character.
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::string CKTRGridView::HeaderText(const std::string& name) {
  std::string caption = GetColumnCaption(name, true);
  if (!caption.empty()) return caption;
  // The name's words, a line filled up to a dozen characters, at most as many lines as the
  // header row has.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < name.size()) {
    std::size_t end = name.find(' ', start);
    if (end == std::string::npos) end = name.size();
    const std::string word = name.substr(start, end - start);
    // "Shock Loss Factor" gives "Shock Loss" (5 + 1 + 4 = 10, fits in 12) and then "Factor" (10 +
    // 1 + 6 = 17, too long). Once four lines exist, the remaining words all join the last one,
    // whatever its length.
    const bool joins = !lines.empty() && (CharacterCount(lines.back()) + 1 + CharacterCount(word) <=
                                              kHeaderLineLength ||
                                          static_cast<int>(lines.size()) == kHeaderLines);
    if (joins)
      lines.back() += " " + word;
    else if (!word.empty())
      lines.push_back(word);
    start = end + 1;
  }
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  // An empty name, or one made only of spaces, yields no lines and is returned as it is.
  return text.empty() ? name : text;
}

void CKTRGridView::FitWidthsToHeaders() {
  for (int col = 1; col <= GetColCount(); ++col) {
    const std::string header = HeaderText(m_columnNames[col]);
    std::size_t longest = 0;
    for (std::size_t start = 0; start <= header.size();) {
      std::size_t end = header.find('\n', start);
      if (end == std::string::npos) end = header.size();
      longest = std::max(longest, CharacterCount(header.substr(start, end - start)));
      start = end + 1;
    }
    // The longest line counts, not the whole text: "Shock Loss" over "Factor" gives 10 + 2 = 12
    // character widths, and the default width is the lower limit.
    const int width = static_cast<int>(longest + 2) * Kit().CharWidth();
    SetColumnWidth(col, std::max(Kit().DefaultColumnWidth(), width));
  }
}

void CKTRGridView::ApplyColumnStyle(int col) {
  if (col < 0 || col > GetColCount()) return;
  GridCellStyle style;
  // When the view gives no style, the entry stays as it was, which after LayoutColumns is a blank
  // style that changes nothing chosen by the view.
  if (GetColumnStyle(m_columnNames[col], style)) columnStyles_[col] = std::move(style);
}

std::string CKTRGridView::GetColumnCaption(const std::string& name, bool withUnits) {
  // The galv:: prefix is needed: unqualified, the name would find this member, the int would
  // convert to bool and the call would recurse. -1 is passed when no units are wanted.
  return galv::GetColumnCaption(name, withUnits ? Units() : -1);
}

int CKTRGridView::GetColumnPrecision(const std::string& name) {
  return galv::GetColumnPrecision(name, Units());
}

bool CKTRGridView::GetColumnStyle(const std::string& name, GridCellStyle& style) {
  const int precision = GetColumnPrecision(name);
  if (precision == -1) return false;
  style.decimals = precision;
  return true;
}

std::string CKTRGridView::GetListCaption(const std::string& name) {
  std::string caption = GetColumnCaption(name, false);
  if (caption.empty()) caption = name;
  std::replace(caption.begin(), caption.end(), '\n', ' ');
  return caption;
}

int CKTRGridView::FindColumnByName(const std::string& name) const {
  for (std::size_t j = 0; j < m_columnNames.size(); ++j)
    if (m_columnNames[j] == name) return static_cast<int>(j);
  // 0 is also the row header's index, so a caller looking for a data column must treat 0 as not
  // found.
  return 0;
}

int CKTRGridView::FindRowByRecordID(std::int32_t id) const {
  auto found = std::find(m_rowRecordIDs.begin(), m_rowRecordIDs.end(), id);
  return found == m_rowRecordIDs.end() ? 0 : static_cast<int>(found - m_rowRecordIDs.begin()) + 1;
}

int CKTRGridView::GetColumnWidth(int col) const {
  return col >= 0 && col < static_cast<int>(widths_.size()) ? widths_[col] : 0;
}

int CKTRGridView::ZoomedWidth(int col) const { return GetColumnWidth(col) * zoom_ / 100; }

int CKTRGridView::HeaderRowHeight() const {
  return const_cast<CKTRGridView*>(this)->GetHeaderLineCount() * Kit().LineHeight();
}

void CKTRGridView::OnColumnResized(int col, int zoomedWidth) {
  if (col < 0 || col > GetColCount()) return;
  // Undoes ZoomedWidth with rounding to the nearest unit. At zoom 150 a dragged width of 100 gives
  // (10000 + 75) / 150 = 67, which is shown as 100 again; plain division would give 66 and show
  // 99.
  widths_[col] = std::max(0, (zoomedWidth * 100 + zoom_ / 2) / zoom_);
  // Under the guard the new width is kept in widths_ but not stored, so widths reported during a
  // layout do not overwrite the saved one.
  if (m_bLayoutGuard) return;
  m_bLayoutGuard = true;
  SaveColumnLayout();
  m_bLayoutGuard = false;
}

namespace {

// Moves the entries from..to of a list so that the first of them lands at dest.
template <class T>
bool MoveBlock(std::vector<T>& list, int from, int to, int dest) {
  const int size = static_cast<int>(list.size());
  if (from < 0 || to < from || to >= size) return false;
  const int count = to - from + 1;
  // dest is the block's index after the move, counted in the finished list: moving entries 0 to 1
  // of a, b, c, d to 2 gives c, d, a, b. A dest of 3 would run past the end and is refused.
  if (dest < 0 || dest + count > size || dest == from) return false;
  std::vector<T> block(list.begin() + from, list.begin() + to + 1);
  list.erase(list.begin() + from, list.begin() + to + 1);
  list.insert(list.begin() + dest, block.begin(), block.end());
  return true;
}

}  // namespace

void CKTRGridView::MoveCols(int from, int to, int dest) {
  // The row-header column stays where it is.
  if (from < 1 || dest < 1) return;
  std::vector<int> widths = widths_;
  // The bounds check on the names decides for all the column lists; a refused move returns before
  // widths, headers or styles change, so they stay parallel.
  if (!MoveBlock(m_columnNames, from, to, dest)) return;
  MoveBlock(widths, from, to, dest);
  widths_ = std::move(widths);
  MoveBlock(headers_, from, to, dest);
  MoveBlock(columnStyles_, from, to, dest);
  StoreAndShowColumns();
}

void CKTRGridView::MoveRows(int from, int to, int dest) {
  if (from < 1 || dest < 1) return;
  if (!MoveBlock(m_rowRecordIDs, from - 1, to - 1, dest - 1)) return;
  ReloadRecordIDs();
  {
    GridDrawLock lock(Kit());
    // The hidden flags are held by row position, so they must be rebuilt from the ids after the
    // move, or they would hide the wrong rows.
    RefreshHiddenRows();
  }
  Kit().Redraw();
}

// ---- cell supply -------------------------------------------------------------------------------

GridCellStyle CKTRGridView::GetStyleRowCol(int row, int col) {
  GridCellStyle style;
  if (col < 0 || col > GetColCount() || row < 0) return style;
  if (row == 0) {
    style.value = headers_[col];
    return style;
  }
  if (col == 0) {
    style.value = FormatInt(row);
    // The row number is only the default; the view's row-header style may replace it.
    if (!databaseClosed_ && row <= GetRowCount()) GetRowHeaderStyle(row, style);
    return style;
  }
  style = standardStyle_;
  style.ChangeStyle(columnStyles_[col]);
  if (allCellsStatic_) style.control = GridControl::kStatic;
  // A hidden row yields no values.
  if (databaseClosed_ || row > static_cast<int>(m_rowRecordIDs.size()) || IsRowHidden(row))
    return style;
  // From here on the row has a record id, is visible and the database is open, so the view can
  // look up its record.
  GridCellStyle cell;
  if (GetCellStyle(row, m_columnNames[col], cell)) style.ChangeStyle(cell);
  // Set a second time because the cell's own style may have brought another control; the first
  // setting serves the rows that returned early.
  if (allCellsStatic_) style.control = GridControl::kStatic;
  return style;
}

bool CKTRGridView::GetRecordsetCell(CModelRecordset* set, int row, const std::string& name,
                                    GridCellStyle& style) {
  if (set == nullptr || row < 1 || row > static_cast<int>(m_rowRecordIDs.size())) return false;
  CellValue cell;
  if (!set->GetCellValue(name, m_rowRecordIDs[row - 1], cell)) return false;
  ApplyCellValue(cell, style);
  return true;
}

std::string CKTRGridView::GetCellText(int row, int col) {
  return GetStyleRowCol(row, col).DisplayText();
}

const std::string& CKTRGridView::GetColumnHeader(int col) const {
  // The result is a reference, so an index out of range needs a string that outlives the call.
  return col >= 0 && col < static_cast<int>(headers_.size()) ? headers_[col] : kNoHeader;
}

std::string CKTRGridView::GetRowHeaderText(int row) { return GetCellText(row, 0); }

bool CKTRGridView::IsEditableCell(int row, int col) {
  if (row < 1 || col < 1 || row > GetRowCount() || col > GetColCount()) return false;
  if (IsRowHidden(row)) return false;
  return GetStyleRowCol(row, col).IsEditable();
}

bool CKTRGridView::StoreCurrentCell() {
  // This base discards the pending edit and answers true; CEditTableView overrides it to check and
  // store the text, and there it can answer false.
  if (Kit().IsEditing()) Kit().CancelEdit();
  return true;
}

// ---- document updates --------------------------------------------------------------------------

void CKTRGridView::OnChanges(const CKTRMultiAction& batch) {
  if (kit_ == nullptr) return;  // no grid yet: the first update reads everything
  bool redraw = false;
  {
    GridDrawLock lock(Kit());
    for (int i = 0; i < batch.GetSize(); ++i)
      if (ApplyAction(*batch.GetAt(i))) redraw = true;
    // Rows are synced once after the last action, even when none asked for a redraw, and this also
    // works out the hidden rows anew.
    SyncRows();
  }
  if (redraw) Kit().Redraw();
}

void CKTRGridView::OnUpdate(CViewBase* sender, long hint, CObject* hintObject) {
  CModelViewBase::OnUpdate(sender, hint, hintObject);
  // The caption contains the document's title, so it is refreshed with every update.
  ShowCaption();
}

void CKTRGridView::OnRedraw() {
  if (kit_ != nullptr) kit_->Redraw();
}

void CKTRGridView::OnOtherHint(long, CObject*) {
  if (kit_ != nullptr) kit_->Redraw();
}

void CKTRGridView::OnDatabaseClosing() {
  // A repeated closing notice must not open a second batch, since only one is ended later.
  if (databaseClosed_) return;
  databaseClosed_ = true;
  if (kit_ != nullptr) kit_->BeginBatch();
  // Records whether a batch was really begun: a grid created while the database is closed must not
  // receive an unmatched EndBatch.
  lockedForClose_ = kit_ != nullptr;
}

void CKTRGridView::OnDatabaseReopened() {
  // The recordsets are fetched while databaseClosed_ still keeps the cells blank; clearing the
  // flag first would let a cell be asked for before its set is there.
  FetchRecordsets();
  if (databaseClosed_) {
    databaseClosed_ = false;
    if (lockedForClose_ && kit_ != nullptr) kit_->EndBatch();
    lockedForClose_ = false;
  }
  if (kit_ != nullptr) kit_->Redraw();
}

// ---- stored settings ---------------------------------------------------------------------------

bool CKTRGridView::SaveColumnLayout() {
  const std::string view = GetViewName();
  if (view.empty()) return false;
  return doc_->SaveViewColumns(view, m_columnNames, widths_);
}

bool CKTRGridView::LoadColumnLayout(std::vector<int>& widths) {
  const std::string view = GetViewName();
  if (view.empty() || m_columnNames.empty()) return false;
  std::vector<std::string> names = m_columnNames;
  std::vector<int> loaded = widths;
  loaded.resize(names.size(), Kit().DefaultColumnWidth());
  if (!doc_->LoadViewColumns(view, names, loaded)) return false;
  // The load may change the number of names, so the widths are matched to them again, new entries
  // getting the default.
  loaded.resize(names.size(), Kit().DefaultColumnWidth());
  // The row-header column is always first, whatever the stored order says.
  auto header = std::find(names.begin(), names.end(), m_columnNames[0]);
  if (header != names.end() && header != names.begin()) {
    const auto at = header - names.begin();
    // Moves the header to the front and keeps the others in order: A, B, header, C becomes header,
    // A, B, C. The widths are rotated in the same way to stay with their names.
    std::rotate(names.begin(), header, header + 1);
    std::rotate(loaded.begin(), loaded.begin() + at, loaded.begin() + at + 1);
  }
  m_columnNames = std::move(names);
  widths = std::move(loaded);
  return true;
}

void CKTRGridView::ShowAllColumns() {
  // Starts at 1, so a row header of width 0 stays as it is; columns that already have a width keep
  // it.
  for (std::size_t j = 1; j < widths_.size(); ++j)
    if (widths_[j] == 0) widths_[j] = Kit().DefaultColumnWidth();
  StoreAndShowColumns();
}

void CKTRGridView::StoreAndShowColumns() {
  const bool guard = m_bLayoutGuard;
  m_bLayoutGuard = true;
  SaveColumnLayout();
  m_bLayoutGuard = guard;
  GridDrawLock lock(Kit());
  Kit().SyncColumns();
  Kit().Redraw();
}

int CKTRGridView::GetSavedZoom() {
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

void CKTRGridView::SetZoom(int zoom) {
  // A stored zoom outside the limits is brought into range first, so the kit and ZoomedWidth work
  // with the same value.
  zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
  Kit().ApplyZoom(zoom_);
}

}  // namespace galv
