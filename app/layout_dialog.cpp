/*
 * Loads the layout during construction, so callers must check IsLoaded before showing the dialog.
 */
#include "app/layout_dialog.h"

#include "app/resource_ui.h"

namespace galv {

CLayoutDialog::CLayoutDialog(wxWindow* parent, unsigned layoutId) {
  loaded_ = LoadDialogLayout(*this, parent, layoutId);
}

}  // namespace galv
