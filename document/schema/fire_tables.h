#pragma once
// The twenty tables of the fire simulation: three inputs the user edits (control-card
// parameters, contaminant sources, the time table of events) and seventeen results that each
// fire run empties and refills. Every model file carries them, whether or not a fire run was
// ever made: they are created whenever a model is created or opened.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/dao/table_definition.h"

namespace galv {

class CDaoDatabase;

// Each creator creates its table when the database has none and answers true; false when the
// table exists (left as it is, whatever its columns, without a message) or when it could not
// be created (the engine's message was shown once and nothing of the table exists).
bool CreateSorvaStatementTable(CDaoDatabase& db);
bool CreateSorvaRefTable(CDaoDatabase& db);
bool CreateSorvaBasicTable(CDaoDatabase& db);
bool CreateSorvaNetCalcResultsTable(CDaoDatabase& db);
bool CreateSorvaFanTable(CDaoDatabase& db);
bool CreateSorvaConcTempParamTable(CDaoDatabase& db);
bool CreateSorvaHeatContamParamTable(CDaoDatabase& db);
bool CreateSorvaTempConcTable(CDaoDatabase& db);
bool CreateSorvaAirJunctionParamsTable(CDaoDatabase& db);
bool CreateSorvaFumeFrontTable(CDaoDatabase& db);
bool CreateSorvaHeatSourcesTable(CDaoDatabase& db);
bool CreateSorvaReverseAirflowTable(CDaoDatabase& db);
bool CreateSorvaAirwayCritCondTable(CDaoDatabase& db);
bool CreateSorvaJunctionCritCondTable(CDaoDatabase& db);
bool CreateSorvaRecircPathTable(CDaoDatabase& db);
// Only the table: its single record is added by CreateSorvaTables through its callback.
bool CreateSorvaCCParametersTable(CDaoDatabase& db);
bool CreateSorvantaContaminantsTable(CDaoDatabase& db);
bool CreateSorvantaTimeTable(CDaoDatabase& db);
bool CreateSorvaCommonTable(CDaoDatabase& db);
bool CreateSorvaPhaseTable(CDaoDatabase& db);

// The colour-range parameters by which the schematic colours fire results, and the upper
// limits of the six ranges a missing parameter is given.
inline constexpr const char* kFireColourRangeParameters[] = {"Airflow", "Avg Temp", "Temp at End",
                                                             "Fumes",   "Methane",  "Headloss"};
inline constexpr double kFireColourRangeLimits[] = {0.01, 0.1, 1.0, 2.0, 4.0, 100.0};

// What creating the fire tables asks of the model's recordsets, which the document owns. An
// empty function is skipped.
struct FireTableCallbacks {
  // Right after the parameters table was created: add its one record (every column at its
  // default) and store the defaults of the model's unit system in it.
  std::function<void()> addParametersRecord;
  // Whether the colour-range table holds at least one range of the parameter.
  std::function<bool(const std::string& parameter)> hasColourRanges;
  // Adds the parameter with ranges of these upper limits.
  std::function<void(const std::string& parameter, std::span<const double> limits)> addColourRanges;
};

// Creates every fire table that is missing, in a fixed order; adds AirwayID to a time table of
// an older file that lacks it (as its last column, default -1); then makes sure the colour-range
// table holds the fire parameters; the tables made get their look-up indexes
// (model_indexes.h). Failures are shown and the rest goes on. Answers the number
// of changes made to the schema (tables created, column added): nonzero means the model file
// changed.
int CreateSorvaTables(CDaoDatabase& db, const FireTableCallbacks& callbacks = {});

// The description of a fire table as a new model gets it, or null.
const TableDefinition* FindFireTable(std::string_view table);

// The twenty fire tables in creation order.
std::span<const TableDefinition> FireTableDefinitions();

}  // namespace galv
