// The DXF reader and import under damaged drawings: drawings cut short, with bytes changed, lines
// lost or repeated, and values replaced by huge counts and numbers. Each run either refuses the
// drawing with a message or reads it within the reader's limits, and such a drawing imports into
// a model whole, or is refused with the model left as it was, without a database failure. The
// seeds are fixed: a failure repeats.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/galvwin_doc.h"
#include "importers/dxf_import_dialog_data.h"
#include "importers/dxf_drawing.h"
#include "importers/dxf_import.h"
#include "importers/dxf_import_plan.h"
#include "importers/dxf_strings.h"
#include "platform/host/dialogs.h"
#include "tests/importers/dxf_drawing_builder.h"
#include "tests/importers/line_mutations.h"
#include "tests/importers/import_new_model.h"
#include "tests/support/scripted_host.h"
#include "tests/support/sql_query.h"
#include "tests/support/table_snapshot.h"
#include "tests/support/temp_dir.h"

namespace galv::test {
namespace {

using Builder = DxfDrawingBuilder;

std::vector<std::string> Seeds() {
  const std::vector<DxfXy3> square = {{0, 0, 0}, {10, 0, 0}, {10, 10, -5}, {0, 10, -5}};
  return {
      Builder()
          .Block("PUMP")
          .Line("Mine", {0, 0, 0}, {1, 0, 0})
          .EndBlock()
          .Line("Mine", {0, 0, 0}, {10, 0, 0})
          .Line("Mine", {10, 0, 0}, {10, 5, 0})
          .Polyline("Mine", square, 1, {"Mine", "Mine", "Other"})
          .LwPolyline("Mine", square, 129, -20)
          .Text("Mine", 1, 2, 30, "Main shaft")
          .Bytes(),
      Builder()
          .CrLf(true)
          .PaddedCodes(false)
          .Version("AC1027")
          .LwPolyline("Level 1", square, 0)
          .Line("Level 2", {1.5e9, 0, 0}, {1.6e9, 0, 0})
          .Text("Level 2", 1.55e9, 0, 0,
                "Stra\xC3\x9F"
                "e")
          .Bytes(),
      // An old drawing behind a byte-order mark, its texts with escapes.
      "\xEF\xBB\xBF" + Builder()
                           .Version("AC1009")
                           .Line("Mine", {0, 0, 0}, {10, 0, 0})
                           .Line("Mine", {10, 0, 0}, {10, 5, 0})
                           .Text("Mine", 1, 2, 0, "caf\xE9 \\U+2603 \\U+D83D\\U+DE00")
                           .Bytes(),
  };
}

// One to three damages of a drawing: the odd values are huge counts and numbers, blanks, and
// the words that open and close sections and entities.
std::string Mutate(const std::string& text, std::mt19937& random) {
  static const std::vector<char> kBytes = {'0', '\n', '\r',   ' ',  '-',   '.',
                                           'e', '+',  '\x1a', '\0', '\xff'};
  static const std::vector<std::string> kValues = {
      "4294967296", "-2147483649", "1e308",   "-1e308",   "1e19",    "99999999999", "2147483647",
      "0",          "  0",         "-0",      "",         "       ", "LINE",        "VERTEX",
      "SEQEND",     "ENDSEC",      "SECTION", "ENTITIES", "EOF",     "nan"};
  return MutateLines(text, random, kBytes, kValues);
}

// A drawing that was not refused keeps to the limits and holds only finite numbers.
void ExpectWithinLimits(const DxfLayerDrawing& drawing, const DxfLimits& limits) {
  EXPECT_LE(drawing.segments.size(), limits.maxLayerSegments);
  EXPECT_LE(drawing.texts.size(), limits.maxLayerTexts);
  for (const DxfLineSegment& s : drawing.segments)
    for (double v : {s.from.x, s.from.y, s.from.z, s.to.x, s.to.y, s.to.z})
      ASSERT_TRUE(std::isfinite(v));
}

TEST(DxfImportFuzzTest, DamagedDrawingsAreRefusedOrReadWithinTheLimits) {
  std::mt19937 random(20240613);
  DxfLimits limits;
  limits.maxLayerSegments = 50;
  limits.maxPolylineVertices = 20;
  std::size_t refused = 0, read = 0;
  for (const std::string& seed : Seeds()) {
    for (int run = 0; run < 1500; ++run) {
      const std::string bytes = Mutate(seed, random);
      SCOPED_TRACE(testing::Message() << "run " << run);
      const DxfLayerScan scan = ScanDxfLayers(bytes, limits);
      if (scan.refusal) {
        ++refused;
        continue;
      }
      // A drawing left without lines offers no layer.
      for (const DxfLayer& layer : scan.layers) {
        const DxfLayerDrawing drawing = ReadDxfLayer(bytes, layer.name, limits);
        if (drawing.refusal) {
          ++refused;
          EXPECT_TRUE(drawing.segments.empty());
          continue;
        }
        ++read;
        ExpectWithinLimits(drawing, limits);
      }
    }
  }
  // Both kinds of outcome were met.
  EXPECT_GT(refused, 100u);
  EXPECT_GT(read, 100u);
}

// Answers the layer dialog with its first layer (cancels it when it offers none, as OK is refused
// then) and closes the information dialog.
class FirstLayerDialogs : public IDialogHost {
 public:
  bool cancelled = false;
  int DoModal(unsigned dialogId, DialogDataRef data) override {
    if (auto* layers = data.As<LoadDxfDialogData>()) {
      cancelled = layers->layers.empty();
      if (cancelled) return IDCANCEL;
      layers->layer = 0;
      return IDOK;
    }
    return dialogId == IDD_DXF_LOAD_INFORMATION ? IDOK : IDCANCEL;
  }
};

// What an import that was done stored: the whole plan of the drawing's first layer (its group,
// every junction, branch and label), and a model that holds together (every branch between two
// junctions, every junction counting the branches at it).
void ExpectTheWholePlanStored(CGalvwinDoc& doc, const DxfImportPlan& plan) {
  CDaoDatabase& db = *doc.GetDatabase();
  const auto count = [&](const std::string& sql) { return std::stoul(QueryText(db, sql)); };
  EXPECT_EQ(count("SELECT count(*) FROM BranchData"), plan.network.branches.size());
  EXPECT_EQ(count("SELECT count(*) FROM JunctionData"), plan.network.points.size());
  EXPECT_EQ(count("SELECT count(*) FROM LabelData WHERE GroupID <> -1"), plan.labels.size());
  EXPECT_EQ(QueryColumn(db, "SELECT [Group Name] FROM GroupData ORDER BY [Group Number]"),
            (std::vector<std::string>{"Default", plan.groupName}));
  EXPECT_EQ(count("SELECT count(*) FROM BranchData b WHERE NOT EXISTS (SELECT 1 FROM "
                  "JunctionData j WHERE j.[Junction Number] = b.[From]) OR NOT EXISTS (SELECT 1 "
                  "FROM JunctionData j WHERE j.[Junction Number] = b.[To])"),
            0u);
  EXPECT_EQ(count("SELECT count(*) FROM JunctionData j WHERE [Branches Attached] <> (SELECT "
                  "count(*) FROM BranchData b WHERE b.[From] = j.[Junction Number]) + (SELECT "
                  "count(*) FROM BranchData b WHERE b.[To] = j.[Junction Number])"),
            0u);
  EXPECT_EQ(QueryText(db, "SELECT [Item Value] FROM MiscData WHERE [Item Name] = 'DXFImported'"),
            "1");
}

// Each damaged drawing is either imported whole (all its first layer's plan is stored) or
// refused with a message (or, offering no layer, cancelled without one) and the model left
// exactly as it was; never a database failure.
TEST(DxfImportFuzzTest, DamagedDrawingsImportWholeOrAreRefusedChangingNothing) {
  std::mt19937 random(7);
  TempDir dir;
  ScriptedHost host;
  FirstLayerDialogs dialogs;
  IDialogHost* scripted = SetDialogHost(&dialogs);
  int imported = 0, refused = 0;
  for (const std::string& seed : Seeds()) {
    for (int run = 0; run < 40; ++run) {
      SCOPED_TRACE(testing::Message() << "run " << run);
      const std::string bytes = Mutate(seed, random);
      const std::filesystem::path path = dir / "damaged.dxf";
      std::ofstream(path, std::ios::binary) << bytes;
      CGalvwinDoc doc;
      ASSERT_TRUE(MakeNewImportModel(doc, 1));
      doc.SetModifiedFlag(false);
      // What the import would store, planned on the model as it is.
      std::optional<DxfImportPlan> plan;
      const DxfLayerScan scan = ScanDxfLayers(bytes);
      if (!scan.refusal && !scan.layers.empty()) {
        const DxfLayerDrawing drawing = ReadDxfLayer(bytes, scan.layers[0].name);
        if (!drawing.refusal) plan = PlanDxfImport(doc, drawing, scan.layers[0].shown, 0, 0);
      }
      const TablesText before = SnapshotTables(*doc.GetDatabase(), {});
      host.messages.clear();
      dialogs.cancelled = false;
      const bool done = ImportDxfDrawing(doc, path, false, [](int) { return false; });
      EXPECT_FALSE(host.Showed(IDS_DXF_IMPORT_FAILED)) << host.messages.front().text;
      EXPECT_EQ(doc.GetChangeSet().BatchDepth(), 0);
      if (done) {
        ++imported;
        ASSERT_TRUE(plan && plan->refusalId == 0);
        ExpectTheWholePlanStored(doc, *plan);
      } else {
        ++refused;
        // Only the user's Cancel is without a word.
        EXPECT_EQ(host.messages.empty(), dialogs.cancelled) << "a refusal without a word";
        EXPECT_EQ(DescribeDifferences(before, SnapshotTables(*doc.GetDatabase(), {})), "");
        EXPECT_FALSE(doc.IsModified());
      }
    }
  }
  SetDialogHost(scripted);
  // Both outcomes were met: some damaged drawings were still imported (most are refused).
  EXPECT_GT(imported, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace galv::test
