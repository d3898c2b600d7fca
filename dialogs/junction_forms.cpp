/*
 * Moves the data of the junction dialog and the numbering dialog to and from their controls, and
 * decides whether OK may close the junction dialog. Initialise fills the controls and remembers
 * the number the dialog opened with. OnOK reads the controls back, with the range checks made on
 * the way, and compares the result with that number, so Initialise has to run first.
 */
#include "dialogs/junction_forms.h"

#include <algorithm>

#include "dialogs/dialog_strings.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "gridkit/grid_strings.h"

namespace galv {

namespace jid = junction_ids;

namespace {
constexpr double kCoordinateLimit = 1e9;
}  // namespace

// ---- the junction dialog -----------------------------------------------------------------------

void CJunctionDataForm::ExchangeCoordinate(unsigned control, double& member) {
  // After a failure in an earlier field this coordinate is left as it is, in the member and in its
  // edit.
  if (Failed()) return;
  if (!Saving()) {
    SetText(control, IsCoordUnset(member) ? std::string() : ExchangeNumberText(member));
    return;
  }
  // An unknown coordinate stays unknown while its edit is left empty.
  if (Text(control).find_first_not_of(" \t") == std::string::npos && IsCoordUnset(member)) return;
  ExchangeDouble(control, member);
  // A member that is still unset has no value to hold against the limit.
  if (!IsCoordUnset(member)) CheckRange(control, member, -kCoordinateLimit, kCoordinateLimit);
}

void CJunctionDataForm::DoDataExchange() {
  ExchangeInt(jid::kNumber, m_.junctionNumber);
  CheckIntRange(jid::kNumber, m_.junctionNumber, 1, MAX_JUNCTION_NUMBER);
  ExchangeCoordinate(jid::kX, m_.x);
  ExchangeCoordinate(jid::kY, m_.y);
  ExchangeCoordinate(jid::kZ, m_.z);
  ExchangeDouble(jid::kTemperature, m_.temperature);
  ExchangeDouble(jid::kMethane, m_.methane);
  ExchangeCheck(jid::kInAtmosphere, m_.inAtmosphere);
}

void CJunctionDataForm::Initialise() {
  Exchange(false);
  if (AtPoint()) SetCaption(LoadResString(IDS_JUNCTION_AT_POINT_CAPTION));
  const bool metric = m_.units == 1;
  const std::string length =
      LoadResString(metric ? IDS_UNIT_LENGTH_METRIC : IDS_UNIT_LENGTH_IMPERIAL);
  for (unsigned label : {jid::kXUnit, jid::kYUnit, jid::kZUnit}) SetText(label, length);
  SetText(jid::kTemperatureUnit,
          LoadResString(metric ? IDS_UNIT_TEMPERATURE_METRIC : IDS_UNIT_TEMPERATURE_IMPERIAL));
  // Taken before the user can type, so that OnOK can tell a changed number from the opening one.
  openingNumber_ = m_.junctionNumber;
}

bool CJunctionDataForm::OnOK() {
  if (!Exchange(true)) return false;
  // The junction's own number may stand in existingNumbers; without this return, an edit that
  // leaves the number alone could be refused as in use.
  if (m_.junctionNumber == openingNumber_) return true;
  const bool exists = std::find(m_.existingNumbers.begin(), m_.existingNumbers.end(),
                                m_.junctionNumber) != m_.existingNumbers.end();
  // Editing: a new number must be free. At a point: the number names the junction to place.
  const bool refused = AtPoint() ? !exists : exists;
  // Opened on 12 with 12 and 15 existing, a typed 15 is refused when editing and accepted at a
  // point; a typed 20 is the reverse.
  if (!refused) return true;
  AfxMessageBox(AtPoint() ? IDS_JUNCTION_NOT_FOUND : IDS_JUNCTION_NUMBER_IN_USE, MB_OK);
  RequestFocus(jid::kNumber, true);
  return false;
}

// ---- the junction numbering dialog -------------------------------------------------------------

void CJunctionCreationForm::DoDataExchange() {
  ExchangeCheck(jid::kUseLeastNumber, m_.useLeastNumber);
  ExchangeInt(jid::kNextNumber, m_.junctionNumber);
  CheckIntRange(jid::kNextNumber, m_.junctionNumber, 1, MAX_JUNCTION_NUMBER);
}

}  // namespace galv
