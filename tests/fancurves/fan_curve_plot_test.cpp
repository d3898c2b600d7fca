// What the curve editor's graph plots: the ladder rows chosen for the largest values, the
// points and lines in pixels, the power markers and the operating point of one fan.
#include "fancurves/fan_curve_plot.h"

#include <gtest/gtest.h>

#include "platform/text/number_text.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;

FanCurveDialogData Curve(int units, std::initializer_list<FanCurvePointGrid::Row> rows) {
  FanCurveDialogData dialog;
  dialog.units = units;
  dialog.points.rows.assign(rows.begin(), rows.end());
  dialog.points.rows.resize(FanCurvePointGrid::kEditorRows);
  return dialog;
}

std::string FormatRow(double value) { return FormatRoundTrip(value); }

Strings Labels(const PlotAxis& axis) {
  Strings out;
  for (const PlotLabel& label : axis.labels) out.push_back(label.text);
  return out;
}

TEST(FanCurvePlot, AnEmptyCurveDrawsTheAxesOfTheFirstRowsAndNoLine) {
  for (int units : {1, 0}) {
    SCOPED_TRACE(units);
    const FanCurvePlot plot = PlanFanCurvePlot(Curve(units, {}), 20);
    EXPECT_TRUE(plot.series.empty());
    EXPECT_TRUE(plot.curveLines.empty());
    EXPECT_TRUE(plot.powerMarkers.empty());
    EXPECT_FALSE(plot.hasPower);
    EXPECT_EQ(plot.quantityAxis.ladderRow, 0);
    EXPECT_EQ(plot.pressureAxis.ladderRow, 0);
    EXPECT_EQ(plot.powerAxis.ladderRow, 1);
    ASSERT_EQ(plot.legend.size(), 1u);
    EXPECT_EQ(plot.legend[0].text, "Pressure - Curve");
    EXPECT_EQ(plot.legend[0].at, (PlotPoint{100, 340}));
  }
  const FanCurvePlot metric = PlanFanCurvePlot(Curve(1, {}), 20);
  EXPECT_EQ(metric.quantityAxis.title, "Q (m\xC2\xB3/s)");
  EXPECT_EQ(Labels(metric.quantityAxis), (Strings{"0.0", "1.0", "2.0", "3.0", "4.0"}));
  EXPECT_EQ(metric.quantityAxis.labels[4].at, (PlotPoint{260, 305}));
  EXPECT_EQ(Labels(metric.pressureAxis), (Strings{"0.0", "0.02", "0.04", "0.06", "0.08", "0.1"}));
  EXPECT_EQ(metric.pressureAxis.labels[0].at, (PlotPoint{45, 292}));
  EXPECT_EQ(metric.pressureAxis.labels[5].at, (PlotPoint{45, 42}));
  EXPECT_EQ(metric.powerAxis.title, "MIP (kW)");
  EXPECT_EQ(metric.powerAxis.labels[5].at, (PlotPoint{285, 42}));
  const FanCurvePlot imperial = PlanFanCurvePlot(Curve(0, {}), 20);
  EXPECT_EQ(imperial.pressureAxis.title, "P (in.w.g.)");
  EXPECT_EQ(Labels(imperial.quantityAxis), (Strings{"0.0", "2.0", "4.0", "6.0", "8.0"}));
}

TEST(FanCurvePlot, LadderRowsAtTheirBounds) {
  struct Case {
    int units;
    double quantity, pressure, efficiency;
    int quantityRow, pressureRow, powerRow;
  };
  const Case cases[] = {
      // Pressure: 0.5 kPa is row 2, just above it row 3; above 10 kPa the last row.
      {1, 1, 0.5, 0, 0, 2, 1},
      {1, 1, 0.5001, 0, 0, 3, 1},
      {1, 1, 10, 0, 0, 8, 1},
      {1, 1, 10.01, 0, 0, 9, 1},
      {1, 1, 300, 0, 0, 9, 1},
      {0, 1, 40, 0, 0, 8, 1},
      {0, 1, 40.5, 0, 0, 9, 1},
      // Quantity: 4 m³/s row 0; a metric quantity above 1200 keeps the last row.
      {1, 4, 1, 0, 0, 4, 1},
      {1, 4.01, 1, 0, 1, 4, 1},
      {1, 1200, 1, 0, 12, 4, 1},
      {1, 5000, 1, 0, 12, 4, 1},
      {0, 400, 1, 0, 10, 1, 1},
      {0, 400.5, 1, 0, 11, 1, 1},
      // Power: 4 m³/s at 1 kPa and 80 %: 5 kW, row 4; 6 kW row 5; above 5000 kW row 15.
      {1, 4, 1, 80, 0, 4, 4},
      {1, 4, 1.5, 100, 0, 5, 5},
      {1, 1000, 5, 50, 12, 7, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.quantity << "@" << c.pressure << "/" << c.efficiency);
    const FanCurvePlot plot = PlanFanCurvePlot(
        Curve(c.units,
              {{FormatRow(c.quantity), FormatRow(c.pressure), FormatRow(c.efficiency), "", ""}}),
        20);
    EXPECT_EQ(plot.quantityAxis.ladderRow, c.quantityRow);
    EXPECT_EQ(plot.pressureAxis.ladderRow, c.pressureRow);
    EXPECT_EQ(plot.powerAxis.ladderRow, c.powerRow);
  }
}

