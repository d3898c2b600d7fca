#include "fancurves/fan_curve_header_upgrade.h"

#include "document/schema/model_tables.h"
#include "platform/dao/table_definition.h"
#include "platform/dao/table_helpers.h"
#include "platform/dao/dao.h"

namespace galv {

namespace {

constexpr std::string_view kTable = "FanCurveData";
// The header table as it was before the densities and frequencies came.
constexpr short kColumnsBeforeDensities = 10;

// The column of the header table as a new file creates it, with another default.
ColumnDefinition HeaderColumn(const char* name, const char* defaultValue) {
  const TableDefinition* table = FindModelTable(kTable);
  ColumnDefinition column = *FindColumnDefinition(table->columns, name);
  column.defaultValue = defaultValue;
  return column;
}

bool HasColumn(CDaoTableDef& def, const char* name) {
  try {
    CDaoFieldInfo info;
    def.GetFieldInfo(name, info);
    return true;
  } catch (const CDaoException&) {
    return false;
  }
}

void AddColumns(CDaoTableDef& def, std::initializer_list<ColumnDefinition> columns) {
  // A failed addition was shown; the next column is still tried.
  for (const ColumnDefinition& column : columns) CreateDaoField(def, FieldInfoOf(column));
}

}  // namespace

unsigned AddMissingFanCurveHeaderColumns(CDaoDatabase& db, int units) {
  if (!TableExists(db, kTable)) return 0;
  CDaoTableDef def(&db);
  def.Open(kTable);
  unsigned flags = 0;
  if (def.GetFieldCount() < kColumnsBeforeDensities) {
    AddColumns(
        def,
        {HeaderColumn("Original Air Density", "1.2"), HeaderColumn("Actual Air Density", "1.2"),
         HeaderColumn("Original Frequency", "60"), HeaderColumn("Actual Frequency", "60")});
    flags |= CFanCurveSet::kDensityDefaultsMeasured;
  }
  if (!HasColumn(def, "Saved Air Density")) {
    AddColumns(def, {HeaderColumn("Saved Air Density", units == 1 ? "1.2" : "0.075"),
                     HeaderColumn("Saved Frequency", "60")});
    flags |= CFanCurveSet::kDensityDefaultsSaved;
  }
  def.Close();
  return flags;
}

}  // namespace galv
