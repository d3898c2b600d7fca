// The junction table's own edits while its working copy can grow no more (a file-size limit of
// nothing on the process, as a full disk): a paste of a block, the Delete key on a cell, a
// selected row deleted and a row appended each say once that they were not done, leave the model
// and the table as they were with no batch left open, and are done once there is room again.
#include <functional>
#include <string>
#include <vector>

#include "gridkit/grid_command_ids.h"
#include "gridkit/grid_kit.h"
#include "tests/support/file_faults.h"
#include "tests/support/model_snapshot.h"
#include "tests/tableviews/grid_view_fixture.h"

namespace galv::test {
namespace {

namespace cmd = grid_commands;

struct EditCase {
  const char* name;
  std::function<void(GridViewTest&)> edit;
};

class TableEditsUnderFaultTest : public GridViewTest,
                                 public ::testing::WithParamInterface<EditCase> {
 public:
  // (For the cases: the fixture's tools are protected.)
  void PasteBlock() {
    kit().clipboard = "1\t2\n3\t4\n";
    kit().Select({2, Col("X Coord"), 2, Col("X Coord")});
    view().OnPaste();
  }
  void DeleteCell() {
    GoTo(2, "X Coord");
    view().ProcessKeys(GridKey::kDelete, 0);
  }
  void DeleteRow() {
    kit().SelectRows(2, 2);
    view().OnCommand(cmd::kDeleteRows);
  }
  void AppendRow() {
    kit().SelectRows(2, 3);
    view().OnCommand(cmd::kAppendRow);
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> cells;
    for (int row = 1; row <= view().GetRowCount(); ++row)
      for (const char* column : {"Junction Number", "X Coord", "Y Coord"})
        cells.push_back(Text(row, column));
    return cells;
  }
};

const EditCase kEdits[] = {
    {"PasteBlock", [](GridViewTest& t) { static_cast<TableEditsUnderFaultTest&>(t).PasteBlock(); }},
    {"DeleteCell", [](GridViewTest& t) { static_cast<TableEditsUnderFaultTest&>(t).DeleteCell(); }},
    {"DeleteRow", [](GridViewTest& t) { static_cast<TableEditsUnderFaultTest&>(t).DeleteRow(); }},
    {"AppendRow", [](GridViewTest& t) { static_cast<TableEditsUnderFaultTest&>(t).AppendRow(); }},
};

TEST_P(TableEditsUnderFaultTest, EachSaysOnceItWasNotDoneAndChangesNothingTillThereIsRoom) {
  const TablesText before = SnapshotModel(*doc().GetDatabase());
  const std::vector<std::string> shown = Shown();
  const int undoActions = doc().GetUndoRedo()->GetUndoCount();
  host_.messages.clear();
  {
    FileSizeLimit full(0);
    GetParam().edit(*this);
    EXPECT_EQ(host_.messages.size(), 1u);
    EXPECT_EQ(kit().BatchDepth(), 0);
    EXPECT_EQ(doc().GetChangeSet().BatchDepth(), 0);
  }
  EXPECT_EQ(DescribeDifferences(before, SnapshotModel(*doc().GetDatabase())), "");
  EXPECT_EQ(Shown(), shown);
  EXPECT_EQ(doc().GetUndoRedo()->GetUndoCount(), undoActions);
  // With room again the same edit is done, without a word.
  host_.messages.clear();
  GetParam().edit(*this);
  EXPECT_TRUE(host_.messages.empty()) << host_.messages.front().text;
  EXPECT_NE(DescribeDifferences(before, SnapshotModel(*doc().GetDatabase())), "");
}

INSTANTIATE_TEST_SUITE_P(Edits, TableEditsUnderFaultTest, ::testing::ValuesIn(kEdits),
                         [](const ::testing::TestParamInfo<EditCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace galv::test
