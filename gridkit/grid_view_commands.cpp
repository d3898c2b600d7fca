// The grid view base: selection questions and the commands every table view has (columns,
// zoom, frozen columns, undo and redo, page setup, copy).
#include <algorithm>

#include "document/model_document.h"
#include "document/main_frame_services.h"
#include "document/undo_action.h"
#include "platform/host/dialogs.h"
#include "platform/resources/command_ids.h"
#include "gridkit/cell_range_text.h"
#include "gridkit/column_chooser_dialog_data.h"
#include "gridkit/grid_command_ids.h"
#include "gridkit/grid_view.h"
#include "gridkit/grid_strings.h"
#include "gridkit/view_commands.h"

namespace galv {

namespace cmd = grid_commands;

// ---- selection ---------------------------------------------------------------------------------

int CKTRGridView::FreezeAnchorColumn() const {
  const std::vector<GridRange> selection = Kit().GetSelection();
  if (!selection.empty()) return selection.front().left;
  int row = 0, col = 0;
  return Kit().GetCurrentCell(row, col) ? col : 0;
}

// ---- command routing ---------------------------------------------------------------------------

bool CKTRGridView::OnCommand(unsigned id) {
  switch (id) {
    case cmd::kColumns: OnColumns(); return true;
    case cmd::kZoomIn: OnZoomIn(); return true;
    case cmd::kZoomOut: OnZoomOut(); return true;
    case cmd::kZoom100: OnZoom100(); return true;
    case cmd::kFreezeColumns: OnFreezeColumns(); return true;
    case cmd::kUnfreezeColumns: OnUnfreezeColumns(); return true;
    case cmd::kEditUndo: OnEditUndo(); return true;
    case cmd::kEditRedo: OnEditRedo(); return true;
    case cmd::kPageSetup: OnPageSetup(); return true;
    case ID_REVERSE_NEGATIVE_BRANCHES:
      if (modelDoc_ == nullptr) return false;
      OnReverseNegativeBranches();
      return true;
    case cmd::kEditCopy: Kit().SetClipboardText(SelectionText()); return true;
    default: return false;
  }
}

bool CKTRGridView::OnUpdateCommand(unsigned id, CommandState& state) {
  CKTRUndoRedo* stacks = doc_->GetUndoRedo();
  switch (id) {
    case cmd::kColumns:
    case cmd::kPageSetup: state.enabled = true; return true;
    case cmd::kZoomIn: state.enabled = GetZoom() < kMaxZoom; return true;
    case cmd::kZoomOut: state.enabled = GetZoom() > kMinZoom; return true;
    case cmd::kZoom100: state.enabled = GetZoom() != 100; return true;
    case cmd::kFreezeColumns: {
      const int anchor = FreezeAnchorColumn();
      state.enabled = frozenCols_ == 0 && anchor > 1 && anchor < GetColCount();
      return true;
    }
    case cmd::kUnfreezeColumns: state.enabled = frozenCols_ > 0; return true;
    // The document converts; the tables leave it alone while the fire feature is on.
    case ID_UNIT_CONVERSION:
      if (modelDoc_ == nullptr) return false;
      state.enabled = !MainFrame().IsSorvaEnabled();
      return true;
    case ID_REVERSE_NEGATIVE_BRANCHES:
      if (modelDoc_ == nullptr) return false;
      return UpdateSharedViewCommand(id, stacks, doc_->IsModifiedSinceSimulation(), state);
    case cmd::kEditUndo:
    case cmd::kEditRedo:
      // The items follow the undo stack alone: off in a document that keeps none (the fan-curve
      // file), whatever is being typed.
      [[fallthrough]];
    case cmd::kIndicatorModified:
      return UpdateSharedViewCommand(id, stacks, doc_->IsModifiedSinceSimulation(), state);
    case cmd::kEditCopy:
    case cmd::kEditFind: state.enabled = GetRowCount() > 0 && GetColCount() > 0; return true;
    // Only the editable tables replace.
    case cmd::kEditReplace: state.enabled = false; return true;
    default: return false;
  }
}

// ---- columns -----------------------------------------------------------------------------------

void CKTRGridView::OnColumns() {
  // 1. The shown and the hidden columns in column order, by name and list caption.
  ColumnsDialogData data;
  for (int col = 1; col <= GetColCount(); ++col) {
    const std::string& name = m_columnNames[col];
    if (IsColumnHidden(col)) {
      data.hiddenNames.push_back(name);
      data.hiddenCaptions.push_back(GetListCaption(name));
    } else {
      data.shownNames.push_back(name);
      data.shownCaptions.push_back(GetListCaption(name));
    }
  }
  // 2. Shift and Ctrl held: every column, no dialog.
  if (Kit().AreShiftAndCtrlDown()) {
    ShowAllColumns();
    return;
  }
  if (DoModalDialog(IDD_COLUMNS, data) != IDOK) return;
  // 3. The shown columns in the dialog's order (a hidden one gets the default width), then the
  //    hidden ones. A column the answer leaves out stays, hidden, at the end.
  std::vector<std::string> names{m_columnNames[0]};
  std::vector<int> widths{GetColumnWidth(0)};
  std::vector<bool> placed(m_columnNames.size(), false);
  placed[0] = true;
  auto place = [&](const std::string& name, bool shown) {
    const int col = FindColumnByName(name);
    if (col < 1 || placed[col]) return;
    placed[col] = true;
    names.push_back(name);
    const int width = GetColumnWidth(col);
    widths.push_back(shown ? (width > 0 ? width : Kit().DefaultColumnWidth()) : 0);
  };
  for (const std::string& name : data.shownNames) place(name, true);
  for (const std::string& name : data.hiddenNames) place(name, false);
  for (int col = 1; col <= GetColCount(); ++col)
    if (!placed[col]) place(m_columnNames[col], false);

  // Headers and styles follow their columns.
  std::vector<std::string> headers;
  std::vector<GridCellStyle> styles;
  for (const std::string& name : names) {
    const int col = FindColumnByName(name);
    headers.push_back(GetColumnHeader(col));
    styles.push_back(ColumnStyles()[col]);
  }
  m_columnNames = std::move(names);
  Widths() = std::move(widths);
  Headers() = std::move(headers);
  ColumnStyles() = std::move(styles);
  StoreAndShowColumns();
}

// ---- zoom and frozen columns -------------------------------------------------------------------

void CKTRGridView::OnZoomIn() {
  if (GetZoom() >= kMaxZoom) return;
  SetZoom(GetZoom() + kZoomStep);
  SaveZoom(GetZoom());
}

void CKTRGridView::OnZoomOut() {
  if (GetZoom() <= kMinZoom) return;
  SetZoom(GetZoom() - kZoomStep);
  SaveZoom(GetZoom());
}

void CKTRGridView::OnZoom100() {
  SetZoom(100);
  SaveZoom(GetZoom());
}

std::function<void()> CKTRGridView::KeepSettings() {
  return [this, layout = KeepLayout(), frozen = frozenCols_] {
    layout();
    if (frozen != frozenCols_ && Kit().FreezeColumns(frozen)) frozenCols_ = frozen;
  };
}

void CKTRGridView::OnFreezeColumns() {
  const int anchor = FreezeAnchorColumn();
  if (frozenCols_ != 0 || anchor <= 1 || anchor >= GetColCount()) return;
  if (!Kit().FreezeColumns(anchor - 1)) return;
  frozenCols_ = anchor - 1;
  SaveFrozenCols(frozenCols_);
}

void CKTRGridView::OnUnfreezeColumns() {
  int row = 0, col = 0;
  const bool current = Kit().GetCurrentCell(row, col);
  {
    GridDrawLock lock(Kit());
    if (Kit().FreezeColumns(0)) frozenCols_ = 0;
    SaveFrozenCols(0);
    if (current) Kit().ScrollCellIntoView(row, col);
  }
  Kit().Redraw();
}

// ---- undo, redo, page setup --------------------------------------------------------------------

void CKTRGridView::OnEditUndo() {
  // The model's windows have stored what was typed before Undo came (the frame stores before
  // every command): the newest step on the stack is undone. A document without undo steps (the
  // fan-curve file) has nothing to undo, and the value being typed stays.
  if (doc_->GetUndoRedo() == nullptr) return;
  // The editor closes before the step: one still open on its cell's own text would store it
  // after the step, over what the step put there (and one holding a value, on a road that did
  // not pass the frame, stores it first as the frame would).
  if (!StoreCurrentCell()) return;
  doc_->UndoLast();
}

void CKTRGridView::OnEditRedo() {
  // As Undo.
  if (doc_->GetUndoRedo() == nullptr) return;
  if (!StoreCurrentCell()) return;
  doc_->RedoLast();
}

void CKTRGridView::OnPageSetup() {
  const std::string view = GetViewName();
  if (!view.empty()) doc_->DoPageSetup(view);
}

std::string CKTRGridView::SelectionText() {
  std::vector<GridRange> ranges = Kit().GetSelection();
  if (ranges.empty()) {
    int row = 0, col = 0;
    if (!Kit().GetCurrentCell(row, col)) return std::string();
    ranges.push_back({row, col, row, col});
  }
  return CellRangeText(*this, ranges);
}

}  // namespace galv
