// The model's fan-curve point tables through the document: creation, the upgrade of older
// tables, the id-based readers for curves with, without and with unknown point tables, the
// curve editor's preparation, point-table names the program did not write, and the deletion of
// a curve with the point table its header names (with its undo and redo).
#include <gtest/gtest.h>

#include "document/fan_area.h"
#include "document/fan_curve_area.h"
#include "document/model_tables.h"
#include "fantables/fan_curve_point_table.h"
#include "fantables/fan_curve_point_table_set.h"
#include "fantables/fan_curve_point_tables.h"
#include "fantables/fan_curve_set.h"
#include "fantables/fan_curve_strings.h"
#include "modeldb/model_info_set.h"
#include "platform/text/number_text.h"
#include "tests/document/fan_document_fixture.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;

class CurvePointsDocTest : public FanDocumentTest {
 protected:
  // A curve header naming that point table, as a model from elsewhere may.
  std::int32_t CurveNaming(const std::string& table) {
    std::string own;
    const std::int32_t curve = doc_.Tables().GetFanCurveSet()->AddCurve(own);
    doc_.GetDatabase()->Execute("UPDATE FanCurveData SET FanCurvePointTableName = '" + table +
                                "' WHERE FanCurveID = " + FormatInt(curve));
    doc_.Tables().GetFanCurveSet()->Requery();
    return curve;
  }

  // Moves the curve's point table, its points with it, to the name given and makes the header
  // name it.
  void MovePointTable(std::int32_t curve, const std::string& table) {
    const std::string own = "FanCurvePointTable" + FormatInt(curve);
    doc_.GetDatabase()->Execute("ALTER TABLE [" + own + "] RENAME TO [" + table + "]");
    doc_.GetDatabase()->Execute("UPDATE FanCurveData SET FanCurvePointTableName = '" + table +
                                "' WHERE FanCurveID = " + FormatInt(curve));
    doc_.Tables().GetFanCurveSet()->Requery();
  }
  bool Exists(const std::string& table) { return doc_.GetDatabase()->TableExists(table); }
  std::string HeaderTable(std::int32_t curve) {
    return doc_.Tables().GetFanCurveSet()->GetPointTableName(curve);
  }
};

TEST_F(CurvePointsDocTest, PointTablesAreCreatedUnderTheNameGivenQuoted) {
  doc_.SetModifiedFlag(false);
  EXPECT_TRUE(doc_.FanCurves().CreateFanCurvePointTable("FanCurvePointTable5"));
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_FALSE(doc_.FanCurves().CreateFanCurvePointTable("FanCurvePointTable5"));  // exists: shown
  EXPECT_EQ(host_.messages.size(), 1u);
  // A name written as SQL is a name: the table is made under it, nothing else happens.
  EXPECT_TRUE(doc_.FanCurves().CreateFanCurvePointTable("Points; DROP TABLE BranchData"));
  EXPECT_TRUE(doc_.GetDatabase()->TableExists("Points; DROP TABLE BranchData"));
  EXPECT_TRUE(doc_.GetDatabase()->TableExists("BranchData"));
  // One the database would read as another name is refused.
  EXPECT_FALSE(doc_.FanCurves().CreateFanCurvePointTable(" Points"));
  EXPECT_TRUE(host_.Showed(IDS_POINT_TABLE_NAME_REFUSED));
  EXPECT_FALSE(doc_.GetDatabase()->TableExists("Points"));
}

