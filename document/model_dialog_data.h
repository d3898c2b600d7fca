#pragma once
// The dialogs the model document opens for branches, junctions and the model-wide branch
// options, by resource id with the plain data each is opened over (platform/host/dialogs.h).
//
//   IDD_AUTO_LENGTH        OptionSwitchDialogData  automatic length ("EnableAutoLength")
//   IDD_JUNCTION_CREATION  JunctionCreationFields  numbering of new junctions
//   IDD_AREA_ENTRY         OptionSwitchDialogData  area entry ("EnableAreaEntry")
//   IDD_JUNCTION_DATA      JunctionDialogFields    one junction
//   IDD_BRANCH_DATA        CBranchDataDlgData      one branch
#include "modeldb/branch_data_dialog_data.h"
#include "modeldb/junction_dialog_data.h"

namespace galv {

inline constexpr unsigned IDD_AUTO_LENGTH = 122;
inline constexpr unsigned IDD_JUNCTION_CREATION = 123;
inline constexpr unsigned IDD_AREA_ENTRY = 125;
inline constexpr unsigned IDD_JUNCTION_DATA = 128;
inline constexpr unsigned IDD_BRANCH_DATA = 178;

// What the apply choice of an option dialog does to the branches that exist.
enum OptionApplyChoice : int {
  OPTION_APPLY_NONE = 0,  // leaves them as they are
  OPTION_APPLY_OFF = 1,   // switches the option off on every branch
  OPTION_APPLY_ON = 2,    // switches it on on every branch
};

// The automatic-length and area-entry dialogs: the switch new branches take, and what to do to
// the branches that exist.
struct OptionSwitchDialogData {
  int enable = 1;                       // set from the setting, read back after OK
  int applyChoice = OPTION_APPLY_NONE;  // read after OK
};

}  // namespace galv
