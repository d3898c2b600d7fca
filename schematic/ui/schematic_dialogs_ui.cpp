#include "schematic/ui/schematic_dialogs_ui.h"

#include "app/wx_dialog_host.h"
#include "dialogs/form_dialog.h"
#include "schematic/schematic_dialog_forms.h"

namespace galv {

namespace {

template <class Form, class Data>
void RegisterForm(CWxDialogHost& host, unsigned dialogId) {
  host.Register<Data>(dialogId, [dialogId](wxWindow* parent, Data& data) {
    return RunFormDialog<Form>(parent, dialogId, data);
  });
}

}  // namespace

void RegisterSchematicDialogs(CWxDialogHost& host) {
  RegisterForm<CJunctionRangeForm, JunctionRangeDialogData>(host, IDD_JUNCTION_RANGE);
  RegisterForm<CLetterSizeForm, LetterSizeDialogData>(host, IDD_LETTER_SIZE);
  RegisterForm<CBranchListForm, BranchListDialogData>(host, IDD_BRANCH_LIST);
  RegisterForm<CTemplateWarningForm, TemplateWarningDialogData>(host, IDD_SHOW_TEMPLATE_WARNING);
}

}  // namespace galv
