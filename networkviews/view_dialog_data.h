#pragma once
// The small dialogs the schematic and the three-dimensional view open through the dialog seam
// (platform/host/dialogs.h): their ids and the data each exchanges. The rules of those built
// here are in schematic_dialog_forms.h, display_dialog_forms.h and colour_dialog_forms.h; the
// colour-range editor's grid in color_ranges_grid.h.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace galv {

inline constexpr unsigned IDD_JUNCTION_RANGE = 140;
inline constexpr unsigned IDD_COLOR_RANGES = 141;
inline constexpr unsigned IDD_JUNCTION_COLORS = 142;
inline constexpr unsigned IDD_ZOOM_WINDOW = 144;
inline constexpr unsigned IDD_GRID_SETTINGS = 145;
inline constexpr unsigned IDD_LETTER_SIZE = 149;
inline constexpr unsigned IDD_LABEL_POSITIONS = 150;
inline constexpr unsigned IDD_BACKGROUND_COLORS = 168;
inline constexpr unsigned IDD_BRANCH_LIST = 176;
inline constexpr unsigned IDD_DUAL_PARAMETERS = 206;
inline constexpr unsigned IDD_LINE_HIGHLIGHT = 19116;
inline constexpr unsigned IDD_SHOW_TEMPLATE_WARNING = 19589;
inline constexpr unsigned IDD_SHOW_WARNING = 19590;

// The screen's resolution the font dialog sizes a label's font for.
inline constexpr int kScreenPixelsPerInch = 96;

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

// A notice with a box that stops it being shown again: the text of the resource string.
struct WarningDialogData {
  int doNotShowAgain = 0;
  unsigned messageId = 0;
};

// The window of the view as two ranges of world units: X (Y in the cross section) and Y (Z in
// the sections); each minimum below its maximum, each span 50 to 2000000000.
struct ZoomWindowDialogData {
  std::int32_t firstMinimum = 0, firstMaximum = 1000000000;
  std::int32_t secondMinimum = 0, secondMaximum = 1000000000;
  int axisView = 0;  // 0 plan, -1 long section, -2 cross section
};

// Where the printed title and legend go: 0 none, 1 top left, 2 top centre, 3 top right,
// 4 bottom left, 5 bottom centre, 6 bottom right.
struct LabelPositionsDialogData {
  int legend = 0;
  int title = 0;
};

// The drawing grid: snapping, and per axis whether its gridlines show, their origin and their
// spacing; the window extents of the three axis views check the spacing (at most twenty lines
// across a view).
struct GridDialogData {
  int snapToGrid = 0;
  int showX = 0, xOrigin = 0, xSpacing = 0;
  int showY = 0, yOrigin = 0, ySpacing = 0;
  int showZ = 0, zOrigin = 0, zSpacing = 0;
  int planX = 0, planY = 0;    // the plan's window extents
  int longX = 0, longZ = 0;    // the long section's
  int crossY = 0, crossZ = 0;  // the cross section's
  int units = 1;               // the model's: origins and spacings in m (1) or ft (0)
};

// Pen widths (0 to 20) and the highlight applied to the selection: 0 none, 1 the branches of
// the active group, 2 the contaminated branches, -1 (no button set) clears it.
struct LineHighlightDialogData {
  int printWidth = 0, screenWidth = 0, highlightWidth = 0;
  int type = 0;
};

// The background (0 white, 1 light grey, 2 grey, 3 dark grey, 4 black) and the text on it
// (0 black, 1 white); never black on black or white on white.
struct BackgroundColorsDialogData {
  int background = 0;
  int foreground = 0;
};

// Two parameters shown at once, as positions in the dialog's parameter list (0 "None"), each
// with a colour as a position in the colour names.
struct DualParametersDialogData {
  std::vector<std::string> names;
  int parameter1 = 0, parameter2 = 0;
  int colour1 = 0, colour2 = 0;
};

// The colour ranges of one parameter: six upper limits with their colour indices.
struct ColorRangesDialogData {
  std::string title;      // the caption's text, and the catalogue's column the limits are
                          // checked as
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
