#pragma once
// The base of every table view: a view of the model document shown in a virtual grid, which
// stores no cell values. The view keeps an ordered list of column names and the record id shown
// in each row; whenever the grid draws a cell it asks the view (GetStyleRowCol), and the view
// asks its recordset for the value of that column in that record.
//
// The base fixes the order of work (first update, column layout, cell supply, change batches,
// zoom, frozen columns, printing settings) and leaves the table's own parts to the virtual
// operations below, which the concrete views override. It holds no window: the grid control is
// an IGridKit (the wx grid window on screen, HeadlessGridKit in tests), attached before the first
// update. CEditTableView (edit_table_view.h) adds editing, CDisplayTableView the read-only
// result tables.
//
// Column layouts, zoom, frozen columns and the page setup are stored in the model under the
// view's name (GetViewName) and [MiscData] items (GetZoomItemName, GetFrozenItemName); a view
// without those names stores nothing.
//
// Coordinates: data rows and columns from 1; row 0 is the column-header row, column 0 the
// row-header column. Widths are pixels at 100 percent; 0 hides a column.
//
// Cases: tests/tableviews/grid_view_test.cpp, grid_view_layout_test.cpp.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/model_view_base.h"
#include "tableviews/model/grid_cell_style.h"
#include "tableviews/model/grid_kit.h"
#include "tableviews/model/print_page_texts.h"
#include "tableviews/model/table_view_document.h"

namespace galv {

class CGalvwinDoc;
class CModelRecordset;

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

// The print settings as the printout uses them, in points (1/72 inch).
struct PrintMetrics {
  int leftMargin = 72;
  int rightMargin = 72;
  int topMargin = 72;
  int bottomMargin = 72;
  // From the top of the page to the header, and from the bottom of the page to the footer.
  int headerDistance = 44;
  int footerDistance = 76;
  int fontSize = 8;
  bool landscape = false;
  bool horizontalLines = true;
  bool verticalLines = true;
};

class CKTRGridView : public CModelViewBase {
 public:
  static constexpr int kMinZoom = 40;
  static constexpr int kMaxZoom = 300;
  static constexpr int kZoomStep = 10;

  // Attaches the view to the model document.
  explicit CKTRGridView(CGalvwinDoc& doc);
  ~CKTRGridView() override;
  CKTRGridView(const CKTRGridView&) = delete;
  CKTRGridView& operator=(const CKTRGridView&) = delete;

  // The model document of a view of the model (a view of another document has none).
  CGalvwinDoc& GetDoc() const { return *modelDoc_; }
  // The document as every table view sees it.
  ITableViewDocument& TableDocument() const { return *doc_; }
  // The grid control; the window attaches itself before the first update.
  void AttachKit(IGridKit* kit) { kit_ = kit; }
  IGridKit* GetKit() const { return kit_; }

  // The first update: columns, rows, widths, print texts, zoom, frozen columns, (1, 1) current.
  virtual void OnInitialUpdate();

  // ==== The table's parts (virtual operations) =================================================
  // Empties the column names, adds the row-header caption as entry 0 and one entry per column.
  virtual bool BuildColumnList() { return false; }
  // Text lines of the header row.
  virtual int GetHeaderLineCount() { return 3; }
  // The header text of a column (withUnits: with the unit line of the model's unit system). The
  // base answers the column catalogue's caption.
  virtual std::string GetColumnCaption(const std::string& name, bool withUnits);
  // The column-wide style; true when it set something. The base gives a fixed-decimal number
  // format when GetColumnPrecision is not -1.
  virtual bool GetColumnStyle(const std::string& name, GridCellStyle& style);
  // The catalogue's decimals of the column in the model's unit system (-1: none).
  virtual int GetColumnPrecision(const std::string& name);
  // The value and look of data cell (row, column of that name); record m_rowRecordIDs[row - 1].
  virtual bool GetCellStyle(int row, const std::string& name, GridCellStyle& style) {
    return false;
  }
  // Fills the row record ids in display order.
  virtual bool LoadRecordIDs() { return false; }
  // The row-header cell of a row; the base leaves the row number.
  virtual bool GetRowHeaderStyle(int row, GridCellStyle& style) { return false; }
  // Applies one change record of another's batch; true when the grid needs a redraw.
  virtual bool ApplyAction(const CKTRAction& action) { return false; }
  // Stores and loads the column layout under the view's name.
  virtual bool SaveColumnLayout();
  virtual bool LoadColumnLayout(std::vector<int>& widths);
  // Writes the order of the row record ids back to the table ([Row]).
  virtual bool ReloadRecordIDs() { return false; }
  // First-time widths of the data columns when there is no stored layout.
  virtual bool SetDefaultColumnWidths() { return false; }
  // Reads the view's page setup into the print fields and works out the print metrics.
  virtual bool ApplyPrintSettings();
  virtual int GetSavedZoom();
  virtual void SaveZoom(int zoom);
  virtual int GetSavedFrozenCols();
  virtual void SaveFrozenCols(int count);
  // Makes every column visible again and stores the layout.
  virtual void ShowAllColumns();

