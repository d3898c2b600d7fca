/*
 * Turns the texts of the editor's point grid into a drawing plan held entirely in pixels. The
 * usable rows become a series, whose largest quantity, pressure and power each select a row of a
 * fixed ladder. That row supplies the axis labels and the scale, and the scales then turn the
 * series and the operating point into coordinates. The steps depend on this order, because no
 * pixel can be worked out before the series is complete and its scales are chosen.
 */
#include "fancurves/fan_curve_plot.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "fantables/fan_laws.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// ---- the ladders of axis maxima ----------------------------------------------------------------

struct QuantityRow {
  // Both the largest value the row is chosen for and the value of its last label. LadderRow
  // compares against it, so a ladder must be sorted by it in ascending order.
  double maximum;
  const char* labels[5];
  // The left edge of each label's text, 5 to 15 pixels left of the quarter line it names (75, 125,
  // 175, 225 and 275), so that the text sits roughly centred under it.
  int x[5];
  double scale;  // quantity units per pixel
};

// Each scale is the maximum divided by the 200 pixels of the box's width, for example 4 / 200 =
// 0.02. A changed maximum needs its labels and its scale changed with it.
constexpr QuantityRow kMetricQuantity[] = {
    {4, {"0.0", "1.0", "2.0", "3.0", "4.0"}, {65, 115, 165, 215, 260}, 0.02},
    {8, {"0.0", "2.0", "4.0", "6.0", "8.0"}, {70, 120, 170, 220, 265}, 0.04},
    {16, {"0", "4", "8", "12", "16"}, {70, 120, 170, 220, 265}, 0.08},
    {20, {"0", "5", "10", "15", "20"}, {70, 120, 170, 220, 260}, 0.1},
    {32, {"0", "8", "16", "24", "32"}, {65, 115, 165, 215, 260}, 0.16},
    {40, {"0", "10", "20", "30", "40"}, {65, 115, 165, 215, 260}, 0.2},
    {60, {"0", "15", "30", "45", "60"}, {70, 115, 165, 215, 265}, 0.3},
    {80, {"0", "20", "40", "60", "80"}, {65, 115, 165, 215, 260}, 0.4},
    {100, {"0", "25", "50", "75", "100"}, {65, 115, 165, 215, 260}, 0.5},
    {160, {"0", "40", "80", "120", "160"}, {65, 115, 165, 215, 260}, 0.8},
    {200, {"0", "50", "100", "150", "200"}, {65, 115, 165, 215, 260}, 1.0},
    {800, {"0", "200", "400", "600", "800"}, {65, 115, 165, 215, 260}, 4.0},
    {1200, {"0", "300", "600", "900", "1200"}, {65, 115, 165, 215, 260}, 6.0},
};

constexpr QuantityRow kImperialQuantity[] = {
    {8, {"0.0", "2.0", "4.0", "6.0", "8.0"}, {65, 115, 165, 215, 260}, 0.04},
    {16, {"0", "4", "8", "12", "16"}, {70, 120, 170, 220, 265}, 0.08},
    {32, {"0", "8", "16", "24", "32"}, {70, 120, 170, 220, 265}, 0.16},
    {40, {"0", "10", "20", "30", "40"}, {70, 120, 170, 220, 260}, 0.2},
    {64, {"0", "16", "32", "48", "64"}, {65, 115, 165, 215, 260}, 0.32},
    {80, {"0", "20", "40", "60", "80"}, {65, 115, 165, 215, 260}, 0.4},
    {120, {"0", "30", "60", "90", "120"}, {70, 115, 165, 215, 265}, 0.6},
    {160, {"0", "40", "80", "120", "160"}, {65, 115, 165, 215, 260}, 0.8},
    {200, {"0", "50", "100", "150", "200"}, {65, 115, 165, 215, 260}, 1.0},
    {320, {"0", "80", "160", "240", "320"}, {65, 115, 165, 215, 260}, 1.6},
    {400, {"0", "100", "200", "300", "400"}, {65, 115, 165, 215, 260}, 2.0},
    {1600, {"0", "400", "800", "1200", "1600"}, {65, 115, 165, 215, 260}, 8.0},
};

// Pressure and power rows: six labels up the axis; the last row takes every larger value.
struct ScaleRow {
  // The upper bound of the row and the value of its top label, in ascending order within a ladder.
  double maximum;
  const char* labels[6];
  // The direction depends on the ladder: pixels per unit in the pressure ladders, where values are
  // multiplied by it, but units per pixel in the power ladder, where values are divided by it.
  double scale;
};

