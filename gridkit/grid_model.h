#pragma once
// The rules of a grid, kept apart from any window and any document: the ordered list of column
// names with their headers, widths and styles, the cell supply that the grid asks whenever it
// draws a cell (GetStyleRowCol), the zoom, and the protocol of editing a cell (a typed value is
// checked before the cursor may leave the cell, an accepted one is stored, a refused one keeps
// the editor open with the typed text and shows the message). The grid control is an IGridKit
// (the wx grid window on screen, HeadlessGridKit in tests), attached before the first use.
//
// Two kinds of grid build on it: the table views of the model document (CKTRGridView,
// grid_view.h), which show records of a table, and the grids inside dialogs (CDialogGrid,
// dialog_grid.h), which show the plain texts a dialog exchanges.
//
// Coordinates: data rows and columns from 1; row 0 is the column-header row, column 0 the
// row-header column. Widths are pixels at 100 percent; 0 hides a column.
//
// Editable cell: a data cell whose composed style is enabled and not static. Read-only cells
// are editable in that sense (the cursor keys stop on them) but cannot be changed.
//
// Nothing typed is lost to a fault of the document: a typed value the document cannot store (a
// full disk, a working copy that may not be written) stays in its cell, said not stored once,
// and is stored again before the next command (StoreBeforeCommand), Undo and Redo among them;
// the view counts as holding unstored edits meanwhile. A value waiting so never goes over one
// stored in its field since (another window's, a dialog's) without the user's word: the next
// store asks whether it should. While the document answers no read, the cells show what the
// grid last read of them (cells_last_read.h).
//
// Cases: tests/tableviews/grid_view_test.cpp, edit_table_view_test.cpp, unstored_cell_test.cpp,
// tests/dialogs/dialog_grids_test.cpp, tests/ui/unstored_cell_window_test.cpp.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gridkit/cells_last_read.h"
#include "gridkit/grid_cell_style.h"
#include "gridkit/grid_kit.h"

namespace galv {

// What Find and Replace look for.
struct FindRequest {
  std::string text;
  bool matchCase = false;
  bool wholeCell = false;  // the cell's whole text, not a part of it
  bool down = true;        // on along the rows, or back
};

// What a menu item or tool-bar button shows for a command.
struct CommandState {
  bool enabled = true;
  std::optional<std::string> text;
  std::optional<bool> checked;
};

class CGridModel {
 public:
  static constexpr int kMinZoom = 40;
  static constexpr int kMaxZoom = 300;
  static constexpr int kZoomStep = 10;

  CGridModel();
  virtual ~CGridModel();
  CGridModel(const CGridModel&) = delete;
  CGridModel& operator=(const CGridModel&) = delete;

  // The grid control; the window attaches itself before the first use.
  void AttachKit(IGridKit* kit) { kit_ = kit; }
  IGridKit* GetKit() const { return kit_; }

  // ==== The grid's parts (virtual operations) ==================================================
  // Empties the column names, adds the row-header caption as entry 0 and one entry per column.
  virtual bool BuildColumnList() { return false; }
  // Text lines of the header row.
  virtual int GetHeaderLineCount() { return 3; }
  // The header text of a column (withUnits: with the unit line of the grid's unit system).
  virtual std::string GetColumnCaption(const std::string& name, bool withUnits);
  // The column-wide style; true when it set something. The base gives a fixed-decimal number
  // format when GetColumnPrecision is not -1.
  virtual bool GetColumnStyle(const std::string& name, GridCellStyle& style);
  virtual int GetColumnPrecision(const std::string& name) { return -1; }
  // The value and look of data cell (row, column of that name).
  virtual bool GetCellStyle(int row, const std::string& name, GridCellStyle& style) {
    return false;
  }
  // The row-header cell of a row; the base leaves the row number.
  virtual bool GetRowHeaderStyle(int row, GridCellStyle& style) { return false; }
  // Stores and loads the column layout; the base stores none.
  virtual bool SaveColumnLayout() { return false; }
  virtual bool LoadColumnLayout(std::vector<int>& widths) { return false; }
  // First-time widths of the data columns when there is no stored layout.
  virtual bool SetDefaultColumnWidths() { return false; }
  // Stores the text of data cell (row, column of that name); true when the grid took it.
  virtual bool StoreCellValue(int row, const std::string& name, const std::string& text) {
    return false;
  }
  // Checks a typed text: true accepts it (possibly rewritten into its normal form), false
  // refuses it with the message to show (an empty message: refused without one). The base
  // accepts everything.
  virtual bool ValidateCellValue(const std::string& name, std::string& text, std::string& message,
                                 int row) {
    return true;
  }

