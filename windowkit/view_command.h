#pragma once
// The commands a view runs itself (chosen from its menus, its keys, its tool bars or its context
// menu), as the user's action, under the one rule of a view's settings
// (document/model_document.h, Settings): a setting the model cannot store is not applied.
//
// A command that meets a fault of the model's file (a full disk, a working copy that may not be
// written) says once which command was not done, in which window of which model: "View > Zoom In
// was not done in the Schematic view of hongshagang.gmd: ...", before the engine's reason. What
// it changed of the view's settings is put back (CShellView::KeepSettings), so that the view
// shows what the model holds. A part of the command that tells its fault in words of its own (the
// branches not deleted, a step not undone, a branch not changed) is told in those.
//
// Tests: tests/ui/commands_under_fault_test.cpp.
#include <functional>
#include <string>

class wxCommandEvent;
class wxWindow;

namespace galv {

class CDocumentBase;
class CShellView;

// The name of the command an event brings, as the user chose it: the label of its menu item
// (without its mnemonic and the dots of an item that opens a dialog) after the menus it is in
// ("View > Zoom In"), from the menu it came from or else the menu bar of the window's frame; else
// the name the resources give its button; else "The command".
std::string CommandName(const wxCommandEvent& event, wxWindow& window);

// The words that say the command was not done in the view.
std::string CommandNotDoneInView(const std::string& command, CShellView& view);

// Runs the view's handling of a command (work) as the user's action (platform/dao/fault_reports.h):
// a fault is told led by CommandNotDoneInView, and the view's settings are put back as they were
// before the command when one was reported inside. A command that did not come through the view's
// frame (its context menu's) first has what was typed into the model's windows stored, as the
// frame has it for the others (StoreTypedEdits, shell_view.h): a value refused stops it. False
// when the work ended at a fault or did not run.
bool RunViewCommand(CShellView& view, const wxCommandEvent& event,
                    const std::function<void()>& work);

// The same for a command of a document that no view of it runs (the model's Model and Fire
// menus), chosen in `window`: a fault is told led by "Model > Groups was not done: the model
// hongshagang.gmd could not be written.".
bool RunDocumentCommand(const CDocumentBase& document, const wxCommandEvent& event,
                        wxWindow& window, const std::function<void()>& work);

}  // namespace galv