// The scale is the box's height of 250 pixels divided by the maximum, rounded where it does not
// come out even: 0.75 kPa at 333.4 gives 250.05, which is cut to 250 pixels and lands on the top
// edge.
constexpr ScaleRow kMetricPressure[] = {
    {0.1, {"0.0", "0.02", "0.04", "0.06", "0.08", "0.1"}, 2500},
    {0.25, {"0.0", "0.05", "0.1", "0.15", "0.2", "0.25"}, 1000},
    {0.5, {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5"}, 500},
    {0.75, {"0.0", "0.15", "0.3", "0.45", "0.6", "0.75"}, 333.4},
    {1, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}, 250},
    {2, {"0.0", "0.4", "0.8", "1.2", "1.6", "2.0"}, 125},
    {3, {"0.0", "0.6", "1.2", "1.8", "2.4", "3.0"}, 83.4},
    {5, {"0", "1", "2", "3", "4", "5"}, 50},
    {10, {"0", "2", "4", "6", "8", "10"}, 25},
    {25, {"0", "5", "10", "15", "20", "25"}, 10},
};

constexpr ScaleRow kImperialPressure[] = {
    {0.4, {"0.0", "0.08", "0.16", "0.24", "0.32", "0.4"}, 625},
    {1, {"0.0", "0.20", "0.4", "0.6", "0.8", "1.0"}, 250},
    {2, {"0.0", "0.4", "0.8", "1.2", "1.6", "2.0"}, 125},
    {3, {"0.0", "0.6", "1.2", "1.8", "2.4", "3.0"}, 83.3},
    {4, {"0.0", "0.8", "1.6", "2.4", "3.2", "4.0"}, 62.5},
    {8, {"0.0", "1.6", "3.2", "4.8", "6.4", "8.0"}, 31.25},
    {12, {"0.0", "2.4", "4.8", "7.2", "9.6", "12.0"}, 20.8},
    {20, {"0", "4", "8", "12", "16", "20"}, 12.5},
    {40, {"0", "8", "16", "24", "32", "40"}, 6.25},
    {100, {"0", "20", "40", "60", "80", "100"}, 2.5},
};

// The power ladder counts its rows from 1.
constexpr int kFirstPowerRow = 1;
// One ladder serves both kW and hp; only the axis title differs. The scale is the maximum divided
// by 250 pixels, for example 5 / 250 = 0.02.
constexpr ScaleRow kPower[] = {
    {0.5, {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5"}, 0.002},
    {1, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}, 0.004},
    {3, {"0.0", "0.6", "1.2", "1.8", "2.4", "3.0"}, 0.012},
    {5, {"0", "1", "2", "3", "4", "5"}, 0.02},
    {10, {"0", "2", "4", "6", "8", "10"}, 0.04},
    {15, {"0", "3", "6", "9", "12", "15"}, 0.06},
    {25, {"0", "5", "10", "15", "20", "25"}, 0.1},
    {50, {"0", "10", "20", "30", "40", "50"}, 0.2},
    {100, {"0", "20", "40", "60", "80", "100"}, 0.4},
    {250, {"0", "50", "100", "150", "200", "250"}, 1},
    {500, {"0", "100", "200", "300", "400", "500"}, 2},
    {1000, {"0", "200", "400", "600", "800", "1000"}, 4},
    {2500, {"0", "500", "1000", "1500", "2000", "2500"}, 10},
    {5000, {"0", "1000", "2000", "3000", "4000", "5000"}, 20},
    {7500, {"0", "1500", "3000", "4500", "6000", "7500"}, 30},
};

constexpr int kQuantityLabelY = 305;
constexpr int kPressureLabelX = 45;
constexpr int kPowerLabelX = 285;
// Label positions are the top left of the text, so the zero label starts 8 pixels above the base
// line at y 300. Six labels at steps of 50 then run from y 292 up to y 42, each 8 pixels above its
// own tick height.
constexpr int kLowestLabelY = 292;
constexpr int kLabelStep = 50;

// The first row whose maximum reaches the value; the last row for every larger value (also
// for a metric quantity above the ladder's 1200 m³/s).
template <class Row>
int LadderRow(std::span<const Row> rows, double largest) {
  // The last row is left out of the search because it is the answer when no earlier one fits. A
  // value equal to a maximum stays in that row: a metric quantity of 4 takes row 0, and 4.1 takes
  // row 1. The ladder must not be empty.
  for (std::size_t i = 0; i + 1 < rows.size(); ++i)
    if (largest <= rows[i].maximum) return static_cast<int>(i);
  return static_cast<int>(rows.size() - 1);
}

// Conversion to a pixel count toward zero, kept within reach of the drawing's coordinates.
int Trunc(double value) {
  constexpr double kReach = 1e6;
  // Written as a negation so that a value that is not a number also ends here. Converting such a
  // value, or one outside the range of int, would be undefined behaviour.
  if (!(value > -kReach)) return -static_cast<int>(kReach);
  if (value > kReach) return static_cast<int>(kReach);
  return static_cast<int>(value);
}

PlotAxis ScaleAxis(const char* title, PlotPoint titleAt, const ScaleRow& row, int ladderRow,
                   int labelX) {
  PlotAxis axis{title, titleAt, ladderRow, {}};
  // Label k belongs to k fifths of the maximum, and y decreases as the value grows because pixel
  // rows count downwards.
  for (int k = 0; k < 6; ++k)
    axis.labels.push_back({row.labels[k], {labelX, kLowestLabelY - kLabelStep * k}});
  return axis;
}

}  // namespace

// Reads the dialog without changing it. With a pointCount of 0 or below the series stays empty,
// and the axes are still filled in from the first row of each ladder.
FanCurvePlot PlanFanCurvePlot(const FanCurveDialogData& dialog, int pointCount) {
  FanCurvePlot plot;
  const bool metric = dialog.units == 1;
  const auto& rows = dialog.points.rows;

  // 1. The series: rows 1..pointCount, up to the first row whose quantity or pressure is 0 or
  //    below. A first row at Q = 0 with a pressure, the shut-off point makers give a curve from,
  //    is a point of the curve: otherwise such a curve would plot nothing.
  for (int r = 0; r < pointCount; ++r) {
    FanCurvePlot::SeriesPoint point;
    // A row beyond the grid's end keeps the zeros of a new point, so the check below ends the
    // series there. A pointCount larger than the grid is therefore harmless.
    if (r < static_cast<int>(rows.size())) {
      point.quantity = Atof(rows[r][FanCurvePointGrid::kQuantity]);
      point.pressure = Atof(rows[r][FanCurvePointGrid::kPressure]);
      point.efficiency = Atof(rows[r][FanCurvePointGrid::kEfficiency]);
    }
    const bool shutOff = r == 0 && point.quantity == 0.0 && point.pressure > 0.0;
    if (!shutOff && (point.pressure <= 0.0 || point.quantity <= 0.0)) break;
    // Without an efficiency the power keeps its 0, which later means that the point gets no
    // marker. One point with an efficiency is enough to set hasPower for the whole plot.
    if (point.efficiency > 0.0) {
      point.inputPower =
          FanInputPower(point.quantity, point.pressure, point.efficiency, dialog.units);
      plot.hasPower = true;
    }
    plot.series.push_back(point);
  }
  // The maxima come from the series alone. The operating point has no influence on the choice of
  // the ladder rows, so it can fall outside the plot box.
  double largestQuantity = 0.0, largestPressure = 0.0, largestPower = 0.0;
  for (const FanCurvePlot::SeriesPoint& p : plot.series) {
    largestQuantity = std::max(largestQuantity, p.quantity);
    largestPressure = std::max(largestPressure, p.pressure);
    largestPower = std::max(largestPower, p.inputPower);
  }

  // 2. The axes.
  const std::span<const QuantityRow> quantityLadder =
      metric ? std::span<const QuantityRow>(kMetricQuantity) : kImperialQuantity;
  const int qRow = LadderRow(quantityLadder, largestQuantity);
  const QuantityRow& q = quantityLadder[qRow];
  plot.quantityAxis = {metric ? "Q (m\xC2\xB3/s)" : "Q (kcfm)", {150, 320}, qRow, {}};
  for (int k = 0; k < 5; ++k)
    plot.quantityAxis.labels.push_back({q.labels[k], {q.x[k], kQuantityLabelY}});
  plot.quantityScale = q.scale;

  const std::span<const ScaleRow> pressureLadder =
      metric ? std::span<const ScaleRow>(kMetricPressure) : kImperialPressure;
  const int pRow = LadderRow(pressureLadder, largestPressure);
  plot.pressureAxis = ScaleAxis(metric ? "P (kPa)" : "P (in.w.g.)", {40, 28}, pressureLadder[pRow],
                                pRow, kPressureLabelX);
  plot.pressureScale = pressureLadder[pRow].scale;

  const int wIndex = LadderRow(std::span<const ScaleRow>(kPower), largestPower);
  // The stored row number is one higher than the array index: a largest power of 4 finds index 3,
  // the row up to 5, and is stored as 4.
  plot.powerAxis = ScaleAxis(metric ? "MIP (kW)" : "MIP (hp)", {260, 28}, kPower[wIndex],
                             wIndex + kFirstPowerRow, kPowerLabelX);
  plot.powerScale = kPower[wIndex].scale;

  // 3. The points in pixels, the curve and the power markers.
  for (FanCurvePlot::SeriesPoint& p : plot.series) {
    // With a largest quantity of 100 m³/s the scale is 0.5, so 50 m³/s lies 100 pixels in, at x
    // 175. A pressure of 1.5 kPa on the 2 kPa row gives 187.5, cut to 187, and so y 113.
    const int x = FanCurvePlot::kLeft + Trunc(p.quantity / plot.quantityScale);
    p.onCurve = {x, FanCurvePlot::kBottom - Trunc(p.pressure * plot.pressureScale)};
    p.onPower = {x, FanCurvePlot::kBottom - Trunc(p.inputPower / plot.powerScale)};
  }
  // A series of one point has no neighbour, so it gets neither a line nor a circle.
  for (std::size_t i = 0; i + 1 < plot.series.size(); ++i) {
    const PlotPoint from = plot.series[i].onCurve;
    const PlotPoint to = plot.series[i + 1].onCurve;
    if (to.y > FanCurvePlot::kBottom) continue;
    plot.curveLines.emplace_back(from, to);
    // The end of one line is the start of the next, so it is added only when it is not already the
    // last mark. Points A, B and C give two lines and three marks.
    if (plot.curveMarks.empty() || !(plot.curveMarks.back() == from))
      plot.curveMarks.push_back(from);
    plot.curveMarks.push_back(to);
  }
  // The power markers are drawn when the first point of the curve (past a shut-off point) has
  // an input power; a point without an efficiency has no power to mark.
  const std::size_t first = !plot.series.empty() && plot.series.front().quantity == 0.0 ? 1 : 0;
  // The size check must come before the access, since a series holding only the shut-off point has
  // first equal to 1 and no element there.
  plot.showPowerMarkers =
      plot.hasPower && first < plot.series.size() && plot.series[first].inputPower > 0.0;
  if (plot.showPowerMarkers)
    for (const FanCurvePlot::SeriesPoint& p : plot.series)
      if (p.inputPower > 0.0) plot.powerMarkers.push_back(p.onPower);

  // 4. The operating point of one fan.
  if (dialog.hasOperatingPoint) {
    // Counts are held as long long so that their product below cannot overflow int.
    const long long parallel = std::max(1, dialog.fansInParallel);
    const long long series = std::max(1, dialog.fansInSeries);
    const FanOperatingPoint& op = dialog.operatingPoint;
    // The quantity is cut to whole pixels before it is shared among the parallel fans: 101 m³/s at
    // scale 0.5 is 202 pixels, and 4 fans give 50, so x is 125.
    const int x = FanCurvePlot::kLeft +
                  static_cast<int>(Trunc(op.fanQuantity / plot.quantityScale) / parallel);
    plot.hasOperatingPoint = true;
    plot.operatingPressure = {
        x, FanCurvePlot::kBottom -
               Trunc(op.fanPressure / static_cast<double>(series) * plot.pressureScale)};
    // Depends on the efficiencies of the curve's points, not on the operating point's own power,
    // because the power scale has a meaning only when they supplied one.
    if (plot.hasPower) {
      plot.hasOperatingPower = true;
      plot.operatingPower = {
          x, FanCurvePlot::kBottom -
                 static_cast<int>(Trunc(op.inputPower / plot.powerScale) / (parallel * series))};
    }
  }

  // 5. The legend.
  plot.legend.push_back({"Pressure - Curve", {100, 340}});
  if (plot.hasPower) plot.legend.push_back({"Input Fan Power - Data Points", {100, 360}});
  return plot;
}

}  // namespace galv
