/*
 * Describes the model's own tables in their first form and creates them. Each column array is
 * bound to a table name in a TableDefinition, and kModelTables lists these in creation order,
 * which both the look-up by name and CreateModelTables walk through. The single-table creators
 * pass one definition straight to the database helper. The columns that came later are kept in
 * later_columns.cpp, which takes the definitions from here through FindModelTable and
 * ModelTableDefinitions and extends them. Changing a column here therefore changes new files made
 * by either way, but not the tables an existing file already has.
 */
#include "document/schema/model_tables.h"

#include "document/schema/fire_tables.h"
#include "document/schema/model_indexes.h"
#include "platform/dao/schema_strings.h"
#include "platform/dao/table_helpers.h"
#include "modeldb/column_names.h"
#include "platform/dao/sql_names.h"

namespace galv {

namespace {

// One row, added when the model is created.
constexpr ColumnDefinition kModelInfo[] = {
    {"Title", dbText, kOptionalColumn},
    {"Avg Fan Efficiency", dbDouble, kRequiredColumn, "65.0"},
    {"Cost of Power", dbDouble, kRequiredColumn, ".04"},
    {"Avg Air Density", dbDouble, kRequiredColumn, "0.075"},
    {"Reference Junction", dbLong, kRequiredColumn, "1"},
    {"Units", dbByte, kRequiredColumn, "0"},
    {"Execute Date", dbText, kOptionalColumn, nullptr, 0, IDS_NOT_AVAILABLE},
    {"Execute Time", dbText, kOptionalColumn, nullptr, 0, IDS_NOT_AVAILABLE},
    {"Modified", dbByte, kRequiredColumn, "0"},
    {"Number of Iterations", dbLong, kRequiredColumn, "0"},
    {"Comments", dbMemo, kOptionalColumn},
};

// The rows have no key of their own. An error code that was not set reads -1, and the text may be
// null.
constexpr ColumnDefinition kExecutionErrors[] = {
    {"Error Code", dbLong, kRequiredColumn, "-1"},
    {"Error", dbText, kOptionalColumn},
};

// The later columns of branches are added by the schema upgrade.
constexpr ColumnDefinition kBranchData[] = {
    AutoNumberKey(column::kBranchID),
    {column::kRow, dbLong, kRequiredColumn, "-1"},
    {column::kFrom, dbLong, kRequiredColumn, "0"},
    {column::kTo, dbLong, kRequiredColumn, "0"},
    {column::kFlag, dbLong, kRequiredColumn, "0"},
    {column::kType, dbByte, kRequiredColumn, "0"},
    {column::kResistance, dbDouble, kOptionalColumn, "0.0"},
    {column::kQuantity, dbDouble, kOptionalColumn, "0.0"},
    {column::kPressureDrop, dbDouble, kOptionalColumn, "0.0"},
    {column::kKFactor, dbDouble, kOptionalColumn, "0.0"},
    {column::kRPerL, dbDouble, kOptionalColumn, "0.0"},
    {column::kLength, dbDouble, kOptionalColumn, "0.0"},
    {column::kEquivalentLength, dbDouble, kOptionalColumn, "0.0"},
    {column::kArea, dbDouble, kOptionalColumn, "0.0"},
    {column::kPerimeter, dbDouble, kOptionalColumn, "0.0"},
    {column::kParallelFactor, dbDouble, kOptionalColumn, "1.0"},
    {column::kCalculatedResistance, dbDouble, kOptionalColumn, "0.0"},
    {column::kSurfaceState, dbByte, kRequiredColumn, "0"},
    {column::kAutoLength, dbByte, kRequiredColumn, "0"},
    {column::kSymbol, dbByte, kRequiredColumn, "0"},
    {column::kBranchCode, dbByte, kRequiredColumn, "0"},
    {column::kDescription, dbText, kOptionalColumn},
};

// There is no automatic number here: the junction number is a plain Long with default 0, so
// whoever adds a row has to supply it. A junction without a group has GroupID -1, whereas a
// label's GroupID starts at 0.
constexpr ColumnDefinition kJunctionData[] = {
    {column::kJunctionNumber, dbLong, kRequiredColumn, "0"},
    {column::kXCoord, dbDouble, kRequiredColumn, "0.0"},
    {column::kYCoord, dbDouble, kRequiredColumn, "0.0"},
    {column::kZCoord, dbDouble, kRequiredColumn, "0.0"},
    {column::kGroupID, dbLong, kRequiredColumn, "-1"},
    {column::kBranchesAttached, dbLong, kRequiredColumn, "0"},
    {column::kRelativePressure, dbDouble, kOptionalColumn, "0.0"},
    {column::kJunctionFlag, dbByte, kRequiredColumn, "0"},
};

// The references to a branch and a curve start at -1, but the numbers of fans in parallel and in
// series start at 1, so a row left at its defaults stands for a single fan. BranchID also carries
// the index FanDataBranch; were the column missing, CreateModelIndexes would skip that index
// without a message.
constexpr ColumnDefinition kFanData[] = {
    AutoNumberKey("FanID"),
    {column::kBranchID, dbLong, kRequiredColumn, "-1"},
    {column::kRow, dbLong, kRequiredColumn, "-1"},
    {column::kFrom, dbLong, kRequiredColumn, "0"},
    {column::kTo, dbLong, kRequiredColumn, "0"},
    {"Fan Pressure", dbDouble, kOptionalColumn, "0.0"},
    {"FanCurveID", dbLong, kRequiredColumn, "-1"},
    {"Fans in Parallel", dbLong, kRequiredColumn, "1"},
    {"Fans in Series", dbLong, kRequiredColumn, "1"},
    {column::kDescription, dbText, kOptionalColumn},
};

// The figures are optional and may be null, while the references and Is Booster always hold a
// value. Boolean defaults are written as the words Yes and No, not as digits.
constexpr ColumnDefinition kFixedQData[] = {
    AutoNumberKey("FixedQID"),
    {column::kBranchID, dbLong, kRequiredColumn, "-1"},
    {column::kRow, dbLong, kRequiredColumn, "-1"},
    {column::kFrom, dbLong, kRequiredColumn, "0"},
    {column::kTo, dbLong, kRequiredColumn, "0"},
    {"IR", dbBoolean, kOptionalColumn, "No"},
    {"Fixed Quantity", dbDouble, kOptionalColumn, "0.0"},
    {"Booster Pressure", dbDouble, kOptionalColumn, "0.0"},
    {"Branch Resistance", dbDouble, kOptionalColumn, "0.0"},
    {"Regulator Resistance", dbDouble, kOptionalColumn, "0.0"},
    {column::kTotalResistance, dbDouble, kOptionalColumn, "0.0"},
    {"Orifice Area", dbDouble, kOptionalColumn, "0.0"},
    {column::kDescription, dbText, kOptionalColumn},
    {"Is Booster", dbBoolean, kRequiredColumn, "No"},
};

// One row per fan curve; the same table lives in fan-curve files.
constexpr ColumnDefinition kFanCurveData[] = {
    AutoNumberKey("FanCurveID"),
    {column::kRow, dbLong, kRequiredColumn, "-1"},
    {"Name", dbText, kOptionalColumn},
    {"Setting", dbText, kOptionalColumn},
    {"Comments", dbText, kOptionalColumn},
    {"FanCurvePointTableName", dbText, kOptionalColumn},
    {"Original Air Density", dbDouble, kOptionalColumn, "1.2"},
    {"Actual Air Density", dbDouble, kOptionalColumn, "1.2"},
    {"Saved Air Density", dbDouble, kOptionalColumn, "1.2"},
    {"Original Frequency", dbLong, kOptionalColumn, "60"},
    {"Actual Frequency", dbLong, kOptionalColumn, "60"},
    {"Saved Frequency", dbLong, kOptionalColumn, "60"},
};

// BranchID is a plain Long here, not an automatic number: it repeats the key of the BranchData row
// the result belongs to, and the engine must not number it by itself. The figures are required,
// unlike the same quantities in BranchData, so a result row holds 0.0 rather than null where
// nothing was stored.
constexpr ColumnDefinition kBranchResults[] = {
    {column::kBranchID, dbLong, kRequiredColumn, "-1"},
    {column::kRow, dbLong, kRequiredColumn, "-1"},
    {column::kFrom, dbLong, kRequiredColumn, "0"},
    {column::kTo, dbLong, kRequiredColumn, "0"},
    {column::kFlag, dbLong, kRequiredColumn, "0"},
    {column::kTotalResistance, dbDouble, kRequiredColumn, "0.0"},
    {column::kQuantity, dbDouble, kRequiredColumn, "0.0"},
    {column::kPressureDrop, dbDouble, kRequiredColumn, "0.0"},
    {column::kAirPowerLoss, dbDouble, kRequiredColumn, "0.0"},
    {column::kOperatingCost, dbDouble, kRequiredColumn, "0.0"},
    {column::kDescription, dbText, kOptionalColumn},
};

// As in the branch results, BranchID is copied from the branch and not generated. The index
// ContaminantsBranch relies on it to find the rows of a branch.
constexpr ColumnDefinition kContaminants[] = {
    {column::kBranchID, dbLong, kRequiredColumn, "-1"},
    {column::kRow, dbLong, kRequiredColumn, "-1"},
    {column::kFrom, dbLong, kRequiredColumn, "0"},
    {column::kTo, dbLong, kRequiredColumn, "0"},
    {column::kSurfaceState, dbByte, kRequiredColumn, "0"},
    {column::kQuantity, dbDouble, kRequiredColumn, "0.0"},
    {column::kEmissionRate, dbDouble, kRequiredColumn, "0.0"},
    {column::kEmissionConcentration, dbDouble, kRequiredColumn, "0.0"},
    {column::kGasFlowResult, dbDouble, kRequiredColumn, "0.0"},
    {column::kGasConcentration, dbDouble, kRequiredColumn, "0.0"},
    {column::kDescription, dbText, kOptionalColumn},
};

// FanID repeats the key of FanData and is what the index FanResultsFan is built on. This first
// form has no BranchID; it comes with the later columns, so code working on a table in this form
// has to reach the branch through the fan.
constexpr ColumnDefinition kFanResults[] = {
    {"FanID", dbLong, kRequiredColumn, "-1"},
    {column::kRow, dbLong, kRequiredColumn, "-1"},
    {"FanCurveID", dbLong, kRequiredColumn, "-1"},
    {column::kFrom, dbLong, kRequiredColumn, "0"},
    {column::kTo, dbLong, kRequiredColumn, "0"},
    {"Fan Pressure", dbDouble, kRequiredColumn, "0.0"},
    {"Fan Quantity", dbDouble, kRequiredColumn, "0.0"},
    {"Air Power", dbDouble, kRequiredColumn, "0.0"},
    {column::kOperatingCost, dbDouble, kRequiredColumn, "0.0"},
    {"Curve Status", dbByte, kRequiredColumn, "0"},
    {"Fans in Parallel", dbLong, kRequiredColumn, "1"},
    {"Fans in Series", dbLong, kRequiredColumn, "1"},
    {column::kDescription, dbText, kOptionalColumn},
};

// CodeID is a Byte, as is the branch code column of BranchData, so codes run from 0 to 255 on both
// sides. Widening one calls for widening the other. The number is not automatic, and each column
// here may be null.
constexpr ColumnDefinition kBranchCodes[] = {
    {"CodeID", dbByte, kOptionalColumn, "0"},        {"Order", dbByte, kOptionalColumn, "0"},
    {"Code Name", dbText, kOptionalColumn},          {"Color", dbByte, kOptionalColumn, "0"},
    {"IsDefault", dbBoolean, kOptionalColumn, "No"},
};

// Order is a Byte, which leaves 256 distinct positions, 0 to 255, within a view. The width is a
// 16-bit Integer and so ends at 32767.
constexpr ColumnDefinition kColumnData[] = {
    AutoNumberKey("ColumnID"),
    {"View Name", dbText, kOptionalColumn},
    {"Column Name", dbText, kOptionalColumn},
    {"Column Width", dbInteger, kOptionalColumn, "0"},
    {"Order", dbByte, kOptionalColumn, "0"},
};

// Named settings, one row per item.
constexpr ColumnDefinition kMiscData[] = {
    {"Item Name", dbText, kOptionalColumn},
    {"Item Value", dbText, kOptionalColumn},
};

// A row carries one upper limit, so a parameter with several ranges takes several rows: the six
// limits of a fire parameter, 0.01 to 100.0, make six. Max Value is the one required column; the
// others may be null. ColorRangeID is a Byte that the writer supplies.
constexpr ColumnDefinition kColorRanges[] = {
    {"ColorRangeID", dbByte, kOptionalColumn, "0"}, {column::kRow, dbByte, kOptionalColumn, "0"},
    {"Parameter Name", dbText, kOptionalColumn},    {"Max Value", dbDouble, kRequiredColumn, "0.0"},
    {"Color", dbByte, kOptionalColumn, "0"},
};

// GroupID is the automatic key, and Group Number is a separate value that starts at -1; the two
// need not agree. Junctions and labels carry a GroupID column, but these definitions declare no
// relation between the tables, so removing a group does not by itself change the rows that name
// it.
constexpr ColumnDefinition kGroupData[] = {
    AutoNumberKey(column::kGroupID),          {"Group Number", dbLong, kRequiredColumn, "-1"},
    {"Group Name", dbText, kOptionalColumn},  {"Default ZCoord", dbDouble, kRequiredColumn, "0.0"},
    {"Status", dbByte, kRequiredColumn, "0"}, {"IsDefault", dbBoolean, kRequiredColumn, "No"},
};

// The font columns follow the members of the Windows LOGFONT structure in order and size: five
// Longs from height to weight, eight Bytes from italic to pitch and family, then the face name.
// Keeping this match lets a font be stored and restored without loss. Color is a Long here,
// whereas the branch codes and colour ranges have a Byte.
constexpr ColumnDefinition kLabelData[] = {
    AutoNumberKey("LabelID"),
    {"Label Text", dbText, kOptionalColumn},
    {column::kGroupID, dbLong, kRequiredColumn, "0"},
    {"View", dbLong, kRequiredColumn, "0"},
    {"StartX", dbLong, kRequiredColumn, "0"},
    {"StartY", dbLong, kRequiredColumn, "0"},
    {"Color", dbLong, kRequiredColumn, "0"},
    {"FontHeight", dbLong, kRequiredColumn, "0"},
    {"FontWidth", dbLong, kRequiredColumn, "0"},
    {"FontEscapement", dbLong, kRequiredColumn, "0"},
    {"FontOrientation", dbLong, kRequiredColumn, "0"},
    {"FontWeight", dbLong, kRequiredColumn, "0"},
    {"FontItalic", dbByte, kRequiredColumn, "0"},
    {"FontUnderline", dbByte, kRequiredColumn, "0"},
    {"FontStrikeOut", dbByte, kRequiredColumn, "0"},
    {"FontCharSet", dbByte, kRequiredColumn, "0"},
    {"FontOutPrecision", dbByte, kRequiredColumn, "0"},
    {"FontClipPrecision", dbByte, kRequiredColumn, "0"},
    {"FontQuality", dbByte, kRequiredColumn, "0"},
    {"FontPitchAndFamily", dbByte, kRequiredColumn, "0"},
    {"FontFaceName", dbText, kOptionalColumn},
};

// A list of values with descriptions and no key. The value is required here, although the branch
// column for the same quantity may be null.
constexpr ColumnDefinition kRPerLData[] = {
    {"RperL", dbDouble, kRequiredColumn, "0.0"},
    {column::kDescription, dbText, kOptionalColumn},
};

constexpr ColumnDefinition kKFactorData[] = {
    {column::kKFactor, dbDouble, kRequiredColumn, "0.0"},
    {column::kDescription, dbText, kOptionalColumn},
};

// The defaults alone describe a complete page: margins of 1.0, font size 10 and both kinds of
// lines on. The font size is a Byte and cannot exceed 255.
constexpr ColumnDefinition kPageSetupData[] = {
    {"View Name", dbText, kOptionalColumn},
    {"Left Margin", dbDouble, kRequiredColumn, "1.0"},
    {"Right Margin", dbDouble, kRequiredColumn, "1.0"},
    {"Top Margin", dbDouble, kRequiredColumn, "1.0"},
    {"Bottom Margin", dbDouble, kRequiredColumn, "1.0"},
    {"Orientation", dbByte, kRequiredColumn, "0"},
    {"Font Size", dbByte, kRequiredColumn, "10"},
    {"Horizontal Lines", dbBoolean, kRequiredColumn, "Yes"},
    {"Vertical Lines", dbBoolean, kRequiredColumn, "Yes"},
};

// The first columns follow the branches, with Apply in place of From and no To; the upgrade
// adds the later ones.
constexpr ColumnDefinition kBranchTemplateData[] = {
    AutoNumberKey(column::kBranchID),
    {column::kRow, dbLong, kRequiredColumn, "-1"},
    {"Apply", dbLong, kRequiredColumn, "0"},
    {column::kFlag, dbLong, kRequiredColumn, "0"},
    {column::kType, dbByte, kRequiredColumn, "0"},
    {column::kResistance, dbDouble, kOptionalColumn, "0.0"},
    {column::kQuantity, dbDouble, kOptionalColumn, "0.0"},
    {column::kPressureDrop, dbDouble, kOptionalColumn, "0.0"},
    {column::kKFactor, dbDouble, kOptionalColumn, "0.0"},
    {column::kRPerL, dbDouble, kOptionalColumn, "0.0"},
    {column::kLength, dbDouble, kOptionalColumn, "0.0"},
    {column::kEquivalentLength, dbDouble, kOptionalColumn, "0.0"},
    {column::kArea, dbDouble, kOptionalColumn, "0.0"},
    {column::kPerimeter, dbDouble, kOptionalColumn, "0.0"},
    {column::kParallelFactor, dbDouble, kOptionalColumn, "1.0"},
    {column::kCalculatedResistance, dbDouble, kOptionalColumn, "0.0"},
    {column::kSurfaceState, dbByte, kRequiredColumn, "0"},
    {column::kAutoLength, dbByte, kRequiredColumn, "0"},
    {column::kSymbol, dbByte, kRequiredColumn, "0"},
    {column::kBranchCode, dbByte, kRequiredColumn, "0"},
    {column::kDescription, dbText, kOptionalColumn},
};

// The name given with the columns is the one the table gets in the file and the one FindModelTable
// compares. The later columns and the indexes repeat these names as text, so a table renamed here
// alone would lose both without a message.
constexpr TableDefinition kModelInfoTable{"ModelInfo", kModelInfo};
constexpr TableDefinition kExecutionErrorsTable{"ExecutionErrors", kExecutionErrors};
constexpr TableDefinition kBranchDataTable{"BranchData", kBranchData};
constexpr TableDefinition kJunctionDataTable{"JunctionData", kJunctionData};
constexpr TableDefinition kFanDataTable{"FanData", kFanData};
constexpr TableDefinition kFixedQDataTable{"FixedQData", kFixedQData};
// No later columns are listed under this name, so CreateCurrentTable makes the same table from it
// as CreateFanCurveDataTable does.
constexpr TableDefinition kFanCurveDataTable{"FanCurveData", kFanCurveData};
constexpr TableDefinition kBranchResultsTable{"BranchResults", kBranchResults};
constexpr TableDefinition kContaminantsTable{"Contaminants", kContaminants};
constexpr TableDefinition kFanResultsTable{"FanResults", kFanResults};
constexpr TableDefinition kBranchCodesTable{"BranchCodes", kBranchCodes};
constexpr TableDefinition kColumnDataTable{"ColumnData", kColumnData};
constexpr TableDefinition kMiscDataTable{"MiscData", kMiscData};
constexpr TableDefinition kColorRangesTable{"ColorRanges", kColorRanges};
constexpr TableDefinition kGroupDataTable{"GroupData", kGroupData};
constexpr TableDefinition kLabelDataTable{"LabelData", kLabelData};
constexpr TableDefinition kRPerLDataTable{"RPerLData", kRPerLData};
constexpr TableDefinition kKFactorDataTable{"KFactorData", kKFactorData};
constexpr TableDefinition kPageSetupDataTable{"PageSetupData", kPageSetupData};
constexpr TableDefinition kBranchTemplateDataTable{"BranchTemplateData", kBranchTemplateData};

// Creation order of a new model, then the template table that the upgrade creates.
constexpr TableDefinition kModelTables[] = {
    kModelInfoTable,    kExecutionErrorsTable, kBranchDataTable,    kJunctionDataTable,
    kFanDataTable,      kFixedQDataTable,      kFanCurveDataTable,  kBranchResultsTable,
    kContaminantsTable, kFanResultsTable,      kBranchCodesTable,   kColumnDataTable,
    kMiscDataTable,     kColorRangesTable,     kGroupDataTable,     kLabelDataTable,
    kRPerLDataTable,    kKFactorDataTable,     kPageSetupDataTable, kBranchTemplateDataTable,
};

// Twenty definitions less the template table at the end give nineteen. A new table has to be
// inserted before the template; appended after it, the new one would be left out and the template
// created in its place. CreateCurrentModelTables counts in the same way.
constexpr size_t kNewModelTableCount = std::size(kModelTables) - 1;

}  // namespace

// The pointer leads into the constant array and stays valid for the whole run. Names are compared
// with SameName, as in the look-up of the later columns.
const TableDefinition* FindModelTable(std::string_view table) {
  for (const TableDefinition& definition : kModelTables)
    if (SameName(definition.name, table)) return &definition;
  // Null is an ordinary answer: FindModelColumn then goes on to the fire tables, which are not
  // listed here.
  return nullptr;
}

// The span includes the template table as its last element, so a caller creating a new file has to
// leave that one out.
std::span<const TableDefinition> ModelTableDefinitions() { return kModelTables; }

// This creator and those that follow, up to the page setup, do not ask whether the table exists;
// they are meant for a file that lacks it. They create the first form, without the later columns.
bool CreateModelInfoTable(CDaoDatabase& db) {
  return CreateTableFromDefinition(db, kModelInfoTable);
}
bool CreateExecutionErrorsTable(CDaoDatabase& db) {
  return CreateTableFromDefinition(db, kExecutionErrorsTable);
}
// Gives the 22 columns of the first form; CreateCurrentTable makes 48 from the same definition by
// appending the 26 later ones.
bool CreateBranchDataTable(CDaoDatabase& db) {
  return CreateTableFromDefinition(db, kBranchDataTable);
}
// Eight columns, to which the later ones add five.
bool CreateJunctionDataTable(CDaoDatabase& db) {
  return CreateTableFromDefinition(db, kJunctionDataTable);
}
bool CreateFanDataTable(CDaoDatabase& db) { return CreateTableFromDefinition(db, kFanDataTable); }
bool CreateFixedQDataTable(CDaoDatabase& db) {
  return CreateTableFromDefinition(db, kFixedQDataTable);
}
bool CreateFanCurveDataTable(CDaoDatabase& db) {
  return CreateTableFromDefinition(db, kFanCurveDataTable);
}
bool CreateBranchResultsTable(CDaoDatabase& db) {
  return CreateTableFromDefinition(db, kBranchResultsTable);
}
bool CreateContaminantsTable(CDaoDatabase& db) {
  return CreateTableFromDefinition(db, kContaminantsTable);
}
bool CreateFanResultsTable(CDaoDatabase& db) {
  return CreateTableFromDefinition(db, kFanResultsTable);
}
bool CreateBranchCodesTable(CDaoDatabase& db) {
  return CreateTableFromDefinition(db, kBranchCodesTable);
}
bool CreateColumnDataTable(CDaoDatabase& db) {
  return CreateTableFromDefinition(db, kColumnDataTable);
}
bool CreateMiscDataTable(CDaoDatabase& db) { return CreateTableFromDefinition(db, kMiscDataTable); }
bool CreateColorRangesTable(CDaoDatabase& db) {
  return CreateTableFromDefinition(db, kColorRangesTable);
}
bool CreateGroupDataTable(CDaoDatabase& db) {
  return CreateTableFromDefinition(db, kGroupDataTable);
}
bool CreateLabelDataTable(CDaoDatabase& db) {
  return CreateTableFromDefinition(db, kLabelDataTable);
}
bool CreateRPerLDataTable(CDaoDatabase& db) {
  return CreateTableFromDefinition(db, kRPerLDataTable);
}
bool CreateKFactorDataTable(CDaoDatabase& db) {
  return CreateTableFromDefinition(db, kKFactorDataTable);
}
bool CreatePageSetupDataTable(CDaoDatabase& db) {
  return CreateTableFromDefinition(db, kPageSetupDataTable);
}

// Unlike the creators above, this one looks first whether the table is there, since a file being
// upgraded may already have it. The table made here has 21 columns and an Apply default of 0;
// CreateCurrentBranchTemplateDataTable makes the full one.
bool CreateBranchTemplateDataTable(CDaoDatabase& db) {
  return CreateTableIfMissing(db, kBranchTemplateDataTable);
}

bool CreateModelTables(CDaoDatabase& db) {
  // The loop stops at the first table that cannot be created. Those made before it stay, so after
  // false the file may hold part of the tables. No rows are added here.
  for (size_t i = 0; i < kNewModelTableCount; ++i)
    if (!CreateTableFromDefinition(db, kModelTables[i])) return false;
  // The two fire creators answer false for an existing table as well, so this works on a new
  // database and not as a repair of a filled one. The indexes come last because CreateModelIndexes
  // silently skips tables that are not there yet; those of the remaining fire tables have to wait
  // until CreateSorvaTables has made them.
  return CreateSorvaCommonTable(db) && CreateSorvaPhaseTable(db) && CreateModelIndexes(db);
}

}  // namespace galv
