// A new model file holds exactly the tables and columns the file format defines: compared column
// by column (name, type, size, Required, zero-length texts, default, attributes) with what the
// file itself reports after it was closed and opened again.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "fantables/fan_curve_point_table.h"
#include "document/schema/fire_tables.h"
#include "document/schema/later_columns.h"
#include "document/schema/model_tables.h"
#include "document/schema/sequence_list_table.h"
#include "tests/support/model_files.h"
#include "platform/dao/table_helpers.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_helpers.h"
#include "platform/text/number_text.h"
#include "tests/document/schema_test_fixture.h"

namespace galv::test {
namespace {

// Holds the expected schema as two flat lists of columns and compares a real model file with them.
// ExpectedTables groups the rows by table, with or without the later columns, and ExpectFileSchema
// walks the tables of the open database and hands each field to ExpectColumn together with its
// position. The tests build the file through the production creators, add the later columns where
// needed, and close and reopen it before comparing the whole schema. Further tests look at the
// values rows receive from the defaults, and at the column definitions kept for older files, which
// can differ from those of a new one.
constexpr bool yes = true;
constexpr bool no = false;
// Written as the last value of a row, so a row that ends after its default belongs to the first
// schema and one with kLater only to the upgraded one.
constexpr bool kLater = true;  // added by the schema upgrade, not by the table's creator

// Type names: AutoNumber, Long, Integer, Byte, Double, YesNo, Text, Memo. Default "-" is none,
// "@720" the text of resource string 720.
struct ExpectedColumn {
  // Groups the rows: rows with the same table text form one expected table, so a misspelt name
  // would show up as an extra table that the file lacks.
  const char* table;
  const char* column;
  // One of the type names known to TypeOf, not a DAO constant. AutoNumber and Long have the same
  // stored type and size there and differ only in the attribute that ExpectColumn checks.
  const char* type;
  bool required;
  // Kept as text because the marks "-" and "@720" share the field with real defaults. The whole
  // text is compared with the mark, so a default of "-1" is not taken for "-".
  const char* defaultValue;
  // Stays false when a row leaves it out, which is how the rows of the first schema are written.
  bool later = false;
};

// The order of rows within a table is part of the expectation, because the place of a row becomes
// the expected ordinal. In each table the later columns stand after the first ones, so leaving
// them out does not shift the rest: BranchResults has ordinals 0 to 10 at first, and Velocity then
// takes 11. The same column name can have different rules in two tables, as Arch Factor does with
// 93.0 in BranchData and 0.0 in BranchTemplateData, so rows must not be copied across unchecked.
const ExpectedColumn kModelColumns[] = {
    {"ModelInfo", "Title", "Text", no, "-"},
    {"ModelInfo", "Avg Fan Efficiency", "Double", yes, "65.0"},
    {"ModelInfo", "Cost of Power", "Double", yes, ".04"},
    {"ModelInfo", "Avg Air Density", "Double", yes, "0.075"},
    {"ModelInfo", "Reference Junction", "Long", yes, "1"},
    {"ModelInfo", "Units", "Byte", yes, "0"},
    {"ModelInfo", "Execute Date", "Text", no, "@720"},
    {"ModelInfo", "Execute Time", "Text", no, "@720"},
    {"ModelInfo", "Modified", "Byte", yes, "0"},
    {"ModelInfo", "Number of Iterations", "Long", yes, "0"},
    {"ModelInfo", "Comments", "Memo", no, "-"},
    {"ExecutionErrors", "Error Code", "Long", yes, "-1"},
    {"ExecutionErrors", "Error", "Text", no, "-"},
    {"BranchData", "BranchID", "AutoNumber", yes, "-"},
    {"BranchData", "Row", "Long", yes, "-1"},
    {"BranchData", "From", "Long", yes, "0"},
    {"BranchData", "To", "Long", yes, "0"},
    {"BranchData", "Flag", "Long", yes, "0"},
    {"BranchData", "Type", "Byte", yes, "0"},
    {"BranchData", "Resistance", "Double", no, "0.0"},
    {"BranchData", "Quantity", "Double", no, "0.0"},
    {"BranchData", "Pressure Drop", "Double", no, "0.0"},
    {"BranchData", "KFactor", "Double", no, "0.0"},
    {"BranchData", "RPerL", "Double", no, "0.0"},
    {"BranchData", "Length", "Double", no, "0.0"},
    {"BranchData", "Equivelent Length", "Double", no, "0.0"},
    {"BranchData", "Area", "Double", no, "0.0"},
    {"BranchData", "Perimeter", "Double", no, "0.0"},
    {"BranchData", "Parallel Factor", "Double", no, "1.0"},
    {"BranchData", "Calculated Resistance", "Double", no, "0.0"},
    {"BranchData", "Surface State", "Byte", yes, "0"},
    {"BranchData", "Auto Length", "Byte", yes, "0"},
    {"BranchData", "Symbol", "Byte", yes, "0"},
    {"BranchData", "Branch Code", "Byte", yes, "0"},
    {"BranchData", "Description", "Text", no, "-"},
    // The heat and gas columns and the shock loss factor of branches, and the temperature and
    // methane of junctions, are not required: every row gets a value as soon as they are added.
    {"BranchData", "Diffusivity", "Double", no, "0.0", kLater},
    {"BranchData", "Conductivity", "Double", no, "0.0", kLater},
    {"BranchData", "CH4 Emission Rate", "Double", no, "0.0", kLater},
    {"BranchData", "CH4 Emission Per Unit Area", "Double", no, "0.0", kLater},
    {"BranchData", "Avg Rock Temperature", "Double", no, "0.0", kLater},
    {"BranchData", "Area Entry", "Byte", yes, "0", kLater},
    {"BranchData", "Shock Resistance Entry", "Byte", yes, "0", kLater},
    {"BranchData", "Shock Resistance", "Double", yes, "0.0", kLater},
    {"BranchData", "Shock Loss Factor", "Double", no, "0.0", kLater},
    {"BranchData", "GroupID", "Long", no, "-1", kLater},
    {"BranchData", "Display Parameter", "Byte", yes, "1", kLater},
    {"BranchData", "Airway Profile", "Long", yes, "0", kLater},
    {"BranchData", "Diameter", "Double", yes, "0.0", kLater},
    {"BranchData", "Invert Height", "Double", yes, "0.0", kLater},
    {"BranchData", "Width", "Double", yes, "0.0", kLater},
    {"BranchData", "Height", "Double", yes, "0.0", kLater},
    {"BranchData", "Rib Height", "Double", yes, "0.0", kLater},
    {"BranchData", "Arch Factor", "Double", yes, "93.0", kLater},
    {"BranchData", "Note 1", "Text", no, "-", kLater},
    {"BranchData", "Note 2", "Text", no, "-", kLater},
    {"BranchData", "Note 3", "Text", no, "-", kLater},
    {"BranchData", "Note 4", "Text", no, "-", kLater},
    {"BranchData", "Excluded", "Byte", yes, "0", kLater},
    {"BranchData", "In Atmosphere", "Byte", yes, "0", kLater},
    {"BranchData", "Auto Area", "Byte", yes, "1", kLater},
    {"BranchData", "Auto Rib Height", "Byte", yes, "1", kLater},
    {"JunctionData", "Junction Number", "Long", yes, "0"},
    {"JunctionData", "X Coord", "Double", yes, "0.0"},
    {"JunctionData", "Y Coord", "Double", yes, "0.0"},
    {"JunctionData", "Z Coord", "Double", yes, "0.0"},
    {"JunctionData", "GroupID", "Long", yes, "-1"},
    {"JunctionData", "Branches Attached", "Long", yes, "0"},
    {"JunctionData", "Relative Pressure", "Double", no, "0.0"},
    {"JunctionData", "Junction Flag", "Byte", yes, "0"},
    {"JunctionData", "Temperature", "Double", no, "0.0", kLater},
    {"JunctionData", "Methane", "Double", no, "0.0", kLater},
    {"JunctionData", "In Atmosphere", "Long", yes, "0", kLater},
    {"JunctionData", "Visible", "Long", yes, "1", kLater},
    {"JunctionData", "Row", "Long", yes, "-1", kLater},
    {"FanData", "FanID", "AutoNumber", yes, "-"},
    {"FanData", "BranchID", "Long", yes, "-1"},
    {"FanData", "Row", "Long", yes, "-1"},
    {"FanData", "From", "Long", yes, "0"},
    {"FanData", "To", "Long", yes, "0"},
    {"FanData", "Fan Pressure", "Double", no, "0.0"},
    {"FanData", "FanCurveID", "Long", yes, "-1"},
    {"FanData", "Fans in Parallel", "Long", yes, "1"},
    {"FanData", "Fans in Series", "Long", yes, "1"},
    {"FanData", "Description", "Text", no, "-"},
    {"FanData", "Fan Status", "Long", yes, "0", kLater},
    {"FanData", "Motor Power", "Double", yes, "0.0", kLater},
    {"FixedQData", "FixedQID", "AutoNumber", yes, "-"},
    {"FixedQData", "BranchID", "Long", yes, "-1"},
    {"FixedQData", "Row", "Long", yes, "-1"},
    {"FixedQData", "From", "Long", yes, "0"},
    {"FixedQData", "To", "Long", yes, "0"},
    {"FixedQData", "IR", "YesNo", no, "No"},
    {"FixedQData", "Fixed Quantity", "Double", no, "0.0"},
    {"FixedQData", "Booster Pressure", "Double", no, "0.0"},
    {"FixedQData", "Branch Resistance", "Double", no, "0.0"},
    {"FixedQData", "Regulator Resistance", "Double", no, "0.0"},
    {"FixedQData", "Total Resistance", "Double", no, "0.0"},
    {"FixedQData", "Orifice Area", "Double", no, "0.0"},
    {"FixedQData", "Description", "Text", no, "-"},
    {"FixedQData", "Is Booster", "YesNo", yes, "No"},
    {"FixedQData", "Operating Cost", "Double", no, "0.0", kLater},
    {"FanCurveData", "FanCurveID", "AutoNumber", yes, "-"},
    {"FanCurveData", "Row", "Long", yes, "-1"},
    {"FanCurveData", "Name", "Text", no, "-"},
    {"FanCurveData", "Setting", "Text", no, "-"},
    {"FanCurveData", "Comments", "Text", no, "-"},
    {"FanCurveData", "FanCurvePointTableName", "Text", no, "-"},
    {"FanCurveData", "Original Air Density", "Double", no, "1.2"},
    {"FanCurveData", "Actual Air Density", "Double", no, "1.2"},
    {"FanCurveData", "Saved Air Density", "Double", no, "1.2"},
    {"FanCurveData", "Original Frequency", "Long", no, "60"},
    {"FanCurveData", "Actual Frequency", "Long", no, "60"},
    {"FanCurveData", "Saved Frequency", "Long", no, "60"},
    {"BranchResults", "BranchID", "Long", yes, "-1"},
    {"BranchResults", "Row", "Long", yes, "-1"},
    {"BranchResults", "From", "Long", yes, "0"},
    {"BranchResults", "To", "Long", yes, "0"},
    {"BranchResults", "Flag", "Long", yes, "0"},
    {"BranchResults", "Total Resistance", "Double", yes, "0.0"},
    {"BranchResults", "Quantity", "Double", yes, "0.0"},
    {"BranchResults", "Pressure Drop", "Double", yes, "0.0"},
    {"BranchResults", "Air Power Loss", "Double", yes, "0.0"},
    {"BranchResults", "Operating Cost", "Double", yes, "0.0"},
    {"BranchResults", "Description", "Text", no, "-"},
    {"BranchResults", "Velocity", "Double", no, "0.0", kLater},
    {"Contaminants", "BranchID", "Long", yes, "-1"},
    {"Contaminants", "Row", "Long", yes, "-1"},
    {"Contaminants", "From", "Long", yes, "0"},
    {"Contaminants", "To", "Long", yes, "0"},
    {"Contaminants", "Surface State", "Byte", yes, "0"},
    {"Contaminants", "Quantity", "Double", yes, "0.0"},
    {"Contaminants", "Emission Rate", "Double", yes, "0.0"},
    {"Contaminants", "Emission Concentration", "Double", yes, "0.0"},
    {"Contaminants", "Gas Flow Result", "Double", yes, "0.0"},
    {"Contaminants", "Gas Concentration", "Double", yes, "0.0"},
    {"Contaminants", "Description", "Text", no, "-"},
    {"FanResults", "FanID", "Long", yes, "-1"},
    {"FanResults", "Row", "Long", yes, "-1"},
    {"FanResults", "FanCurveID", "Long", yes, "-1"},
    {"FanResults", "From", "Long", yes, "0"},
    {"FanResults", "To", "Long", yes, "0"},
    {"FanResults", "Fan Pressure", "Double", yes, "0.0"},
    {"FanResults", "Fan Quantity", "Double", yes, "0.0"},
    {"FanResults", "Air Power", "Double", yes, "0.0"},
    {"FanResults", "Operating Cost", "Double", yes, "0.0"},
    {"FanResults", "Curve Status", "Byte", yes, "0"},
    {"FanResults", "Fans in Parallel", "Long", yes, "1"},
    {"FanResults", "Fans in Series", "Long", yes, "1"},
    {"FanResults", "Description", "Text", no, "-"},
    {"FanResults", "Input Power", "Double", no, "0.0", kLater},
    {"FanResults", "BranchID", "Long", yes, "-1", kLater},
    {"FanResults", "Fan Status", "Long", yes, "0", kLater},
    {"BranchCodes", "CodeID", "Byte", no, "0"},
    {"BranchCodes", "Order", "Byte", no, "0"},
    {"BranchCodes", "Code Name", "Text", no, "-"},
    {"BranchCodes", "Color", "Byte", no, "0"},
    {"BranchCodes", "IsDefault", "YesNo", no, "No"},
    {"ColumnData", "ColumnID", "AutoNumber", yes, "-"},
    {"ColumnData", "View Name", "Text", no, "-"},
    {"ColumnData", "Column Name", "Text", no, "-"},
    {"ColumnData", "Column Width", "Integer", no, "0"},
    {"ColumnData", "Order", "Byte", no, "0"},
    {"MiscData", "Item Name", "Text", no, "-"},
    {"MiscData", "Item Value", "Text", no, "-"},
    {"ColorRanges", "ColorRangeID", "Byte", no, "0"},
    {"ColorRanges", "Row", "Byte", no, "0"},
    {"ColorRanges", "Parameter Name", "Text", no, "-"},
    {"ColorRanges", "Max Value", "Double", yes, "0.0"},
    {"ColorRanges", "Color", "Byte", no, "0"},
    {"GroupData", "GroupID", "AutoNumber", yes, "-"},
    {"GroupData", "Group Number", "Long", yes, "-1"},
    {"GroupData", "Group Name", "Text", no, "-"},
    {"GroupData", "Default ZCoord", "Double", yes, "0.0"},
    {"GroupData", "Status", "Byte", yes, "0"},
    {"GroupData", "IsDefault", "YesNo", yes, "No"},
    {"LabelData", "LabelID", "AutoNumber", yes, "-"},
    {"LabelData", "Label Text", "Text", no, "-"},
    {"LabelData", "GroupID", "Long", yes, "0"},
    {"LabelData", "View", "Long", yes, "0"},
    {"LabelData", "StartX", "Long", yes, "0"},
    {"LabelData", "StartY", "Long", yes, "0"},
    {"LabelData", "Color", "Long", yes, "0"},
    {"LabelData", "FontHeight", "Long", yes, "0"},
    {"LabelData", "FontWidth", "Long", yes, "0"},
    {"LabelData", "FontEscapement", "Long", yes, "0"},
    {"LabelData", "FontOrientation", "Long", yes, "0"},
    {"LabelData", "FontWeight", "Long", yes, "0"},
    {"LabelData", "FontItalic", "Byte", yes, "0"},
    {"LabelData", "FontUnderline", "Byte", yes, "0"},
    {"LabelData", "FontStrikeOut", "Byte", yes, "0"},
    {"LabelData", "FontCharSet", "Byte", yes, "0"},
    {"LabelData", "FontOutPrecision", "Byte", yes, "0"},
    {"LabelData", "FontClipPrecision", "Byte", yes, "0"},
    {"LabelData", "FontQuality", "Byte", yes, "0"},
    {"LabelData", "FontPitchAndFamily", "Byte", yes, "0"},
    {"LabelData", "FontFaceName", "Text", no, "-"},
    {"RPerLData", "RperL", "Double", yes, "0.0"},
    {"RPerLData", "Description", "Text", no, "-"},
    {"KFactorData", "KFactor", "Double", yes, "0.0"},
    {"KFactorData", "Description", "Text", no, "-"},
    {"PageSetupData", "View Name", "Text", no, "-"},
    {"PageSetupData", "Left Margin", "Double", yes, "1.0"},
    {"PageSetupData", "Right Margin", "Double", yes, "1.0"},
    {"PageSetupData", "Top Margin", "Double", yes, "1.0"},
    {"PageSetupData", "Bottom Margin", "Double", yes, "1.0"},
    {"PageSetupData", "Orientation", "Byte", yes, "0"},
    {"PageSetupData", "Font Size", "Byte", yes, "10"},
    {"PageSetupData", "Horizontal Lines", "YesNo", yes, "Yes"},
    {"PageSetupData", "Vertical Lines", "YesNo", yes, "Yes"},
    {"BranchTemplateData", "BranchID", "AutoNumber", yes, "-"},
    {"BranchTemplateData", "Row", "Long", yes, "-1"},
    {"BranchTemplateData", "Apply", "Long", yes, "0"},
    {"BranchTemplateData", "Flag", "Long", yes, "0"},
    {"BranchTemplateData", "Type", "Byte", yes, "0"},
    {"BranchTemplateData", "Resistance", "Double", no, "0.0"},
    {"BranchTemplateData", "Quantity", "Double", no, "0.0"},
    {"BranchTemplateData", "Pressure Drop", "Double", no, "0.0"},
    {"BranchTemplateData", "KFactor", "Double", no, "0.0"},
    {"BranchTemplateData", "RPerL", "Double", no, "0.0"},
    {"BranchTemplateData", "Length", "Double", no, "0.0"},
    {"BranchTemplateData", "Equivelent Length", "Double", no, "0.0"},
    {"BranchTemplateData", "Area", "Double", no, "0.0"},
    {"BranchTemplateData", "Perimeter", "Double", no, "0.0"},
    {"BranchTemplateData", "Parallel Factor", "Double", no, "1.0"},
    {"BranchTemplateData", "Calculated Resistance", "Double", no, "0.0"},
    {"BranchTemplateData", "Surface State", "Byte", yes, "0"},
    {"BranchTemplateData", "Auto Length", "Byte", yes, "0"},
    {"BranchTemplateData", "Symbol", "Byte", yes, "0"},
    {"BranchTemplateData", "Branch Code", "Byte", yes, "0"},
    {"BranchTemplateData", "Description", "Text", no, "-"},
    {"BranchTemplateData", "Template Name", "Text", no, "-", kLater},
    {"BranchTemplateData", "GroupID", "Long", no, "-1", kLater},
    {"BranchTemplateData", "Display Parameter", "Byte", yes, "1", kLater},
    {"BranchTemplateData", "Airway Profile", "Long", yes, "0", kLater},
    {"BranchTemplateData", "Diameter", "Double", yes, "0.0", kLater},
    {"BranchTemplateData", "Invert Height", "Double", yes, "0.0", kLater},
    {"BranchTemplateData", "Width", "Double", yes, "0.0", kLater},
    {"BranchTemplateData", "Height", "Double", yes, "0.0", kLater},
    {"BranchTemplateData", "Rib Height", "Double", yes, "0.0", kLater},
    {"BranchTemplateData", "Arch Factor", "Double", yes, "0.0", kLater},
    {"BranchTemplateData", "Note 1", "Text", no, "-", kLater},
    {"BranchTemplateData", "Note 2", "Text", no, "-", kLater},
    {"BranchTemplateData", "Note 3", "Text", no, "-", kLater},
    {"BranchTemplateData", "Note 4", "Text", no, "-", kLater},
    {"BranchTemplateData", "Excluded", "Byte", yes, "0", kLater},
    {"BranchTemplateData", "Auto Area", "Byte", yes, "1", kLater},
    {"BranchTemplateData", "Auto Rib Height", "Byte", yes, "1", kLater},
    {"BranchTemplateData", "Apply2", "Long", yes, "0", kLater},
    {"BranchTemplateData", "Diffusivity", "Double", yes, "0.0", kLater},
    {"BranchTemplateData", "Conductivity", "Double", yes, "0.0", kLater},
    {"BranchTemplateData", "CH4 Emission Rate", "Double", yes, "0.0", kLater},
    {"BranchTemplateData", "CH4 Emission Per Unit Area", "Double", yes, "0.0", kLater},
    {"BranchTemplateData", "Avg Rock Temperature", "Double", yes, "0.0", kLater},
    {"OKARTTSequenceLists", "SequenceID", "AutoNumber", yes, "-"},
    {"OKARTTSequenceLists", "Row", "Long", yes, "-1"},
    {"OKARTTSequenceLists", "Sequence List", "Text", no, "-"},
    {"OKARTTSequenceLists", "Comments", "Text", no, "-"},
};

// No row here is marked as later, so the fire tables are expected to be the same before and after
// the upgrade. The positions are those of newly created tables: AirwayID is the fourth column of
// the time table (ordinal 3), whereas an older file that gains the column has it at the end.
const ExpectedColumn kFireColumns[] = {
    {"SorvaStatementData", "AttID", "AutoNumber", yes, "-"},
    {"SorvaStatementData", "Statement", "Memo", no, "-"},
    {"SorvaRefData", "RefID", "AutoNumber", yes, "-"},
    {"SorvaRefData", "RefTemp", "Double", yes, "0.0"},
    {"SorvaRefData", "RefDensity", "Double", yes, "0.0"},
    {"SorvaBasicData", "AirwayID", "Long", yes, "-1"},
    {"SorvaBasicData", "From", "Long", yes, "0"},
    {"SorvaBasicData", "To", "Long", yes, "0"},
    {"SorvaBasicData", "Type", "Integer", yes, "0"},
    {"SorvaBasicData", "Resistance", "Double", yes, "0.0"},
    {"SorvaBasicData", "Airflow", "Double", yes, "0.0"},
    {"SorvaBasicData", "Length", "Double", yes, "0.0"},
    {"SorvaBasicData", "Area", "Double", yes, "0.0"},
    {"SorvaBasicData", "Perimeter", "Double", yes, "0.0"},
    {"SorvaNetCalcResultsData", "AirwayID", "Long", yes, "-1"},
    {"SorvaNetCalcResultsData", "From", "Long", yes, "0"},
    {"SorvaNetCalcResultsData", "To", "Long", yes, "0"},
    {"SorvaNetCalcResultsData", "Type", "Integer", yes, "0"},
    {"SorvaNetCalcResultsData", "Resistance", "Double", yes, "0.0"},
    {"SorvaNetCalcResultsData", "Airflow", "Double", yes, "0.0"},
    {"SorvaNetCalcResultsData", "Headloss", "Double", yes, "0.0"},
    {"SorvaFanData", "AirwayID", "Long", yes, "-1"},
    {"SorvaFanData", "From", "Long", yes, "0"},
    {"SorvaFanData", "To", "Long", yes, "0"},
    {"SorvaFanData", "Airflow", "Double", yes, "0.0"},
    {"SorvaFanData", "Pressure", "Double", yes, "0.0"},
    {"SorvaConcTempParamData", "AirwayID", "Long", yes, "-1"},
    {"SorvaConcTempParamData", "From", "Long", yes, "0"},
    {"SorvaConcTempParamData", "To", "Long", yes, "0"},
    {"SorvaConcTempParamData", "ElevDiff", "Double", yes, "0.0"},
    {"SorvaConcTempParamData", "RockTemp", "Double", yes, "0.0"},
    {"SorvaConcTempParamData", "CH4Prod", "Double", yes, "0.0"},
    {"SorvaConcTempParamData", "Conductivity", "Double", yes, "0.0"},
    {"SorvaConcTempParamData", "Diffusivity", "Double", yes, "0.0"},
    {"SorvaHeatContamParamData", "AirwayID", "Long", yes, "-1"},
    {"SorvaHeatContamParamData", "FixedFlux", "Double", yes, "0.0"},
    {"SorvaHeatContamParamData", "FixedPctConc", "Double", yes, "0.0"},
    {"SorvaHeatContamParamData", "FixedHeat", "Double", yes, "0.0"},
    {"SorvaHeatContamParamData", "O2RichPctO2", "Double", yes, "0.0"},
    {"SorvaHeatContamParamData", "FuelRichFumes", "Double", yes, "0.0"},
    {"SorvaHeatContamParamData", "FuelRichHeat", "Double", yes, "0.0"},
    {"SorvaHeatContamParamData", "LeadingT", "Double", yes, "0.0"},
    {"SorvaHeatContamParamData", "RefQ", "Double", yes, "0.0"},
    {"SorvaTempConcData", "TncID", "AutoNumber", yes, "-"},
    {"SorvaTempConcData", "AirwayID", "Long", yes, "-1"},
    {"SorvaTempConcData", "From", "Long", yes, "0"},
    {"SorvaTempConcData", "To", "Long", yes, "0"},
    {"SorvaTempConcData", "Time Index", "Long", yes, "0"},
    {"SorvaTempConcData", "ElapsedTime", "Long", yes, "0"},
    {"SorvaTempConcData", "TimeUnits", "Text", no, "-"},
    {"SorvaTempConcData", "Airflow", "Double", no, "0.0"},
    {"SorvaTempConcData", "DeltaQ", "Double", no, "0.0"},
    {"SorvaTempConcData", "AvgTemp", "Double", no, "0.0"},
    {"SorvaTempConcData", "TempAtEnd", "Double", no, "0.0"},
    {"SorvaTempConcData", "Fumes", "Double", no, "0.0"},
    {"SorvaTempConcData", "Methane", "Double", no, "0.0"},
    {"SorvaTempConcData", "Headloss", "Double", no, "0.0"},
    {"SorvaAirJunctionParamsData", "AjpID", "AutoNumber", yes, "-"},
    {"SorvaAirJunctionParamsData", "JunctionID", "Long", yes, "-1"},
    {"SorvaAirJunctionParamsData", "Time Index", "Long", yes, "-1"},
    {"SorvaAirJunctionParamsData", "ElapsedTime", "Long", yes, "0"},
    {"SorvaAirJunctionParamsData", "TimeUnits", "Text", no, "-"},
    {"SorvaAirJunctionParamsData", "Temp", "Double", no, "0.0"},
    {"SorvaAirJunctionParamsData", "Fumes", "Double", no, "0.0"},
    {"SorvaAirJunctionParamsData", "Methane", "Double", no, "0.0"},
    {"SorvaFumeFrontData", "FfdID", "AutoNumber", yes, "-"},
    {"SorvaFumeFrontData", "AirwayID", "Long", yes, "-1"},
    {"SorvaFumeFrontData", "From", "Long", yes, "0"},
    {"SorvaFumeFrontData", "Time Index", "Long", yes, "0"},
    {"SorvaFumeFrontData", "ElapsedTime", "Long", yes, "0"},
    {"SorvaFumeFrontData", "Position", "Double", yes, "0.0"},
    {"SorvaFumeFrontData", "Temp", "Double", yes, "0.0"},
    {"SorvaFumeFrontData", "Fume", "Double", yes, "0.0"},
    {"SorvaFumeFrontData", "Methane", "Double", yes, "0.0"},
    {"SorvaHeatSourcesData", "HsdID", "AutoNumber", yes, "-"},
    {"SorvaHeatSourcesData", "AirwayID", "Long", yes, "-1"},
    {"SorvaHeatSourcesData", "Time Index", "Long", yes, "0"},
    {"SorvaHeatSourcesData", "ElapsedTime", "Long", yes, "0"},
    {"SorvaHeatSourcesData", "AirFlow", "Double", yes, "0.0"},
    {"SorvaHeatSourcesData", "Temp", "Double", yes, "0.0"},
    {"SorvaHeatSourcesData", "Fume", "Double", yes, "0.0"},
    {"SorvaHeatSourcesData", "O2Left", "Double", yes, "0.0"},
    {"SorvaHeatSourcesData", "HeatInput", "Double", yes, "0.0"},
    {"SorvaReverseAirflowData", "RadID", "AutoNumber", yes, "-"},
    {"SorvaReverseAirflowData", "AirwayID", "Long", yes, "-1"},
    {"SorvaReverseAirflowData", "From", "Long", yes, "0"},
    {"SorvaReverseAirflowData", "To", "Long", yes, "0"},
    {"SorvaReverseAirflowData", "Time Index", "Long", yes, "0"},
    {"SorvaReverseAirflowData", "ElapsedTime", "Long", yes, "0"},
    {"SorvaAirwayCritCondData", "AccID", "AutoNumber", yes, "-"},
    {"SorvaAirwayCritCondData", "AirwayID", "Long", yes, "-1"},
    {"SorvaAirwayCritCondData", "From", "Long", yes, "0"},
    {"SorvaAirwayCritCondData", "To", "Long", yes, "0"},
    {"SorvaAirwayCritCondData", "Time Index", "Long", yes, "0"},
    {"SorvaAirwayCritCondData", "ElapsedTime", "Long", yes, "0"},
    {"SorvaAirwayCritCondData", "CH4Pct", "Double", yes, "0.0"},
    {"SorvaAirwayCritCondData", "FumesPct", "Double", yes, "0.0"},
    {"SorvaAirwayCritCondData", "TempF", "Double", yes, "0.0"},
    {"SorvaAirwayCritCondData", "Headloss", "Double", yes, "0.0"},
    {"SorvaJunctionCritCondData", "JccID", "AutoNumber", yes, "-"},
    {"SorvaJunctionCritCondData", "JunctionID", "Long", yes, "-1"},
    {"SorvaJunctionCritCondData", "Time Index", "Long", yes, "0"},
    {"SorvaJunctionCritCondData", "ElapsedTime", "Long", yes, "0"},
    {"SorvaJunctionCritCondData", "CH4Pct", "Double", yes, "0.0"},
    {"SorvaJunctionCritCondData", "FumesPct", "Double", yes, "0.0"},
    {"SorvaJunctionCritCondData", "TempF", "Double", yes, "0.0"},
    {"SorvaRecircPathData", "RcpID", "AutoNumber", yes, "-"},
    {"SorvaRecircPathData", "JunctionID", "Long", yes, "-1"},
    {"SorvaRecircPathData", "AirwayID", "Long", yes, "-1"},
    {"SorvaRecircPathData", "Time Index", "Long", yes, "0"},
    {"SorvaRecircPathData", "ElapsedTime", "Long", yes, "0"},
    {"Sorva CC Parameters", "RecordID", "AutoNumber", yes, "-"},
    {"Sorva CC Parameters", "Iters in Temp Part", "Long", no, "0"},
    {"Sorva CC Parameters", "Iters in Dyn Part", "Long", no, "0"},
    {"Sorva CC Parameters", "Time Incr", "Long", no, "0"},
    {"Sorva CC Parameters", "Time Span", "Long", no, "0"},
    {"Sorva CC Parameters", "Time Int", "Long", no, "0"},
    {"Sorva CC Parameters", "Calc Sel", "Long", no, "0"},
    {"Sorva CC Parameters", "Output Sel", "Long", no, "0"},
    {"Sorva CC Parameters", "Ref Temp", "Double", no, "0.0"},
    {"Sorva CC Parameters", "Ref Density", "Double", no, "0.0"},
    {"Sorva CC Parameters", "Allowable Error", "Double", no, "0.0"},
    {"Sorva CC Parameters", "JuncStartID", "Long", no, "0"},
    {"Sorva CC Parameters", "Fan Plot", "Long", no, "0"},
    {"Sorva CC Parameters", "Start Temp", "Double", no, "0.0"},
    {"Sorva CC Parameters", "Time Span to Quasi", "Double", no, "0.0"},
    {"Sorva CC Parameters", "Fume Accuracy", "Double", no, "0.0"},
    {"Sorva CC Parameters", "Methane Accuracy", "Double", no, "0.0"},
    {"Sorva CC Parameters", "Temp Accuracy", "Double", no, "0.0"},
    {"Sorva CC Parameters", "Pressure Drop Criteria", "Double", no, "0.0"},
    {"Sorva CC Parameters", "Methane Criteria", "Double", no, "0.0"},
    {"Sorva CC Parameters", "Fume Criteria", "Double", no, "0.0"},
    {"Sorva CC Parameters", "High Temp Criteria", "Double", no, "0.0"},
    {"Sorva CC Parameters", "Thermal Diff Rock", "Double", no, "0.0"},
    {"Sorva CC Parameters", "Thermal Cond Rock", "Double", no, "0.0"},
    {"Sorva CC Parameters", "Friction Factor", "Double", no, "0.0"},
    {"Sorva CC Parameters", "Length Airway", "Double", no, "0.0"},
    {"Sorva CC Parameters", "Area Airway", "Double", no, "0.0"},
    {"Sorva CC Parameters", "Perimeter", "Double", no, "0.0"},
    {"Sorva CC Parameters", "Use Avg Values", "YesNo", no, "No"},
    {"Sorva CC Parameters", "Comments", "Memo", no, "-"},
    {"Sorvanta Contaminants", "RecordID", "AutoNumber", yes, "-"},
    {"Sorvanta Contaminants", "BranchID", "Long", yes, "-1"},
    {"Sorvanta Contaminants", "Row", "Long", no, "-1"},
    {"Sorvanta Contaminants", "From", "Long", no, "0"},
    {"Sorvanta Contaminants", "To", "Long", no, "0"},
    {"Sorvanta Contaminants", "Flow Rate", "Double", yes, "0.0"},
    {"Sorvanta Contaminants", "Concentration", "Double", yes, "0.0"},
    {"Sorvanta Contaminants", "Heat Transfer", "Double", yes, "0.0"},
    {"Sorvanta Contaminants", "O2 Concentration", "Double", yes, "0.0"},
    {"Sorvanta Contaminants", "Contaminant Production", "Double", yes, "0.0"},
    {"Sorvanta Contaminants", "Heat Production", "Double", yes, "0.0"},
    {"Sorvanta Contaminants", "Reference Q", "Double", yes, "0.0"},
    {"Sorvanta Contaminants", "Lead Time", "Long", yes, "0"},
    {"Sorvanta Contaminants", "Description", "Text", no, "-"},
    {"Sorvanta Time Table", "RecordID", "AutoNumber", yes, "-"},
    {"Sorvanta Time Table", "Row", "Long", no, "-1"},
    {"Sorvanta Time Table", "BranchID", "Long", no, "-1"},
    {"Sorvanta Time Table", "AirwayID", "Long", no, "-1"},
    {"Sorvanta Time Table", "Junction", "Long", no, "0"},
    {"Sorvanta Time Table", "Event Type", "Long", no, "0"},
    {"Sorvanta Time Table", "Event Time", "Long", no, "0"},
    {"Sorvanta Time Table", "Time Increment", "Long", no, "0"},
    {"Sorvanta Time Table", "Time Interval", "Long", no, "0"},
    {"Sorvanta Time Table", "Lead Time", "Long", no, "0"},
    {"Sorvanta Time Table", "Resistance", "Double", no, "0.0"},
    {"Sorvanta Time Table", "QF1", "Double", no, "0.0"},
    {"Sorvanta Time Table", "QF2", "Double", no, "0.0"},
    {"Sorvanta Time Table", "QF3", "Double", no, "0.0"},
    {"Sorvanta Time Table", "QF4", "Double", no, "0.0"},
    {"Sorvanta Time Table", "QF5", "Double", no, "0.0"},
    {"Sorvanta Time Table", "PF1", "Double", no, "0.0"},
    {"Sorvanta Time Table", "PF2", "Double", no, "0.0"},
    {"Sorvanta Time Table", "PF3", "Double", no, "0.0"},
    {"Sorvanta Time Table", "PF4", "Double", no, "0.0"},
    {"Sorvanta Time Table", "PF5", "Double", no, "0.0"},
    {"Sorvanta Time Table", "Flow Rate", "Double", no, "0.0"},
    {"Sorvanta Time Table", "Concentration", "Double", no, "0.0"},
    {"Sorvanta Time Table", "Heat Transfer", "Double", no, "0.0"},
    {"Sorvanta Time Table", "O2 Concentration", "Double", no, "0.0"},
    {"Sorvanta Time Table", "Contaminant Production", "Double", no, "0.0"},
    {"Sorvanta Time Table", "Heat Production", "Double", no, "0.0"},
    {"Sorvanta Time Table", "Reference Q", "Double", no, "0.0"},
    {"Sorvanta Time Table", "Description", "Text", no, "-"},
    {"SorvaCommonData", "AirwayID", "Long", yes, "-1"},
    {"SorvaCommonData", "From", "Long", yes, "0"},
    {"SorvaCommonData", "To", "Long", yes, "0"},
    {"SorvaCommonData", "Type", "Byte", yes, "0"},
    {"SorvaCommonData", "Resistance", "Double", yes, "0.0"},
    {"SorvaCommonData", "Airflow", "Double", yes, "0.0"},
    {"SorvaCommonData", "Length", "Double", yes, "0.0"},
    {"SorvaCommonData", "Area", "Double", yes, "0.0"},
    {"SorvaCommonData", "Perimeter", "Double", yes, "0.0"},
    {"SorvaCommonData", "CH4Prod", "Double", yes, "0.0"},
    {"SorvaCommonData", "Conductivity", "Double", yes, "0.0"},
    {"SorvaCommonData", "Diffusivity", "Double", yes, "0.0"},
    {"SorvaCommonData", "ElevDiff", "Double", yes, "0.0"},
    {"SorvaCommonData", "RockTemp", "Double", yes, "0.0"},
    {"SorvaCommonData", "Headloss", "Double", yes, "0.0"},
    {"SorvaPhaseData", "AirwayID", "Long", yes, "-1"},
    {"SorvaPhaseData", "Time Index", "Long", yes, "0"},
    {"SorvaPhaseData", "Elapsed Time", "Long", yes, "0"},
    {"SorvaPhaseData", "Time Units", "Text", no, "-"},
    {"SorvaPhaseData", "Airflow", "Double", no, "0.0"},
    {"SorvaPhaseData", "Average Temp", "Double", no, "0.0"},
    {"SorvaPhaseData", "DeltaQ", "Double", no, "0.0"},
    {"SorvaPhaseData", "Fumes", "Double", no, "0.0"},
    {"SorvaPhaseData", "Headloss", "Double", no, "0.0"},
    {"SorvaPhaseData", "Methane", "Double", no, "0.0"},
    {"SorvaPhaseData", "Temp at End", "Double", no, "0.0"},
    {"SorvaPhaseData", "Airway Critical Condition", "YesNo", no, "No"},
    {"SorvaPhaseData", "Airway Backflow", "YesNo", no, "No"},
    {"SorvaPhaseData", "Airway Recirculation", "YesNo", no, "No"},
    {"SorvaPhaseData", "ACC FromID", "Long", yes, "-1"},
    {"SorvaPhaseData", "ACC ToID", "Long", yes, "-1"},
    {"SorvaPhaseData", "ACC CH4 Pct", "Double", no, "0.0"},
    {"SorvaPhaseData", "ACC Fumes Pct", "Double", no, "0.0"},
    {"SorvaPhaseData", "ACC Temperature", "Double", no, "0.0"},
    {"SorvaPhaseData", "ACC Headloss", "Double", no, "0.0"},
    {"SorvaPhaseData", "Is Fume Front", "YesNo", no, "No"},
    {"SorvaPhaseData", "FFD FromID", "Long", yes, "-1"},
    {"SorvaPhaseData", "FFD Position", "Double", no, "0.0"},
    {"SorvaPhaseData", "FFD Temperature", "Double", no, "0.0"},
    {"SorvaPhaseData", "FFD Fume", "Double", no, "0.0"},
    {"SorvaPhaseData", "FFD Methane", "Double", no, "0.0"},
    {"SorvaPhaseData", "Is Heat Source", "YesNo", no, "No"},
    {"SorvaPhaseData", "HSD Temperature", "Double", no, "0.0"},
    {"SorvaPhaseData", "HSD Fume", "Double", no, "0.0"},
    {"SorvaPhaseData", "HSD O2 Left", "Double", no, "0.0"},
    {"SorvaPhaseData", "HSD Heat Input", "Double", no, "0.0"},
    {"SorvaPhaseData", "HSD Airflow", "Double", no, "0.0"},
};

// What the engine reports for a type name of the lists: the DAO type code and the field size in
// bytes.
struct ExpectedType {
  short type;
  // For Text this is the greatest length, 255. A Memo has no fixed length and is reported as 0.
  long size;
};

// Turns a type name of the expected lists into the DAO type and size by a lookup in a fixed map.
// The names must match exactly, including upper and lower case.
ExpectedType TypeOf(const std::string& name) {
  // Built once, on the first call, and shared by the several hundred columns that are checked.
  static const std::map<std::string, ExpectedType> types = {
      {"AutoNumber", {dbLong, 4}}, {"Long", {dbLong, 4}},     {"Integer", {dbInteger, 2}},
      {"Byte", {dbByte, 1}},       {"Double", {dbDouble, 8}}, {"YesNo", {dbBoolean, 1}},
      {"Text", {dbText, 255}},     {"Memo", {dbMemo, 0}},
  };
  // at() throws std::out_of_range for a name that is not in the map, so a slip in the lists fails
  // the test at once and cannot turn into an empty expectation.
  return types.at(name);
}

// The expected tables by name, each with its columns in creation order.
std::map<std::string, std::vector<ExpectedColumn>> ExpectedTables(bool withLater) {
  std::map<std::string, std::vector<ExpectedColumn>> tables;
  // A generic lambda, because the two lists are arrays of different lengths and therefore of
  // different types. Taking them by reference keeps the length, which the loop needs.
  auto add = [&](const auto& columns) {
    // The first row of a table creates its entry and the following ones are appended, which keeps
    // the order of the list. A table whose rows were all marked later would have no entry at all
    // when withLater is false; at present every table has at least one first-schema column.
    for (const ExpectedColumn& c : columns)
      if (withLater || !c.later) tables[c.table].push_back(c);
  };
  // The two lists have no table name in common. If they had, the fire rows would be appended to
  // the model table of that name and its column count would no longer fit.
  add(kModelColumns);
  add(kFireColumns);
  return tables;
}

// Compares one field reported by the database with its expected row. Most properties follow from
// the type name, so the lists need to state only the name, type, Required and default. The checks
// do not stop at the first difference, so one run shows everything that is wrong with a column.
void ExpectColumn(const CDaoFieldInfo& info, const ExpectedColumn& e, int ordinal) {
  // Names the table and column in each failure message; the values alone, such as a type code,
  // would not tell which of the many columns is meant.
  SCOPED_TRACE(std::string(e.table) + " [" + e.column + "]");
  // Copied into a std::string so that the comparisons below look at the characters; comparing two
  // const char pointers would compare addresses.
  const std::string type = e.type;
  const ExpectedType expected = TypeOf(type);
  EXPECT_EQ(info.m_strName, e.column);
  // Ordinals count from 0, like the index of the row within its table.
  EXPECT_EQ(info.m_nOrdinalPosition, ordinal);
  EXPECT_EQ(info.m_nType, expected.type);
  EXPECT_EQ(info.m_lSize, expected.size);
  EXPECT_EQ(info.m_bRequired, e.required);
  // Text and Memo are the two types that may hold a zero-length text and that are stored with
  // variable length, so this one flag decides both checks below.
  const bool text = type == "Text" || type == "Memo";
  EXPECT_EQ(info.m_bAllowZeroLength, text);
  // Attributes are bits in one number, so each is tested with its own mask. Comparing the whole
  // number would also fail on attributes this test has no opinion about.
  EXPECT_TRUE(info.m_lAttributes & dbUpdatableField);
  // The masked value is the bit itself and not 1, so it is turned into a bool before it is
  // compared with text.
  EXPECT_EQ((info.m_lAttributes & dbVariableField) != 0, text);
  // This is the check that tells an AutoNumber from a plain Long, and it works both ways: a Long
  // that counts by itself fails too.
  EXPECT_EQ((info.m_lAttributes & dbAutoIncrField) != 0, type == "AutoNumber");

  const std::string def = e.defaultValue;
  if (def == "-") {
    // No default is reported as an empty text. AutoNumber columns come through here as well, since
    // their values are supplied by the engine.
    EXPECT_EQ(info.m_strDefaultValue, "");
  } else if (def == "@720") {
    // The resource must have a text first; if it were missing, an empty default would equal an
    // empty resource and the next check would pass without showing anything.
    EXPECT_FALSE(LoadResString(720).empty());
    EXPECT_EQ(info.m_strDefaultValue, LoadResString(720));
  } else if (type == "YesNo" || text) {
    // The defaults of YesNo columns are the words Yes and No, which have no value as numbers, so
    // they are compared letter by letter.
    EXPECT_EQ(info.m_strDefaultValue, def);
  } else {
    // A numeric default is compared as the number it stands for (".04" is 0.04).
    EXPECT_TRUE(IsNumberString(info.m_strDefaultValue, true)) << info.m_strDefaultValue;
    // The number check above has to come with this one, because the conversion alone would not
    // show whether the whole text was a number. With both, "0.04" and ".04" count as the same
    // default.
    EXPECT_EQ(Atof(info.m_strDefaultValue), Atof(def)) << info.m_strDefaultValue;
  }
}

// Builds a model file in the two stages a new one goes through, tables first and later columns
// second, and compares the result with the expected lists. The stages are separate helpers so that
// a test can look at the file, or insert rows, between them.
class SchemaNewModelTest : public SchemaTest {
 protected:
  // What a new model's file receives before the upgrade adds the later columns.
  void CreateNewModel() {
    // Must run before the fire tables, because the count expected there relies on two of them
    // being present already. An ASSERT in a helper ends the helper only, so the calling test goes
    // on to its own checks.
    ASSERT_TRUE(CreateModelTables(db_));
    // The answer is the number of changes made, not a success flag: 20 expected fire tables less
    // SorvaCommonData and SorvaPhaseData leaves 18. The optional callbacks are left out, since
    // only tables and columns matter here.
    EXPECT_EQ(CreateSorvaTables(db_), 18);  // the two created with the model tables exist
    // This creator and the next answer true only when they create their table, so the checks also
    // show that CreateModelTables did not create it.
    EXPECT_TRUE(CreateBranchTemplateDataTable(db_));
    EXPECT_TRUE(CreateOKARSequenceListsTable(db_));
  }

