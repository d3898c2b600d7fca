// A drawing imported into a new model whose tables were made at once with their current columns
// leaves the model that the same import leaves in a new model made as an older file is brought
// up to date (the tables in their first form, then the upgrade's columns one at a time): every
// table whole, with its columns in the same order.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/galvwin_doc.h"
#include "importers/dxf_import.h"
#include "importers/dxf_import_dialog_data.h"
#include "tests/importers/large_dxf_drawing.h"
#include "tests/support/scripted_host.h"
#include "tests/support/sql_query.h"
#include "tests/support/table_snapshot.h"
#include "tests/support/temp_dir.h"

namespace galv::test {
namespace {

// Each table's columns (name, type, Required, default), in their order.
std::vector<std::string> ColumnsOfEveryTable(CDaoDatabase& db) {
  return QueryColumn(db,
                     "SELECT m.name || '.' || p.cid || ' ' || p.name || ' ' || p.type || ' ' ||"
                     " p.\"notnull\" || ' ' || ifnull(p.dflt_value, '-') FROM sqlite_master m"
                     " JOIN pragma_table_info(m.name) p WHERE m.type = 'table' ORDER BY m.name,"
                     " p.cid");
}

TEST(DxfImportNewModelTables, TheImportLeavesTheSameModelWhicheverWayItsTablesWereMade) {
  TempDir dir;
  ScriptedHost host;
  const std::filesystem::path drawing = dir / "plan.dxf";
  std::ofstream(drawing, std::ios::binary) << LargeDxfDrawing();

  auto import = [&](CGalvwinDoc::NewTables tables) {
    host.ExpectDialog<LoadDxfDialogData>(IDD_LOAD_DXF, [](LoadDxfDialogData& data) {
      const auto found = std::find(data.layers.begin(), data.layers.end(), large_dxf::kLayer);
      data.layer = found == data.layers.end() ? -1 : static_cast<int>(found - data.layers.begin());
      data.drawingUnits = 1;
      return static_cast<int>(IDOK);
    });
    auto doc = std::make_unique<CGalvwinDoc>();
    EXPECT_TRUE(ImportDxfDrawing(
        *doc, drawing, true, [&doc, tables](int) { return doc->NewModelForImport(1, tables); }));
    return doc;
  };
  const std::unique_ptr<CGalvwinDoc> upgraded = import(CGalvwinDoc::NewTables::kFirstThenUpgraded);
  const std::unique_ptr<CGalvwinDoc> current = import(CGalvwinDoc::NewTables::kCurrent);

  CDaoDatabase& expected = *upgraded->GetDatabase();
  CDaoDatabase& made = *current->GetDatabase();
  EXPECT_EQ(DescribeDifferences(SnapshotTables(expected, {}), SnapshotTables(made, {})), "");
  EXPECT_EQ(ColumnsOfEveryTable(made), ColumnsOfEveryTable(expected));
  // The drawing filled the model: thousands of branches and junctions, and its labels.
  EXPECT_GT(std::stoi(QueryText(made, "SELECT count(*) FROM BranchData")), 1000);
  EXPECT_GT(std::stoi(QueryText(made, "SELECT count(*) FROM JunctionData")), 1000);
  EXPECT_GT(std::stoi(QueryText(made, "SELECT count(*) FROM LabelData")), 0);
  EXPECT_EQ(host.UnusedDialogs(), 0u);
}

}  // namespace
}  // namespace galv::test
