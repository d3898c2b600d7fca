#pragma once
// The base of every table view: a view of a document shown in a virtual grid, which stores no
// cell values. The view keeps an ordered list of column names (CGridModel) and the record id
// shown in each row; whenever the grid draws a cell it asks the view (GetStyleRowCol), and the
// view asks its recordset for the value of that column in that record.
//
// The base fixes the order of work (first update, column layout, cell supply, change batches,
// zoom, frozen columns, row filters, printing settings) and leaves the table's own parts to the
// virtual operations of CGridModel and below, which the concrete views override. It holds no
// window: the grid control is an IGridKit (the wx grid window on screen, HeadlessGridKit in
// tests), attached before the first update. CEditTableView (edit_table_view.h) adds editing,
// CDisplayTableView the read-only result tables.
//
// The document is seen through ITableViewDocument (table_view_document.h), so that the model's
// tables and the fan-curve file's list share the framework. Column layouts, zoom, frozen columns
// and the page setup are stored in the document under the view's name (GetViewName) and
// [MiscData] items (GetZoomItemName, GetFrozenItemName); a view without those names stores
// nothing.
//
// Cases: tests/tableviews/grid_view_test.cpp, grid_view_layout_test.cpp.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/model_view_base.h"
#include "gridkit/grid_model.h"
#include "gridkit/print_page_texts.h"
#include "gridkit/table_view_document.h"

namespace galv {

class ModelDocument;
class CDaoRecordset;
class CModelRecordset;

// The names of the columns of the recordset's table, in the table's own order (a table made by
// an older program, or upgraded, may hold them in another order than the recordset binds them).
std::vector<std::string> TableFieldOrder(const CDaoRecordset& set);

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
  // The orientation every print of the view takes: landscape, else portrait.
  bool landscape = false;
  bool horizontalLines = true;
  bool verticalLines = true;
};

class CKTRGridView : public CModelViewBase, public CGridModel {
 public:
  // Attaches the view to the model document.
  explicit CKTRGridView(ModelDocument& doc);
  ~CKTRGridView() override;

  // The model document of a view of the model (a view of another document has none).
  ModelDocument& GetDoc() const { return *modelDoc_; }
  bool HasModelDocument() const { return modelDoc_ != nullptr; }
  // The document as every table view sees it.
  ITableViewDocument& TableDocument() const { return *doc_; }

  // The first update: columns, rows, widths, print texts, zoom, frozen columns, (1, 1) current.
  virtual void OnInitialUpdate();

  // ==== The table's parts (virtual operations) =================================================
  // The base answers the column catalogue's caption and decimals (in the document's units).
  std::string GetColumnCaption(const std::string& name, bool withUnits) override;
  int GetColumnPrecision(const std::string& name) override;
  // Fills the row record ids in display order.
  virtual bool LoadRecordIDs() { return false; }
  // Applies one change record of another's batch; true when the grid needs a redraw.
  virtual bool ApplyAction(const CKTRAction& action) { return false; }
  // Stores and loads the column layout under the view's name.
  bool SaveColumnLayout() override;
  bool LoadColumnLayout(std::vector<int>& widths) override;
  // Writes the order of the row record ids back to the table ([Row]).
  virtual bool ReloadRecordIDs() { return false; }
  // First-time widths of the data columns when there is no stored layout: the base gives each
  // room for the longest line of its header.
  bool SetDefaultColumnWidths() override {
    FitWidthsToHeaders();
    return true;
  }
  // Reads the view's page setup into the print fields and works out the print metrics.
  virtual bool ApplyPrintSettings();
  virtual int GetSavedZoom();
  virtual void SaveZoom(int zoom);
  virtual int GetSavedFrozenCols();
  virtual void SaveFrozenCols(int count);
  // The Columns command with Shift and Ctrl held: the base does nothing; a view that shows every
  // column again (ShowEveryColumn) says so.
  virtual void ShowAllColumns() {}
  // The view's settings as they are (its columns, zoom and frozen columns, and what the concrete
  // view keeps besides): the step returned shows them so again, storing and reading nothing. A
  // command that could not store what it changed of them leaves the view as the model holds it
  // (model_document.h, Settings).
  virtual std::function<void()> KeepSettings();

