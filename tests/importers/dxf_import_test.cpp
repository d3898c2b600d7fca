// The DXF import into a model on a real working copy: what a drawing's layer becomes, as one
// table of drawings; the frame kept, fitted and widened; the roads through File Open and into
// the open model; refusals and failures that leave the model as it was.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/change_records.h"
#include "document/document_strings.h"
#include "document/galvwin_doc.h"
#include "document/model_file/model_importers.h"
#include "document/model_tables.h"
#include "document/model_view_base.h"
#include "document/select_units_dialog_data.h"
#include "document/update_batch.h"
#include "importers/dxf_import_dialog_data.h"
#include "importers/dxf_file.h"
#include "importers/dxf_import.h"
#include "importers/dxf_limits.h"
#include "importers/dxf_strings.h"
#include "modeldb/junction_data_set.h"
#include "platform/dao/dao.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "tests/importers/dxf_drawing_builder.h"
#include "tests/importers/import_new_model.h"
#include "tests/support/file_faults.h"
#include "tests/support/scripted_host.h"
#include "tests/support/sql_query.h"
#include "tests/support/table_snapshot.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unusual_files.h"

namespace galv::test {
namespace {

using Builder = DxfDrawingBuilder;

// The batches a view of the model receives: each batch's records as (kind, id1, id2) and its
// refresh-all flag.
class BatchView : public CModelViewBase {
 public:
  // Plain copies of a batch's fields, so that a test can still compare them once the import has
  // returned and the batch itself is gone.
  struct Batch {
    std::vector<std::vector<int>> records;
    bool refreshAll = false;
  };
  std::vector<Batch> batches;

 protected:
  // Flattens each record to its kind and two ids in the order of the batch, so a test can compare
  // a whole batch with one nested list. One entry is added per call, which makes the size of
  // `batches` the number of times the view was told.
  void OnChanges(const CKTRMultiAction& batch) override {
    Batch seen;
    for (int i = 0; i < batch.GetSize(); ++i) {
      const CKTRAction* record = batch.GetAt(i);
      seen.records.push_back({record->m_nKind, record->m_nID1, record->m_nID2});
    }
    seen.refreshAll = batch.m_nRefreshAll != 0;
    batches.push_back(seen);
  }
};

// How the user answers the layer dialog.
struct Choice {
  // The layer's name, looked up among the names the dialog offers. A name that isn't offered
  // answers the dialog with index -1.
  std::string layer = "Mine";
  int branchType = 0;
  int drawingUnits = -1;  // -1: as offered (the model's)
};

// The fixture imports with a scripted user. A test queues the dialog answers it expects, writes a
// drawing into the temporary directory, runs the import and then reads the model's tables back as
// text. An answer has to be queued before the import starts, because the dialogs are answered
// while the import runs.
class DxfImportTest : public ::testing::Test {
 protected:
  // Units 1 make the model metric and 0 make it imperial, as the two conversion cases below show:
  // 100 feet arrive as 30.5 with 1, and 30.48 metres as 100 with 0.
  void SetUp() override { ASSERT_TRUE(MakeNewImportModel(*doc_, 1)); }

  // Writes in binary so the drawing's bytes reach the disk unchanged. Two calls with the same name
  // overwrite one file, so a test that needs two drawings at once has to name one of them itself.
  std::filesystem::path Write(const std::string& bytes, const std::string& name = "plan.dxf") {
    const std::filesystem::path path = dir_ / name;
    // The stream is a temporary that closes at the end of this statement, so the whole drawing is
    // on disk before its path is handed out.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  void ExpectLayerDialog(const Choice& choice) {
    // The answer runs later, inside the import, when this function has returned. The choice is
    // therefore captured by value, while `this` stays valid for as long as the fixture does.
    host_.ExpectDialog<LoadDxfDialogData>(IDD_LOAD_DXF, [this, choice](LoadDxfDialogData& data) {
      // Copied before any answer is filled in, so `offered_` holds what the import proposed and
      // not what the user chose.
      offered_ = data;
      const auto found = std::find(data.layers.begin(), data.layers.end(), choice.layer);
      // The dialog answers with an index, not a name. With layers Other and Mine, the choice
      // "Mine" becomes 1.
      data.layer = found == data.layers.end() ? -1 : static_cast<int>(found - data.layers.begin());
      data.branchType = choice.branchType;
      // A negative choice leaves the offered units alone, which is how most tests accept the
      // model's own units; 0 has to pass, since it stands for feet.
      if (choice.drawingUnits >= 0) data.drawingUnits = choice.drawingUnits;
      return static_cast<int>(IDOK);
    });
  }

  // Imports the drawing into the open model with the layer dialog answered.
  bool Import(const std::string& bytes, const Choice& choice = {}) {
    // Only the layer dialog is queued. A drawing that changes the frame also shows the information
    // dialog, so such tests queue both themselves and call `ImportInto`.
    ExpectLayerDialog(choice);
    return ImportInto(Write(bytes));
  }
  // Calls the import directly on the open model, without the document or the importer registry.
  // The callback that would make a new model fails the test if it is called, because a model is
  // already open here.
  bool ImportInto(const std::filesystem::path& path, const DxfLimits& limits = {}) {
    return ImportDxfDrawing(
        *doc_, path, false,
        [](int) -> bool {
          ADD_FAILURE() << "no new model on the open model's road";
          return false;
        },
        limits);
  }

  // Queues the dialog that tells the user of a new frame and checks its numbers. The slides are
  // compared exactly, without a tolerance, so expected values must be ones a double holds exactly,
  // such as 1.55e9.
  void ExpectInformation(std::int32_t factor, std::array<double, 3> slides) {
    host_.ExpectDialog<DxfLoadInformationData>(IDD_DXF_LOAD_INFORMATION,
                                               [factor, slides](DxfLoadInformationData& data) {
                                                 EXPECT_EQ(data.factor, factor);
                                                 for (int axis = 0; axis < 3; ++axis)
                                                   EXPECT_EQ(data.slides[axis], slides[axis]);
                                                 return static_cast<int>(IDOK);
                                               });
  }

  std::vector<std::string> Rows(const std::string& sql) {
    return QueryColumn(*doc_->GetDatabase(), sql);
  }
  // Reads every junction as one line of text, in number order, so a whole model compares with a
  // list of strings. The last field is 7 for imported junctions, which have all three coordinates,
  // and 1 for the one junction a test adds with X alone.
  std::vector<std::string> Junctions() {
    return Rows(
        "SELECT [Junction Number] || '|' || [X Coord] || '|' || [Y Coord] || '|' || [Z Coord] || "
        "'|' || [Branches Attached] || '|' || [Junction Flag] FROM JunctionData ORDER BY "
        "[Junction Number]");
  }
  // Reads every branch as one line of text, in row order. The from and to numbers show both which
  // junctions a segment joined and which way it was drawn.
  std::vector<std::string> Branches() {
    return Rows(
        "SELECT Row || '|' || [From] || '|' || [To] || '|' || Type FROM BranchData ORDER BY Row");
  }
  // Reads one setting as the text that is stored, so numbers compare with their decimals: a slide
  // of zero is "0.000000", not "0". A setting that has no value reads as empty text.
  std::string Setting(const std::string& name) {
    return QueryText(*doc_->GetDatabase(),
                     "SELECT [Item Value] FROM MiscData WHERE [Item Name] = '" + name + "'");
  }
  // Takes the tables as text, to be compared before and after an import that must change nothing.
  // `DescribeDifferences` gives empty text when the two are equal and otherwise says in the
  // failure what differs.
  TablesText Snapshot() { return SnapshotTables(*doc_->GetDatabase(), {}); }

