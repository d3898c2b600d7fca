// Reading and writing one branch, adding and deleting branches.
#include <gtest/gtest.h>

#include "tests/modeldb/branch_test_support.h"

namespace galv::test {
namespace {

using BranchAccessorsTest = BranchTableTest;

// The row argument 0 is stored as -1, so a caller that passes 0 gets a branch with no grid row.
// The code 12 comes from the lists set on the line above. The code lists must therefore be set
// before the branch is added.
TEST_F(BranchAccessorsTest, AddWithoutEndsOrRowKeepsTheDefaultsAndTheDefaultCode) {
  set_.SetBranchCodeLists(SampleCodes());
  const std::int32_t id = set_.AddBranch(1, 0, 0, 0);
  ASSERT_GT(id, 0);
  EXPECT_EQ(Stored(id, "From"), "0");
  EXPECT_EQ(Stored(id, "To"), "0");
  EXPECT_EQ(Stored(id, "Row"), "-1");
  EXPECT_EQ(Stored(id, "Branch Code"), "12");
  EXPECT_EQ(Stored(id, "Auto Length"), "1");
  EXPECT_EQ(Stored(id, "Parallel Factor"), "1.0");
  EXPECT_EQ(Stored(id, "Arch Factor"), "93.0");
  EXPECT_EQ(set_.m_nBranchID, id);  // the new row is current
}

TEST_F(BranchAccessorsTest, AddVariantsSetTheirColumns) {
  // Here the last argument is the row, and 7 is stored as given. AddBranchWithGroup takes no row,
  // so its branch is stored with -1.
  const std::int32_t withEntry = set_.AddBranchWithAreaEntry(0, 1, 3, 4, 7);
  EXPECT_EQ(Stored(withEntry, "Area Entry"), "1");
  EXPECT_EQ(Stored(withEntry, "Row"), "7");
  const std::int32_t grouped = set_.AddBranchWithGroup(3, 5, 9, 1);
  EXPECT_EQ(Stored(grouped, "GroupID"), "9");
  EXPECT_EQ(Stored(grouped, "Shock Resistance Entry"), "1");
  EXPECT_EQ(Stored(grouped, "Row"), "-1");
  // A group of -1 is written as it stands and is the stored sign of a branch in no group.
  const std::int32_t ungrouped = set_.AddBranchWithGroup(3, 5, -1, 1);
  EXPECT_EQ(Stored(ungrouped, "GroupID"), "-1");
}

TEST_F(BranchAccessorsTest, ReadersAnswerTheColumnOrTheirNotFoundValue) {
  // The helper's arguments are from, to and row, as the reads of 4, 5 and 2 below confirm.
  const std::int32_t id = Add(4, 5, 2);
  Write(id,
        "[Area] = 12.5, [Type] = 2, [Airway Profile] = 1, [Symbol] = 3, [In Atmosphere] = 1,"
        " [Flag] = 7, [Excluded] = 1, [Auto Area] = 0, [Auto Length] = 1, [Branch Code] = 14");
  double area = 0;
  EXPECT_TRUE(set_.GetArea(id, area));
  EXPECT_EQ(area, 12.5);
  std::int32_t from = 0, to = 0, row = 0;
  EXPECT_TRUE(set_.GetFromTo(id, from, to));
  EXPECT_EQ(from, 4);
  EXPECT_EQ(to, 5);
  EXPECT_TRUE(set_.GetRow(id, row));
  EXPECT_EQ(row, 2);
  std::uint8_t code = 0;
  EXPECT_TRUE(set_.GetBranchCode(id, code));
  EXPECT_EQ(code, 14);
  EXPECT_EQ(set_.GetType(id), 2);
  EXPECT_EQ(set_.GetAirwayProfile(id), 1);
  EXPECT_EQ(set_.GetSymbol(id), 3);
  EXPECT_EQ(set_.IsInAtmosphere(id), 1);
  // The flag readers answer the masked bit, not 0 or 1. With 7 stored, bit 1 answers 1, bit 2
  // answers 2 and bit 4 answers 4, so callers must test for nonzero instead of comparing with 1.
  EXPECT_EQ(set_.HasFan(id), 1);
  EXPECT_EQ(set_.HasFixedQ(id), 2);
  EXPECT_EQ(set_.TestFlag(id, 4), 4);
  EXPECT_TRUE(set_.IsExcluded(id));
  EXPECT_FALSE(set_.IsAutoArea(id));
  EXPECT_TRUE(set_.IsAutoLength(id));
  EXPECT_TRUE(set_.IsConnected(id));

  // No row has this number. The readers with an output argument answer false, while those that
  // return the value use a sentinel that differs by column: -1 for the type and the profile, 0 for
  // the symbol and the flags.
  const std::int32_t missing = id + 50;
  EXPECT_FALSE(set_.GetArea(missing, area));
  EXPECT_EQ(area, 12.5);  // untouched
  EXPECT_EQ(set_.GetType(missing), -1);
  EXPECT_EQ(set_.GetAirwayProfile(missing), -1);
  EXPECT_EQ(set_.GetSymbol(missing), 0);
  EXPECT_EQ(set_.TestFlag(missing, 1), 0);
  EXPECT_FALSE(set_.IsConnected(missing));
  // Junction 0 stands for an open end, so a branch that has a start but ends in 0 is not
  // connected.
  EXPECT_FALSE(set_.IsConnected(Add(3, 0)));
}

TEST_F(BranchAccessorsTest, EndSettersAnswerTheOldJunctionOrMinusOne) {
  const std::int32_t id = Add(4, 5, 1);
  // Setting the junction the branch already has answers -1, the same as for a missing branch. A
  // caller can read the result as "old junction to clean up after" only when it is not -1.
  EXPECT_EQ(set_.SetFrom(id, 4), -1);
  EXPECT_EQ(set_.SetFrom(id, 6), 4);
  EXPECT_EQ(Stored(id, "From"), "6");
  EXPECT_EQ(set_.SetTo(id, 8), 5);
  EXPECT_EQ(set_.SetTo(id + 9, 8), -1);
}

TEST_F(BranchAccessorsTest, TypeAndQuantitySettersAnswerTheOldValue) {
  const std::int32_t id = Add(4, 5, 1);
  // A new branch has type 0, so this writes no change and answers -1. The next call really changes
  // the type and answers the old value, 0.
  EXPECT_EQ(set_.SetType(id, 0), -1);
  EXPECT_EQ(set_.SetType(id, 3), 0);
  EXPECT_EQ(Stored(id, "Type"), "3");
  EXPECT_EQ(set_.SetQuantity(id, 12.25), 0.0);
  // The same quantity a second time answers -1.0, which is also the answer for a missing branch.
  // An old quantity of -1 could not be told apart from either.
  EXPECT_EQ(set_.SetQuantity(id, 12.25), -1.0);
  EXPECT_EQ(set_.SetQuantity(id + 9, 1.0), -1.0);
}

TEST_F(BranchAccessorsTest, LengthAndShockResistanceRecomputeTheResistance) {
  const std::int32_t id = Add(4, 5, 1);
  Write(id, "[Type] = 3, [RPerL] = 0.5, [Auto Area] = 0, [Shock Resistance Entry] = 1");
  EXPECT_EQ(set_.SetLength(id, 200, 1), 1);
  // For type 3 the length counts in thousands: 0.5 x 200 / 1000 = 0.1.
  EXPECT_EQ(Stored(id, "Calculated Resistance"), "0.1");
  // The three results are 1 for a stored change, 0 for an equal length and -1 for a missing
  // branch.
  EXPECT_EQ(set_.SetLength(id, 200, 1), 0);
  EXPECT_EQ(set_.SetLength(id + 9, 1, 1), -1);
  // Unlike SetLength, this setter answers the old value, here 0.0, and not a change code. The
  // shock resistance is added to the 0.1 from the length, which gives the 0.15 below.
  EXPECT_EQ(set_.SetShockResistance(id, 0.05, 1), 0.0);
  EXPECT_EQ(Stored(id, "Calculated Resistance"), "0.15");
  EXPECT_EQ(set_.SetShockResistance(id + 9, 0.05, 1), -1.0);
}

TEST_F(BranchAccessorsTest, SwitchSetters) {
  const std::int32_t id = Add(4, 5, 1);
  // Answer 0 means the value was already there: a new branch has surface state 0 and, two lines
  // down, display parameter 1.
  EXPECT_EQ(set_.SetSurfaceState(id, 0), 0);
  EXPECT_EQ(set_.SetSurfaceState(id, 2), 1);
  EXPECT_EQ(set_.SetDisplayParameter(id, 1), 0);
  EXPECT_EQ(set_.SetDisplayParameter(id, 0), 1);
  EXPECT_EQ(set_.SetInAtmosphere(id, 0), 1);  // no change test
  // For this setter 0 can only mean the missing branch here, since writing an equal value answered
  // 1 just above.
  EXPECT_EQ(set_.SetInAtmosphere(id + 9, 1), 0);
  EXPECT_EQ(Stored(id, "Surface State"), "2");
  EXPECT_EQ(Stored(id, "Display Parameter"), "0");
}

TEST_F(BranchAccessorsTest, FlagBitsSetOnlyWhenNoneIsSetAndClearWhenAnyIs) {
  const std::int32_t id = Add(4, 5, 1);
  Write(id, "[Flag] = 2");
  // The mask 6 covers bits 2 and 4. One of them being set is enough to refuse the whole call, so
  // bit 4 is not added either and the flag stays 2.
  EXPECT_EQ(set_.SetFlagBits(id, 6, true), 0);  // bit 2 is already set
  EXPECT_EQ(Stored(id, "Flag"), "2");
  EXPECT_EQ(set_.SetFlagBits(id, 4, true), 1);  // a booster: the IR bit alone
  EXPECT_EQ(Stored(id, "Flag"), "6");
  // Clearing takes away all the bits of the mask together, 6 to 0. After that bit 1 is not set, so
  // clearing it answers 0.
  EXPECT_EQ(set_.SetFlagBits(id, 6, false), 1);
  EXPECT_EQ(Stored(id, "Flag"), "0");
  EXPECT_EQ(set_.SetFlagBits(id, 1, false), 0);
  EXPECT_EQ(set_.SetFlagBits(id + 9, 1, true), 0);
}

}  // namespace
}  // namespace galv::test
