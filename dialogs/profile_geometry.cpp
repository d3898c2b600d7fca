/*
 * Works out one airway's cross-section from the dimensions typed so far and words the conflicts
 * between them. ComputeProfile supplies the area and the perimeter, and for an arch either the rib
 * height or the arch factor, whichever the user did not enter. ProfileConflictText can be asked
 * without a finished computation and uses SmallestArchFactor for its last arch test. The functions
 * keep no state; results come back by value, so storing them is left to the caller.
 */
#include "dialogs/profile_geometry.h"

#include "platform/text/number_text.h"

namespace galv {

namespace {

// The highest rib fraction a search tries, and the step between two tries.
constexpr double kHighestRibFraction = 0.99999;
constexpr double kRibStep = 0.0005;

// A value as the dialogs print it with two decimals and read it back.
double AsShownWithTwoDecimals(double value) { return Atof(FormatFixed(value, 2)); }

// The copy keeps just the dimensions, and its parallel factor of 1 makes the area and perimeter
// those of a single airway, whatever factor the profile carries.
std::optional<AreaPerimeter> OneAirway(const ProfileMembers& profile) {
  AirwayDimensions airway = profile;
  airway.parallelFactor = 1.0;
  return ProfileAreaPerimeter(airway);
}

}  // namespace

bool IsProfileValid(const ProfileMembers& p) {
  switch (p.airwayProfile) {
    case AIRWAY_PROFILE_RECTANGULAR: return p.width > 0.0 && p.height > 0.0;
    case AIRWAY_PROFILE_CIRCULAR: return p.diameter > 0.0;
    case AIRWAY_PROFILE_ARCHED:
      // The tests after the first read the ribHeight member in both modes, also when the rib
      // height is to be searched. Width 6, height 5 and rib height 2 pass, since the crown of 3
      // just equals half the width; rib height 1.5 fails with a crown of 3.5.
      return (p.ribHeight > 0.0 || (p.autoRibHeight && p.archFactor > 0.0)) &&
             p.height > p.ribHeight && p.width > 0.0 && p.height > 0.0 &&
             p.width / 2.0 >= p.height - p.ribHeight;
    default: return false;
  }
}

double ClampArchFactor(double archFactor) {
  if (archFactor > kMaxArchFactor) return kMaxArchFactor;
  if (archFactor < kMinArchFactor) return kMinArchFactor;
  return archFactor;
}

// Width and height must be above 0, which ComputeProfile checks beforehand. An area of 18 in 5 x 4
// gives 90; an area of 12 gives 60 and comes back as 70.
double ArchFactorOf(double area, double width, double height) {
  return ClampArchFactor(area / (width * height) * 100.0);
}

ProfileComputation ComputeProfile(const ProfileMembers& p) {
  ProfileComputation result;
  switch (p.airwayProfile) {
    case AIRWAY_PROFILE_RECTANGULAR:
    case AIRWAY_PROFILE_CIRCULAR: {
      // The dialogs take a circle whose floor reaches its top as incomplete (the table computes
      // what is left of it).
      if (p.airwayProfile == AIRWAY_PROFILE_CIRCULAR && !(p.diameter > p.invertHeight))
        return result;
      std::optional<AreaPerimeter> one = OneAirway(p);
      if (!one) return result;
      result.single = *one;
      break;
    }
    case AIRWAY_PROFILE_ARCHED: {
      if (!(p.width > 0.0 && p.height > 0.0)) return result;
      ProfileMembers arch = p;
      if (p.autoRibHeight) {
        // The search ends for every arch factor: one it cannot reach gives no rib height.
        if (!(p.archFactor > 0.0)) return result;
        std::optional<double> rib = RibHeightFromArchFactor(p.width, p.height, p.archFactor);
        if (!rib || !(*rib > 0.0)) return result;
        result.ribHeight = rib;
        arch.ribHeight = *rib;
      } else if (!(p.ribHeight > 0.0)) {
        return result;
      }
      // The result stays incomplete here, but a searched rib height is kept and the flags tell the
      // dialog which substitute texts to show.
      if (arch.height <= arch.ribHeight) {
        result.zeroAreaTexts = p.autoArea;
        result.archFactorText90 = !p.autoRibHeight;
        return result;
      }
      std::optional<AreaPerimeter> one = OneAirway(arch);
      if (!one) return result;
      result.single = *one;
      if (!p.autoRibHeight) result.archFactor = ArchFactorOf(one->area, p.width, p.height);
      break;
    }
    default: break;  // an unknown profile has no cross-section
  }
  // An unknown profile also arrives here, so it counts as complete with single at its default.
  result.complete = true;
  return result;
}

std::optional<SmallestArch> SmallestArchFactor(double width, double height, double archFactor) {
  std::optional<double> lowest = LowestRibFraction(width, height);
  if (!lowest) return std::nullopt;
  double wanted = archFactor / 100.0;
  // A missing arch factor is replaced by the default, so the comparison below has a real target.
  if (!(wanted > 0.0)) wanted = kDefaultArchFactor / 100.0;
  double h = *lowest;
  double share = ArchFillShare(width, height, h);
  // Where the first step of a search would already pass the top, the search's last try counts.
  if (share < wanted && h + kRibStep >= 1.0) {
    h = kHighestRibFraction;
    share = ArchFillShare(width, height, h);
  }
  SmallestArch smallest{share, std::nullopt};
  // The fraction is of the height, so 0.5 at height 4 gives a rib height of 2. It stays empty when
  // the lowest arch fills less than wanted.
  if (share >= wanted) smallest.ribHeight = h * height;
  return smallest;
}

std::optional<std::string> ProfileConflictText(const ProfileMembers& p, bool computed) {
  switch (p.airwayProfile) {
    case AIRWAY_PROFILE_RECTANGULAR:
      // A ratio of exactly 10 is accepted: width 1 conflicts with height 11 but not with height
      // 10.
      if (p.width > 0.0 && p.height > 0.0 &&
          (10.0 * p.width < p.height || 10.0 * p.height < p.width))
        return std::string("Conflict: Unrealistic dimensions entered (Height : Width ratio).");
      return std::nullopt;
    case AIRWAY_PROFILE_CIRCULAR:
      if (p.invertHeight > 0.0 && p.diameter <= p.invertHeight)
        return std::string("Conflict: Invert Height >= Diameter.");
      return std::nullopt;
    case AIRWAY_PROFILE_ARCHED: {
      if (!computed && !(p.height > 0.0 && p.width > 0.0 && p.ribHeight > 0.0)) return std::nullopt;
      if (p.height <= p.ribHeight) return std::string("Conflict: Rib Height >= Center Height.");
      // The crown may rise at most half the width. Width 4, height 5 and rib height 2 leave a
      // crown of 3 against 2, and the text names 5 - 4 / 2 = 3.0 as the minimum.
      if (p.height - p.ribHeight > p.width / 2.0)
        return StringPrintf(
            "Conflict: Rib Height too small for ideal arch, %.1f is the minimum possible value.",
            p.height - p.width / 2.0);
      std::optional<SmallestArch> smallest = SmallestArchFactor(p.width, p.height, p.archFactor);
      if (!smallest) return std::nullopt;
      const double minimum = 100.0 * smallest->share;
      // Both sides are compared as printed, so the text cannot ask for the value already shown: a
      // minimum of 85.004 against 85.00 is no conflict, while 85.006 reads 85.01 and is one.
      if (AsShownWithTwoDecimals(minimum) > AsShownWithTwoDecimals(p.archFactor))
        return StringPrintf(
            "Conflict: Arch Factor is too low for an ideal arch with given dimensions; the "
            "minimum possible value is: %.2f.",
            minimum);
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

}  // namespace galv