  // Members are destroyed in reverse order, so the model goes before the host and the directory.
  // Keep `doc_` below both of them, so that closing the model still finds them there.
  TempDir dir_;
  ScriptedHost host_;
  std::unique_ptr<CGalvwinDoc> doc_ = std::make_unique<CGalvwinDoc>();
  // What the latest layer dialog offered, filled only when a queued answer stores it; an import
  // that never reaches the dialog leaves the earlier value standing.
  LoadDxfDialogData offered_;
};

// One row of the table: the drawing, the user's answers, and the full contents expected of both
// tables. An extra junction or branch fails a case just as a missing one does.
struct ImportCase {
  const char* name;
  int modelUnits;
  std::string bytes;
  Choice choice;
  std::vector<std::string> junctions;  // number|X|Y|Z|branches attached|flag
  std::vector<std::string> branches;   // row|from|to|type
};

// Numbers are handed out from the highest Z down, then the largest X, then the largest Y. In the
// closed polyline (1,1) is 1, (1,0) is 2, (0,1) is 3 and (0,0) is 4. Rows keep the order of the
// drawing, and from and to keep its direction, so the closing side from (0,1) back to (0,0) is row
// 4, from 3 to 4.
std::vector<ImportCase> ImportCases() {
  // Ends are joined and sorted by their exact coordinates, and rounding to one decimal comes
  // after. The ends at 10 and 10.04 therefore stay two junctions that both read 10.0, and 10.04
  // gets the lower number 2. Units convert by 0.3048: 100 feet give 30.48, stored as 30.5, and
  // 30.48 metres give 100 feet.
  return {
      {"two lines sharing an end exactly: three junctions, two branches",
       1,
       Builder().Line("Mine", {0, 0, 0}, {10, 0, 0}).Line("Mine", {10, 0, 0}, {10, 5, 0}).Bytes(),
       {},
       {"1|10.0|5.0|0.0|1|7", "2|10.0|0.0|0.0|2|7", "3|0.0|0.0|0.0|1|7"},
       {"1|3|2|0", "2|2|1|0"}},
      {"ends that differ beyond the first decimal: four junctions, two at one rounded place",
       1,
       Builder()
           .Line("Mine", {0, 0, 0}, {10, 0, 0})
           .Line("Mine", {10.04, 0, 0}, {20, 0, 0})
           .Bytes(),
       {},
       {"1|20.0|0.0|0.0|1|7", "2|10.0|0.0|0.0|1|7", "3|10.0|0.0|0.0|1|7", "4|0.0|0.0|0.0|1|7"},
       {"1|4|3|0", "2|2|1|0"}},
      {"the branches take the type chosen",
       0,
       Builder().LwPolyline("Mine", {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}}, 0, -20).Bytes(),
       {"Mine", 3},
       {"1|5.0|5.0|-20.0|1|7", "2|5.0|0.0|-20.0|2|7", "3|0.0|0.0|-20.0|1|7"},
       {"1|3|2|3", "2|2|1|3"}},
      {"a drawing in feet into a metric model",
       1,
       Builder().Line("Mine", {0, 0, 0}, {100, 0, 0}).Bytes(),
       {"Mine", 0, 0},
       {"1|30.5|0.0|0.0|1|7", "2|0.0|0.0|0.0|1|7"},
       {"1|2|1|0"}},
      {"a drawing in metres into an imperial model",
       0,
       Builder().Line("Mine", {0, 0, 0}, {30.48, 0, 0}).Bytes(),
       {"Mine", 0, 1},
       {"1|100.0|0.0|0.0|1|7", "2|0.0|0.0|0.0|1|7"},
       {"1|2|1|0"}},
      {"a closed LWPOLYLINE: as many branches as vertices",
       1,
       Builder().LwPolyline("Mine", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 129).Bytes(),
       {},
       {"1|1.0|1.0|0.0|2|7", "2|1.0|0.0|0.0|2|7", "3|0.0|1.0|0.0|2|7", "4|0.0|0.0|0.0|2|7"},
       {"1|4|2|0", "2|2|1|0", "3|1|3|0", "4|3|4|0"}},
      // Both used to be left out and counted in a message.
      {"a line of no length runs from its junction to itself, a repeated line is a second branch",
       1,
       Builder()
           .Line("Mine", {0, 0, 0}, {1, 0, 0})
           .Line("Mine", {5, 5, 5}, {5, 5, 5})
           .Line("Mine", {1, 0, 0}, {0, 0, 0})
           .Bytes(),
       {},
       {"1|5.0|5.0|5.0|2|7", "2|1.0|0.0|0.0|2|7", "3|0.0|0.0|0.0|2|7"},
       {"1|3|2|0", "2|1|1|0", "3|2|3|0"}},
  };
}

TEST_F(DxfImportTest, TheLayersLinesBecomeJunctionsAndBranches) {
  for (const ImportCase& c : ImportCases()) {
    SCOPED_TRACE(c.name);
    // A fresh document for each case, since the expected junction numbers, rows and groups all
    // count from an empty model and the units differ between cases.
    doc_ = std::make_unique<CGalvwinDoc>();
    ASSERT_TRUE(MakeNewImportModel(*doc_, c.modelUnits));
    ASSERT_TRUE(Import(c.bytes, c.choice));
    EXPECT_EQ(offered_.modelUnits, c.modelUnits);
    EXPECT_EQ(Junctions(), c.junctions);
    EXPECT_EQ(Branches(), c.branches);
  }
}

TEST_F(DxfImportTest, TheLayerIsANewGroupOfTheJunctionsAndBranches) {
  ASSERT_TRUE(Import(Builder()
                         .Line("Other", {0, 0, 0}, {1, 1, 1})
                         .Line("Mine", {0, 0, -10}, {10, 0, -30})
                         .Bytes()));
  // The layers are offered in the order the drawing first names them; sorted by name, Mine would
  // come first.
  EXPECT_EQ(offered_.layers, (std::vector<std::string>{"Other", "Mine"}));
  // No layer is chosen beforehand, even though there are only two to pick from. The units offered
  // are the model's, here 1.
  EXPECT_EQ(offered_.layer, -1);
  EXPECT_EQ(offered_.branchType, 0);
  EXPECT_EQ(offered_.drawingUnits, 1);
  // The new group's default Z lies midway between the ends of the layer's line: (-10 + -30) / 2 =
  // -20. The Other layer lies higher and has no part in it.
  EXPECT_EQ(Rows("SELECT [Group Number] || '|' || [Group Name] || '|' || [Default ZCoord] FROM "
                 "GroupData ORDER BY [Group Number]"),
            (std::vector<std::string>{"1|Default|0.0", "2|Mine|-20.0"}));
  // DISTINCT leaves a single row only if all the junctions that have a group share the same one,
  // so one expected name covers every junction of the import. The query below does the same for
  // the branches.
  EXPECT_EQ(Rows("SELECT DISTINCT g.[Group Name] FROM JunctionData j JOIN GroupData g ON "
                 "g.GroupID = j.GroupID"),
            std::vector<std::string>{"Mine"});
  EXPECT_EQ(Rows("SELECT DISTINCT g.[Group Name] FROM BranchData b JOIN GroupData g ON "
                 "g.GroupID = b.GroupID"),
            std::vector<std::string>{"Mine"});
  // The settings the import reads, each added with its default; the frame did not change.
  for (const auto& [name, value] :
       std::vector<std::pair<std::string, std::string>>{{"DXFImported", "1"},
                                                        {"DXFScalingFactor", "1"},
                                                        {"DXFSlideX", "0.000000"},
                                                        {"DXFNearnessFactorSI", "0.500000"},
                                                        {"UseLeastJunctionNumber", "1"},
                                                        {"EnableAutoLength", "0"},
                                                        {"EnableAreaEntry", "0"}})
    EXPECT_EQ(Setting(name), value) << name;
  // Numbering by the least free number doesn't need a next number, so the import leaves that
  // setting without a value.
  EXPECT_EQ(Setting("NextJunctionNumber"), "");
  EXPECT_TRUE(host_.messages.empty());
}

// Label positions are cut toward zero, not rounded: 12.7 becomes 12 and -3.9 becomes -3. Angles
// are stored as degrees times ten, so 45 gives 450 and -30 gives -300. The huge angle is reduced
// first: 1e12 leaves 280 after whole turns of 360, hence 2800, while 450 degrees fits as it is and
// stays 4500.
TEST_F(DxfImportTest, TextsBecomeLabelsWithTheirRotationInTenthsOfADegree) {
  ASSERT_TRUE(Import(Builder()
                         .Line("Mine", {0, 0, 0}, {10, 0, 0})
                         .Text("Mine", 12.7, -3.9, 45, "Main shaft")
                         .Text("Mine", 0, 0, -30, "Return")
                         .Text("Mine", 1, 1, 1e12, "Turned")
                         .Text("Mine", 2, 2, 450, "Round")
                         .Text("Other", 0, 0, 0, "not this")
                         .Bytes()));
  // A label of group 0, shown with every group (group -1 is the row of the default font).
  // A rotation of many turns used to overflow the font's angle; it keeps its direction. Used to:
  // every rotation was cut to one turn, 450 degrees stored as 900 tenths.
  EXPECT_EQ(Rows("SELECT [Label Text] || '|' || StartX || '|' || StartY || '|' || GroupID || "
                 "'|' || View || '|' || FontHeight || '|' || FontOrientation || '|' || "
                 "FontWeight || '|' || FontFaceName FROM LabelData WHERE GroupID <> -1 ORDER BY "
                 "LabelID"),
            (std::vector<std::string>{
                "Main shaft|12|-3|0|0|8|450|200|Arial", "Return|0|0|0|0|8|-300|200|Arial",
                "Turned|1|1|0|0|8|2800|200|Arial", "Round|2|2|0|0|8|4500|200|Arial"}));
}

// Texts and layer names longer than a text column keeps used to fail the whole import.
TEST_F(DxfImportTest, ALongLayerNameAndALongTextAreCutToWhatTheModelKeeps) {
  // The layer is chosen by its full name of 300 letters, so the dialog has to offer the name
  // uncut; the cut to 255 comes only when the group is stored.
  const std::string layer(300, 'L');
  // 256 characters in 258 bytes. The limit of 255 counts characters: one "é" is dropped whole and
  // the other stays with both its bytes, leaving 256 bytes. A cut at 255 bytes would split the
  // first "é" in half.
  const std::string text = std::string(254, 'x') + "\xC3\xA9\xC3\xA9";  // ends in "éé"
  ExpectLayerDialog({layer});
  // From AC1021 on, a DXF file holds its text in UTF-8. The version is given so that the two bytes
  // of each "é" are read as one character.
  ASSERT_TRUE(ImportInto(Write(Builder()
                                   .Version("AC1027")
                                   .Line(layer, {0, 0, 0}, {1, 0, 0})
                                   .Text(layer, 0, 0, 0, text)
                                   .Bytes())));
  EXPECT_EQ(Rows("SELECT [Group Name] FROM GroupData ORDER BY [Group Number] DESC LIMIT 1"),
            std::vector<std::string>{std::string(255, 'L')});
  EXPECT_EQ(Rows("SELECT [Label Text] FROM LabelData WHERE GroupID <> -1"),
            std::vector<std::string>{std::string(254, 'x') + "\xC3\xA9"});
}

// With 1 to 5 and 8 taken, the drawing's three points get 6, 7 and 9. The point at Z 0 comes
// first, then the two at -5 with the larger X ahead, so (3,0,-5) is 7 and (0,0,-5) is 9.
TEST_F(DxfImportTest, NewJunctionsTakeTheFreeNumbersHighestPointFirst) {
  // All six junctions lie at the origin, where one of the new line ends lies too. That end still
  // becomes a junction of its own, number 6: an import joins ends within its drawing, not with
  // junctions the model already has.
  CJunctionDataSet* junctions = doc_->Tables().GetJunctionDataSet();
  for (std::int32_t number : {1, 2, 3, 4, 5, 8})
    ASSERT_EQ(junctions->AddJunction(number, 0, 0, 0, 1), number);
  ASSERT_TRUE(Import(
      Builder().Line("Mine", {0, 0, -5}, {0, 0, 0}).Line("Mine", {0, 0, -5}, {3, 0, -5}).Bytes()));
  EXPECT_EQ(Rows("SELECT [Junction Number] || '|' || [X Coord] || '|' || [Z Coord] FROM "
                 "JunctionData WHERE [Junction Number] > 5 ORDER BY [Junction Number]"),
            (std::vector<std::string>{"6|0.0|0.0", "7|3.0|-5.0", "8|0.0|0.0", "9|0.0|-5.0"}));
  // Both lines start at (0,0,-5), so both branches leave from junction 9.
  EXPECT_EQ(Branches(), (std::vector<std::string>{"1|9|6|0", "2|9|7|0"}));
}

TEST_F(DxfImportTest, WithoutTheLeastNumberJunctionsAreNumberedFromTheNextNumber) {
  // Both switches have to be set before the import, which otherwise fills in its defaults, among
  // them the least free number.
  ASSERT_TRUE(doc_->SetMiscInt("UseLeastJunctionNumber", 0, true));
  ASSERT_TRUE(doc_->SetMiscInt("NextJunctionNumber", 500, true));
  ASSERT_TRUE(Import(Builder().Line("Mine", {0, 0, 0}, {1, 0, 0}).Bytes()));
  EXPECT_EQ(Rows("SELECT [Junction Number] FROM JunctionData ORDER BY 1"),
            (std::vector<std::string>{"500", "501"}));
  // The import takes 500 and 501 but doesn't move the setting on, so it still reads 500
  // afterwards.
  EXPECT_EQ(Setting("NextJunctionNumber"), "500");
}

TEST_F(DxfImportTest, AutoLengthAndAreaEntryFollowTheModelsSwitches) {
  // Both switches are off by default, so each has to be turned on for the branch's two flags to
  // show that they follow the model. The length 13 is the straight distance: the square root of 9
  // + 16 + 144.
  ASSERT_TRUE(doc_->SetMiscInt("EnableAutoLength", 1, true));
  ASSERT_TRUE(doc_->SetMiscInt("EnableAreaEntry", 1, true));
  ASSERT_TRUE(Import(Builder().Line("Mine", {0, 0, 0}, {3, 4, 12}).Bytes()));
  EXPECT_EQ(Rows("SELECT [Auto Length] || '|' || [Area Entry] || '|' || Length FROM BranchData"),
            std::vector<std::string>{"1|1|13.0"});
}

TEST_F(DxfImportTest, TheFrameIsFittedOnTheFirstImportAndShown) {
  // Coordinates must fit between -1e9 and 1e9. From 0 to 3e9 is wider than that range, so no slide
  // can help and a factor of 10 brings 3e9 to 3e8. From 1.5e9 to 1.6e9 is narrow enough to slide
  // by its middle, 1.55e9, which leaves 5e7 to either side.
  const struct {
    const char* name;
    std::string bytes;
    std::int32_t factor;
    std::array<double, 3> slides;
    std::vector<std::string> junctions;
  } cases[] = {
      {"X from 0 to 3e9: factor 10, no slide",
       Builder().Line("Mine", {0, 0, 0}, {3e9, 0, 0}).Bytes(),
       10,
       {0, 0, 0},
       {"1|300000000.0|0.0|0.0|1|7", "2|0.0|0.0|0.0|1|7"}},
      {"X from 1.5e9 to 1.6e9: slide X 1.55e9",
       Builder().Line("Mine", {1.5e9, 0, 0}, {1.6e9, 0, 0}).Bytes(),
       1,
       {1.55e9, 0, 0},
       {"1|50000000.0|0.0|0.0|1|7", "2|-50000000.0|0.0|0.0|1|7"}},
      {"a polyline's segment before a vertex named the layer widens the extent, untaken",
       Builder()
           .Group(0, "POLYLINE")
           .Group(8, "Mine")
           .Group(0, "VERTEX")
           .Group(10, 3e9)
           .Group(0, "VERTEX")
           .Group(10, 0.0)
           .Group(0, "VERTEX")
           .Group(8, "Mine")
           .Group(10, 10.0)
           .Group(0, "VERTEX")
           .Group(10, 20.0)
           .Group(0, "SEQEND")
           .Bytes(),
       10,
       {0, 0, 0},
       {"1|2.0|0.0|0.0|1|7", "2|1.0|0.0|0.0|2|7", "3|0.0|0.0|0.0|1|7"}},
  };
  // In the polyline case the vertices at 3e9 and 0 come before the one that names the layer. The
  // segment between them isn't imported, yet its 3e9 sets the factor to 10, so the two segments
  // taken, 0 to 10 and 10 to 20, end at 0, 1 and 2.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    doc_ = std::make_unique<CGalvwinDoc>();
    ASSERT_TRUE(MakeNewImportModel(*doc_, 1));
    // The host outlives each case and keeps its messages, so the previous case's message would
    // otherwise be counted in this one.
    host_.messages.clear();
    // Queued in the order the import shows them: the layer is chosen first, and only then can its
    // extent be fitted and the new frame shown.
    ExpectLayerDialog({});
    ExpectInformation(c.factor, c.slides);
    ASSERT_TRUE(ImportInto(Write(c.bytes)));
    // Exactly one message is expected, so a frame change that is reported twice, or along with a
    // warning, fails here.
    EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_DXF_FRAME_CHANGED});
    EXPECT_EQ(host_.UnusedDialogs(), 0u);
    EXPECT_EQ(Junctions(), c.junctions);
    EXPECT_EQ(Setting("DXFScalingFactor"), FormatInt(c.factor));
    // Settings are stored as text, so the expected numbers are formatted the same way, the slide
    // with six decimals. Only X is looked up, the one axis these drawings move.
    EXPECT_EQ(Setting("DXFSlideX"), FormatFixed(c.slides[0], 6));
  }
}

