/*
 * Completes the about box while constructing it; a dialog that did not load is left as it is.
 */
#include "app/about_dialog.h"

#include <wx/statbmp.h>

#include "windowkit/resource_ui.h"
#include "platform/resources/command_ids.h"

namespace galv {

namespace {
constexpr unsigned kAboutPicture = 1561;
}

CAboutDlg::CAboutDlg(wxWindow* parent) : CLayoutDialog(parent, IDD_ABOUTBOX) {
  if (!IsLoaded()) return;
  if (auto* note = Control<wxWindow>(IDC_ABOUT_FIRE_NOTE)) note->Show();
  if (auto* picture = Control<wxStaticBitmap>(kAboutPicture))
    picture->SetBitmap(LoadResBitmapAsWx(IDR_MAINFRAME));
  // Follows the note and picture, which affect the size, and precedes centring, which depends on
  // it.
  Fit();
  CentreOnParent();
}

}  // namespace galv
