#include "fantables/fan_curve_point_tables.h"

#include "platform/text/format_string.h"
#include "platform/dao/recordset_open.h"
#include "fantables/fan_curve_point_table.h"
#include "platform/dao/table_helpers.h"
#include "fantables/fan_curve_strings.h"
#include "platform/dao/dao.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"

namespace galv {

namespace {

constexpr std::string_view kPrefix = "FanCurvePointTable";
// A 32-bit curve id has at most 10 digits.
constexpr size_t kMaxDigits = 10;

}  // namespace

bool IsFanCurvePointTableName(std::string_view name) {
  if (name.size() <= kPrefix.size() || name.size() > kPrefix.size() + kMaxDigits ||
      name.substr(0, kPrefix.size()) != kPrefix)
    return false;
  for (char c : name.substr(kPrefix.size()))
    if (c < '0' || c > '9') return false;
  return true;
}

bool CheckFanCurvePointTableName(std::string_view name) {
  if (IsFanCurvePointTableName(name)) return true;
  const unsigned id = IDS_POINT_TABLE_NAME_REFUSED;
  Host().MessageBox(FormatString1(LoadResString(id), name), MB_OK | MB_ICONEXCLAMATION, id);
  return false;
}

bool UpgradeFanCurvePointTable(CDaoDatabase& db, std::string_view name) {
  if (!CheckFanCurvePointTableName(name) || !TableExists(db, name)) return false;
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
  if (name.empty() || !CheckFanCurvePointTableName(name)) return nullptr;
  const bool added = UpgradeFanCurvePointTable(db, name);
  auto set = std::make_unique<CFanCurvePointTableSet>(&db);
  set->m_strTableName = std::string(name);
  if (!OpenRecordsetIfClosed(*set)) return nullptr;
  if (added) set->SetDefaultEfficiency();
  return set;
}

}  // namespace galv
