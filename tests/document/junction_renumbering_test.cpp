// Undoing a junction's renumbering moves back exactly the references the renumbering moved.
#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/junction_area.h"
#include "document/model_tables.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/junction_data_set.h"
#include "platform/text/number_text.h"
#include "tests/document/fan_document_fixture.h"
#include "tests/document/user_edits.h"

namespace galv::test {
namespace {

class JunctionRenumberingTest : public FanDocumentTest {
 protected:
  // Branches 1-2, 2-3 and 3-9 (junction 9 missing: its end dangles), a fan on the second.
  void SetUp() override {
    FanDocumentTest::SetUp();
    first_ = AddNamedBranch(doc_, 1, 2, "first");
    second_ = AddNamedBranch(doc_, 2, 3, "second");
    third_ = AddNamedBranch(doc_, 3, 9, "third");
    ASSERT_GT(AddFanInDialog(doc_, second_), 0);
    doc_.Tables().GetJunctionDataSet()->DeleteJunction(9);
    doc_.GetUndoRedo()->Clear();
  }

  std::string Ends() {
    return Scalar(
               "SELECT group_concat(Description || ':' || [From] || '-' || [To], ' ') FROM "
               "(SELECT * FROM BranchData ORDER BY Description)") +
           " fan:" + Scalar("SELECT [From] || '-' || [To] FROM FanData");
  }

  std::int32_t first_ = 0, second_ = 0, third_ = 0;
};

// Used to: the undo renumbered every end at 9 back to 2, the dangling end of "third" included
// (3-2 after the undo).
TEST_F(JunctionRenumberingTest, UndoLeavesAnEndThatHadTheNewNumberBefore) {
  const std::string before = Ends();
  ASSERT_EQ(before, "first:1-2 second:2-3 third:3-9 fan:2-3");
  ASSERT_TRUE(doc_.Junctions().SetJunctionCellText("Junction Number", 2, "9"));
  const std::string after = Ends();
  ASSERT_EQ(after, "first:1-9 second:9-3 third:3-9 fan:9-3");
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(doc_.UndoLast());
    EXPECT_EQ(Ends(), before);
    ASSERT_TRUE(doc_.RedoLast());
    EXPECT_EQ(Ends(), after);
  }
}

// Used to: the junction renumbered onto 9 counted only the ends it brought, not the end of
// "third" that dangled at 9 (Branches Attached 2, not 3).
TEST_F(JunctionRenumberingTest, AnEndDanglingAtTheNewNumberUsedToGoUncounted) {
  const auto attached = [this](int number) {
    return Scalar("SELECT [Branches Attached] FROM JunctionData WHERE [Junction Number] = " +
                  std::to_string(number));
  };
  ASSERT_EQ(attached(2), "2");
  ASSERT_TRUE(doc_.Junctions().SetJunctionCellText("Junction Number", 2, "9"));
  EXPECT_EQ(attached(9), "3");
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(doc_.UndoLast());
    EXPECT_EQ(attached(2), "2");
    EXPECT_EQ(attached(9), "");
    ASSERT_TRUE(doc_.RedoLast());
    EXPECT_EQ(attached(9), "3");
  }
  // Numbered on to 2, where no end dangles, it takes its three ends and no more.
  ASSERT_TRUE(doc_.Junctions().SetJunctionCellText("Junction Number", 9, "2"));
  EXPECT_EQ(attached(2), "3");
  EXPECT_EQ(Ends(), "first:1-2 second:2-3 third:3-2 fan:2-3");
}

// Used to (once the rows moved were kept): a branch re-created by undo under a new key was not
// found by the renumbering's undo, whose end stayed at the new number.
TEST_F(JunctionRenumberingTest, TheMovedRowsFollowABranchReCreatedUnderANewKey) {
  ASSERT_TRUE(doc_.Junctions().SetJunctionCellText("Junction Number", 2, "7"));
  ASSERT_TRUE(doc_.Branches().DeleteBranch(first_));
  ASSERT_TRUE(doc_.UndoLast());
  ASSERT_NE(Scalar("SELECT BranchID FROM BranchData WHERE Description = 'first'"),
            FormatInt(first_));
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Ends(), "first:1-2 second:2-3 third:3-9 fan:2-3");
}

}  // namespace
}  // namespace galv::test
