// The value a branch of the three-dimensional view shows: each parameter's name and text.
#include <gtest/gtest.h>

#include "network/branch_record.h"
#include "networkviews/network_records.h"
#include "view3d/view3d_values.h"
#include "tests/views_support/forwarding_main_frame.h"

namespace galv::test {
namespace {

// A parameter is a plain number, and the table holds 0 to 26 in order plus -1, so both gaps and a
// number below the range are pinned to an empty name rather than a failure. Two numbers may share
// one name: 5 and 15 are both "Resistance", so the name cannot be turned back into a single
// parameter.
TEST(VisualValues, EachParameterHasTheNameOfItsRangesAndColumn) {
  const std::pair<int, const char*> names[] = {{0, "Quantity"},
                                               {1, "Velocity"},
                                               {2, "Pressure Drop"},
                                               {3, "Air Power Loss"},
                                               {4, "Operating Cost"},
                                               {5, "Resistance"},
                                               {6, "Branch Number"},
                                               {7, "Line Plot"},
                                               {8, "Gas Flow Result"},
                                               {9, "Gas Concentration"},
                                               {10, ""},
                                               {11, ""},
                                               {12, ""},
                                               {13, "None"},
                                               {14, "Airway"},
                                               {15, "Resistance"},
                                               {16, "Airflow"},
                                               {17, "Headloss"},
                                               {18, "Rock Temp."},
                                               {19, "Methane Prod."},
                                               {20, "Conductivity"},
                                               {21, "Diffusivity"},
                                               {22, "DeltaQ"},
                                               {23, "Avg Temp"},
                                               {24, "End Temp"},
                                               {25, "Fumes"},
                                               {26, ""},
                                               {-1, ""}};
  for (const auto& [parameter, name] : names)
    EXPECT_EQ(GetVisualParameterName(parameter), name) << parameter;
}

// The column catalogue's decimals: two for every column, three for Resistance; counts the
// questions.
class Decimals : public ForwardingMainFrame {
 public:
  // The answer hangs on the column's name alone; the second argument is ignored, so a wrong one
  // would not show up in these tests.
  int GetColumnPrecision(const std::string& column, int) override {
    ++asked;
    return column == "Resistance" ? 3 : 2;
  }
  int asked = 0;
};

// One record gives every field a value that can be told from its neighbours, so a parameter
// reading the wrong field fails. The table also fixes which results lose their sign and which keep
// it.
TEST(VisualValues, TheLabelTextOfEveryParameter) {
  Decimals decimals;
  CBranch b;
  // Differs from the sequence and the fire airway below, so parameter 6 must give 17 and parameter
  // 14 must give 4.
  b.m_nBranchID = 17;
  b.m_nSequence = 4;
  // The airway of a fire run is not the one shown: the place in [Row] order is.
  b.fireAirway_ = 9;
  // Negative on purpose: flow results are shown by size, so -12.345 with two decimals becomes
  // "12.35".
  b.m_dQuantity = -12.345;
  b.m_dVelocity = -2.5;
  // Must not be zero, or the velocity's text would be empty, as the last test shows.
  b.m_dArea = 4;
  b.m_dPressureDrop = -3.456;
  b.m_dAirPowerLoss = 1.5;
  b.m_dOperatingCost = -250;
  // Read by parameters 5 and 15 alike; with the three decimals of Resistance, both show "0.123".
  b.m_dCalculatedResistance = -0.12345;
  // Keeps its sign, unlike the flow results: -7.5 becomes "-7.50".
  b.m_dRockTemperature = -7.5;
  b.m_dCH4Production = 0.25;
  b.m_dConductivity = 2;
  b.m_dDiffusivity = 3;
  BranchRecord r;
  r.data = b;
  r.gasFlow = 0.5;
  // Shown as "0.25" although it lies below the limit of 0.005, so the limit is held against the
  // size and not the signed value.
  r.gasConcentration = -0.25;
  // The fire results keep their sign, so -4 becomes "-4.00".
  r.fire.airflow = -4;
  r.fire.headloss = 5;
  r.fire.deltaQ = -1;
  r.fire.averageTemperature = 30;
  r.fire.endTemperature = 31;
  r.fire.fumes = -0.5;
  // Parameters 7 and 13 have a name but no text, so a name does not promise a value.
  const std::pair<int, const char*> texts[] = {
      {0, "12.35"},  {1, "2.50"},   {2, "3.46"},  {3, "1.50"},   {4, "250.00"}, {5, "0.123"},
      {6, "17"},     {7, ""},       {8, "0.50"},  {9, "0.25"},   {10, ""},      {11, ""},
      {12, ""},      {13, ""},      {14, "4"},    {15, "0.123"}, {16, "-4.00"}, {17, "5.00"},
      {18, "-7.50"}, {19, "0.25"},  {20, "2.00"}, {21, "3.00"},  {22, "-1.00"}, {23, "30.00"},
      {24, "31.00"}, {25, "-0.50"}, {26, ""}};
  ColumnDecimals columns(1);
  for (const auto& [parameter, text] : texts)
    EXPECT_EQ(FormatVisualBranchValue(parameter, r, columns), text) << parameter;
  // Each column was asked for once, however often it was used.
  const int asked = decimals.asked;
  // Quantity was already formatted in the loop, so its decimals must come from what the same
  // ColumnDecimals object remembers.
  FormatVisualBranchValue(0, r, columns);
  EXPECT_EQ(decimals.asked, asked);
}

TEST(VisualValues, TextsThatAreEmptyForTheirBranch) {
  Decimals decimals;
  ColumnDecimals columns(1);
  BranchRecord r;
  // No number is shown for an ID of 0, where a plain conversion would give "0".
  r.data.m_nBranchID = 0;
  r.data.m_nSequence = -1;  // added since the records were read
  // Set so that a fall back from the missing sequence to the fire airway would show "3" and fail.
  r.data.fireAirway_ = 3;
  r.data.m_dArea = 0;
  // Empty rather than "0.00", which two decimals would make of so small a flow.
  r.gasFlow = 9e-7;
  r.gasConcentration = 0.004;
  r.fire.averageTemperature = 0;
  // Each number matches one field set above: 1 the area, 6 the ID, 8 and 9 the gas values, 14 the
  // sequence, 23 the average temperature.
  for (int parameter : {1, 6, 8, 9, 14, 23})
    EXPECT_EQ(FormatVisualBranchValue(parameter, r, columns), "") << parameter;
  // The gas concentration's limit is 0.005, whatever the model's threshold.
  r.gasConcentration = 0.005;
  // The limit itself counts as shown, and two decimals round 0.005 up to "0.01".
  EXPECT_EQ(FormatVisualBranchValue(9, r, columns), "0.01");
}

}  // namespace
}  // namespace galv::test
