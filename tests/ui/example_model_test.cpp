// The example model shipped in examples/: the Hongshagang No. 1 mine of tests/data/mine-networks
// made into a model (AddClosedMine), with the schematic coordinates and airway sizes of
// examples/hongshagang-layout.csv. The test makes it afresh and holds the shipped file to it
// table by table; run with GALV_WRITE_EXAMPLE=1 it writes the file instead, which is how the
// example is made (examples/README.md). Then the program opens the shipped file as
// `scripts/run examples/hongshagang.gmd` does: its simulation gives the published flows, the
// schematic draws the whole network and the 3-D view its airways as tubes.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <sqlite3.h>

#include <wx/image.h>

#include "app/main_frame.h"
#include "document/galvwin_doc.h"
#include "document/junction_area.h"
#include "document/model_tables.h"
#include "modeldb/model_info_set.h"
#include "platform/text/number_text.h"
#include "platform/resources/command_ids.h"
#include "schematic/schematic_view.h"
#include "schematic/ui/schematic_window.h"
#include "view3d/ui/view3d_window.h"
#include "view3d/view3d_scene.h"
#include "tests/support/mine_topology.h"
#include "tests/support/sql_query.h"
#include "tests/ui/example_model_file.h"
#include "tests/ui/shell_fixture.h"
#include "tests/ui/wx_test_support.h"
#include "tests/views_support/mine_test_model.h"
#include "windowkit/child_frame.h"