  // The grid's row count.
  virtual int GetRowCount() const = 0;
  int GetColCount() const;
  // Whether a row is hidden (a hidden row shows no values and has no editable cell); the base
  // hides none.
  virtual bool IsRowHidden(int row) const { return false; }
  // A double click on data cell (row, col); true when the grid acted on it (otherwise the grid
  // control starts editing the cell).
  virtual bool OnCellDoubleClick(int row, int col) { return false; }

  // ==== Cell supply ===========================================================================
  // The composed style of any cell: the standard style, the column's style, the cell's own.
  // Header cells carry their captions. A cell the document cannot give (a database fault: the
  // model answers no read) shows what was last read of it, or else the column's style without a
  // value, and shows its value again once the document answers. The fault is reported quietly (fault_reports.h): not shown here,
  // where the grid draws (the action that met it says so), but counted, so that what reads every
  // cell (a print) can tell whether it read them whole.
  GridCellStyle GetStyleRowCol(int row, int col);
  // How many cells the document could not give since the view was made: a style asked while it
  // grew is no cell's to keep.
  int CellsNotRead() const { return cellsNotRead_; }
  // The text the grid shows in a cell.
  std::string GetCellText(int row, int col);
  // What the user typed into a cell, shown there in place of the cell's value: while it is
  // checked (a question about it may be up) and while the message that refuses it (or says it was
  // not stored) is up, the editor closed meanwhile, and while the document could not store it
  // (HoldsUnstoredValues); null for any other cell and at any other time.
  const std::string* TypedTextShown(int row, int col) const;
  // The grid was asked to draw a row's cells again (row 0: every cell): what was read of them is
  // read again, unless the document answers no read, when they keep showing what was read last.
  // A row drawn again to show what was typed into it keeps what was read.
  void CellsToBeReadAgain(int row);
  const std::string& GetColumnHeader(int col) const;
  std::string GetRowHeaderText(int row);
  // Whether a data cell is editable (enabled, not static, in a row that is shown).
  bool IsEditableCell(int row, int col);

  // ==== Editing ===============================================================================
  // The grid's store of a value into a cell: StoreCellValue for an editable data cell that is
  // not read-only and takes the text (a choice cell only one of its choices).
  virtual bool StoreStyleRowCol(int row, int col, const std::string& text);
  // Checks, then stores the pending edit and closes the editor; false when refused (the editor
  // stays open with the typed text). True when nothing was being edited.
  virtual bool StoreCurrentCell();
  // What was typed, stored before a command: the pending edit (StoreCurrentCell), then again
  // each value the document could not store before. False when the pending edit was refused.
  // Values the document cannot store are said not stored in one notice that names every value
  // the table keeps (TypedValuesNotice); a value whose field holds another value than it did
  // when the value was typed (stored since by another window) is stored only when the user says
  // so (IDS_TYPED_VALUE_STORED_SINCE: Yes stores it, No takes it back).
  bool StoreBeforeCommand();
  // Whether values typed into cells are kept there that the document could not store.
  bool HoldsUnstoredValues() const { return !unstored_.empty(); }
  // The document told of a change (another window's, a dialog's): a value kept in its cell whose
  // field now shows another value than when the value was typed counts as stored over since,
  // and the next store asks before it goes over the field, whatever the field holds by then (a
  // value edited back to the one it held is still a newer edit than the value kept).
  void NoteFieldsStoredSince();
  // Whether a value is being typed: the editor is open on a data cell with a text other than
  // the cell's, or a value the document could not store is kept in its cell.
  bool IsTypingValue();
  // A text that reached the grid's store without the grid's check (the editor closed on its
  // own, when the grid lost the focus): checked like a typed value and stored when accepted;
  // false when refused (message and beep shown, the editor opened again with it). The editor
  // closing once more on the text just refused (a message box took the focus from it) only
  // opens it again.
  bool CommitClosedEdit(int row, int col, std::string text);
  // Handles a key-down; true when the grid consumed it, false when the grid control handles
  // it. The base leaves every key to the grid control.
  virtual bool ProcessKeys(GridKey key, unsigned modifiers) { return false; }
  // The next editable cell after (row, col) along the row and the following rows (no wrap),
  // and the same backwards; false when there is none.
  bool FindNextEditableCell(int& row, int& col);
  bool FindPrevEditableCell(int& row, int& col);

