#pragma once
// The base of every table in which the user types values and appends, inserts or deletes rows.
// It turns the grid's editing into a fixed protocol: a typed value is checked
// (ValidateCellValue) before the cursor may leave the cell, an accepted one is stored
// (StoreCellValue, as a rule one undoable change of the document), and rows come and go through
// CreateRecord, InsertRecords and DeleteRecords. Tab and Enter move over the editable cells; a
// refused value keeps the editor open with the typed text and shows the message.
//
// Editable cell: a data cell whose composed style is enabled and not static. Read-only cells
// are editable in that sense (the cursor keys stop on them) but cannot be changed.
//
// Cases: tests/tableviews/edit_table_view_test.cpp.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/dao/dao_exception.h"
#include "tableviews/model/grid_view.h"

namespace galv {

class CEditTableView : public CKTRGridView {
 public:
  using CKTRGridView::CKTRGridView;

  // ==== The table's parts (virtual operations) =================================================
  // Stores the text of data cell (row, column of that name); true when the view took it.
  virtual bool StoreCellValue(int row, const std::string& name, const std::string& text) {
    return false;
  }
  // Checks a typed text: true accepts it (possibly rewritten into its normal form), false
  // refuses it with the message to show (an empty message: refused without one). The base
  // accepts everything.
  virtual bool ValidateCellValue(const std::string& name, std::string& text,
                                 std::string& message, int row) {
    return true;
  }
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
  // The check of the cell being left: the editor's text through ValidateCellValue; refused:
  // message, beep, the cell scrolled back into view, false; accepted: the normal form back into
  // the editor, true.
  bool OnValidateCell(int row, int col);
  // Checks, then stores the pending edit and closes the editor; false when refused (the editor
  // stays open with the typed text). True when nothing was being edited.
  bool StoreCurrentCell() override;
  // The grid's store of a value into a cell: StoreCellValue for an editable data cell that is
  // not read-only and takes the text (a choice cell only one of its choices).
  bool StoreStyleRowCol(int row, int col, const std::string& text) override;
  // A text that reached the grid's store without the view's check (the editor closed on its
  // own, when the grid lost the focus): checked like a typed value and stored when accepted;
  // false when refused (message and beep shown, the editor opened again with it). The editor
  // closing once more on the text just refused (a message box took the focus from it) only
  // opens it again.
  bool CommitClosedEdit(int row, int col, std::string text);

  bool ProcessKeys(GridKey key, unsigned modifiers) override;

  // The next editable cell after (row, col) along the row and the following rows (no wrap),
  // and the same backwards; false when there is none.
  bool FindNextEditableCell(int& row, int& col);
  bool FindPrevEditableCell(int& row, int& col);
  // The index of the last entry equal to the id in the row record ids, -1 when absent.
  int FindRowIndexByRecordID(std::int32_t id) const;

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

 protected:
  // Runs one of the view's changes of the model; a database failure (the change rolled back by
  // its batch) is shown to the user and answers `failed`.
  template <class Change, class Result>
  static Result ShowingDatabaseErrors(Change&& change, Result failed) {
    try {
      return change();
    } catch (const CDaoException& e) {
      ShowDatabaseError(e);
      return failed;
    }
  }
  static void ShowDatabaseError(const CDaoException& e);
  // After DeleteRecords: the order of the rows left is written back (ReloadRecordIDs).
  virtual void StoreOrderAfterDelete() { ReloadRecordIDs(); }
  // The current cell, else the last current position clamped to the table, else (1, 1).
  void CurrentOrLastCell(int& row, int& col);
  // Delete on a single cell: a cell that may change is cleared through the same check as typed
  // text (an empty number is refused with its message).
  void ClearCell(int row, int col);
  // Checks a text for (row, col): the choice list, then ValidateCellValue; false with the
  // message to show (empty: none) when refused.
  bool CheckCellText(int row, int col, std::string& text, std::string& message);
  // A refused text: the editor closes while the message is shown (with a beep), then, with
  // reopen, opens again on the cell with the typed text.
  void Refuse(int row, int col, const std::string& typed, const std::string& message,
              bool reopen);

 private:
  // The text of the cell with the request's matches replaced.
  std::string Replaced(int row, int col, const FindRequest& request,
                       const std::string& replacement);
  // Checks and stores the replaced text of one cell; false when refused (message shown).
  bool ReplaceCell(int row, int col, const FindRequest& request, const std::string& replacement);

  int lastRow_ = 1;
  int lastCol_ = 1;
  // The text last refused with its editor reopened, until the editor closes on it once more.
  struct Refusal {
    int row = 0;
    int col = 0;
    std::string text;
  };
  std::optional<Refusal> refused_;
};

// The base of the read-only result tables: every cell static, Undo, Redo and Paste off.
class CDisplayTableView : public CKTRGridView {
 public:
  using CKTRGridView::CKTRGridView;

  void OnInitialUpdate() override;
  bool OnUpdateCommand(unsigned id, CommandState& state) override;
};

}  // namespace galv
