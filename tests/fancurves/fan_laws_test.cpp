// The arithmetic of fan curves: input power, the fan laws, conversions between the unit
// systems, as tables of worked cases.
#include "fantables/fan_laws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fantables/fan_curve_strings.h"

namespace galv::test {
namespace {

TEST(FanLaws, InputPowerWorkedCases) {
  struct Case {
    double quantity, pressure, efficiency;
    int units;
    double power;
  };
  const Case cases[] = {
      // 4 m³/s at 2 kPa and 80 %: 10 kW.
      {4, 2, 80, 1, 10.0},
      // 10 kcfm at 4 in. w.g. and 80 %: 50 x 0.1575757... = 7.878787... hp.
      {10, 4, 80, 0, 7.878787878787880},
      // 100 % efficiency: the air power itself.
      {3, 1.5, 100, 1, 4.5},
      // Nothing to power: any factor 0 gives 0 (no division by a zero efficiency).
      {4, 2, 0, 1, 0.0},
      {0, 2, 80, 0, 0.0},
      {4, 0, 80, 1, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.quantity << " " << c.pressure << " " << c.efficiency);
    EXPECT_NEAR(FanInputPower(c.quantity, c.pressure, c.efficiency, c.units), c.power, 1e-12);
  }
}

TEST(FanLaws, WorkedCases) {
  struct Case {
    double quantity, pressure, d0, d1;
    int f0, f1;
    double newQuantity, newPressure;
  };
  const Case cases[] = {
      // 60 Hz to 50 Hz: quantity x 5/6, pressure x 25/36.
      {12, 3.6, 1.2, 1.2, 60, 50, 10, 2.5},
      // 1.2 to 1.1 kg/m³: pressure x 11/12, quantity unchanged.
      {12, 2.4, 1.2, 1.1, 60, 60, 12, 2.2},
      // Both: quantity x 1.2, pressure x (0.06/0.075) x 1.44.
      {10, 5, 0.075, 0.06, 50, 60, 12, 5.76},
      // Nothing changes at the same values.
      {7.5, 1.25, 1.2, 1.2, 60, 60, 7.5, 1.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.d0 << "->" << c.d1 << ", " << c.f0 << "->" << c.f1);
    EXPECT_NEAR(FanLawQuantity(c.quantity, c.f0, c.f1), c.newQuantity, 1e-12);
    EXPECT_NEAR(FanLawPressure(c.pressure, c.d0, c.d1, c.f0, c.f1), c.newPressure, 1e-12);
  }
}

TEST(FanLaws, DensityAndFrequencyMustBeAboveZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double density;
    int frequency;
    unsigned refusal;
  };
  const Case cases[] = {
      {1.2, 60, 0},
      {0.001, 1, 0},
      {0.0, 60, IDS_DENSITY_NOT_POSITIVE},
      {-1.2, 60, IDS_DENSITY_NOT_POSITIVE},
      {nan, 60, IDS_DENSITY_NOT_POSITIVE},
      {inf, 60, IDS_DENSITY_NOT_POSITIVE},
      {1.2, 0, IDS_FREQUENCY_NOT_POSITIVE},
      {1.2, -50, IDS_FREQUENCY_NOT_POSITIVE},
      // The density is named first when both are wrong.
      {0.0, 0, IDS_DENSITY_NOT_POSITIVE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.density << " " << c.frequency);
    EXPECT_EQ(FanLawValuesRefusal(c.density, c.frequency), c.refusal);
  }
}

TEST(FanCurveUnits, PointConversionsRoundAndLimitTheImperialValues) {
  struct Case {
    double value;
    int fromUnits;
    bool pressure;
    double converted;
    int clamps;
  };
  const Case cases[] = {
      // Into metric: 10 kcfm is 4.72 m³/s, 4 in. w.g. is 0.996 kPa (0.996356 rounded).
      {10, 0, false, 4.72, 0},
      {4, 0, true, 0.996, 0},
      // Into imperial: 4.72 m³/s is 10 kcfm; 30 kPa is 120.44 in. w.g., limited to 100.
      {4.72, 1, false, 10.0, 0},
      {30, 1, true, 100.0, 1},
      {24.9089, 1, true, 100.0, 0},
      // 5000 m³/s is 10593.22 kcfm, limited to 10000.
      {5000, 1, false, 10000.0, 1},
      // 1 m³/s is 2.118644 kcfm: 2 places.
      {1, 1, false, 2.12, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << (c.pressure ? " pressure" : " quantity"));
    int clamps = 0;
    const double converted = c.pressure ? ConvertPointPressure(c.value, c.fromUnits, &clamps)
                                        : ConvertPointQuantity(c.value, c.fromUnits, &clamps);
    EXPECT_DOUBLE_EQ(converted, c.converted);
    EXPECT_EQ(clamps, c.clamps);
  }
  // Back and forth a limited value does not return: 30 kPa -> 100 in. w.g. -> 24.909 kPa.
  EXPECT_DOUBLE_EQ(ConvertPointPressure(ConvertPointPressure(30, 1, nullptr), 0, nullptr), 24.909);
}

TEST(FanCurveUnits, DensitiesOfTheTwoSystemsMeet) {
  EXPECT_DOUBLE_EQ(ConvertAirDensity(1.2, 1), 0.075);
  EXPECT_DOUBLE_EQ(ConvertAirDensity(0.075, 0), 1.2);
  EXPECT_DOUBLE_EQ(ConvertAirDensity(1.1, 1), 0.069);
  EXPECT_DOUBLE_EQ(ConvertAirDensity(0.0749, 0), 1.2);
}

}  // namespace
}  // namespace galv::test
