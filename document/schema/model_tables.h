#pragma once
// The tables of a model file as first defined, one creator each. An older file is brought to
// the current columns by the schema upgrade, which adds the later columns and the template
// table; a new model is built with each table's current columns at once
// (CreateCurrentModelTables, later_columns.h), which gives the same model. Rows are tied
// together by id columns the program maintains; the tables have no indexes, keys or relations
// beyond their AutoNumber columns.
//
// Each creator answers true when it created its table; on failure the engine's message was
// shown once and nothing of the table exists.
#include <span>
#include <string_view>

#include "platform/dao/table_definition.h"

namespace galv {

class CDaoDatabase;

bool CreateModelInfoTable(CDaoDatabase& db);
bool CreateExecutionErrorsTable(CDaoDatabase& db);
bool CreateBranchDataTable(CDaoDatabase& db);
bool CreateJunctionDataTable(CDaoDatabase& db);
bool CreateFanDataTable(CDaoDatabase& db);
bool CreateFixedQDataTable(CDaoDatabase& db);
bool CreateFanCurveDataTable(CDaoDatabase& db);
bool CreateBranchResultsTable(CDaoDatabase& db);
bool CreateContaminantsTable(CDaoDatabase& db);
bool CreateFanResultsTable(CDaoDatabase& db);
bool CreateBranchCodesTable(CDaoDatabase& db);
bool CreateColumnDataTable(CDaoDatabase& db);
bool CreateMiscDataTable(CDaoDatabase& db);
bool CreateColorRangesTable(CDaoDatabase& db);
bool CreateGroupDataTable(CDaoDatabase& db);
bool CreateLabelDataTable(CDaoDatabase& db);
bool CreateRPerLDataTable(CDaoDatabase& db);
bool CreateKFactorDataTable(CDaoDatabase& db);
bool CreatePageSetupDataTable(CDaoDatabase& db);
// Called by the schema upgrade: false, without doing anything, when the table exists.
bool CreateBranchTemplateDataTable(CDaoDatabase& db);

// The tables a new model's empty file is given before its units are chosen, in creation order:
// the nineteen model tables above (not the template table), then the fire tables
// SorvaCommonData and SorvaPhaseData. Stops at the first table that cannot be created (its
// failure was shown) and answers false; true when every table was created. The remaining fire
// tables follow with CreateSorvaTables once the model's units are known, then the upgrade.
bool CreateModelTables(CDaoDatabase& db);

// The description of a model table as first created (BranchTemplateData included), or null.
const TableDefinition* FindModelTable(std::string_view table);

// The model tables a new model is created with, in creation order (the nineteen of
// CreateModelTables, without the fire tables), and then BranchTemplateData.
std::span<const TableDefinition> ModelTableDefinitions();

}  // namespace galv