TEST_F(CurvePointsDocTest, TheReadersByCurveIdAnswerForMissingEmptyAndFilledCurves) {
  const std::int32_t fan = PlaceFan(AddBranch(1, 2));
  const std::int32_t empty = GiveCurve(fan, {});
  const std::int32_t filled = GiveCurve(fan, {{3.0, 10.0, 70.0, "p"}, {2.5, 20.0, 72.5, "q"}});
  struct Case {
    std::int32_t curve;
    std::int32_t count;
    int answer;
    size_t texts;
  };
  const Case cases[] = {{filled, 2, 1, 2}, {empty, 0, 1, 0}, {filled + 10, 0, 0, 0}, {-1, 0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(doc_.FanCurves().GetFanCurvePointCount(c.curve), c.count) << c.curve;
    CFan record;
    EXPECT_EQ(doc_.FanCurves().LoadFanCurvePoints(c.curve, record), c.answer);
    EXPECT_EQ(record.m_points.size(), c.texts);
  }
  // An unknown curve is no error.
  EXPECT_TRUE(host_.messages.empty());
  // The texts of the points, from the table the header names.
  std::unique_ptr<CFanCurvePointTableSet> points =
      doc_.GetFanCurvePointSet(doc_.Tables().GetFanCurveSet()->GetPointTableName(filled));
  ASSERT_NE(points, nullptr);
  Strings pressures, quantities, efficiencies, descriptions;
  ASSERT_TRUE(points->GetPointStrings(pressures, quantities, efficiencies, descriptions));
  EXPECT_EQ(pressures, (Strings{"3.000", "2.500"}));
  EXPECT_EQ(quantities, (Strings{"10.00", "20.00"}));
  EXPECT_EQ(efficiencies, (Strings{"70", "72"}));  // 72.5 held in binary exactly: to even
  EXPECT_EQ(descriptions, (Strings{"p", "q"}));
}

TEST_F(CurvePointsDocTest, AnOlderPointTableIsUpgradedTheFirstTimeItIsOpened) {
  const std::int32_t curve = CurveNaming("FanCurvePointTable77");
  doc_.GetDatabase()->Execute(
      "CREATE TABLE FanCurvePointTable77 (FanPointID INTEGER PRIMARY KEY AUTOINCREMENT, "
      "Quantity REAL DEFAULT 0.0, Pressure REAL DEFAULT 0.0, Description TEXT)");
  doc_.GetDatabase()->Execute(
      "INSERT INTO FanCurvePointTable77 (Quantity, Pressure) VALUES (5, 2), (9, 1)");
  EXPECT_EQ(doc_.FanCurves().GetFanCurvePointCount(curve), 2);
  EXPECT_EQ(CurvePoints(curve), "5@2/65 9@1/65");
  doc_.GetDatabase()->Execute("UPDATE FanCurvePointTable77 SET Efficiency = 80");
  EXPECT_FALSE(UpgradeFanCurvePointTable(*doc_.GetDatabase(), "FanCurvePointTable77"));
  EXPECT_EQ(CurvePoints(curve), "5@2/80 9@1/80");
  EXPECT_TRUE(host_.messages.empty());
}

// A model whose curve names its point table otherwise than this program does ("Points A") used to
// give the curve no points, with a refusal: the table is read whatever its name.
TEST_F(CurvePointsDocTest, AModelsPointTableIsReadWhateverItsName) {
  doc_.GetDatabase()->Execute("UPDATE ModelInfo SET Units = 1");
  doc_.Tables().GetModelInfoSet()->Requery();
  const std::int32_t curve = CurveNaming("Points A");
  ASSERT_TRUE(galv::CreateFanCurvePointTable(*doc_.GetDatabase(), "Points A"));
  doc_.GetDatabase()->Execute(
      "INSERT INTO [Points A] (Quantity, Pressure, Efficiency, Description) VALUES "
      "(4, 2, 80, 'duty'), (2, 3, 70, '')");
  EXPECT_EQ(doc_.FanCurves().GetFanCurvePointCount(curve), 2);
  EXPECT_EQ(CurvePoints(curve), "2@3/70 4@2/80");
  FanCurveDialogData dialog;
  EXPECT_TRUE(doc_.FanCurves().LoadFanCurveIntoDlg(curve, dialog));
  ASSERT_EQ(dialog.points.rows.size(), 2u);
  EXPECT_EQ(dialog.points.rows[1], (FanCurvePointGrid::Row{"4.00", "2.000", "80", "10", "duty"}));
  EXPECT_TRUE(host_.messages.empty());
}

// A curve naming another table of the model is read as the engine reads it: the table is no
// point table and the open fails with the engine's description. The table is not given an
// Efficiency column (the model's branch table used to get one), and removing the curve never
// drops it.
TEST_F(CurvePointsDocTest, AModelNamingAnotherTableReadsNoPointsAndLeavesThatTableAlone) {
  const std::int32_t curve = CurveNaming("BranchData");
  const std::string columns = Scalar("SELECT COUNT(*) FROM pragma_table_info('BranchData')");
  EXPECT_EQ(doc_.FanCurves().GetFanCurvePointCount(curve), 0);
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_NE(host_.messages[0].stringId, IDS_POINT_TABLE_NAME_REFUSED);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM pragma_table_info('BranchData')"), columns);
  EXPECT_FALSE(UpgradeFanCurvePointTable(*doc_.GetDatabase(), "BranchData"));
  // Removing the curve never drops the table it names.
  EXPECT_TRUE(doc_.FanCurves().DropFanCurve(curve, -1, nullptr));
  EXPECT_TRUE(doc_.GetDatabase()->TableExists("BranchData"));
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FanCurveData"), "0");
}

TEST_F(CurvePointsDocTest, AMissingPointTableIsReportedWithoutEndingTheRun) {
  const std::int32_t curve = CurveNaming("FanCurvePointTable404");
  CFan record;
  EXPECT_EQ(doc_.FanCurves().LoadFanCurvePoints(curve, record), 0);
  EXPECT_EQ(host_.messages.size(), 1u);
}

TEST_F(CurvePointsDocTest, TheCurveEditorGetsTheUnitsHeaderAndPoints) {
  doc_.GetDatabase()->Execute("UPDATE ModelInfo SET Units = 1");
  doc_.Tables().GetModelInfoSet()->Requery();
  const std::int32_t fan = PlaceFan(AddBranch(1, 2));
  const std::int32_t curve = GiveCurve(fan, {{2.0, 4.0, 80.0, "duty"}});
  FanCurveDialogData dialog;
  for (std::int32_t none : {0, -1}) {
    dialog.hasCurve = true;
    EXPECT_TRUE(doc_.FanCurves().LoadFanCurveIntoDlg(none, dialog));
    EXPECT_FALSE(dialog.hasCurve);
    EXPECT_EQ(dialog.units, 1);
    EXPECT_TRUE(dialog.points.rows.empty());
    EXPECT_EQ(dialog.name, "");
  }
  EXPECT_TRUE(doc_.FanCurves().LoadFanCurveIntoDlg(curve, dialog));
  EXPECT_TRUE(dialog.hasCurve);
  EXPECT_EQ(dialog.name, "Axial");
  EXPECT_EQ(dialog.setting, "blade 25");
  EXPECT_EQ(dialog.originalDensity, 1.2);
  ASSERT_EQ(dialog.points.rows.size(), 1u);
  EXPECT_EQ(dialog.points.rows[0], (FanCurvePointGrid::Row{"4.00", "2.000", "80", "10", "duty"}));
}

TEST_F(CurvePointsDocTest, ARemovedCurveTakesItsPointTableAndTheFansLinkWithIt) {
  const std::int32_t fan = PlaceFan(AddBranch(1, 2));
  const std::int32_t curve = GiveCurve(fan, {{2.0, 4.0, 80.0, ""}});
  const std::string table = doc_.Tables().GetFanCurveSet()->GetPointTableName(curve);
  FieldValueLists element;
  EXPECT_FALSE(doc_.FanCurves().DropFanCurve(curve + 1, fan, &element));
  ASSERT_TRUE(doc_.FanCurves().DropFanCurve(curve, fan, &element));
  EXPECT_FALSE(doc_.GetDatabase()->TableExists(table));
  EXPECT_EQ(doc_.Tables().GetFanInputDataSet()->GetFanCurveID(fan), -1);
  EXPECT_FALSE(element.IsEmpty());

  CFan points;
  points.m_points = {{1.0, 3.0, 60.0, "back"}};
  const std::int32_t again =
      doc_.FanCurves().RecreateFanCurve(element.names, element.oldValues, &points, fan);
  ASSERT_GT(again, curve);
  EXPECT_EQ(doc_.Tables().GetFanInputDataSet()->GetFanCurveID(fan), again);
  EXPECT_EQ(CurvePoints(again), "3@1/60");
  EXPECT_EQ(Scalar("SELECT Name FROM FanCurveData"), "Axial");
}

// Deleting a curve drops the point table its header names, under whatever name; Undo brings the
// curve back with its points in a point table of the new curve's own name, and Redo drops that.
TEST_F(CurvePointsDocTest, DeletingACurveDropsTheTableItsHeaderNamesAndUndoRedoFollow) {
  // Used to: only a table of the curve's own name went, so "Custom Points" stayed in the model.
  for (const std::string table : {"", "Custom Points", "points; DROP TABLE BranchData"}) {
    SCOPED_TRACE(table);
    const std::int32_t fan = PlaceFan(AddBranch(1, 2));
    const std::int32_t curve = GiveCurve(fan, {{2.0, 10.0, 70.0, "a"}, {1.0, 20.0, 75.0, "b"}});
    const std::string named = table.empty() ? HeaderTable(curve) : table;
    if (!table.empty()) MovePointTable(curve, table);
    ASSERT_EQ(HeaderTable(curve), named);

    ASSERT_TRUE(doc_.FanCurves().DeleteFanCurve(curve, fan));
    EXPECT_FALSE(Exists(named));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FanCurveData WHERE FanCurveID = " + FormatInt(curve)),
              "0");
    EXPECT_EQ(doc_.Fans().GetFanCurveID(fan), -1);
    ASSERT_EQ(Stacks().PeekUndo()->m_nActionID, IDS_UNDO_DELETE_FAN_CURVE);

    ASSERT_TRUE(doc_.UndoLast());
    const std::int32_t again = doc_.Fans().GetFanCurveID(fan);
    ASSERT_GT(again, curve);
    EXPECT_EQ(CurvePoints(again), "10@2/70 20@1/75");
    EXPECT_EQ(HeaderTable(again), "FanCurvePointTable" + FormatInt(again));
    EXPECT_TRUE(Exists(HeaderTable(again)));
    EXPECT_EQ(Exists(named), named == HeaderTable(again));
    std::string name, setting, comments;
    ASSERT_TRUE(doc_.FanCurves().GetFanCurveNames(again, name, setting, comments));
    EXPECT_EQ(name, "Axial");

    const std::string restored = HeaderTable(again);
    ASSERT_TRUE(doc_.RedoLast());
    EXPECT_FALSE(Exists(restored));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FanCurveData WHERE FanCurveID = " + FormatInt(again)),
              "0");
    EXPECT_EQ(doc_.Fans().GetFanCurveID(fan), -1);
    EXPECT_TRUE(Exists("BranchData"));
    EXPECT_TRUE(host_.messages.empty());
  }
}

