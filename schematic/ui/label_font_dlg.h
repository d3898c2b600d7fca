#pragma once
// The font dialog of the schematic's labels: the system's font chooser over a label's font and
// colour, registered with the dialog seam for FontDialogData (document/label_dialog_data.h).
//
// Cases: tests/ui/schematic_dialogs_test.cpp.

namespace galv {

class CWxDialogHost;

void RegisterLabelFontDialog(CWxDialogHost& host);

}  // namespace galv