  // ==== Columns and rows ======================================================================
  void LayoutColumns();
  // LayoutColumns under the drawing lock (columns changed: units converted and the like).
  void RelayoutColumns();
  void SetColumnHeader(int col);
  // The header of a column: its caption with the unit line, or, for a column that has no
  // caption, its name.
  std::string HeaderText(const std::string& name);
  void ApplyColumnStyle(int col);
  // GetColumnCaption without units, or the name, with line breaks as blanks.
  std::string GetListCaption(const std::string& name);
  // The entry of the name (exact), 0 when none.
  int FindColumnByName(const std::string& name) const;
  // True and the row when exactly one data row is selected (with no selection, unless
  // wholeRowsOnly, the current cell's row). The pending edit is stored first; false when it is
  // refused or the grid has no rows.
  bool GetSelectedRow(int& row, bool wholeRowsOnly);
  // The same for a block of selected rows: first and count. False when the selected rows do
  // not form one unbroken block (a command would otherwise touch rows nobody selected).
  bool GetSelectedRows(int& first, int& count, bool wholeRowsOnly);
  // The update rule of the commands that act on one record: exactly one data row selected
  // (with no selection, the current cell's row). Stores nothing; the row into *row.
  bool HasOneSelectedRow(int* row = nullptr) const;
  // Makes the first data cell of the row current, scrolled into view, with no selection.
  void MakeRowCurrent(int row);
  // The same, with the row selected as a whole (a record shown at another window's request).
  void SelectRowAsCurrent(int row);

  int GetColumnWidth(int col) const;
  // Sets a column's width at 100 percent (0 hides it); the layout is stored by the caller.
  void SetColumnWidth(int col, int width);
  bool IsColumnHidden(int col) const { return GetColumnWidth(col) == 0; }
  // The grid's notices of what the user did: a column's width changed (width at the current
  // zoom), columns from..to dragged so that the first lands at dest, rows likewise (the base
  // keeps its rows where they are).
  void OnColumnResized(int col, int zoomedWidth);
  void MoveCols(int from, int to, int dest);
  virtual void MoveRows(int from, int to, int dest) {}

  int GetZoom() const { return zoom_; }
  // The width of a column on screen at the current zoom.
  int ZoomedWidth(int col) const;
  int HeaderRowHeight() const;

  // ==== Find ==================================================================================
  // Whether the shown text of a data cell holds what the request looks for.
  bool CellMatches(int row, int col, const FindRequest& request);
  // The next cell after the current one (before it, going back) whose text matches, along the
  // rows and round the grid once, over the rows and columns that are shown; it becomes
  // current. False, after saying so, when no cell matches. A refused pending edit stops it.
  bool OnFindNext(const FindRequest& request);

  // The idle pass of the grid's window (the events in hand have run). Nothing by default.
  virtual void OnIdle() {}

  // ==== Commands ==============================================================================
  // Runs a command; false when the grid has none of that id. A table's command finds the value
  // being typed stored already (its window's frame stores it before every command but the Undo
  // of a document without undo steps, which takes it back, and a value refused stops the command
  // there: windowkit/child_frame.h).
  virtual bool OnCommand(unsigned id) { return false; }
  // The state of a command's menu item; false when the grid has none of that id.
  virtual bool OnUpdateCommand(unsigned id, CommandState& state) { return false; }

