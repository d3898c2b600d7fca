#include "app/registrations.h"

#include <wx/window.h>

#include "app/about_dialog.h"
#include "app/doc_template.h"
#include "app/model_document_kind.h"
#include "app/wx_dialog_host.h"
#include "resources/command_ids.h"

namespace galv {

void RegisterDocumentKinds(CTemplateRegistry& templates) {
  templates.SetDocumentKind(IDR_MODELTYPE, std::make_unique<CModelDocumentKind>());
}

void RegisterViews(CTemplateRegistry&) {}

void RegisterDialogs(CWxDialogHost& dialogs) {
  dialogs.Register<AboutBoxData>(IDD_ABOUTBOX, [](wxWindow* parent, AboutBoxData&) {
    CAboutDlg dialog(parent);
    return dialog.IsLoaded() && dialog.ShowModal() == wxID_OK ? int(IDOK) : int(IDCANCEL);
  });
}

}  // namespace galv
