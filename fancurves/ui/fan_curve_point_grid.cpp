#include "fancurves/ui/fan_curve_point_grid.h"

#include <algorithm>
#include <array>
#include <vector>

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/textentry.h>
#include <wx/utils.h>

#include "windowkit/layout_dialog.h"
#include "fancurves/fan_curve_grid_cells.h"
#include "fantables/fan_curve_grid.h"
#include "platform/host/host.h"
#include "windowkit/wx_text.h"

namespace galv::ui {

namespace {

constexpr int kInputPowerCol = FanCurvePointGrid::kInputPower;

// The points as the grid's table: one grid row per point row, the five columns of the points
// (a text refused shown in its cell while its message is up).
class PointTable : public wxGridTableBase {
 public:
  PointTable(FanCurvePointGrid& points, const std::array<std::string, 6>& headers,
             const CFanCurveGrid& grid)
      : points_(points), headers_(headers), grid_(grid) {}

  int GetNumberRows() override { return static_cast<int>(points_.rows.size()); }
  int GetNumberCols() override { return FanCurvePointGrid::kColumns; }
  wxString GetValue(int row, int col) override {
    if (const std::string* refused = grid_.RefusedTextShown(row, col)) return ToWx(*refused);
    return InRange(row, col) ? ToWx(points_.rows[row][col]) : wxString();
  }
  void SetValue(int row, int col, const wxString& value) override {
    if (InRange(row, col)) points_.rows[row][col] = value.utf8_string();
  }
  bool IsEmptyCell(int row, int col) override {
    return !InRange(row, col) || points_.rows[row][col].empty();
  }
  wxString GetColLabelValue(int col) override { return ToWx(headers_[col + 1]); }
  wxString GetRowLabelValue(int row) override { return wxString::Format("%d", row + 1); }
  wxString GetCornerLabelValue() const override { return ToWx(headers_[0]); }

 private:
  bool InRange(int row, int col) const {
    return row >= 0 && col >= 0 && row < static_cast<int>(points_.rows.size()) &&
           col < FanCurvePointGrid::kColumns;
  }
  FanCurvePointGrid& points_;
  std::array<std::string, 6> headers_;
  const CFanCurveGrid& grid_;
};

}  // namespace

CFanCurveGrid::CFanCurveGrid(wxWindow* parent, FanCurvePointGrid& points, int units)
    : wxGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS),
      points_(points),
      units_(units) {
  // The cells show what the caller filled in, the input power as it was written there.
  PadToEditorRows(points_);
  SetTable(new PointTable(points_, FanCurveGridHeaders(units_), *this), true, wxGridSelectCells);
  DisableDragGridSize();
  DisableDragRowSize();
  SetDefaultCellOverflow(false);
  wxFont labels = GetLabelFont();
  labels.SetWeight(wxFONTWEIGHT_NORMAL);
  SetLabelFont(labels);
  // The input power is computed: shown only, greyed.
  auto* computed = new wxGridCellAttr;
  computed->SetReadOnly(true);
  computed->SetBackgroundColour(wxColour(240, 240, 240));
  computed->SetTextColour(wxColour(96, 96, 96));
  computed->SetAlignment(wxALIGN_RIGHT, wxALIGN_CENTRE_VERTICAL);
  computed->SetFitMode(wxGridFitMode::Ellipsize(wxELLIPSIZE_END));
  SetColAttr(kInputPowerCol, computed);
  // Numbers to the right, the description to the left. A number longer than its cell (a point
  // the fan laws moved keeps all its digits) shows its start and an ellipsis, so that it reads
  // as the number it is; the editor shows it whole.
  for (int col : {FanCurvePointGrid::kQuantity, FanCurvePointGrid::kPressure,
                  FanCurvePointGrid::kEfficiency}) {
    auto* number = new wxGridCellAttr;
    number->SetAlignment(wxALIGN_RIGHT, wxALIGN_CENTRE_VERTICAL);
    number->SetFitMode(wxGridFitMode::Ellipsize(wxELLIPSIZE_END));
    SetColAttr(col, number);
  }
  Bind(wxEVT_KEY_DOWN, &CFanCurveGrid::OnKeyDown, this);
  // Escape takes back the cell's edit only, never the dialog's.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() != WXK_ESCAPE || !IsCellEditControlShown()) {
      event.Skip();
      return;
    }
    CloseEditorUnchanged();
    reopened_.reset();
  });
  Bind(wxEVT_GRID_SELECT_CELL, &CFanCurveGrid::OnSelectCell, this);
  Bind(wxEVT_GRID_CELL_CHANGING, &CFanCurveGrid::OnCellChanging, this);
}

