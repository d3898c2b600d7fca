// The texts of branch values written beside the branches: which table each type reads, the
// decimals of the grid column of the same name in the model's units, the sign rules and the
// contaminant threshold.
#include <string>

#include <gtest/gtest.h>

#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/result_format_area.h"
#include "document/settings_names.h"
#include "modeldb/model_info_set.h"
#include "tests/document/column_catalogue_frame.h"
#include "tests/document/current_model_fixture.h"

namespace galv::test {
namespace {

// Drives FormatBranchResult with a handful of branch rows and compares both the text it writes and
// the answer it returns. SetUp runs the base fixture first, then writes the units and the rows,
// and opens the document last, so the formatter meets them from its first call. Branch 2 has no
// results row, which separates a missing value (answer 0) from one hidden by the contaminant
// threshold (nonzero answer, text untouched).
class ResultFormatTest : public CurrentModelTest {
 protected:
  void SetUp() override {
    CurrentModelTest::SetUp();
    FileSql("UPDATE ModelInfo SET Units = 1");
    // -0.5 has a sign that must survive, and 0.012346 has more digits than the five shown, so it
    // has to round up to 0.01235.
    FileSql(
        "INSERT INTO BranchData (Row, [From], [To], [Calculated Resistance]) VALUES "
        "(1, 1, 2, -0.5), (2, 2, 3, 0.012346)");
    FileSql(
        "INSERT INTO BranchResults (BranchID, [From], [To], Quantity, [Pressure Drop], "
        "[Air Power Loss], [Operating Cost]) VALUES (1, 1, 2, -12.34, -250.56, 3.1, 1234.4)");
    // The gas values lie around the threshold of 0.005: 0.004 is hidden, 0.005 itself is shown,
    // and -0.02 passes because its size counts, not its sign.
    FileSql(
        "INSERT INTO Contaminants (BranchID, [From], [To], [Gas Flow Result], "
        "[Gas Concentration]) VALUES (1, 1, 2, -0.02, -0.02), (2, 2, 3, 0.004, 0.004), "
        "(3, 3, 4, 0.005, 0.005)");
    Open();
  }

  // Gives an empty text while the setting has no row, which lets a test see the moment the row
  // appears.
  std::string Setting() {
    return Scalar(
        "SELECT [Item Value] FROM MiscData WHERE [Item Name] = 'Contaminate Data "
        "Threshold'");
  }

  CatalogueFrame catalogue_;
};

struct FormatCase {
  int type;
  int branch;
  int answer;        // 0 or nonzero
  const char* text;  // "unchanged": the text keeps what it held
};

TEST_F(ResultFormatTest, EachTypeReadsItsValueWithItsColumnsDecimalsAndSignRule) {
  const FormatCase cases[] = {
      {ResultFormatArea::RESULT_TEXT_QUANTITY, 1, 1, "12.34"},  // the sign dropped
      {ResultFormatArea::RESULT_TEXT_PRESSURE_DROP, 1, 1, "250.6"},
      {ResultFormatArea::RESULT_TEXT_AIR_POWER_LOSS, 1, 1, "3.10"},
      {ResultFormatArea::RESULT_TEXT_OPERATING_COST, 1, 1, "1234"},
      {ResultFormatArea::RESULT_TEXT_RESISTANCE, 1, 1, "-0.50000"},  // the sign kept
      {ResultFormatArea::RESULT_TEXT_RESISTANCE, 2, 1, "0.01235"},
      {ResultFormatArea::RESULT_TEXT_NUMBER, 42, 1, "42"},
      {ResultFormatArea::RESULT_TEXT_NUMBER, 0, 1, ""},
      {ResultFormatArea::RESULT_TEXT_GAS_FLOW, 1, 1, "0.020"},
      {ResultFormatArea::RESULT_TEXT_GAS_CONCENTRATION, 1, 1, "-0.020"},
      // Below the threshold of 0.005: read, but nothing shown.
      {ResultFormatArea::RESULT_TEXT_GAS_FLOW, 2, 1, "unchanged"},
      {ResultFormatArea::RESULT_TEXT_GAS_CONCENTRATION, 2, 1, "unchanged"},
      {ResultFormatArea::RESULT_TEXT_GAS_CONCENTRATION, 3, 1, "0.005"},
      // No such value: branch 2 has no results row, branch 9 no row anywhere.
      {ResultFormatArea::RESULT_TEXT_QUANTITY, 2, 0, "unchanged"},
      {ResultFormatArea::RESULT_TEXT_RESISTANCE, 9, 0, "unchanged"},
      {ResultFormatArea::RESULT_TEXT_GAS_FLOW, 9, 0, "unchanged"},
      // Types without a value.
      {1, 1, 0, "unchanged"},
      {7, 1, 0, "unchanged"},
      {10, 1, 0, "unchanged"},
      {-1, 1, 0, "unchanged"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " of " + std::to_string(c.branch));
    // Set afresh for each case, so that text written by one case cannot pass for the result of the
    // next.
    std::string text = "unchanged";
    const int answer = doc_.ResultFormat().FormatBranchResult(c.type, c.branch, &text);
    EXPECT_EQ(answer != 0, c.answer != 0);
    EXPECT_EQ(text, c.text);
  }
}

TEST_F(ResultFormatTest, AnImperialModelTakesTheImperialDecimals) {
  Sql("UPDATE ModelInfo SET Units = 0");
  // The units were changed by SQL while the document was open, so the record set must read its row
  // again before the decimals can follow.
  doc_.Tables().GetModelInfoSet()->Rescan();
  std::string text;
  ASSERT_NE(
      doc_.ResultFormat().FormatBranchResult(ResultFormatArea::RESULT_TEXT_QUANTITY, 1, &text), 0);
  // One decimal here against two with Units 1, so 12.34 becomes 12.3; the gas flow goes the other
  // way, from three decimals to four.
  EXPECT_EQ(text, "12.3");
  ASSERT_NE(
      doc_.ResultFormat().FormatBranchResult(ResultFormatArea::RESULT_TEXT_GAS_FLOW, 1, &text), 0);
  EXPECT_EQ(text, "0.0200");
}

TEST_F(ResultFormatTest, TheThresholdSettingIsAddedOnTheFirstContaminantRequestAndThenRead) {
  std::string text;
  doc_.ResultFormat().FormatBranchResult(ResultFormatArea::RESULT_TEXT_QUANTITY, 1, &text);
  // A quantity has no use for the threshold, so the row must still be absent.
  EXPECT_EQ(Setting(), "");
  doc_.ResultFormat().FormatBranchResult(ResultFormatArea::RESULT_TEXT_GAS_CONCENTRATION, 1, &text);
  EXPECT_EQ(Setting(), "0.005000");
  EXPECT_FALSE(doc_.IsModified());

  // With the limit raised to 0.01, the 0.005 of branch 3 is read but no longer shown, so the
  // stored value is used and not the default.
  ASSERT_TRUE(doc_.SetMiscDouble(settings::kContaminantThreshold, 0.01, true));
  text = "unchanged";
  EXPECT_NE(doc_.ResultFormat().FormatBranchResult(ResultFormatArea::RESULT_TEXT_GAS_CONCENTRATION,
                                                   3, &text),
            0);
  EXPECT_EQ(text, "unchanged");
}

}  // namespace
}  // namespace galv::test
