// The airway profile as the dialogs compute it while the dimensions are typed: validity, the
// cross-section of one airway, the arch factor and rib height, and the conflict texts.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "dialogs/profile_geometry.h"
#include "modeldb/airway_geometry.h"
#include "platform/text/number_text.h"

namespace galv {
namespace {

constexpr double kPi = 3.141592654;

ProfileMembers Rectangle(double width, double height) {
  ProfileMembers p;
  p.airwayProfile = AIRWAY_PROFILE_RECTANGULAR;
  p.width = width;
  p.height = height;
  return p;
}

ProfileMembers Circle(double diameter, double invert) {
  ProfileMembers p;
  p.airwayProfile = AIRWAY_PROFILE_CIRCULAR;
  p.diameter = diameter;
  p.invertHeight = invert;
  return p;
}

ProfileMembers Arch(double width, double height, double rib, bool autoRib, double factor) {
  ProfileMembers p;
  p.airwayProfile = AIRWAY_PROFILE_ARCHED;
  p.width = width;
  p.height = height;
  p.ribHeight = rib;
  p.autoRibHeight = autoRib;
  p.archFactor = factor;
  return p;
}

TEST(ProfileValidity, ByProfile) {
  struct Case {
    const char* what;
    ProfileMembers profile;
    bool valid;
  };
  const Case cases[] = {
      {"rectangle", Rectangle(4, 3), true},
      {"rectangle without height", Rectangle(4, 0), false},
      {"circle with a floor above its top is still valid", Circle(4, 5), true},
      {"circle without diameter", Circle(0, 0), false},
      {"arch with a half-circle crown", Arch(4, 3, 1, false, 0), true},
      {"arch whose crown is more than a half circle", Arch(4, 3, 0.5, false, 0), false},
      {"arch whose rib reaches the height", Arch(4, 3, 3, false, 0), false},
      {"arch with its searched rib height", Arch(4, 3, 2.343, true, 93), true},
      // Before its search the crown of a rib height of 0 is more than a half circle.
      {"arch before its search", Arch(4, 3, 0, true, 93), false},
      {"arch without rib height or factor", Arch(4, 3, 0, true, 0), false},
      {"unknown profile",
       [] {
         ProfileMembers p = Rectangle(4, 3);
         p.airwayProfile = 7;
         return p;
       }(),
       false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsProfileValid(c.profile), c.valid) << c.what;
}

TEST(ProfileComputation, RectangleAndCircle) {
  ProfileComputation rect = ComputeProfile(Rectangle(4, 3));
  ASSERT_TRUE(rect.complete);
  EXPECT_EQ(rect.single.area, 12.0);
  EXPECT_EQ(rect.single.perimeter, 14.0);

  ProfileComputation full = ComputeProfile(Circle(4, 0));
  ASSERT_TRUE(full.complete);
  EXPECT_DOUBLE_EQ(full.single.area, 12.566370616);
  EXPECT_DOUBLE_EQ(full.single.perimeter, 12.566370616);

  // Half the circle cut off, then the segment below a floor at three quarters of the diameter.
  EXPECT_NEAR(ComputeProfile(Circle(4, 2)).single.area, 2 * kPi, 1e-9);
  EXPECT_NEAR(ComputeProfile(Circle(4, 3)).single.area, 2.46, 0.005);

  // A floor at the top leaves no airway: incomplete.
  EXPECT_FALSE(ComputeProfile(Circle(4, 4)).complete);
}

// The template dialog used to compute a circle whose floor lies above its centre as a half
// circle (6.28 for diameter 4 and invert height 3, where the branch dialog gave 2.46): both
// dialogs now give the segment of the branch table's formula.
TEST(ProfileComputation, TheCircleAboveItsCentreIsTheSegmentAsTheTableStoresIt) {
  AirwayDimensions table;
  table.airwayProfile = AIRWAY_PROFILE_CIRCULAR;
  table.diameter = 4;
  table.invertHeight = 3;
  const ProfileComputation dialog = ComputeProfile(Circle(4, 3));
  EXPECT_EQ(dialog.single.area, ProfileAreaPerimeter(table)->area);
  EXPECT_EQ(dialog.single.perimeter, ProfileAreaPerimeter(table)->perimeter);
}

TEST(ProfileComputation, ArchFromItsRibHeight) {
  const ProfileComputation arch = ComputeProfile(Arch(4, 3, 1, false, 0));
  ASSERT_TRUE(arch.complete);
  EXPECT_NEAR(arch.single.area, 2 * kPi + 4, 1e-9);
  EXPECT_NEAR(arch.single.perimeter, 2 + 4 + 2 * kPi, 1e-9);
  ASSERT_TRUE(arch.archFactor);
  EXPECT_NEAR(*arch.archFactor, 100 * (2 * kPi + 4) / 12, 1e-7);
  EXPECT_EQ(FormatFixed(*arch.archFactor, 2), "85.69");
  EXPECT_FALSE(arch.ribHeight);
}

TEST(ProfileComputation, ArchFactorsAreKeptWithinSeventyAndNinetyNinePointNine) {
  EXPECT_EQ(ArchFactorOf(11.99, 4, 3), 99.9);
  EXPECT_EQ(ArchFactorOf(12 * 0.5, 4, 3), 70.0);
  EXPECT_EQ(ClampArchFactor(70.0), 70.0);
  EXPECT_EQ(ClampArchFactor(99.9), 99.9);
  EXPECT_EQ(ClampArchFactor(100.0), 99.9);
  EXPECT_EQ(ClampArchFactor(69.99), 70.0);
}

TEST(ProfileComputation, ArchWhoseRibReachesItsHeight) {
  ProfileMembers p = Arch(4, 3, 3, false, 85);
  p.autoArea = true;
  const ProfileComputation result = ComputeProfile(p);
  EXPECT_FALSE(result.complete);
  EXPECT_TRUE(result.zeroAreaTexts);
  EXPECT_TRUE(result.archFactorText90);
  EXPECT_FALSE(result.archFactor);
}

TEST(ProfileComputation, ArchSearchingItsRibHeight) {
  const ProfileComputation result = ComputeProfile(Arch(4, 3, 0, true, 93));
  ASSERT_TRUE(result.complete);
  ASSERT_TRUE(result.ribHeight);
  EXPECT_NEAR(*result.ribHeight, 2.343, 0.0005);
  EXPECT_NEAR(result.single.area / 12.0, 0.9301, 5e-5);
  // No factor, and a factor no arch reaches: incomplete, and the search ends.
  EXPECT_FALSE(ComputeProfile(Arch(4, 3, 0, true, 0)).complete);
  EXPECT_FALSE(ComputeProfile(Arch(4, 3, 0, true, 100)).complete);
  EXPECT_FALSE(ComputeProfile(Arch(4, 3, 0, true, 1e6)).complete);
}

TEST(SmallestArch, FourByThree) {
  // 85 is below what any ideal arch of four by three fills: the lowest arch already has it.
  std::optional<SmallestArch> smallest = SmallestArchFactor(4, 3, 85);
  ASSERT_TRUE(smallest);
  EXPECT_NEAR(100 * smallest->share, 85.69, 0.005);
  ASSERT_TRUE(smallest->ribHeight);
  EXPECT_NEAR(*smallest->ribHeight, 1.0005, 1e-9);
  EXPECT_EQ(RibHeightFromArchFactor(4, 3, 85), smallest->ribHeight);

  smallest = SmallestArchFactor(4, 3, 90);
  ASSERT_TRUE(smallest);
  EXPECT_FALSE(smallest->ribHeight);
  EXPECT_FALSE(SmallestArchFactor(0, 3, 93));
}

TEST(ProfileConflict, Texts) {
  struct Case {
    const char* what;
    ProfileMembers profile;
    bool computed;
    const char* text;  // empty: no conflict
  };
  const Case cases[] = {
      {"rectangle ten times higher than wide", Rectangle(1, 10.5), true,
       "Conflict: Unrealistic dimensions entered (Height : Width ratio)."},
      {"rectangle ten times wider than high", Rectangle(10.5, 1), true,
       "Conflict: Unrealistic dimensions entered (Height : Width ratio)."},
      {"rectangle of ratio ten", Rectangle(10, 1), true, ""},
      {"circle with its floor at its top", Circle(4, 4), false,
       "Conflict: Invert Height >= Diameter."},
      {"circle", Circle(4, 3), true, ""},
      {"arch whose rib reaches the height", Arch(4, 3, 3, false, 85), false,
       "Conflict: Rib Height >= Center Height."},
      {"arch whose crown is more than a half circle", Arch(4, 3, 0.5, false, 85), true,
       "Conflict: Rib Height too small for ideal arch, 1.0 is the minimum possible value."},
      {"arch factor below what an ideal arch can have", Arch(4, 3, 1.0005, true, 85), true,
       "Conflict: Arch Factor is too low for an ideal arch with given dimensions; the minimum "
       "possible value is: 85.69."},
      {"arch factor equal to the smallest when both are shown", Arch(4, 3, 1, false, 85.69), true,
       ""},
      {"arch not computed and missing its rib height", Arch(4, 3, 0, false, 85), false, ""},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> text = ProfileConflictText(c.profile, c.computed);
    EXPECT_EQ(text.value_or(""), c.text) << c.what;
  }
}

}  // namespace
}  // namespace galv
