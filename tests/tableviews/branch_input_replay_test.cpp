// Branch Input while an Undo or Redo of a large deletion replays row after row, each row reaching
// the table as a batch of its own: the rows come back to their places with the filters' rows
// hidden as before, and the table asks whether a row is hidden only of the rows that moved.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "modeldb/branch_strings.h"
#include "platform/resources/command_ids.h"
#include "platform/resources/resource_strings.h"
#include "tableviews/branch_input_view.h"
#include "gridkit/grid_command_ids.h"
#include "tests/tableviews/branch_view_fixture.h"

namespace galv::test {
namespace {

// Branch Input counting what it is asked while the replay's batches reach it.
class CountingBranchInputView : public CBranchInputView {
 public:
  using CBranchInputView::CBranchInputView;
  bool IsRecordHidden(std::int32_t id) const override {
    ++asked;
    return CBranchInputView::IsRecordHidden(id);
  }
  mutable int asked = 0;  // rows asked whether they are hidden
  int refiltered = 0;     // every filter read again over the whole table

 protected:
  void ApplyFilters() override {
    ++refiltered;
    CBranchInputView::ApplyFilters();
  }
};

enum class Filter { kNone, kExcludedHidden, kGroupSwitchedOff, kActiveGroupOnly };

struct FilterCase {
  const char* name;
  Filter filter;
};

const FilterCase kFilters[] = {
    {"NoFilter", Filter::kNone},
    {"ExcludedHidden", Filter::kExcludedHidden},
    {"GroupSwitchedOff", Filter::kGroupSwitchedOff},
    {"ActiveGroupOnly", Filter::kActiveGroupOnly},
};

constexpr int kRows = 30;
// Rows 2 to 21 are deleted in one step.
constexpr int kFirstDeleted = 2, kDeleted = 20;

class BranchInputReplayTest : public BranchViewTest<CountingBranchInputView>,
                              public ::testing::WithParamInterface<FilterCase> {
 protected:
  void SetUp() override {
    BranchViewTest::SetUp();
    model_.AddJunctions(7, kRows + 1);
    for (int from = 6; from <= kRows; ++from) branches_.push_back(model_.AddBranch(from, from + 1));
    // Every third branch is excluded and in the group West, which is switched off.
    const std::int32_t west = model_.AddGroup(2, "West");
    for (std::size_t i = 0; i < branches_.size(); ++i) {
      ASSERT_GT(model_.SetCell(branches_[i], "Description", "B" + std::to_string(i + 1)), 0);
      if (i % 3 != 1) continue;
      ASSERT_GT(model_.SetCell(branches_[i], "Group Name", "West"), 0);
      ASSERT_GT(model_.SetCell(branches_[i], "Excluded", LoadResString(IDS_CHOICE_YES)), 0);
    }
    model_.SetGroupStatus(west, false);
    doc().GetUndoRedo()->Clear();
    OpenView();
    switch (GetParam().filter) {
      case Filter::kNone: break;
      case Filter::kExcludedHidden: ASSERT_TRUE(view().OnCommand(ID_SHOW_EXCLUDED_BRANCHES)); break;
      case Filter::kGroupSwitchedOff: ASSERT_TRUE(view().OnCommand(ID_GROUP_MODE_STATUS)); break;
      case Filter::kActiveGroupOnly: ASSERT_TRUE(view().OnCommand(ID_GROUP_MODE_ACTIVE)); break;
    }
  }

  // Each row's description, with "(hidden)" after those the table hides.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int row = 1; row <= view().GetRowCount(); ++row)
      rows.push_back(Text(row, "Description") + (kit().IsRowHidden(row) ? " (hidden)" : ""));
    return rows;
  }

  // Chooses an item of the table's Edit menu, as Ctrl+Z and Ctrl+Y do.
  void Choose(unsigned command) {
    view().asked = 0;
    view().refiltered = 0;
    ASSERT_TRUE(view().OnCommand(command));
  }
};

// Used to: every row the replay brought back or took away read every filter again over the
// whole table (with excluded branches hidden, the excluded branches of every row from the
// model), and every batch of the replay asked every row of the table whether it was hidden.
TEST_P(BranchInputReplayTest, AskOnlyTheRowsThatMovedAndHideWhatTheFiltersHide) {
  const std::vector<std::string> before = Rows();
  ASSERT_EQ(before.size(), static_cast<std::size_t>(kRows));
  const bool filtered = GetParam().filter != Filter::kNone;
  ASSERT_EQ(std::count_if(before.begin(), before.end(),
                          [](const std::string& row) { return row.ends_with(" (hidden)"); }),
            filtered ? kRows / 3 : 0);
  std::vector<std::string> after = before;
  after.erase(after.begin() + (kFirstDeleted - 1), after.begin() + (kFirstDeleted - 1 + kDeleted));

  kit().SelectRows(kFirstDeleted, kFirstDeleted + kDeleted - 1);
  Choose(grid_commands::kDeleteRows);
  EXPECT_EQ(Rows(), after);

  Choose(grid_commands::kEditUndo);
  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(view().refiltered, 0);
  // Each row the undo placed, asked once with its batch; none without a filter.
  EXPECT_LE(view().asked, filtered ? kDeleted + kRows : 0);

  Choose(grid_commands::kEditRedo);
  EXPECT_EQ(Rows(), after);
  EXPECT_EQ(view().refiltered, 0);
  EXPECT_LE(view().asked, filtered ? kDeleted + kRows : 0);

  Choose(grid_commands::kEditUndo);
  EXPECT_EQ(Rows(), before);
}

void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(EachFilter, BranchInputReplayTest, ::testing::ValuesIn(kFilters),
                         [](const ::testing::TestParamInfo<FilterCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace galv::test
