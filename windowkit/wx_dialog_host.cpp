/*
 * Looks up the runner registered for a dialog id and hands back its answer unchanged.
 */
#include "windowkit/wx_dialog_host.h"

#include <wx/app.h>
#include <wx/debug.h>
#include <wx/window.h>

#include "windowkit/windowkit_strings.h"
#include "platform/text/format_string.h"
#include "platform/resources/resource_strings.h"

namespace galv {

int CWxDialogHost::DoModal(unsigned dialogId, DialogDataRef data) {
  auto runner = runners_.find(dialogId);
  if (runner == runners_.end()) {
    AfxMessageBox(FormatString1(LoadResString(IDS_DIALOG_NOT_AVAILABLE), std::to_string(dialogId)),
                  MB_OK | MB_ICONINFORMATION);
    return IDCANCEL;
  }
  // Read at each call, so the dialog opens over whichever window is on top then; null without an
  // application.
  wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
  return runner->second(parent, data);
}

int CWxDialogHost::WrongData() {
  // The assertion can be compiled out, so the cancel answer must follow it.
  wxFAIL_MSG("dialog opened with data of another type than its registered one");
  return IDCANCEL;
}

}  // namespace galv
