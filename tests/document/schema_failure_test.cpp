// A table that cannot be created answers failure after one message with the engine's text, and
// leaves nothing behind: no table, nothing of one, and no change to what was there.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fantables/fan_curve_point_table.h"
#include "document/schema/fire_tables.h"
#include "document/schema/model_tables.h"
#include "document/schema/sequence_list_table.h"
#include "platform/dao/table_definition.h"
#include "platform/dao/table_helpers.h"
#include "tests/document/schema_test_fixture.h"

namespace galv::test {
namespace {

using Texts = std::vector<std::string>;

// Provokes failures while tables are created, looked up or dropped, and checks the answer, the
// messages the host recorded and what the database holds afterwards. The faults come from
// duplicate tables, a read-only file, unusable column definitions, refused names, a table in use
// and a closed database. Messages gather in host_.messages over a whole test, so a count is a
// running total unless the list is cleared first.
class SchemaFailureTest : public SchemaTest {};

TEST_F(SchemaFailureTest, CreatingATableThatExistsShowsTheEngineMessageOnceAndKeepsTheTable) {
  ASSERT_TRUE(CreateModelInfoTable(db_));
  db_.Execute("INSERT INTO [ModelInfo] ([Title]) VALUES ('Mine A')");
  EXPECT_FALSE(CreateModelInfoTable(db_));
  EXPECT_EQ(MessageTexts(), Texts{"Table 'ModelInfo' already exists."});
  // Shown as every fault of the database is, by the one reporter.
  EXPECT_EQ(host_.messages[0].type, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
  // The eleven columns and the stored title show that the refused second creation neither replaced
  // nor emptied the table.
  EXPECT_EQ(ColumnNames("ModelInfo").size(), 11u);
  EXPECT_EQ(Scalar("SELECT [Title] FROM [ModelInfo]"), "Mine A");
}

TEST_F(SchemaFailureTest, TablesCreatedOnlyWhenMissingAnswerFalseWithoutAMessageWhenPresent) {
  // These creators treat a table that is present as a normal case, unlike CreateModelInfoTable
  // above, so their false means "nothing created" and not "failed".
  const std::pair<const char*, bool (*)(CDaoDatabase&)> creators[] = {
      {"BranchTemplateData", &CreateBranchTemplateDataTable},
      {"OKARTTSequenceLists", &CreateOKARSequenceListsTable},
      {"SorvaRecircPathData", &CreateSorvaRecircPathTable},
      {"Sorva CC Parameters", &CreateSorvaCCParametersTable},
  };
  for (const auto& [table, create] : creators) {
    SCOPED_TRACE(table);
    EXPECT_TRUE(create(db_));
    const size_t columns = ColumnNames(table).size();
    EXPECT_FALSE(create(db_));
    EXPECT_EQ(ColumnNames(table).size(), columns);
  }
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(SchemaFailureTest, ANewModelOnAReadOnlyFileStopsAtTheFirstTableWithOneMessage) {
  Reopen(/*readOnly=*/true);
  EXPECT_FALSE(CreateModelTables(db_));
  // A single message proves that the run ends at the first refusal; the fire tables below go on
  // and report each of their twenty.
  EXPECT_EQ(MessageTexts(), Texts{"Cannot update. Database or object is read-only."});
  EXPECT_TRUE(TableNames().empty());
}

TEST_F(SchemaFailureTest, TheFireTablesOnAReadOnlyFileChangeNothing) {
  Reopen(/*readOnly=*/true);
  bool recordAdded = false;
  FireTableCallbacks callbacks;
  // The record belongs in the parameters table, so it must not be requested when that table could
  // not be created.
  callbacks.addParametersRecord = [&] { recordAdded = true; };
  EXPECT_EQ(CreateSorvaTables(db_, callbacks), 0);
  EXPECT_FALSE(recordAdded);
  EXPECT_TRUE(TableNames().empty());
  EXPECT_EQ(host_.messages.size(), 20u);  // one per table, each with the engine's text
  for (const RecordedMessage& m : host_.messages)
    EXPECT_EQ(m.text, "Cannot update. Database or object is read-only.");
}

TEST_F(SchemaFailureTest, AColumnThatCannotBeCreatedLeavesNoTableBehind) {
  struct Case {
    const char* what;
    std::vector<ColumnDefinition> columns;
    const char* message;
  };
  // Row and row collide in the second case because field names are compared without regard to
  // case.
  const Case cases[] = {
      {"a default that does not suit the type",
       {AutoNumberKey("ID"),
        {"Row", dbLong, kRequiredColumn, "minus one"},
        {"Note", dbText, kOptionalColumn}},
       "The default value 'minus one' does not suit the type of the field 'Row'."},
      {"a column named twice",
       {{"Row", dbLong, kRequiredColumn, "-1"}, {"row", dbDouble, kOptionalColumn, "0.0"}},
       "Cannot define field 'row' more than once."},
      {"two AutoNumber columns",
       {AutoNumberKey("ID"), AutoNumberKey("Other")},
       "A table can have only one AutoNumber field."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the messages of the earlier cases would count towards the one expected here.
    host_.messages.clear();
    EXPECT_FALSE(CreateTableFromDefinition(db_, TableDefinition{"Broken", c.columns}));
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_EQ(host_.messages[0].text, c.message);
    EXPECT_FALSE(db_.TableExists("Broken"));
  }
}

TEST_F(SchemaFailureTest, ANameTheEngineRefusesIsReportedWhenTheDefinitionIsMade) {
  EXPECT_EQ(CreateTableDefChecked(db_, "Fan[Curve]"), nullptr);
  EXPECT_FALSE(CreateFanCurvePointTable(db_, "Points.7"));
  EXPECT_FALSE(CreateFanCurvePointTable(db_, ""));
  EXPECT_EQ(host_.messages.size(), 3u);
  EXPECT_TRUE(TableNames().empty());
}

TEST_F(SchemaFailureTest, APointTableNameEntersTheDatabaseOnlyAsAName) {
  ASSERT_TRUE(CreateModelInfoTable(db_));
  // The quote, semicolon and dashes must be taken as plain characters of the name; ModelInfo still
  // has to exist after the call.
  const std::string odd = "Curve\"; DROP TABLE ModelInfo; --";
  EXPECT_TRUE(CreateFanCurvePointTable(db_, odd));
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_TRUE(db_.TableExists("ModelInfo"));
  EXPECT_EQ(ColumnNames(odd),
            (Texts{"FanPointID", "Quantity", "Pressure", "Efficiency", "Description"}));
}

TEST_F(SchemaFailureTest, DroppingATableAnswersFailureWhenItCannotBeDropped) {
  ASSERT_TRUE(CreateFanCurvePointTable(db_, FanCurvePointTableName(3)));
  {
    // The open recordset keeps the table in use, so the drop is refused. Leaving the block
    // destroys the recordset, and the same call then succeeds.
    CDaoRecordset open(&db_);
    open.Open(dbOpenDynaset, "[FanCurvePointTable3]");
    EXPECT_FALSE(DeleteTableDef(db_, "FanCurvePointTable3"));
    EXPECT_TRUE(db_.TableExists("FanCurvePointTable3"));
  }
  EXPECT_TRUE(DeleteTableDef(db_, "FanCurvePointTable3"));
  EXPECT_FALSE(db_.TableExists("FanCurvePointTable3"));
  EXPECT_FALSE(DeleteTableDef(db_, "FanCurvePointTable3"));
  // One message is from the refused drop and one from dropping a table already gone; the
  // successful drop between them adds none.
  ASSERT_EQ(host_.messages.size(), 2u);
  EXPECT_EQ(host_.messages[1].text, "Item not found in this collection.");
}

TEST_F(SchemaFailureTest, AnEngineFailureOtherThanNotFoundCountsAsAnExistingTable) {
  EXPECT_FALSE(TableExists(db_, "ModelInfo"));
  EXPECT_TRUE(host_.messages.empty());
  db_.Close();
  EXPECT_TRUE(TableExists(db_, "ModelInfo"));  // nothing is created over an unknown state
  EXPECT_EQ(host_.messages.size(), 1u);
  // The creator fails as well and adds just one message to the one from the lookup.
  EXPECT_FALSE(CreateSorvaCommonTable(db_));
  EXPECT_EQ(host_.messages.size(), 2u);
}

}  // namespace
}  // namespace galv::test
