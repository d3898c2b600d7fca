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
#include <string>
#include <vector>

#include "tableviews/model/grid_view.h"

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
  // The row commands.
  virtual void OnAppendRow();
  virtual void OnInsertRows();
  virtual void OnDeleteRows();

  // ==== Editing ===============================================================================
  // (The check and store of a typed value, OnValidateCell, StoreCurrentCell, StoreStyleRowCol
  // and CommitClosedEdit, are CGridModel's.)
  bool ProcessKeys(GridKey key, unsigned modifiers) override;

  // The index of the last entry equal to the id in the row record ids, -1 when absent.
  int FindRowIndexByRecordID(std::int32_t id) const;

  // ==== Commands ==============================================================================
  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CommandState& state) override;
  // The rule of the insert and delete commands: rows, and a selected (or current) data row.
  bool CanChangeSelectedRows();
};

// The base of the read-only result tables: every cell static, Undo, Redo and Paste off.
class CDisplayTableView : public CKTRGridView {
 public:
  using CKTRGridView::CKTRGridView;

  void OnInitialUpdate() override;
  bool OnUpdateCommand(unsigned id, CommandState& state) override;
};

}  // namespace galv
