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

}  // namespace galv
