#include "gridkit/ui/grid_window.h"

#include <algorithm>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/textentry.h>
#include <wx/dataobj.h>
#include <wx/dcclient.h>
#include <wx/mdi.h>
#include <wx/utils.h>

#include "windowkit/view_tab_switch.h"
#include "windowkit/layout_dialog.h"
#include "gridkit/ui/grid_table.h"
#include "gridkit/ui/grid_text.h"
#include "gridkit/grid_command_ids.h"
#include "gridkit/grid_view.h"
#include "windowkit/wx_text.h"

namespace galv::ui {

namespace cmd = grid_commands;

namespace {

GridKey KeyOf(int code) {
  switch (code) {
    case WXK_TAB: return GridKey::kTab;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: return GridKey::kEnter;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP: return GridKey::kPageUp;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN: return GridKey::kPageDown;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT: return GridKey::kLeft;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT: return GridKey::kRight;
    case WXK_UP:
    case WXK_NUMPAD_UP: return GridKey::kUp;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: return GridKey::kDown;
    case WXK_HOME:
    case WXK_NUMPAD_HOME: return GridKey::kHome;
    case WXK_END:
    case WXK_NUMPAD_END: return GridKey::kEnd;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE: return GridKey::kDelete;
    case WXK_F3: return GridKey::kF3;
    case WXK_NUMPAD1: return GridKey::kNumpad1;
    case WXK_NUMPAD2: return GridKey::kNumpad2;
    case WXK_NUMPAD3: return GridKey::kNumpad3;
    case WXK_NUMPAD4: return GridKey::kNumpad4;
    default: return GridKey::kOther;
  }
}

wxFont Scaled(const wxFont& base, int percent) {
  wxFont font = base;
  font.SetFractionalPointSize(base.GetFractionalPointSize() * percent / 100.0);
  return font;
}

}  // namespace

CKTRGridWindow::CKTRGridWindow(wxWindow* parent, CGridModel& view)
    : wxGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxBORDER_NONE),
      view_(view) {
  table_ = new GridTable(view_);
  // Cells and headers draw their texts laying each line out once (grid_text.h).
  textPainter_ = std::make_shared<GridTextPainter>();
  table_->SetAttrProvider(new GridHeaderRenderers(textPainter_));
  SetTable(table_, true, wxGridSelectCells);
  RegisterDataType(wxGRID_VALUE_STRING, new GridCellTextRenderer(textPainter_),
                   new wxGridCellTextEditor);
  // Long texts stay in their cells: an empty cell would otherwise read its neighbours.
  SetDefaultCellOverflow(false);
  SetDefaultCellAlignment(wxALIGN_RIGHT, wxALIGN_CENTRE_VERTICAL);
  SetColLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
  SetCornerLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
  DisableDragGridSize();
  EnableDragColMove(true);
  EnableDragRowMove(true);
  // Header texts in normal weight.
  baseLabelFont_ = GetLabelFont();
  baseLabelFont_.SetWeight(wxFONTWEIGHT_NORMAL);
  SetLabelFont(baseLabelFont_);
  baseCellFont_ = GetDefaultCellFont();
  baseRowHeight_ = GetDefaultRowSize();
  baseColumnWidth_ = GetDefaultColSize();
  wxClientDC dc(this);
  dc.SetFont(baseCellFont_);
  charWidth_ = dc.GetTextExtent("0").GetWidth();
  dc.SetFont(baseLabelFont_);
  lineHeight_ = dc.GetCharHeight() + 1;

  Bind(wxEVT_KEY_DOWN, &CKTRGridWindow::OnKeyDown, this);
  Bind(wxEVT_CHAR_HOOK, &CKTRGridWindow::OnCharHook, this);
  Bind(wxEVT_GRID_CELL_CHANGING, &CKTRGridWindow::OnCellChanging, this);
  Bind(wxEVT_GRID_CELL_LEFT_DCLICK, &CKTRGridWindow::OnCellDoubleClick, this);
  Bind(wxEVT_GRID_COL_SIZE, &CKTRGridWindow::OnColumnSize, this);
  Bind(wxEVT_GRID_COL_MOVE, &CKTRGridWindow::OnColumnMove, this);
  Bind(wxEVT_GRID_ROW_MOVE, &CKTRGridWindow::OnRowMove, this);
  Bind(wxEVT_SIZE, &CKTRGridWindow::OnSize, this);
  Bind(wxEVT_IDLE, &CKTRGridWindow::OnIdle, this);
  GetGridWindow()->Bind(wxEVT_LEFT_DOWN, &CKTRGridWindow::OnGridLeftDown, this);
  GetGridRowLabelWindow()->Bind(wxEVT_LEFT_DOWN, &CKTRGridWindow::OnGridLeftDown, this);
  GetGridRowLabelWindow()->Bind(wxEVT_LEFT_UP, &CKTRGridWindow::OnRowLabelLeftUp, this);
  GetGridColLabelWindow()->Bind(wxEVT_LEFT_DOWN, &CKTRGridWindow::OnGridLeftDown, this);
  GetGridCornerLabelWindow()->Bind(wxEVT_LEFT_DOWN, &CKTRGridWindow::OnGridLeftDown, this);
  view_.AttachKit(this);
}

