#pragma once
// The fire dialogs on the dialog seam: each dialog id the model document and the fire windows
// open is mapped to its window (app/registrations.cpp calls this once).
//
// Cases: tests/ui/fire_dialogs_window_test.cpp.
namespace galv {

class CWxDialogHost;

void RegisterFireDialogs(CWxDialogHost& host);

}  // namespace galv