TEST_F(DxfImportTest, ASecondImportOfTheSameDrawingMakesASecondGroupInTheSameFrame) {
  const std::string bytes = Builder().Line("Mine", {1.5e9, 0, 0}, {1.6e9, 0, 0}).Bytes();
  // The information dialog is queued for the first import only. The second finds the stored slide
  // of 1.55e9 and lands on the same coordinates without fitting anything again.
  ExpectLayerDialog({});
  ExpectInformation(1, {1.55e9, 0, 0});
  ASSERT_TRUE(ImportInto(Write(bytes)));
  host_.messages.clear();
  ASSERT_TRUE(Import(bytes));
  // The frame stands: no message, no dialog.
  EXPECT_TRUE(host_.messages.empty());
  // Junctions 3 and 4 lie exactly on 1 and 2 and still stay separate, and the second branch joins
  // only the new pair. Importing a drawing twice doubles it and doesn't update it.
  EXPECT_EQ(Junctions(),
            (std::vector<std::string>{"1|50000000.0|0.0|0.0|1|7", "2|-50000000.0|0.0|0.0|1|7",
                                      "3|50000000.0|0.0|0.0|1|7", "4|-50000000.0|0.0|0.0|1|7"}));
  EXPECT_EQ(Branches(), (std::vector<std::string>{"1|2|1|0", "2|4|3|0"}));
  EXPECT_EQ(Rows("SELECT [Group Number] || '|' || [Group Name] FROM GroupData ORDER BY 1"),
            (std::vector<std::string>{"1|Default", "2|Mine", "3|Mine"}));
}