namespace galv::test {
namespace {

constexpr const char* kFolder = "A_hongshagang_1";
// The network's total airflow (m³/s), from the data's source note.
constexpr double kTotalQuantity = 151.295;

// The example's layout beside it: schematic junction coordinates and airway sizes, written by
// examples/layout_hongshagang.py. One row a junction or an airway (by the data's numbers):
// kind, id, x, y, z, profile, width, height, diameter.
std::vector<std::vector<std::string>> ReadLayout() {
  std::vector<std::vector<std::string>> rows;
  std::ifstream file(ShippedExample().parent_path() / "hongshagang-layout.csv");
  EXPECT_TRUE(file.good()) << "no layout beside the example";
  std::string line;
  std::getline(file, line);  // the heading
  while (std::getline(file, line)) {
    std::vector<std::string> cells(1);
    for (char c : line) {
      if (c == ',')
        cells.emplace_back();
      else
        cells.back() += c;
    }
    if (cells.size() != 9) {
      ADD_FAILURE() << "a layout row of " << cells.size() << " cells: " << line;
      continue;
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

// Makes the example at path: the mine, then its layout typed in as the junction and branch
// tables take it.
void MakeExample(const std::filesystem::path& path) {
  BranchTestModel model;
  const ClosedMine mine = AddClosedMine(model, kFolder, kTotalQuantity);
  CGalvwinDoc& doc = model.doc();
  int junctions = 0, airways = 0;
  for (const std::vector<std::string>& row : ReadLayout()) {
    const int id = static_cast<int>(Atol(row[1]));
    if (row[0] == "junction") {
      ++junctions;
      // (A value the junction holds already, as a new junction's level of 0, changes nothing.)
      const char* columns[] = {"X Coord", "Y Coord", "Z Coord"};
      for (int axis = 0; axis < 3; ++axis)
        doc.Junctions().SetJunctionCellText(columns[axis], id, row[2 + axis]);
      double x = 0.0, y = 0.0, z = 0.0;
      EXPECT_TRUE(doc.Junctions().GetJunctionPosition(id, x, y, z)) << "junction " << id;
      EXPECT_EQ(x, Atof(row[2])) << "junction " << id;
      EXPECT_EQ(y, Atof(row[3])) << "junction " << id;
      EXPECT_EQ(z, Atof(row[4])) << "junction " << id;
      continue;
    }
    ASSERT_EQ(row[0], "airway");
    ASSERT_GE(id, 1);
    ASSERT_LE(id, static_cast<int>(mine.edgeBranches.size()));
    ++airways;
    const std::int32_t branch = mine.edgeBranches[static_cast<std::size_t>(id - 1)];
    if (row[5] == "circular") {
      EXPECT_GT(model.SetCell(branch, "Airway Profile", "Circular"), 0) << "airway " << id;
      EXPECT_GT(model.SetCell(branch, "Diameter", row[8]), 0) << "airway " << id;
    } else {
      EXPECT_GT(model.SetCell(branch, "Width", row[6]), 0) << "airway " << id;
      EXPECT_GT(model.SetCell(branch, "Height", row[7]), 0) << "airway " << id;
    }
  }
  // Every junction placed (the mine's and the two of the surface) and every airway sized.
  EXPECT_EQ(junctions, mine.outlets);
  EXPECT_EQ(airways, static_cast<int>(mine.edgeBranches.size()));
  CModelInfoSet* info = model.doc().Tables().GetModelInfoSet();
  ASSERT_NE(info, nullptr);
  info->ReadAll({"Title", "Comments"},
                {"Hongshagang No. 1 mine",
                 "The ventilation network of the Hongshagang No. 1 mine from the public data set "
                 "\"mine-ventilation-network-benchmark\" (CC BY 4.0): 46 airways with their "
                 "resistances. Junctions 39 (intake) and 40 (return) stand for the surface; the "
                 "fixed quantity of 151.295 m3/s from 40 to 39 stands for the main fans. The "
                 "junctions' coordinates and the airways' sizes are schematic, laid out by the "
                 "network's structure, not surveyed."});
  std::filesystem::remove(path);
  EXPECT_TRUE(model.doc().OnSaveDocument(path));
}

// Every row of every table of a model file as text, by table.
std::map<std::string, std::vector<std::string>> Dump(const std::filesystem::path& file) {
  std::map<std::string, std::vector<std::string>> tables;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << file;
    sqlite3_close(db);
    return tables;
  }
  auto column = [db](const std::string& sql) {
    std::vector<std::string> values;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sqlite3_errmsg(db) << ": " << sql;
      return values;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      values.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
    }
    sqlite3_finalize(stmt);
    return values;
  };
  for (const std::string& table :
       column("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
    if (table.rfind("sqlite_", 0) == 0) continue;
    std::string row = "''";
    for (const std::string& name :
         column("SELECT name FROM pragma_table_info('" + table + "') ORDER BY cid"))
      row += " || '|' || quote([" + name + "])";
    tables[table] = column("SELECT " + row + " FROM [" + table + "] ORDER BY rowid");
  }
  sqlite3_close(db);
  return tables;
}

TEST(ExampleModel, TheShippedFileIsTheMineAsTheBuilderMakesIt) {
  TempDir dir;
  const std::filesystem::path made = dir / "hongshagang.gmd";
  MakeExample(made);
  if (const char* write = std::getenv("GALV_WRITE_EXAMPLE"); write && *write == '1') {
    std::filesystem::create_directories(ShippedExample().parent_path());
    std::filesystem::copy_file(made, ShippedExample(),
                               std::filesystem::copy_options::overwrite_existing);
  }
  ASSERT_TRUE(std::filesystem::exists(ShippedExample())) << ShippedExample();
  const auto expected = Dump(made);
  const auto shipped = Dump(ShippedExample());
  ASSERT_FALSE(expected.empty());
  for (const auto& [table, rows] : expected) {
    SCOPED_TRACE(table);
    const auto found = shipped.find(table);
    ASSERT_NE(found, shipped.end());
    EXPECT_EQ(found->second, rows);
  }
  EXPECT_EQ(shipped.size(), expected.size());
}

class ExampleRunTest : public ShellTest {};

TEST_F(ExampleRunTest, TheProgramOpensTheExampleAndItsSimulationGivesThePublishedFlows) {
  // A copy, as a user's own: the shipped file stays as it is.
  const std::filesystem::path copy = dir_ / "hongshagang.gmd";
  std::filesystem::copy_file(ShippedExample(), copy);
  Start({copy.string()});
  auto* doc = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(Frame().GetCurrentViewKind(), IDR_MODELTYPE);
  SaveSnapshot(&Frame(), "example-model-information");
  Command(ID_EXECUTE_SIMULATION);
  Pump();
  EXPECT_EQ(doc->IsModifiedSinceSimulation(), 0);
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  // The flow of every airway as the published loop method has it, to the 0.5 % the results
  // table shows (the solver's own agreement is held tighter in the network tests).
  const std::map<int, double> published = ReadPublishedFlows(kFolder, "loop");
  const MineTopology topology = ReadMineTopology(kFolder);
  ASSERT_EQ(topology.edges.size(), published.size());
  for (std::size_t i = 0; i < topology.edges.size(); ++i) {
    const MineEdge& edge = topology.edges[i];
    const double q = Atof(QueryText(*doc->GetDatabase(),
                                    "SELECT r.Quantity FROM BranchResults r JOIN "
                                    "BranchData b ON b.BranchID = r.BranchID WHERE b.Row "
                                    "= " +
                                        FormatInt(static_cast<int>(i) + 1)));
    const double expected = published.at(edge.id);
    EXPECT_NEAR(q, expected, 0.005 * std::fabs(expected) + 0.01) << "edge " << edge.id;
  }
  Command(ID_VIEW_BRANCH_RESULTS);
  Pump();
  SaveSnapshot(&Frame(), "example-branch-results");
}

// Pixels of a picture that differ from its top left corner's colour (the background).
int InkOf(const wxImage& picture) {
  const unsigned char r = picture.GetRed(0, 0), g = picture.GetGreen(0, 0),
                      b = picture.GetBlue(0, 0);
  int ink = 0;
  for (int y = 0; y < picture.GetHeight(); ++y)
    for (int x = 0; x < picture.GetWidth(); ++x)
      ink += picture.GetRed(x, y) != r || picture.GetGreen(x, y) != g || picture.GetBlue(x, y) != b;
  return ink;
}

TEST_F(ExampleRunTest, TheExampleShowsItsNetworkInTheSchematicAndItsAirwaysAsTubesIn3D) {
  // Mended: the example had no junction coordinates, so both drawings of a new user's first
  // model were empty windows.
  const std::filesystem::path copy = dir_ / "hongshagang.gmd";
  std::filesystem::copy_file(ShippedExample(), copy);
  Start({copy.string()});
  ASSERT_NE(OnlyDocument(), nullptr);
  const MineTopology topology = ReadMineTopology(kFolder);

  // View > Schematic: the whole network in the window.
  Command(ID_VIEW_SCHEMATIC);
  galv::test::Pump(200);
  auto* frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
  ASSERT_NE(frame, nullptr);
  auto* schematic = dynamic_cast<ui::CSchematicWindow*>(frame->GetView());
  ASSERT_NE(schematic, nullptr);
  CSchematicView& view = schematic->GetSchematicView();
  const wxImage plan = schematic->GetPicture().ConvertToImage();
  SaveSnapshot(&Frame(), "example-schematic");
  ASSERT_TRUE(plan.IsOk());
  EXPECT_GT(InkOf(plan), 2000);
  const WorldTransform shown = view.Transform();
  EXPECT_EQ(view.Junctions().size(), static_cast<std::size_t>(topology.highestJunction + 2));
  for (const auto& [number, junction] : view.Junctions()) {
    const DevicePoint at = shown.ToDevice(junction.data.m_dXCoord, junction.data.m_dYCoord);
    EXPECT_TRUE(at.x >= 0 && at.x < plan.GetWidth() && at.y >= 0 && at.y < plan.GetHeight())
        << "junction " << number << " at " << at.x << ", " << at.y;
  }
  EXPECT_EQ(view.Branches().Size(), topology.edges.size() + 4) << "with the surface's four";

  // View > 3-D View: every airway a tube of its size.
  Command(ID_VIEW_3D);
  galv::test::Pump(300);
  frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
  ASSERT_NE(frame, nullptr);
  auto* visual = dynamic_cast<ui::CVisualWindow*>(frame->GetView());
  ASSERT_NE(visual, nullptr);
  const wxImage picture = visual->ReadPicture();
  ASSERT_TRUE(picture.IsOk());
  const std::filesystem::path folder = GALV_SCREENSHOT_DIR;
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(picture.SaveFile((folder / "example-3d-view.png").string(), wxBITMAP_TYPE_PNG));
  EXPECT_GT(InkOf(picture), 2000);
  int tubes = 0;
  for (const SceneBranch& branch : visual->GetVisualView().Scene()) {
    if (branch.halfWidth < 1.5f || branch.halfHeight < 1.5f) continue;
    ++tubes;
    // Shafts 6 m across; drifts 3.5 m high and at least 4 m wide.
    EXPECT_TRUE(branch.profile == 1 ? branch.halfWidth == 3.0f
                                    : branch.halfWidth >= 2.0f && branch.halfHeight == 1.75f)
        << "branch " << branch.branchId;
  }
  EXPECT_EQ(tubes, static_cast<int>(topology.edges.size()));
  // A closer look for a reviewer: the intake shafts' bottoms and the first drifts, 150 m away.
  CVisualView& scene = visual->GetVisualView();
  double x = 0.0, y = 0.0, z = 0.0;
  ASSERT_TRUE(
      dynamic_cast<CGalvwinDoc*>(OnlyDocument())->Junctions().GetJunctionPosition(3, x, y, z));
  const SceneOrigin& origin = scene.Origin();
  VisualCamera& camera = scene.Camera();
  camera.target = C3DVector(static_cast<float>(x - origin.x), static_cast<float>(y - origin.y),
                            static_cast<float>(z - origin.z));
  camera.eyeOffsetBase = camera.eyeOffsetBase.Normalised() * 150.0f;
  const wxImage near = visual->ReadPicture();
  ASSERT_TRUE(near.IsOk());
  EXPECT_TRUE(near.SaveFile((folder / "example-3d-view-near.png").string(), wxBITMAP_TYPE_PNG));
  EXPECT_GT(InkOf(near), InkOf(picture)) << "the tubes drawn wider from near";
}

}  // namespace
}  // namespace galv::test
