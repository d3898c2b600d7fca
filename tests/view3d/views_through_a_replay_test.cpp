// The views held open while a deletion of many branches after a run is undone and redone, each
// row of the Undo and the Redo reaching them as a batch of its own: after each step the schematic
// and the 3-D view hold what views of their kinds opened then hold, Junctions, Branch Results and
// Contaminants show the rows and cells such views show, Branch Input shows its rows as they were
// before the step that the Undo or Redo took back, and the drawing views read their maps whole
// at most once for a step, not once for each row.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gridkit/grid_command_ids.h"
#include "gridkit/headless_grid_kit.h"
#include "tableviews/branch_input_view.h"
#include "tableviews/branch_results_view.h"
#include "tableviews/contaminants_view.h"
#include "tableviews/junction_view.h"
#include "tests/document/rerun_mine.h"
#include "tests/support/sql_query.h"
#include "tests/view3d/held_views.h"

namespace galv::test {
namespace {

// A table view on the document in a headless grid, after its first update.
template <class View>
class OpenTable {
 public:
  explicit OpenTable(CGalvwinDoc& doc) : view_(doc), kit_(view_) { view_.OnInitialUpdate(); }
  View& view() { return view_; }
  HeadlessGridKit& kit() { return kit_; }

  // Every cell of each row, row by row, as the table shows them; with the row's record unless
  // `column` names a column to leave out (a key that a row brought back takes anew).
  std::vector<std::string> Shown(const std::string& leftOut = std::string()) {
    std::vector<std::string> rows;
    for (int row = 1; row <= view_.GetRowCount(); ++row) {
      std::string shown =
          leftOut.empty() ? std::to_string(view_.m_rowRecordIDs[row - 1]) + ":" : std::string();
      for (int column = 1; column < static_cast<int>(view_.m_columnNames.size()); ++column)
        if (view_.m_columnNames[column] != leftOut)
          shown += " " + view_.m_columnNames[column] + "=" + view_.GetCellText(row, column);
      rows.push_back(std::move(shown));
    }
    return rows;
  }

 private:
  View view_;
  HeadlessGridKit kit_;
};

// What a table held open shows beside a view of its kind opened now; empty when the same.
template <class View>
std::string DifferenceFromOpenedNow(CGalvwinDoc& doc, OpenTable<View>& held) {
  const std::vector<std::string> kept = held.Shown();
  OpenTable<View> now(doc);
  const std::vector<std::string> shown = now.Shown();
  if (kept.size() != shown.size())
    return std::to_string(kept.size()) + " rows, " + std::to_string(shown.size()) +
           " in a view opened now";
  for (std::size_t i = 0; i < kept.size(); ++i)
    if (kept[i] != shown[i])
      return "row " + std::to_string(i + 1) + " shows '" + kept[i] + "' where a view opened now " +
             "shows '" + shown[i] + "'";
  return std::string();
}

// Whether two junction records hold the same of what a record read alone holds (its number,
// place, group, relative pressure, flags and branches attached): a view fills a junction that a
// change brings back with those alone, where reading every junction fills its temperature, methane,
// visibility and atmosphere too.
bool SameJunctionPlace(const CJunction& a, const CJunction& b) {
  return a.m_nJunctionNumber == b.m_nJunctionNumber && a.m_dXCoord == b.m_dXCoord &&
         a.m_dYCoord == b.m_dYCoord && a.m_dZCoord == b.m_dZCoord && a.m_nGroupID == b.m_nGroupID &&
         a.m_dRelativePressure == b.m_dRelativePressure &&
         a.m_byJunctionFlag == b.m_byJunctionFlag && a.m_nBranchesAttached == b.m_nBranchesAttached;
}

// Where a drawing view's records differ from those of a view of its kind opened now, branch by
// branch and junction by junction: every value of a branch, its gas and fire values, apart from
// the running number in row order and the fire airway that follows it, which show nothing without
// a fire run; what a junction read alone holds. Empty when they do not.
std::string RecordsDifference(const BranchRecordMap& held, const JunctionRecordMap& heldJunctions,
                              const BranchRecordMap& now, const JunctionRecordMap& nowJunctions) {
  if (held.Size() != now.Size())
    return std::to_string(held.Size()) + " branches, " + std::to_string(now.Size()) +
           " in a view opened now";
  std::string difference;
  now.ForEach([&](const BranchRecord& read) {
    if (!difference.empty()) return;
    const std::string branch = "branch " + std::to_string(read.data.m_nBranchID);
    const BranchRecord* record = held.Find(read.data.m_nBranchID);
    if (record == nullptr) {
      difference = branch + " is not held";
      return;
    }
    CBranch kept = record->data;
    kept.m_nSequence = read.data.m_nSequence;
    kept.fireAirway_ = read.data.fireAirway_;
    if (!(kept == read.data))
      difference = branch + ": other values";
    else if (record->gasFlow != read.gasFlow || record->gasConcentration != read.gasConcentration ||
             !(record->fire == read.fire))
      difference = branch + ": other gas or fire values";
  });
  if (!difference.empty()) return difference;
  if (heldJunctions.size() != nowJunctions.size())
    return std::to_string(heldJunctions.size()) + " junctions, " +
           std::to_string(nowJunctions.size()) + " in a view opened now";
  for (const auto& [number, read] : nowJunctions) {
    const auto record = heldJunctions.find(number);
    if (record == heldJunctions.end()) return "junction " + std::to_string(number) + " is not held";
    if (!SameJunctionPlace(record->second.data, read.data))
      return "junction " + std::to_string(number) + ": other values";
  }
  return std::string();
}

class ViewsThroughAReplayTest : public RerunMineTest {
 protected:
  void SetUp() override {
    RerunMineTest::SetUp();
    Open();
    BuildMine();
    PlaceEachJunction();
    doc_.OnExecuteSimulation();
    ASSERT_TRUE(host_.messages.empty()) << host_.messages.front().text;
    for (const char* table : {"BranchResults", "Contaminants"})
      ASSERT_EQ(QueryText(*doc_.GetDatabase(), std::string("SELECT count(*) FROM ") + table),
                std::to_string(kBranches))
          << table;
  }

