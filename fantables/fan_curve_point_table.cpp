/*
 * Defines the columns that every fan curve's point table is created with, and derives the table's
 * name from the curve's id.
 */
#include "fantables/fan_curve_point_table.h"

#include "platform/text/number_text.h"

namespace galv {

namespace {

constexpr ColumnDefinition kPointColumns[] = {
    AutoNumberKey("FanPointID"),
    {"Quantity", dbDouble, kOptionalColumn, "0.0"},
    {"Pressure", dbDouble, kOptionalColumn, "0.0"},
    {"Efficiency", dbDouble, kOptionalColumn, "65.0"},
    {"Description", dbText, kOptionalColumn},
};

}  // namespace

// Curve 12 gets "FanCurvePointTable12".
std::string FanCurvePointTableName(long curveID) {
  return "FanCurvePointTable" + FormatInt(curveID);
}

bool CreateFanCurvePointTable(CDaoDatabase& db, std::string_view tableName) {
  return CreateTableFromDefinition(db, TableDefinition{tableName, kPointColumns});
}

// The span refers to a constant with static lifetime, so callers may keep it.
std::span<const ColumnDefinition> FanCurvePointColumns() { return kPointColumns; }

}  // namespace galv