// A header naming a table that is another curve's, or no point table at all, deletes nothing of
// it: that table and the other curve's points stay. The table of the deleted curve's own name
// goes instead.
TEST_F(CurvePointsDocTest, DeletingACurveSparesATableThatIsNotItsOwn) {
  struct Case {
    const char* what;
    // The other curve's point table is moved to this name ("" keeps the usual one); the deleted
    // curve's header names the table of this name ("" the other curve's table).
    const char* otherTable;
    const char* namedByDeleted;
    // Shown: a model table cannot be read as points; nothing else is.
    size_t messages;
  };
  const Case cases[] = {
      {"another curve's header names it", "", "", 0},
      {"another curve's header names it, under a name of its own", "Kept Points", "", 0},
      {"a model table", "", "BranchData", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::int32_t otherFan = PlaceFan(AddBranch(3, 4));
    const std::int32_t other = GiveCurve(otherFan, {{3.0, 5.0, 60.0, ""}});
    if (*c.otherTable != '\0') MovePointTable(other, c.otherTable);
    const std::int32_t fan = PlaceFan(AddBranch(1, 2));
    const std::int32_t curve = GiveCurve(fan, {{2.0, 10.0, 70.0, ""}});
    const std::string own = HeaderTable(curve);
    const std::string spared = *c.namedByDeleted != '\0' ? c.namedByDeleted : HeaderTable(other);
    doc_.GetDatabase()->Execute("UPDATE FanCurveData SET FanCurvePointTableName = '" + spared +
                                "' WHERE FanCurveID = " + FormatInt(curve));
    doc_.Tables().GetFanCurveSet()->Requery();
    const std::string branchColumns =
        Scalar("SELECT COUNT(*) FROM pragma_table_info('BranchData')");
    host_.messages.clear();

    ASSERT_TRUE(doc_.FanCurves().DeleteFanCurve(curve, fan));
    EXPECT_EQ(host_.messages.size(), c.messages);
    EXPECT_TRUE(Exists(spared));
    EXPECT_EQ(CurvePoints(other), "5@3/60");
    EXPECT_EQ(doc_.Fans().GetFanCurveID(otherFan), other);
    EXPECT_FALSE(Exists(own));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM pragma_table_info('BranchData')"), branchColumns);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FanCurveData WHERE FanCurveID = " + FormatInt(curve)),
              "0");

    // Undo and Redo leave the spared table as it is.
    ASSERT_TRUE(doc_.UndoLast());
    const std::int32_t again = doc_.Fans().GetFanCurveID(fan);
    ASSERT_GT(again, curve);
    EXPECT_TRUE(Exists(HeaderTable(again)));
    ASSERT_TRUE(doc_.RedoLast());
    EXPECT_TRUE(Exists(spared));
    EXPECT_EQ(CurvePoints(other), "5@3/60");
    EXPECT_EQ(doc_.Fans().GetFanCurveID(fan), -1);
  }
}

