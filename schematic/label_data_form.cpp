/*
 * Fills two group lists whose first row stands for no group, so groupNumbers and groupNames must
 * run in the same order for a row to mean one group in both. The data exchange ties both lists to
 * the single field groupSelection, which works because a change in either list is copied to the
 * other.
 */
#include "schematic/label_data_form.h"

#include "platform/resources/resource_strings.h"
#include "schematic/schematic_dialog_strings.h"

namespace galv {

namespace sid = schematic_dialog_ids;

void CLabelDataForm::Initialise() {
  if (m_.newLabel) SetCaption(LoadResString(IDS_ADD_LABEL_CAPTION));
  // Each list: no group first, then the groups; a label without a group selects no group.
  std::vector<std::string> numbers{LoadResString(IDS_NO_GROUP)};
  std::vector<std::string> names{LoadResString(IDS_NO_GROUP)};
  numbers.insert(numbers.end(), m_.groupNumbers.begin(), m_.groupNumbers.end());
  names.insert(names.end(), m_.groupNames.begin(), m_.groupNames.end());
  SetItems(sid::kGroupNumbers, numbers);
  SetItems(sid::kGroupNames, names);
  const int count = static_cast<int>(numbers.size());
  // The first row shifts the groups by one: index 2 selects row 3, index -1 row 0. An index beyond
  // the list also ends at row 0.
  int selection = m_.newLabel ? 0 : m_.initialIndex + 1;
  if (selection < 0 || selection >= count) selection = 0;
  m_.groupSelection = selection;
  CDataForm::Initialise();
}

void CLabelDataForm::DoDataExchange() {
  ExchangeSelection(sid::kGroupNumbers, m_.groupSelection);
  ExchangeSelection(sid::kGroupNames, m_.groupSelection);
  ExchangeText(sid::kLabelText, m_.text, 255);
  ExchangeDouble(sid::kLabelAngle, m_.angle);
  CheckRange(sid::kLabelAngle, m_.angle, 0.0, 359.9);
}

void CLabelDataForm::OnSelectionChanged(unsigned control) {
  // The other list follows (setting its selection raises no notification).
  if (control == sid::kGroupNumbers) SetSelection(sid::kGroupNames, Selection(control));
  if (control == sid::kGroupNames) SetSelection(sid::kGroupNumbers, Selection(control));
}

}  // namespace galv
