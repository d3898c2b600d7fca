/*
 * Keeps a constant table with one row per grid column and turns it into the descriptors that
 * answer captions, decimals and checks by column name. Small row makers fill in what a kind of
 * column does not use, MakeDescriptor picks the descriptor class and loads the strings, and
 * BuildColumnCatalog stores the results in a map. The first use of the shared catalogue builds it,
 * so the resource strings must be loadable by then. After that it is only read, and the three
 * functions at the end forward to it.
 */
#include "gridkit/column_catalog.h"

#include <memory>

#include "platform/resources/resource_strings.h"
#include "gridkit/grid_strings.h"
#include "modeldb/column_names.h"

namespace galv {

namespace {

// Selects the descriptor class in MakeDescriptor, and with it which fields of a row count. A new
// value needs a case there, since the descriptor pointer would otherwise still be null when the
// caption is set.
enum class Kind { kPlain, kReal, kInteger, kText };

// One column of the catalogue. Ids are resource strings (0: none). Limits and decimals are
// metric then imperial; equal limits mean no range check; maxLength is for text columns.
struct CatalogRow {
  // The look-up key, matched exactly, so its spelling must stay the one callers ask with, however
  // odd.
  const char* name;
  Kind kind;
  unsigned caption;
  unsigned metricUnits;
  unsigned imperialUnits;
  double minMetric, minImperial;
  double maxMetric, maxImperial;
  // Read for real columns only; -1 leaves an accepted value as typed, as for Arch Factor, which
  // still has its range of 70 to 99.9.
  int decimalsMetric, decimalsImperial;
  int maxLength;
};

// Uses the base descriptor: the zero unit ids give empty labels, and the limits, decimals and
// length are never read for this kind.
constexpr CatalogRow Plain(const char* name, unsigned caption) {
  return {name, Kind::kPlain, caption, 0, 0, 0, 0, 0, 0, -1, -1, -1};
}
// The limits run minimum metric, minimum imperial, maximum metric, maximum imperial, not as one
// pair per system. KFactor's 0, 0, 1, 1000, 4, 1 therefore means 0 to 1 with four decimals in
// metric, and 0 to 1000 with one decimal in imperial.
constexpr CatalogRow Real(const char* name, unsigned caption, unsigned metricUnits,
                          unsigned imperialUnits, double minMetric, double minImperial,
                          double maxMetric, double maxImperial, int decimalsMetric,
                          int decimalsImperial) {
  return {name,        Kind::kReal, caption,     metricUnits,    imperialUnits,    minMetric,
          minImperial, maxMetric,   maxImperial, decimalsMetric, decimalsImperial, -1};
}
// A real column without units and limits, only decimals.
constexpr CatalogRow Decimals(const char* name, unsigned caption, int metric, int imperial) {
  // All four limits are 0 and therefore equal, which switches off the range check; the decimals
  // then serve display only, because equal limits also rule out rewriting.
  return Real(name, caption, 0, 0, 0, 0, 0, 0, metric, imperial);
}
// One pair of limits serves both unit systems. They must be whole numbers within the int32 range
// because MakeDescriptor casts them; 0 and 0, as for Fans in Series, switch the check off.
constexpr CatalogRow Integer(const char* name, unsigned caption, double minimum, double maximum) {
  return {name, Kind::kInteger, caption, 0, 0, minimum, minimum, maximum, maximum, -1, -1, -1};
}
constexpr CatalogRow Text(const char* name, unsigned caption, int maxLength) {
  return {name, Kind::kText, caption, 0, 0, 0, 0, 0, 0, -1, -1, maxLength};
}

constexpr unsigned kLengthM = IDS_UNIT_LENGTH_METRIC, kLengthI = IDS_UNIT_LENGTH_IMPERIAL;
constexpr unsigned kResM = IDS_UNIT_RESISTANCE_METRIC, kResI = IDS_UNIT_RESISTANCE_IMPERIAL;
constexpr unsigned kQM = IDS_UNIT_QUANTITY_METRIC, kQI = IDS_UNIT_QUANTITY_IMPERIAL;
constexpr unsigned kAreaM = IDS_UNIT_AREA_METRIC, kAreaI = IDS_UNIT_AREA_IMPERIAL;
constexpr unsigned kFanPM = IDS_UNIT_FAN_PRESSURE_METRIC;
constexpr unsigned kFanPI = IDS_UNIT_FAN_PRESSURE_IMPERIAL;
constexpr unsigned kPowerM = IDS_UNIT_POWER_METRIC, kPowerI = IDS_UNIT_POWER_IMPERIAL;
constexpr double kCoordinate = 1000000000.0;

// The columns of the program.
constexpr CatalogRow kCatalog[] = {
    Plain("Branch ID", IDS_COL_BRANCH_ID),
    Integer("From", IDS_COL_FROM, 1, 10000),
    Integer("To", IDS_COL_TO, 1, 10000),
    Plain("FQi", IDS_COL_FQI),
    Plain("Type", IDS_COL_TYPE),
    Plain("Flag", IDS_COL_FLAG),
    Real("Resistance", IDS_COL_RESISTANCE, kResM, kResI, 0, 0, 100000, 100000, 5, 5),
    Real("Shock Resistance", IDS_COL_SHOCK_RESISTANCE, kResM, kResI, 0, 0, 100000, 100000, 5, 5),
    Real("Quantity", IDS_COL_QUANTITY, kQM, kQI, 0, 0, 10000, 10000, 2, 2),
    Real("Velocity", IDS_COL_VELOCITY, IDS_UNIT_VELOCITY_METRIC, IDS_UNIT_VELOCITY_IMPERIAL, 0, 0,
         10000, 10000, 2, 0),
    Real("Efficiency", IDS_COL_EFFICIENCY, IDS_UNIT_PERCENT, IDS_UNIT_PERCENT, 0, 0, 100, 100, 0,
         0),
    Real("Pressure Drop", IDS_COL_PRESSURE_DROP, IDS_UNIT_PRESSURE_METRIC,
         IDS_UNIT_PRESSURE_IMPERIAL, 0, 0, 32000, 32000, 1, 1),
    Real("KFactor", IDS_COL_KFACTOR, IDS_UNIT_KFACTOR_METRIC, IDS_UNIT_KFACTOR_IMPERIAL, 0, 0, 1,
         1000, 4, 1),
    Real("RPerL", IDS_COL_RPERL, IDS_UNIT_RPERL_METRIC, IDS_UNIT_RPERL_IMPERIAL, 0, 0, 20, 20, 5,
         5),
    Real("Length", IDS_COL_LENGTH, kLengthM, kLengthI, 0, 0, 1000000000, 1000000000, 1, 1),
    Real("Equivelent Length", IDS_COL_EQUIVALENT_LENGTH, kLengthM, kLengthI, 0, 0, 1000000000,
         1000000000, 1, 1),
    Real("Area", IDS_COL_AREA, kAreaM, kAreaI, 0, 0, 600, 2000, 2, 2),
    Real("Perimeter", IDS_COL_PERIMETER, kLengthM, kLengthI, 0, 0, 300, 1000, 2, 2),
    Real("Parallel Factor", IDS_COL_PARALLEL_FACTOR, 0, 0, 0.1, 0.1, 50, 50, 2, 2),
    Real("Calculated Resistance", IDS_COL_CALCULATED_RESISTANCE, kResM, kResI, 0, 0, 0, 0, 5, 5),
    Real("Shock Loss Factor", IDS_COL_SHOCK_LOSS_FACTOR, 0, 0, 0, 0, 20, 20, -1, -1),
    Plain(column::kAutoLength, IDS_COL_AUTO_LENGTH),
    Plain("Area Entry", IDS_COL_AREA_ENTRY),
    Plain("Surface State", IDS_COL_SURFACE_STATE),
    Plain("Branch Code", IDS_COL_BRANCH_CODE),
    Plain("Symbol", IDS_COL_SYMBOL),
    Text("Description", IDS_COL_DESCRIPTION, 50),
    Real("Diameter", IDS_COL_DIAMETER, kLengthM, kLengthI, 0, 0, 60, 200, 1, 1),
    Real("Invert Height", IDS_COL_INVERT_HEIGHT, kLengthM, kLengthI, 0, 0, 30, 100, 1, 1),
    Real("Width", IDS_COL_WIDTH, kLengthM, kLengthI, 0, 0, 60, 200, 1, 1),
    Real("Height", IDS_COL_HEIGHT, kLengthM, kLengthI, 0, 0, 60, 200, 1, 1),
    Real("Rib Height", IDS_COL_RIB_HEIGHT, kLengthM, kLengthI, 0, 0, 60, 200, 1, 1),
    Real("Arch Factor", IDS_COL_ARCH_FACTOR, 0, 0, 70, 70, 99.9, 99.9, -1, -1),
    Plain("Junction Number", IDS_COL_JUNCTION_NUMBER),
    Real("X Coord", IDS_COL_X_COORD, kLengthM, kLengthI, -kCoordinate, -kCoordinate, kCoordinate,
         kCoordinate, 1, 1),
    Real("Y Coord", IDS_COL_Y_COORD, kLengthM, kLengthI, -kCoordinate, -kCoordinate, kCoordinate,
         kCoordinate, 1, 1),
    Real("Z Coord", IDS_COL_Z_COORD, kLengthM, kLengthI, -kCoordinate, -kCoordinate, kCoordinate,
         kCoordinate, 1, 1),
    Plain("Branches Attached", IDS_COL_BRANCHES_ATTACHED),
    Real("Relative Pressure", IDS_COL_RELATIVE_PRESSURE, IDS_UNIT_PRESSURE_METRIC,
         IDS_UNIT_PRESSURE_IMPERIAL, 0, 0, 0, 0, 1, 1),
    Decimals("Temperature", IDS_COL_TEMPERATURE, 2, 2),
    Decimals("Fumes", IDS_COL_FUMES, 4, 4),
    Text("Methane", IDS_COL_METHANE, -1),
    Decimals("Airflow", 0, 1, 1),
    Decimals("Avg Temp", 0, 2, 2),
    Decimals("Temp at End", IDS_COL_TEMP_AT_END, 2, 2),
    Text("Headloss", IDS_COL_HEADLOSS, -1),
    Plain("Fan Number", IDS_COL_FAN_NUMBER),
    Real("Fan Pressure", IDS_COL_FAN_PRESSURE, kFanPM, kFanPI, 0, 0, 100, 100, 3, 3),
    Real("Motor Power", IDS_COL_MOTOR_POWER, kPowerM, kPowerI, 0, 0, 100000, 100000, 2, 2),
    Plain("Fan Curve", IDS_COL_FAN_CURVE),
    Integer("Fans in Parallel", IDS_COL_FANS_IN_PARALLEL, 1, 20),
    Integer("Fans in Series", IDS_COL_FANS_IN_SERIES, 0, 0),
    Real("Fixed Quantity", IDS_COL_FIXED_QUANTITY, kQM, kQI, 0.1, 0.1, 10000, 10000, 2, 2),
    Real("Booster Pressure", IDS_COL_BOOSTER_PRESSURE, kFanPM, kFanPI, 0, 0, 0, 0, 3, 3),
    Real("Branch Resistance", IDS_COL_BRANCH_RESISTANCE, kResM, kResI, 0, 0, 0, 0, 5, 5),
    Real("Regulator Resistance", IDS_COL_REGULATOR_RESISTANCE, kResM, kResI, 0, 0, 0, 0, 5, 5),
    Real("Total Resistance", IDS_COL_TOTAL_RESISTANCE, kResM, kResI, 0, 0, 0, 0, 5, 5),
    Real("Orifice Area", IDS_COL_ORIFICE_AREA, kAreaM, kAreaI, 0, 0, 0, 0, 2, 2),
    Real("Air Power Loss", IDS_COL_AIR_POWER_LOSS, kPowerM, kPowerI, 0, 0, 100000, 100000, 2, 2),
    Real("Operating Cost", IDS_COL_OPERATING_COST, IDS_UNIT_COST, IDS_UNIT_COST, 0, 0, 100000000,
         100000000, 0, 0),
    Real("Fan Quantity", IDS_COL_FAN_QUANTITY, kQM, kQI, 0, 0, 0, 0, 2, 2),
    Real("Air Power", IDS_COL_AIR_POWER, kPowerM, kPowerI, 0, 0, 0, 0, 2, 2),
    Real("Input Power", IDS_COL_INPUT_POWER, kPowerM, kPowerI, 0, 0, 100000, 100000, 2, 2),
    Plain("Curve Status", IDS_COL_CURVE_STATUS),
    Text("Code Name", IDS_COL_CODE_NAME, 12),
    Real("Emission Rate", IDS_COL_EMISSION_RATE, kQM, kQI, 0, 0, 10, 10, 6, 6),
    Real("Emission Concentration", IDS_COL_EMISSION_CONCENTRATION, IDS_UNIT_CONCENTRATION,
         IDS_UNIT_CONCENTRATION, 0, 0, 1, 1, 5, 5),
    Real("Gas Flow Result", IDS_COL_GAS_FLOW_RESULT, kQM, kQI, 0, 0, 0, 0, 6, 6),
    Real("Gas Concentration", IDS_COL_GAS_CONCENTRATION, IDS_UNIT_CONCENTRATION,
         IDS_UNIT_CONCENTRATION, 0, 0, 0, 0, 5, 5),
    Integer("Group Number", IDS_COL_GROUP_NUMBER, 0, 32000),
    Text("Group Name", IDS_COL_GROUP_NAME, 30),
    Plain("Curve Number", IDS_COL_CURVE_NUMBER),
    Text("Fan Name", IDS_COL_FAN_NAME, 20),
    Text("Fan Setting", IDS_COL_FAN_SETTING, 20),
    Text("Comments", IDS_COL_COMMENTS, 50),
    Decimals("RockTemp", 0, 2, 2),
    Decimals("CH4Prod", 0, 1, 1),
    Decimals("Conductivity", 0, 2, 2),
    Decimals("Diffusivity", 0, 9, 3),
    Decimals("DeltaQ", 0, 0, 0),
    Decimals("End Temp", 0, 2, 2),
    Text("Flow Rate", IDS_COL_FLOW_RATE, -1),
    Text("Concentration", IDS_COL_CONCENTRATION, -1),
    Text("Heat Transfer", IDS_COL_HEAT_TRANSFER, -1),
    Text("O2 Concentration", IDS_COL_O2_CONCENTRATION, -1),
    Text("Contaminant Production", IDS_COL_CONTAMINANT_PRODUCTION, -1),
    Text("Heat Production", IDS_COL_HEAT_PRODUCTION, -1),
    Text("Reference Q", IDS_COL_REFERENCE_Q, -1),
    Text("Lead Time", IDS_COL_LEAD_TIME, -1),
};

// Id 0 is answered here without asking the resources. Airflow, for one, has caption 0 and no
// units, so its caption is empty while its decimals still apply.
std::string StringOrEmpty(unsigned id) { return id == 0 ? std::string() : LoadResString(id); }

// Fills the limits, decimals or length through the concrete type, because the base pointer does
// not reach them, and only then moves the object into info, which leaves the concrete pointer
// null. The caller becomes the owner.
std::unique_ptr<CKTRColInfo> MakeDescriptor(const CatalogRow& row) {
  std::unique_ptr<CKTRColInfo> info;
  switch (row.kind) {
    case Kind::kPlain: info = std::make_unique<CKTRColInfo>(); break;
    case Kind::kReal: {
      auto real = std::make_unique<CKTRColInfoDouble>();
      real->m_dMinMetric = row.minMetric;
      real->m_dMinImperial = row.minImperial;
      real->m_dMaxMetric = row.maxMetric;
      real->m_dMaxImperial = row.maxImperial;
      real->m_nDecimalsMetric = row.decimalsMetric;
      real->m_nDecimalsImperial = row.decimalsImperial;
      info = std::move(real);
      break;
    }
    case Kind::kInteger: {
      auto integer = std::make_unique<CKTRColInfoLong>();
      integer->m_nMinMetric = static_cast<std::int32_t>(row.minMetric);
      integer->m_nMinImperial = static_cast<std::int32_t>(row.minImperial);
      integer->m_nMaxMetric = static_cast<std::int32_t>(row.maxMetric);
      integer->m_nMaxImperial = static_cast<std::int32_t>(row.maxImperial);
      info = std::move(integer);
      break;
    }
    case Kind::kText: {
      auto text = std::make_unique<CKTRColInfoString>();
      text->m_nMaxLength = row.maxLength;
      info = std::move(text);
      break;
    }
  }
  // Common to all kinds. Both unit labels are stored, so a change of unit system needs no new
  // catalogue.
  info->m_strCaption = StringOrEmpty(row.caption);
  info->m_strMetricUnits = StringOrEmpty(row.metricUnits);
  info->m_strImperialUnits = StringOrEmpty(row.imperialUnits);
  return info;
}

}  // namespace

// Each row replaces a descriptor already stored under its name, so of two rows with the same name
// the later one wins. Filling a catalogue again deletes the earlier descriptors, and pointers
// obtained from Lookup before that no longer hold.
void BuildColumnCatalog(CKTRColInfoMap& catalog) {
  for (const CatalogRow& row : kCatalog) catalog.SetAt(row.name, MakeDescriptor(row));
}

// The static is initialised once, on the first call, even when several threads arrive together.
// The captions are those the resources gave at that moment and do not follow a later change.
const CKTRColInfoMap& ColumnCatalog() {
  static const CKTRColInfoMap catalog = [] {
    // Filled as a non-const local because the static itself is const; returning it never copies
    // the map, which its unique_ptr values would not allow.
    CKTRColInfoMap built;
    BuildColumnCatalog(built);
    return built;
  }();
  return catalog;
}

// An empty result does not prove the name unknown: Airflow is in the catalogue without a caption
// or units.
std::string GetColumnCaption(std::string_view name, int units) {
  return ColumnCatalog().GetCaption(name, units);
}

// The -1 also comes back for listed columns without decimals, such as Shock Loss Factor, so it
// does not tell that a name is unknown.
int GetColumnPrecision(std::string_view name, int units) {
  return ColumnCatalog().GetPrecision(name, units);
}

// The text goes in and comes out through the same string, and a failed check overwrites what was
// typed with the message. A caller that still needs the input passes a copy, as
// CDialogGrid::ValidateCellValue does.
bool ValidateColumnValue(std::string_view name, std::string& text, int units) {
  return ColumnCatalog().Validate(name, text, units);
}

}  // namespace galv