TEST_F(DxfImportTest, ALaterDrawingOutsideTheFrameWidensItAndMovesTheModelsJunctions) {
  // An X of 1e9 lies just on the limit and still fits, so the frame stays at factor 1 and no
  // information dialog is queued for this import.
  ASSERT_TRUE(Import(Builder().Line("Mine", {0, 0, 0}, {1e9, 0, 0}).Bytes()));
  // A junction of the model with a known X only keeps its unknown axes unknown.
  CJunctionDataSet* junctions = doc_->Tables().GetJunctionDataSet();
  // The two unset axes must not be scaled as if they were numbers. X becomes 12.34, stored as
  // 12.3, while Y and Z still read 0.0 and the flag stays 1.
  ASSERT_EQ(junctions->AddJunction(50, 123.4, COORD_UNSET, COORD_UNSET, 1), 50);
  ExpectLayerDialog({"Level 2"});
  // The second drawing alone spans 1.5e9 and could fit with just a slide. Together with the first,
  // X runs from 0 to 2.5e9, which is wider than the range of 2e9, so the factor becomes 10 for
  // both.
  ExpectInformation(10, {0, 0, 0});
  ASSERT_TRUE(ImportInto(Write(Builder().Line("Level 2", {1e9, 0, 0}, {2.5e9, 0, 0}).Bytes())));
  // Junctions 1 and 2 are the first drawing's, now divided by 10 like the new ones. The old end
  // and the new start share the X of 1e9 and so both read 100000000.0, which keeps the two
  // drawings in line with each other.
  EXPECT_EQ(Junctions(),
            (std::vector<std::string>{"1|100000000.0|0.0|0.0|1|7", "2|0.0|0.0|0.0|1|7",
                                      "3|250000000.0|0.0|0.0|1|7", "4|100000000.0|0.0|0.0|1|7",
                                      "50|12.3|0.0|0.0|0|1"}));
}