  // Whether the row of a record is hidden by the view's filters; see ApplyRowFilters.
  virtual bool IsRecordHidden(std::int32_t id) const { return false; }
  // Whether the view's filters hide any record now. While none does and no row is hidden, no
  // row is asked (IsRecordHidden) whether it is.
  virtual bool HidesAnyRecord() const { return false; }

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
  int GetRowCount() const override { return static_cast<int>(m_rowRecordIDs.size()); }
  // Whether the view's filters hide the row.
  bool IsRowHidden(int row) const override {
    return row >= 1 && row <= static_cast<int>(rowHidden_.size()) && rowHidden_[row - 1];
  }

  // ==== Columns and rows ======================================================================
  // The first row showing the id, 0 when none.
  int FindRowByRecordID(std::int32_t id) const;
  // Rows from..to dragged so that the first lands at dest: the record ids follow and the new
  // order is written back.
  void MoveRows(int from, int to, int dest) override;

  int GetFrozenCols() const { return frozenCols_; }

  // ==== Commands ==============================================================================
  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CommandState& state) override;

  void OnColumns();
  void OnZoomIn();
  void OnZoomOut();
  void OnZoom100();
  void OnFreezeColumns();
  void OnUnfreezeColumns();
  void OnEditUndo();
  void OnEditRedo();
  void OnPageSetup();
  // Reverses every branch whose last computed flow is negative (ReverseNegativeBranches,
  // view_commands.h), then has every view reload its maps.
  void OnReverseNegativeBranches();
  // The selected cells (the current cell when nothing is selected) as tab-separated text.
  std::string SelectionText();
  // The column of the freeze command: the left column of the first selected range, else the
  // current cell's column; 0 when there is none.
  int FreezeAnchorColumn() const;

  // ==== Result tables =========================================================================
  // Whether the text is grey because the model changed since the results were computed.
  bool AreResultsStale() const { return resultsStale_; }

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

  // ==== Document updates (CModelViewBase) =====================================================
  // A value typed into a cell and kept there as the model could not store it: the model counts
  // as modified while it is, so that Close and Exit ask before it goes.
  bool HoldsUnstoredEdits() const override { return HoldsUnstoredValues(); }
  // Every update, then the caption again (a save may have given the document a new title).
  void OnUpdate(CViewBase* sender, long hint, CObject* hintObject) override;
  // The caption of the view's window: the document's title and the view's string.
  virtual std::string GetCaption() const;
  void ShowCaption();
  // The idle pass of the view's window: FetchMissingRecordsets.
  void OnIdle() override { FetchMissingRecordsets(); }

 protected:
  // Attaches the view to a document of another kind than the model.
  explicit CKTRGridView(std::unique_ptr<ITableViewDocument> doc);

  // Makes every column visible again (a hidden one at the grid's default width) and stores the
  // layout.
  void ShowEveryColumn();

  // Another's batch: every record through ApplyAction under one drawing lock, one redraw.
  void OnChanges(const CKTRMultiAction& batch) override;
  // The rows an undo or redo left to be loaded (LoadRowsAfterChanges), loaded.
  void OnReplayEnd() override;
  void OnRedraw() override;
  // A record of another's batch changes which records the rows show: ApplyAction asks for the
  // rows to be loaded again (LoadRecordIDs), once after the batch's records, or once at the end
  // of an undo or redo, whose every element comes as a batch of its own. Each record used to
  // load every row again.
  void LoadRowsAfterChanges() { loadRows_ = true; }
  // The recordsets go while the model is saved: nothing is drawn from them until they return.
  // A fetch that fails as they return (the database answers no read) leaves the view without
  // rows: it shows none and takes no input until a later fetch has them (FetchMissingRecordsets).
  void OnDatabaseClosing() override;
  void OnDatabaseReopened() override;
  void OnOtherHint(long hint, CObject* hintObject) override;
  // Fetches the view's recordsets (again after the database was reopened); false when one could
  // not be had.
  virtual bool FetchRecordsets() { return true; }

  // The document's unit system (1 metric, 0 imperial).
  int Units() const override;
  // A row's record id.
  std::int64_t RowKey(int row) const override {
    return row >= 1 && row <= static_cast<int>(m_rowRecordIDs.size()) ? m_rowRecordIDs[row - 1]
                                                                      : -row;
  }
  bool DocumentAnswers() override { return doc_->AnswersReads(); }
  bool RowCellsAvailable() const override { return !databaseClosed_ && !recordsetsMissing_; }
  // The recordsets a fetch missed, fetched again (their fault reported as the action has it).
  bool FetchRowCells() override;
  // The row count of the view changed (rows added, inserted, removed or reloaded): the grid
  // takes the new count and the hidden rows follow their records. Only the rows whose records
  // moved, and those of the records whose filters were asked again (RefilteredRecord), are
  // asked whether they are hidden: the others keep what they were told.
  void SyncRows();
  // Asks IsRecordHidden of every row again and hides the rows it answers for, in one pass of
  // the grid (nothing is asked of the grid while no row is or was hidden). The view calls it
  // whenever its filters change.
  void ApplyRowFilters();
  // The filters of one record were asked again (the record's row follows at the next SyncRows).
  void RefilteredRecord(std::int32_t id);
  // The cell of a column in the record of a row, as the recordset gives it; false when the row
  // or the record is not there. A database fault is raised (the cell supply reports it quietly).
  bool GetRecordsetCell(CModelRecordset* set, int row, const std::string& name,
                        GridCellStyle& style);
  // Grey (stale) or black text for the whole table.
  void ShowResultsStale(bool stale);
  // The results went out of date (change kind 4): grey text; false when it was grey already.
  bool MarkResultsStale();
  // At the first update: grey when the model changed since the last run.
  void ShowResultsStaleIfModified();
  // The rows in the order of the branch table ([Row] of the branches), for the branches that
  // have a row; rows of other records keep their order after them; the view's [Row] follows
  // (ReloadRecordIDs).
  void ReloadRowsInBranchOrder();

 public:
  std::vector<std::int32_t> m_rowRecordIDs;

 private:
  // The hidden state of each row from ApplyRowFilters (empty while no row is hidden).
  void RefreshHiddenRows();
  // The hidden state of the rows after the rows changed (SyncRows): asked again only of the
  // rows that are not where they were at the last asking and of the records refiltered since.
  // A replay that brings back thousands of rows one batch after another used to ask every row
  // of the table once for each of them.
  void FollowHiddenRows();
  // The grid told the rows' hidden state, when it changed.
  void ShowHiddenRows(std::vector<bool> hidden);
  // The recordsets that a fetch could not have since the database was reopened are fetched
  // again (a fault meanwhile shown to no one), at every update, and at the idle pass of the
  // view's window: once the database answers, the rows are drawn again.
  void FetchMissingRecordsets();

  std::unique_ptr<ITableViewDocument> doc_;
  ModelDocument* modelDoc_ = nullptr;
  std::vector<bool> rowHidden_;  // per row, while any row is hidden
  // The rows' records when their hidden state was last asked (while any row is hidden), and
  // the records whose filters were asked again since.
  std::vector<std::int32_t> hiddenRowsAskedFor_;
  std::vector<std::int32_t> refiltered_;
  // The rows are to be loaded again (LoadRowsAfterChanges).
  bool loadRows_ = false;
  int frozenCols_ = 0;
  bool databaseClosed_ = false;
  bool lockedForClose_ = false;     // the grid's drawing was locked when the database closed
  bool recordsetsMissing_ = false;  // the last fetch of the recordsets could not have them all
  bool resultsStale_ = false;
  PrintMetrics printMetrics_;
  PrintPageTexts pageTexts_;
};

}  // namespace galv