TEST(FanCurvePlot, TheSeriesEndsAtTheFirstRowWithoutAQuantityOrAPressure) {
  const FanCurveDialogData dialog = Curve(1, {{"1", "0.4", "70", "", ""},
                                              {"2", "0.3", "0", "", ""},
                                              {"3", "0.2", "70", "", ""},
                                              {"3.5", "0.1", "", "", ""},
                                              {"0", "0.05", "70", "", ""},
                                              {"4", "0.01", "70", "", ""}});
  const FanCurvePlot plot = PlanFanCurvePlot(dialog, 20);
  // The fifth row has Q 0: four points, though a later row holds values.
  ASSERT_EQ(plot.series.size(), 4u);
  // Row 0 of the quantity ladder (0.02 m³/s a pixel), row 2 of the pressure ladder (500 pixels
  // a kPa).
  EXPECT_EQ(plot.series[0].onCurve, (PlotPoint{125, 100}));
  EXPECT_EQ(plot.series[3].onCurve, (PlotPoint{250, 250}));
  ASSERT_EQ(plot.curveLines.size(), 3u);
  EXPECT_EQ(plot.curveLines[0], std::make_pair(PlotPoint{125, 100}, PlotPoint{175, 150}));
  EXPECT_EQ(plot.curveMarks.size(), 4u);
  // The points without an efficiency have no power marker.
  EXPECT_TRUE(plot.showPowerMarkers);
  EXPECT_EQ(plot.powerMarkers.size(), 2u);
  EXPECT_EQ(plot.legend.size(), 2u);
  // Only as many rows as the stored curve has points are read.
  EXPECT_EQ(PlanFanCurvePlot(dialog, 2).series.size(), 2u);

  // A row at P 0 ends the series as well; so do rows below 0.
  struct Case {
    FanCurvePointGrid::Row end;
  };
  for (const Case& c : {Case{{"30", "0", "", "", ""}}, Case{{"30", "-1", "", "", ""}},
                        Case{{"-2", "1", "", "", ""}}, Case{{"", "1", "", "", ""}}}) {
    const FanCurvePlot cut = PlanFanCurvePlot(
        Curve(1, {{"10", "2.5", "70", "", ""}, c.end, {"40", "1", "", "", ""}}), 20);
    EXPECT_EQ(cut.series.size(), 1u) << c.end[0] << "@" << c.end[1];
    EXPECT_TRUE(cut.curveLines.empty());
  }
}

// A curve given from its shut-off point used to draw nothing, on the axes of an empty curve: the
// series ended at the first point with Q = 0. Only a first row at Q 0 with a pressure is taken.
TEST(FanCurvePlot, ACurveFromItsShutOffPointIsPlottedFromQZero) {
  const FanCurvePlot plot = PlanFanCurvePlot(Curve(1, {{"0", "2.4", "0", "", ""},
                                                       {"20", "2.1", "60", "", ""},
                                                       {"40", "1.5", "75", "", ""},
                                                       {"60", "0", "", "", ""}}),
                                             20);
  // Free delivery, P = 0, ends the series as any row at P 0 does.
  ASSERT_EQ(plot.series.size(), 3u);
  // The ladders follow the plotted points: 0..40 m³/s (0.2 a pixel) and 0..3 kPa (83.4 a kPa).
  EXPECT_EQ(plot.quantityAxis.ladderRow, 5);
  EXPECT_EQ(plot.pressureAxis.ladderRow, 6);
  EXPECT_EQ(plot.series[0].onCurve, (PlotPoint{75, 300 - 200}));
  EXPECT_EQ(plot.series[2].onCurve, (PlotPoint{275, 300 - 125}));
  EXPECT_EQ(plot.curveLines.size(), 2u);
  // The first point past the shut-off point has a power: the markers of the points with one.
  EXPECT_TRUE(plot.showPowerMarkers);
  EXPECT_EQ(plot.powerMarkers.size(), 2u);

  // Without an efficiency at that point no marker is drawn; a shut-off row past the first ends
  // the series.
  const FanCurvePlot noPower = PlanFanCurvePlot(
      Curve(1,
            {{"0", "2.4", "50", "", ""}, {"20", "2.1", "", "", ""}, {"40", "1.5", "75", "", ""}}),
      20);
  EXPECT_EQ(noPower.series.size(), 3u);
  EXPECT_TRUE(noPower.hasPower);
  EXPECT_FALSE(noPower.showPowerMarkers);
  EXPECT_TRUE(noPower.powerMarkers.empty());
  const FanCurvePlot second =
      PlanFanCurvePlot(Curve(1, {{"10", "2.4", "", "", ""}, {"0", "2.5", "", "", ""}}), 20);
  EXPECT_EQ(second.series.size(), 1u);
}

