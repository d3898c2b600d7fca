#pragma once
// The about box (dialog 130): the program's name, version and purpose; control 1560, the note on
// the fire-simulation front end, is shown when the box opens.
#include "windowkit/layout_dialog.h"

namespace galv {

// The about boxes take no data.
struct AboutBoxData {};
struct FireAboutBoxData {};

class CAboutDlg : public CLayoutDialog {
 public:
  explicit CAboutDlg(wxWindow* parent);
};

}  // namespace galv