// A chosen layer whose polyline gives no segment adds its group and its texts, and nothing else.
TEST_F(DxfImportTest, AChosenLayerWithoutSegmentsAddsItsGroupAndLabelsOnly) {
  ExpectLayerDialog({});
  // The first import exists to store a slide of 1.55e9, against which the second drawing's label
  // can be checked.
  ExpectInformation(1, {1.55e9, 0, 0});
  ASSERT_TRUE(ImportInto(Write(Builder().Line("Mine", {1.5e9, 0, 0}, {1.6e9, 0, 0}).Bytes())));
  // Only the junctions, the branches and the slide are kept for comparison. A snapshot of all
  // tables would differ, because the second import does add a group and a label.
  const std::vector<std::string> junctionsBefore = Junctions();
  const std::vector<std::string> branchesBefore = Branches();
  const std::string slideBefore = Setting("DXFSlideX");
  host_.messages.clear();
  // A polyline of one vertex still gets its layer offered, though it yields no segment. The text
  // is placed 7 beyond the slide, so the stored frame puts the label at X 7.
  ASSERT_TRUE(Import(Builder()
                         .Line("Other", {0, 0, 0}, {1, 1, 1})
                         .LwPolyline("Mine", {{5, 5, 0}})
                         .Text("Mine", 1.55e9 + 7, 2, 0, "Note")
                         .Bytes()));
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  EXPECT_EQ(Rows("SELECT [Group Number] || '|' || [Group Name] FROM GroupData ORDER BY 1"),
            (std::vector<std::string>{"1|Default", "2|Mine", "3|Mine"}));
  EXPECT_EQ(Junctions(), junctionsBefore);
  EXPECT_EQ(Branches(), branchesBefore);
  // The frame stays as read: the label sits where the first drawing's frame puts it.
  EXPECT_EQ(Setting("DXFSlideX"), slideBefore);
  // The setting only marks that a drawing was imported and doesn't count them: it is still 1 after
  // the second import.
  EXPECT_EQ(Setting("DXFImported"), "1");
  EXPECT_EQ(Rows("SELECT [Label Text] || '|' || StartX || '|' || StartY FROM LabelData WHERE "
                 "GroupID <> -1 ORDER BY LabelID"),
            std::vector<std::string>{"Note|7|2"});
}

// A segment of no length and a segment repeated used to be left out of the model and counted in
// a message; a layer made only of segments of no length used to be refused. Each is a branch.
TEST_F(DxfImportTest, ASegmentOfNoLengthAndARepeatedSegmentAreBranchesLikeAnyOther) {
  ASSERT_TRUE(Import(Builder()
                         .Line("Mine", {0, 0, 0}, {1, 0, 0})
                         .Line("Mine", {1, 0, 0}, {0, 0, 0})
                         .Line("Mine", {0, 0, 0}, {1, 0, 0})
                         .Line("Mine", {5, 5, 5}, {5, 5, 5})
                         .Bytes()));
  EXPECT_TRUE(host_.messages.empty());
  // Junction 1 at (5, 5, 5) counts both ends of the branch from it to itself.
  EXPECT_EQ(Junctions(), (std::vector<std::string>{"1|5.0|5.0|5.0|2|7", "2|1.0|0.0|0.0|3|7",
                                                   "3|0.0|0.0|0.0|3|7"}));
  // Rows 1 and 3 are the same segment twice, and row 2 is that segment drawn the other way. Each
  // keeps its own direction, and the three together give junctions 2 and 3 their count of 3.
  EXPECT_EQ(Branches(), (std::vector<std::string>{"1|3|2|0", "2|2|3|0", "3|3|2|0", "4|1|1|0"}));

  // A layer of nothing but one: a branch at one junction, in a group of its own.
  ASSERT_TRUE(Import(Builder().Line("Level 2", {7, 7, 7}, {7, 7, 7}).Bytes(), {"Level 2"}));
  EXPECT_TRUE(host_.messages.empty());
  // Numbering goes on after the first drawing's three junctions, so the lone point is junction 4,
  // and both ends of its branch count toward the 2 attached.
  EXPECT_EQ(Rows("SELECT j.[Junction Number] || '|' || j.[Branches Attached] || '|' || "
                 "g.[Group Name] FROM JunctionData j JOIN GroupData g ON g.GroupID = j.GroupID "
                 "WHERE j.[Junction Number] = 4"),
            std::vector<std::string>{"4|2|Level 2"});
  EXPECT_EQ(Rows("SELECT Row || '|' || [From] || '|' || [To] FROM BranchData WHERE Row = 5"),
            std::vector<std::string>{"5|4|4"});
}

// A NUL in a text used to be stored inside the label; the label ends there. A drawing that began
// with the UTF-8 byte-order mark used to be refused.
TEST_F(DxfImportTest, ATextWithANulAndADrawingWithAByteOrderMarkAreImported) {
  // The length 10 is passed to the string on purpose: built from the literal alone, the text would
  // end at the NUL and test nothing. The other text's literal is split before its "e" because a
  // hex escape takes in every hex digit that follows.
  ASSERT_TRUE(Import("\xEF\xBB\xBF" + Builder()
                                          .Line("Mine", {0, 0, 0}, {10, 0, 0})
                                          .Text("Mine", 1, 2, 0, std::string("Main\0shaft", 10))
                                          .Text("Mine", 3, 4, 0,
                                                "Stra\xC3\x9F"
                                                "e")
                                          .Bytes()));
  // SQLite's `length` stops at the first NUL of a text, so the cast to a blob is needed to count
  // bytes that a NUL would hide. "Main" has 4; "Straße" has 7, as its "ß" takes two.
  EXPECT_EQ(Rows("SELECT [Label Text] || '|' || length(CAST([Label Text] AS BLOB)) FROM LabelData "
                 "WHERE GroupID <> -1 ORDER BY LabelID"),
            (std::vector<std::string>{"Main|4",
                                      "Stra\xC3\x9F"
                                      "e|7"}));
  EXPECT_EQ(Branches().size(), 1u);
}

// However many rows an import writes, a view is told once and asked to refresh everything, instead
// of getting a record for each junction and branch.
TEST_F(DxfImportTest, IntoTheOpenModelOneBatchCarriesOneImportRecordForEveryView) {
  BatchView view;
  doc_->AddView(&view);
  ASSERT_TRUE(Import(Builder().Line("Mine", {0, 0, 0}, {10, 0, 0}).Bytes()));
  // The view is a local that dies before the document, so it has to be taken off the document's
  // list first. The other tests with a view do the same.
  doc_->RemoveView(&view);
  // An assertion rather than an expectation, because the lines below index the first batch.
  ASSERT_EQ(view.batches.size(), 1u);
  // The batch's end adds the document's own notice that the results are out of date.
  EXPECT_EQ(view.batches[0].records, (std::vector<std::vector<int>>{
                                         {CHANGE_IMPORT, -1, -1}, {CHANGE_RESULTS_STALE, -1, -1}}));
  EXPECT_TRUE(view.batches[0].refreshAll);
  // Depth 0 shows that the import closed the batch it opened; one left open would hold back later
  // changes from the views.
  EXPECT_EQ(doc_->GetChangeSet().BatchDepth(), 0);
  EXPECT_TRUE(doc_->IsModified());
  // Nothing to undo: an import cannot be taken back.
  EXPECT_FALSE(doc_->GetUndoRedo()->CanUndo());
}

