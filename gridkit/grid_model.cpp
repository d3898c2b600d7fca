// The grid rules without a window or a document: column layout, cell supply, selection and
// the protocol of editing a cell.
#include "gridkit/grid_model.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "gridkit/grid_strings.h"
#include "platform/dao/fault_reports.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// Sets a flag for the extent of a scope (cleared on every road out of it).
class ValidatingScope {
 public:
  explicit ValidatingScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~ValidatingScope() { flag_ = false; }
  ValidatingScope(const ValidatingScope&) = delete;
  ValidatingScope& operator=(const ValidatingScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

namespace {
const std::string kNoHeader;
}  // namespace

CGridModel::CGridModel() { standardStyle_.alignment = GridAlignment::kRight; }

CGridModel::~CGridModel() = default;

int CGridModel::GetColCount() const {
  return m_columnNames.empty() ? 0 : static_cast<int>(m_columnNames.size()) - 1;
}

// ---- column layout -----------------------------------------------------------------------------

void CGridModel::LayoutColumns() {
  // 1. The names of the grid's columns, each with its current width (a new column the grid's
  //    default).
  const bool guard = m_bLayoutGuard;
  m_bLayoutGuard = true;
  std::unordered_map<std::string, int> previous;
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
  //    character widths and the grid its first-time widths.
  if (LoadColumnLayout(widths)) {
    ApplyColumnWidths(widths);
  } else {
    ApplyColumnWidths(widths);
    if (!widths_.empty()) widths_[0] = 8 * Kit().CharWidth();
    SetDefaultColumnWidths();
  }
  // 3. The layout is stored as soon as the grid has been opened once.
  SaveColumnLayout();
  m_bLayoutGuard = guard;
  // 4. Headers and column styles.
  headers_.assign(m_columnNames.size(), std::string());
  columnStyles_.assign(m_columnNames.size(), GridCellStyle());
  for (int col = 0; col <= GetColCount(); ++col) {
    SetColumnHeader(col);
    ApplyColumnStyle(col);
  }
  Kit().SyncColumns();
}

void CGridModel::ApplyColumnWidths(const std::vector<int>& widths) {
  widths_.assign(m_columnNames.size(), Kit().DefaultColumnWidth());
  for (std::size_t j = 0; j < widths_.size() && j < widths.size(); ++j)
    widths_[j] = std::max(0, widths[j]);
}

void CGridModel::RelayoutColumns() {
  GridDrawLock lock(Kit());
  LayoutColumns();
}

void CGridModel::SetColumnHeader(int col) {
  if (col < 0 || col > GetColCount()) return;
  headers_[col] = HeaderText(m_columnNames[col]);
}

namespace {

// The characters of a UTF-8 text (its bytes that start a character).
std::size_t CharacterCount(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

std::string CGridModel::HeaderText(const std::string& name) {
  std::string caption = GetColumnCaption(name, true);
  return caption.empty() ? name : caption;
}

int CGridModel::HeaderWidth(int col) {
  const std::string header = HeaderText(m_columnNames[col]);
  std::size_t longest = 0;
  for (std::size_t start = 0; start <= header.size();) {
    std::size_t end = header.find('\n', start);
    if (end == std::string::npos) end = header.size();
    longest = std::max(longest, CharacterCount(header.substr(start, end - start)));
    start = end + 1;
  }
  return static_cast<int>(longest + 2) * Kit().CharWidth();
}

void CGridModel::FitWidthsToHeaders() {
  for (int col = 1; col <= GetColCount(); ++col)
    SetColumnWidth(col, std::max(Kit().DefaultColumnWidth(), HeaderWidth(col)));
}

void CGridModel::ApplyColumnStyle(int col) {
  if (col < 0 || col > GetColCount()) return;
  GridCellStyle style;
  if (GetColumnStyle(m_columnNames[col], style)) columnStyles_[col] = std::move(style);
}

std::string CGridModel::GetColumnCaption(const std::string&, bool) { return std::string(); }

bool CGridModel::GetColumnStyle(const std::string& name, GridCellStyle& style) {
  const int precision = GetColumnPrecision(name);
  if (precision == -1) return false;
  style.decimals = precision;
  return true;
}

std::string CGridModel::GetListCaption(const std::string& name) {
  std::string caption = GetColumnCaption(name, false);
  if (caption.empty()) caption = name;
  std::replace(caption.begin(), caption.end(), '\n', ' ');
  return caption;
}

int CGridModel::FindColumnByName(const std::string& name) const {
  for (std::size_t j = 0; j < m_columnNames.size(); ++j)
    if (m_columnNames[j] == name) return static_cast<int>(j);
  return 0;
}

int CGridModel::GetColumnWidth(int col) const {
  return col >= 0 && col < static_cast<int>(widths_.size()) ? widths_[col] : 0;
}

void CGridModel::SetColumnWidth(int col, int width) {
  if (col >= 0 && col < static_cast<int>(widths_.size())) widths_[col] = std::max(0, width);
}

int CGridModel::ZoomedWidth(int col) const { return GetColumnWidth(col) * zoom_ / 100; }

int CGridModel::HeaderRowHeight() const {
  return const_cast<CGridModel*>(this)->GetHeaderLineCount() * Kit().LineHeight();
}

void CGridModel::OnColumnResized(int col, int zoomedWidth) {
  if (col < 0 || col > GetColCount()) return;
  widths_[col] = std::max(0, (zoomedWidth * 100 + zoom_ / 2) / zoom_);
  if (m_bLayoutGuard) return;
  m_bLayoutGuard = true;
  SaveColumnLayout();
  m_bLayoutGuard = false;
}

void CGridModel::MoveCols(int from, int to, int dest) {
  // The row-header column stays where it is.
  if (from < 1 || dest < 1) return;
  std::vector<int> widths = widths_;
  if (!MoveListBlock(m_columnNames, from, to, dest)) return;
  MoveListBlock(widths, from, to, dest);
  widths_ = std::move(widths);
  MoveListBlock(headers_, from, to, dest);
  MoveListBlock(columnStyles_, from, to, dest);
  StoreAndShowColumns();
}

void CGridModel::StoreAndShowColumns() {
  const bool guard = m_bLayoutGuard;
  m_bLayoutGuard = true;
  SaveColumnLayout();
  m_bLayoutGuard = guard;
  GridDrawLock lock(Kit());
  Kit().SyncColumns();
  Kit().Redraw();
}

std::function<void()> CGridModel::KeepLayout() {
  return [this, names = m_columnNames, widths = widths_, headers = headers_, styles = columnStyles_,
          zoom = zoom_] {
    const bool columns = names != m_columnNames || widths != widths_;
    m_columnNames = names;
    widths_ = widths;
    headers_ = headers;
    columnStyles_ = styles;
    if (zoom != zoom_) SetZoom(zoom);
    if (!columns) return;
    GridDrawLock lock(Kit());
    Kit().SyncColumns();
    Kit().Redraw();
  };
}

void CGridModel::SetZoom(int zoom) {
  zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
  Kit().ApplyZoom(zoom_);
}

// ---- cell supply -------------------------------------------------------------------------------

template <class Read>
bool CGridModel::ReadCell(Read&& read) {
  // Whatever reads the cell reports quietly: a paint, or a reader that says so itself.
  QuietFaultReports quiet;
  try {
    return read();
  } catch (const CDaoException& e) {
    ++cellsNotRead_;
    ReportDatabaseFault(e);
    return false;
  }
}

GridCellStyle CGridModel::GetStyleRowCol(int row, int col) {
  GridCellStyle style;
  if (col < 0 || col > GetColCount() || row < 0) return style;
  if (row == 0) {
    style.value = headers_[col];
    return style;
  }
  if (col == 0) {
    style.value = FormatInt(row);
    if (row > GetRowCount()) return style;
    GridCellStyle header = style;
    if (!RowCellsAvailable()) {
      if (const GridCellStyle* last = lastRead_.Find(RowKey(row), m_columnNames[0])) style = *last;
    } else if (ReadCell([&] { return GetRowHeaderStyle(row, header); })) {
      lastRead_.Read(RowKey(row), m_columnNames[0], header);
      style = header;
    } else if (const GridCellStyle* last = lastRead_.Find(RowKey(row), m_columnNames[0])) {
      style = *last;
    }
    return style;
  }
  style = standardStyle_;
  style.ChangeStyle(columnStyles_[col]);
  if (allCellsStatic_) style.control = GridControl::kStatic;
  const bool shown = row <= GetRowCount() && !IsRowHidden(row);
  const std::string& column = m_columnNames[col];
  // Rows that cannot be supplied show what was last read of them and take nothing typed: a
  // value typed into a row that cannot be read would be stored unseen.
  if (!RowCellsAvailable()) {
    if (const GridCellStyle* last = shown ? lastRead_.Find(RowKey(row), column) : nullptr)
      style.ChangeStyle(*last);
    style.control = GridControl::kStatic;
    return style;
  }
  // A hidden row yields no values.
  if (!shown) return style;
  GridCellStyle cell;
  if (ReadCell([&] { return GetCellStyle(row, column, cell); })) {
    lastRead_.Read(RowKey(row), column, cell);
    style.ChangeStyle(cell);
  } else if (const GridCellStyle* last = lastRead_.Find(RowKey(row), column)) {
    // The model answers no read: the cell shows what the model holds, as last read.
    style.ChangeStyle(*last);
  }
  if (allCellsStatic_) style.control = GridControl::kStatic;
  return style;
}

void CGridModel::CellsToBeReadAgain(int row) {
  if (row > 0 && refusalShown_ && refusalShown_->row == row) return;
  // Nothing kept of them: the document is not asked.
  if (row > 0 ? row > GetRowCount() || !lastRead_.KeepsRow(RowKey(row)) : lastRead_.RowsKept() == 0)
    return;
  if (!DocumentAnswers()) return;
  if (row <= 0)
    lastRead_.ForgetAll();
  else if (row <= GetRowCount())
    lastRead_.ForgetRow(RowKey(row));
}

std::string CGridModel::GetCellText(int row, int col) {
  return GetStyleRowCol(row, col).DisplayText();
}

const std::string& CGridModel::GetColumnHeader(int col) const {
  return col >= 0 && col < static_cast<int>(headers_.size()) ? headers_[col] : kNoHeader;
}

std::string CGridModel::GetRowHeaderText(int row) { return GetCellText(row, 0); }

bool CGridModel::IsEditableCell(int row, int col) {
  if (row < 1 || col < 1 || row > GetRowCount() || col > GetColCount()) return false;
  if (IsRowHidden(row)) return false;
  return GetStyleRowCol(row, col).IsEditable();
}

// ---- selection ---------------------------------------------------------------------------------

std::vector<int> CGridModel::SelectedRowList(bool wholeRowsOnly) const {
  std::set<int> rows;
  const int colCount = GetColCount();
  for (const GridRange& range : Kit().GetSelection()) {
    const bool wholeRows = range.left <= 1 && range.right >= colCount;
    if (wholeRowsOnly && !wholeRows) continue;
    for (int row = std::max(range.top, 1); row <= range.bottom && row <= GetRowCount(); ++row)
      rows.insert(row);
  }
  return std::vector<int>(rows.begin(), rows.end());
}

bool CGridModel::GetSelectedRows(int& first, int& count, bool wholeRowsOnly) {
  if (!StoreCurrentCell()) return false;
  if (GetRowCount() == 0) return false;
  std::vector<int> rows = SelectedRowList(wholeRowsOnly);
  if (rows.empty() && Kit().GetSelection().empty() && !wholeRowsOnly) {
    int row = 0, col = 0;
    if (Kit().GetCurrentCell(row, col) && row >= 1 && row <= GetRowCount()) rows.push_back(row);
  }
  if (rows.empty()) return false;
  if (rows.back() - rows.front() + 1 != static_cast<int>(rows.size())) return false;
  first = rows.front();
  count = static_cast<int>(rows.size());
  return first >= 1;
}

bool CGridModel::GetSelectedRow(int& row, bool wholeRowsOnly) {
  int first = 0, count = 0;
  if (!GetSelectedRows(first, count, wholeRowsOnly) || count != 1) return false;
  row = first;
  return true;
}

bool CGridModel::HasOneSelectedRow(int* row) const {
  if (kit_ == nullptr || GetRowCount() == 0) return false;
  std::vector<int> rows = SelectedRowList(false);
  if (rows.empty() && Kit().GetSelection().empty()) {
    int current = 0, col = 0;
    if (Kit().GetCurrentCell(current, col) && current >= 1 && current <= GetRowCount())
      rows.push_back(current);
  }
  if (rows.size() != 1) return false;
  if (row != nullptr) *row = rows.front();
  return true;
}

void CGridModel::MakeRowCurrent(int row) {
  if (row < 1 || row > GetRowCount()) return;
  Kit().ClearSelection();
  Kit().SetCurrentCell(row, 1);
  Kit().ScrollCellIntoView(row, 1);
}

void CGridModel::SelectRowAsCurrent(int row) {
  if (row < 1 || row > GetRowCount()) return;
  MakeRowCurrent(row);
  Kit().SelectRows(row, row);
}

// ---- the check and store of a value ------------------------------------------------------------

bool CGridModel::CheckCellText(int row, int col, std::string& text, std::string& message) {
  message.clear();
  const GridCellStyle style = GetStyleRowCol(row, col);
  if (!style.AcceptsText(text)) return false;
  // A number the cell's column cannot hold is refused here, with the checks' words: the store
  // would otherwise meet the engine's range error and keep the value as one it could not write.
  return ValidateCellValue(m_columnNames[col], text, message, row) &&
         style.HoldsNumber(text, message);
}

void CGridModel::Refuse(int row, int col, const std::string& typed, const std::string& message,
                        bool reopen) {
  // The editor is closed while the message box is up: a window that takes the focus from an
  // open editor makes the grid close it on its own, with the refused text.
  if (Kit().IsEditing()) Kit().CancelEdit();
  // The cell shows what the user typed, not the value it keeps, while the message says why.
  if (reopen) {
    refusalShown_ = Refusal{row, col, typed};
    Kit().RedrawRow(row);
  }
  if (!message.empty()) AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
  Kit().Beep();
  if (!reopen) return;
  refusalShown_.reset();
  refused_ = Refusal{row, col, typed};
  Kit().ReopenEditor(row, col, typed);
  Kit().ScrollCellIntoView(row, col);
}

const std::string* CGridModel::TypedTextShown(int row, int col) const {
  if (refusalShown_ && refusalShown_->row == row && refusalShown_->col == col)
    return &refusalShown_->text;
  if (unstored_.empty() || col < 1 || col > GetColCount() || row < 1 || row > GetRowCount())
    return nullptr;
  const std::int64_t key = RowKey(row);
  for (const Unstored& value : unstored_)
    if (value.rowKey == key && value.column == m_columnNames[col]) return &value.text;
  return nullptr;
}

bool CGridModel::CheckTypedText(int row, int col, std::string& text) {
  const std::string typed = text;
  // The editor is closed before the text is checked, its cell showing the text meanwhile: a
  // check may ask the user (a branch to itself), and a box that takes the focus from an open
  // editor makes the grid close it on its own and hand its text over to be checked once more,
  // which asked the same question a second time while the first was up.
  if (Kit().IsEditing()) {
    refusalShown_ = Refusal{row, col, typed};
    Kit().CancelEdit();
    Kit().RedrawRow(row);
  }
  std::string message;
  bool accepted = false;
  {
    const ValidatingScope validating(validatingCurrentCell_);
    accepted = CheckCellText(row, col, text, message);
  }
  refusalShown_.reset();
  if (accepted) return true;
  Refuse(row, col, typed, message, true);
  return false;
}

bool CGridModel::StoreCurrentCell() {
  if (!Kit().IsEditing()) return true;
  int row = 0, col = 0;
  if (!Kit().GetCurrentCell(row, col)) {
    Kit().CancelEdit();
    return true;
  }
  // The editor's text is asked once: compared with the cell's, checked, and stored in the normal
  // form the check gives it.
  std::string text = Kit().GetEditText();
  // Leaving an editor unchanged stores nothing: writing the shown text back would round a
  // value to the decimals it is shown with.
  if (text == GetCellText(row, col)) {
    Kit().CancelEdit();
    return true;
  }
  const std::string typed = text;
  const bool inGrid = row >= 1 && col >= 1 && row <= GetRowCount() && col <= GetColCount();
  if (inGrid && !CheckTypedText(row, col, text)) return false;
  Kit().CancelEdit();
  refused_.reset();
  StoreTypedText(row, col, typed, text);
  Kit().RedrawRow(row);
  return true;
}

bool CGridModel::StoreBeforeCommand() {
  // One action: the values the document cannot store are said not stored once, in one notice
  // that names every value the table keeps when it keeps more than one.
  if (kit_ == nullptr) return true;
  FaultReportAction action;
  TypedValuesNotice notice([this](const std::vector<std::string>& words) {
    return unstored_.size() > 1
               ? FormatString1(LoadResString(IDS_CELL_VALUES_NOT_STORED), UnstoredNames())
               : words.front();
  });
  int row = 0, col = 0;
  const bool editing = Kit().IsEditing() && Kit().GetCurrentCell(row, col) && row >= 1 &&
                       col >= 1 && row <= GetRowCount() && col <= GetColCount();
  std::vector<Unstored> earlier = std::move(unstored_);
  unstored_.clear();
  if (!StoreCurrentCell()) {
    unstored_.insert(unstored_.begin(), earlier.begin(), earlier.end());
    return false;
  }
  for (const Unstored& value : earlier) {
    // Typed over, the cell holds what was typed last.
    if (editing && value.rowKey == RowKey(row) && value.column == m_columnNames[col]) continue;
    const int at = RowOfKey(value.rowKey);
    const int column = FindColumnByName(value.column);
    // Its record gone, the value has no cell left to go to.
    if (at == 0 || column == 0) continue;
    StoreAgain(at, column, value);
    Kit().RedrawRow(at);
  }
  return true;
}

void CGridModel::StoreAgain(int row, int col, const Unstored& value) {
  // Kept again, it keeps its place among the values typed.
  Unstored kept = value;
  const auto keep = [&] { unstored_.push_back(kept); };
  if (!RowCellsAvailable()) {
    // Rows the model cannot give take nothing: the value waits in its cell, and the fault that
    // keeps them from being read is the reason it was not stored.
    TypedValueStore report(FormatString1(LoadResString(IDS_CELL_VALUE_NOT_STORED), kept.text));
    if (!FetchRowCells()) {
      keep();
      return;
    }
  }
  std::string text = kept.text;
  std::string message;
  bool accepted = false;
  {
    const ValidatingScope validating(validatingCurrentCell_);
    accepted = CheckCellText(row, col, text, message);
  }
  if (!accepted) {
    keep();
    return;
  }
  // Taken back by the user: the cell shows what the model holds.
  if (!StillWanted(row, col, kept)) return;
  StoreTypedText(row, col, kept.text, text);
  // Not stored again: it keeps what its cell showed of the model when it was typed (or what the
  // user chose to store it over).
  for (Unstored& again : unstored_)
    if (again.rowKey == kept.rowKey && again.column == kept.column) {
      again.before = kept.before;
      again.typedAt = kept.typedAt;
      again.storedSince = kept.storedSince;
    }
}

void CGridModel::NoteFieldsStoredSince() {
  if (unstored_.empty() || kit_ == nullptr || !RowCellsAvailable() || !DocumentAnswers()) return;
  for (Unstored& value : unstored_) {
    if (value.storedSince) continue;
    const int row = RowOfKey(value.rowKey);
    const int col = FindColumnByName(value.column);
    if (row != 0 && col != 0 && GetCellText(row, col) != value.before) value.storedSince = true;
  }
}

bool CGridModel::StillWanted(int row, int col, Unstored& value) {
  // A model that answers no read cannot say what it holds: the store meets the same fault.
  if (!DocumentAnswers()) return true;
  const std::string now = GetCellText(row, col);
  if (now == value.before && !value.storedSince) return true;
  const std::string field = FormatString2(
      LoadResString(IDS_CELL_IN_ROW), GetListCaption(m_columnNames[col]), GetRowHeaderText(row));
  // The question is asked over the cell showing the value typed.
  refusalShown_ = Refusal{row, col, value.text};
  Kit().RedrawRow(row);
  const int answer = Host().MessageBox(
      FormatString3(LoadResString(IDS_TYPED_VALUE_STORED_SINCE), value.text, field, now),
      MB_YESNO | MB_ICONQUESTION, IDS_TYPED_VALUE_STORED_SINCE);
  refusalShown_.reset();
  Kit().RedrawRow(row);
  if (answer != IDYES) return false;
  value.before = now;
  value.storedSince = false;
  return true;
}

std::string CGridModel::UnstoredNames() {
  std::vector<const Unstored*> values;
  for (const Unstored& value : unstored_) values.push_back(&value);
  std::stable_sort(values.begin(), values.end(),
                   [](const Unstored* a, const Unstored* b) { return a->typedAt < b->typedAt; });
  std::string names;
  for (const Unstored* value : values) {
    const int row = RowOfKey(value->rowKey);
    const std::string caption = GetListCaption(value->column);
    const std::string cell =
        row > 0 ? FormatString2(LoadResString(IDS_CELL_IN_ROW), caption, GetRowHeaderText(row))
                : caption;
    names += (names.empty() ? "" : ", ") + cell + " (\"" + value->text + "\")";
  }
  return names;
}

int CGridModel::RowOfKey(std::int64_t key) const {
  for (int row = 1; row <= GetRowCount(); ++row)
    if (RowKey(row) == key) return row;
  return 0;
}

void CGridModel::KeepUnstored(int row, int col, const std::string& typed,
                              const std::string& before) {
  // The model lacks what was typed: it stays in its cell, to be stored before the next command.
  const std::int64_t key = RowKey(row);
  for (Unstored& value : unstored_)
    if (value.rowKey == key && value.column == m_columnNames[col]) {
      value.text = typed;
      value.typedAt = ++typings_;
      return;
    }
  unstored_.push_back({key, m_columnNames[col], typed, before, ++typings_, false});
}

void CGridModel::ForgetUnstored(int row, int col) {
  const std::int64_t key = RowKey(row);
  std::erase_if(unstored_, [&](const Unstored& value) {
    return value.rowKey == key && value.column == m_columnNames[col];
  });
}

bool CGridModel::IsTypingValue() {
  if (!unstored_.empty()) return true;
  int row = 0, col = 0;
  if (kit_ == nullptr || !Kit().IsEditing() || !Kit().GetCurrentCell(row, col)) return false;
  if (row < 1 || col < 1 || row > GetRowCount() || col > GetColCount()) return false;
  return Kit().GetEditText() != GetCellText(row, col);
}

bool CGridModel::CommitClosedEdit(int row, int col, std::string text) {
  if (row < 1 || col < 1 || row > GetRowCount() || col > GetColCount()) return true;
  if (text == GetCellText(row, col)) return true;
  if (refused_ && refused_->row == row && refused_->col == col && refused_->text == text) {
    refused_.reset();
    Kit().ReopenEditor(row, col, text);
    return false;
  }
  const std::string typed = text;
  if (!CheckTypedText(row, col, text)) return false;
  refused_.reset();
  StoreTypedText(row, col, typed, text);
  Kit().RedrawRow(row);
  return true;
}

void CGridModel::StoreTypedText(int row, int col, const std::string& typed,
                                const std::string& text) {
  // What the cell shows of the model before: a value kept unstored goes over it only.
  const std::string before = GetCellText(row, col);
  // What was typed shows in its cell while it is stored, and behind the notice when it is not.
  refusalShown_ = Refusal{row, col, typed};
  if (kit_ != nullptr) Kit().RedrawRow(row);
  bool unstored = false;
  {
    TypedValueStore report(FormatString1(LoadResString(IDS_CELL_VALUE_NOT_STORED), typed));
    StoreStyleRowCol(row, col, text);
    unstored = report.FaultMet();
  }
  refusalShown_.reset();
  if (unstored)
    KeepUnstored(row, col, typed, before);
  else
    ForgetUnstored(row, col);
}

bool CGridModel::StoreStyleRowCol(int row, int col, const std::string& text) {
  if (row < 1 || col < 1 || row > GetRowCount() || col > GetColCount()) return false;
  const GridCellStyle style = GetStyleRowCol(row, col);
  if (!style.IsEditable() || style.IsReadOnly() || !style.AcceptsText(text)) return false;
  const bool stored = StoreCellValue(row, m_columnNames[col], text);
  // The record changed: its cells are read again (a store that could not be written changed
  // nothing, and a model that answers no read keeps them as they were read).
  if (stored && lastRead_.KeepsRow(RowKey(row)) && DocumentAnswers())
    lastRead_.ForgetRow(RowKey(row));
  return stored;
}

void CGridModel::ClearCell(int row, int col) {
  const std::string text;
  const GridCellStyle style = GetStyleRowCol(row, col);
  const bool choice = style.Control() == GridControl::kChoiceList && style.choices;
  if (choice &&
      std::find(style.choices->begin(), style.choices->end(), text) == style.choices->end()) {
    Refuse(row, col, text, std::string(), false);
    return;
  }
  StoreStyleRowCol(row, col, text);
  Kit().RedrawRow(row);
}

// ---- cursor ------------------------------------------------------------------------------------

bool CGridModel::FindNextEditableCell(int& row, int& col) {
  const int rows = GetRowCount();
  const int cols = GetColCount();
  int r = std::max(row, 1);
  int c = std::max(col, 0) + 1;
  for (; r <= rows; ++r, c = 1) {
    for (; c <= cols; ++c) {
      if (IsEditableCell(r, c)) {
        row = r;
        col = c;
        return true;
      }
    }
  }
  return false;
}

bool CGridModel::FindPrevEditableCell(int& row, int& col) {
  const int cols = GetColCount();
  int r = std::min(row, GetRowCount());
  int c = std::min(col, cols + 1) - 1;
  for (; r >= 1; --r, c = cols) {
    for (; c >= 1; --c) {
      if (IsEditableCell(r, c)) {
        row = r;
        col = c;
        return true;
      }
    }
  }
  return false;
}

void CGridModel::CurrentOrLastCell(int& row, int& col) {
  if (Kit().GetCurrentCell(row, col) && row >= 1 && col >= 1) {
    lastRow_ = row;
    lastCol_ = col;
    return;
  }
  row = std::clamp(lastRow_, 1, std::max(GetRowCount(), 1));
  col = std::clamp(lastCol_, 1, std::max(GetColCount(), 1));
}

}  // namespace galv