  // Whether the row of a record is hidden by the view's filters; see ApplyRowFilters.
  virtual bool IsRecordHidden(std::int32_t id) const { return false; }
  // A double click on data cell (row, col); true when the view acted on it (otherwise the grid
  // starts editing the cell).
  virtual bool OnCellDoubleClick(int row, int col) { return false; }

  // The view's window became the active one (after the main frame showed the view kind's bars).
  virtual void OnActivated() {}
  // The user chose the entry at index of the group list in the view kind's filter bar.
  virtual void OnGroupListChoice(int index) {}

  // The resource string that follows the document's title in the caption of the view's window
  // (0: the view sets none).
  virtual unsigned GetCaptionStringId() const { return 0; }
  // The names the view stores its settings under; empty: not stored.
  virtual std::string GetViewName() const { return std::string(); }
  virtual std::string GetZoomItemName() const { return std::string(); }
  virtual std::string GetFrozenItemName() const { return std::string(); }

  // The grid's row count.
  virtual int GetRowCount() const { return static_cast<int>(m_rowRecordIDs.size()); }
  int GetColCount() const;

  // ==== Cell supply ===========================================================================
  // The composed style of any cell: the standard style, the column's style, the cell's own.
  // Header cells carry their captions; nothing is supplied while the database is closed.
  GridCellStyle GetStyleRowCol(int row, int col);
  // The text the grid shows in a cell.
  std::string GetCellText(int row, int col);
  const std::string& GetColumnHeader(int col) const;
  std::string GetRowHeaderText(int row);
  // Whether a data cell is editable (enabled, not static) and whether it is read-only. A
  // hidden row has no editable cell.
  bool IsEditableCell(int row, int col);
  // Whether the view's filters hide the row.
  bool IsRowHidden(int row) const {
    return row >= 1 && row <= static_cast<int>(rowHidden_.size()) && rowHidden_[row - 1];
  }
  // The grid stores a value into a cell: for an editable data cell StoreCellValue; answers
  // whether the view took it. The grid keeps nothing of its own.
  virtual bool StoreStyleRowCol(int row, int col, const std::string& text) { return false; }
  // Stores and checks the current cell's pending edit; false when the value was refused (the
  // editor stays open with it).
  virtual bool StoreCurrentCell();
  // Handles a key-down; true when the view consumed it, false when the grid handles it. The
  // base leaves every key to the grid.
  virtual bool ProcessKeys(GridKey key, unsigned modifiers) { return false; }

  // ==== Columns and rows ======================================================================
  void LayoutColumns();
  // LayoutColumns under the drawing lock (columns changed: units converted and the like).
  void RelayoutColumns();
  void SetColumnHeader(int col);
  // The header of a column: its caption with the unit line, or, for a column the catalogue has
  // no caption for, its name broken into lines at its blanks.
  std::string HeaderText(const std::string& name);
  void ApplyColumnStyle(int col);
  // GetColumnCaption without units, or the name, with line breaks as blanks.
  std::string GetListCaption(const std::string& name);
  // The entry of the name (exact), 0 when none.
  int FindColumnByName(const std::string& name) const;
  // The first row showing the id, 0 when none.
  int FindRowByRecordID(std::int32_t id) const;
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
  // The same, with the row selected as a whole (a branch shown at another window's request).
  void SelectRowAsCurrent(int row);

  int GetColumnWidth(int col) const;
  // Sets a column's width at 100 percent (0 hides it); the layout is stored by the caller.
  void SetColumnWidth(int col, int width);
  bool IsColumnHidden(int col) const { return GetColumnWidth(col) == 0; }
  // The grid's notices of what the user did: a column's width changed (width at the current
  // zoom), columns from..to dragged so that the first lands at dest, rows likewise.
  void OnColumnResized(int col, int zoomedWidth);
  void MoveCols(int from, int to, int dest);
  virtual void MoveRows(int from, int to, int dest);

  int GetZoom() const { return zoom_; }
  int GetFrozenCols() const { return frozenCols_; }
  // The width of a column on screen at the current zoom.
  int ZoomedWidth(int col) const;
  int HeaderRowHeight() const;

  // ==== Commands ==============================================================================
  // Runs a command of the view; false when the view has none of that id.
  virtual bool OnCommand(unsigned id);
  // The state of a command's menu item; false when the view has none of that id.
  virtual bool OnUpdateCommand(unsigned id, CommandState& state);

  void OnColumns();
  void OnZoomIn();
  void OnZoomOut();
  void OnZoom100();
  void OnFreezeColumns();
  void OnUnfreezeColumns();
  void OnEditUndo();
  void OnEditRedo();
  void OnPageSetup();
  // The selected cells (the current cell when nothing is selected) as tab-separated text.
  std::string SelectionText();
  // The column of the freeze command: the left column of the first selected range, else the
  // current cell's column; 0 when there is none.
  int FreezeAnchorColumn() const;

