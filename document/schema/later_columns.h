#pragma once
// The columns that later versions added to the model's tables: the definitions the schema
// upgrade adds them to an older file with. A new model's tables are created with them at once
// (CreateCurrentModelTables), in the order and form the upgrade would give them, so that a new
// model is the model an upgraded older file is; tests/document/new_model_tables_test.cpp
// compares the two roads.
#include <span>
#include <string_view>
#include <vector>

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

// The columns of a table as the upgrade leaves a table created from `first`: its own columns,
// then each later column it lacks, in the upgrade's order and with the upgrade's definition.
std::vector<ColumnDefinition> CurrentColumnsOf(const TableDefinition& first);

// Creates the table with those columns in one statement (CreateTableFromDefinition's rules:
// a failure is shown once and leaves no table). True when the table was created.
bool CreateCurrentTable(CDaoDatabase& db, const TableDefinition& first);

// The tables of CreateModelTables, in the same order, each created with its current columns;
// then the same indexes. The fan-curve table keeps its first form: the defaults of its later
// columns depend on the model's units, which are not known yet (the upgrade adds them).
bool CreateCurrentModelTables(CDaoDatabase& db);

// BranchTemplateData with its current columns, when the file has no such table (false, without
// doing anything, when it has one).
bool CreateCurrentBranchTemplateDataTable(CDaoDatabase& db);

}  // namespace galv
