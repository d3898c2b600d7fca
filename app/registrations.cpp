#include "app/registrations.h"

#include <wx/window.h>

#include "app/about_dialog.h"
#include "app/doc_template.h"
#include "app/fan_file_document_kind.h"
#include "app/model_document_kind.h"
#include "app/select_units_dialog.h"
#include "app/wx_dialog_host.h"
#include "document/page_setup_dialog_data.h"
#include "importers/text_import.h"
#include "resources/command_ids.h"
#include "tableviews/model/tableviews_strings.h"
#include "tableviews/table_view_dialogs.h"

namespace galv {

void RegisterDocumentKinds(CTemplateRegistry& templates) {
  templates.SetDocumentKind(IDR_MODELTYPE, std::make_unique<CModelDocumentKind>());
  templates.SetDocumentKind(IDR_FANFILETYPE, std::make_unique<CFanFileDocumentKind>());
}

void RegisterViews(CTemplateRegistry&) {}

void RegisterImporters() { RegisterTextModelImporter(); }

namespace {
// A dialog made from its layout, shown modally: IDOK or IDCANCEL.
template <class Dialog, class... Args>
int RunLayoutDialog(wxWindow* parent, Args&... args) {
  Dialog dialog(parent, args...);
  return dialog.IsLoaded() && dialog.ShowModal() == wxID_OK ? int(IDOK) : int(IDCANCEL);
}
}  // namespace

void RegisterDialogs(CWxDialogHost& dialogs) {
  dialogs.Register<AboutBoxData>(IDD_ABOUTBOX, [](wxWindow* parent, AboutBoxData&) {
    return RunLayoutDialog<CAboutDlg>(parent);
  });
  dialogs.Register<SelectUnitsDialogData>(
      IDD_SELECT_UNITS, [](wxWindow* parent, SelectUnitsDialogData& data) {
        return RunLayoutDialog<CSelectUnitsDlg>(parent, data);
      });
  for (unsigned id : {IDD_PAGE_SETUP, IDD_COLUMNS, IDD_ACTIVE_COLUMNS})
    dialogs.RegisterUntyped(id, [id](wxWindow* parent, DialogDataRef data) {
      return ui::DoTableViewDialog(id, data, parent);
    });
}

}  // namespace galv
