#pragma once
// The small dialogs the schematic and the three-dimensional view open through the dialog seam
// (platform/host/dialogs.h): their ids and the data each exchanges. The rules of those built
// here are in schematic_dialog_forms.h; the colour-range editor and the junction colours go
// through the seam with their data and are shown where the program has them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace galv {

inline constexpr unsigned IDD_JUNCTION_RANGE = 140;
inline constexpr unsigned IDD_COLOR_RANGES = 141;
inline constexpr unsigned IDD_JUNCTION_COLORS = 142;
inline constexpr unsigned IDD_LETTER_SIZE = 149;
inline constexpr unsigned IDD_BRANCH_LIST = 176;
inline constexpr unsigned IDD_SHOW_TEMPLATE_WARNING = 19589;

// The junction numbers drawn: minimum below maximum, both 1 to 10000, unless ignored.
struct JunctionRangeDialogData {
  int ignoreRange = 0;
  std::int32_t maximum = 10000;
  std::int32_t minimum = 1;
};

// Letter heights in points: screen 4 to 18, print 4 to 14, DXF 1 to 200.
struct LetterSizeDialogData {
  int screen = 10;
  int print = 8;
  int dxf = 8;
};

// The branches an operation is about to act on, one row each: number, From, To, group name.
struct BranchListDialogData {
  struct Row {
    std::string number, from, to, group;
  };
  std::vector<Row> rows;
};

// The notice shown before a template is applied; its box stops it being shown again.
struct TemplateWarningDialogData {
  int doNotShowAgain = 0;
};

// The colour ranges of one parameter: six upper limits with their colour indices.
struct ColorRangesDialogData {
  std::string title;      // the caption's text, and the column the limits are checked as
  std::string rangeText;  // "0 - %.0f %s" of the maximum and the unit
  double maximum = 0;
  int decimals = 0;
  int units = 1;
  std::array<double, 6> thresholds{};
  std::array<int, 6> colours{};
};

// The colours of the junction marks, as positions in the colour names.
struct JunctionColorsDialogData {
  std::vector<std::string> names;
  int junction = 0, relativePressure = 0, critical = 0;
};

}  // namespace galv
