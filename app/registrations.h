#pragma once
// Where the views, document kinds and dialogs of the program plug into the shell. Each is one
// line in registrations.cpp:
//   RegisterDocumentKinds: templates.SetDocumentKind(IDR_FANFILETYPE, std::make_unique<...>());
//   RegisterViews:         templates.Find(IDR_JUNCTIONS)->SetViewFactory(
//                              [](CChildFrame& frame) { return new CJunctionView(frame); });
//   RegisterDialogs:       dialogs.Register<FixedQDialogData>(IDD_FIXEDQ, RunFixedQDialog);
//   RegisterImporters:     RegisterDxfImporter();  (the model document's File Open hooks)
// A view kind without a factory shows a window saying it is not available; a dialog id without
// a runner tells the user so and is cancelled.

namespace galv {

class CTemplateRegistry;
class CWxDialogHost;

void RegisterDocumentKinds(CTemplateRegistry& templates);
void RegisterViews(CTemplateRegistry& templates);
void RegisterDialogs(CWxDialogHost& dialogs);
// Before any file opens.
void RegisterImporters();

}  // namespace galv