  // ==== Find ==================================================================================
  // Whether the shown text of a data cell holds what the request looks for.
  bool CellMatches(int row, int col, const FindRequest& request);
  // The next cell after the current one (before it, going back) whose text matches, along the
  // rows and round the table once, over the rows and columns that are shown; it becomes
  // current. False, after saying so, when no cell matches. A refused pending edit stops it.
  bool OnFindNext(const FindRequest& request);

  // ==== Printing ==============================================================================
  const PrintMetrics& GetPrintMetrics() const { return printMetrics_; }
  PrintPageTexts& PageTexts() { return pageTexts_; }
  const PrintPageTexts& PageTexts() const { return pageTexts_; }
  // Before each page's texts are printed: header line 2 holds the model's path (its title when
  // it has none) and, when the file can be read, its time of last change.
  void OnPrintHeaderAndFooter();

  // Print fields (inches, points), read from the page setup at every print.
  double m_dLeftMargin = 1.0;
  double m_dRightMargin = 1.0;
  double m_dTopMargin = 1.0;
  double m_dBottomMargin = 1.0;
  int m_nLandscape = 0;
  int m_nPrintFontSize = 8;
  bool m_bPrintHorzLines = true;
  bool m_bPrintVertLines = true;

 protected:
  // Attaches the view to a document of another kind than the model.
  explicit CKTRGridView(std::unique_ptr<ITableViewDocument> doc);

  // ==== Document updates (CModelViewBase) =====================================================
 public:
  // Every update, then the caption again (a save may have given the document a new title).
  void OnUpdate(CViewBase* sender, long hint, CObject* hintObject) override;
  // The caption of the view's window: the document's title and the view's string.
  std::string GetCaption() const;
  void ShowCaption();

 protected:
  // Another's batch: every record through ApplyAction under one drawing lock, one redraw.
  void OnChanges(const CKTRMultiAction& batch) override;
  void OnRedraw() override;
  // The recordsets go while the model is saved: nothing is drawn from them until they return.
  void OnDatabaseClosing() override;
  void OnDatabaseReopened() override;
  void OnOtherHint(long hint, CObject* hintObject) override;
  // Fetches the view's recordsets again after the database was reopened.
  virtual void FetchRecordsets() {}

  IGridKit& Kit() const { return *kit_; }
  // The model's unit system (1 metric, 0 imperial).
  int Units() const;
  // The row count of the view changed (rows added, inserted, removed or reloaded): the grid
  // takes the new count and the hidden rows follow their records.
  void SyncRows();
  // Asks IsRecordHidden of every row again and hides the rows it answers for, in one pass of
  // the grid (nothing is asked of the grid while no row is or was hidden).
  void ApplyRowFilters();
  // Sets the zoom, clamped to 40..300, and shows it.
  void SetZoom(int zoom);
  // The standard style of every data cell.
  GridCellStyle& StandardStyle() { return standardStyle_; }
  // The cell of a column in the record of a row, as the recordset gives it; false when the row
  // or the record is not there.
  bool GetRecordsetCell(CModelRecordset* set, int row, const std::string& name,
                        GridCellStyle& style);
  // Every data column as wide as the longest line of its header needs (at least the grid's
  // default width): first-time widths for a view whose headers are longer than the default.
  void FitWidthsToHeaders();
  // No cell of the view can be edited, whatever the column and cell styles say.
  void SetAllCellsStatic() { allCellsStatic_ = true; }
  // The layout guard: set while the view lays out or saves its columns.
  bool m_bLayoutGuard = false;

 public:
  std::vector<std::string> m_columnNames;
  std::vector<std::int32_t> m_rowRecordIDs;

 private:
  // The rows of the selection (whole rows only, or all), ascending and distinct.
  std::vector<int> SelectedRowList(bool wholeRowsOnly) const;
  void ApplyColumnWidths(const std::vector<int>& widths);
  // Stores the layout (guarded) and shows the columns as they now are.
  void StoreAndShowColumns();

  // The hidden state of each row from ApplyRowFilters (empty while no row is hidden).
  void RefreshHiddenRows();

  std::unique_ptr<ITableViewDocument> doc_;
  CGalvwinDoc* modelDoc_ = nullptr;
  IGridKit* kit_ = nullptr;
  std::vector<bool> rowHidden_;                // per row, while any row is hidden
  std::vector<int> widths_;                    // per column, at 100 percent
  std::vector<std::string> headers_;           // per column
  std::vector<GridCellStyle> columnStyles_;    // per column
  GridCellStyle standardStyle_;
  int zoom_ = 100;
  int frozenCols_ = 0;
  bool databaseClosed_ = false;
  bool lockedForClose_ = false;  // the grid's drawing was locked when the database closed
  bool allCellsStatic_ = false;
  PrintMetrics printMetrics_;
  PrintPageTexts pageTexts_;
};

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