  // Where the drawing views held differ from views of their kinds opened now; empty when not.
  std::string DrawingsDifference(OpenViews& held) {
    RecordingSchematicWindow schematicWindow;
    RecordingVisualWindow visualWindow;
    const std::unique_ptr<CSchematicView> schematic = OpenSchematicOn(doc_, schematicWindow);
    const std::unique_ptr<CVisualView> visual = OpenVisualOn(doc_, visualWindow);
    if (std::string difference =
            RecordsDifference(held.Schematic().Branches(), held.Schematic().Junctions(),
                              schematic->Branches(), schematic->Junctions());
        !difference.empty())
      return "the schematic: " + difference;
    if (std::string difference = LayoutDifference(doc_, held.Schematic()); !difference.empty())
      return "the schematic's drawing: " + difference;
    if (std::string difference =
            RecordsDifference(held.Visual().Branches(), held.Visual().Junctions(),
                              visual->Branches(), visual->Junctions());
        !difference.empty())
      return "the 3-D view: " + difference;
    return std::string();
  }

  static constexpr int kBranches = 11;
};

// Mended: each row an Undo or a Redo of a deletion brought back or took away made the 3-D view
// read its branches and junctions whole, the schematic find the network's extents and Junctions
// number its rows again, once a row; the schematic kept the extents found before the last branches
// came back; and Branch Results and Contaminants kept the old keys of the branches brought back,
// showing empty rows where views opened then show their results and rates.
TEST_F(ViewsThroughAReplayTest, ViewsHeldOpenShowWhatViewsOpenedAfterEachStepShow) {
  OpenViews drawings(doc_);
  OpenTable<CBranchInputView> input(doc_);
  OpenTable<CJunctionView> junctions(doc_);
  OpenTable<CBranchResultsView> results(doc_);
  OpenTable<CContaminantsView> contaminants(doc_);
  ASSERT_EQ(input.view().GetRowCount(), kBranches);
  // Branch Input's rows before and after the deletion, the keys of the branches aside.
  const std::vector<std::string> whole = input.Shown("Branch ID");
  const std::vector<std::string> left(whole.end() - 1, whole.end());
  struct Step {
    const char* name;
    unsigned command;
    const std::vector<std::string>* rows;
  };
  // Every branch but the last, between junctions 8 and 9.
  const Step steps[] = {
      {"the deletion", grid_commands::kDeleteRows, &left},
      {"its undo", grid_commands::kEditUndo, &whole},
      {"its redo", grid_commands::kEditRedo, &left},
      {"undone again", grid_commands::kEditUndo, &whole},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.command == grid_commands::kDeleteRows) input.kit().SelectRows(1, kBranches - 1);
    const int waits = host_.waitCursorCount;
    ASSERT_TRUE(input.view().OnCommand(step.command));
    EXPECT_TRUE(host_.messages.empty()) << host_.messages.front().text;
    host_.messages.clear();
    // The step's own wait cursor, and each map of each drawing view read whole once at most.
    EXPECT_LE(host_.waitCursorCount - waits, 1 + 2 * 3);
    EXPECT_EQ(input.Shown("Branch ID"), *step.rows);
    EXPECT_EQ(DrawingsDifference(drawings), "");
    EXPECT_EQ(DifferenceFromOpenedNow(doc_, junctions), "") << "in Junctions";
    EXPECT_EQ(DifferenceFromOpenedNow(doc_, results), "") << "in Branch Results";
    EXPECT_EQ(DifferenceFromOpenedNow(doc_, contaminants), "") << "in Contaminants";
  }
}

}  // namespace
}  // namespace galv::test
