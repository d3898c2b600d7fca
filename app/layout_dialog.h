#pragma once
// A modal dialog made from its layout in the resource module (an XRC document named by the
// dialog id; controls named by their numeric ids). The dialog classes derive from it, keep
// their control ids, and exchange their data in TransferDataToWindow and TransferDataFromWindow
// (returning false there keeps a dialog with a refused entry open).
#include <wx/dialog.h>

#include "app/wx_ids.h"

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

 private:
  bool loaded_ = false;
};

}  // namespace galv
