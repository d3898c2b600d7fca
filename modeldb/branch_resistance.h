#pragma once
// The resistance a branch gives the solver ([Calculated Resistance]) from the inputs of its type,
// and the shock-loss resistance from a shock-loss factor. Pure functions; the branch table feeds
// them its record.
#include <optional>

namespace galv {

// Calculated resistances are kept at or below this value.
inline constexpr double kMaxCalculatedResistance = 100000.0;
// Places a computed resistance is rounded to.
inline constexpr int kResistancePlaces = 5;
// Imperial K-factor resistances are divided by this.
inline constexpr double kImperialKFactorDivisor = 52.0;
// Imperial shock resistances are multiplied by this.
inline constexpr double kImperialShockFactor = 1659.68;

struct BranchResistanceInputs {
  int type = 0;               // [Type]: 0 given, 1 measured, 2 K factor, 3 R per L
  double resistance = 0.0;    // type 0
  double pressureDrop = 0.0;  // type 1
  double quantity = 0.0;      // type 1
  double kFactor = 0.0;       // type 2
  double rPerL = 0.0;         // type 3, per 1000 length units
  double length = 0.0;
  double equivalentLength = 0.0;
  double area = 0.0;       // of all parallel airways when autoArea is set
  double perimeter = 0.0;  // likewise
  double parallelFactor = 1.0;
  double shockResistance = 0.0;
  bool shockEntry = false;  // [Shock Resistance Entry]: add the shock resistance
  bool autoArea = false;    // area and perimeter follow from the profile (PF included)
  double current = 0.0;     // the stored value, kept by a type outside 0..3
};

// The calculated resistance: by type, rounded to five places, then kept at or below 100000. A
// type whose inputs are not usable (a measurement without pressure drop or quantity, a K factor,
// length, area or perimeter not above 0, ...) gives 0; so does a parallel factor that is not
// above 0 wherever the formula divides by it. Any other type keeps `current` (within the cap).
// units: 1 metric, 0 imperial.
double CalculateResistance(const BranchResistanceInputs& in, int units);

// factor x density / (2 x area x area), times 1659.68 for imperial units (units other than 1);
// empty for an area that is not above 0.
std::optional<double> ShockResistance(double shockLossFactor, double airDensity, double area,
                                      int units);

}  // namespace galv
