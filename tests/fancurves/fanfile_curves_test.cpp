// The curves of a fan-curve file as its view and the curve editor change them: adding,
// deleting, renaming, reordering, and the editor in fan-file mode.
#include <gtest/gtest.h>

#include <algorithm>

#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_curve_editor.h"
#include "fancurves/fanfile_doc.h"
#include "tests/fancurves/fanfile_fixture.h"

namespace galv::test {
namespace {

using Ids = std::vector<std::int32_t>;
using Strings = std::vector<std::string>;

class FanFileCurvesTest : public FanFileTest {
 protected:
  void SetUp() override {
    FanFileTest::SetUp();
    NewFile(doc_, 1);
  }
  Strings Tables() { return FileTableNames(*doc_.GetDatabase()); }
  Ids Listed() {
    Ids ids;
    EXPECT_TRUE(doc_.GetCurveIDs(ids));
    return ids;
  }

  CFanfileDoc doc_;
};

TEST_F(FanFileCurvesTest, AddedCurvesComeFirstUntilListedAndDeletingTakesTheirPointTable) {
  const std::int32_t a = doc_.AddCurve();
  const std::int32_t b = doc_.AddCurve();
  ASSERT_GT(a, 0);
  EXPECT_EQ(Tables(),
            (Strings{"FanCurveData", "FanCurvePointTable" + std::to_string(a),
                     "FanCurvePointTable" + std::to_string(b), "MiscData", "PageSetupData"}));
  EXPECT_EQ(Listed(), (Ids{a, b}));
  const std::int32_t c = doc_.AddCurve();
  EXPECT_EQ(Listed(), (Ids{c, a, b}));  // [Row] -1 until listed

  ASSERT_TRUE(doc_.OnSaveDocument(dir_ / "f.fdb"));
  EXPECT_TRUE(doc_.DeleteCurve(a));
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(Listed(), (Ids{c, b}));
  const Strings tables = Tables();
  EXPECT_EQ(std::count(tables.begin(), tables.end(), "FanCurvePointTable" + std::to_string(a)), 0);
  EXPECT_FALSE(doc_.DeleteCurve(a));
  EXPECT_TRUE(host_.messages.empty());
}

// A curve's point table is its header's, whatever its name: deleting the curve drops it ("Points
// A" used to stay behind). A name that reaches a table that is no point table, or one another
// curve names too, drops nothing: that table's data would be lost.
TEST_F(FanFileCurvesTest, DeletingACurveDropsThePointTableItsHeaderNames) {
  const auto curveNaming = [&](const std::string& table) {
    const std::int32_t id = AddStoredCurve(doc_, table, {{"10", "1", "70", ""}});
    const std::string own = "FanCurvePointTable" + std::to_string(id);
    doc_.GetDatabase()->Execute("ALTER TABLE " + own + " RENAME TO [" + table + "]");
    doc_.GetDatabase()->Execute("UPDATE FanCurveData SET FanCurvePointTableName = '" + table +
                                "' WHERE FanCurveID = " + std::to_string(id));
    return id;
  };
  const std::int32_t named = curveNaming("Points A");
  const std::int32_t kept = AddStoredCurve(doc_, "kept", {{"5", "2", "60", ""}});
  const std::string keptTable = "FanCurvePointTable" + std::to_string(kept);
  const std::int32_t sharing = AddStoredCurve(doc_, "sharing", {});
  doc_.GetDatabase()->Execute("UPDATE FanCurveData SET FanCurvePointTableName = '" + keptTable +
                              "' WHERE FanCurveID = " + std::to_string(sharing));
  const std::int32_t curves = AddStoredCurve(doc_, "curves", {});
  doc_.GetDatabase()->Execute(
      "UPDATE FanCurveData SET FanCurvePointTableName = 'FanCurveData' WHERE FanCurveID = " +
      std::to_string(curves));
  ASSERT_EQ(doc_.GetPointCount(named), 1);

  EXPECT_TRUE(doc_.DeleteCurve(named));
  Strings tables = Tables();
  EXPECT_EQ(std::count(tables.begin(), tables.end(), "Points A"), 0);
  EXPECT_TRUE(doc_.DeleteCurve(sharing));
  EXPECT_TRUE(doc_.DeleteCurve(curves));
  tables = Tables();
  EXPECT_EQ(std::count(tables.begin(), tables.end(), keptTable), 1);
  EXPECT_EQ(std::count(tables.begin(), tables.end(), "FanCurveData"), 1);
  EXPECT_EQ(Listed(), (Ids{kept}));
  EXPECT_EQ(doc_.GetPointCount(kept), 1);
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(FanFileCurvesTest, ACurveWhosePointTableCannotBeMadeLeavesNoHeader) {
  // A table of the name the next curve would take is in the way.
  doc_.GetDatabase()->Execute("CREATE TABLE FanCurvePointTable1 (X INTEGER)");
  EXPECT_EQ(doc_.AddCurve(), -1);
  EXPECT_EQ(host_.messages.size(), 1u);  // the engine's description
  EXPECT_EQ(QueryText(*doc_.GetDatabase(), "SELECT count(*) FROM FanCurveData"), "0");
  // The editor's store of a new curve fails the same way, leaving nothing.
  std::int32_t id = -1;
  EXPECT_FALSE(doc_.StoreCurveFromDlg(id, AcceptedCurve("x", {{"1", "1", "1", ""}})));
  EXPECT_EQ(id, -1);
  EXPECT_EQ(QueryText(*doc_.GetDatabase(), "SELECT count(*) FROM FanCurveData"), "0");
}

TEST_F(FanFileCurvesTest, CellsOfTheViewAndTheOrderAreChangesOfTheFile) {
  const std::int32_t a = AddStoredCurve(doc_, "a", {});
  const std::int32_t b = AddStoredCurve(doc_, "b", {});
  const std::int32_t c = AddStoredCurve(doc_, "c", {});
  EXPECT_EQ(Listed(), (Ids{a, b, c}));
  ASSERT_TRUE(doc_.OnSaveDocument(dir_ / "f.fdb"));

  // Listing renumbers without changing the file.
  EXPECT_EQ(Listed(), (Ids{a, b, c}));
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_FALSE(doc_.SetCurveOrder({a, b, c}));
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_TRUE(doc_.SetCurveOrder({c, a, b}));
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(Listed(), (Ids{c, a, b}));

  ASSERT_TRUE(doc_.OnSaveDocument(dir_ / "f.fdb"));
  struct Case {
    const char* column;
    const char* text;
    bool stored;
  };
  for (const Case& cell : {Case{"Fan Name", "renamed", true}, Case{"Fan Setting", "40", true},
                           Case{"Comments", "", true}, Case{"Air Density", "1.1", false}}) {
    SCOPED_TRACE(cell.column);
    EXPECT_EQ(doc_.SetCurveField(cell.column, b, cell.text), cell.stored);
    EXPECT_EQ(doc_.IsModified(), cell.stored);
    ASSERT_TRUE(doc_.OnSaveDocument(dir_ / "f.fdb"));
  }
  std::string name, setting, comments;
  ASSERT_TRUE(doc_.GetCurveNames(b, name, setting, comments));
  EXPECT_EQ(name + "/" + setting + "/" + comments, "renamed/40/");
}

TEST_F(FanFileCurvesTest, TheEditorMakesANewCurveOnlyAfterOk) {
  // Cancelled: nothing.
  host_.ExpectDialog<FanCurveDialogData>(
      IDD_FAN_CURVE, [](FanCurveDialogData&) { return static_cast<int>(IDCANCEL); });
  EXPECT_EQ(doc_.NewCurve(), -1);
  EXPECT_TRUE(Listed().empty());

  FanCurveDialogData seen;
  host_.ExpectDialog<FanCurveDialogData>(IDD_FAN_CURVE, [&](FanCurveDialogData& data) {
    seen = data;
    data.name = "new";
    data.points.rows[0] = {"10", "2", "70", "", "p"};
    data.points.rows[1] = {"5", "3", "65", "", ""};
    EXPECT_TRUE(AcceptFanCurveEditor(data));
    return static_cast<int>(IDOK);
  });
  const std::int32_t id = doc_.NewCurve();
  ASSERT_GT(id, 0);
  // A metric file's new curve starts at 1.2 kg/m³ and 60 Hz, in fan-file mode with 20 rows.
  EXPECT_TRUE(seen.fanFileMode);
  EXPECT_EQ(seen.units, 1);
  EXPECT_EQ(seen.originalDensity, 1.2);
  EXPECT_EQ(seen.actualDensity, 1.2);
  EXPECT_EQ(seen.savedDensity, 1.2);
  EXPECT_EQ(seen.points.rows.size(), 20u);
  EXPECT_EQ(
      QueryText(*doc_.GetDatabase(), "SELECT Name || '/' || [Saved Air Density] FROM FanCurveData"),
      "new/1.2");

  // Editing shows the stored curve, in quantity order, and stores what OK leaves.
  host_.ExpectDialog<FanCurveDialogData>(IDD_FAN_CURVE, [&](FanCurveDialogData& data) {
    EXPECT_EQ(data.name, "new");
    EXPECT_EQ(data.points.rows[0][FanCurvePointGrid::kQuantity], "5.00");
    EXPECT_EQ(data.points.rows[1][FanCurvePointGrid::kDescription], "p");
    data.points.rows[0] = {};
    EXPECT_TRUE(AcceptFanCurveEditor(data));
    return static_cast<int>(IDOK);
  });
  EXPECT_TRUE(doc_.EditCurve(id));
  EXPECT_EQ(doc_.GetPointCount(id), 1);
  // Cancelled: the curve stays.
  host_.ExpectDialog<FanCurveDialogData>(IDD_FAN_CURVE, [](FanCurveDialogData& data) {
    data.points.rows.clear();
    return static_cast<int>(IDCANCEL);
  });
  EXPECT_FALSE(doc_.EditCurve(id));
  EXPECT_EQ(doc_.GetPointCount(id), 1);
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
}

TEST_F(FanFileCurvesTest, AnImperialFileStartsNewCurvesAtTheEditorsDefaults) {
  CFanfileDoc imperial;
  NewFile(imperial, 0);
  FanCurveDialogData seen;
  host_.ExpectDialog<FanCurveDialogData>(IDD_FAN_CURVE, [&](FanCurveDialogData& data) {
    seen = data;
    return static_cast<int>(IDCANCEL);
  });
  imperial.NewCurve();
  EXPECT_EQ(seen.units, 0);
  EXPECT_EQ(seen.originalDensity, 0.075);
  EXPECT_EQ(seen.originalFrequency, 60);
}

}  // namespace
}  // namespace galv::test
