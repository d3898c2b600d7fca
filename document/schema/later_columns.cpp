#include "document/schema/later_columns.h"

#include "document/schema/fire_tables.h"
#include "document/schema/model_tables.h"
#include "platform/dao/sql_names.h"

namespace galv {

namespace {

// Whether the heat and gas columns and the shock loss factor are required was never set by the
// upgrade; every row receives a value for them right after they are added.
constexpr ColumnDefinition kBranchData[] = {
    {"Diffusivity", dbDouble, kOptionalColumn, "0.0"},
    {"Conductivity", dbDouble, kOptionalColumn, "0.0"},
    {"CH4 Emission Rate", dbDouble, kOptionalColumn, "0.0"},
    {"CH4 Emission Per Unit Area", dbDouble, kOptionalColumn, "0.0"},
    {"Avg Rock Temperature", dbDouble, kOptionalColumn, "0.0"},
    {"Area Entry", dbByte, kRequiredColumn, "0"},
    {"Shock Resistance Entry", dbByte, kRequiredColumn, "0"},
    {"Shock Resistance", dbDouble, kRequiredColumn, "0.0"},
    {"Shock Loss Factor", dbDouble, kOptionalColumn, "0.0"},
    {"GroupID", dbLong, kOptionalColumn, "-1"},
    {"Display Parameter", dbByte, kRequiredColumn, "1"},
    {"Airway Profile", dbLong, kRequiredColumn, "0"},
    {"Diameter", dbDouble, kRequiredColumn, "0.0"},
    {"Invert Height", dbDouble, kRequiredColumn, "0.0"},
    {"Width", dbDouble, kRequiredColumn, "0.0"},
    {"Height", dbDouble, kRequiredColumn, "0.0"},
    {"Rib Height", dbDouble, kRequiredColumn, "0.0"},
    {"Arch Factor", dbDouble, kRequiredColumn, "93.0"},
    {"Note 1", dbText, kOptionalColumn},
    {"Note 2", dbText, kOptionalColumn},
    {"Note 3", dbText, kOptionalColumn},
    {"Note 4", dbText, kOptionalColumn},
    {"Excluded", dbByte, kRequiredColumn, "0"},
    {"In Atmosphere", dbByte, kRequiredColumn, "0"},
    {"Auto Area", dbByte, kRequiredColumn, "1"},
    {"Auto Rib Height", dbByte, kRequiredColumn, "1"},
};

// Apply first: files older than the template's apply mask get every bit set.
constexpr ColumnDefinition kBranchTemplateData[] = {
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

constexpr ColumnDefinition kJunctionData[] = {
    {"Temperature", dbDouble, kOptionalColumn, "0.0"},
    {"Methane", dbDouble, kOptionalColumn, "0.0"},
    {"In Atmosphere", dbLong, kRequiredColumn, "0"},
    {"Visible", dbLong, kRequiredColumn, "1"},
    {"Row", dbLong, kRequiredColumn, "-1"},
};

constexpr ColumnDefinition kFanData[] = {
    {"Fan Status", dbLong, kRequiredColumn, "0"},
    {"Motor Power", dbDouble, kRequiredColumn, "0.0"},
    {"BranchID", dbLong, kRequiredColumn, "-1"},
};

constexpr ColumnDefinition kFanResults[] = {
    {"Input Power", dbDouble, kOptionalColumn, "0.0"},
    {"BranchID", dbLong, kRequiredColumn, "-1"},
    {"Fan Status", dbLong, kRequiredColumn, "0"},
};

constexpr ColumnDefinition kFixedQData[] = {
    {"Operating Cost", dbDouble, kOptionalColumn, "0.0"},
};

constexpr ColumnDefinition kBranchResults[] = {
    {"Velocity", dbDouble, kOptionalColumn, "0.0"},
};

constexpr ColumnDefinition kSorvaParameters[] = {
    {"Allowable Error", dbDouble, kRequiredColumn, "0.0002"},
};

constexpr ColumnDefinition kSorvaPhaseData[] = {
    {"Airway Backflow", dbBoolean, kOptionalColumn, "No"},
    {"Airway Recirculation", dbBoolean, kOptionalColumn, "No"},
};

constexpr TableDefinition kLaterColumns[] = {
    {"BranchData", kBranchData},         {"BranchTemplateData", kBranchTemplateData},
    {"JunctionData", kJunctionData},     {"FanData", kFanData},
    {"FanResults", kFanResults},         {"FixedQData", kFixedQData},
    {"BranchResults", kBranchResults},   {"Sorva CC Parameters", kSorvaParameters},
    {"SorvaPhaseData", kSorvaPhaseData},
};

}  // namespace

std::span<const ColumnDefinition> LaterColumnsOf(std::string_view table) {
  for (const TableDefinition& definition : kLaterColumns)
    if (SameName(definition.name, table)) return definition.columns;
  return {};
}

const ColumnDefinition* FindModelColumn(std::string_view table, std::string_view column) {
  if (const ColumnDefinition* later = FindColumnDefinition(LaterColumnsOf(table), column))
    return later;
  const TableDefinition* created = FindModelTable(table);
  if (created == nullptr) created = FindFireTable(table);
  return created ? FindColumnDefinition(created->columns, column) : nullptr;
}

}  // namespace galv
