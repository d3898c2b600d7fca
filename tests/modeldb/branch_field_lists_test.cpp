// Branches as name/value lists: the deletion snapshot, adding and importing from lists, template
// application and the application of undo elements.
#include <gtest/gtest.h>

#include "tests/modeldb/branch_test_support.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;

// Adds one helper to BranchTableTest: a branch whose columns are filled in, so that a test can
// compare the entire row before and after an operation. A column left at its default could be lost
// in a round trip without a comparison noticing.
class BranchFieldListsTest : public BranchTableTest {
 protected:
  // A branch with a value of its own in every column.
  std::int32_t AddFullBranch() {
    // The arguments are From, To and Row, in that order. Together with the columns written below
    // they fill the row.
    const std::int32_t id = Add(3, 4, 6);
    // Some values are chosen for their precision. 1.0000000000000002 is the next double above 1,
    // so a snapshot that kept only 15 significant digits would bring back 1 and fail the
    // comparisons of the row.
    Write(id,
          "[Flag] = 97, [Type] = 2, [Resistance] = 1.0000000000000002, [Pressure Drop] = 12.5,"
          " [Quantity] = 33.25, [KFactor] = 0.0123456789, [RPerL] = 0.7, [Length] = 123.45,"
          " [Equivelent Length] = 7.5, [Area] = 11.1, [Perimeter] = 13.3,"
          " [Parallel Factor] = 2, [Calculated Resistance] = 0.000123456789012345,"
          " [Auto Length] = 1, [Area Entry] = 1, [Shock Resistance] = 0.05,"
          " [Shock Loss Factor] = 1.5, [Shock Resistance Entry] = 0, [Branch Code] = 14,"
          " [Surface State] = 2, [Symbol] = 4, [Description] = 'Main intake',"
          " [Conductivity] = 2.25, [Diffusivity] = 0.000001234, [Avg Rock Temperature] = 27.5,"
          " [CH4 Emission Per Unit Area] = 1e-7, [CH4 Emission Rate] = 0.0025, [GroupID] = 9,"
          " [Display Parameter] = 0, [Airway Profile] = 1, [Diameter] = 3.5,"
          " [Invert Height] = 0.5, [Width] = 4.5, [Height] = 3.25, [Rib Height] = 2.25,"
          " [Arch Factor] = 91, [Auto Rib Height] = 0, [Note 1] = 'a', [Note 2] = 'b',"
          " [Note 3] = 'c', [Note 4] = 'd', [Auto Area] = 0, [Excluded] = 1,"
          " [In Atmosphere] = 1");
    return id;
  }
};

// The deletion hands over the row as names and old values, and the same two lists are then the
// input of AddFromFieldList. The test therefore covers both halves: a column missing from the
// snapshot, or one the reader doesn't accept, makes the last comparison fail.
TEST_F(BranchFieldListsTest, DeletingAndAddingBackRestoresEveryColumn) {
  const std::int32_t id = AddFullBranch();
  const BranchRow before = RowOf(id);
  // These are the 44 columns AddFullBranch writes plus From, To and Row. A new column in the table
  // changes the count and needs a value in AddFullBranch as well.
  EXPECT_EQ(before.size(), 47u);  // every column but the key

  FieldValueLists element;
  std::int32_t from = 0, to = 0;
  ASSERT_TRUE(set_.DeleteBranchToFieldList(id, &from, &to, &element));
  EXPECT_EQ(from, 3);
  EXPECT_EQ(to, 4);
  EXPECT_EQ(element.names.size(), 47u);
  EXPECT_EQ(element.oldValues.size(), 47u);
  // A deleted row has no state afterwards, so only the old values are filled, and they are what
  // the re-adding call is given.
  EXPECT_TRUE(element.newValues.empty());
  EXPECT_EQ(CountBranches(), 0);

  // Cleared so that the checks below prove AddFromFieldList sets both ends itself, rather than
  // seeing what the deletion left there.
  from = to = 0;
  const std::int32_t again = set_.AddFromFieldList(element.names, element.oldValues, &from, &to);
  // The restored row gets a new key. Whoever holds the old one must go over to the returned key;
  // the row comparison still succeeds because the key is not among the columns compared.
  EXPECT_NE(again, id);
  EXPECT_EQ(from, 3);
  EXPECT_EQ(to, 4);
  EXPECT_EQ(RowOf(again), before);
}

