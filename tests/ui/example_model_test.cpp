// The example model shipped in examples/: the Hongshagang No. 1 mine of tests/data/mine-networks
// made into a model (AddClosedMine). The test makes it afresh and holds the shipped file to it
// table by table; run with GALV_WRITE_EXAMPLE=1 it writes the file instead, which is how the
// example is made (examples/README.md). Then the program opens the shipped file as
// `scripts/run examples/hongshagang.gmd` does, and its simulation gives the published flows.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "app/main_frame.h"
#include "document/galvwin_doc.h"
#include "modeldb/model_info_set.h"
#include "platform/text/number_text.h"
#include "platform/resources/command_ids.h"
#include "tests/support/mine_topology.h"
#include "tests/support/sql_query.h"
#include "tests/ui/shell_fixture.h"
#include "tests/views_support/mine_test_model.h"

namespace galv::test {
namespace {

constexpr const char* kFolder = "A_hongshagang_1";
// The network's total airflow (m³/s), from the data's source note.
constexpr double kTotalQuantity = 151.295;

std::filesystem::path ShippedExample() {
  return std::filesystem::path(GALV_TEST_DATA_DIR).parent_path().parent_path() / "examples" /
         "hongshagang.gmd";
}

// Makes the example at path.
void MakeExample(const std::filesystem::path& path) {
  BranchTestModel model;
  AddClosedMine(model, kFolder, kTotalQuantity);
  CModelInfoSet* info = model.doc().GetModelInfoSet();
  ASSERT_NE(info, nullptr);
  info->ReadAll({"Title", "Comments"},
                {"Hongshagang No. 1 mine",
                 "The ventilation network of the Hongshagang No. 1 mine from the public data set "
                 "\"mine-ventilation-network-benchmark\" (CC BY 4.0): 46 airways with their "
                 "resistances. Junctions 39 (intake) and 40 (return) stand for the surface; the "
                 "fixed quantity of 151.295 m3/s from 40 to 39 stands for the main fans."});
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

}  // namespace
}  // namespace galv::test
