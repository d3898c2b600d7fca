#pragma once
// The dialogs of the document's label operations, as plain data for the dialog seam
// (platform/host/dialogs.h): the label dialog and the font dialog.
#include <cstdint>
#include <string>
#include <vector>

#include "modeldb/label_record.h"

namespace galv {

inline constexpr unsigned IDD_LABEL_DATA = 152;    // LabelDialogData
inline constexpr unsigned IDD_CHOOSE_FONT = 1543;  // FontDialogData

struct LabelDialogData {
  bool newLabel = false;  // a label being added (not an existing one)
  std::string text;
  double angle = 0.0;  // degrees
  // The groups, parallel lists in number order, and the label's group's position in them (-1
  // for none).
  std::vector<std::string> groupNumbers;
  std::vector<std::string> groupNames;
  int initialIndex = -1;
  // Read back: the chosen group's position counted from 1; 0 for no group.
  int groupSelection = 0;
  // An existing label's font (its orientation follows the angle), read back.
  LogFont font;
};

// The font dialog over a label font. In: the font with its height in device units of the
// screen it is shown on, and the colour. Out: the font, its size in tenths of a point (which
// the height is made of) and the colour.
struct FontDialogData {
  LogFont font;
  std::int32_t color = 0;
  int pointSizeTenths = 0;
};

}  // namespace galv