// Message 867 and the information dialog come inside the import's batch, before the frame is
// stored and before the views hear of the import, with the wait cursor off. They used to come
// after the batch had closed and the views had reloaded.
TEST_F(DxfImportTest, TheNewFrameIsToldBeforeTheImportsBatchCloses) {
  BatchView view;
  doc_->AddView(&view);
  std::vector<std::string> seen;
  // Records the state at the moment it is called: whether the batch is open, how many batches the
  // view has had, whether the wait cursor is on and what slide is stored. Looking after the import
  // would show only the end state.
  const auto look = [&](const std::string& what) {
    seen.push_back(what + ": batch " + FormatInt(doc_->GetChangeSet().BatchDepth()) + ", views " +
                   FormatInt(static_cast<long long>(view.batches.size())) + ", wait " +
                   FormatInt(host_.waitDepth) + ", slide " + Setting("DXFSlideX"));
  };
  // The hook runs while the message is shown, which is inside the import; the information dialog's
  // answer below calls the same probe.
  host_.onMessage = [&](const RecordedMessage&) { look("867"); };
  ExpectLayerDialog({});
  host_.ExpectDialog<DxfLoadInformationData>(IDD_DXF_LOAD_INFORMATION,
                                             [&](DxfLoadInformationData&) {
                                               look("information");
                                               return static_cast<int>(IDOK);
                                             });
  ASSERT_TRUE(ImportInto(Write(Builder().Line("Mine", {1.5e9, 0, 0}, {1.6e9, 0, 0}).Bytes())));
  doc_->RemoveView(&view);
  // Batch 1 with 0 views means the import's batch is open and nothing has been delivered. The
  // slide still reads its default of 0.000000, and the new value shows up only after both notices.
  EXPECT_EQ(seen, (std::vector<std::string>{"867: batch 1, views 0, wait 0, slide 0.000000",
                                            "information: batch 1, views 0, wait 0, slide "
                                            "0.000000"}));
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_DXF_FRAME_CHANGED});
  EXPECT_EQ(Setting("DXFSlideX"), "1550000000.000000");
  EXPECT_EQ(view.batches.size(), 1u);
}

// A drawing without lines used to be refused with a message before the dialog: the dialog
// offers no layer, and Cancel leaves the model as it was, without a word.
TEST_F(DxfImportTest, ADrawingWithoutLinesOffersNoLayerToChoose) {
  // Clears the flag first, so that a modified model at the end can only come from the import.
  doc_->SetModifiedFlag(false);
  const TablesText before = Snapshot();
  host_.ExpectDialog<LoadDxfDialogData>(IDD_LOAD_DXF, [this](LoadDxfDialogData& data) {
    offered_ = data;
    return static_cast<int>(IDCANCEL);
  });
  EXPECT_FALSE(ImportInto(Write(Builder().Text("Mine", 1, 2, 0, "Shaft").Bytes())));
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  // The drawing's text does name the layer Mine, but a layer that holds only texts isn't offered.
  EXPECT_TRUE(offered_.layers.empty());
  EXPECT_EQ(offered_.layer, -1);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(DescribeDifferences(before, Snapshot()), "");
  EXPECT_FALSE(doc_->IsModified());
}

TEST_F(DxfImportTest, CancelAndAnUnreadableFileLeaveTheModelAsItWas) {
  doc_->SetModifiedFlag(false);
  const TablesText before = Snapshot();
  // Only one dialog is queued: the three paths tried after the cancelled drawing must fail before
  // the layer dialog would be shown.
  host_.ExpectDialog<LoadDxfDialogData>(
      IDD_LOAD_DXF, [](LoadDxfDialogData&) { return static_cast<int>(IDCANCEL); });
  EXPECT_FALSE(ImportInto(Write(Builder().Line("Mine", {0, 0, 0}, {1, 0, 0}).Bytes())));
  EXPECT_FALSE(ImportInto(dir_ / "missing.dxf"));
  std::filesystem::create_directory(dir_ / "folder.dxf");
  EXPECT_FALSE(ImportInto(dir_ / "folder.dxf"));
  EXPECT_FALSE(ImportInto("/dev/null"));
  // Four tries but three messages, as cancelling is silent. The count is asserted because the
  // messages are then read by index.
  ASSERT_EQ(host_.messages.size(), 3u);
  // The system's own reason follows the general message, so a missing file and a folder can be
  // told apart. The device opens without an error and is refused for its kind.
  EXPECT_EQ(host_.messages[0].text,
            LoadResString(IDS_FILE_OPEN_FAILED) + "\nNo such file or directory");
  EXPECT_EQ(host_.messages[1].text, LoadResString(IDS_FILE_OPEN_FAILED) + "\nIs a directory");
  EXPECT_EQ(host_.messages[2].stringId, IDS_DXF_NOT_A_FILE);
  EXPECT_EQ(DescribeDifferences(before, Snapshot()), "");
  EXPECT_FALSE(doc_->IsModified());
}

// A FIFO, a link to one, a link to /dev/zero and a drawing above the import's size are refused
// before a byte is read, with the import's own messages, and the model is left as it was.
TEST_F(DxfImportTest, WhatIsNoRegularFileOrTooLargeIsRefusedWithoutWaiting) {
  const TablesText before = Snapshot();
  // The size limit is handed to the helper, so the oversized file follows the import's limit if
  // that changes.
  std::vector<UnusualFile> files = UnusualFiles(dir_.path(), ".dxf", kDxfMaxFileBytes);
  files.push_back(LinkToZero(dir_.path(), ".dxf"));
  for (const UnusualFile& file : files) {
    SCOPED_TRACE(file.path.filename().string());
    host_.messages.clear();
    // Opening a FIFO for reading normally blocks until something writes to it, and /dev/zero never
    // ends. The import therefore runs under a time check, and one that waits shows up as a failure
    // rather than as a test that hangs.
    EXPECT_TRUE(RefusedInTime(files[0].path, [&] { return ImportInto(file.path); }));
    const bool tooLarge = file.path.filename() == "huge.dxf";
    ASSERT_EQ(host_.MessageIds(),
              std::vector<unsigned>{tooLarge ? IDS_DXF_FILE_TOO_LARGE : IDS_DXF_NOT_A_FILE});
    // `rfind` with position 0 looks only at the start of the text, so this checks that the message
    // begins with the path of the refused file.
    EXPECT_EQ(host_.messages[0].text.rfind(file.path.string(), 0), 0u) << host_.messages[0].text;
  }
  EXPECT_TRUE(host_.dialogsShown.empty());
  EXPECT_EQ(DescribeDifferences(before, Snapshot()), "");
}

TEST_F(DxfImportTest, AFileLargerThanTheImportReadsIsRefusedUnread) {
  const std::filesystem::path path = Write(std::string(20, ' '));
  // The limit is the largest size still read: 20 bytes pass with a limit of 20 and are refused
  // with 10. A refused file gives back no bytes at all, not its first 10.
  EXPECT_EQ(ReadDxfFileBytes(path, 10).failure, DxfFileRead::Failure::kTooLarge);
  EXPECT_EQ(ReadDxfFileBytes(path, 10).bytes.View(), "");
  EXPECT_EQ(ReadDxfFileBytes(path, 20).failure, DxfFileRead::Failure::kNone);
  // A read that succeeded shows nothing, so callers may pass every result on without checking it
  // first.
  ShowDxfFileFailure(path, ReadDxfFileBytes(path, std::uintmax_t{1} << 20),
                     std::uintmax_t{1} << 20);
  EXPECT_TRUE(host_.messages.empty());
  // The size in the message comes from the limit given here, not from the one the file was read
  // with: the read stopped at 10 bytes, and the text says 1 MB.
  ShowDxfFileFailure(path, ReadDxfFileBytes(path, 10), std::uintmax_t{1} << 20);
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_DXF_FILE_TOO_LARGE});
  EXPECT_EQ(host_.messages[0].text, path.string() +
                                        " is larger than 1 MB, more than a drawing can "
                                        "be imported from.");
}