// Without an element to receive the snapshot the branch must not be deleted, since its values
// would be lost. The final count of 1 covers both refused calls. The pointers for the two ends are
// optional.
TEST_F(BranchFieldListsTest, DeletionNeedsAnElementAndABranch) {
  const std::int32_t id = AddFullBranch();
  EXPECT_FALSE(set_.DeleteBranchToFieldList(id, nullptr, nullptr, nullptr));
  FieldValueLists element;
  EXPECT_FALSE(set_.DeleteBranchToFieldList(id + 9, nullptr, nullptr, &element));
  EXPECT_TRUE(element.IsEmpty());
  EXPECT_EQ(CountBranches(), 1);
}

// Names and values are paired by position: From with 8, Nonsense with x, Description with Spur,
// and To with nothing. An unknown name still uses up its value; if it didn't, Description would
// receive x.
TEST_F(BranchFieldListsTest, ListsAreReadUpToTheShorterOneAndUnknownNamesSkipped) {
  const std::int32_t id = set_.AddFromFieldList(Strings{"From", "Nonsense", "Description", "To"},
                                                Strings{"8", "x", "Spur"});
  EXPECT_EQ(Stored(id, "From"), "8");
  EXPECT_EQ(Stored(id, "Description"), "Spur");
  EXPECT_EQ(Stored(id, "To"), "0");                       // no value for it
  EXPECT_EQ(Stored(id, "Calculated Resistance"), "0.0");  // nothing recomputed
}

// Unlike AddFromFieldList, the import takes the row number as an argument and computes the
// resistance. The 99 listed for Row loses against the argument 12. With Type 3 the resistance is
// 0.5 x 200 / 1000 = 0.1.
TEST_F(BranchFieldListsTest, ImportSetsTheRowAndComputesTheResistance) {
  std::int32_t from = 0, to = 0;
  const std::int32_t id =
      set_.ImportFromFieldList(Strings{"From", "To", "Type", "RPerL", "Length", "Row", "Auto Area"},
                               Strings{"5", "6", "3", "0.5", "200", "99", "0"}, 12, 1, &from, &to);
  EXPECT_EQ(from, 5);
  EXPECT_EQ(to, 6);
  EXPECT_EQ(Stored(id, "Row"), "12");
  EXPECT_EQ(Stored(id, "Calculated Resistance"), "0.1");
  // Empty lists still add a branch, with the row number from the argument, and the pointers for
  // the two ends may be null.
  const std::int32_t empty = set_.ImportFromFieldList({}, {}, 13, 1, nullptr, nullptr);
  EXPECT_EQ(Stored(empty, "Row"), "13");
}

