#pragma once
// A modal dialog made from its layout in the resource module (an XRC document named by the
// dialog id; controls named by their numeric ids). The dialog classes derive from it, keep
// their control ids, and exchange their data in TransferDataToWindow and TransferDataFromWindow
// (returning false there keeps a dialog with a refused entry open).
//
// The exchange helpers read an edit's text checked as the dialogs' fields need it: a refused
// entry shows its message (the table views' range texts), puts the focus on the edit and
// answers false, the value left as it was.
#include <cstddef>
#include <cstdint>
#include <string>

#include <wx/dialog.h>

class wxStaticText;

#include "windowkit/wx_ids.h"

namespace galv {

class CLayoutDialog : public wxDialog {
 public:
  CLayoutDialog(wxWindow* parent, unsigned layoutId);
  // False when the resource module has no such layout (the dialog then cannot be shown).
  bool IsLoaded() const { return loaded_; }

  // The control with that id, of type T; null when there is none of that type.
  template <class T>
  T* Control(unsigned id) const {
    return dynamic_cast<T*>(FindWindow(WxId(id)));
  }

  // ---- exchange with edits (wxTextCtrl) and static texts -------------------------------------
  void SetText(unsigned id, const std::string& text);
  std::string GetText(unsigned id) const;
  // A whole number from minimum to maximum.
  bool ReadInt(unsigned id, std::int32_t minimum, std::int32_t maximum, std::int32_t& value);
  // Any number.
  bool ReadDouble(unsigned id, double& value);
  // A text of at most maxLength characters.
  bool ReadText(unsigned id, std::size_t maxLength, std::string& value);

  // Puts window in the place of control id (its slot in the layout and its id) and destroys the
  // control: a window of a kind the layouts cannot make. False when there is no such control.
  bool ReplaceControl(unsigned id, wxWindow* window);
  // Shows (enables) or hides (disables) a control when it exists.
  void ShowControl(unsigned id, bool show);

 private:
  // The message of a refused entry, then the focus on the edit; false.
  bool Refuse(unsigned id, const std::string& message);

  bool loaded_ = false;
};

// Moves the keyboard focus from window (and the windows inside it) to the next (previous)
// control of its top-level window that takes the focus from the keyboard, in tab order, as Tab
// (Shift+Tab) would: for a window that takes Tab itself (a grid), which the window system's own
// navigation would hand straight back to it.
void MoveFocusPast(wxWindow& window, bool forward);

// Gives a static text its text. A text the layout gave a width of its own breaks the text into
// lines of that width, as the layout breaks the text it gives it (a text set when the dialog
// opens, such as a notice's, would otherwise stay one line cut at that width).
void SetLabelText(wxStaticText& label, const wxString& text);

}  // namespace galv