CKTRGridWindow::~CKTRGridWindow() {
  if (view_.GetKit() == this) view_.AttachKit(nullptr);
}

void CKTRGridWindow::OnIdle(wxIdleEvent& event) {
  view_.OnIdle();
  event.Skip();
}

// ---- drawing and shape -------------------------------------------------------------------------

void CKTRGridWindow::EndBatch() {
  table_->Invalidate();
  wxGrid::EndBatch();
}

void CKTRGridWindow::Redraw() {
  view_.CellsToBeReadAgain(0);
  table_->Invalidate();
  ForceRefresh();
}

void CKTRGridWindow::RedrawRow(int row) {
  view_.CellsToBeReadAgain(row);
  table_->Invalidate();
  if (row < 1 || row > GetNumberRows() || GetNumberCols() == 0) return;
  RefreshBlock(row - 1, 0, row - 1, GetNumberCols() - 1);
  GetGridRowLabelWindow()->Refresh();
}

void CKTRGridWindow::SyncRows() {
  table_->Invalidate();
  const int have = GetNumberRows();
  const int want = view_.GetRowCount();
  if (want > have) {
    wxGridTableMessage message(table_, wxGRIDTABLE_NOTIFY_ROWS_APPENDED, want - have);
    ProcessTableMessage(message);
  } else if (want < have) {
    wxGridTableMessage message(table_, wxGRIDTABLE_NOTIFY_ROWS_DELETED, want, have - want);
    ProcessTableMessage(message);
  }
}

void CKTRGridWindow::SyncColumns() {
  table_->Invalidate();
  wxGrid::BeginBatch();
  const int have = GetNumberCols();
  const int want = view_.GetColCount();
  if (want > have) {
    wxGridTableMessage message(table_, wxGRIDTABLE_NOTIFY_COLS_APPENDED, want - have);
    ProcessTableMessage(message);
  } else if (want < have) {
    wxGridTableMessage message(table_, wxGRIDTABLE_NOTIFY_COLS_DELETED, want, have - want);
    ProcessTableMessage(message);
  }
  ApplySizes();
  wxGrid::EndBatch();
}

void CKTRGridWindow::ApplySizes() {
  const int zoom = view_.GetZoom();
  for (int col = 1; col <= view_.GetColCount(); ++col) {
    const int width = view_.ZoomedWidth(col);
    if (width == 0)
      HideCol(col - 1);
    else
      SetColSize(col - 1, width);
  }
  SetRowLabelSize(view_.ZoomedWidth(0));
  SetColLabelSize(view_.HeaderRowHeight() * zoom / 100);
}

void CKTRGridWindow::ApplyZoom(int percent) {
  wxGrid::BeginBatch();
  SetDefaultCellFont(Scaled(baseCellFont_, percent));
  SetLabelFont(Scaled(baseLabelFont_, percent));
  SetDefaultRowSize(baseRowHeight_ * percent / 100, true);
  // Every row took the new height, the hidden ones too: they are hidden again (they used to show
  // as empty rows until the rows next changed).
  std::vector<bool> hidden(static_cast<std::size_t>(GetNumberRows()), false);
  for (int row = 1; row <= GetNumberRows(); ++row)
    hidden[static_cast<std::size_t>(row - 1)] = view_.IsRowHidden(row);
  if (std::find(hidden.begin(), hidden.end(), true) != hidden.end()) ShowRowsInOnePass(hidden);
  ApplySizes();
  wxGrid::EndBatch();
  table_->Invalidate();
}

bool CKTRGridWindow::FreezeColumns(int count) {
  // The grid freezes only columns in their own order, with dragging off, once it has a size.
  if (!IsShownOnScreen() && count > 0) {
    pendingFreeze_ = count;
    return true;
  }
  pendingFreeze_ = -1;
  EnableDragColMove(false);
  EnableDragRowMove(false);
  ResetColPos();
  const bool frozen = FreezeTo(0, count);
  if (count == 0 || !frozen) {
    EnableDragColMove(true);
    EnableDragRowMove(true);
  }
  return frozen;
}