// The columns of the list come first in the element, in list order, followed by the columns that
// changed as a consequence. Junk is neither logged nor does it make the call fail.
TEST_F(BranchFieldListsTest, TemplateApplicationLogsEachChangeAndWhatFollows) {
  const std::int32_t id = Add(1, 2, 1);
  // The starting values agree with each other: 4 x 3 = 12 for the area, 2 x (4 + 3) = 14 for the
  // perimeter, and 100 x 0.01 x 14 / 12^3 = 0.0081 for the resistance. What changes later is thus
  // due to the new KFactor and Width, which give 5 x 3 = 15 and 2 x (5 + 3) = 16.
  Write(id,
        "[Type] = 2, [Length] = 100, [KFactor] = 0.01, [Auto Area] = 1, [Width] = 4,"
        " [Height] = 3, [Area] = 12, [Perimeter] = 14, [Calculated Resistance] = 0.00810");
  FieldValueLists element;
  EXPECT_TRUE(set_.UpdateFromFieldList(id, Strings{"KFactor", "Width", "Description", "Junk"},
                                       Strings{"0.012", "5", "Templated", "1"}, 1, &element));
  EXPECT_EQ(element.names, (Strings{"KFactor", "Width", "Description", "Area", "Perimeter",
                                    "Calculated Resistance"}));
  EXPECT_EQ(element.oldValues[0], "0.01");
  EXPECT_EQ(element.newValues[0], "0.012");
  EXPECT_EQ(Stored(id, "Area"), "15.0");
  EXPECT_EQ(Stored(id, "Perimeter"), "16.0");
  EXPECT_EQ(Stored(id, "Calculated Resistance"), "0.00569");  // 100 x 0.012 x 16 / 15^3

  FieldValueLists unchanged;
  // A value equal to the stored one is no change: the call answers false and logs nothing, so no
  // empty undo step arises from it.
  EXPECT_FALSE(set_.UpdateFromFieldList(id, Strings{"KFactor"}, Strings{"0.012"}, 1, &unchanged));
  EXPECT_TRUE(unchanged.IsEmpty());
  EXPECT_FALSE(set_.UpdateFromFieldList(id + 9, Strings{"KFactor"}, Strings{"1"}, 1, nullptr));
}

// With true the old values are applied, with false the new ones. Since the whole row is compared,
// the element must also hold the columns that changed as a consequence of the edit; one left out
// would keep its new value after the undo.
TEST_F(BranchFieldListsTest, ApplyingAnElementBothWaysRestoresTheRowExactly) {
  const std::int32_t id = AddFullBranch();
  const BranchRow before = RowOf(id);
  FieldValueLists element;
  ASSERT_TRUE(set_.UpdateFromFieldList(
      id, Strings{"Resistance", "Description", "Symbol", "Type", "Auto Area", "Airway Profile"},
      Strings{"0.3", "Changed", "2", "0", "1", "0"}, 1, &element));
  const BranchRow after = RowOf(id);
  // Guards the test itself: if the edit changed nothing, both comparisons below would succeed
  // without proving anything.
  ASSERT_NE(after, before);

  EXPECT_TRUE(set_.ApplyElementValues(id, element, true));
  EXPECT_EQ(RowOf(id), before);
  EXPECT_TRUE(set_.ApplyElementValues(id, element, false));
  EXPECT_EQ(RowOf(id), after);
}

// BranchID is a real column but is treated like an unknown name, so an element can't change a
// row's key. With no name left to apply the answer is false.
TEST_F(BranchFieldListsTest, ApplyingAnElementOfUnknownNamesOrToNoBranchChangesNothing) {
  const std::int32_t id = AddFullBranch();
  const BranchRow before = RowOf(id);
  FieldValueLists element;
  element.Append("Nonsense", "1", "2");
  element.Append("BranchID", "1", "2");
  EXPECT_FALSE(set_.ApplyElementValues(id, element, true));
  EXPECT_EQ(RowOf(id), before);
  // Now the element has a column that could be applied, so the refusal below comes from the
  // missing branch alone.
  element.Append("Description", "x", "y");
  EXPECT_FALSE(set_.ApplyElementValues(id + 9, element, true));
  EXPECT_EQ(RowOf(id), before);
}

// The direction decides which entry wins. Undoing must end at the first old value, 5; taking the
// entries front to back would end at 7. Redoing must end at the last new value, 9.
TEST_F(BranchFieldListsTest, AColumnLoggedTwiceUndoesToItsFirstOldValue) {
  const std::int32_t id = Add(1, 2, 1);
  Write(id, "[Area] = 5");
  FieldValueLists element;
  element.Append("Area", "5", "7");
  element.Append("Area", "7", "9");
  ASSERT_TRUE(set_.ApplyElementValues(id, element, false));
  EXPECT_EQ(Stored(id, "Area"), "9.0");
  ASSERT_TRUE(set_.ApplyElementValues(id, element, true));
  EXPECT_EQ(Stored(id, "Area"), "5.0");
}

}  // namespace
}  // namespace galv::test
