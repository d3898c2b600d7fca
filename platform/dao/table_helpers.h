#pragma once
// The one road by which the model creates and drops tables and adds columns. Every function
// catches the engine's failure, shows its description in a message box (or a fixed text when
// memory runs out) and answers failure, so that callers only test the answer.
#include <memory>
#include <string_view>

#include "platform/dao/dao_field_info.h"
#include "platform/dao/dao_tabledef.h"

namespace galv {

class CDaoDatabase;

// Whether the database has a table of that name (case-insensitive). An engine failure other
// than "not found" is shown and answers true, so that nothing is created over a table whose
// state is unknown.
bool TableExists(CDaoDatabase& db, std::string_view name);

// A new table definition of that name, not yet appended (the caller appends it), or null after
// the failure was shown.
std::unique_ptr<CDaoTableDef> CreateTableDefChecked(CDaoDatabase& db, std::string_view name);

// Adds one column to a table definition: to a new one before it is appended, or at once to an
// existing table opened by name. False after the failure was shown; the definition stays usable.
bool CreateDaoField(CDaoTableDef& def, const CDaoFieldInfo& info);

// Appends a new definition, which creates its table in one step: either the whole table exists
// afterwards or none. False after the failure was shown.
bool AppendTableDef(CDaoTableDef& def);

// Drops the table of that name. False after the failure was shown (no such table, a recordset
// still has it open, a read-only database).
bool DeleteTableDef(CDaoDatabase& db, std::string_view name);

}  // namespace galv
