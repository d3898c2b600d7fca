#pragma once
// The two small libraries a model carries for picking values when entering branches and
// templates: friction factors ([KFactorData], CKFactorSet) and resistances per 1000 length
// units ([RPerLData], CRperLSet), each value with a description. Rows have no key: they are
// known only by their place in the value order, and equal values may repeat. The selection
// dialog edits a library as a whole: the grid is filled from the table and, after OK, replaces
// it.
//
// Tests: tests/modeldb/value_library_sets_test.cpp.
#include <string>
#include <string_view>

#include "modeldb/model_recordset.h"
#include "modeldb/text_grid.h"

namespace galv {

// The columns of the selection dialog's grid.
enum LibraryGridColumn : int {
  LIBRARY_GRID_VALUE = 1,
  LIBRARY_GRID_DESCRIPTION = 2,
};

class CValueLibrarySet : public CModelRecordset {
 public:
  // Adds a row. 0.
  int AddValue(double value, std::string_view description);
  // Writes the rows in value order into grid rows 1, 2, 3 ... (the value with `decimals`
  // places), growing the grid to hold every row: the grid is written back as a whole, so a row
  // it did not show would be lost. 1 at once on an empty table (the grid untouched); 0 when the
  // set cannot be requeried.
  int FillGrid(TextGrid& grid, int decimals);
  // Replaces the table by the grid: every row is deleted, then each grid row with a value text
  // is added (the value read as far as it is a number), in grid order. 1.
  int SaveGrid(const TextGrid& grid);

  double m_dValue = 0.0;
  std::string m_strDescription;

 protected:
  // column: the value column's name; the value converts by rule and is kept within limit.
  CValueLibrarySet(CDaoDatabase* pDatabase, std::string table, const char* column,
                   const UnitRule& rule, const UnitLimit& limit);
};

class CKFactorSet : public CValueLibrarySet {
 public:
  explicit CKFactorSet(CDaoDatabase* pDatabase);

  int AddKFactor(double value, std::string_view description) {
    return AddValue(value, description);
  }
};

class CRperLSet : public CValueLibrarySet {
 public:
  // Resistances per length show five decimals.
  static constexpr int kGridDecimals = 5;

  explicit CRperLSet(CDaoDatabase* pDatabase);

  int AddRperL(double value, std::string_view description) { return AddValue(value, description); }
  int FillGrid(TextGrid& grid) { return CValueLibrarySet::FillGrid(grid, kGridDecimals); }
};

}  // namespace galv
