#pragma once
// The cross-section of an airway from its profile and dimensions: area and rubbing perimeter of a
// rectangular, circular (optionally with a flat floor) or arched profile, and the rib height of
// an arched profile from its arch factor. Pure functions in the model's length unit; the branch
// table applies them to its records.
#include <optional>

#include "network/airway_profile.h"

namespace galv {

// The constant the profile formulas use for pi (nine decimals, not the full-precision value), so
// that stored areas and perimeters keep the values models were built with.
inline constexpr double kProfilePi = 3.141592654;

// [Airway Profile].
enum AirwayProfile : int {
  AIRWAY_PROFILE_RECTANGULAR = 0,
  AIRWAY_PROFILE_CIRCULAR = 1,
  AIRWAY_PROFILE_ARCHED = 2,
};

// The default arch factor: the arched profile fills 93 % of its bounding rectangle.
inline constexpr double kDefaultArchFactor = 93.0;

struct AreaPerimeter {
  double area = 0.0;
  double perimeter = 0.0;
};

// The airway profile and the dimensions that describe it, as plain values: what the branch and
// template dialogs exchange and the formulas take (the model's records keep the same fields as
// CAirwayProfile, network/airway_profile.h).
struct AirwayProfileFields {
  int airwayProfile = AIRWAY_PROFILE_RECTANGULAR;
  double diameter = 0.0;
  double invertHeight = 0.0;  // circular: a flat floor this high above the circle's lowest point
  double width = 0.0;
  double height = 0.0;                     // arched: up to the crown
  double ribHeight = 0.0;                  // arched: height of the vertical walls
  double archFactor = kDefaultArchFactor;  // arched: the percentage of width x height it fills
};

// The fields of a record's profile, and a record's profile from the fields.
AirwayProfileFields ProfileFieldsOf(const CAirwayProfile& record);
void AssignProfileFields(const AirwayProfileFields& fields, CAirwayProfile& record);

// The dimensions of all parallel airways.
struct AirwayDimensions : AirwayProfileFields {
  double parallelFactor = 1.0;  // identical airways side by side
};

// Area and perimeter of all parallel airways (one airway's values times the parallel factor).
// Empty when the dimensions do not describe an airway: a rectangle without width or height, a
// circle without diameter or with its floor at or above the top, an arch whose rib height is not
// between 0 and the height, or a parallel factor that is not above 0. A profile code outside
// 0..2 has area and perimeter 0.
std::optional<AreaPerimeter> ProfileAreaPerimeter(const AirwayDimensions& airway);

// One arched airway (a rectangle of width by ribHeight under a circular arch rising to height);
// empty unless height, ribHeight and width are above 0 and ribHeight is below height.
std::optional<AreaPerimeter> ArchedAreaPerimeter(double width, double height, double ribHeight);

// The lowest rib height, on a grid of 0.0005 x height starting just above the half-circle limit,
// whose arched profile fills at least archFactor percent of width x height (an arch factor not
// above 0 counts as the default). Empty when width or height is not above 0, or when no rib
// height below the height reaches the share (an arch factor of about 100 or more).
std::optional<double> RibHeightFromArchFactor(double width, double height, double archFactor);

// The fraction of the height at which that search starts: the first of 0.1005, 0.101, ...
// whose crown rise 1 - h is below half the width (the crown is less than a half circle), or
// 0.99999 when none below 1 is. Empty when width or height is not above 0.
std::optional<double> LowestRibFraction(double width, double height);

// The share of width x height that an arched profile with rib height ribFraction x height
// fills (the search's measure); width and height above 0, ribFraction between 0 and 1.
double ArchFillShare(double width, double height, double ribFraction);

}  // namespace galv
