/*
 * Holds the columns that later joined the model's tables and merges them with the first form of
 * each table, so that a new file can be created complete in one go. Look-ups by table and column
 * name go through LaterColumnsOf, which knows just the constant arrays below. CurrentColumnsOf
 * appends to a first form what it lacks, and CreateCurrentTable turns the result into a table. The
 * two whole-file creators at the end feed it with definitions from model_tables.cpp and
 * fire_tables.h. The tables are joined by name alone, so a name spelled differently in one place
 * quietly yields no later columns.
 */
#include "document/schema/later_columns.h"

#include "document/schema/fire_tables.h"
#include "document/schema/model_indexes.h"
#include "document/schema/model_tables.h"
#include "modeldb/column_names.h"
#include "platform/dao/sql_names.h"
#include "platform/dao/table_helpers.h"

namespace galv {

namespace {

// Whether the heat and gas columns and the shock loss factor are required was never set by the
// upgrade; every row receives a value for them right after they are added.
constexpr ColumnDefinition kLaterBranchData[] = {
    {column::kDiffusivity, dbDouble, kOptionalColumn, "0.0"},
    {column::kConductivity, dbDouble, kOptionalColumn, "0.0"},
    {column::kCH4EmissionRate, dbDouble, kOptionalColumn, "0.0"},
    {column::kCH4EmissionPerUnitArea, dbDouble, kOptionalColumn, "0.0"},
    {column::kAvgRockTemperature, dbDouble, kOptionalColumn, "0.0"},
    {column::kAreaEntry, dbByte, kRequiredColumn, "0"},
    {column::kShockResistanceEntry, dbByte, kRequiredColumn, "0"},
    {column::kShockResistance, dbDouble, kRequiredColumn, "0.0"},
    {column::kShockLossFactor, dbDouble, kOptionalColumn, "0.0"},
    {column::kGroupID, dbLong, kOptionalColumn, "-1"},
    {column::kDisplayParameter, dbByte, kRequiredColumn, "1"},
    {column::kAirwayProfile, dbLong, kRequiredColumn, "0"},
    {column::kDiameter, dbDouble, kRequiredColumn, "0.0"},
    {column::kInvertHeight, dbDouble, kRequiredColumn, "0.0"},
    {column::kWidth, dbDouble, kRequiredColumn, "0.0"},
    {column::kHeight, dbDouble, kRequiredColumn, "0.0"},
    {column::kRibHeight, dbDouble, kRequiredColumn, "0.0"},
    {column::kArchFactor, dbDouble, kRequiredColumn, "93.0"},
    {column::kNote1, dbText, kOptionalColumn},
    {column::kNote2, dbText, kOptionalColumn},
    {column::kNote3, dbText, kOptionalColumn},
    {column::kNote4, dbText, kOptionalColumn},
    {column::kExcluded, dbByte, kRequiredColumn, "0"},
    {column::kInAtmosphere, dbByte, kRequiredColumn, "0"},
    {column::kAutoArea, dbByte, kRequiredColumn, "1"},
    {column::kAutoRibHeight, dbByte, kRequiredColumn, "1"},
};

// Apply first: files older than the template's apply mask get every bit set.
constexpr ColumnDefinition kLaterBranchTemplateData[] = {
    {"Apply", dbLong, kRequiredColumn, "2047"},
    {"Template Name", dbText, kOptionalColumn},
    {"GroupID", dbLong, kOptionalColumn, "-1"},
    {"Display Parameter", dbByte, kRequiredColumn, "1"},
    {"Airway Profile", dbLong, kRequiredColumn, "0"},
    {"Diameter", dbDouble, kRequiredColumn, "0.0"},
    {"Invert Height", dbDouble, kRequiredColumn, "0.0"},
    {"Width", dbDouble, kRequiredColumn, "0.0"},
    {"Height", dbDouble, kRequiredColumn, "0.0"},
    {"Rib Height", dbDouble, kRequiredColumn, "0.0"},
    {"Arch Factor", dbDouble, kRequiredColumn, "0.0"},
    {"Note 1", dbText, kOptionalColumn},
    {"Note 2", dbText, kOptionalColumn},
    {"Note 3", dbText, kOptionalColumn},
    {"Note 4", dbText, kOptionalColumn},
    {"Excluded", dbByte, kRequiredColumn, "0"},
    {"Auto Area", dbByte, kRequiredColumn, "1"},
    {"Auto Rib Height", dbByte, kRequiredColumn, "1"},
    {"Apply2", dbLong, kRequiredColumn, "0"},
    {"Diffusivity", dbDouble, kRequiredColumn, "0.0"},
    {"Conductivity", dbDouble, kRequiredColumn, "0.0"},
    {"CH4 Emission Rate", dbDouble, kRequiredColumn, "0.0"},
    {"CH4 Emission Per Unit Area", dbDouble, kRequiredColumn, "0.0"},
    {"Avg Rock Temperature", dbDouble, kRequiredColumn, "0.0"},
};

// The In Atmosphere flag is a Long here, while the branches keep theirs in a Byte.
constexpr ColumnDefinition kLaterJunctionData[] = {
    {column::kTemperature, dbDouble, kOptionalColumn, "0.0"},
    {column::kMethane, dbDouble, kOptionalColumn, "0.0"},
    {column::kInAtmosphere, dbLong, kRequiredColumn, "0"},
    {column::kVisible, dbLong, kRequiredColumn, "1"},
    {column::kRow, dbLong, kRequiredColumn, "-1"},
};

// A new FanData already has BranchID among its ten columns, so CurrentColumnsOf appends just Fan
// Status and Motor Power and the table ends with twelve.
constexpr ColumnDefinition kLaterFanData[] = {
    {"Fan Status", dbLong, kRequiredColumn, "0"},
    {"Motor Power", dbDouble, kRequiredColumn, "0.0"},
    {"BranchID", dbLong, kRequiredColumn, "-1"},
};

// Unlike FanData, the first form of FanResults has no BranchID, so all three are appended to its
// thirteen columns, which makes sixteen.
constexpr ColumnDefinition kLaterFanResults[] = {
    {"Input Power", dbDouble, kOptionalColumn, "0.0"},
    {"BranchID", dbLong, kRequiredColumn, "-1"},
    {"Fan Status", dbLong, kRequiredColumn, "0"},
};

constexpr ColumnDefinition kLaterFixedQData[] = {
    {"Operating Cost", dbDouble, kOptionalColumn, "0.0"},
};

// Optional, although the other figures of BranchResults are required: a reader must be ready for a
// null velocity.
constexpr ColumnDefinition kLaterBranchResults[] = {
    {column::kVelocity, dbDouble, kOptionalColumn, "0.0"},
};

// FindModelColumn looks here first, so it answers with this definition for a new table too.
constexpr ColumnDefinition kLaterSorvaParameters[] = {
    {"Allowable Error", dbDouble, kRequiredColumn, "0.0002"},
};

constexpr ColumnDefinition kLaterSorvaPhaseData[] = {
    {"Airway Backflow", dbBoolean, kOptionalColumn, "No"},
    {"Airway Recirculation", dbBoolean, kOptionalColumn, "No"},
};

// An array above takes effect through its entry here. The first entry with a matching name wins,
// so a table must not be listed twice.
constexpr TableDefinition kLaterColumns[] = {
    {"BranchData", kLaterBranchData},         {"BranchTemplateData", kLaterBranchTemplateData},
    {"JunctionData", kLaterJunctionData},     {"FanData", kLaterFanData},
    {"FanResults", kLaterFanResults},         {"FixedQData", kLaterFixedQData},
    {"BranchResults", kLaterBranchResults},   {"Sorva CC Parameters", kLaterSorvaParameters},
    {"SorvaPhaseData", kLaterSorvaPhaseData},
};

}  // namespace

// The span looks into the constant arrays above, so it and pointers to its elements stay valid for
// the whole run.
std::span<const ColumnDefinition> LaterColumnsOf(std::string_view table) {
  for (const TableDefinition& definition : kLaterColumns)
    if (SameName(definition.name, table)) return definition.columns;
  return {};
}

const ColumnDefinition* FindModelColumn(std::string_view table, std::string_view column) {
  // The later definition wins where both exist: Apply of BranchTemplateData is found here with
  // default 2047, not with the 0 of its first form.
  if (const ColumnDefinition* later = FindColumnDefinition(LaterColumnsOf(table), column))
    return later;
  const TableDefinition* created = FindModelTable(table);
  if (created == nullptr) created = FindFireTable(table);
  // Both look-ups give null for an unknown table, which must be caught before its columns are
  // read.
  return created ? FindColumnDefinition(created->columns, column) : nullptr;
}

std::vector<ColumnDefinition> CurrentColumnsOf(const TableDefinition& first) {
  std::vector<ColumnDefinition> columns(first.columns.begin(), first.columns.end());
  // The check is made against the first form, not against the growing list, so a name given twice
  // in a later array would be appended twice. BranchTemplateData shows the merge: 21 columns of
  // its own and 24 later ones, of which Apply is skipped, give 44.
  for (const ColumnDefinition& later : LaterColumnsOf(first.name))
    if (FindColumnDefinition(first.columns, later.name) == nullptr) columns.push_back(later);
  return columns;
}

bool CreateCurrentTable(CDaoDatabase& db, const TableDefinition& first) {
  // The definition passed on merely views these columns, so the vector has to live until the table
  // has been created.
  const std::vector<ColumnDefinition> columns = CurrentColumnsOf(first);
  return CreateTableFromDefinition(db, TableDefinition{first.name, columns});
}

bool CreateCurrentModelTables(CDaoDatabase& db) {
  // 1. the nineteen model tables of a new file, in their order (the template table comes with
  //    the upgrade's step);
  const std::span<const TableDefinition> tables = ModelTableDefinitions();
  // The template table is left out by position: it must remain the last of the twenty definitions.
  // The first failure ends the creation, and the tables made before it are not removed here.
  for (const TableDefinition& table : tables.first(tables.size() - 1))
    if (!CreateCurrentTable(db, table)) return false;
  // 2. the two fire tables a new file is given before its units, then the indexes.
  const TableDefinition* phases = FindFireTable("SorvaPhaseData");
  // The order matters: CreateModelIndexes passes over a table that does not exist and still
  // answers true, so an earlier call would leave the phase index unmade without a message.
  // CreateCurrentTable does not look for an existing table itself, hence the check before it. An
  // existing common table also gives false.
  return CreateSorvaCommonTable(db) && phases != nullptr && !TableExists(db, phases->name) &&
         CreateCurrentTable(db, *phases) && CreateModelIndexes(db);
}

bool CreateCurrentBranchTemplateDataTable(CDaoDatabase& db) {
  const TableDefinition* templates = FindModelTable("BranchTemplateData");
  // False also stands for a failed creation below, so a caller cannot tell from the answer alone
  // whether the table was there before.
  if (templates == nullptr || TableExists(db, templates->name)) return false;
  return CreateCurrentTable(db, *templates);
}

}  // namespace galv
