#pragma once
// The point table of a fan curve: one table per curve, holding the curve's points (quantity,
// pressure, efficiency, description). The curve's row names its table.
#include <span>
#include <string>
#include <string_view>

#include "platform/dao/table_definition.h"

namespace galv {

class CDaoDatabase;

// The name of a new curve's point table: "FanCurvePointTable" and the curve's id in decimal.
std::string FanCurvePointTableName(long curveID);

// Creates a point table of that name with its five columns and answers true; false when it
// could not be created (a table of that name exists, a name the engine refuses ...): the
// failure was shown and nothing of the table exists. The name enters SQL only quoted.
bool CreateFanCurvePointTable(CDaoDatabase& db, std::string_view tableName);

// The columns of a point table in creation order (Efficiency is a later column that older point
// tables lack; FindColumnDefinition gives its definition).
std::span<const ColumnDefinition> FanCurvePointColumns();

}  // namespace galv
