#include "dialogs/ui/fire_dialogs.h"

#include <wx/utils.h>

#include "dialogs/fire_parameter_forms.h"
#include "dialogs/fire_record_forms.h"
#include "dialogs/time_table_forms.h"
#include "dialogs/ui/form_dialog.h"
#include "windowkit/wx_dialog_host.h"

namespace galv {

namespace {

namespace fid = fire_ids;
namespace tt = time_table_ids;

void ControlCardRadios(CFormDialog& dialog) {
  dialog.AddRadioGroup(fid::kOutputSel, fid::kOutputSelCount);
  dialog.AddRadioGroup(fid::kCalcSel, fid::kCalcSelCount);
  dialog.AddRadioGroup(fid::kFanPlot, fid::kFanPlotCount);
}

void TimeTableBell(CFormDialog& dialog) {
  static_cast<CSRTimeTableForm&>(dialog.Form()).SetBell([] { wxBell(); });
}

void EventEditorSetup(CFormDialog& dialog) {
  dialog.AddRadioGroup(tt::kEventType, tt::kEventTypeCount);
  // Leaving the branch's id or row number may answer with a message.
  dialog.DeferFocusReports();
  static_cast<CSREditTimeTableForm&>(dialog.Form()).SetBell([] { wxBell(); });
}

}  // namespace

void RegisterFireDialogs(CWxDialogHost& host) {
  RegisterForm<CSRControlCardsForm, SRControlCardsDialogData>(host, IDD_SR_CONTROL_CARDS,
                                                              &ControlCardRadios);
  RegisterForm<CSRAvgValuesForm, SRAvgValuesDialogData>(host, IDD_SR_AVG_VALUES);
  RegisterForm<CSRTimeTableForm, SRTimeTableDialogData>(host, IDD_SR_TIME_TABLE, &TimeTableBell);
  RegisterForm<CSREditTimeTableForm, SREventDialogData>(host, IDD_SR_EDIT_TIME_TABLE,
                                                        &EventEditorSetup);
  RegisterForm<CSRContaminantsForm, SRContaminantsDialog>(host, IDD_SR_CONTAMINANTS);
  RegisterForm<CSorvaStatusForm, SorvaStatusDialogData>(host, IDD_SORVA_STATUS);
  RegisterForm<CFumeFrontForm, FumeFrontDialogData>(host, IDD_FUME_FRONT_DATA);
  RegisterForm<CHeatContamForm, HeatContamDialogData>(host, IDD_HEAT_CONTAM_DATA);
  RegisterForm<CJCritCondForm, JunctionCriticalDialogData>(host, IDD_JUNCTION_CRITICAL_DATA);
  RegisterForm<CBCritCondForm, BranchCriticalDialogData>(host, IDD_BRANCH_CRITICAL_DATA);
}

}  // namespace galv
