#pragma once
// The toolkit presses a dialog's default button from the keyboard (Return in a typed file name,
// and again by the file dialog itself once it has looked the typed name up) as a key held on the
// button: it shows pressed and clicks when the key is let go, or a quarter of a second later
// when no key is let go (the file dialog's own second press). A typed path and Return cost the
// user that wait twice over a click on Open.

class wxDialog;

namespace galv {

// The button that accepts dialog (a file dialog's Open or Save) clicks the moment it is pressed
// from the keyboard or by the dialog itself.
void AcceptAtOnceWhenActivated(wxDialog& dialog);

}  // namespace galv
