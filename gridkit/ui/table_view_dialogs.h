#pragma once
// The dialogs of the table views as the dialog seam opens them: page setup (148), columns (153)
// and template fields (163), each over its data struct. The application's dialog host hands
// these ids here.
#include "platform/host/dialogs.h"

class wxWindow;

namespace galv::ui {

// Runs the dialog modally: IDOK (the data holds the entries) or IDCANCEL; -1 when the id is
// not one of these dialogs or the data is not of its type.
int DoTableViewDialog(unsigned dialogId, DialogDataRef data, wxWindow* parent);

}  // namespace galv::ui
