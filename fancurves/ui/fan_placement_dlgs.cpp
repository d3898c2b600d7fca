/*
 * Three dialogs that move values between their controls and data owned by the caller. The two
 * small ones write straight into the caller's data once their controls have been read. The fan
 * dialog instead edits a working copy: its field reads and the curve editor both change that copy,
 * and OK alone assigns it back to the session. Its constructor sets up units, hidden fields and
 * buttons, and the transfer methods then fill and read the edits.
 */
#include "fancurves/ui/fan_placement_dlgs.h"

#include <limits>

#include <wx/sizer.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_placement_dialog_rules.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "gridkit/grid_strings.h"

namespace galv::ui {

namespace {
// Used with both signs as the junction range, so the smallest 32-bit value falls just outside it.
constexpr std::int32_t kAnyInt = std::numeric_limits<std::int32_t>::max();
}  // namespace

// ---- the branch by its junctions ---------------------------------------------------------------

CAddFanDlg::CAddFanDlg(wxWindow* parent, AddFanDialogData& data)
    : CLayoutDialog(parent, IDD_ADD_FAN), data_(data) {
  // Without a loaded layout the controls used below do not exist, so the constructor stops here.
  if (!IsLoaded()) return;
  // A caption the resource module lacks is empty.
  SetTitle(wxString::FromUTF8(LoadResString(data_.captionId)));
  if (data_.showOption) ShowControl(IDC_OPTION, true);
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
}

bool CAddFanDlg::TransferDataToWindow() {
  SetText(IDC_FROM, FormatInt(data_.from));
  SetText(IDC_TO, FormatInt(data_.to));
  // The stored value goes into the check box whether or not showOption made it visible, and comes
  // back the same way, so a hidden option keeps its value.
  if (auto* option = Control<wxCheckBox>(IDC_OPTION)) option->SetValue(data_.option);
  return true;
}

bool CAddFanDlg::TransferDataFromWindow() {
  std::int32_t from = 0, to = 0;
  if (!ReadInt(IDC_FROM, AddFanDialogData::kFirstJunction, AddFanDialogData::kLastJunction, from) ||
      !ReadInt(IDC_TO, AddFanDialogData::kFirstJunction, AddFanDialogData::kLastJunction, to))
    return false;
  // Stored only after both junctions were read: a refused second junction leaves the caller's
  // first one as it was.
  data_.from = from;
  data_.to = to;
  if (auto* option = Control<wxCheckBox>(IDC_OPTION)) data_.option = option->GetValue();
  return true;
}

// ---- what a branch gets ------------------------------------------------------------------------

CFanOrFixQDlg::CFanOrFixQDlg(wxWindow* parent, FanOrFixedQuantityDialogData& data)
    : CLayoutDialog(parent, IDD_FAN_OR_FIXED_QUANTITY), data_(data) {
  if (!IsLoaded()) return;
  auto* list = Control<wxListBox>(IDC_CHOICES);
  for (const std::string& choice : data_.choices) list->Append(wxString::FromUTF8(choice));
  // The first choice is preselected, so OK without a click answers index 0; an empty list has no
  // entry to select.
  if (!data_.choices.empty()) list->SetSelection(0);
  // A double click chooses, as OK does.
  list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) {
    // The checks that precede closing are repeated here because EndDialog is called directly from
    // the list's event.
    if (Validate() && TransferDataFromWindow()) EndDialog(wxID_OK);
  });
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
}

bool CFanOrFixQDlg::TransferDataFromWindow() {
  const int selection = Control<wxListBox>(IDC_CHOICES)->GetSelection();
  // The caller gets the index into choices, or -1 when nothing is selected, as with an empty list.
  data_.chosenIndex = selection == wxNOT_FOUND ? -1 : selection;
  return true;
}

// ---- the fan's data ----------------------------------------------------------------------------

CFanDataDlg::CFanDataDlg(wxWindow* parent, FanDataDialogSession& session)
    : CLayoutDialog(parent, IDD_FAN_DATA), session_(session), working_(session) {
  if (!IsLoaded()) return;
  // 1. Deleting is offered for a fan that exists.
  FindWindow(WxId(IDC_DELETE_FAN))->Enable(working_.deleteEnabled);
  // 2. The units of the fire run's values and of the hidden fields.
  const bool metric = working_.fan.units == 1;
  const std::string pressure =
      LoadResString(metric ? IDS_UNIT_FAN_PRESSURE_METRIC : IDS_UNIT_FAN_PRESSURE_IMPERIAL);
  const std::string power = LoadResString(metric ? IDS_UNIT_POWER_METRIC : IDS_UNIT_POWER_IMPERIAL);
  for (unsigned id : {1025u, 1063u}) SetText(id, pressure);
  SetText(1024, LoadResString(metric ? IDS_UNIT_QUANTITY_METRIC : IDS_UNIT_QUANTITY_IMPERIAL));
  for (unsigned id : {1028u, 1459u}) SetText(id, power);
  // 3. - 4. The counts, the fan pressure and the results of the record are not the dialog's.
  if (!working_.curve.hasCurve)
    for (unsigned id : {IDC_FANS_IN_PARALLEL, IDC_FANS_IN_SERIES})
      if (auto* edit = Control<wxTextCtrl>(id)) edit->SetEditable(false);
  // Hidden controls still take part in the transfers: the fan pressure (1012) and the two counts
  // (1034, 1035) are filled from the record and read back from their edits. Removing them from the
  // layout would break that round trip.
  for (unsigned id : {1430u, 1431u, 1034u, 1035u, 1432u, 1012u, 1025u, 1433u, 1019u, 1028u, 1457u,
                      1458u, 1459u, 1020u, 1434u, 1435u})
    if (wxWindow* control = FindWindow(WxId(id))) control->Hide();
  // Sized after the hiding, since a wxSizer by default leaves hidden windows out of its minimum
  // size.
  GetSizer()->SetSizeHints(this);
  CentreOnParent();
  // A handler bound here runs before the toolkit's own OK handling and does not skip the event, so
  // OnOK alone decides whether the dialog closes.
  Bind(wxEVT_BUTTON, &CFanDataDlg::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &CFanDataDlg::OnDeleteFan, this, WxId(IDC_DELETE_FAN));
  Bind(wxEVT_BUTTON, &CFanDataDlg::OnFanCurve, this, WxId(IDC_FAN_CURVE));
}