// Mended fault: under a file-size limit below a drawing's size the import failed with "File too
// large": the reader wrote a private copy of the drawing, which counted against the limit.
TEST_F(DxfImportTest, ADrawingLargerThanTheFileSizeLimitFailedWithFileTooLarge) {
  Builder drawing;
  drawing.Line("Mine", {0, 0, 0}, {10, 0, 0});
  // Points on another layer, left aside, make the drawing large.
  for (int i = 0; i < 40000; ++i)
    drawing.Group(0, "POINT").Group(8, "Other").Group(10, i).Group(20, 0.0).Group(30, 0.0);
  const std::string bytes = drawing.Bytes();
  // Guards the setup: if the builder wrote less per point, the drawing could shrink below the size
  // this test is about without anyone noticing.
  ASSERT_GT(bytes.size(), std::size_t{1} << 20);
  // Written before the limit is set, because the limit would stop this write too.
  const std::filesystem::path path = Write(bytes);
  ExpectLayerDialog({});
  {
    // One byte less than the drawing, so a full copy of it can't be written, while the model's own
    // small writes still fit. The inner block lifts the limit again before the results are
    // checked.
    FileSizeLimit limit(bytes.size() - 1);
    EXPECT_TRUE(ImportInto(path));
  }
  EXPECT_EQ(host_.messages.size(), 0u) << host_.messages[0].text;
  EXPECT_EQ(Branches().size(), 1u);
}

TEST_F(DxfImportTest, ARefusedDrawingSaysWhereAndChangesNothing) {
  const TablesText before = Snapshot();
  // The second line, on Other, puts another layer in the drawing, so the damage sits on the chosen
  // layer and not simply on the only one.
  std::string bytes = Builder().Line("Mine", {0, 0, 0}, {1, 0, 0}).Line("Other", {}, {}).Bytes();
  // A damage on the chosen layer shows only once it is read, after the dialog.
  bytes.replace(bytes.find("Mine\n 10\n0"), 10, "Mine\n 10\nX");
  // One answer for two imports: the second drawing ends after the group code 8 without its value
  // and is refused before the dialog.
  ExpectLayerDialog({});
  EXPECT_FALSE(ImportInto(Write(bytes)));
  // A damage anywhere in the groups before the dialog.
  EXPECT_FALSE(ImportInto(Write("  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n")));
  ASSERT_EQ(host_.MessageIds(),
            (std::vector<unsigned>{IDS_DXF_BAD_NUMBER, IDS_DXF_ENDS_WITHIN_GROUP}));
  // The message counts lines of the file, not groups or entities, so the user can find the spot in
  // a text editor.
  EXPECT_EQ(host_.messages[0].text,
            "Line 30 of the drawing should hold a number but reads \"X\". Nothing was imported.");
  EXPECT_EQ(DescribeDifferences(before, Snapshot()), "");
}

TEST_F(DxfImportTest, ALayerBeyondTheModelsLimitsIsRefusedBeforeAnythingIsWritten) {
  // 10,001 lines: more branches than a model holds.
  Builder lines;
  // The loop includes 10000, which makes 10001 lines. They share no ends and so give 20002
  // junctions, which is also too many; the expected message shows that branches are checked first.
  for (int i = 0; i <= 10000; ++i) lines.Line("Mine", {double(i), 0, 0}, {double(i), 1, 0});
  // A chain of 7,001 points: more junctions than a model holds.
  std::vector<DxfXy3> chain;
  // 7001 points in a chain make only 7000 branches, well under the 10000 allowed, so the junction
  // limit alone refuses this drawing.
  for (int i = 0; i <= 7000; ++i) chain.push_back({double(i), 0, 0});
  const struct {
    const char* name;
    std::string bytes;
    unsigned message;
    std::string text;
  } cases[] = {
      {"branches", lines.Bytes(), IDS_DXF_TOO_MANY_BRANCHES,
       "The layer Mine gives 10001 branches and the model holds 0: a model holds at most 10000 "
       "branches. Nothing was imported."},
      {"junctions", Builder().LwPolyline("Mine", chain).Bytes(), IDS_DXF_TOO_MANY_JUNCTIONS,
       "The layer Mine gives 7001 junctions and the model holds 0: a model holds at most 7000 "
       "junctions. Nothing was imported."},
  };
  // One snapshot serves both cases, since a refused import must leave the model as the next case
  // expects to find it.
  const TablesText before = Snapshot();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host_.messages.clear();
    ExpectLayerDialog({});
    EXPECT_FALSE(ImportInto(Write(c.bytes)));
    ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{c.message});
    EXPECT_EQ(host_.messages[0].text, c.text);
    EXPECT_EQ(DescribeDifferences(before, Snapshot()), "");
  }
}

TEST_F(DxfImportTest, NoDrawingTakesMoreJunctionNumbersThanAreFree) {
  // 5,000 numbers given up by deleted junctions are not handed out again until the model is
  // saved: 5,000 remain for 5,001 points.
  CJunctionDataSet* junctions = doc_->Tables().GetJunctionDataSet();
  {
    // The inner block closes the batch before the import starts, so the adding and deleting is
    // finished by then.
    CUpdateBatch batch(*doc_);
    for (std::int32_t number = 1; number <= 5000; ++number)
      junctions->AddJunction(number, 0, 0, 0, 1);
    for (std::int32_t number = 1; number <= 5000; ++number) junctions->DeleteJunction(number);
  }
  std::vector<DxfXy3> chain;
  // 5001 points stay below the 7000 junctions a model may hold, so the drawing passes that check
  // and fails only for want of numbers.
  for (int i = 0; i <= 5000; ++i) chain.push_back({double(i), 0, 0});
  // Taken after the deletions, so only the import's own changes would show.
  const TablesText before = Snapshot();
  ExpectLayerDialog({});
  EXPECT_FALSE(ImportInto(Write(Builder().LwPolyline("Mine", chain).Bytes())));
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_DXF_NO_JUNCTION_NUMBERS});
  EXPECT_EQ(DescribeDifferences(before, Snapshot()), "");
}

TEST_F(DxfImportTest, AFailureHalfWayTakesTheWholeImportBack) {
  // The trigger lets the first branch in and refuses the second, so the failure comes when part of
  // the import is already written and has to be taken back.
  doc_->GetDatabase()->Execute(
      "CREATE TRIGGER refuse BEFORE INSERT ON BranchData WHEN NEW.Row = 2 BEGIN SELECT "
      "RAISE(ABORT, 'disk full'); END");
  const TablesText before = Snapshot();
  BatchView view;
  doc_->AddView(&view);
  // Both lines are valid and so is the text; the trigger alone makes the import fail.
  ASSERT_FALSE(Import(Builder()
                          .Line("Mine", {0, 0, 0}, {10, 0, 0})
                          .Line("Mine", {10, 0, 0}, {20, 0, 0})
                          .Text("Mine", 0, 0, 0, "label")
                          .Bytes()));
  doc_->RemoveView(&view);
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_DXF_IMPORT_FAILED});
  // The database's own reason is carried into the message, so the user learns why the import
  // failed and not just that it did.
  EXPECT_NE(host_.messages[0].text.find("disk full"), std::string::npos);
  EXPECT_EQ(DescribeDifferences(before, Snapshot()), "");
  // The batch has to be closed on the failing path too, or the document would go on collecting
  // changes that no view hears of.
  EXPECT_EQ(doc_->GetChangeSet().BatchDepth(), 0);
  // The views redraw from the model, which holds none of it.
  ASSERT_EQ(view.batches.size(), 0u);
  // The tables' state in memory is taken back along with the rows: number 1 is free again at once,
  // unlike the numbers of deleted junctions, which stay reserved until the model is saved.
  EXPECT_EQ(doc_->Tables().GetJunctionDataSet()->NextFreeNumber(1), 1);
}

