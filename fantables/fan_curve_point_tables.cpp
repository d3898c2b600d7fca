#include "fantables/fan_curve_point_tables.h"

#include <optional>

#include "platform/text/format_string.h"
#include "platform/dao/recordset_open.h"
#include "fantables/fan_curve_point_table.h"
#include "platform/dao/table_helpers.h"
#include "fantables/fan_curve_strings.h"
#include "platform/dao/dao.h"
#include "platform/dao/sql_names.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"

namespace galv {

bool IsUsablePointTableName(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  // The database layer reads "[name]" as name without blanks at its ends and without one pair
  // of enclosing brackets: the name must come back unchanged.
  return StripBrackets(name) == name;
}

bool CheckPointTableName(std::string_view name) {
  if (IsUsablePointTableName(name)) return true;
  const unsigned id = IDS_POINT_TABLE_NAME_REFUSED;
  Host().MessageBox(FormatString1(LoadResString(id), name), MB_OK | MB_ICONEXCLAMATION, id);
  return false;
}

bool HasPointTableColumns(CDaoDatabase& db, std::string_view name) {
  std::optional<TableSchema> schema;
  try {
    schema = db.FindTableSchema(name);
  } catch (const CDaoException&) {
    return false;
  }
  if (!schema) return false;
  for (std::string_view column : {"FanPointID", "Quantity", "Pressure", "Description"})
    if (schema->FindColumn(column) < 0) return false;
  return true;
}

bool UpgradeFanCurvePointTable(CDaoDatabase& db, std::string_view name) {
  if (!CheckPointTableName(name) || !TableExists(db, name) || !HasPointTableColumns(db, name))
    return false;
  CDaoTableDef def(&db);
  def.Open(name);
  try {
    CDaoFieldInfo info;
    def.GetFieldInfo("Efficiency", info);
    return false;
  } catch (const CDaoException&) {
    // An older table: the column is missing.
  }
  const ColumnDefinition* efficiency = FindColumnDefinition(FanCurvePointColumns(), "Efficiency");
  // A failed addition was shown; the open that follows fails on the missing column.
  CreateDaoField(def, FieldInfoOf(*efficiency));
  return true;
}

std::unique_ptr<CFanCurvePointTableSet> OpenFanCurvePointSet(CDaoDatabase& db,
                                                             std::string_view name) {
  if (name.empty() || !CheckPointTableName(name)) return nullptr;
  const bool added = UpgradeFanCurvePointTable(db, name);
  auto set = std::make_unique<CFanCurvePointTableSet>(&db);
  set->m_strTableName = std::string(name);
  if (!OpenRecordsetIfClosed(*set)) return nullptr;
  if (added) set->SetDefaultEfficiency();
  return set;
}

}  // namespace galv
