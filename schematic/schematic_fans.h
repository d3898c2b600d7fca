#pragma once
// The fans of the model as the schematic keeps them: each fan's id, its branch and whether it
// is switched off, in the fan table's order, with the value text drawn beside it. Read from the
// model when the view opens and again after a change of the fans; reading writes nothing (the
// table's display order is taken as it stands).
//
// Cases: tests/schematic/schematic_paint_test.cpp.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace galv {

class ModelDocument;

struct SchematicFan {
  std::int32_t fanId = 0;
  std::int32_t branchId = -1;
  bool off = false;       // [Fan Status] 1
  std::string valueText;  // "(pressure)", rebuilt with the branches' value texts
};

// Every fan of the model in [Row] order; empty when the fan table cannot be read.
std::vector<SchematicFan> LoadSchematicFans(ModelDocument& doc);

// Whether the fan placed in each branch is switched off, by branch id: the first fan of the
// list in a branch speaks for the branch (its figures and a booster's mark follow it).
std::unordered_map<std::int32_t, bool> BranchFansOff(const std::vector<SchematicFan>& fans);

}  // namespace galv
