#pragma once
// The columns that later versions added to the model's tables. A new model is created without
// them and receives them from the schema upgrade, exactly as an older file does; these are the
// definitions the upgrade adds them with.
#include <span>
#include <string_view>

#include "platform/dao/table_definition.h"

namespace galv {

// The columns the upgrade adds to a table when they are missing, in the order it adds them;
// empty for a table that gains none. Each is added with CreateDaoField(def,
// FieldInfoOf(column)) on the table's definition opened by name.
//
// Definitions that hold only for older files: BranchTemplateData's Apply (default 2047, where a
// new table has 0), FanData's BranchID, "Sorva CC Parameters"' Allowable Error (required,
// default 0.0002, where a new table has it optional with 0.0) and SorvaPhaseData's Airway
// Backflow and Airway Recirculation. The fan-curve densities and frequencies of older files
// are not here: their defaults depend on the model's units (FindModelColumn gives their
// type and the upgrade sets the default).
std::span<const ColumnDefinition> LaterColumnsOf(std::string_view table);

// The definition of a column of a model table: among the later columns first, then among the
// columns the table is created with; null when the table has no such column.
const ColumnDefinition* FindModelColumn(std::string_view table, std::string_view column);

}  // namespace galv
