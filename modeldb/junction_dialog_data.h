#pragma once
// The fields of the junction dialog and of the junction numbering dialog, as plain data: what
// the document and the junction table fill in before the dialog runs and what they read back
// after OK.
#include <cstdint>
#include <string>
#include <vector>

#include "modeldb/junction_constants.h"

namespace galv {

// The junction dialog.
struct JunctionDialogFields {
  int units = 0;                    // 1 metric, 0 imperial
  std::int32_t junctionNumber = 0;  // 1 to MAX_JUNCTION_NUMBER
  // Coordinates; COORD_UNSET for an unknown one, which the dialog shows empty and hands back
  // unchanged unless the user enters a value.
  double x = COORD_UNSET;
  double y = COORD_UNSET;
  double z = COORD_UNSET;
  double temperature = 0.0;
  double methane = 0.0;
  int inAtmosphere = 0;         // 0 or 1
  std::string groupName;        // the junction's group, by name and by number text; the
  std::string groupNumberText;  // number text decides when both are given
  // Every junction number in use, in number order: the dialog refuses a new number among them
  // (other than the junction's own).
  std::vector<std::int32_t> existingNumbers;
  // The default height of every group, as text.
  std::vector<std::string> groupDefaultZTexts;
  // X and Y were preset from a point of the schematic.
  bool presetFromPoint = false;
};

// The junction numbering dialog.
struct JunctionCreationFields {
  int useLeastNumber = 1;           // new junctions take the least free number
  std::int32_t junctionNumber = 1;  // otherwise the search starts here; 1 to MAX_JUNCTION_NUMBER
};

}  // namespace galv