void CKTRGridWindow::SetHiddenRows(const std::vector<bool>& hidden) {
  wxGrid::BeginBatch();
  const int rows = GetNumberRows();
  std::vector<int> changed;
  for (int row = 0; row < rows; ++row) {
    const bool hide = row < static_cast<int>(hidden.size()) && hidden[row];
    if (hide == IsRowShown(row)) changed.push_back(row);
  }
  // The grid moves the bottom of every row below one it hides or shows: rows that change
  // together (a row brought back above hidden rows moves each of them one row down) are given
  // their heights in one pass, where each used to pass over the rows below it.
  constexpr std::size_t kRowsOneByOne = 8;
  if (changed.size() > kRowsOneByOne) {
    ShowRowsInOnePass(hidden);
  } else {
    for (const int row : changed) {
      if (IsRowShown(row))
        HideRow(row);
      else
        ShowRow(row);
    }
  }
  wxGrid::EndBatch();
}

void CKTRGridWindow::ShowRowsInOnePass(const std::vector<bool>& hidden) {
  // As the grid keeps them: a hidden row's height negative (its size when shown again), every
  // row's bottom the sum of the shown heights down to it.
  if (m_rowHeights.IsEmpty()) InitRowHeights();
  const int rows = GetNumberRows();
  int bottom = 0;
  for (int row = 0; row < rows; ++row) {
    const bool hide = row < static_cast<int>(hidden.size()) && hidden[row];
    int& height = m_rowHeights[static_cast<std::size_t>(row)];
    if (hide ? height > 0 : height < 0) height = -height;
    bottom += std::max(height, 0);
    m_rowBottoms[static_cast<std::size_t>(row)] = bottom;
  }
  InvalidateBestSize();
  CalcDimensions();
}

void CKTRGridWindow::OnSize(wxSizeEvent& event) {
  event.Skip();
  if (pendingFreeze_ > 0 && IsShownOnScreen()) {
    const int count = pendingFreeze_;
    CallAfter([this, count] { FreezeColumns(count); });
    pendingFreeze_ = -1;
  }
}

// ---- current cell, selection and editor --------------------------------------------------------

bool CKTRGridWindow::GetCurrentCell(int& row, int& col) const {
  if (GetGridCursorRow() < 0 || GetGridCursorCol() < 0) return false;
  row = GetGridCursorRow() + 1;
  col = GetGridCursorCol() + 1;
  return true;
}

void CKTRGridWindow::SetCurrentCell(int row, int col) {
  if (row < 1 || col < 1 || row > GetNumberRows() || col > GetNumberCols()) return;
  SetGridCursor(row - 1, col - 1);
  MakeCellVisible(row - 1, col - 1);
}

void CKTRGridWindow::ScrollCellIntoView(int row, int col) {
  if (row < 1 || col < 1 || row > GetNumberRows() || col > GetNumberCols()) return;
  MakeCellVisible(row - 1, col - 1);
}

std::vector<GridRange> CKTRGridWindow::GetSelection() const {
  std::vector<GridRange> ranges;
  for (const wxGridBlockCoords& block : GetSelectedBlocks())
    ranges.push_back({block.GetTopRow() + 1, block.GetLeftCol() + 1, block.GetBottomRow() + 1,
                      block.GetRightCol() + 1});
  return ranges;
}

void CKTRGridWindow::SelectRows(int first, int last) {
  if (first < 1 || last > GetNumberRows() || first > last || GetNumberCols() == 0) return;
  SelectBlock(first - 1, 0, last - 1, GetNumberCols() - 1, true);
}

bool CKTRGridWindow::IsEditing() const { return IsCellEditControlShown(); }

std::string CKTRGridWindow::GetEditText() const {
  if (!IsCellEditControlShown()) return std::string();
  wxGridCellEditor* editor = GetCellEditor(GetGridCursorRow(), GetGridCursorCol());
  const std::string text = editor->GetValue().ToStdString(wxConvUTF8);
  editor->DecRef();
  return text;
}