// A text beyond the model's coordinates is left out and counted; the drawing's segments are all
// taken.
TEST_F(DxfImportTest, ATextBeyondTheModelsCoordinatesIsLeftOutAndCounted) {
  // A text doesn't widen the frame. If it did, a factor of 10 would bring 5e9 to 5e8, within
  // range, and the user would see a frame message instead of this one.
  ASSERT_TRUE(Import(Builder()
                         .Line("Mine", {0, 0, 0}, {1, 0, 0})
                         .Line("Mine", {0, 0, 0}, {1, 0, 0})
                         .Line("Mine", {2, 2, 0}, {2, 2, 0})
                         .Text("Mine", 5e9, 0, 0, "far away")
                         .Text("Mine", 3, 0, 0, "near")
                         .Bytes()));
  // The only message. The repeated segment and the one of no length are among the three branches
  // counted below, so neither is reported as left out.
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_DXF_LEFT_OUT_HEADING});
  EXPECT_EQ(host_.messages[0].text,
            "The drawing was imported, but not every text on its layer became a label:\n1 "
            "text(s) lie outside the model's coordinates of -1000000000 to 1000000000.");
  EXPECT_EQ(Branches().size(), 3u);
  EXPECT_EQ(Rows("SELECT [Label Text] FROM LabelData WHERE GroupID <> -1"),
            std::vector<std::string>{"near"});
}

// Runs the import as the program does, through the document and its registered importer. It
// replaces the base `SetUp` without calling it, so `doc_` starts without a model and a test that
// needs one makes it itself.
class DxfFileOpenTest : public DxfImportTest {
 protected:
  void SetUp() override {
    // Registering hands back the importer that was there before, which is kept so that `TearDown`
    // can restore it. The registry outlives the test, and others run in the same process.
    previous_ = RegisterModelImporter(ModelImportKind::kDxfDrawing, {});
    RegisterDxfImporter();
  }
  void TearDown() override { RegisterModelImporter(ModelImportKind::kDxfDrawing, previous_); }

  // Queues the question that comes only when a drawing is opened as a new model; an import into an
  // open model takes that model's units instead.
  void AnswerUnits(int units) {
    host_.ExpectDialog<SelectUnitsDialogData>(IDD_SELECT_UNITS, [units](SelectUnitsDialogData& d) {
      d.units = units;
      return static_cast<int>(IDOK);
    });
  }

  ModelImporter previous_;
};

TEST_F(DxfFileOpenTest, OpeningADrawingMakesANewModelOfItsUnits) {
  CGalvwinDoc doc;
  // The units come before the layer dialog, which already needs them: it offers the new model's
  // units, 0 here.
  AnswerUnits(0);
  ExpectLayerDialog({"Mine", 2});
  ASSERT_TRUE(doc.OnOpenDocument(Write(Builder().Line("Mine", {0, 0, 0}, {100, 0, 0}).Bytes())));
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  EXPECT_EQ(doc.GetUnits(), 0);
  EXPECT_EQ(offered_.modelUnits, 0);
  // A model made from a drawing counts as imported. One that merely takes a drawing in does not,
  // as the next test shows.
  EXPECT_TRUE(doc.IsImported());
  EXPECT_EQ(doc.Branches().GetBranchCount(), 1);
  EXPECT_EQ(QueryColumn(*doc.GetDatabase(), "SELECT Type FROM BranchData"),
            std::vector<std::string>{"2"});
  // The imperial model gets a nearness default of its own, 2.000000, under its own name; the
  // metric one is 0.500000.
  EXPECT_EQ(
      QueryText(*doc.GetDatabase(),
                "SELECT [Item Value] FROM MiscData WHERE [Item Name] = 'DXFNearnessFactorIMP'"),
      "2.000000");
}

// The road of the schematic's and three-dimensional view's import command: the document's
// ImportDXF into the open model, which a refused drawing leaves open and as it was.
TEST_F(DxfFileOpenTest, TheDocumentAddsADrawingToTheOpenModel) {
  // The fixture's `SetUp` makes no model here, and without one there would be nothing open to
  // import into.
  ASSERT_TRUE(MakeNewImportModel(*doc_, 1));
  ExpectLayerDialog({});
  ASSERT_TRUE(doc_->ImportDXF(Write(Builder().Line("Mine", {0, 0, 0}, {5, 0, 0}).Bytes()), false));
  EXPECT_EQ(doc_->Branches().GetBranchCount(), 1);
  EXPECT_FALSE(doc_->IsImported());
  const TablesText before = Snapshot();
  // No dialog is queued, because a section that is never closed is found before the layers are
  // offered.
  EXPECT_FALSE(doc_->ImportDXF(Write("  0\nSECTION\n  2\nENTITIES\n", "cut.dxf"), false));
  // Asserted first, since the snapshot on the next line dereferences the database and would crash
  // if the refusal had closed the model.
  ASSERT_NE(doc_->GetDatabase(), nullptr);
  EXPECT_EQ(DescribeDifferences(before, Snapshot()), "");
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_DXF_ENTITIES_NOT_CLOSED});
}

TEST_F(DxfFileOpenTest, ADrawingThatIsNotImportedLeavesNoModel) {
  const std::filesystem::path good = Write(Builder().Line("Mine", {}, {1, 0, 0}).Bytes());
  // Named apart from the good drawing, as both have to exist while the cases run.
  const std::filesystem::path bad = Write("  0\nSECTION\n 2\nENTITIES\n  0\nLINE\n", "bad.dxf");
  const struct {
    const char* name;
    std::filesystem::path path;
    bool units;        // the units are asked
    bool layerDialog;  // the layer dialog is shown (and cancelled)
  } cases[] = {{"refused before the units are asked", bad, false, false},
               {"the layer dialog cancelled", good, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Queues only the dialogs the case should reach. The check for unused ones below then shows
    // that the import got as far as expected, and a damaged drawing gets no question at all.
    if (c.units) AnswerUnits(1);
    if (c.layerDialog)
      host_.ExpectDialog<LoadDxfDialogData>(
          IDD_LOAD_DXF, [](LoadDxfDialogData&) { return static_cast<int>(IDCANCEL); });
    CGalvwinDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(c.path));
    EXPECT_EQ(host_.UnusedDialogs(), 0u);
    // By the second case the user has answered the units, so a new model may already be under way
    // when the layer dialog is cancelled. Neither a database nor a working copy's path may remain
    // in the document.
    EXPECT_EQ(doc.GetDatabase(), nullptr);
    EXPECT_TRUE(doc.GetWorkingCopyPath().empty());
  }
}

}  // namespace
}  // namespace galv::test
