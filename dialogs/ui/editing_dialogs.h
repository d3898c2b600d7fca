#pragma once
// The editing dialogs on the dialog seam: each dialog id the model document, the table views
// and the schematic open is mapped to its window (app/registrations.cpp calls this once).
namespace galv {

class CWxDialogHost;

void RegisterEditingDialogs(CWxDialogHost& host);

}  // namespace galv
