// The DXF import writes its junctions, branches and labels many rows to a statement: every table
// of the model it leaves holds exactly what writing each row on its own, then counting each
// branch end on its junction, typing, measuring and grouping each branch, used to leave. The
// road of one row at a time is written out below from the recordsets' own operations, and both
// roads import the same drawings into models made alike: the benchmarks' drawing of 50,000
// entities into a new model, and smaller ones into an open model whose junctions move into a
// wider frame, with lengths automatic and a branch without a group.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/change_records.h"
#include "document/choice_list_area.h"
#include "document/galvwin_doc.h"
#include "document/junction_area.h"
#include "document/model_tables.h"
#include "document/update_batch.h"
#include "importers/dxf_drawing.h"
#include "importers/dxf_file.h"
#include "importers/dxf_import.h"
#include "importers/dxf_import_dialog_data.h"
#include "importers/dxf_import_plan.h"
#include "importers/dxf_limits.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/group_data_set.h"
#include "modeldb/junction_constants.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/label_set.h"
#include "platform/text/number_helpers.h"
#include "tests/importers/dxf_drawing_builder.h"
#include "tests/importers/import_new_model.h"
#include "tests/importers/large_dxf_drawing.h"
#include "tests/support/scripted_host.h"
#include "tests/support/sql_query.h"
#include "tests/support/table_snapshot.h"
#include "tests/support/temp_dir.h"

