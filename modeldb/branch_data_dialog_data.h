#pragma once
// The data of the branch data dialog: what the branch table fills in, what the dialog shows and
// the user changes, and what the table reads back after OK. A plain object: the dialog window
// exchanges its controls with it. What it shares with the template dialog is AirwayDialogData's.
#include <cstdint>
#include <string>
#include <vector>

#include "modeldb/airway_dialog_data.h"

namespace galv {

struct CBranchDataDlgData : AirwayDialogData {
  // Set by the document before the dialog runs.
  int transitTimeEntryMode = 0;
  std::vector<std::string> groupDefaultZTexts;

  // The branch.
  std::int32_t branchID = -1;
  std::int32_t from = 0;
  std::int32_t to = 0;
  std::int32_t row = -1;
  int shockResistanceEntry = 1;
  double shockResistance = 0.0;
  double shockLossFactor = 0.0;
  int autoRibHeight = 1;
  // [In Atmosphere]: one end of the branch opens to the atmosphere (the document chooses which
  // junction after OK).
  int inAtmosphere = 0;
};

}  // namespace galv
