/*
 * Defines the layout of the fire simulation's tables as constant data and creates the missing ones
 * in a model database. Column lists are wrapped in table definitions, which are gathered in one
 * ordered array that bulk creation, look-up by name and the listing all read. CreateSorvaTables
 * walks that array, asks for the parameters record through a callback, then brings an older time
 * table up to date, fills in missing colour ranges and builds indexes if a table or column was
 * added. The single-table creators use the same definitions but do none of those later steps.
 */
#include "document/schema/fire_tables.h"

#include "document/schema/model_indexes.h"
#include "platform/dao/table_helpers.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/dao_tabledef.h"
#include "platform/dao/sql_names.h"
#include "platform/host/host.h"
#include "platform/dao/fault_reports.h"

namespace galv {

namespace {

// Results: attention statements of the kernel, one text per row.
constexpr ColumnDefinition kStatement[] = {
    AutoNumberKey("AttID"),
    {"Statement", dbMemo, kOptionalColumn},
};

// Defaults here and in the lists below are given as text, in the fourth place of an entry after
// name, type and column flag.
constexpr ColumnDefinition kRef[] = {
    AutoNumberKey("RefID"),
    {"RefTemp", dbDouble, kRequiredColumn, "0.0"},
    {"RefDensity", dbDouble, kRequiredColumn, "0.0"},
};

// Has no AutoNumber key, so nothing in the list itself keeps an airway from appearing twice. Type
// is dbInteger here but dbByte in kCommon, so a value carried over to that table must lie in 0 to
// 255.
constexpr ColumnDefinition kBasic[] = {
    {"AirwayID", dbLong, kRequiredColumn, "-1"},
    {"From", dbLong, kRequiredColumn, "0"},
    {"To", dbLong, kRequiredColumn, "0"},
    {"Type", dbInteger, kRequiredColumn, "0"},
    {"Resistance", dbDouble, kRequiredColumn, "0.0"},
    {"Airflow", dbDouble, kRequiredColumn, "0.0"},
    {"Length", dbDouble, kRequiredColumn, "0.0"},
    {"Area", dbDouble, kRequiredColumn, "0.0"},
    {"Perimeter", dbDouble, kRequiredColumn, "0.0"},
};

// The first six columns match kBasic in name, type and order; Headloss then stands in place of the
// three dimensions. A change to a shared column has to be weighed for both lists.
constexpr ColumnDefinition kNetCalcResults[] = {
    {"AirwayID", dbLong, kRequiredColumn, "-1"},
    {"From", dbLong, kRequiredColumn, "0"},
    {"To", dbLong, kRequiredColumn, "0"},
    {"Type", dbInteger, kRequiredColumn, "0"},
    {"Resistance", dbDouble, kRequiredColumn, "0.0"},
    {"Airflow", dbDouble, kRequiredColumn, "0.0"},
    {"Headloss", dbDouble, kRequiredColumn, "0.0"},
};

// Has no time column, so a row cannot say which time step its airflow and pressure belong to,
// unlike a row of kTempConc.
constexpr ColumnDefinition kFan[] = {
    {"AirwayID", dbLong, kRequiredColumn, "-1"},    {"From", dbLong, kRequiredColumn, "0"},
    {"To", dbLong, kRequiredColumn, "0"},           {"Airflow", dbDouble, kRequiredColumn, "0.0"},
    {"Pressure", dbDouble, kRequiredColumn, "0.0"},
};

// The five parameters appear again in kCommon under the same names but in another order: ElevDiff
// and RockTemp stand before CH4Prod here and after Diffusivity there. Values match up by column
// name, not by position.
constexpr ColumnDefinition kConcTempParam[] = {
    {"AirwayID", dbLong, kRequiredColumn, "-1"},
    {"From", dbLong, kRequiredColumn, "0"},
    {"To", dbLong, kRequiredColumn, "0"},
    {"ElevDiff", dbDouble, kRequiredColumn, "0.0"},
    {"RockTemp", dbDouble, kRequiredColumn, "0.0"},
    {"CH4Prod", dbDouble, kRequiredColumn, "0.0"},
    {"Conductivity", dbDouble, kRequiredColumn, "0.0"},
    {"Diffusivity", dbDouble, kRequiredColumn, "0.0"},
};

// Names its airway by AirwayID alone, without From and To, so the ends have to come from another
// table, such as the one kBasic describes.
constexpr ColumnDefinition kHeatContamParam[] = {
    {"AirwayID", dbLong, kRequiredColumn, "-1"},
    {"FixedFlux", dbDouble, kRequiredColumn, "0.0"},
    {"FixedPctConc", dbDouble, kRequiredColumn, "0.0"},
    {"FixedHeat", dbDouble, kRequiredColumn, "0.0"},
    {"O2RichPctO2", dbDouble, kRequiredColumn, "0.0"},
    {"FuelRichFumes", dbDouble, kRequiredColumn, "0.0"},
    {"FuelRichHeat", dbDouble, kRequiredColumn, "0.0"},
    {"LeadingT", dbDouble, kRequiredColumn, "0.0"},
    {"RefQ", dbDouble, kRequiredColumn, "0.0"},
};

// The same airway can appear at many time steps, so the row has its own TncID key. Time Index is
// written with a space and ElapsedTime without, while kPhase has Elapsed Time; queries must use
// each table's own spelling. The values from Airflow on are optional, so a reader must allow for
// Null.
constexpr ColumnDefinition kTempConc[] = {
    AutoNumberKey("TncID"),
    {"AirwayID", dbLong, kRequiredColumn, "-1"},
    {"From", dbLong, kRequiredColumn, "0"},
    {"To", dbLong, kRequiredColumn, "0"},
    {"Time Index", dbLong, kRequiredColumn, "0"},
    {"ElapsedTime", dbLong, kRequiredColumn, "0"},
    {"TimeUnits", dbText, kOptionalColumn},
    {"Airflow", dbDouble, kOptionalColumn, "0.0"},
    {"DeltaQ", dbDouble, kOptionalColumn, "0.0"},
    {"AvgTemp", dbDouble, kOptionalColumn, "0.0"},
    {"TempAtEnd", dbDouble, kOptionalColumn, "0.0"},
    {"Fumes", dbDouble, kOptionalColumn, "0.0"},
    {"Methane", dbDouble, kOptionalColumn, "0.0"},
    {"Headloss", dbDouble, kOptionalColumn, "0.0"},
};

// Time Index defaults to -1 here and to 0 in the other lists, so a row added without a step does
// not pass for step 0.
constexpr ColumnDefinition kAirJunctionParams[] = {
    AutoNumberKey("AjpID"),
    {"JunctionID", dbLong, kRequiredColumn, "-1"},
    {"Time Index", dbLong, kRequiredColumn, "-1"},
    {"ElapsedTime", dbLong, kRequiredColumn, "0"},
    {"TimeUnits", dbText, kOptionalColumn},
    {"Temp", dbDouble, kOptionalColumn, "0.0"},
    {"Fumes", dbDouble, kOptionalColumn, "0.0"},
    {"Methane", dbDouble, kOptionalColumn, "0.0"},
};

// Holds From but no To, and kPhase follows this with FFD FromID and no ToID beside it. The column
// is Fume here but Fumes in kTempConc.
constexpr ColumnDefinition kFumeFront[] = {
    AutoNumberKey("FfdID"),
    {"AirwayID", dbLong, kRequiredColumn, "-1"},
    {"From", dbLong, kRequiredColumn, "0"},
    {"Time Index", dbLong, kRequiredColumn, "0"},
    {"ElapsedTime", dbLong, kRequiredColumn, "0"},
    {"Position", dbDouble, kRequiredColumn, "0.0"},
    {"Temp", dbDouble, kRequiredColumn, "0.0"},
    {"Fume", dbDouble, kRequiredColumn, "0.0"},
    {"Methane", dbDouble, kRequiredColumn, "0.0"},
};

// The flow column is spelled AirFlow here and Airflow in kTempConc. DAO finds names without regard
// to case, but code that compares them as plain text would tell the two apart.
constexpr ColumnDefinition kHeatSources[] = {
    AutoNumberKey("HsdID"),
    {"AirwayID", dbLong, kRequiredColumn, "-1"},
    {"Time Index", dbLong, kRequiredColumn, "0"},
    {"ElapsedTime", dbLong, kRequiredColumn, "0"},
    {"AirFlow", dbDouble, kRequiredColumn, "0.0"},
    {"Temp", dbDouble, kRequiredColumn, "0.0"},
    {"Fume", dbDouble, kRequiredColumn, "0.0"},
    {"O2Left", dbDouble, kRequiredColumn, "0.0"},
    {"HeatInput", dbDouble, kRequiredColumn, "0.0"},
};

// Carries no measured value: that a row exists for an airway and a time step is all it says, so
// adding or deleting a row changes the result itself.
constexpr ColumnDefinition kReverseAirflow[] = {
    AutoNumberKey("RadID"),
    {"AirwayID", dbLong, kRequiredColumn, "-1"},
    {"From", dbLong, kRequiredColumn, "0"},
    {"To", dbLong, kRequiredColumn, "0"},
    {"Time Index", dbLong, kRequiredColumn, "0"},
    {"ElapsedTime", dbLong, kRequiredColumn, "0"},
};

// From, To and the four values have counterparts in kPhase under the ACC prefix. The ends default
// to 0 here and to -1 there, so a test for an end that was not set differs between the two tables.
constexpr ColumnDefinition kAirwayCritCond[] = {
    AutoNumberKey("AccID"),
    {"AirwayID", dbLong, kRequiredColumn, "-1"},
    {"From", dbLong, kRequiredColumn, "0"},
    {"To", dbLong, kRequiredColumn, "0"},
    {"Time Index", dbLong, kRequiredColumn, "0"},
    {"ElapsedTime", dbLong, kRequiredColumn, "0"},
    {"CH4Pct", dbDouble, kRequiredColumn, "0.0"},
    {"FumesPct", dbDouble, kRequiredColumn, "0.0"},
    {"TempF", dbDouble, kRequiredColumn, "0.0"},
    {"Headloss", dbDouble, kRequiredColumn, "0.0"},
};

// The junction form of kAirwayCritCond: JunctionID replaces the airway and its two ends, and there
// is no Headloss.
constexpr ColumnDefinition kJunctionCritCond[] = {
    AutoNumberKey("JccID"),
    {"JunctionID", dbLong, kRequiredColumn, "-1"},
    {"Time Index", dbLong, kRequiredColumn, "0"},
    {"ElapsedTime", dbLong, kRequiredColumn, "0"},
    {"CH4Pct", dbDouble, kRequiredColumn, "0.0"},
    {"FumesPct", dbDouble, kRequiredColumn, "0.0"},
    {"TempF", dbDouble, kRequiredColumn, "0.0"},
};

// Pairs a junction with an airway at one time step. There is no column for the place within a
// path, so RcpID is the one value here that could tell the order of rows.
constexpr ColumnDefinition kRecircPath[] = {
    AutoNumberKey("RcpID"),
    {"JunctionID", dbLong, kRequiredColumn, "-1"},
    {"AirwayID", dbLong, kRequiredColumn, "-1"},
    {"Time Index", dbLong, kRequiredColumn, "0"},
    {"ElapsedTime", dbLong, kRequiredColumn, "0"},
};

// Input: exactly one record, the control cards, average values and comments.
constexpr ColumnDefinition kParameters[] = {
    AutoNumberKey("RecordID"),
    {"Iters in Temp Part", dbLong, kOptionalColumn, "0"},
    {"Iters in Dyn Part", dbLong, kOptionalColumn, "0"},
    {"Time Incr", dbLong, kOptionalColumn, "0"},
    {"Time Span", dbLong, kOptionalColumn, "0"},
    {"Time Int", dbLong, kOptionalColumn, "0"},
    {"Calc Sel", dbLong, kOptionalColumn, "0"},
    {"Output Sel", dbLong, kOptionalColumn, "0"},
    {"Ref Temp", dbDouble, kOptionalColumn, "0.0"},
    {"Ref Density", dbDouble, kOptionalColumn, "0.0"},
    {"Allowable Error", dbDouble, kOptionalColumn, "0.0"},
    {"JuncStartID", dbLong, kOptionalColumn, "0"},
    {"Fan Plot", dbLong, kOptionalColumn, "0"},
    {"Start Temp", dbDouble, kOptionalColumn, "0.0"},
    {"Time Span to Quasi", dbDouble, kOptionalColumn, "0.0"},
    {"Fume Accuracy", dbDouble, kOptionalColumn, "0.0"},
    {"Methane Accuracy", dbDouble, kOptionalColumn, "0.0"},
    {"Temp Accuracy", dbDouble, kOptionalColumn, "0.0"},
    {"Pressure Drop Criteria", dbDouble, kOptionalColumn, "0.0"},
    {"Methane Criteria", dbDouble, kOptionalColumn, "0.0"},
    {"Fume Criteria", dbDouble, kOptionalColumn, "0.0"},
    {"High Temp Criteria", dbDouble, kOptionalColumn, "0.0"},
    {"Thermal Diff Rock", dbDouble, kOptionalColumn, "0.0"},
    {"Thermal Cond Rock", dbDouble, kOptionalColumn, "0.0"},
    {"Friction Factor", dbDouble, kOptionalColumn, "0.0"},
    {"Length Airway", dbDouble, kOptionalColumn, "0.0"},
    {"Area Airway", dbDouble, kOptionalColumn, "0.0"},
    {"Perimeter", dbDouble, kOptionalColumn, "0.0"},
    {"Use Avg Values", dbBoolean, kOptionalColumn, "No"},
    {"Comments", dbMemo, kOptionalColumn},
};

// Input: one contaminant or fire source per branch.
constexpr ColumnDefinition kFireContaminants[] = {
    AutoNumberKey("RecordID"),
    {"BranchID", dbLong, kRequiredColumn, "-1"},
    {"Row", dbLong, kOptionalColumn, "-1"},
    {"From", dbLong, kOptionalColumn, "0"},
    {"To", dbLong, kOptionalColumn, "0"},
    {"Flow Rate", dbDouble, kRequiredColumn, "0.0"},
    {"Concentration", dbDouble, kRequiredColumn, "0.0"},
    {"Heat Transfer", dbDouble, kRequiredColumn, "0.0"},
    {"O2 Concentration", dbDouble, kRequiredColumn, "0.0"},
    {"Contaminant Production", dbDouble, kRequiredColumn, "0.0"},
    {"Heat Production", dbDouble, kRequiredColumn, "0.0"},
    {"Reference Q", dbDouble, kRequiredColumn, "0.0"},
    {"Lead Time", dbLong, kRequiredColumn, "0"},
    {"Description", dbText, kOptionalColumn},
};

// AirwayID of the time table came later: an older file gets it as its last column.
constexpr ColumnDefinition kTimeTableAirwayID = {"AirwayID", dbLong, kOptionalColumn, "-1"};

// Input: one row per timed event.
constexpr ColumnDefinition kTimeTable[] = {
    AutoNumberKey("RecordID"),
    {"Row", dbLong, kOptionalColumn, "-1"},
    {"BranchID", dbLong, kOptionalColumn, "-1"},
    kTimeTableAirwayID,
    {"Junction", dbLong, kOptionalColumn, "0"},
    {"Event Type", dbLong, kOptionalColumn, "0"},
    {"Event Time", dbLong, kOptionalColumn, "0"},
    {"Time Increment", dbLong, kOptionalColumn, "0"},
    {"Time Interval", dbLong, kOptionalColumn, "0"},
    {"Lead Time", dbLong, kOptionalColumn, "0"},
    {"Resistance", dbDouble, kOptionalColumn, "0.0"},
    {"QF1", dbDouble, kOptionalColumn, "0.0"},
    {"QF2", dbDouble, kOptionalColumn, "0.0"},
    {"QF3", dbDouble, kOptionalColumn, "0.0"},
    {"QF4", dbDouble, kOptionalColumn, "0.0"},
    {"QF5", dbDouble, kOptionalColumn, "0.0"},
    {"PF1", dbDouble, kOptionalColumn, "0.0"},
    {"PF2", dbDouble, kOptionalColumn, "0.0"},
    {"PF3", dbDouble, kOptionalColumn, "0.0"},
    {"PF4", dbDouble, kOptionalColumn, "0.0"},
    {"PF5", dbDouble, kOptionalColumn, "0.0"},
    {"Flow Rate", dbDouble, kOptionalColumn, "0.0"},
    {"Concentration", dbDouble, kOptionalColumn, "0.0"},
    {"Heat Transfer", dbDouble, kOptionalColumn, "0.0"},
    {"O2 Concentration", dbDouble, kOptionalColumn, "0.0"},
    {"Contaminant Production", dbDouble, kOptionalColumn, "0.0"},
    {"Heat Production", dbDouble, kOptionalColumn, "0.0"},
    {"Reference Q", dbDouble, kOptionalColumn, "0.0"},
    {"Description", dbText, kOptionalColumn},
};

// Per airway: the basic data, the concentration and temperature parameters and the headloss
// gathered after a run.
constexpr ColumnDefinition kCommon[] = {
    {"AirwayID", dbLong, kRequiredColumn, "-1"},
    {"From", dbLong, kRequiredColumn, "0"},
    {"To", dbLong, kRequiredColumn, "0"},
    {"Type", dbByte, kRequiredColumn, "0"},
    {"Resistance", dbDouble, kRequiredColumn, "0.0"},
    {"Airflow", dbDouble, kRequiredColumn, "0.0"},
    {"Length", dbDouble, kRequiredColumn, "0.0"},
    {"Area", dbDouble, kRequiredColumn, "0.0"},
    {"Perimeter", dbDouble, kRequiredColumn, "0.0"},
    {"CH4Prod", dbDouble, kRequiredColumn, "0.0"},
    {"Conductivity", dbDouble, kRequiredColumn, "0.0"},
    {"Diffusivity", dbDouble, kRequiredColumn, "0.0"},
    {"ElevDiff", dbDouble, kRequiredColumn, "0.0"},
    {"RockTemp", dbDouble, kRequiredColumn, "0.0"},
    {"Headloss", dbDouble, kRequiredColumn, "0.0"},
};

// Per airway and time step, the state the views show: the step's temperatures and
// concentrations, three flags, and the critical-condition, fume-front and heat-source values.
constexpr ColumnDefinition kPhase[] = {
    {"AirwayID", dbLong, kRequiredColumn, "-1"},
    {"Time Index", dbLong, kRequiredColumn, "0"},
    {"Elapsed Time", dbLong, kRequiredColumn, "0"},
    {"Time Units", dbText, kOptionalColumn},
    {"Airflow", dbDouble, kOptionalColumn, "0.0"},
    {"Average Temp", dbDouble, kOptionalColumn, "0.0"},
    {"DeltaQ", dbDouble, kOptionalColumn, "0.0"},
    {"Fumes", dbDouble, kOptionalColumn, "0.0"},
    {"Headloss", dbDouble, kOptionalColumn, "0.0"},
    {"Methane", dbDouble, kOptionalColumn, "0.0"},
    {"Temp at End", dbDouble, kOptionalColumn, "0.0"},
    {"Airway Critical Condition", dbBoolean, kOptionalColumn, "No"},
    {"Airway Backflow", dbBoolean, kOptionalColumn, "No"},
    {"Airway Recirculation", dbBoolean, kOptionalColumn, "No"},
    {"ACC FromID", dbLong, kRequiredColumn, "-1"},
    {"ACC ToID", dbLong, kRequiredColumn, "-1"},
    {"ACC CH4 Pct", dbDouble, kOptionalColumn, "0.0"},
    {"ACC Fumes Pct", dbDouble, kOptionalColumn, "0.0"},
    {"ACC Temperature", dbDouble, kOptionalColumn, "0.0"},
    {"ACC Headloss", dbDouble, kOptionalColumn, "0.0"},
    {"Is Fume Front", dbBoolean, kOptionalColumn, "No"},
    {"FFD FromID", dbLong, kRequiredColumn, "-1"},
    {"FFD Position", dbDouble, kOptionalColumn, "0.0"},
    {"FFD Temperature", dbDouble, kOptionalColumn, "0.0"},
    {"FFD Fume", dbDouble, kOptionalColumn, "0.0"},
    {"FFD Methane", dbDouble, kOptionalColumn, "0.0"},
    {"Is Heat Source", dbBoolean, kOptionalColumn, "No"},
    {"HSD Temperature", dbDouble, kOptionalColumn, "0.0"},
    {"HSD Fume", dbDouble, kOptionalColumn, "0.0"},
    {"HSD O2 Left", dbDouble, kOptionalColumn, "0.0"},
    {"HSD Heat Input", dbDouble, kOptionalColumn, "0.0"},
    {"HSD Airflow", dbDouble, kOptionalColumn, "0.0"},
};

// The quoted names are the ones stored in model files. Renaming one would make an existing file
// look as if it lacked the table, and a new empty table would be created beside the old one.
constexpr TableDefinition kStatementTable{"SorvaStatementData", kStatement};
constexpr TableDefinition kRefTable{"SorvaRefData", kRef};
constexpr TableDefinition kBasicTable{"SorvaBasicData", kBasic};
constexpr TableDefinition kNetCalcResultsTable{"SorvaNetCalcResultsData", kNetCalcResults};
constexpr TableDefinition kFanTable{"SorvaFanData", kFan};
constexpr TableDefinition kConcTempParamTable{"SorvaConcTempParamData", kConcTempParam};
constexpr TableDefinition kHeatContamParamTable{"SorvaHeatContamParamData", kHeatContamParam};
constexpr TableDefinition kTempConcTable{"SorvaTempConcData", kTempConc};
constexpr TableDefinition kAirJunctionParamsTable{"SorvaAirJunctionParamsData", kAirJunctionParams};
constexpr TableDefinition kFumeFrontTable{"SorvaFumeFrontData", kFumeFront};
constexpr TableDefinition kHeatSourcesTable{"SorvaHeatSourcesData", kHeatSources};
constexpr TableDefinition kReverseAirflowTable{"SorvaReverseAirflowData", kReverseAirflow};
constexpr TableDefinition kAirwayCritCondTable{"SorvaAirwayCritCondData", kAirwayCritCond};
constexpr TableDefinition kJunctionCritCondTable{"SorvaJunctionCritCondData", kJunctionCritCond};
constexpr TableDefinition kRecircPathTable{"SorvaRecircPathData", kRecircPath};
// This name and the next two contain spaces, so SQL text that uses them has to put them in
// brackets.
constexpr TableDefinition kParametersTable{"Sorva CC Parameters", kParameters};
constexpr TableDefinition kFireContaminantsTable{"Sorvanta Contaminants", kFireContaminants};
constexpr TableDefinition kTimeTableTable{"Sorvanta Time Table", kTimeTable};
constexpr TableDefinition kCommonTable{"SorvaCommonData", kCommon};
constexpr TableDefinition kPhaseTable{"SorvaPhaseData", kPhase};

// Creation order.
constexpr TableDefinition kFireTables[] = {
    kStatementTable,
    kRefTable,
    kBasicTable,
    kNetCalcResultsTable,
    kFanTable,
    kConcTempParamTable,
    kHeatContamParamTable,
    kTempConcTable,
    kAirJunctionParamsTable,
    kFumeFrontTable,
    kHeatSourcesTable,
    kReverseAirflowTable,
    kAirwayCritCondTable,
    kJunctionCritCondTable,
    kRecircPathTable,
    kParametersTable,
    kFireContaminantsTable,
    kTimeTableTable,
    kCommonTable,
    kPhaseTable,
};

// Adds AirwayID to a time table that lacks it. A time table that is missing (its creation
// failed and was shown) is passed over.
bool AddTimeTableAirwayID(CDaoDatabase& db) {
  CDaoTableDef def(&db);
  try {
    def.Open(kTimeTableTable.name);
  } catch (const CDaoException& e) {
    // Other failures to open are reported here. The result is false in both cases, since no column
    // was added.
    if (e.GetErrorCode() != dao_error::kItemNotFound) ReportDatabaseFault(e);
    return false;
  }
  CDaoFieldInfo info;
  // GetFieldInfo throws when the column is absent, so a normal return means it is already there
  // and nothing changed, and the catch block is the path that adds it.
  try {
    def.GetFieldInfo(kTimeTableAirwayID.name, info, AFX_DAO_PRIMARY_INFO);
    return false;
  } catch (const CDaoException&) {
    // Built from the same entry that kTimeTable includes, so an added column gets the type, flag
    // and default it has in a new table.
    return CreateDaoField(def, FieldInfoOf(kTimeTableAirwayID));
  }
}

// Adds the standard limits for each fire parameter that has no colour ranges yet. Ranges already
// present are left alone, so limits that were changed are not reset.
void AddMissingColourRanges(const FireTableCallbacks& callbacks) {
  // Both callbacks are needed: without the test, ranges could be added a second time, and without
  // the adder there is nothing to do. A caller may leave either empty to skip the step.
  if (!callbacks.hasColourRanges || !callbacks.addColourRanges) return;
  for (const char* parameter : kFireColourRangeParameters)
    if (!callbacks.hasColourRanges(parameter))
      callbacks.addColourRanges(parameter, kFireColourRangeLimits);
}

}  // namespace

// This creator and the ones after it make one table each, and true counts as a change in the way
// CreateSorvaTables counts it. They do not call CreateModelIndexes, so a caller who uses one alone
// has to see to the indexes.
bool CreateSorvaStatementTable(CDaoDatabase& db) {
  return CreateTableIfMissing(db, kStatementTable);
}
bool CreateSorvaRefTable(CDaoDatabase& db) { return CreateTableIfMissing(db, kRefTable); }
bool CreateSorvaBasicTable(CDaoDatabase& db) { return CreateTableIfMissing(db, kBasicTable); }
bool CreateSorvaNetCalcResultsTable(CDaoDatabase& db) {
  return CreateTableIfMissing(db, kNetCalcResultsTable);
}
bool CreateSorvaFanTable(CDaoDatabase& db) { return CreateTableIfMissing(db, kFanTable); }
bool CreateSorvaConcTempParamTable(CDaoDatabase& db) {
  return CreateTableIfMissing(db, kConcTempParamTable);
}
bool CreateSorvaHeatContamParamTable(CDaoDatabase& db) {
  return CreateTableIfMissing(db, kHeatContamParamTable);
}
bool CreateSorvaTempConcTable(CDaoDatabase& db) { return CreateTableIfMissing(db, kTempConcTable); }
bool CreateSorvaAirJunctionParamsTable(CDaoDatabase& db) {
  return CreateTableIfMissing(db, kAirJunctionParamsTable);
}
bool CreateSorvaFumeFrontTable(CDaoDatabase& db) {
  return CreateTableIfMissing(db, kFumeFrontTable);
}
bool CreateSorvaHeatSourcesTable(CDaoDatabase& db) {
  return CreateTableIfMissing(db, kHeatSourcesTable);
}
bool CreateSorvaReverseAirflowTable(CDaoDatabase& db) {
  return CreateTableIfMissing(db, kReverseAirflowTable);
}
bool CreateSorvaAirwayCritCondTable(CDaoDatabase& db) {
  return CreateTableIfMissing(db, kAirwayCritCondTable);
}
bool CreateSorvaJunctionCritCondTable(CDaoDatabase& db) {
  return CreateTableIfMissing(db, kJunctionCritCondTable);
}
bool CreateSorvaRecircPathTable(CDaoDatabase& db) {
  return CreateTableIfMissing(db, kRecircPathTable);
}
// Creates the table without its record; the record is added through the addParametersRecord
// callback, which CreateSorvaTables calls.
bool CreateSorvaCCParametersTable(CDaoDatabase& db) {
  return CreateTableIfMissing(db, kParametersTable);
}
bool CreateSorvantaContaminantsTable(CDaoDatabase& db) {
  return CreateTableIfMissing(db, kFireContaminantsTable);
}
// A table made here has AirwayID from the start, but an older one already in the file is not given
// it; that is done by AddTimeTableAirwayID, through CreateSorvaTables.
bool CreateSorvantaTimeTable(CDaoDatabase& db) { return CreateTableIfMissing(db, kTimeTableTable); }
bool CreateSorvaCommonTable(CDaoDatabase& db) { return CreateTableIfMissing(db, kCommonTable); }
bool CreateSorvaPhaseTable(CDaoDatabase& db) { return CreateTableIfMissing(db, kPhaseTable); }

// Returns the number of tables created, plus one if AirwayID was added to an older time table.
// With each step succeeding, an empty database gives 20, one that lacks just that column gives 1,
// and a complete one gives 0 and builds no indexes.
int CreateSorvaTables(CDaoDatabase& db, const FireTableCallbacks& callbacks) {
  int changes = 0;
  for (const TableDefinition& table : kFireTables) {
    // False covers a table that was already there as well as one that could not be made. The loop
    // goes on, so the tables after it still get their turn.
    if (!CreateTableIfMissing(db, table)) continue;
    ++changes;
    // The record is asked for only when the parameters table was created in this call; asking each
    // time would break the rule of exactly one record.
    if (SameName(table.name, kParametersTable.name) && callbacks.addParametersRecord)
      callbacks.addParametersRecord();
  }
  // Comes after the loop so that a time table created just now is found with its AirwayID and is
  // not counted twice.
  if (AddTimeTableAirwayID(db)) ++changes;
  // Runs even when no table was new, and leaves changes as it is: added colour ranges alone
  // neither show in the result nor lead to new indexes.
  AddMissingColourRanges(callbacks);
  // Tables made just now get their look-up indexes at once, not at the file's next open.
  if (changes > 0) CreateModelIndexes(db);
  return changes;
}

// Returns a pointer into kFireTables, which lives as long as the program, so the caller must not
// free it. A name that matches none of the fire tables gives null, which the caller has to check
// for.
const TableDefinition* FindFireTable(std::string_view table) {
  for (const TableDefinition& definition : kFireTables)
    if (SameName(definition.name, table)) return &definition;
  return nullptr;
}

// A view of the array itself in creation order, valid for as long as the program runs.
std::span<const TableDefinition> FireTableDefinitions() { return kFireTables; }

}  // namespace galv