namespace galv::test {
namespace {

// The label a text became (as the import makes it).
CLabel RowByRowLabel(const DxfLabelPlan& text) {
  CLabel label;
  label.SetStartPoint(text.x, text.y);
  label.group = 0;
  label.view = 0;
  label.color = 0;
  label.text = text.text;
  label.font.height = 8;
  label.font.orientation = text.orientation;
  label.font.weight = 200;
  label.font.faceName = "Arial";
  return label;
}

// The import's writing of a plan as it was done one row at a time, in one change batch.
void WriteRowByRow(CGalvwinDoc& doc, const DxfImportPlan& plan, bool newModel) {
  CUpdateBatch batch(doc);
  CGroupDataSet& groups = *doc.Tables().GetGroupDataSet();
  CJunctionDataSet& junctions = *doc.Tables().GetJunctionDataSet();
  CBranchInputDataSet& branches = *doc.Tables().GetBranchInputDataSet();
  CLabelSet& labels = *doc.Tables().GetLabelSet();
  const std::int32_t groupId = groups.AddGroup(plan.groupName, groups.NextFreeGroupNumber());
  if (!newModel) doc.ChoiceLists().UpdateChoiceLists();
  plan.settings.AddMissing(doc);
  if (plan.moveJunctions) {
    JunctionMap model;
    doc.Junctions().LoadJunctions(model);
    for (const auto& [number, junction] : model) {
      const double values[3] = {junction.m_dXCoord, junction.m_dYCoord, junction.m_dZCoord};
      for (int axis = 0; axis < 3; ++axis)
        if (junction.m_byJunctionFlag & AxisBit(axis + 1))
          junctions.SetCoordinate(
              number, axis + 1,
              RoundToPlaces(
                  plan.frame.ToModel(plan.settings.frame.ToDrawing(values[axis], axis), axis), 1));
    }
  }
  if (plan.groupZ) {
    groups.SetDefaultZ(groupId, *plan.groupZ);
    doc.ChoiceLists().UpdateChoiceLists();
  }
  const std::vector<DxfPoint>& points = plan.network.points;
  for (std::size_t i = 0; i < points.size(); ++i)
    junctions.AddJunction(plan.numbers[i], RoundToPlaces(points[i].x, 1),
                          RoundToPlaces(points[i].y, 1), RoundToPlaces(points[i].z, 1), groupId);
  doc.ChoiceLists().UpdateChoiceLists();
  std::int32_t row = 1;
  if (doc.Branches().GetBranchCount() > 0) {
    std::vector<std::int32_t> keys;
    branches.RenumberRows(keys);
    row = static_cast<std::int32_t>(keys.size()) + 1;
  }
  for (const DxfNetworkPlan::Branch& branch : plan.network.branches) {
    const std::int32_t from = plan.numbers[branch.from];
    const std::int32_t to = plan.numbers[branch.to];
    const std::int32_t id = branches.AddBranchWithAreaEntry(
        static_cast<std::uint8_t>(plan.settings.autoLength),
        static_cast<std::uint8_t>(plan.settings.areaEntry), from, to, row);
    if (id <= 0) continue;
    branches.SetType(id, plan.branchType);
    ++row;
    junctions.AttachBranch(from, false);
    junctions.AttachBranch(to, false);
    double length = 0.0;
    if (plan.settings.autoLength == 1 && doc.Junctions().JunctionDistance(from, to, length) == 1)
      doc.Branches().SetBranchLengthUnits(id, length);
  }
  branches.AssignMissingGroups();
  for (const DxfLabelPlan& text : plan.labels) labels.AddLabel(RowByRowLabel(text));
  plan.settings.StoreAfterImport(doc, plan.frame);
  if (!newModel) doc.AddChange(CHANGE_IMPORT, -1, -1, 4, true);
}

// The plan the import makes of a drawing's layer for the model as it stands.
DxfImportPlan PlanOf(CGalvwinDoc& doc, const std::string& bytes, const std::string& layer,
                     int branchType, int drawingUnits) {
  const DxfLayerDrawing drawing = ReadDxfLayer(bytes, layer, {});
  EXPECT_FALSE(drawing.refusal.has_value());
  return PlanDxfImport(doc, drawing, layer, branchType,
                       DxfConversionCode(doc.GetUnits(), drawingUnits));
}

// Where two models' tables differ: each table that differs, with its row counts and its first
// row that differs on either side.
std::string TableDifferences(const TablesText& expected, const TablesText& actual) {
  std::ostringstream out;
  std::vector<std::string> names;
  for (const auto& [name, rows] : expected) names.push_back(name);
  for (const auto& [name, rows] : actual)
    if (expected.count(name) == 0) names.push_back(name);
  for (const std::string& name : names) {
    const auto e = expected.find(name);
    const auto a = actual.find(name);
    const std::vector<std::string> none;
    const std::vector<std::string>& before = e == expected.end() ? none : e->second;
    const std::vector<std::string>& after = a == actual.end() ? none : a->second;
    if (before == after) continue;
    const auto [i, j] = std::mismatch(before.begin(), before.end(), after.begin(), after.end());
    out << name << ": " << before.size() << " rows one at a time, " << after.size()
        << " at once; first differing: " << (i == before.end() ? "(none)" : *i) << " | "
        << (j == after.end() ? "(none)" : *j) << "\n";
  }
  return out.str();
}

struct RowsCase {
  const char* name;
  int modelUnits;
  // What both models hold before the import, made through the import's own road.
  std::vector<std::string> before;
  // Settings changed before the import (name, value).
  std::vector<std::pair<std::string, int>> settings;
  std::string drawing;
  std::string layer;
  int branchType;
  int drawingUnits;
  bool frameChanges;  // the import shows the new frame
};

std::vector<RowsCase> RowsCases() {
  using Builder = DxfDrawingBuilder;
  return {
      {"the benchmarks' drawing of 50,000 entities into a new metric model",
       1,
       {},
       {},
       LargeDxfDrawing(),
       large_dxf::kLayer,
       0,
       1,
       false},
      {"a drawing far outside the open model's frame, lengths automatic, a branch without a "
       "group, texts, a drawing in feet",
       1,
       {Builder()
            .Line("Lower", {0, 0, 0}, {10, 0, -5})
            .Line("Lower", {10, 0, -5}, {10, 20, -5})
            .Line("Lower", {10, 20, -5}, {0, 0, 0})
            .Bytes()},
       {{"EnableAutoLength", 1}, {"EnableAreaEntry", 1}},
       Builder()
           .Line("Lower", {5e9, 0, -100}, {5e9 + 40, 30, -120})
           .Polyline("Lower", {{5e9 + 40, 30, -120}, {5e9 + 90, 30, -120}, {5e9 + 90, 70, -130}})
           .LwPolyline("Lower", {{5e9, 100, 0}, {5e9 + 50, 100, 0}, {5e9 + 50, 150, 0}}, 1, -140)
           .Text("Lower", 5e9 + 5, 5, 30, "Ramp")
           .Text("Lower", 5e9 + 60, 90, 0, "Sump")
           .Bytes(),
       "Lower",
       2,
       0,
       true},
      {"a second layer into an imperial model that has one, the lengths automatic",
       0,
       {Builder()
            .Line("Upper", {0, 0, 0}, {100, 0, 0})
            .Line("Upper", {100, 0, 0}, {100, 50, 0})
            .Bytes()},
       {{"EnableAutoLength", 1}, {"UseLeastJunctionNumber", 0}, {"NextJunctionNumber", 40}},
       Builder()
           .Line("Upper", {0, 0, 0}, {100, 0, 0})
           .Line("Upper", {100, 0, 0}, {100, 0, -60})
           .Line("Upper", {100, 0, -60}, {0, 0, 0})
           .Text("Upper", 50, 0, 90, "Incline")
           .Bytes(),
       "Upper",
       1,
       0,
       false},
  };
}

class DxfImportRowsTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& bytes, const std::string& name) {
    const std::filesystem::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  void AnswerLayer(const std::string& layer, int branchType, int drawingUnits) {
    host_.ExpectDialog<LoadDxfDialogData>(IDD_LOAD_DXF, [layer, branchType,
                                                         drawingUnits](LoadDxfDialogData& data) {
      const auto found = std::find(data.layers.begin(), data.layers.end(), layer);
      data.layer = found == data.layers.end() ? -1 : static_cast<int>(found - data.layers.begin());
      data.branchType = branchType;
      data.drawingUnits = drawingUnits;
      return static_cast<int>(IDOK);
    });
  }
  // A model of the case's units holding what the case has before the import.
  std::unique_ptr<CGalvwinDoc> ModelBefore(const RowsCase& c) {
    auto doc = std::make_unique<CGalvwinDoc>();
    EXPECT_TRUE(MakeNewImportModel(*doc, c.modelUnits));
    for (std::size_t i = 0; i < c.before.size(); ++i) {
      AnswerLayer(c.layer, 0, c.modelUnits);
      EXPECT_TRUE(ImportDxfDrawing(*doc, Write(c.before[i], "before.dxf"), false,
                                   [](int) { return false; }));
    }
    for (const auto& [name, value] : c.settings) EXPECT_TRUE(doc->SetMiscInt(name, value, true));
    if (!c.before.empty()) {
      // A branch without a group, which the import's grouping gives one.
      doc->GetDatabase()->Execute("UPDATE BranchData SET GroupID = -1 WHERE Row = 2");
    }
    return doc;
  }

