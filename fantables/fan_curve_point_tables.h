#pragma once
// The point tables of fan curves as a document reaches them: the names the program can pass to
// the database, the upgrade of older tables and the opening of a point set. A point table's
// name comes from the curve's header row, that is from a file the user chose: any name is read
// (it enters SQL only quoted), except one the database layer would take for another name, which
// is refused with a message.
#include <memory>
#include <string_view>

#include "fantables/fan_curve_point_table_set.h"

namespace galv {

class CDaoDatabase;

// A name that reaches the database as it stands: not empty, no NUL character (SQL text would
// end there), no blank at either end and not itself in brackets (both are taken off names
// written "[name]", which would then name another table).
bool IsUsablePointTableName(std::string_view name);

// As IsUsablePointTableName; a refused name is shown (the message names it).
bool CheckPointTableName(std::string_view name);

// Whether the table of that name has the columns of a point table (FanPointID, Quantity,
// Pressure and Description; Efficiency may be missing in a table of an older file). A header
// may name another table of the file (its curves, its settings, a model's branches): that table
// is never given a column nor dropped as a curve's.
bool HasPointTableColumns(CDaoDatabase& db, std::string_view name);

// Adds [Efficiency] (default 65) to a point table of an older file that lacks it; true when it
// was added. False when the table has the column, does not exist, is no point table, or its
// name is refused.
bool UpgradeFanCurvePointTable(CDaoDatabase& db, std::string_view name);

// Opens the point table of that name: upgraded first when it lacks [Efficiency] (its points
// then get 65), opened in quantity order. Null for an empty name (a curve that is not there),
// after the refusal of a name that cannot be used, or after the engine's description when the
// table cannot be opened as a point table.
std::unique_ptr<CFanCurvePointTableSet> OpenFanCurvePointSet(CDaoDatabase& db,
                                                             std::string_view name);

}  // namespace galv
