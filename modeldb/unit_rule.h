#pragma once
// How one column's value changes when a model switches between its unit systems, and the limits
// the converted value must respect. A table declares these with its columns; the recordset base
// converts every declared column of a record in one pass.
#include <limits>

namespace galv {

class UnitRule {
 public:
  // The column carries no unit.
  UnitRule() = default;

  // metric = imperial x factor, imperial = metric / factor; each rounded to its number of places
  // (RoundToPlaces; -1 leaves the value unrounded).
  static UnitRule Factor(double factor, int metricPlaces = -1, int imperialPlaces = -1);
  // As Factor, but the way back multiplies by its own stored constant instead of dividing.
  static UnitRule FactorAndReverse(double factor, double reverse, int metricPlaces = -1,
                                   int imperialPlaces = -1);
  // metric = imperial / divisor, imperial = metric x divisor (a factor given as the number of
  // imperial units in one metric unit), unrounded.
  static UnitRule Divisor(double divisor);
  // Temperatures: metric = (F - 32) / 1.8, imperial = C x 1.8 + 32, unrounded.
  static UnitRule Fahrenheit();

  bool IsNone() const { return form_ == Form::kNone; }
  double ToMetric(double value) const;
  double ToImperial(double value) const;

 private:
  enum class Form { kNone, kFactor, kFactorAndReverse, kDivisor, kFahrenheit };
  Form form_ = Form::kNone;
  double factor_ = 1.0;
  double reverse_ = 1.0;
  int metricPlaces_ = -1;
  int imperialPlaces_ = -1;
};

// The range a converted value is kept in, in the new unit system: a value below `low` becomes
// `low`, one above the system's upper limit becomes that limit, and each correction counts once.
struct UnitLimit {
  double low = -std::numeric_limits<double>::infinity();
  double highMetric = std::numeric_limits<double>::infinity();
  double highImperial = std::numeric_limits<double>::infinity();

  bool IsNone() const {
    return low == -std::numeric_limits<double>::infinity() &&
           highMetric == std::numeric_limits<double>::infinity() &&
           highImperial == std::numeric_limits<double>::infinity();
  }
  // 0 up to a limit that is the same in both systems, or one per system.
  static UnitLimit UpTo(double high) { return {0.0, high, high}; }
  static UnitLimit UpTo(double highMetric, double highImperial) {
    return {0.0, highMetric, highImperial};
  }
};

// Keeps value within [low, high]; a correction adds 1 to *counter (when given). A value exactly
// at a bound is not corrected. Answers whether the value changed.
bool ClampToRange(double& value, double low, double high, int* counter);

}  // namespace galv
