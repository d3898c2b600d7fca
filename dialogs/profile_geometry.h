#pragma once
// The airway profile as the branch and template dialogs work with it while the user types the
// dimensions: whether the dimensions are complete and consistent, the cross-section of one
// airway with the rib height searched from the arch factor (or the arch factor from the rib
// height), the smallest arch factor an ideal arch of the entered width and height can have, and
// the conflict texts the cross-section picture shows. Area, perimeter and the rib-height search
// are the branch table's own formulas (modeldb/airway_geometry.h): a dialog shows exactly what
// the table stores.
//
// Cases: tests/dialogs/profile_geometry_test.cpp.
#include <optional>
#include <string>

#include "modeldb/airway_geometry.h"

namespace galv {

// The arch factor a computation or OK brings the value into (percent).
inline constexpr double kMinArchFactor = 70.0;
inline constexpr double kMaxArchFactor = 99.9;

// The geometry members the two dialogs share (lengths in the model's length unit): the profile,
// its dimensions and parallel factor, and its two switches.
struct ProfileMembers : AirwayDimensions {
  bool autoArea = false;
  bool autoRibHeight = true;
};

// Complete and consistent dimensions of the selected profile: a rectangle with width and
// height; a circle with a diameter; an arch with width and height, a rib height (or an arch
// factor to search it from) below the height, and a crown of at most a half circle.
bool IsProfileValid(const ProfileMembers& profile);

// The cross-section of one airway (the parallel factor not applied) and what the computation
// changes on its way.
struct ProfileComputation {
  // The computation ran through; false when the dimensions are incomplete.
  bool complete = false;
  AreaPerimeter single;
  // Arch with auto rib height: the rib height searched from the arch factor.
  std::optional<double> ribHeight;
  // Arch without auto rib height: the arch factor of the rib height, within 70 to 99.9.
  std::optional<double> archFactor;
  // Arch whose rib height reaches its height: area and perimeter show "0.0" (auto area), and
  // without auto rib height the arch factor shows "90.0".
  bool zeroAreaTexts = false;
  bool archFactorText90 = false;
};
ProfileComputation ComputeProfile(const ProfileMembers& profile);

// The arch factor of an arch from its unmultiplied area: area / (width x height) x 100 within
// 70 to 99.9.
double ArchFactorOf(double area, double width, double height);
// A typed arch factor brought into 70 to 99.9.
double ClampArchFactor(double archFactor);

// The share (0..1) of width x height that the lowest admissible arch fills: the smallest arch
// factor, as a fraction, that an ideal arch of this width and height can have; and the rib
// height of that arch when it already reaches archFactor (percent; 0 or less counts as 93).
// Empty when width or height is not above 0.
struct SmallestArch {
  double share = 0.0;
  std::optional<double> ribHeight;
};
std::optional<SmallestArch> SmallestArchFactor(double width, double height, double archFactor);

// The conflict the picture shows for the selected profile, if any. computed: the computation
// ran through (an arch is also tested when width, height and rib height are all above 0).
std::optional<std::string> ProfileConflictText(const ProfileMembers& profile, bool computed);

}  // namespace galv
