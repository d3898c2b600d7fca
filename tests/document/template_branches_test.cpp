// Branches added from a template: their junctions count them, they are made in one step of the
// template's values (its group too) and the table's defaults, with no row number and their
// resistance worked out, each is one undo step whose redo brings the template's values back, and
// the limit of 10,000 branches refuses a run that would pass it before anything is added.
#include <gtest/gtest.h>

#include "document/model_limits.h"
#include "document/model_tables.h"
#include "document/network_edit_strings.h"
#include "document/template_area.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_template_data_set.h"
#include "modeldb/group_data_set.h"
#include "network/template_record.h"
#include "platform/text/number_text.h"
#include "tests/document/network_edit_fixture.h"

namespace galv::test {
namespace {

class TemplateBranchesTest : public NetworkEditTest {
 protected:
  std::int32_t AddTemplate(std::int32_t group = -1) {
    CTemplate record;
    record.m_strTemplateName = "Drift";
    record.m_strDescription = "from the template";
    record.m_nType = BRANCH_TYPE_RESISTANCE;
    record.m_dResistance = 0.375;
    record.m_strNote3 = "n3";
    record.m_nGroupID = group;
    return doc_.Tables().GetBranchTemplateDataSet()->AddTemplate(&record);
  }
  std::string Values(std::int32_t branch) {
    return BranchValue(branch, "Description") + "/" + BranchValue(branch, "Resistance") + "/" +
           BranchValue(branch, "Note 3") + "/" + BranchValue(branch, "GroupID");
  }
};

TEST_F(TemplateBranchesTest, ABranchFromATemplateJoinsItsJunctionsAndComesBackWithItsValues) {
  // Fault mended: redo of a branch added from a template made a blank branch.
  const std::int32_t id = AddTemplate();
  const std::int32_t active = doc_.GetActiveGroupID();
  ASSERT_GT(active, 0);
  ClearEvents();
  const std::int32_t branch = doc_.Templates().AddBranchFromTemplate(id, 3, 7);
  ASSERT_GT(branch, 0);
  EXPECT_EQ(Ends(branch), "3-7");
  EXPECT_EQ(Attached(3), 1);
  EXPECT_EQ(Attached(7), 1);
  // A template without a group gives the branch none, whatever group is active.
  const std::string values = "from the template/0.375/n3/-1";
  EXPECT_EQ(Values(branch), values);
  // Mended fault: the solver took the new branch's resistance as 0 until the next recalculation.
  EXPECT_EQ(BranchValue(branch, "Calculated Resistance"), "0.375");
  ASSERT_EQ(UndoCount(), 1);
  EXPECT_EQ(Stacks().PeekUndo()->m_nActionID, IDS_UNDO_ADD_BRANCH);
  EXPECT_EQ(Stacks().PeekUndo()->m_nID1, branch);
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(doc_.UndoLast());
    EXPECT_EQ(Rows("BranchData"), 0);
    EXPECT_EQ(Attached(3), -1);
    EXPECT_EQ(Attached(7), -1);
    ASSERT_TRUE(doc_.RedoLast());
    const std::int32_t again = Atol(Scalar("SELECT BranchID FROM BranchData"));
    EXPECT_EQ(Ends(again), "3-7");
    EXPECT_EQ(Values(again), values);
    EXPECT_EQ(Attached(3), 1);
  }
  EXPECT_EQ(doc_.Templates().AddBranchFromTemplate(id + 100, 1, 2), 0);  // no such template
  EXPECT_EQ(Rows("BranchData"), 1);
}

TEST_F(TemplateBranchesTest, ATemplatesGroupIsTheBranchs) {
  const std::int32_t group = doc_.Tables().GetGroupDataSet()->AddGroup("Level 2", 2);
  const std::int32_t branch = doc_.Templates().AddBranchFromTemplate(AddTemplate(group), 1, 2);
  EXPECT_EQ(BranchValue(branch, "GroupID"), FormatInt(group));
}

// The branch is the template's values and the table's defaults: no row number (the branch table
// numbers it), a code, switches and group of the table's defaults, and none of the columns a new
// branch does not take from a template (its exclusion, its displayed parameter).
TEST_F(TemplateBranchesTest, BranchesAddedTogetherAreMadeOfTheTemplateAndTheTablesDefaults) {
  const std::int32_t id = AddTemplate();
  doc_.GetDatabase()->Execute(
      "UPDATE BranchTemplateData SET Excluded = 1, [Display Parameter] = 4, [Auto Length] = 0");
  doc_.Tables().GetBranchTemplateDataSet()->Requery();
  std::vector<std::int32_t> added;
  ASSERT_EQ(doc_.Templates().AddBranchesFromTemplate(id, 2, added), 1);
  ASSERT_EQ(added.size(), 2u);
  for (std::int32_t branch : added) {
    SCOPED_TRACE(branch);
    EXPECT_EQ(BranchValue(branch, "Row"), "-1");
    EXPECT_EQ(BranchValue(branch, "Shock Resistance Entry"), "0");
    EXPECT_EQ(BranchValue(branch, "Excluded"), "0");
    EXPECT_EQ(BranchValue(branch, "Display Parameter"), "1");
    EXPECT_EQ(BranchValue(branch, "GroupID"), "-1");
    EXPECT_EQ(Values(branch), "from the template/0.375/n3/-1");
  }
  // One undo step each, holding the branch alone.
  ASSERT_EQ(UndoCount(), 2);
  EXPECT_EQ(Stacks().PeekUndo()->GetSize(), 1);
}

TEST_F(TemplateBranchesTest, BranchesFromATemplateStopAtTheLimitBeforeAnyIsAdded) {
  const std::int32_t id = AddTemplate();
  FillBranches(MAX_BRANCHES - 4);
  std::vector<std::int32_t> added;
  EXPECT_EQ(doc_.Templates().AddBranchesFromTemplate(id, 5, added), -1);
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_TOO_MANY_BRANCHES});
  EXPECT_TRUE(added.empty());
  EXPECT_EQ(Rows("BranchData"), MAX_BRANCHES - 4);
  EXPECT_EQ(UndoCount(), 0);

  doc_.GetDatabase()->Execute(
      "DELETE FROM BranchData WHERE BranchID = (SELECT MAX(BranchID) "
      "FROM BranchData)");
  doc_.Tables().GetBranchInputDataSet()->Requery();
  EXPECT_EQ(doc_.Templates().AddBranchesFromTemplate(id, 5, added), 1);
  ASSERT_EQ(added.size(), 5u);
  EXPECT_EQ(Rows("BranchData"), MAX_BRANCHES);
  for (std::int32_t branch : added) {
    EXPECT_EQ(Ends(branch), "0-0");
    EXPECT_EQ(BranchValue(branch, "Description"), "from the template");
  }
  EXPECT_EQ(UndoCount(), 5);  // one action each
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Rows("BranchData"), MAX_BRANCHES - 1);
}

}  // namespace
}  // namespace galv::test
