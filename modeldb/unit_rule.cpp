/*
 * Converts a number between imperial and metric units and limits it to a range. The factories
 * store a form with its constants, and both conversions switch on that form, so a new form needs a
 * case in each. The clamp is separate: callers apply it after converting, with bounds in the new
 * system.
 */
#include "modeldb/unit_rule.h"

#include "platform/text/number_helpers.h"

namespace galv {

namespace {

double Rounded(double value, int places) {
  return places < 0 ? value : RoundToPlaces(value, places);
}

}  // namespace

UnitRule UnitRule::Factor(double factor, int metricPlaces, int imperialPlaces) {
  UnitRule rule;
  rule.form_ = Form::kFactor;
  rule.factor_ = factor;
  rule.metricPlaces_ = metricPlaces;
  rule.imperialPlaces_ = imperialPlaces;
  return rule;
}

UnitRule UnitRule::FactorAndReverse(double factor, double reverse, int metricPlaces,
                                    int imperialPlaces) {
  UnitRule rule = Factor(factor, metricPlaces, imperialPlaces);
  rule.form_ = Form::kFactorAndReverse;
  rule.reverse_ = reverse;
  return rule;
}

UnitRule UnitRule::Divisor(double divisor) {
  UnitRule rule;
  rule.form_ = Form::kDivisor;
  // Shares the factor field, so this form divides towards metric where the factor forms multiply.
  rule.factor_ = divisor;
  return rule;
}

UnitRule UnitRule::Fahrenheit() {
  UnitRule rule;
  rule.form_ = Form::kFahrenheit;
  return rule;
}

double UnitRule::ToMetric(double value) const {
  switch (form_) {
    case Form::kNone: return value;
    case Form::kFactor:
    case Form::kFactorAndReverse: return Rounded(value * factor_, metricPlaces_);
    case Form::kDivisor: return value / factor_;
    case Form::kFahrenheit: return (value - 32.0) / 1.8;
  }
  return value;
}

// Rounding makes a round trip inexact: with factor 0.00018554 and places 4 and 1, imperial 100
// becomes metric 0.0186, which returns as 100.2.
double UnitRule::ToImperial(double value) const {
  switch (form_) {
    case Form::kNone: return value;
    case Form::kFactor: return Rounded(value / factor_, imperialPlaces_);
    case Form::kFactorAndReverse: return Rounded(value * reverse_, imperialPlaces_);
    case Form::kDivisor: return value * factor_;
    case Form::kFahrenheit: return value * 1.8 + 32.0;
  }
  return value;
}

// NaN fails both comparisons, so it stays unchanged and uncounted.
bool ClampToRange(double& value, double low, double high, int* counter) {
  double corrected = value;
  if (value < low)
    corrected = low;
  else if (value > high)
    corrected = high;
  else
    return false;
  value = corrected;
  if (counter != nullptr) ++*counter;
  return true;
}

}  // namespace galv
