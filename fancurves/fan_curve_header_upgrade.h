#pragma once
// The upgrade of an older curve header table ([FanCurveData]), shared by the model file and the
// fan-curve file: files written before curves knew their air density and supply frequency lack
// the measured and actual columns, and files written before the editor rescaled points lack the
// saved ones. Tests: tests/fancurves/fanfile_doc_test.cpp.
namespace galv {

class CDaoDatabase;
class CFanCurveSet;

// Adds the missing columns to [FanCurveData]: with fewer than 10 columns, Original and Actual
// Air Density (default 1.2) and Original and Actual Frequency (default 60); without Saved Air
// Density, it and Saved Frequency (defaults 1.2 metric or 0.075 imperial, by units, and 60).
// Answers the groups added as CFanCurveSet's density-default flags (0: nothing was missing, or
// the table cannot be read; a failed addition was shown).
unsigned AddMissingFanCurveHeaderColumns(CDaoDatabase& db, int units);

// AddMissingFanCurveHeaderColumns, then every existing curve gets the densities of its unit
// system and 60 Hz in the columns just added (CFanCurveSet::FillDensityDefaults). curves is the
// document's header set, fetched only when columns were added (the set binds the new columns).
template <class GetCurveSet>
unsigned UpgradeFanCurveHeaderTable(CDaoDatabase& db, int units, GetCurveSet&& getCurveSet);

}  // namespace galv

#include "fantables/fan_curve_set.h"

namespace galv {

template <class GetCurveSet>
unsigned UpgradeFanCurveHeaderTable(CDaoDatabase& db, int units, GetCurveSet&& getCurveSet) {
  const unsigned flags = AddMissingFanCurveHeaderColumns(db, units);
  if (flags == 0) return 0;
  if (CFanCurveSet* curves = getCurveSet()) curves->FillDensityDefaults(units, flags);
  return flags;
}

}  // namespace galv
