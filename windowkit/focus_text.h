#pragma once
// Giving a text field the focus as a program gives it, not as the user's Tab does: the toolkit
// selects a field's whole text when it takes the focus, which a field given the focus as a dialog
// opens must not show (what is typed would replace it).
//
// Cases: tests/ui/airway_dialogs_test.cpp, tests/ui/branch_views_test.cpp.

class wxTextCtrl;

namespace galv {

// The focus goes to the field with none of its text selected and the caret at the text's start.
void FocusSelectingNothing(wxTextCtrl& text);
// Nothing of the field's text is selected, the caret at its start (the field keeps or lacks the
// focus as it does); a field that selected nothing is left as it is.
void SelectNothing(wxTextCtrl& text);

}  // namespace galv