void CFanCurveGrid::Initialize() {
  BeginBatch();
  wxClientDC dc(this);
  dc.SetFont(GetDefaultCellFont());
  const int charWidth = dc.GetTextExtent("0").GetWidth();
  dc.SetFont(GetLabelFont());
  const int lineHeight = dc.GetCharHeight();
  SetColLabelSize(3 * lineHeight + 6);
  // The row numbers five characters wide, the columns 9, 9, 9, 11 and 20.
  SetRowLabelSize(5 * charWidth + 4);
  constexpr int kWidths[FanCurvePointGrid::kColumns] = {9, 9, 9, 11, 20};
  int width = GetRowLabelSize() + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) + 4;
  for (int col = 0; col < FanCurvePointGrid::kColumns; ++col) {
    SetColSize(col, kWidths[col] * charWidth + 4);
    width += GetColSize(col);
  }
  SetMinSize(wxSize(width, GetMinSize().GetHeight()));
  EndBatch();
  ForceRefresh();
  SetGridCursor(0, 0);
}

void CFanCurveGrid::RefreshPoints() {
  PadToEditorRows(points_);
  CloseEditorUnchanged();
  ForceRefresh();
}

void CFanCurveGrid::CloseEditorUnchanged() {
  if (!IsCellEditControlShown()) return;
  // The editor goes back to the cell's old text, so that closing it stores nothing.
  wxGridCellEditor* editor = GetCellEditor(GetGridCursorRow(), GetGridCursorCol());
  editor->Reset();
  editor->DecRef();
  storing_ = true;
  DisableCellEditControl();
  storing_ = false;
}

std::string CFanCurveGrid::EditorText() const {
  if (!IsCellEditControlShown()) return std::string();
  wxGridCellEditor* editor = GetCellEditor(GetGridCursorRow(), GetGridCursorCol());
  const std::string text = editor->GetValue().utf8_string();
  editor->DecRef();
  return text;
}

bool CFanCurveGrid::CommitCurrentCell() {
  if (!IsCellEditControlShown()) return true;
  const int row = GetGridCursorRow();
  const int col = GetGridCursorCol();
  const std::string typed = EditorText();
  std::string text = typed;
  std::string message;
  if (typed != points_.rows[row][col] &&
      !CheckFanCurveCell(points_, static_cast<std::size_t>(row), col, text, units_, message)) {
    Refuse(row, col, typed, message);
    return false;
  }
  // The checked text is stored here, not by the editor.
  CloseEditorUnchanged();
  reopened_.reset();
  points_.rows[row][col] = text;
  RefreshBlock(row, col, row, col);
  return true;
}

void CFanCurveGrid::Refuse(int row, int col, const std::string& typed, const std::string& message) {
  // The editor closes while the message is up (a message box takes its focus), then opens
  // again on the typed text.
  CloseEditorUnchanged();
  if (!message.empty()) {
    // The cell shows what the user typed, not the point's value, while the message says why.
    refusalShown_ = Reopened{row, col, typed};
    RefreshBlock(row, col, row, col);
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    refusalShown_.reset();
    ++beeps_;
    wxBell();
  }
  if (GetGridCursorRow() != row || GetGridCursorCol() != col) SetGridCursor(row, col);
  MakeCellVisible(row, col);
  reopened_ = Reopened{row, col, typed};
  EnableCellEditControl();
  if (!IsCellEditControlShown()) return;
  wxGridCellEditor* editor = GetCellEditor(row, col);
  if (auto* entry = dynamic_cast<wxTextEntry*>(editor->GetControl())) {
    entry->ChangeValue(ToWx(typed));
    entry->SetInsertionPointEnd();
  }
  editor->DecRef();
}

const std::string* CFanCurveGrid::RefusedTextShown(int row, int col) const {
  if (!refusalShown_ || refusalShown_->row != row || refusalShown_->col != col) return nullptr;
  return &refusalShown_->text;
}

void CFanCurveGrid::MoveFocusOut(bool forward) { MoveFocusPast(*this, forward); }

void CFanCurveGrid::ClearCells() {
  std::vector<wxGridBlockCoords> blocks;
  for (const wxGridBlockCoords& block : GetSelectedBlocks()) blocks.push_back(block);
  if (blocks.empty()) {
    const int row = GetGridCursorRow(), col = GetGridCursorCol();
    if (row < 0 || col < 0) return;
    blocks.emplace_back(row, col, row, col);
  }
  const int rows = static_cast<int>(points_.rows.size());
  for (const wxGridBlockCoords& block : blocks) {
    for (int row = std::max(0, block.GetTopRow()); row <= block.GetBottomRow() && row < rows;
         ++row) {
      for (int col = std::max(0, block.GetLeftCol());
           col <= block.GetRightCol() && col < FanCurvePointGrid::kColumns; ++col)
        if (col != kInputPowerCol) points_.rows[row][col].clear();
      galv::RecalcInputPower(points_, static_cast<std::size_t>(row), units_);
    }
    RefreshBlock(block.GetTopLeft(), block.GetBottomRight());
    RefreshBlock(block.GetTopRow(), kInputPowerCol, block.GetBottomRow(), kInputPowerCol);
  }
}

