// Find and Replace of the table views, on the branch input table: the text in the cells as they
// are shown, round the table, over hidden rows; replacements checked and stored like typed text.
#include <string>

#include "document/document_strings.h"
#include "modeldb/modeldb_strings.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/command_ids.h"
#include "tableviews/branch_input_view.h"
#include "gridkit/grid_command_ids.h"
#include "gridkit/grid_strings.h"
#include "tests/tableviews/branch_view_fixture.h"

namespace galv::test {
namespace {

class GridFindTest : public BranchViewTest<CBranchInputView> {
 protected:
  void SetUp() override {
    BranchViewTest::SetUp();
    const char* descriptions[] = {"Main drift", "Return airway", "main shaft", "", "Drift 4"};
    for (int i = 0; i < 5; ++i) model_.SetCell(branches_[i], "Description", descriptions[i]);
    OpenView();
  }
  static FindRequest Request(const std::string& text, bool matchCase = false,
                             bool wholeCell = false, bool down = true) {
    return FindRequest{text, matchCase, wholeCell, down};
  }
  int FoundRow(const FindRequest& request) {
    view().OnFindNext(request);
    return Current().first;
  }
};

TEST_F(GridFindTest, FindGoesRoundTheTableFromTheCurrentCell) {
  GoTo(1, "Description");
  EXPECT_EQ(FoundRow(Request("main")), 3);
  EXPECT_EQ(FoundRow(Request("main")), 1);  // round again
  EXPECT_EQ(FoundRow(Request("main", true)), 3);
  EXPECT_EQ(FoundRow(Request("drift", false, false, false)), 1);
  EXPECT_EQ(FoundRow(Request("drift", false, false, false)), 5);
  EXPECT_EQ(FoundRow(Request("Drift 4", false, true)), 5);
  EXPECT_EQ(FoundRow(Request("Drift", false, true)), 5);  // no whole cell "Drift": stays
  ASSERT_FALSE(host_.messages.empty());
  EXPECT_EQ(host_.messages.back().text, "No cell holds \"Drift\".");
  EXPECT_EQ(Current().second, "Description");
}

TEST_F(GridFindTest, FindPassesOverHiddenRowsAndIsOffWhileGroupsFilter) {
  ASSERT_GT(model_.SetCell(branches_[2], "Excluded", LoadResString(IDS_CHOICE_YES)), 0);
  ASSERT_TRUE(view().OnCommand(ID_SHOW_EXCLUDED_BRANCHES));
  GoTo(1, "Description");
  EXPECT_EQ(FoundRow(Request("main")), 1);
  CommandState state;
  ASSERT_TRUE(view().OnUpdateCommand(grid_commands::kEditFind, state));
  EXPECT_TRUE(state.enabled);
  ASSERT_TRUE(view().OnCommand(ID_GROUP_MODE_STATUS));
  for (unsigned id : {grid_commands::kEditFind, grid_commands::kEditReplace}) {
    ASSERT_TRUE(view().OnUpdateCommand(id, state));
    EXPECT_FALSE(state.enabled) << id;
  }
}

TEST_F(GridFindTest, ReplaceStoresTheCurrentMatchAndMovesToTheNext) {
  GoTo(1, "Description");
  EXPECT_TRUE(view().OnReplace(Request("drift"), "level"));
  EXPECT_EQ(model_.Field(branches_[0], "Description"), "Main level");
  EXPECT_EQ(Current(), std::make_pair(5, std::string("Description")));
  EXPECT_TRUE(view().OnReplace(Request("drift"), "level"));
  EXPECT_EQ(model_.Field(branches_[4], "Description"), "level 4");
}

// A branch end that Replace puts in is checked against the branches there are, but a branch to
// itself or one the other way round is taken without the question that the cell being left asks.
// (Replace asked it too.) One joined the same way already is still refused.
TEST_F(GridFindTest, ReplaceOfABranchEndAsksNoQuestion) {
  const int row = view().FindRowByRecordID(branches_[1]);
  ASSERT_EQ(model_.Field(branches_[1], "From"), "2");
  ASSERT_EQ(model_.Field(branches_[1], "To"), "3");
  GoTo(row, "To");
  host_.messages.clear();
  EXPECT_TRUE(view().OnReplace(Request("3", false, true), "2"));
  EXPECT_EQ(model_.Field(branches_[1], "To"), "2");
  EXPECT_TRUE(host_.messages.empty()) << host_.messages.front().text;
  // Typed into a cell and left, a branch to itself is asked about.
  GoTo(view().FindRowByRecordID(branches_[2]), "To");
  host_.Answer(IDNO);
  ASSERT_TRUE(kit().Type("3"));
  EXPECT_FALSE(view().StoreCurrentCell());
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_NE(host_.messages[0].text.find("Do you wish to continue?"), std::string::npos);
  EXPECT_EQ(model_.Field(branches_[2], "To"), "4");
  kit().CancelEdit();
}

TEST_F(GridFindTest, ReplaceAllIsOneUndoStepAndStopsAtARefusedValue) {
  EXPECT_EQ(view().OnReplaceAll(Request("MAIN"), "North"), 2);
  EXPECT_EQ(model_.Field(branches_[0], "Description"), "North drift");
  EXPECT_EQ(model_.Field(branches_[2], "Description"), "North shaft");
  EXPECT_NE(doc().GetUndoRedo()->GetUndoMenuText().find(LoadResString(IDS_UNDO_CHANGE_BRANCH)),
            std::string::npos);
  ASSERT_TRUE(doc().UndoLast());
  EXPECT_EQ(model_.Field(branches_[0], "Description"), "Main drift");
  EXPECT_EQ(model_.Field(branches_[2], "Description"), "main shaft");
  // The junction numbers 1 to 6 in From and To: "x" is no number; the first refusal ends it.
  EXPECT_EQ(view().OnReplaceAll(Request("3", false, true), "x"), 0);
  ASSERT_FALSE(host_.messages.empty());
  EXPECT_NE(host_.messages.back().text.find("number"), std::string::npos);
  EXPECT_EQ(model_.Field(branches_[1], "To"), "3");
}

}  // namespace
}  // namespace galv::test
