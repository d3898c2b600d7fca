#include "schematic/ui/schematic_dialogs_ui.h"

#include <wx/font.h>

#include "windowkit/wx_dialog_host.h"
#include "dialogs/ui/form_dialog.h"
#include "schematic/schematic_dialog_forms.h"

namespace galv {

namespace {

// The branch list's columns line up in a font of one width.
void BranchListFont(CFormDialog& dialog) {
  const wxFont fixed(wxFontInfo().Family(wxFONTFAMILY_TELETYPE));
  for (unsigned id : {schematic_dialog_ids::kBranchList, schematic_dialog_ids::kBranchListHeader})
    if (wxWindow* control = dialog.FindWindow(wxString::Format("c%u", id))) control->SetFont(fixed);
}

}  // namespace

void RegisterSchematicDialogs(CWxDialogHost& host) {
  RegisterForm<CJunctionRangeForm, JunctionRangeDialogData>(host, IDD_JUNCTION_RANGE);
  RegisterForm<CLetterSizeForm, LetterSizeDialogData>(host, IDD_LETTER_SIZE);
  RegisterForm<CBranchListForm, BranchListDialogData>(host, IDD_BRANCH_LIST, &BranchListFont);
  RegisterForm<CTemplateWarningForm, TemplateWarningDialogData>(host, IDD_SHOW_TEMPLATE_WARNING);
}

}  // namespace galv