 protected:
  IGridKit& Kit() const { return *kit_; }
  // The unit system the captions and checks use (1 metric, 0 imperial).
  virtual int Units() const { return 0; }
  // What a row shows, for as long as it shows it (a table's record): a cell kept is known by it.
  virtual std::int64_t RowKey(int row) const { return row; }
  // Whether the document answers a read now (a model whose failed write could not be rolled
  // back in its file answers none while the fault lasts).
  virtual bool DocumentAnswers() { return true; }
  // False while the rows' own cells cannot be supplied: the grid then shows column styles, and
  // no cell takes input.
  virtual bool RowCellsAvailable() const { return true; }
  // Makes the rows' own cells available again when they are not (what supplies them fetched
  // again), a fault on the way reported as the action has it; whether they are.
  virtual bool FetchRowCells() { return RowCellsAvailable(); }
  // Sets the zoom, clamped to 40..300, and shows it.
  void SetZoom(int zoom);
  // The standard style of every data cell.
  GridCellStyle& StandardStyle() { return standardStyle_; }
  // Every data column as wide as the longest line of its header needs (at least the grid's
  // default width): first-time widths for a grid whose headers are longer than the default.
  void FitWidthsToHeaders();
  // The width the longest line of a column's header needs, a character's room on either side.
  int HeaderWidth(int col);
  // No cell of the grid can be edited, whatever the column and cell styles say.
  void SetAllCellsStatic() { allCellsStatic_ = true; }
  // Sets the widths of the columns (entry 0 the row headers); missing ones get the default.
  void ApplyColumnWidths(const std::vector<int>& widths);
  // Stores the layout (guarded) and shows the columns as they now are.
  void StoreAndShowColumns();
  // The columns (their order, widths, headers and styles) and the zoom as they are: the step
  // returned shows them so again, storing and reading nothing.
  std::function<void()> KeepLayout();
  // The headers and column styles, by column (for views that reorder their columns).
  std::vector<std::string>& Headers() { return headers_; }
  std::vector<GridCellStyle>& ColumnStyles() { return columnStyles_; }
  std::vector<int>& Widths() { return widths_; }

  // The current cell, else the last current position clamped to the grid, else (1, 1).
  void CurrentOrLastCell(int& row, int& col);
  // Delete on a single cell: the empty text goes to the store as the grid stores a value, without
  // the view's check of typed text (an emptied number is stored as the table reads an empty
  // text). A choice cell takes only the texts of its list, and an empty one is none of them: it
  // is refused with a beep, as the store would otherwise write a choice the list does not have.
  void ClearCell(int row, int col);
  // Checks a text for (row, col): the choice list, then ValidateCellValue, then whether the
  // cell's column holds the number (GridCellStyle::HoldsNumber); false with the message to show
  // (empty: none) when refused.
  bool CheckCellText(int row, int col, std::string& text, std::string& message);
  // A refused text: the editor closes while the message is shown (with a beep), then, with
  // reopen, opens again on the cell with the typed text, which its cell shows meanwhile.
  void Refuse(int row, int col, const std::string& typed, const std::string& message, bool reopen);
  // The check of a typed text for the cell being left (ValidateCellValue through CheckCellText),
  // asked with the editor closed, so that a question the check asks is asked once: accepted,
  // text becomes its normal form and the answer is true; refused, the message, a beep and the
  // editor open again on the cell with the typed text, false.
  bool CheckTypedText(int row, int col, std::string& text);
  // Whether the text being checked is the current cell's, as the cell is left or its value
  // stored (CheckTypedText, and the store again of a value kept in its cell), rather than a text
  // a command puts into a cell (Replace, Paste). ValidateCellValue asks its questions only then.
  bool ValidatingCurrentCell() const { return validatingCurrentCell_; }
  // Stores a typed value that passed its check (text, its normal form), its cell showing what
  // was typed meanwhile: one the model cannot write is said not stored, naming what was typed,
  // with the engine's reason, once for the user's action, and stays in its cell as typed.
  void StoreTypedText(int row, int col, const std::string& typed, const std::string& text);

