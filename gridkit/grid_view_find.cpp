// Finding a text among the cells of a grid; replacing it, and pasting the clipboard's cells, in
// the editable tables.
#include <algorithm>
#include <cctype>

#include "platform/text/format_string.h"
#include "document/model_document.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "gridkit/edit_table_view.h"
#include "gridkit/grid_strings.h"
#include "gridkit/cell_range_text.h"

namespace galv {

namespace {

// Lower-cases byte by byte, so the folded text keeps its length and a position found in it is
// valid in the original too; Replaced relies on this. The unsigned char parameter matters:
// std::tolower is undefined for negative char values.
std::string Folded(std::string text, bool matchCase) {
  if (!matchCase)
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

// ---- find --------------------------------------------------------------------------------------

bool CGridModel::CellMatches(int row, int col, const FindRequest& request) {
  // An empty text would be found at position 0 of every cell, so it matches none.
  if (request.text.empty()) return false;
  const std::string text = Folded(GetCellText(row, col), request.matchCase);
  const std::string wanted = Folded(request.text, request.matchCase);
  return request.wholeCell ? text == wanted : text.find(wanted) != std::string::npos;
}

bool CGridModel::OnFindNext(const FindRequest& request) {
  const int rows = GetRowCount();
  const int cols = GetColCount();
  // The value being typed is stored before any cell is read; when that fails the search ends
  // without the "not found" message.
  if (request.text.empty() || rows == 0 || cols == 0 || !StoreCurrentCell()) return false;
  // From the current cell, or from before the first (after the last) cell.
  int row = 0, col = 0;
  if (!Kit().GetCurrentCell(row, col) || row < 1 || row > rows || col < 1 || col > cols) {
    // The loop moves before it tests, so the start is one step before the first cell wanted.
    // Searching down in 3 rows and 4 columns it is (3, 4): the column becomes 5 and wraps to 1,
    // the row becomes 3 % 3 + 1 = 1.
    row = request.down ? rows : 1;
    col = request.down ? cols : 1;
  }
  // Every cell once, the current one last.
  const long cells = static_cast<long>(rows) * cols;
  // With rows * cols steps the walk comes back to its start, so a current cell that is the only
  // match is found again instead of being reported as missing.
  for (long step = 0; step < cells; ++step) {
    if (request.down) {
      if (++col > cols) {
        col = 1;
        row = row % rows + 1;
      }
    } else if (--col < 1) {
      col = cols;
      row = row == 1 ? rows : row - 1;
    }
    // Hidden cells use up a step like the others, but their text is not read.
    if (IsRowHidden(row) || IsColumnHidden(col) || !CellMatches(row, col, request)) continue;
    Kit().ClearSelection();
    Kit().SetCurrentCell(row, col);
    Kit().ScrollCellIntoView(row, col);
    return true;
  }
  AfxMessageBox(FormatString1(LoadResString(IDS_FIND_TEXT_NOT_FOUND), request.text),
                MB_OK | MB_ICONINFORMATION);
  return false;
}

// ---- replace -----------------------------------------------------------------------------------

std::string CEditTableView::Replaced(int row, int col, const FindRequest& request,
                                     const std::string& replacement) {
  // OnReplace and OnReplaceAll come here only after CellMatches, so the whole cell is known to
  // equal the wanted text.
  if (request.wholeCell) return replacement;
  const std::string text = GetCellText(row, col);
  const std::string folded = Folded(text, request.matchCase);
  const std::string wanted = Folded(request.text, request.matchCase);
  std::string result;
  std::size_t from = 0;
  // Searches the folded text but copies from the original, so the text between matches keeps its
  // case. "Pipe A pipe" with pipe replaced by Duct: matches at 0 and 7 give "Duct A Duct". The
  // search resumes behind each match, never inside the replacement, so replacing a by aa ends. The
  // wanted text must not be empty, or from would never advance; CellMatches sees to that.
  for (std::size_t at = folded.find(wanted); at != std::string::npos;
       at = folded.find(wanted, from)) {
    result += text.substr(from, at - from) + replacement;
    from = at + wanted.size();
  }
  return result + text.substr(from);
}

bool CEditTableView::PutCellText(int row, int col, std::string text) {
  // Refuse gets the text as it came in, while the one stored is what text holds after
  // CheckCellText.
  const std::string typed = text;
  std::string message;
  if (!CheckCellText(row, col, text, message)) {
    Refuse(row, col, typed, message, false);
    return false;
  }
  StoreStyleRowCol(row, col, text);
  Kit().RedrawRow(row);
  return true;
}

bool CEditTableView::ReplaceCell(int row, int col, const FindRequest& request,
                                 const std::string& replacement) {
  return PutCellText(row, col, Replaced(row, col, request, replacement));
}

// A current cell that does not match is left alone and the call only finds the next match, so the
// first Replace often just selects. A matching cell that cannot be edited is passed over in the
// same way. After a refused value the search does not move on.
bool CEditTableView::OnReplace(const FindRequest& request, const std::string& replacement) {
  if (!StoreCurrentCell()) return false;
  int row = 0, col = 0;
  if (Kit().GetCurrentCell(row, col) && row >= 1 && col >= 1 && row <= GetRowCount() &&
      col <= GetColCount() && CellMatches(row, col, request)) {
    const GridCellStyle style = GetStyleRowCol(row, col);
    if (style.IsEditable() && !style.IsReadOnly() && !ReplaceCell(row, col, request, replacement))
      return false;
  }
  OnFindNext(request);
  return true;
}

int CEditTableView::OnReplaceAll(const FindRequest& request, const std::string& replacement) {
  if (request.text.empty() || !StoreCurrentCell()) return 0;
  int replaced = 0;
  {
    // One change and one undo step for all of them; a refused value ends it there.
    CUpdateBatch batch(GetDoc(), this, this, GetEditActionId());
    CUndoRecording undo(GetDoc(), GetEditActionId());
    GridDrawLock lock(Kit());
    // Ends both loops at the first refusal; the cells replaced before it stay replaced and
    // counted.
    bool refused = false;
    for (int row = 1; row <= GetRowCount() && !refused; ++row) {
      if (IsRowHidden(row)) continue;
      for (int col = 1; col <= GetColCount() && !refused; ++col) {
        if (IsColumnHidden(col) || !CellMatches(row, col, request)) continue;
        const GridCellStyle style = GetStyleRowCol(row, col);
        if (!style.IsEditable() || style.IsReadOnly()) continue;
        if (ReplaceCell(row, col, request, replacement))
          ++replaced;
        else
          refused = true;
      }
    }
  }
  // Stands outside the block so that the drawing lock, the undo recording and the batch, destroyed
  // in that order, are gone before the grid redraws.
  Kit().Redraw();
  return replaced;
}

// ---- paste -------------------------------------------------------------------------------------

bool CEditTableView::CanPaste() const {
  // OnPaste needs the model document: GetDoc dereferences a pointer that is null in a view of
  // another document.
  return HasModelDocument() && GetRowCount() > 0 && GetColCount() > 0;
}

int CEditTableView::OnPaste() {
  if (!CanPaste()) return 0;
  const std::vector<std::vector<std::string>> cells = CellTextRows(Kit().GetClipboardText());
  // From the first selected cell, else from the current one.
  int top = 0, left = 0;
  const std::vector<GridRange> selection = Kit().GetSelection();
  if (!selection.empty()) {
    // A range that starts at row or column 0 is pasted from 1, the first data cell.
    top = std::max(selection.front().top, 1);
    left = std::max(selection.front().left, 1);
  } else if (!Kit().GetCurrentCell(top, left)) {
    return 0;
  }
  if (cells.empty() || top < 1 || left < 1) return 0;
  int pasted = 0;
  {
    // One change and one undo step; a refused value ends it there, with its message. The pasted
    // rows and columns are those shown, as Copy left the hidden ones out; cells that cannot
    // change are passed over, and cells beyond the table's edge dropped.
    CUpdateBatch batch(GetDoc(), this, this, GetEditActionId());
    CUndoRecording undo(GetDoc(), GetEditActionId());
    GridDrawLock lock(Kit());
    bool refused = false;
    int row = top;
    // Each clipboard line takes the next row shown: from row 2 with row 3 hidden, three lines go
    // to rows 2, 4 and 5.
    for (auto line = cells.begin(); line != cells.end() && !refused; ++line, ++row) {
      while (row <= GetRowCount() && IsRowHidden(row)) ++row;
      if (row > GetRowCount()) break;
      int col = left;
      for (auto text = line->begin(); text != line->end() && !refused; ++text, ++col) {
        while (col <= GetColCount() && IsColumnHidden(col)) ++col;
        if (col > GetColCount()) break;
        const GridCellStyle style = GetStyleRowCol(row, col);
        // The clipboard text is used up together with the column, so the later ones stay aligned:
        // 5, 6, 7 pasted at column 2 with column 3 read-only puts 5 in column 2 and 7 in column 4.
        if (!style.IsEditable() || style.IsReadOnly()) continue;
        if (PutCellText(row, col, *text))
          ++pasted;
        else
          refused = true;
      }
    }
  }
  Kit().Redraw();
  return pasted;
}

}  // namespace galv