  TempDir dir_;
  ScriptedHost host_;
};

TEST_F(DxfImportRowsTest, TheRowsWrittenAtOnceAreThoseWrittenOneAtATime) {
  for (const RowsCase& c : RowsCases()) {
    SCOPED_TRACE(c.name);
    const bool newModel = c.before.empty();
    // At once: the import as File Open or the views' command runs it.
    std::unique_ptr<CGalvwinDoc> atOnce = ModelBefore(c);
    AnswerLayer(c.layer, c.branchType, c.drawingUnits);
    if (c.frameChanges)
      host_.ExpectDialog<DxfLoadInformationData>(
          IDD_DXF_LOAD_INFORMATION, [](DxfLoadInformationData&) { return static_cast<int>(IDOK); });
    ASSERT_TRUE(ImportDxfDrawing(*atOnce, Write(c.drawing, "plan.dxf"), newModel,
                                 [](int) { return true; }));
    // One at a time, from the same plan of the same model.
    std::unique_ptr<CGalvwinDoc> oneByOne = ModelBefore(c);
    const DxfImportPlan plan = PlanOf(*oneByOne, c.drawing, c.layer, c.branchType, c.drawingUnits);
    ASSERT_EQ(plan.refusalId, 0u);
    EXPECT_EQ(plan.FrameChanged(), c.frameChanges);
    WriteRowByRow(*oneByOne, plan, newModel);
    // The drawing gave what it should, and every table is the same in both models.
    EXPECT_GT(plan.network.branches.size(), 2u);
    EXPECT_GT(plan.labels.size(), 0u);
    const TablesText expected = SnapshotTables(*oneByOne->GetDatabase(), {});
    const TablesText actual = SnapshotTables(*atOnce->GetDatabase(), {});
    EXPECT_EQ(TableDifferences(expected, actual), "");
    EXPECT_EQ(QueryText(*atOnce->GetDatabase(), "SELECT count(*) FROM BranchData"),
              QueryText(*oneByOne->GetDatabase(), "SELECT count(*) FROM BranchData"));
  }
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
}

}  // namespace
}  // namespace galv::test
