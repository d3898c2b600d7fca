// Exchange with the branch data dialog.
#include <gtest/gtest.h>

#include "tests/modeldb/branch_test_support.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;

// Fills the dialog data from a stored branch before each test, so a test changes only the fields
// it is about and any other difference would show in the log.
class BranchDialogTest : public BranchTableTest {
 protected:
  void SetUp() override {
    BranchTableTest::SetUp();
    set_.SetChoiceLists(SampleGroups());
    set_.SetBranchCodeLists(SampleCodes());
    id_ = Add(1, 2, 3);
    // Group 5 is East with number 20, and code 13 is the third code, at position 2 counted from 0.
    Write(id_,
          "[Type] = 0, [Resistance] = 2, [GroupID] = 5, [Branch Code] = 13,"
          " [Description] = 'Old', [Auto Area] = 0, [Area] = 10");
    ASSERT_TRUE(set_.FillDialog(id_, dialog_));
  }

  std::int32_t id_ = 0;
  CBranchDataDlgData dialog_;
};

TEST_F(BranchDialogTest, FillCopiesTheBranchAndTheLists) {
  EXPECT_EQ(dialog_.branchID, id_);
  EXPECT_EQ(dialog_.row, 3);
  EXPECT_EQ(dialog_.description, "Old");
  EXPECT_EQ(dialog_.resistance, 2.0);
  EXPECT_EQ(dialog_.branchCodePosition, 2);
  EXPECT_EQ(dialog_.groupName, "East");
  EXPECT_EQ(dialog_.groupNumberText, "20");
  EXPECT_EQ(dialog_.groupNames, (Strings{"Main", "East", "West"}));
  EXPECT_EQ(dialog_.groupNumberTexts, (Strings{"10", "20", "30"}));
  EXPECT_EQ(dialog_.branchCodeNames.size(), 8u);
  EXPECT_EQ(dialog_.typeChoices, set_.m_typeChoices.Entries());
  EXPECT_EQ(dialog_.onOffChoices.size(), 2u);
  // A missing branch answers false, so the caller should check before showing the dialog.
  EXPECT_FALSE(set_.FillDialog(id_ + 9, dialog_));
}

TEST_F(BranchDialogTest, AnUnchangedDialogChangesAndLogsNothing) {
  FieldValueLists log;
  // Shows that filling and storing agree field by field: a value that changed its form on the way
  // would be logged as an edit.
  EXPECT_EQ(set_.UpdateFromDialog(id_, dialog_, 1, &log), 0);
  EXPECT_TRUE(log.IsEmpty());
  // 0 also stands for a missing branch, not only for an unchanged one.
  EXPECT_EQ(set_.UpdateFromDialog(id_ + 9, dialog_, 1, &log), 0);
}

TEST_F(BranchDialogTest, ChangesAreLoggedWithTheResistanceTheyLeadTo) {
  // Taken before the update, to be compared with the row after the undo at the end.
  const BranchRow before = RowOf(id_);
  dialog_.resistance = 4;
  dialog_.description = "New";
  // Position 6 is the seventh code, 17.
  dialog_.branchCodePosition = 6;
  // The group name is left at "East" while the number now says 30. Group 9 is stored, so the
  // number text decides.
  dialog_.groupNumberText = "30";
  dialog_.excluded = 1;
  FieldValueLists log;
  EXPECT_EQ(set_.UpdateFromDialog(id_, dialog_, 1, &log), 1);
  // The log follows a fixed order of columns and not the order in which the fields were set. The
  // calculated resistance comes last, being worked out after the inputs.
  EXPECT_EQ(log.names, (Strings{"Description", "Resistance", "Branch Code", "GroupID", "Excluded",
                                "Calculated Resistance"}));
  EXPECT_EQ(log.newValues, (Strings{"New", "4", "17", "9", "1", "4"}));
  EXPECT_EQ(Stored(id_, "GroupID"), "9");
  EXPECT_EQ(Stored(id_, "Calculated Resistance"), "4.0");
  // The log takes the branch back.
  ASSERT_TRUE(set_.ApplyElementValues(id_, log, true));
  EXPECT_EQ(RowOf(id_), before);
}

// Fault guarded: a code position outside the eight codes raised the invalid-argument exception.
// A group text that names no group gives group 0, stored like any other group.
TEST_F(BranchDialogTest, ACodePositionOutsideTheListKeepsTheCodeAndAnUnknownGroupIsGroup0) {
  // Positions run from 0 to 7, so 8 is the first one past the end.
  dialog_.branchCodePosition = 8;
  dialog_.groupNumberText = "99";
  FieldValueLists log;
  EXPECT_EQ(set_.UpdateFromDialog(id_, dialog_, 1, &log), 1);
  EXPECT_EQ(Stored(id_, "Branch Code"), "13");
  EXPECT_EQ(Stored(id_, "GroupID"), "0");
  // The kept code is not logged. The change of group alone makes the update answer 1.
  EXPECT_EQ(log.names, (Strings{"GroupID"}));
}

}  // namespace
}  // namespace galv::test
