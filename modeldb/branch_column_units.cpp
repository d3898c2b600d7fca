#include "modeldb/branch_column_units.h"

#include <limits>

namespace galv {

namespace {

// Length-like columns: feet and metres, one decimal.
const UnitRule kLength = UnitRule::Factor(0.3048, 1, 1);
// Resistances, five decimals. The shock resistance is one too: the calculated resistance adds it
// to [Resistance], so both must be in the same unit after a conversion.
const UnitRule kResistance = UnitRule::Factor(1.1183, 5, 5);
// The airway dimensions are each kept above 0; only the first one over the dimension limit is
// limited (LimitFirstDimension).
const UnitLimit kDimension{0.0, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::infinity()};
const UnitLimit kNone;

const BranchColumnUnit kUnits[] = {
    {"Resistance", kResistance, UnitLimit::UpTo(100000.0)},
    {"Pressure Drop", UnitRule::Factor(0.249089, 4, 4), UnitLimit::UpTo(32000.0)},
    {"Quantity", UnitRule::Factor(0.472, 3, 3), UnitLimit::UpTo(10000.0)},
    {"KFactor", UnitRule::Factor(0.00018554, 4, 1), UnitLimit::UpTo(1.0, 1000.0)},
    {"RPerL", UnitRule::Factor(3.669, 5, 5), UnitLimit::UpTo(20.0)},
    {"Length", kLength, UnitLimit::UpTo(1000000000.0)},
    {"Equivelent Length", kLength, UnitLimit::UpTo(1000000000.0)},
    {"Area", UnitRule::Factor(0.0929, 2, 2), UnitLimit::UpTo(600, 2000)},
    {"Perimeter", UnitRule::Factor(0.3048, 2, 2), UnitLimit::UpTo(300, 1000)},
    {"Shock Resistance", kResistance, kNone},
    {"Conductivity", UnitRule::FactorAndReverse(1.730734666, 0.577789319, 2, 2), kNone},
    {"Diffusivity", UnitRule::Factor(0.000025806), kNone},
    {"Avg Rock Temperature", UnitRule::Fahrenheit(), kNone},
    {"CH4 Emission Per Unit Area", UnitRule::Factor(0.00508), kNone},
    {"CH4 Emission Rate", UnitRule::Factor(0.00047194), kNone},
    {"Diameter", kLength, kDimension},
    {"Invert Height", kLength, UnitLimit::UpTo(30, 100)},
    {"Width", kLength, kDimension},
    {"Height", kLength, kDimension},
    {"Rib Height", kLength, kDimension},
};

}  // namespace

std::span<const BranchColumnUnit> BranchColumnUnits() { return kUnits; }

}  // namespace galv
