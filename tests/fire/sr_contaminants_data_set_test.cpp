// The fire's contaminant and fire sources: adding, finding, the dialog's exchange with its log of
// changes, deletion, grid cells, row order, loading and unit conversion.
#include <gtest/gtest.h>

#include "fire/sr_contaminants_data_set.h"
#include "tests/fire/fire_tables_fixture.h"

namespace galv::test {
namespace {

// Opens the sources' data set after the base fixture's SetUp, since the set holds a pointer to the
// db_ found there. Tests that insert rows through db_ call Requery before using the set.
class SourcesTest : public FireTablesTest {
 protected:
  void SetUp() override {
    FireTablesTest::SetUp();
    set_.Open();
  }

  CSRContaminantsDataSet set_{&db_};
};

TEST_F(SourcesTest, ANewSourceBelongsToItsBranchAndWaitsForItsRow) {
  const std::int32_t first = set_.AddNew(12);
  const std::int32_t second = set_.AddNew(15);
  EXPECT_GT(second, first);
  // The row number of -1 marks a source that has no place in the grid yet; RenumberRows or
  // ReorderRows gives it one.
  EXPECT_EQ(Scalar("SELECT BranchID || ' ' || Row || ' ' || [Flow Rate] FROM"
                   " [Sorvanta Contaminants] WHERE RecordID = " +
                   std::to_string(first)),
            "12 -1 0.0");
  EXPECT_EQ(set_.FindByBranchID(15), second);
  // A search by branch answers with a record ID, so its miss is -1, while FindRecord answers 1 or
  // 0.
  EXPECT_EQ(set_.FindByBranchID(99), -1);
  EXPECT_EQ(set_.FindRecord(first), 1);
  EXPECT_EQ(set_.FindRecord(first + 100), 0);
  EXPECT_EQ(set_.SetBranchID(second, 16), 1);
  EXPECT_EQ(set_.FindByBranchID(16), second);
  EXPECT_EQ(set_.SetBranchID(first + 100, 1), 0);
}

TEST_F(SourcesTest, TheDialogsChangesAreStoredAndLoggedAsTheyWere) {
  const std::int32_t id = set_.AddNew(7);
  SRContaminantsDialogData dialog;
  ASSERT_EQ(set_.FillDialog(id, dialog), 1);
  dialog.from = 12;
  dialog.to = 13;
  // The log is optional here. This call stores 12 and 13 first, so that the next one has a known
  // old value to log.
  ASSERT_EQ(set_.UpdateFromDialog(id, dialog, nullptr), 1);
  // Only From changes from 12 to 15.
  dialog.from = 15;
  FieldValueLists log;
  EXPECT_EQ(set_.UpdateFromDialog(id, dialog, &log), 1);
  // To still holds 13 and is sent again, but a column whose value is the same must not appear in
  // the log.
  EXPECT_EQ(log.names, std::vector<std::string>{"From"});
  EXPECT_EQ(log.oldValues, std::vector<std::string>{"12"});
  EXPECT_EQ(log.newValues, std::vector<std::string>{"15"});
  // Unchanged: nothing stored, nothing logged.
  log.Clear();
  EXPECT_EQ(set_.UpdateFromDialog(id, dialog, &log), 0);
  EXPECT_TRUE(log.IsEmpty());
  // Several columns, in the exchange's order, the numbers as exactly as they are stored.
  dialog.flowRate = 1.0 / 3.0;
  dialog.description = "Belt fire";
  dialog.leadTime = 5;
  EXPECT_EQ(set_.UpdateFromDialog(id, dialog, &log), 1);
  // The order of the names is that of the exchange, not of the assignments above: Lead Time was
  // set last but is logged before Description.
  EXPECT_EQ(log.names, (std::vector<std::string>{"Flow Rate", "Lead Time", "Description"}));
  EXPECT_EQ(log.oldValues, (std::vector<std::string>{"0", "0", ""}));
  // Comparing the parsed text with 1.0 / 3.0 requires the log to write enough digits; a text such
  // as 0.333333 would fail.
  EXPECT_DOUBLE_EQ(std::stod(log.newValues[0]), 1.0 / 3.0);
  SRContaminantsDialogData reread;
  ASSERT_EQ(set_.FillDialog(id, reread), 1);
  EXPECT_EQ(reread.description, "Belt fire");
  EXPECT_EQ(reread.from, 15);
  EXPECT_DOUBLE_EQ(reread.flowRate, 1.0 / 3.0);
  EXPECT_EQ(set_.FillDialog(id + 1, reread), 0);
  EXPECT_EQ(set_.UpdateFromDialog(id + 1, dialog, &log), 0);
}

TEST_F(SourcesTest, DeletingGivesTheBranchAndEmptiesTheLog) {
  const std::int32_t id = set_.AddNew(42);
  FieldValueLists log;
  // The entry put in beforehand shows that a deletion clears what the log held, rather than adding
  // to it.
  log.Append("x", "1", "2");
  std::int32_t branch = 0;
  // Unlike UpdateFromDialog, DeleteRecord needs a log: without one it gives 0 and the row stays,
  // as the count shows.
  EXPECT_EQ(set_.DeleteRecord(id, &branch, nullptr), 0);
  EXPECT_EQ(Scalar("SELECT count(*) FROM [Sorvanta Contaminants]"), "1");
  EXPECT_EQ(set_.DeleteRecord(id, &branch, &log), 1);
  EXPECT_EQ(branch, 42);
  EXPECT_TRUE(log.IsEmpty());
  EXPECT_EQ(Scalar("SELECT count(*) FROM [Sorvanta Contaminants]"), "0");
  EXPECT_EQ(set_.DeleteRecord(id, &branch, &log), 0);
}

TEST_F(SourcesTest, GridCellsAnswerOnlyTheirColumnsByExactName) {
  const std::int32_t id = set_.AddNew(3);
  SRContaminantsDialogData dialog;
  dialog.flowRate = 2.5;
  dialog.leadTime = 4;
  dialog.description = "Diesel";
  set_.UpdateFromDialog(id, dialog, nullptr);
  // The names must match in case as well, so "flow rate" gets 0. RecordID is a real column of the
  // table but not one the grid may ask for, and it is refused like an unknown name.
  const struct {
    const char* column;
    int answer;
    const char* text;
  } cases[] = {
      {"Flow Rate", 1, "2.5"}, {"Lead Time", 1, "4"}, {"Description", 1, "Diesel"},
      {"BranchID", 1, "3"},    {"Row", 1, "-1"},      {"flow rate", 0, ""},
      {"RecordID", 0, ""},     {"Nothing", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    // A new cell for every case keeps the text of one answer from passing for that of the next.
    CellValue cell;
    EXPECT_EQ(set_.GetColumnValue(c.column, id, cell), c.answer);
    EXPECT_EQ(cell.text, c.text);
  }
  CellValue cell;
  EXPECT_EQ(set_.GetColumnValue("Flow Rate", id + 1, cell), 0);
}

TEST_F(SourcesTest, RowsAreRenumberedAndReorderedForTheGrid) {
  db_.Execute(
      "INSERT INTO [Sorvanta Contaminants] (RecordID, BranchID, Row) VALUES (5, 1, 7), (6, 2, 3),"
      " (8, 3, 9)");
  // The rows went in through db_, so the set has to query again before it can work on them.
  set_.Requery();
  std::vector<std::int32_t> ids;
  EXPECT_EQ(set_.RenumberRows(ids), 1);
  // The old row numbers 3, 7 and 9 belong to records 6, 5 and 8. The IDs come back in that order
  // and the rows close up to 1, 2 and 3.
  EXPECT_EQ(ids, (std::vector<std::int32_t>{6, 5, 8}));
  EXPECT_EQ(QueryColumn(db_,
                        "SELECT RecordID || ':' || Row FROM [Sorvanta Contaminants]"
                        " ORDER BY RecordID"),
            (std::vector<std::string>{"5:2", "6:1", "8:3"}));
  // A record's place in the list decides its row, so 8 comes first and 5 last.
  EXPECT_EQ(set_.ReorderRows({8, 6, 5}), 1);
  EXPECT_EQ(QueryColumn(db_, "SELECT RecordID FROM [Sorvanta Contaminants] ORDER BY Row"),
            (std::vector<std::string>{"8", "6", "5"}));
  std::vector<CSRContaminant> loaded;
  EXPECT_EQ(set_.LoadContaminants(loaded), 1);
  ASSERT_EQ(loaded.size(), 3u);
  EXPECT_EQ(loaded[0].m_nRecordID, 8);
  // Loading follows the rows, so the last source is record 5, which was inserted with branch 1.
  EXPECT_EQ(loaded[2].m_nBranchID, 1);
  EXPECT_EQ(set_.ReorderRows({}), 0);
}

TEST_F(SourcesTest, ConversionTakesTheFlowsAndHeatsBetweenTheUnitSystems) {
  std::vector<CSRContaminant> none;
  EXPECT_EQ(set_.LoadContaminants(none), 1);
  EXPECT_TRUE(none.empty());
  // The three answers differ: 0 for nothing to convert, -1 for an unknown unit system, 1 for a
  // conversion done.
  EXPECT_EQ(set_.ConvertUnits(1, nullptr), 0);  // an empty table
  // The flows are chosen to give round metric values: 2118.88 / 2118.88 is 1 and 4237.76 / 2118.88
  // is 2. Concentration and Lead Time are filled in to show that they stay as they are.
  db_.Execute(
      "INSERT INTO [Sorvanta Contaminants] (BranchID, [Flow Rate], [Reference Q],"
      " [Heat Transfer], [Heat Production], Concentration, [Lead Time]) VALUES"
      " (1, 2118.88, 4237.76, 100, 1, 5, 3)");
  set_.Requery();
  EXPECT_EQ(set_.ConvertUnits(2, nullptr), -1);
  EXPECT_EQ(set_.ConvertUnits(1, nullptr), 1);
  std::vector<CSRContaminant> metric;
  set_.LoadContaminants(metric);
  ASSERT_EQ(metric.size(), 1u);
  EXPECT_DOUBLE_EQ(metric[0].m_dFlowRate, 1.0);
  EXPECT_DOUBLE_EQ(metric[0].m_dReferenceQ, 2.0);
  EXPECT_DOUBLE_EQ(metric[0].m_dHeatTransfer, 100 * 0.0175842);
  EXPECT_DOUBLE_EQ(metric[0].m_dHeatProduction, 54.757);
  EXPECT_DOUBLE_EQ(metric[0].m_dConcentration, 5.0);
  EXPECT_EQ(metric[0].m_nLeadTime, 3);
  EXPECT_EQ(set_.ConvertUnits(0, nullptr), 1);
  std::vector<CSRContaminant> imperial;
  set_.LoadContaminants(imperial);
  EXPECT_DOUBLE_EQ(imperial[0].m_dFlowRate, 2118.88);
  // The way back may leave a rounding error in the last digits, so the heats are compared within a
  // tolerance.
  EXPECT_NEAR(imperial[0].m_dHeatTransfer, 100.0, 1e-9);
  EXPECT_NEAR(imperial[0].m_dHeatProduction, 1.0, 1e-12);
}

}  // namespace
}  // namespace galv::test