bool CFanDataDlg::TransferDataToWindow() {
  const FanDataDialogData& fan = working_.fan;
  for (unsigned id : {1019u, 1020u, 1458u}) SetText(id, "N/A");
  SetText(IDC_DESCRIPTION, fan.description);
  // An operating point needs both results: quantity "50" and pressure "2" show as "50 @ 2", while
  // either one empty gives "N/A".
  const bool ran = !fan.resultFanQuantity.empty() && !fan.resultFanPressure.empty();
  SetText(IDC_OPERATING_POINT, ran ? fan.resultFanQuantity + " @ " + fan.resultFanPressure : "N/A");
  SetText(IDC_FIRE_PRESSURE, working_.firePressure);
  SetText(IDC_FIRE_AIRFLOW, working_.fireAirflow);
  SetText(IDC_FAN_PRESSURE, FormatDouble16(fan.fanPressure));
  SetText(IDC_CURVE_STATUS, fan.curveText);
  SetText(IDC_FROM, FormatInt(fan.from));
  SetText(IDC_TO, FormatInt(fan.to));
  SetText(IDC_FANS_IN_PARALLEL, FormatInt(fan.fansInParallel));
  SetText(IDC_FANS_IN_SERIES, FormatInt(fan.fansInSeries));
  // Any status but 0 shows as switched off and is read back as 1.
  Control<wxRadioButton>(fan.fanStatus == 0 ? IDC_RUNNING : IDC_SWITCHED_OFF)->SetValue(true);
  return true;
}

bool CFanDataDlg::TransferDataFromWindow() {
  // The reads fill a copy, so fields without an edit keep their values and a refusal halfway
  // through leaves working_ unchanged.
  FanDataDialogData fan = working_.fan;
  double pressure = 0;
  if (!ReadText(IDC_DESCRIPTION, 50, fan.description) || !ReadDouble(IDC_FAN_PRESSURE, pressure) ||
      !ReadInt(IDC_FROM, -kAnyInt, kAnyInt, fan.from) ||
      !ReadInt(IDC_TO, -kAnyInt, kAnyInt, fan.to) ||
      !ReadInt(IDC_FANS_IN_PARALLEL, 1, 20, fan.fansInParallel) ||
      !ReadInt(IDC_FANS_IN_SERIES, 1, 20, fan.fansInSeries))
    return false;
  if (pressure < 0 || pressure > 100) {
    // A hidden field: its stored value stands.
    pressure = working_.fan.fanPressure;
  }
  fan.fanPressure = pressure;
  fan.fanStatus = Control<wxRadioButton>(IDC_SWITCHED_OFF)->GetValue() ? 1 : 0;
  working_.fan = fan;
  return true;
}

void CFanDataDlg::OnFanCurve(wxCommandEvent&) {
  // The edits are stored first so that the curve editor starts from what the user has typed; a
  // refused field keeps the editor from opening.
  if (!TransferDataFromWindow()) return;
  // Only the status text is shown again afterwards, and only when the editor reports a change.
  if (EditFanDataCurve(working_)) SetText(IDC_CURVE_STATUS, working_.fan.curveText);
  // Back from the editor, Enter presses OK, the dialog's default: the button kept the focus its
  // click gave it, and Enter opened the editor again.
  if (wxWindow* ok = FindWindow(wxID_OK); ok != nullptr && ok->IsEnabled()) ok->SetFocus();
}

void CFanDataDlg::OnDeleteFan(wxCommandEvent&) {
  // Closes with its own result code and without reading the edits or writing working_ back, so the
  // session keeps the values it had when the dialog opened.
  if (ConfirmDeleteFan()) EndDialog(kFanDataDeleted);
}

void CFanDataDlg::OnOK(wxCommandEvent&) {
  // A fan without a curve is refused before its fields are read.
  if (!AcceptFanData(working_) || !TransferDataFromWindow()) return;
  // The one place where the session changes; field edits and curve edits arrive there together.
  session_ = working_;
  EndDialog(wxID_OK);
}

}  // namespace galv::ui
