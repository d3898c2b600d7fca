#pragma once
// The grids of the two selection dialogs: the airway templates of the model (one row each,
// shown only: what would be typed there is kept nowhere; the dialog answers the id of the row
// chosen) and the library of K factors or resistances per
// length (the user may edit it in place; the dialog answers the value text of the row chosen).
//
// The library grid has 40 rows, or one row per entry of a library that holds more: the document
// writes the whole grid back as the new library, so no entry may be left out of it.
//
// Cases: tests/dialogs/dialog_grids_test.cpp.
#include <cstdint>
#include <string>

#include "gridkit/dialog_grid.h"

namespace galv {

class CTemplateDataGrid : public CDialogGrid {
 public:
  // The grid's columns: 0 the row, 1 the template name, 2 the description, 3 the template id.
  static constexpr int kIdColumn = 3;

  CTemplateDataGrid(TextGrid& data, int units);

  // The id of the template in the first selected row (the current cell's row when no row is
  // selected); -1 when there is none.
  std::int32_t ChosenTemplateId();

 protected:
  bool ClearSelectionOnNavigation() const override { return true; }
  // Tab and Enter count the columns up to 4, one past the template id: from the description
  // they go on into the id's zero-wide column, and no further (there is no column 4).
  int LastMovableColumn() const override { return 4; }
};

class CKFactorDataGrid : public CDialogGrid {
 public:
  static constexpr int kMinRows = 40;

  // rPerL: the library of resistances per length.
  CKFactorDataGrid(TextGrid& data, int units, bool rPerL);

  // The value text of the current cell's row (without a current cell, of the last row); empty
  // when that row holds none.
  std::string ChosenValue();

 protected:
  bool ClearSelectionOnNavigation() const override { return true; }
};

}  // namespace galv