// The markers follow the first point: when it has no efficiency no power marker is drawn at all,
// while the power legend text still is.
TEST(FanCurvePlot, WhenTheFirstPointHasNoEfficiencyNoPowerMarkerIsDrawn) {
  const FanCurvePlot plot =
      PlanFanCurvePlot(Curve(1, {{"1", "0.4", "", "", ""}, {"2", "0.3", "70", "", ""}}), 20);
  EXPECT_TRUE(plot.hasPower);
  EXPECT_FALSE(plot.showPowerMarkers);
  EXPECT_TRUE(plot.powerMarkers.empty());
  ASSERT_EQ(plot.legend.size(), 2u);
  EXPECT_EQ(plot.legend[1].text, "Input Fan Power - Data Points");
  // A first point with a power: every point with a power has its marker.
  const FanCurvePlot marked = PlanFanCurvePlot(
      Curve(1, {{"1", "0.4", "70", "", ""}, {"2", "0.3", "", "", ""}, {"3", "0.2", "70", "", ""}}),
      20);
  EXPECT_TRUE(marked.showPowerMarkers);
  ASSERT_EQ(marked.powerMarkers.size(), 2u);
  EXPECT_EQ(marked.powerMarkers[1], marked.series[2].onPower);
  // Without any efficiency there is neither a marker nor its legend.
  const FanCurvePlot none =
      PlanFanCurvePlot(Curve(1, {{"1", "0.4", "", "", ""}, {"2", "0.3", "", "", ""}}), 20);
  EXPECT_FALSE(none.showPowerMarkers);
  EXPECT_EQ(none.legend.size(), 1u);
}

TEST(FanCurvePlot, TheOperatingPointIsThatOfOneFan) {
  struct Case {
    int parallel, series;
    PlotPoint pressure, power;
  };
  const Case cases[] = {
      // 35 m³/s on the 0..40 axis: trunc(35 / 0.2) = 175; 2 kPa on row 5 (125 px a kPa);
      // 27 kW on row 8 (0.2 kW a pixel).
      {1, 1, {250, 50}, {250, 165}},
      // Two in parallel: 175 / 2 = 87, x = 162.
      {2, 1, {162, 50}, {162, 233}},
      // Two in series: the pressure (and power) of one fan is half the fans' together.
      {1, 2, {250, 175}, {250, 233}},
      // Counts below 1 count as 1.
      {0, -3, {250, 50}, {250, 165}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.parallel << " x " << c.series);
    FanCurveDialogData dialog = Curve(1, {{"10", "1.5", "70", "", ""}, {"40", "1", "80", "", ""}});
    dialog.fansInParallel = c.parallel;
    dialog.fansInSeries = c.series;
    dialog.hasOperatingPoint = true;
    dialog.operatingPoint.fanQuantity = 35;
    dialog.operatingPoint.fanPressure = 2;
    dialog.operatingPoint.inputPower = 27;
    const FanCurvePlot plot = PlanFanCurvePlot(dialog, 20);
    ASSERT_EQ(plot.quantityAxis.ladderRow, 5);
    ASSERT_EQ(plot.pressureAxis.ladderRow, 5);
    ASSERT_TRUE(plot.hasOperatingPoint);
    EXPECT_EQ(plot.operatingPressure, c.pressure);
    ASSERT_TRUE(plot.hasOperatingPower);
    EXPECT_EQ(plot.operatingPower, c.power);
  }
  const FanCurvePlot none = PlanFanCurvePlot(Curve(1, {{"10", "1.5", "70", "", ""}}), 20);
  EXPECT_FALSE(none.hasOperatingPoint);
}

}  // namespace
}  // namespace galv::test
