#pragma once
// What the curve editor's graph page plots, worked out without any device context: the three
// axes with the ladder rows chosen for the largest values, their labels and titles, the
// pressure curve through the points, the input-power markers and the operating point, all in
// the plot's fixed pixel coordinates (origin at the top left of the graph button, the plot box
// from x 75 to 275 and from y 300, zero, up to 50). The window draws exactly this with its
// pens and font. Tests: tests/fancurves/fan_curve_plot_test.cpp.
#include <string>
#include <utility>
#include <vector>

#include "fantables/fan_curve_dialog_data.h"

namespace galv {

struct PlotPoint {
  int x = 0;
  int y = 0;
  bool operator==(const PlotPoint&) const = default;
};

struct PlotLabel {
  std::string text;
  PlotPoint at;  // the text's top left
};

struct PlotAxis {
  std::string title;
  PlotPoint titleAt;
  int ladderRow = 0;  // the row of the axis's ladder that was chosen
  std::vector<PlotLabel> labels;
};

struct FanCurvePlot {
  // The plot box; the axes' lines and ticks are fixed.
  static constexpr int kLeft = 75;
  static constexpr int kRight = 275;
  static constexpr int kBottom = 300;
  static constexpr int kTop = 50;

  // One point of the series: the grid's values, the input power (0 without an efficiency),
  // and its pixels.
  struct SeriesPoint {
    double quantity = 0.0;
    double pressure = 0.0;
    double efficiency = 0.0;
    double inputPower = 0.0;
    PlotPoint onCurve;  // x from the quantity, y from the pressure
    PlotPoint onPower;  // x from the quantity, y from the input power
  };

  PlotAxis quantityAxis;
  PlotAxis pressureAxis;
  PlotAxis powerAxis;
  double quantityScale = 0.0;  // quantity units per pixel
  double pressureScale = 0.0;  // pixels per pressure unit
  double powerScale = 0.0;     // power units per pixel

  std::vector<SeriesPoint> series;
  // A point has an efficiency: the power scale and its legend text are shown.
  bool hasPower = false;

  // The pressure curve (blue): lines between neighbouring points, a circle (radius 2) around
  // the ends of each line.
  std::vector<std::pair<PlotPoint, PlotPoint>> curveLines;
  std::vector<PlotPoint> curveMarks;
  // Input-power markers (magenta circles, radius 4) of the points with an input power, and
  // whether the markers and the power legend marker are drawn: when the first point of the curve
  // (the first with a quantity) has an input power.
  std::vector<PlotPoint> powerMarkers;
  bool showPowerMarkers = false;

  // The operating point (red circles, radius 3, with guide lines to the axes).
  bool hasOperatingPoint = false;
  PlotPoint operatingPressure;  // guide lines down to y 300 and left to x 75
  bool hasOperatingPower = false;
  PlotPoint operatingPower;  // guide lines down to y 300 and right to x 275

  // The legend texts at (100, 340) and, with power, (100, 360).
  std::vector<PlotLabel> legend;
};

// The plot of the editor's points: the first pointCount grid rows are read (empty cells read
// 0) and the series ends at the first row whose quantity or pressure is 0 or below; only a
// first row at Q = 0 with a pressure above 0 (the shut-off point) is a point of the curve. The
// operating point, given by the fan's results for all its fans, is plotted for one fan: its
// quantity divided by the fans in parallel, its pressure by the fans in series, its input power
// by both (counts below 1 count as 1).
FanCurvePlot PlanFanCurvePlot(const FanCurveDialogData& dialog, int pointCount);

}  // namespace galv