  // The layout guard: set while the grid lays out or saves its columns.
  bool m_bLayoutGuard = false;
  // Set while the current cell's text is checked (ValidatingCurrentCell).
  bool validatingCurrentCell_ = false;

 public:
  std::vector<std::string> m_columnNames;

 private:
  // The rows of the selection (whole rows only, or all), ascending and distinct.
  std::vector<int> SelectedRowList(bool wholeRowsOnly) const;
  // Runs one read of a cell (GetCellStyle, GetRowHeaderStyle) quietly: its answer, or false at
  // a database fault.
  template <class Read>
  bool ReadCell(Read&& read);

  IGridKit* kit_ = nullptr;
  std::vector<int> widths_;                  // per column, at 100 percent
  std::vector<std::string> headers_;         // per column
  std::vector<GridCellStyle> columnStyles_;  // per column
  GridCellStyle standardStyle_;
  int zoom_ = 100;
  int cellsNotRead_ = 0;
  bool allCellsStatic_ = false;
  int lastRow_ = 1;
  int lastCol_ = 1;
  // The text last refused with its editor reopened, until the editor closes on it once more.
  struct Refusal {
    int row = 0;
    int col = 0;
    std::string text;
  };
  std::optional<Refusal> refused_;
  // The text being checked, or refused (or being stored) with its message up, shown in its cell.
  std::optional<Refusal> refusalShown_;
  // A value typed into a cell that the document could not store, by the cell's row key and
  // column name, as it was typed; what the cell showed of the model when it was typed; when it
  // was typed (the later, the higher); and whether its field was seen to hold another value
  // since (NoteFieldsStoredSince).
  struct Unstored {
    std::int64_t rowKey = 0;
    std::string column;
    std::string text;
    std::string before;
    std::uint64_t typedAt = 0;
    bool storedSince = false;
  };
  std::vector<Unstored> unstored_;
  std::uint64_t typings_ = 0;
  // The row that shows a row key; 0 when none does.
  int RowOfKey(std::int64_t key) const;
  // A value typed kept in its cell after its store, the cell having shown `before` of the model
  // (a value typed over one kept keeps what the cell showed first).
  void KeepUnstored(int row, int col, const std::string& typed, const std::string& before);
  // Stores again a value kept in its cell (StoreTypedText), once its row can be read, its cell
  // still takes it and the user wants it over a value stored in the cell since; else it stays
  // there, said not stored when its row cannot be read, or goes when the user takes it back.
  void StoreAgain(int row, int col, const Unstored& value);
  // Whether a value kept should still be stored: the cell shows what it showed when the value was
  // typed and was not stored over since, or the user says to store it over what the cell shows
  // now (`before` becomes that).
  bool StillWanted(int row, int col, Unstored& value);
  // The values kept, named by their cells and in the order they were typed, for a notice.
  std::string UnstoredNames();
  void ForgetUnstored(int row, int col);
  CellsLastRead lastRead_;
};

// Moves the entries from..to of a list so that the first of them lands at dest; false (nothing
// moved) for a block or destination outside the list.
template <class T>
bool MoveListBlock(std::vector<T>& list, int from, int to, int dest) {
  const int size = static_cast<int>(list.size());
  if (from < 0 || to < from || to >= size) return false;
  const int count = to - from + 1;
  if (dest < 0 || dest + count > size || dest == from) return false;
  std::vector<T> block(list.begin() + from, list.begin() + to + 1);
  list.erase(list.begin() + from, list.begin() + to + 1);
  list.insert(list.begin() + dest, block.begin(), block.end());
  return true;
}

// Locks the grid's drawing for a scope; the previous state comes back at its end.
class GridDrawLock {
 public:
  explicit GridDrawLock(IGridKit& kit) : kit_(kit) { kit_.BeginBatch(); }
  ~GridDrawLock() { kit_.EndBatch(); }
  GridDrawLock(const GridDrawLock&) = delete;
  GridDrawLock& operator=(const GridDrawLock&) = delete;

 private:
  IGridKit& kit_;
};

}  // namespace galv