void CFanCurveGrid::RecalcInputPower(int row) {
  if (row < 0 || row >= static_cast<int>(points_.rows.size())) return;
  galv::RecalcInputPower(points_, static_cast<std::size_t>(row), units_);
  RefreshBlock(row, kInputPowerCol, row, kInputPowerCol);
}

void CFanCurveGrid::OnSelectCell(wxGridEvent& event) {
  // The input power is never the current cell.
  if (event.GetCol() == kInputPowerCol) {
    event.Veto();
    return;
  }
  // Leaving a quantity, pressure or efficiency computes the row's input power again.
  const int row = GetGridCursorRow();
  const int col = GetGridCursorCol();
  if (row >= 0 && col >= 0 && col < kInputPowerCol &&
      (row != event.GetRow() || col != event.GetCol()))
    RecalcInputPower(row);
  event.Skip();
}

void CFanCurveGrid::OnCellChanging(wxGridEvent& event) {
  // The grid stores nothing itself. A text arrives here when the editor closed on its own (a
  // click elsewhere, the focus gone): it is checked like a typed one.
  event.Veto();
  if (storing_) return;
  const int row = event.GetRow();
  const int col = event.GetCol();
  const std::string typed = event.GetString().utf8_string();
  if (row < 0 || col < 0 || typed == points_.rows[row][col]) return;
  // The editor just opened again on a refused text closing on it once more (the focus went to
  // the grid): it opens again, without a second message.
  if (reopened_ && reopened_->row == row && reopened_->col == col && reopened_->text == typed) {
    reopened_.reset();
    CallAfter([this, row, col, typed] { Refuse(row, col, typed, std::string()); });
    return;
  }
  std::string text = typed;
  std::string message;
  if (!CheckFanCurveCell(points_, static_cast<std::size_t>(row), col, text, units_, message)) {
    CallAfter([this, row, col, typed, message] { Refuse(row, col, typed, message); });
    return;
  }
  points_.rows[row][col] = text;
  CallAfter([this, row, col] { RefreshBlock(row, col, row, col); });
}

void CFanCurveGrid::OnKeyDown(wxKeyEvent& event) {
  FanCurveGridKey key;
  switch (event.GetKeyCode()) {
    case WXK_TAB:
      key = event.ShiftDown() ? FanCurveGridKey::kShiftTab : FanCurveGridKey::kTab;
      break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: key = FanCurveGridKey::kEnter; break;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT: key = FanCurveGridKey::kRight; break;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT: key = FanCurveGridKey::kLeft; break;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
      // Outside the editor Delete empties the selected cells, or the current one, unchecked.
      if (IsCellEditControlShown()) {
        event.Skip();
        return;
      }
      ClearCells();
      return;
    case WXK_PAGEUP:
    case WXK_PAGEDOWN:
    case WXK_HOME:
    case WXK_END:
    case WXK_UP:
    case WXK_DOWN:
      ClearSelection();
      event.Skip();
      return;
    default: event.Skip(); return;
  }
  ClearSelection();
  int row = GetGridCursorRow() + 1;
  int col = GetGridCursorCol() + 1;
  if (row < 1 || col < 1) row = col = 1;
  const FanCurveGridMove move = MoveInFanCurveGrid(row, col, key, GetNumberRows());
  switch (move.kind) {
    case FanCurveGridMove::kMoveTo:
      if (!CommitCurrentCell()) return;
      SetGridCursor(move.row - 1, move.column - 1);
      MakeCellVisible(move.row - 1, move.column - 1);
      return;
    case FanCurveGridMove::kStay:
      // Enter in the efficiency leaves it for the input power, which the current cell cannot
      // enter: the row's input power is computed as for any cell left.
      if (CommitCurrentCell() && col - 1 < kInputPowerCol) RecalcInputPower(row - 1);
      return;
    case FanCurveGridMove::kLeaveForward:
      if (CommitCurrentCell()) MoveFocusOut(true);
      return;
    case FanCurveGridMove::kLeaveBackward:
      if (CommitCurrentCell()) MoveFocusOut(false);
      return;
  }
}

}  // namespace galv::ui
