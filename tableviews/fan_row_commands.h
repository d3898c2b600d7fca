#pragma once
// The fan commands of the tables with one row per fan (the fan table and the fan results): the
// fan dialogs and the curve editor of the selected row's fan. Both need exactly one row
// selected (or, with nothing selected, the current cell's row).
//
// Cases: tests/tableviews/fan_input_view_test.cpp, result_tables_test.cpp.

namespace galv {

class CKTRGridView;

// The fan dialogs of the selected row's fan; every view follows what they change, the calling
// one included (the dialog may delete the fan). Nothing without one selected row.
void EditFanDataOfSelectedRow(CKTRGridView& view);
// The curve editor of the selected row's fan (a fan without a curve gets one); the row is drawn
// again when the editor changed anything. Nothing without one selected row.
void EditFanCurvesOfSelectedRow(CKTRGridView& view);

}  // namespace galv
