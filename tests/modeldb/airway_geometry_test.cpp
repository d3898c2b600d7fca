// Airway cross-sections, rib heights, branch resistances and shock resistances with worked
// numbers.
#include "modeldb/airway_geometry.h"

#include <cmath>

#include <gtest/gtest.h>

#include "modeldb/branch_resistance.h"

namespace galv::test {
namespace {

// Allowance for results that mix the nine-decimal pi with the full one, which differ by about
// 4e-10. Tests that must tell the two apart, or that pin a search step or a rounding, compare with
// EXPECT_EQ instead.
constexpr double kTight = 1e-9;

// Sets the profile alone. The tests rely on the defaults for the rest: a parallel factor of 1 and
// no invert height.
AirwayDimensions Airway(int profile) {
  AirwayDimensions airway;
  airway.airwayProfile = profile;
  return airway;
}

// The factor multiplies both results: 4 x 3 x 2 = 24 and 2 x (4 + 3) x 2 = 28.
TEST(AirwayGeometry, RectangleTimesTheParallelFactor) {
  AirwayDimensions airway = Airway(AIRWAY_PROFILE_RECTANGULAR);
  airway.width = 4;
  airway.height = 3;
  airway.parallelFactor = 2;
  const std::optional<AreaPerimeter> g = ProfileAreaPerimeter(airway);
  ASSERT_TRUE(g);
  EXPECT_DOUBLE_EQ(g->area, 24.0);
  EXPECT_DOUBLE_EQ(g->perimeter, 28.0);
}

TEST(AirwayGeometry, CircleUsesTheNineDecimalPi) {
  AirwayDimensions airway = Airway(AIRWAY_PROFILE_CIRCULAR);
  airway.diameter = 2;
  const std::optional<AreaPerimeter> g = ProfileAreaPerimeter(airway);
  ASSERT_TRUE(g);
  // Exact on purpose: a tolerance of kTight would also accept the full pi.
  EXPECT_EQ(g->area, 3.141592654);
  EXPECT_EQ(g->perimeter, 2 * 3.141592654);
}

TEST(AirwayGeometry, AFlatFloorCutsTheCircle) {
  AirwayDimensions airway = Airway(AIRWAY_PROFILE_CIRCULAR);
  airway.diameter = 2;
  airway.invertHeight = 1;  // the floor through the centre: half a circle
  const std::optional<AreaPerimeter> g = ProfileAreaPerimeter(airway);
  ASSERT_TRUE(g);
  EXPECT_NEAR(g->area, 3.141592654 / 2, kTight);
  EXPECT_NEAR(g->perimeter, 3.141592654 + 2.0, kTight);  // the half arc and the floor
}

// Used to: a floor at the top of the circle gave no cross-section. The whole circle is cut off:
// what is left is the difference of the nine-decimal pi and the full one, next to nothing.
TEST(AirwayGeometry, AFloorAtTheTopLeavesNextToNothing) {
  AirwayDimensions airway = Airway(AIRWAY_PROFILE_CIRCULAR);
  airway.diameter = 2;
  airway.invertHeight = 2;
  const std::optional<AreaPerimeter> g = ProfileAreaPerimeter(airway);
  ASSERT_TRUE(g);
  EXPECT_NEAR(g->area, 0.0, 1e-9);
  EXPECT_NEAR(g->perimeter, 0.0, 1e-9);
}

TEST(AirwayGeometry, ArchedProfileIsARectangleUnderACircularArch) {
  // Width 4, rib height 1, crown at 3: the arch rises 2 over a half width of 2, a half circle.
  const std::optional<AreaPerimeter> g = ArchedAreaPerimeter(4, 3, 1);
  ASSERT_TRUE(g);
  // The arch has radius 2, so its half circle adds 2 pi to the 4 x 1 rectangle. The perimeter is
  // the floor 4, two ribs of 1 and the arc 2 pi; the line where arch and rectangle meet is not
  // counted.
  EXPECT_NEAR(g->area, 4.0 + M_PI * 2.0, 1e-12);
  EXPECT_NEAR(g->perimeter, 4.0 + 2.0 + M_PI * 2.0, 1e-12);
}

// The inner braces hold profile, diameter, invert height, width, height and rib height, in that
// order; the parallel factor follows outside them.
struct UnusableCase {
  const char* what;
  AirwayDimensions airway;
};

TEST(AirwayGeometry, DimensionsThatDescribeNoAirwayGiveNothing) {
  const UnusableCase cases[] = {
      {"rectangle without width", {{AIRWAY_PROFILE_RECTANGULAR, 0, 0, 0, 3, 0}, 1}},
      {"circle without diameter", {{AIRWAY_PROFILE_CIRCULAR, 0, 0, 4, 3, 0}, 1}},
      {"floor above the circle", {{AIRWAY_PROFILE_CIRCULAR, 2, 2.5, 0, 0, 0}, 1}},
      {"rib height equal to the height", {{AIRWAY_PROFILE_ARCHED, 0, 0, 4, 3, 3}, 1}},
      {"no rib height", {{AIRWAY_PROFILE_ARCHED, 0, 0, 4, 3, 0}, 1}},
      {"parallel factor 0", {{AIRWAY_PROFILE_RECTANGULAR, 0, 0, 4, 3, 0}, 0}},
      {"negative parallel factor", {{AIRWAY_PROFILE_RECTANGULAR, 0, 0, 4, 3, 0}, -1}},
  };
  for (const UnusableCase& c : cases) EXPECT_FALSE(ProfileAreaPerimeter(c.airway)) << c.what;
}

// Unlike unusable dimensions, an unknown profile does give a result, with both values zero, so a
// caller that only checks for a result goes on with an area of 0.
TEST(AirwayGeometry, AnUnknownProfileHasNoArea) {
  const std::optional<AreaPerimeter> g = ProfileAreaPerimeter({{7, 1, 0, 4, 3, 1}, 1});
  ASSERT_TRUE(g);
  EXPECT_EQ(g->area, 0.0);
  EXPECT_EQ(g->perimeter, 0.0);
}

TEST(RibHeight, TheDefaultArchFactorOnFourByThree) {
  const std::optional<double> rib = RibHeightFromArchFactor(4, 3, 93);
  ASSERT_TRUE(rib);
  EXPECT_NEAR(*rib, 2.343, 1e-9);  // h = 0.781; at 0.7805 the profile fills 92.996 %
  // The profile that rib height gives fills at least the target share, one step lower does not.
  EXPECT_GE(ArchedAreaPerimeter(4, 3, *rib)->area / 12.0, 0.93);
  // One search step is 0.0005 of the height, here 0.0005 x 3 = 0.0015.
  EXPECT_LT(ArchedAreaPerimeter(4, 3, *rib - 0.0015)->area / 12.0, 0.93);
}

TEST(RibHeight, AnArchFactorNotAboveZeroMeansTheDefault) {
  EXPECT_EQ(RibHeightFromArchFactor(4, 3, 0), RibHeightFromArchFactor(4, 3, 93));
  EXPECT_EQ(RibHeightFromArchFactor(4, 3, -5), RibHeightFromArchFactor(4, 3, 93));
}

// The rib height stays below the full height, so the corners above the arch are always missing and
// 100 percent is out of reach. The search must end there instead of running on.
TEST(RibHeight, AShareThatCannotBeReachedEndsTheSearchWithoutAnAnswer) {
  EXPECT_FALSE(RibHeightFromArchFactor(4, 3, 100));
  EXPECT_FALSE(RibHeightFromArchFactor(4, 3, 250));
  EXPECT_FALSE(RibHeightFromArchFactor(0, 3, 93));
  EXPECT_FALSE(RibHeightFromArchFactor(4, 0, 93));
}

// The search one step at a time, as the rib heights of stored models were found.
std::optional<double> StepwiseRibHeight(double width, double height, double archFactor) {
  double target = archFactor / 100.0;
  // Written as a negation so that a NaN factor also takes the default.
  if (!(target > 0.0)) target = 0.93;
  // From here on everything is scaled to a height of 1; h is the rib height as a share of the
  // height and a is half the width.
  const double ratio = width / height;
  const double a = ratio / 2.0;
  double h = 0.1;
  // Skips the steps where the arch would rise as much as its half width or more, so the arch stays
  // flatter than a half circle. The step comes before the test, so the lowest h is 0.1005, not
  // 0.1.
  do {
    h += 0.0005;
    if (h >= 1.0) {
      h = 0.99999;
      break;
    }
  } while (1.0 - h >= a);
  for (;;) {
    // theta is half the angle of the arc, from its rise and half width; rho is the arc's radius,
    // and segment the area between the arc and its chord.
    const double theta = 2.0 * std::atan((1.0 - h) / a);
    const double rho = a / std::sin(theta);
    const double segment = (2.0 * theta - std::sin(2.0 * theta)) * rho * rho / 2.0;
    if ((ratio * h + segment) / ratio >= target) return h * height;
    // This h is the last one tried, and it has just failed the test above.
    if (h == 0.99999) return std::nullopt;
    // The steps are summed up, not computed as 0.1 + n x 0.0005: the rounding of the running sum
    // is part of the stored values.
    h += 0.0005;
    if (h >= 1.0) h = 0.99999;
  }
}

// Results must be equal to the last bit, so a faster search has to land on the same running sums.
// The factor 99.99 forces it to the very end: with a rise of 0.0005 the corners still take more
// than 0.0001 of the rectangle.
TEST(RibHeight, TheSearchFindsExactlyWhatTheStepwiseSearchFinds) {
  for (double width = 0.05; width < 40.0; width *= 1.37) {
    for (double height : {0.5, 1.0, 2.7, 3.0, 7.3, 25.0}) {
      for (double archFactor : {0.0, 50.0, 78.6, 85.0, 90.0, 93.0, 96.5, 99.0, 99.9, 99.99}) {
        const std::optional<double> expected = StepwiseRibHeight(width, height, archFactor);
        const std::optional<double> found = RibHeightFromArchFactor(width, height, archFactor);
        ASSERT_EQ(found.has_value(), expected.has_value())
            << width << " " << height << " " << archFactor;
        if (found) {
          EXPECT_EQ(*found, *expected) << width << " " << height << " " << archFactor;
        }
      }
    }
  }
}

TEST(RibHeight, WideAndNarrowProfilesStayBelowTheHeight) {
  for (double width : {0.001, 0.5, 4.0, 10.0, 100.0}) {
    const std::optional<double> rib = RibHeightFromArchFactor(width, 3, 93);
    ASSERT_TRUE(rib) << width;
    EXPECT_GT(*rib, 0.0) << width;
    EXPECT_LT(*rib, 3.0) << width;
  }
}

// A wide arch (half width above 0.9 heights) used to start the search at 0.1 itself, one step
// below where the search starts for every other profile.
TEST(RibHeight, TheSearchStartsOneStepAboveATenthAlsoForAWideArch) {
  // Half the width is 1 in units of the height, more than the rise of 0.8995, so the first step
  // already qualifies. The sum is spelled out to get the same double.
  EXPECT_EQ(LowestRibFraction(4, 2), 0.1 + 0.0005);
  // At that first step the profile fills about 79 percent, above the 70 asked for, so the lowest
  // rib height is the answer.
  EXPECT_EQ(RibHeightFromArchFactor(4, 2, 70), (0.1 + 0.0005) * 2);
  // Four by three: the rise must fall below 2/3, the first such step is 0.3335.
  EXPECT_NEAR(*LowestRibFraction(4, 3), 0.3335, 1e-12);
  EXPECT_NEAR(ArchFillShare(4, 3, *LowestRibFraction(4, 3)), 0.8569, 5e-5);
  EXPECT_FALSE(LowestRibFraction(0, 3));
}

// ---- resistance ----------------------------------------------------------------------------

BranchResistanceInputs Inputs(int type) {
  BranchResistanceInputs in;
  in.type = type;
  // Tests that count a shock resistance switch this on themselves.
  in.shockEntry = false;
  return in;
}

TEST(BranchResistance, WorkedNumbers) {
  BranchResistanceInputs given = Inputs(0);
  given.resistance = 2.0;
  given.shockResistance = 0.5;
  given.shockEntry = true;
  given.parallelFactor = 2;
  // Type 0 starts from the given resistance: (2 + 0.5) / 2 / 2 = 0.625.
  EXPECT_EQ(CalculateResistance(given, 1), 0.625);

  BranchResistanceInputs kFactor = Inputs(2);
  kFactor.length = 100;
  kFactor.kFactor = 0.01;
  kFactor.perimeter = 10;
  kFactor.area = 10;
  // 0.01 x 100 x 10 / 10^3: the area enters cubed.
  EXPECT_EQ(CalculateResistance(kFactor, 1), 0.01);
  EXPECT_EQ(CalculateResistance(kFactor, 0), 0.00019);  // / 52, five places

  BranchResistanceInputs perLength = Inputs(3);
  perLength.rPerL = 0.5;
  perLength.length = 200;
  // rPerL counts per 1000 units of length: 0.5 x 200 / 1000.
  EXPECT_EQ(CalculateResistance(perLength, 1), 0.1);

  BranchResistanceInputs measured = Inputs(1);
  // The resistance is the pressure drop over the squared quantity, 200 / 10^2 = 2, before shock
  // and parallel factor are applied.
  measured.pressureDrop = 200;
  measured.quantity = 10;
  measured.shockResistance = 0.5;
  measured.shockEntry = true;
  measured.parallelFactor = 2;
  EXPECT_EQ(CalculateResistance(measured, 1), 0.625);  // (2 + 0.5) / 2 / 2
}

TEST(BranchResistance, UnusableInputsGiveZero) {
  BranchResistanceInputs noQuantity = Inputs(1);
  noQuantity.pressureDrop = 100;
  // Shows that the result is 0 and does not fall back to the current value, as it does for an
  // unknown type.
  noQuantity.current = 5;
  EXPECT_EQ(CalculateResistance(noQuantity, 1), 0.0);

  BranchResistanceInputs noArea = Inputs(2);
  noArea.kFactor = 0.01;
  noArea.length = 100;
  noArea.perimeter = 10;
  EXPECT_EQ(CalculateResistance(noArea, 1), 0.0);
}

// Every other input is usable for all four types, so the zero can only come from the parallel
// factor.
TEST(BranchResistance, AParallelFactorNotAboveZeroIsRefusedWhereItDivides) {
  for (int type = 0; type <= 3; ++type) {
    BranchResistanceInputs in = Inputs(type);
    in.resistance = 2;
    in.pressureDrop = 100;
    in.quantity = 10;
    in.kFactor = 0.01;
    in.rPerL = 0.5;
    in.length = 100;
    in.area = 10;
    in.perimeter = 10;
    for (double pf : {0.0, -1.0}) {
      in.parallelFactor = pf;
      const double r = CalculateResistance(in, 1);
      EXPECT_TRUE(std::isfinite(r)) << type;
      EXPECT_EQ(r, 0.0) << "type " << type << " pf " << pf;
    }
  }
  // With the area from the profile the parallel factor does not divide.
  BranchResistanceInputs auto_ = Inputs(2);
  auto_.kFactor = 0.01;
  auto_.length = 100;
  auto_.area = 10;
  auto_.perimeter = 10;
  // An area from the profile already contains the parallel factor, as the rectangle test shows, so
  // dividing by it again would count it twice.
  auto_.autoArea = true;
  auto_.parallelFactor = 0;
  EXPECT_EQ(CalculateResistance(auto_, 1), 0.01);
}

TEST(BranchResistance, TheResultIsCappedAndOtherTypesKeepTheirValue) {
  BranchResistanceInputs huge = Inputs(0);
  huge.resistance = 250000;
  EXPECT_EQ(CalculateResistance(huge, 1), kMaxCalculatedResistance);
  BranchResistanceInputs overflow = Inputs(1);
  overflow.pressureDrop = 1e300;
  // The square of this quantity underflows to 0 although the quantity itself is not 0, so the
  // quotient is infinite and must still end at the cap.
  overflow.quantity = 1e-300;
  EXPECT_EQ(CalculateResistance(overflow, 1), kMaxCalculatedResistance);

  BranchResistanceInputs other = Inputs(7);
  other.current = 123456;
  EXPECT_EQ(CalculateResistance(other, 1), kMaxCalculatedResistance);
  other.current = 1.234567891;  // kept as it is, not rounded
  EXPECT_EQ(CalculateResistance(other, 1), 1.234567891);
}

TEST(BranchResistance, DividesByTheParallelFactorTwiceInTurn) {
  BranchResistanceInputs in = Inputs(0);
  in.resistance = 1.0;
  in.parallelFactor = 3.0;
  // 1 / 3 / 3 = 0.1111..., rounded to five places; a single division would give 0.33333.
  EXPECT_EQ(CalculateResistance(in, 1), 0.11111);
}

TEST(ShockResistance, FromTheFactorDensityAndArea) {
  EXPECT_DOUBLE_EQ(*ShockResistance(2.0, 1.2, 10.0, 1), 2.0 * 1.2 / 200.0);
  EXPECT_DOUBLE_EQ(*ShockResistance(2.0, 0.075, 10.0, 0), 2.0 * 0.075 / 200.0 * 1659.68);
  EXPECT_FALSE(ShockResistance(2.0, 1.2, 0.0, 1));
  // The area is squared in the formula, so a negative one would otherwise pass as a plausible
  // positive result.
  EXPECT_FALSE(ShockResistance(2.0, 1.2, -3.0, 1));
}

}  // namespace
}  // namespace galv::test