void CKTRGridWindow::SetEditText(const std::string& text) {
  if (!IsCellEditControlShown()) return;
  wxGridCellEditor* editor = GetCellEditor(GetGridCursorRow(), GetGridCursorCol());
  wxControl* control = editor->GetControl();
  if (auto* combo = dynamic_cast<wxComboBox*>(control)) {
    combo->SetValue(ToWx(text));  // a list that takes only its choices selects the text's entry
  } else if (auto* entry = dynamic_cast<wxTextEntry*>(control)) {
    entry->ChangeValue(ToWx(text));
    entry->SetInsertionPointEnd();
  }
  editor->DecRef();
}

void CKTRGridWindow::CancelEdit() {
  if (!IsCellEditControlEnabled()) return;
  wxGridCellEditor* editor = GetCellEditor(GetGridCursorRow(), GetGridCursorCol());
  editor->Reset();  // unchanged: closing it stores nothing
  editor->DecRef();
  DisableCellEditControl();
}

void CKTRGridWindow::ReopenEditor(int row, int col, const std::string& text) {
  if (row < 1 || col < 1 || row > GetNumberRows() || col > GetNumberCols()) return;
  if (GetGridCursorRow() != row - 1 || GetGridCursorCol() != col - 1) SetCurrentCell(row, col);
  EnableCellEditControl();
  SetEditText(text);
  // The refused text is selected: what the user types next replaces it.
  SelectEditText();
}

void CKTRGridWindow::SelectEditText() {
  if (!IsCellEditControlShown()) return;
  wxGridCellEditor* editor = GetCellEditor(GetGridCursorRow(), GetGridCursorCol());
  if (auto* entry = dynamic_cast<wxTextEntry*>(editor->GetControl())) entry->SelectAll();
  editor->DecRef();
}

void CKTRGridWindow::Beep() {
  ++beeps_;
  wxBell();
}

void CKTRGridWindow::MoveFocusOut(bool forward) {
  // The window system's navigation would hand the focus back to a grid that took over a
  // placeholder of a dialog (it sits alone in the placeholder's container).
  MoveFocusPast(*this, forward);
}

bool CKTRGridWindow::AreShiftAndCtrlDown() const {
  return wxGetKeyState(WXK_SHIFT) && wxGetKeyState(WXK_CONTROL);
}

void CKTRGridWindow::SetClipboardText(const std::string& text) {
  if (!wxTheClipboard->Open()) return;
  wxTheClipboard->SetData(new wxTextDataObject(ToWx(text)));
  wxTheClipboard->Close();
}

std::string CKTRGridWindow::GetClipboardText() const {
  if (!wxTheClipboard->Open()) return std::string();
  wxTextDataObject data;
  const bool got = wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data);
  wxTheClipboard->Close();
  return got ? data.GetText().ToStdString(wxConvUTF8) : std::string();
}

// ---- what the user does ------------------------------------------------------------------------

void CKTRGridWindow::OnKeyDown(wxKeyEvent& event) {
  if (event.ControlDown() && !event.AltDown() &&
      (event.GetKeyCode() == 'C' || event.GetKeyCode() == WXK_INSERT)) {
    // The keys copy where the command may.
    CommandState state;
    if (!view_.OnUpdateCommand(cmd::kEditCopy, state) || state.enabled)
      view_.OnCommand(cmd::kEditCopy);
    return;
  }
  unsigned modifiers = 0;
  if (event.ShiftDown()) modifiers |= kKeyShift;
  if (event.ControlDown()) modifiers |= kKeyCtrl;
  if (event.AltDown()) modifiers |= kKeyAlt;
  const GridKey key = KeyOf(event.GetKeyCode());
  if (key != GridKey::kOther && view_.ProcessKeys(key, modifiers)) return;
  event.Skip();
}

void CKTRGridWindow::OnCharHook(wxKeyEvent& event) {
  if (SwitchWindowByKey(*this, event)) return;
  event.Skip();
}

void CKTRGridWindow::OnCellChanging(wxGridEvent& event) {
  // The model stores values itself. A value arrives here only when the editor closed on its
  // own (the grid lost the focus): it is checked like a typed one, once the grid is done
  // closing.
  event.Veto();
  const int row = event.GetRow() + 1;
  const int col = event.GetCol() + 1;
  const std::string text = event.GetString().ToStdString(wxConvUTF8);
  CGridModel* model = &view_;
  CallAfter([model, row, col, text] { model->CommitClosedEdit(row, col, text); });
}

void CKTRGridWindow::OnCellDoubleClick(wxGridEvent& event) {
  if (event.GetRow() >= 0 && event.GetCol() >= 0 &&
      view_.OnCellDoubleClick(event.GetRow() + 1, event.GetCol() + 1))
    return;
  event.Skip();
}

