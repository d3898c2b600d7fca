#pragma once
// The units of the branch table's columns: how each converts between the unit systems and the
// range it is kept in afterwards. The template table holds branch values under the same column
// names and converts them by the same rules, so that a template still gives a branch the same
// airway after the model changed its unit system.
#include <array>
#include <span>
#include <string_view>

#include "modeldb/column_names.h"
#include "modeldb/unit_rule.h"

namespace galv {

struct BranchColumnUnit {
  std::string_view column;
  UnitRule rule;
  UnitLimit limit;
};

// Every converted column of [BranchData]; a table declares those of them it has. The airway
// dimensions below are each kept above 0 there; their upper limit is LimitFirstDimension's.
std::span<const BranchColumnUnit> BranchColumnUnits();

// The airway dimensions under the one dimension limit of a unit conversion, in the order in which
// the limit looks at them, and the limit in each unit system (m, ft).
inline constexpr std::array<std::string_view, 4> kLimitedDimensions = {
    column::kWidth, column::kDiameter, column::kHeight, column::kRibHeight};
inline constexpr double kDimensionLimitMetric = 60.0;
inline constexpr double kDimensionLimitImperial = 200.0;

// After a conversion: the first of the width, diameter, height and rib height that exceeds the
// dimension limit of the new system is set to it (counted), and that one only. columnOf(name)
// answers the converted column of that name.
template <class ColumnOf>
void LimitFirstDimension(ColumnOf&& columnOf, bool toMetric, int* clampCounter) {
  const double most = toMetric ? kDimensionLimitMetric : kDimensionLimitImperial;
  for (const std::string_view dimension : kLimitedDimensions) {
    auto* column = columnOf(dimension);
    if (column == nullptr || !(column->DoubleValue() > most)) continue;
    column->SetValue(most);
    if (clampCounter != nullptr) ++*clampCounter;
    return;
  }
}

}  // namespace galv
