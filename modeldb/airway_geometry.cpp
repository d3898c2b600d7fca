#include "modeldb/airway_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace galv {

namespace {

// The highest rib fraction the search tries: just below the full height.
constexpr double kHighestRibFraction = 0.99999;
constexpr double kRibStep = 0.0005;

// The rib heights, as fractions of the height, that the search steps through: from 0.1 up in
// steps of 0.0005, each step added to the one before (so that the fractions are the very numbers
// stored models were built with), ending at the highest fraction. The search itself tries them
// from the first step after 0.1 on.
const std::vector<double>& RibFractions() {
  static const std::vector<double> fractions = [] {
    std::vector<double> steps;
    for (double h = 0.1; h < 1.0; h += kRibStep) steps.push_back(h);
    steps.push_back(kHighestRibFraction);
    return steps;
  }();
  return fractions;
}

std::optional<AreaPerimeter> OneAirway(const AirwayDimensions& airway) {
  switch (airway.airwayProfile) {
    case AIRWAY_PROFILE_RECTANGULAR:
      if (!(airway.width > 0.0 && airway.height > 0.0)) return std::nullopt;
      return AreaPerimeter{airway.height * airway.width, 2.0 * airway.height + 2.0 * airway.width};
    case AIRWAY_PROFILE_CIRCULAR: {
      // A floor above the top of the circle gives acos no angle.
      if (!(airway.diameter > 0.0) || airway.invertHeight > airway.diameter) return std::nullopt;
      const double r = airway.diameter / 2.0;
      AreaPerimeter circle{r * r * kProfilePi, kProfilePi * airway.diameter};
      if (airway.invertHeight > 0.0) {
        // The arc under the floor gives way to the floor's chord.
        const double g = std::acos((r - airway.invertHeight) / r);
        circle.area -= (2.0 * g - std::sin(2.0 * g)) * r * r / 2.0;
        circle.perimeter = circle.perimeter - 2.0 * g * r + 2.0 * r * std::sin(g);
      }
      return circle;
    }
    case AIRWAY_PROFILE_ARCHED:
      return ArchedAreaPerimeter(airway.width, airway.height, airway.ribHeight);
    default: return AreaPerimeter{};
  }
}

}  // namespace

AirwayProfileFields ProfileFieldsOf(const CAirwayProfile& record) {
  AirwayProfileFields fields;
  fields.airwayProfile = record.m_nAirwayProfile;
  fields.diameter = record.m_dDiameter;
  fields.invertHeight = record.m_dInvertHeight;
  fields.width = record.m_dWidth;
  fields.height = record.m_dHeight;
  fields.ribHeight = record.m_dRibHeight;
  fields.archFactor = record.m_dArchFactor;
  return fields;
}

void AssignProfileFields(const AirwayProfileFields& fields, CAirwayProfile& record) {
  record.m_nAirwayProfile = fields.airwayProfile;
  record.m_dDiameter = fields.diameter;
  record.m_dInvertHeight = fields.invertHeight;
  record.m_dWidth = fields.width;
  record.m_dHeight = fields.height;
  record.m_dRibHeight = fields.ribHeight;
  record.m_dArchFactor = fields.archFactor;
}

std::optional<AreaPerimeter> ProfileAreaPerimeter(const AirwayDimensions& airway) {
  if (!(airway.parallelFactor > 0.0)) return std::nullopt;
  std::optional<AreaPerimeter> one = OneAirway(airway);
  if (!one) return std::nullopt;
  return AreaPerimeter{airway.parallelFactor * one->area, airway.parallelFactor * one->perimeter};
}

std::optional<AreaPerimeter> ArchedAreaPerimeter(double width, double height, double ribHeight) {
  if (!(height > 0.0 && ribHeight > 0.0 && width > 0.0 && height > ribHeight)) return std::nullopt;
  const double halfWidth = width / 2.0;
  const double phi = std::atan((height - ribHeight) / halfWidth);
  const double theta = 2.0 * phi;  // half the angle of the arch at its centre
  const double rho = halfWidth / std::sin(theta);
  return AreaPerimeter{ribHeight * width + (2.0 * theta - std::sin(2.0 * theta)) * rho * rho / 2.0,
                       width + 2.0 * ribHeight + 2.0 * theta * rho};
}

double ArchFillShare(double width, double height, double ribFraction) {
  const double widthOverHeight = width / height;
  const double a = widthOverHeight / 2.0;  // half the width, in heights
  const double theta = 2.0 * std::atan((1.0 - ribFraction) / a);
  const double rho = a / std::sin(theta);
  const double segment = (2.0 * theta - std::sin(2.0 * theta)) * rho * rho / 2.0;
  return (widthOverHeight * ribFraction + segment) / widthOverHeight;
}

namespace {

// The first fraction the search tries: the first step above 0.1 whose rise 1 - h is below the
// half width (or the highest fraction). The rise falls as h grows.
std::vector<double>::const_iterator FirstAdmissible(double width, double height) {
  const std::vector<double>& steps = RibFractions();
  const double a = width / height / 2.0;
  return std::partition_point(steps.begin() + 1, steps.end() - 1,
                              [&](double h) { return 1.0 - h >= a; });
}

}  // namespace

std::optional<double> LowestRibFraction(double width, double height) {
  if (!(width > 0.0 && height > 0.0)) return std::nullopt;
  return *FirstAdmissible(width, height);
}

std::optional<double> RibHeightFromArchFactor(double width, double height, double archFactor) {
  if (!(width > 0.0 && height > 0.0)) return std::nullopt;
  double target = archFactor / 100.0;
  if (!(target > 0.0)) target = kDefaultArchFactor / 100.0;
  const std::vector<double>& steps = RibFractions();
  // The fill share grows with h: the answer is the first fraction from the first admissible
  // one whose profile fills the target share; a target that even the highest fraction does
  // not reach has no rib height.
  const auto found =
      std::partition_point(FirstAdmissible(width, height), steps.end(),
                           [&](double h) { return ArchFillShare(width, height, h) < target; });
  if (found == steps.end()) return std::nullopt;
  return *found * height;
}

}  // namespace galv
