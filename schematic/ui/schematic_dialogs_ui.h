#pragma once
// The windows of the schematic's small dialogs (their rules: schematic/schematic_dialog_forms.h,
// display_dialog_forms.h, colour_dialog_forms.h, label_data_form.h) registered with the dialog
// seam: the junction range, the letter sizes, the list of branches, the template notice and the
// split notice, the zoom window, the label positions, the drawing grid, the pen widths, the
// junction and background colours, the two parameters, the label's data and font, and the
// colour ranges.
//
// Cases: tests/ui/schematic_dialogs_test.cpp, tests/ui/view3d_window_test.cpp.

namespace galv {

class CWxDialogHost;

void RegisterSchematicDialogs(CWxDialogHost& host);

}  // namespace galv