void CKTRGridWindow::OnGridLeftDown(wxMouseEvent& event) {
  // A click elsewhere leaves the cell being edited: a refused value keeps it there.
  if (IsCellEditControlShown() && !view_.StoreCurrentCell()) return;
  if (event.GetEventObject() == GetGridRowLabelWindow()) {
    rowPressed_ = RowUnderLabelPoint(event.GetY());
    rowMoved_ = false;
  }
  event.Skip();
}

int CKTRGridWindow::RowUnderLabelPoint(int y) const {
  int unscrolledY = 0;
  CalcUnscrolledPosition(0, y, nullptr, &unscrolledY);
  return YToRow(unscrolledY);
}

void CKTRGridWindow::OnRowLabelLeftUp(wxMouseEvent& event) {
  // A press on a row's header drags the row; let go on the same header without moving it, it
  // selects the row as a click on a grid's row number does (with Shift the rows from the
  // current one, with Ctrl in addition to those selected).
  event.Skip();
  const int row = RowUnderLabelPoint(event.GetY());
  const int pressed = rowPressed_;
  rowPressed_ = -1;
  if (row < 0 || row != pressed) return;
  const bool extend = event.ShiftDown();
  const bool add = event.ControlDown();
  // The grid finishes its own handling of the release (a row move among it) first.
  CallAfter([this, row, extend, add] {
    if (rowMoved_ || row >= GetNumberRows() || GetNumberCols() == 0) return;
    const int anchor = GetGridCursorRow();
    if (extend && anchor >= 0) {
      if (!add) wxGrid::ClearSelection();
      SelectBlock(std::min(anchor, row), 0, std::max(anchor, row), GetNumberCols() - 1, true);
      return;
    }
    if (!add) wxGrid::ClearSelection();
    SetGridCursor(row, std::max(GetGridCursorCol(), 0));
    SelectRow(row, true);
  });
}

void CKTRGridWindow::OnColumnSize(wxGridSizeEvent& event) {
  const int col = event.GetRowOrCol();
  if (col >= 0) view_.OnColumnResized(col + 1, GetColSize(col));
  event.Skip();
}

void CKTRGridWindow::OnColumnMove(wxGridEvent& event) {
  // The grid shows the column in its new place; the view takes the new order into its own list
  // and the grid's order goes back to its own, so that columns can still be frozen.
  const int moved = event.GetCol();
  CallAfter([this, moved] {
    const int position = GetColPos(moved);
    ResetColPos();
    if (position != moved) view_.MoveCols(moved + 1, moved + 1, position + 1);
  });
  event.Skip();
}

void CKTRGridWindow::OnRowMove(wxGridEvent& event) {
  rowMoved_ = true;
  // The grid names the dragged row in the event's column (its row is -1).
  const int moved = event.GetRow() >= 0 ? event.GetRow() : event.GetCol();
  CallAfter([this, moved] {
    const int position = GetRowPos(moved);
    ResetRowPos();
    if (position != moved) view_.MoveRows(moved + 1, moved + 1, position + 1);
  });
  event.Skip();
}

// ---- commands ----------------------------------------------------------------------------------

CKTRGridView* CKTRGridWindow::TableView() const { return dynamic_cast<CKTRGridView*>(&view_); }

bool CKTRGridWindow::StoreTypedCell() {
  if (view_.StoreBeforeCommand()) return true;
  if (auto* frame = dynamic_cast<wxMDIChildFrame*>(GetParent())) frame->Activate();
  return false;
}

bool CKTRGridWindow::RunCommand(unsigned id) {
  if ((id == cmd::kPrint || id == cmd::kPrintPreview) && TableView() == nullptr) return false;
  switch (id) {
    case cmd::kPrint: RunPrint(this); return true;
    case cmd::kPrintPreview: ShowPreview(this); return true;
    case cmd::kEditFind:
    case cmd::kEditReplace: ShowFindDialog(id == cmd::kEditReplace); return true;
    default: return view_.OnCommand(id);
  }
}

bool CKTRGridWindow::UpdateCommand(unsigned id, wxUpdateUIEvent& event) {
  if ((id == cmd::kPrint || id == cmd::kPrintPreview) && TableView() != nullptr) {
    event.Enable(true);
    return true;
  }
  CommandState state;
  if (!view_.OnUpdateCommand(id, state)) return false;
  event.Enable(state.enabled);
  if (state.text) event.SetText(ToWx(*state.text));
  if (state.checked) event.Check(*state.checked);
  return true;
}

}  // namespace galv::ui
