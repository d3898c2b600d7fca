/*
 * Copies the fan table into the schematic's own list and reduces that list to one off flag for
 * each branch.
 */
#include "schematic/schematic_fans.h"

#include "document/model_document.h"
#include "document/model_tables.h"
#include "modeldb/fan_input_data_set.h"

namespace galv {

std::vector<SchematicFan> LoadSchematicFans(ModelDocument& doc) {
  std::vector<SchematicFan> fans;
  CFanInputDataSet* set = doc.Tables().GetFanInputDataSet();
  if (set == nullptr) return fans;
  std::vector<CFan> loaded;
  set->LoadFans(loaded);
  fans.reserve(loaded.size());
  for (const CFan& fan : loaded)
    fans.push_back({fan.m_nFanID, fan.m_nBranchID, fan.m_nFanStatus == 1, std::string()});
  return fans;
}

std::unordered_map<std::int32_t, bool> BranchFansOff(const std::vector<SchematicFan>& fans) {
  std::unordered_map<std::int32_t, bool> off;
  // emplace leaves an existing key alone: fans (branch 7, off) then (branch 7, on) give 7 as off.
  for (const SchematicFan& fan : fans) off.emplace(fan.branchId, fan.off);
  return off;
}

}  // namespace galv