// The points cannot be read and the table cannot be dropped: both failures are shown, and the
// curve is deleted all the same. The drop used to be passed over without a word.
TEST_F(CurvePointsDocTest, ACurveWhosePointTableIsMissingIsDeletedWithTheEnginesFailureShown) {
  const std::int32_t fan = PlaceFan(AddBranch(1, 2));
  const std::int32_t curve = GiveCurve(fan, {{2.0, 10.0, 70.0, ""}});
  const std::string table = HeaderTable(curve);
  doc_.GetDatabase()->Execute("DROP TABLE [" + table + "]");
  ASSERT_TRUE(doc_.FanCurves().DeleteFanCurve(curve, fan));
  ASSERT_EQ(host_.messages.size(), 2u);
  EXPECT_NE(host_.messages[0].text.find(table), std::string::npos);
  EXPECT_EQ(host_.messages[1].text, "Item not found in this collection.");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FanCurveData"), "0");
  EXPECT_EQ(doc_.Fans().GetFanCurveID(fan), -1);
}

}  // namespace
}  // namespace galv::test

namespace galv::test {
namespace {

// Used to: deleting curve 2, whose damaged header named curve 1's point table, dropped curve 1's
// points; and the file opened without a word.
TEST_F(FanDocumentTest, ACurveNamingAnotherCurvesTableIsReportedAndItsDeletionSparesThatTable) {
  const std::int32_t first = GiveCurve(PlaceFan(AddBranch(1, 2)), {{2.0, 10.0, 70.0, ""}});
  const std::int32_t second = GiveCurve(PlaceFan(AddBranch(2, 3)), {{1.0, 5.0, 60.0, ""}});
  const std::string firstTable = "FanCurvePointTable" + FormatInt(first);
  doc_.GetDatabase()->Execute("UPDATE FanCurveData SET FanCurvePointTableName = '" + firstTable +
                              "' WHERE FanCurveID = " + FormatInt(second));
  ASSERT_TRUE(doc_.OnSaveDocument(model_));
  ASSERT_TRUE(host_.messages.empty());

  doc_.CloseDatabase();
  ASSERT_TRUE(OpenModel(doc_, model_));
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_CURVE_NAMES_OTHER_TABLE});
  EXPECT_NE(host_.messages[0].text.find(firstTable), std::string::npos);
  EXPECT_NE(host_.messages[0].text.find(FormatInt(second)), std::string::npos);

  ASSERT_TRUE(doc_.FanCurves().DropFanCurve(second, -1, nullptr));
  EXPECT_EQ(CurvePoints(first), "10@2/70");
  EXPECT_TRUE(doc_.GetDatabase()->TableExists(firstTable));
  EXPECT_FALSE(doc_.GetDatabase()->TableExists("FanCurvePointTable" + FormatInt(second)));
}

}  // namespace
}  // namespace galv::test