  // Adds each later column a table lacks, as the schema upgrade does.
  void AddLaterColumns() { EXPECT_TRUE(test::AddLaterColumns(db_)); }

  // Compares the whole database with the expected lists: first the set of table names, then for
  // each table the number of columns, then each column in order. Pass false for a file that has
  // not had its later columns and true for one that has; the wrong choice fails on the column
  // counts of the seven tables that gain some.
  void ExpectFileSchema(bool withLater) {
    const auto expected = ExpectedTables(withLater);
    std::vector<std::string> names;
    for (const auto& [name, columns] : expected) names.push_back(name);
    std::sort(names.begin(), names.end());
    // Whole lists are compared, so a table too many fails just as a missing one does. Both lists
    // have to be in the same sorted order for that.
    EXPECT_EQ(TableNames(), names);
    for (const auto& [name, columns] : expected) {
      SCOPED_TRACE(name);
      // A new object for each table; it is closed by its destructor at the end of the round, so no
      // table stays open while the next is read.
      CDaoTableDef def(&db_);
      def.Open(name);
      EXPECT_EQ(def.GetName(), name);
      // Must be fatal, because the loop below uses the field index to reach into columns. With one
      // field more than expected it would read past the end of the vector.
      ASSERT_EQ(def.GetFieldCount(), static_cast<short>(columns.size()));
      for (int i = 0; i < def.GetFieldCount(); ++i) {
        CDaoFieldInfo info;
        def.GetFieldInfo(i, info, AFX_DAO_PRIMARY_INFO);
        // Fields are matched by position and not by name, so two columns that changed places are
        // reported even though both exist.
        ExpectColumn(info, columns[static_cast<size_t>(i)], i);
      }
    }
  }
};

TEST_F(SchemaNewModelTest, ANewModelFileHoldsExactlyTheTablesAndColumnsOfTheFirstSchema) {
  CreateNewModel();
  // Checked before the file is reopened, so that it speaks for the creation alone: the creators
  // must have worked without showing a message.
  EXPECT_TRUE(host_.messages.empty());
  // Closing and opening the file makes the comparison read what was stored, not what definitions
  // in memory still hold.
  Reopen();
  // The total is written out as a second check beside the lists. If a table were dropped from both
  // the creators and the lists, the comparison below would still agree, but this number would not.
  EXPECT_EQ(TableNames().size(), 41u);  // twenty model tables, the sequence table, twenty fire
  ExpectFileSchema(false);
}

TEST_F(SchemaNewModelTest, TheLaterColumnsBringANewModelToTheCurrentSchema) {
  CreateNewModel();
  // Added before the file is reopened, so the appended columns have to survive the closing as
  // well.
  AddLaterColumns();
  EXPECT_TRUE(host_.messages.empty());
  Reopen();
  ExpectFileSchema(true);
  // The seven tables that have rows marked kLater, with their full number of columns. BranchData,
  // for example, starts with 22 and gains 26, which makes 48, and BranchTemplateData goes from 21
  // to 44. A new later column needs its row in the list above and a higher number here.
  const std::pair<const char*, size_t> counts[] = {
      {"BranchData", 48}, {"BranchTemplateData", 44}, {"JunctionData", 13},  {"FanData", 12},
      {"FanResults", 16}, {"FixedQData", 15},         {"BranchResults", 12},
  };
  for (const auto& [table, count] : counts) EXPECT_EQ(ColumnNames(table).size(), count) << table;
}

TEST_F(SchemaNewModelTest, LaterColumnsAddedToTablesWithRowsGiveThoseRowsTheirDefaults) {
  CreateNewModel();
  // The rows have to exist before the later columns are added; a row inserted afterwards would get
  // its values as any new row does and would show nothing about existing ones.
  db_.Execute("INSERT INTO [BranchData] ([From], [To]) VALUES (1, 2)");
  db_.Execute("INSERT INTO [JunctionData] ([Junction Number]) VALUES (7)");
  AddLaterColumns();
  EXPECT_TRUE(host_.messages.empty());
  // Required columns must not leave an old row without a value, so 93.0 has to be filled in as the
  // column is added.
  EXPECT_EQ(Scalar("SELECT [Arch Factor] FROM [BranchData]"), "93.0");
  EXPECT_EQ(Scalar("SELECT [Auto Area] FROM [BranchData]"), "1");
  // GroupID is not required, yet the old row gets its default too and is not left at NULL.
  EXPECT_EQ(Scalar("SELECT [GroupID] FROM [BranchData]"), "-1");
  // A text column without a default has nothing to fill in, so here NULL is the right result.
  EXPECT_EQ(Scalar("SELECT [Note 1] FROM [BranchData]"), "NULL");
  // The junction row follows the same rule with defaults other than zero, so a value that was
  // merely cleared to 0 would be noticed.
  EXPECT_EQ(Scalar("SELECT [Visible] FROM [JunctionData]"), "1");
  EXPECT_EQ(Scalar("SELECT [Row] FROM [JunctionData]"), "-1");
}

TEST_F(SchemaNewModelTest, RowsAddedWithoutValuesTakeTheColumnDefaults) {
  CreateNewModel();
  // One row goes into each of six tables, whose defaults between them cover numbers, a resource
  // text, YesNo values and columns with no default.
  for (const char* table : {"BranchData", "ModelInfo", "FanCurveData", "PageSetupData",
                            "Sorva CC Parameters", "SorvaPhaseData"}) {
    CDaoRecordset set(&db_);
    // The brackets are needed for a name with spaces, such as Sorva CC Parameters, and do no harm
    // to the others.
    set.Open(dbOpenDynaset, std::string("[") + table + "]");
    // AddNew only prepares a record and Update stores it. No field is set in between, so whatever
    // the row holds afterwards was supplied by the database.
    set.AddNew();
    set.Update();
  }
  // The AutoNumber of the first row in a new table is 1; no default is involved.
  EXPECT_EQ(Scalar("SELECT [BranchID] FROM [BranchData]"), "1");
  EXPECT_EQ(Scalar("SELECT [Row] FROM [BranchData]"), "-1");
  EXPECT_EQ(Scalar("SELECT [Parallel Factor] FROM [BranchData]"), "1.0");
  EXPECT_EQ(Scalar("SELECT [Description] FROM [BranchData]"), "NULL");
  // This default is spelt ".04" in the schema, so it is compared as a number and does not depend
  // on how the text is written.
  EXPECT_EQ(Atof(Scalar("SELECT [Cost of Power] FROM [ModelInfo]")), 0.04);
  EXPECT_EQ(Scalar("SELECT [Avg Fan Efficiency] FROM [ModelInfo]"), "65.0");
  EXPECT_EQ(Scalar("SELECT [Reference Junction] FROM [ModelInfo]"), "1");
  // The default is the text of the resource at the time the table was created, so the expected
  // text is loaded and not written out here.
  EXPECT_EQ(Scalar("SELECT [Execute Date] FROM [ModelInfo]"), LoadResString(720));
  EXPECT_EQ(Scalar("SELECT [Execute Time] FROM [ModelInfo]"), LoadResString(720));
  EXPECT_EQ(Scalar("SELECT [Original Frequency] FROM [FanCurveData]"), "60");
  EXPECT_EQ(Scalar("SELECT [Saved Air Density] FROM [FanCurveData]"), "1.2");
  // The YesNo default is defined by the word Yes but stored as a truth value, which Scalar gives
  // as 1. The No of Use Avg Values below comes back as 0.
  EXPECT_EQ(Scalar("SELECT [Horizontal Lines] FROM [PageSetupData]"), "1");
  EXPECT_EQ(Scalar("SELECT [Font Size] FROM [PageSetupData]"), "10");
  EXPECT_EQ(Scalar("SELECT [Use Avg Values] FROM [Sorva CC Parameters]"), "0");
  EXPECT_EQ(Scalar("SELECT [ACC FromID] FROM [SorvaPhaseData]"), "-1");
}

// Needs no database and therefore no fixture: it examines only the column definitions that the
// program holds for bringing older files up to date. These can differ on purpose from what a newly
// created table has, so the two must not be unified.
TEST(SchemaLaterColumns, OlderFilesReceiveTheDefinitionsTheirLaterColumnsHad) {
  // Here the type is a DAO constant and the default a literal text, without the type names and
  // marks of ExpectedColumn.
  struct Case {
    const char* table;
    const char* column;
    short type;
    bool required;
    const char* defaultValue;
  };
  // Allowable Error shows the difference as Apply does: a new table has it optional with 0.0,
  // while an older file gets it required with 0.0002. Other rows, such as Airway Backflow, are the
  // same in both. The last row is in small letters and must still be found, so the search ignores
  // case in both the table and the column name.
  const Case cases[] = {
      {"BranchTemplateData", "Apply", dbLong, true, "2047"},  // a new table has 0
      {"BranchTemplateData", "Row", dbLong, true, "-1"},
      {"FanData", "BranchID", dbLong, true, "-1"},
      {"Sorva CC Parameters", "Allowable Error", dbDouble, true, "0.0002"},
      {"SorvaPhaseData", "Airway Backflow", dbBoolean, false, "No"},
      {"FanCurveData", "Original Air Density", dbDouble, false, "1.2"},
      {"branchdata", "arch factor", dbDouble, true, "93.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + " [" + c.column + "]");
    const ColumnDefinition* column = FindModelColumn(c.table, c.column);
    // Fatal because the pointer is used in the next step; a column that is not found ends the
    // test, and the cases after it are not run.
    ASSERT_NE(column, nullptr);
    // Turns the definition into the same field description the database reports, so the checks can
    // use the DAO members directly.
    const CDaoFieldInfo info = FieldInfoOf(*column);
    EXPECT_EQ(info.m_nType, c.type);
    EXPECT_EQ(info.m_bRequired, c.required);
    // Compared as text, unlike in ExpectColumn, so the spelling counts: "93" would fail where
    // "93.0" is expected.
    EXPECT_EQ(info.m_strDefaultValue, c.defaultValue);
  }
  // Apply exists in BranchTemplateData but not in BranchData. The search must stay within the
  // table asked for, and it answers null when the column is not there.
  EXPECT_EQ(FindModelColumn("BranchData", "Apply"), nullptr);
  // Fan curve point tables have numbered names and are not among the tables this search knows.
  // Their columns come from FanCurvePointColumns, as the check of Efficiency below does it.
  EXPECT_EQ(FindModelColumn("FanCurvePointTable1", "Efficiency"), nullptr);
  // A table that never gained a column gives an empty list, in agreement with the ModelInfo rows
  // above, none of which is marked as later.
  EXPECT_TRUE(LaterColumnsOf("ModelInfo").empty());
  const ColumnDefinition* efficiency = FindColumnDefinition(FanCurvePointColumns(), "Efficiency");
  // Keeps the two checks below from using a null pointer if the column is not in the list.
  ASSERT_NE(efficiency, nullptr);
  EXPECT_EQ(FieldInfoOf(*efficiency).m_strDefaultValue, "65.0");
  EXPECT_FALSE(FieldInfoOf(*efficiency).m_bRequired);
}

}  // namespace
}  // namespace galv::test
