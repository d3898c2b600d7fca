#pragma once
// The point tables of fan curves as a document reaches them: the one form of table name the
// program accepts, the upgrade of older tables and the opening of a point set. A point table's
// name comes from the curve's header row, that is from a file the user chose: a name of any
// other form than the program's own is refused with a message and never reaches the database
// layer.
#include <memory>
#include <string_view>

#include "fantables/fan_curve_point_table_set.h"

namespace galv {

class CDaoDatabase;

// "FanCurvePointTable" followed by 1 to 10 decimal digits, exactly as new curves' tables are
// named.
bool IsFanCurvePointTableName(std::string_view name);

// As IsFanCurvePointTableName; a refused name is shown (the message names it).
bool CheckFanCurvePointTableName(std::string_view name);

// Adds [Efficiency] (default 65) to a point table of an older file that lacks it; true when it
// was added. False when the table has the column, does not exist, or its name is refused.
bool UpgradeFanCurvePointTable(CDaoDatabase& db, std::string_view name);

// Opens the point table of that name: upgraded first when it lacks [Efficiency] (its points
// then get 65), opened in quantity order. Null for an empty name (a curve that is not there),
// after the refusal for a name of another form, or after the engine's description when the
// table cannot be opened.
std::unique_ptr<CFanCurvePointTableSet> OpenFanCurvePointSet(CDaoDatabase& db,
                                                             std::string_view name);

}  // namespace galv
