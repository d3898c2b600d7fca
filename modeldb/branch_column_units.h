#pragma once
// The units of the branch table's columns: how each converts between the unit systems and the
// range it is kept in afterwards. The template table holds branch values under the same column
// names and converts them by the same rules, so that a template still gives a branch the same
// airway after the model changed its unit system.
#include <span>
#include <string_view>

#include "modeldb/unit_rule.h"

namespace galv {

struct BranchColumnUnit {
  std::string_view column;
  UnitRule rule;
  UnitLimit limit;
};

// Every converted column of [BranchData]; a table declares those of them it has.
std::span<const BranchColumnUnit> BranchColumnUnits();

}  // namespace galv
