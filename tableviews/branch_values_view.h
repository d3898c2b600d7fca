#pragma once
// The base of the two tables in which branch values are typed: the branch input table (one row
// per branch) and the branch template table (one row per template). Both show the branch
// columns by the same rules and let the user move and type through them the same way:
//   - the column styles: drop-down lists of the recordset's choices (left-aligned or centred),
//     plain texts, the computed columns grey and static; a cell the record's type, airway
//     profile or template masks leave out is static (the cursor passes over it);
//   - the Enter key, which stops only at the data-entry columns and appends a record after the
//     last one; Shift+Enter inserts a record after the current row (where the table inserts);
//     F3 and a double click choose a K factor or R per L; the keypad's 1 to 4 set the type;
//     Delete removes the selected whole rows;
//   - the commands both tables share: the run (after the value being typed is in), the branch
//     code and group dialogs, the K factor and R per L selections, and no copy or paste.
// The concrete table supplies its recordset, the type of a row's record and what a chosen
// K factor or R per L does to it.
//
// Cases: tests/tableviews/branch_input_view_test.cpp, branch_template_view_test.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "gridkit/edit_table_view.h"

namespace galv {

class CModelRecordset;

class CBranchValuesView : public CEditTableView {
 public:
  using CEditTableView::CEditTableView;

  // The Enter key's columns (see FindNextEntryCell).
  void OnInitialUpdate() override;

  // ==== The table's parts =====================================================================
  int GetHeaderLineCount() override { return 4; }
  // What both tables do with another's change: the columns of the new unit system; a redraw
  // for the code lists (the cells take the recordset's current lists as they are drawn) and
  // for changes of branch values shown beside the table's own. False for any other kind.
  bool ApplyAction(const CKTRAction& action) override;
  bool GetColumnStyle(const std::string& name, GridCellStyle& style) override;
  bool GetCellStyle(int row, const std::string& name, GridCellStyle& style) override;

  // ==== Keys and the mouse ====================================================================
  bool ProcessKeys(GridKey key, unsigned modifiers) override;
  bool OnCellDoubleClick(int row, int col) override;
  // The next cell after (row, col), along the row and then the following rows, that can be
  // edited and lies in a data-entry column; false (row, col unchanged) when there is none.
  bool FindNextEntryCell(int& row, int& col);
  bool IsEntryColumn(const std::string& name) const;

  // ==== Commands ==============================================================================
  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CommandState& state) override;
  // The fan, fixed quantity or fire contaminant of the selected row's record (a double click
  // on "FQi" too); the base has none.
  virtual void OnFanOrFixedQ() {}
  // F3, the double click and the commands: the K factor (R per L) selection for the record of
  // (row, col) (0, 0: the current cell) when col is the "KFactor" ("RPerL") column. 0 for
  // another column; else 1 (the selection ran when the record's type takes the value).
  int SelectKFactorForCell(int row, int col);
  int SelectRPerLForCell(int row, int col);

 protected:
  // The recordset whose cells the table shows.
  virtual CModelRecordset* ValuesSet() const = 0;
  // [Type] of a record, -1 when it is not found.
  virtual int RecordType(std::int32_t id) = 0;
  // The library selection for the record of a row whose type takes the value.
  virtual void RunFactorSelection(int row, bool kFactor) = 0;
  // [Row] of a record; false when it is not found.
  virtual bool RecordRow(std::int32_t id, std::int32_t& row) = 0;
  // A record another's change added takes its place among the rows: a new one (no row yet)
  // last, with the next row number written; one brought back (an undo of its deletion, a redo
  // of its addition) before the first row numbered as high as the row it had.
  void PlaceAddedRecord(std::int32_t id);
  // The record of a row, -1 outside the table.
  std::int32_t RecordOfRow(int row) const;
  // The current cell's row and column name, false without a current data cell.
  bool CurrentCell(int& row, std::string& name) const;

 private:
  // Shift+Enter: a blank record after the current row.
  void InsertRecordAfterCurrent();
  // The keypad's type keys: the type's text stored into the current "Type" cell.
  bool SetTypeOfCurrentCell(unsigned typeStringId);
  int SelectFactorForCell(int row, int col, bool kFactor);
  // Whether the record of the current cell's row has the type of the selection.
  bool CurrentCellTakesFactor(bool kFactor);

  std::vector<std::string> entryColumns_;
};

}  // namespace galv
