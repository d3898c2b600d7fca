#pragma once
// The base of every table in which the user types values and appends, inserts or deletes rows.
// The grid's editing protocol (grid_model.h) checks a typed value (ValidateCellValue) before
// the cursor may leave the cell and stores an accepted one (StoreCellValue, as a rule one
// undoable change of the document); rows come and go through CreateRecord, InsertRecords and
// DeleteRecords. Tab and Enter move over the editable cells; a refused value keeps the editor
// open with the typed text and shows the message.
//
// Cases: tests/tableviews/edit_table_view_test.cpp.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/dao/dao_exception.h"
#include "platform/dao/fault_reports.h"
#include "gridkit/grid_view.h"

namespace galv {

class CEditTableView : public CKTRGridView {
 public:
  using CKTRGridView::CKTRGridView;

  // ==== The table's parts (virtual operations) =================================================
  // (StoreCellValue and ValidateCellValue are CGridModel's.)
  // A new record at the end of the table; its id, or -1 when none was made.
  virtual std::int32_t CreateRecord() { return -1; }
  // Deletes the records of rows firstRow..lastRow; true when done.
  virtual bool DeleteRecords(int firstRow, int lastRow) { return false; }
  // count new records to appear before row, their ids in display order into newIDs.
  virtual bool InsertRecords(int row, int count, std::vector<std::int32_t>& newIDs) {
    return false;
  }
  // The undo action of the view's edits (the name of a Replace All).
  virtual unsigned GetEditActionId() const { return 0; }
  // The row commands.
  virtual void OnAppendRow();
  virtual void OnInsertRows();
  virtual void OnDeleteRows();

  // ==== Editing ===============================================================================
  // (The check and store of a typed value, StoreCurrentCell, StoreStyleRowCol and
  // CommitClosedEdit, are CGridModel's.) A database failure of the store is shown.
  bool StoreStyleRowCol(int row, int col, const std::string& text) override;
  bool ProcessKeys(GridKey key, unsigned modifiers) override;

  // The index of the last entry equal to the id in the row record ids, -1 when absent.
  int FindRowIndexByRecordID(std::int32_t id) const;
  // A record deleted by another view, a dialog or an undo: its row goes and the order of the
  // rows left is stored as after a delete of the view's own. False when no row shows it.
  bool RemoveRowOfRecord(std::int32_t id);
  // A record added elsewhere: a row at the end, the order stored. False when a row shows it
  // already (one record, one row, whoever added it).
  bool AppendRowOfRecord(std::int32_t id);

  // ==== Commands ==============================================================================
  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CommandState& state) override;
  // The rule of the insert and delete commands: rows, and a selected (or current) data row.
  bool CanChangeSelectedRows();

  // ==== Replace ===============================================================================
  // The current cell, when it matches and may change, takes its text with the matches replaced
  // (the whole text for a whole-cell request), checked and stored like a typed value; then the
  // next match becomes current. False when the value was refused (its message shown).
  bool OnReplace(const FindRequest& request, const std::string& replacement);
  // The same for every matching cell that may change, from the first row on; stops at the first
  // refusal. Answers how many cells took the replacement.
  int OnReplaceAll(const FindRequest& request, const std::string& replacement);

  // ==== Paste =================================================================================
  // The clipboard's cells (tab-separated, a line per row, as Copy puts them there) into the
  // cells from the first selected (or the current) cell on, each checked and stored like a typed
  // value, as one change and one undo step; a refused value ends the paste there with its
  // message. Cells that cannot change are passed over. Answers how many cells took a value.
  int OnPaste();
  bool CanPaste() const;

 protected:
  // Runs one of the view's changes of the model; a database failure (the change rolled back by
  // its batch) is shown to the user and answers `failed`.
  template <class Change, class Result>
  static Result ShowingDatabaseErrors(Change&& change, Result failed) {
    // The user's change: the fault it meets is told once, however many of its parts meet it
    // (the store, the end of its batch, the views that then read).
    FaultReportAction action;
    try {
      return change();
    } catch (const CDaoException& e) {
      ShowDatabaseError(e);
      return failed;
    }
  }
  static void ShowDatabaseError(const CDaoException& e);
  // Runs one change of the table's records (a CreateRecord, InsertRecords or DeleteRecords) in a
  // batch of the document sent from this view and named by actionId (0: none); with recordUndo,
  // recorded as one undo step of that name. The batch ends with Commit() once the recording has
  // ended: records whose change cannot be written (a full disk) raise the database's error,
  // which the row commands show, and their rows are not shown.
  void CommitRecordChange(const std::function<void()>& change, unsigned actionId = 0,
                          bool recordUndo = false);
  // The column catalogue's check of a typed value in the model's unit system: true, the text
  // in its normal form; false with the catalogue's message.
  bool ValidateByCatalogue(const std::string& name, std::string& text, std::string& message);
  // After DeleteRecords: the order of the rows left is written back (ReloadRecordIDs).
  virtual void StoreOrderAfterDelete() { ReloadRecordIDs(); }

 private:
  // The text of the cell with the request's matches replaced.
  std::string Replaced(int row, int col, const FindRequest& request,
                       const std::string& replacement);
  // Checks and stores the text of one cell as if typed; false when refused (message shown).
  bool PutCellText(int row, int col, std::string text);
  // The same for the replaced text of one cell.
  bool ReplaceCell(int row, int col, const FindRequest& request, const std::string& replacement);
};

// The base of the read-only result tables: every cell static, Undo, Redo and Paste off.
class CDisplayTableView : public CKTRGridView {
 public:
  using CKTRGridView::CKTRGridView;

  void OnInitialUpdate() override;
  bool OnUpdateCommand(unsigned id, CommandState& state) override;
};

}  // namespace galv
