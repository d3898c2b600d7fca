// What a branch shows and how it is coloured: the value text of each parameter with its
// conditions, the parameters' names, the colour-range and branch-code classifications.
#include "networkviews/branch_values.h"

#include <functional>

#include <gtest/gtest.h>

#include "tests/schematic/schematic_fixture.h"

namespace galv::test {
namespace {

// A shown parameter returns true and fills the text; one with nothing to show returns false and
// leaves the text empty. Both results are checked for each row, since a caller may look at either.
// Signs differ by parameter: quantity, velocity, pressure drop, air power loss, operating cost and
// gas flow print their magnitude, while resistance, gas concentration and average temperature keep
// a minus.
TEST(BranchValuesTest, EachParameterFormatsItsValueOrShowsNone) {
  struct Case {
    const char* name;
    int parameter;
    // Sets just the fields its row depends on. Velocity needs two, because the same 3.5 is shown
    // with an area of 4.0 and hidden with an area of 0.0.
    std::function<void(BranchRecord&)> set;
    // Digits after the point: -12.346 with 2 gives "12.35". A negative count falls back to six
    // places, so 0.5 with -1 gives "0.500000"; whole numbers such as the branch number print
    // without a point even then.
    int decimals;
    bool shown;
    const char* text;
  };
  // Zero is treated per parameter: an airflow of 0.0 prints "0.0", while an average temperature of
  // 0.0 and a branch number of 0 are hidden.
  const Case cases[] = {
      {"quantity without its sign", ParamQuantity,
       [](BranchRecord& r) { r.data.m_dQuantity = -12.346; }, 2, true, "12.35"},
      {"velocity with an area", ParamVelocity,
       [](BranchRecord& r) { r.data.m_dVelocity = -3.5, r.data.m_dArea = 4.0; }, 1, true, "3.5"},
      {"velocity without an area", ParamVelocity,
       [](BranchRecord& r) { r.data.m_dVelocity = 3.5, r.data.m_dArea = 0.0; }, 1, false, ""},
      {"pressure drop", ParamPressureDrop, [](BranchRecord& r) { r.data.m_dPressureDrop = -250.0; },
       1, true, "250.0"},
      {"air power loss", ParamAirPowerLoss, [](BranchRecord& r) { r.data.m_dAirPowerLoss = -1.25; },
       3, true, "1.250"},
      {"operating cost", ParamOperatingCost,
       [](BranchRecord& r) { r.data.m_dOperatingCost = -1500; }, 0, true, "1500"},
      {"resistance with its sign", ParamResistance,
       [](BranchRecord& r) { r.data.m_dCalculatedResistance = -0.0123; }, 4, true, "-0.0123"},
      {"a catalogue without the column: six places", ParamResistance,
       [](BranchRecord& r) { r.data.m_dCalculatedResistance = 0.5; }, -1, true, "0.500000"},
      {"branch number", ParamBranchNumber, [](BranchRecord& r) { r.data.m_nBranchID = 42; }, -1,
       true, "42"},
      {"branch number 0", ParamBranchNumber, [](BranchRecord& r) { r.data.m_nBranchID = 0; }, -1,
       false, ""},
      // The branch's position in [Row] order, whatever airway a fire run gave it.
      {"airway: the position in row order", ParamAirway,
       [](BranchRecord& r) { r.data.m_nSequence = 7, r.data.fireAirway_ = 0; }, -1, true, "7"},
      {"airway of a record not loaded in row order", ParamAirway,
       [](BranchRecord& r) { r.data.m_nSequence = -1, r.data.fireAirway_ = 3; }, -1, false, ""},
      {"gas flow below 1e-6", ParamGasFlow, [](BranchRecord& r) { r.gasFlow = -5e-7; }, 3, false,
       ""},
      {"gas flow", ParamGasFlow, [](BranchRecord& r) { r.gasFlow = -0.25; }, 3, true, "0.250"},
      {"gas concentration below the threshold", ParamGasConcentration,
       [](BranchRecord& r) { r.gasConcentration = 0.004; }, 3, false, ""},
      {"gas concentration with its sign", ParamGasConcentration,
       [](BranchRecord& r) { r.gasConcentration = -0.006; }, 3, true, "-0.006"},
      {"airflow of 0 is shown", ParamAirflow, [](BranchRecord& r) { r.fire.airflow = 0.0; }, 1,
       true, "0.0"},
      {"average temperature of 0 is not", ParamAverageTemperature,
       [](BranchRecord& r) { r.fire.averageTemperature = 0.0; }, 1, false, ""},
      {"average temperature", ParamAverageTemperature,
       [](BranchRecord& r) { r.fire.averageTemperature = -4.25; }, 2, true, "-4.25"},
      {"fumes", ParamFumes, [](BranchRecord& r) { r.fire.fumes = 0.125; }, 3, true, "0.125"},
      {"rock temperature", ParamRockTemperature,
       [](BranchRecord& r) { r.data.m_dRockTemperature = 21.5; }, 1, true, "21.5"},
      {"line plot", ParamLinePlot, [](BranchRecord&) {}, 2, false, ""},
      {"two parameters", ParamDual, [](BranchRecord&) {}, 2, false, ""},
      {"none", ParamNone, [](BranchRecord&) {}, 2, false, ""},
  };
  for (const Case& c : cases) {
    BranchRecord record;
    record.data = MakeBranch(5, 1, 2);
    // Must follow MakeBranch, which assigns the whole of record.data and would wipe out the row's
    // values.
    c.set(record);
    // Starts non-empty so that a hidden parameter has to clear the text; starting from "", a call
    // that never touched it would pass as well.
    std::string text = "old";
    // The 0.005 is the limit for showing a gas concentration, compared by magnitude: 0.004 is
    // hidden, -0.006 is shown. Gas flow has its own limit of 1e-6, so -5e-7 is hidden whatever is
    // passed here.
    const ValueFormat format{c.decimals, 0.005};
    EXPECT_EQ(FormatBranchValue(record, c.parameter, format, text), c.shown) << c.name;
    EXPECT_EQ(text, c.text) << c.name;
  }
}

// Parameters are given as plain numbers, so renumbering them breaks these rows. Numbers 5 and 15
// share a name and a column, yet only 5 uses colour ranges.
TEST(BranchValuesTest, ParametersHaveTheirNamesAndColumns) {
  struct Case {
    int parameter;
    const char* name;
    // Empty for a parameter without a column, which may still have a name, as 6 and 7 do. For 11
    // and 26 both strings are empty.
    const char* column;
  };
  const Case cases[] = {{0, "Quantity", "Quantity"},
                        {5, "Resistance", "Resistance"},
                        {15, "Resistance", "Resistance"},
                        {6, "Branch Number", ""},
                        {7, "Line Plot", ""},
                        {9, "Gas Concentration", "Gas Concentration"},
                        {13, "None", ""},
                        {18, "Rock Temp.", "RockTemp"},
                        {19, "Methane Prod.", "CH4Prod"},
                        {24, "Temp at End", "End Temp"},
                        {11, "", ""},
                        {26, "", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(GetParameterName(c.parameter), c.name) << c.parameter;
    EXPECT_EQ(ValueColumnName(c.parameter), c.column) << c.parameter;
  }
  // Together with the next list this covers 0 to 25, each number once, so a new parameter belongs
  // in one of the two. A column does not imply ranges: 18 has one and is in the other list.
  for (int parameter : {0, 1, 2, 3, 4, 5, 8, 9, 10, 12, 16, 17, 19, 23, 24, 25})
    EXPECT_TRUE(UsesColourRanges(parameter)) << parameter;
  for (int parameter : {6, 7, 11, 13, 14, 15, 18, 20, 21, 22})
    EXPECT_FALSE(UsesColourRanges(parameter)) << parameter;
}

// Upper limits are inclusive: 10.0 still takes colour 3, and 10.01 moves on to 4. Above the last
// limit, as with 61.0, the result is 0.
TEST(BranchValuesTest, AValueTakesTheColourOfTheFirstRangeItDoesNotExceed) {
  ColorRanges ranges;
  ranges.maxima = {10, 20, 30, 40, 50, 60};
  // Paired with maxima by index. No entry is 0, so a result of 0 can only mean that no range
  // matched.
  ranges.colours = {3, 4, 5, 6, 7, 8};
  struct Case {
    double value;
    std::uint8_t colour;
  };
  // The value as displayed and without its sign: -15.0 counts as 15.
  for (const Case& c :
       {Case{0.0, 3}, Case{10.0, 3}, Case{10.01, 4}, Case{15.0, 4}, Case{60.0, 8}, Case{61.0, 0}})
    EXPECT_EQ(ranges.Classify(c.value), c.colour) << c.value;
  // A parameter without ranges: every value above 0 lies above every maximum.
  EXPECT_EQ(ColorRanges{}.Classify(5.0), 0);
}

TEST(BranchValuesTest, ACodeTakesTheColourOfItsFirstEntry) {
  BranchCodeColors table;
  // Code 2 stands at index 1 and again at index 3, with colours 4 and 6, so the lookup of 2 below
  // tells the first match from the last.
  table.codes = {1, 2, 5, 2, 9, 0, 0, 0};
  table.colours = {3, 4, 13, 6, 7, 0, 0, 0};
  EXPECT_EQ(table.ColorOf(2), 4);
  EXPECT_EQ(table.ColorOf(5), 13);
  EXPECT_EQ(table.ColorOf(9), 7);
  // A code missing from the table gives 0, the same result as a value above every range.
  EXPECT_EQ(table.ColorOf(77), 0);
}

}  // namespace
}  // namespace galv::test
