#pragma once
// The windows of the schematic's small dialogs (their rules: schematic/schematic_dialog_forms.h)
// registered with the dialog seam: the junction range, the letter sizes, the list of branches
// and the template notice.
//
// Cases: tests/ui/view3d_window_test.cpp.

namespace galv {

class CWxDialogHost;

void RegisterSchematicDialogs(CWxDialogHost& host);

}  // namespace galv
