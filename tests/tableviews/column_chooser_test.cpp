// The two lists of the column chooser dialogs and the template fields' mask rule.
#include "gridkit/column_chooser.h"
#include "gridkit/column_chooser_dialog_data.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace galv {
namespace {

// Exercises the chooser lists in memory, with no dialog shown: dialog data is turned into two
// lists, selections are set by hand, entries are moved, and the result is read from the lists or
// stored back into dialog data. Each operation starts from the selections the previous one left,
// so the order of calls within a test matters. The last test checks how the chosen fields' keys
// become a 64-bit mask split over two halves, or are refused.
std::vector<std::string> Texts(const std::vector<ChooserEntry>& entries) {
  std::vector<std::string> texts;
  for (const ChooserEntry& entry : entries) texts.push_back(entry.text);
  return texts;
}

// Each name is its caption with "name " in front, so a check can tell whether names moved in step
// with their captions or the two were mixed up.
ChooserLists Lists(std::vector<std::string> unused, std::vector<std::string> used) {
  ColumnsDialogData data;
  data.hiddenCaptions = unused;
  data.shownCaptions = used;
  for (std::string& name : unused) data.hiddenNames.push_back("name " + name);
  for (std::string& name : used) data.shownNames.push_back("name " + name);
  return ColumnsChooserLists(data);
}

using Names = std::vector<std::string>;

TEST(ChooserLists, AddGoesBeforeTheSelectedShownColumnOrToTheEnd) {
  ChooserLists lists = Lists({"a", "b", "c"}, {"x", "y"});
  lists.unusedSelection = 1;
  lists.usedSelection = 1;
  lists.Add();
  EXPECT_EQ(Texts(lists.Used()), (Names{"x", "b", "y"}));
  EXPECT_EQ(lists.usedSelection, 2);  // still on "y"
  EXPECT_EQ(lists.usedScrollTarget, -1);
  EXPECT_EQ(Texts(lists.Unused()), (Names{"a", "c"}));
  EXPECT_EQ(lists.unusedSelection, 1);  // the entry now at the removed place

  // With no shown column selected there is no place to insert before, so the entry goes to the
  // end.
  lists.usedSelection = -1;
  lists.Add();  // "c", the last: appended, scrolled to, not selected
  EXPECT_EQ(Texts(lists.Used()), (Names{"x", "b", "y", "c"}));
  EXPECT_EQ(lists.usedSelection, -1);
  EXPECT_EQ(lists.usedScrollTarget, 3);
  EXPECT_EQ(lists.unusedSelection, 0);  // the removed one was last: the new last

  lists.Add();
  EXPECT_TRUE(lists.Unused().empty());
  EXPECT_EQ(lists.unusedSelection, -1);
  lists.Add();  // nothing left to add
  EXPECT_EQ(lists.Used().size(), 5u);
}

// The selection in the hidden list is set to 0 and must not matter: "z" still lands after "a".
TEST(ChooserLists, RemoveAlwaysAppendsToTheHiddenList) {
  ChooserLists lists = Lists({"a"}, {"x", "y", "z"});
  lists.unusedSelection = 0;
  lists.usedSelection = 2;
  lists.Remove();
  EXPECT_EQ(Texts(lists.Unused()), (Names{"a", "z"}));
  EXPECT_EQ(lists.unusedScrollTarget, 1);
  EXPECT_EQ(lists.usedSelection, 1);
  lists.usedSelection = 0;
  lists.Remove();
  // Works without selecting again: removing "x" at 0 leaves the selection on "y", which moved into
  // that place.
  lists.Remove();
  EXPECT_TRUE(lists.Used().empty());  // every column may go: the grid then hides them all
  EXPECT_EQ(lists.usedSelection, -1);
  // Starts empty, so the names stored below can only have come from the lists.
  ColumnsDialogData data;
  StoreColumnsChoice(lists, data);
  EXPECT_TRUE(data.shownNames.empty());
  EXPECT_EQ(data.hiddenNames, (Names{"name a", "name z", "name x", "name y"}));
  EXPECT_EQ(data.hiddenCaptions, (Names{"a", "z", "x", "y"}));
}

TEST(ChooserLists, MovesStopAtTheEndsAndKeepTheSelection) {
  ChooserLists lists = Lists({}, {"x", "y", "z"});
  lists.usedSelection = 0;
  lists.MoveUp();
  EXPECT_EQ(Texts(lists.Used()), (Names{"x", "y", "z"}));
  // The selection follows the moved entry: "x" goes from 0 to 1.
  lists.MoveDown();
  EXPECT_EQ(Texts(lists.Used()), (Names{"y", "x", "z"}));
  EXPECT_EQ(lists.usedSelection, 1);
  lists.usedSelection = 2;
  lists.MoveDown();
  EXPECT_EQ(Texts(lists.Used()), (Names{"y", "x", "z"}));
  lists.MoveUp();
  EXPECT_EQ(Texts(lists.Used()), (Names{"y", "z", "x"}));
  ColumnsDialogData data;
  StoreColumnsChoice(lists, data);
  EXPECT_EQ(data.shownNames, (Names{"name y", "name z", "name x"}));
  // With nothing selected, both moves leave the order alone.
  lists.usedSelection = -1;
  lists.MoveUp();
  lists.MoveDown();
  EXPECT_EQ(Texts(lists.Used()), (Names{"y", "z", "x"}));
}

TEST(ChooserLists, AddAllAndRemoveAllKeepTheOrderAndTheKeys) {
  ActiveColumnsDialogData data;
  data.inactiveCaptions = {"Area", "Length"};
  data.inactiveKeys = {4, 9};
  data.activeCaptions = {"Type"};
  data.activeKeys = {2};
  ChooserLists lists = ActiveColumnsChooserLists(data);
  lists.AddAll();
  EXPECT_EQ(Texts(lists.Used()), (Names{"Type", "Area", "Length"}));
  // "Length" came in with key 9 as the second inactive field and still has it as the third active
  // one.
  EXPECT_EQ(lists.Used()[2].key, 9);
  EXPECT_TRUE(lists.Unused().empty());
  lists.RemoveAll();
  EXPECT_EQ(Texts(lists.Unused()), (Names{"Type", "Area", "Length"}));
  EXPECT_EQ(lists.Unused()[0].key, 2);
}

// The mask is compared only for accepted cases; in refused ones its 0 is a filler.
struct MaskCase {
  std::vector<std::uint16_t> active;
  bool accepted;
  std::uint64_t mask;
};

TEST(ActiveColumnsMask, DependentFieldsNeedTheProfileField) {
  // Keys 0..4: an ordinary field, the profile field (bit 20), two dependent fields (bits 21 and
  // 27), and a field in the high half.
  const std::vector<std::uint64_t> flags = {0x1, 1u << 20, 1u << 21, 1u << 27, 1ull << 40};
  const MaskCase cases[] = {
      {{}, true, 0},
      {{0}, true, 0x1},
      {{2}, false, 0},
      {{0, 3}, false, 0},
      {{2, 1}, true, (1u << 20) | (1u << 21)},
      {{1, 2, 3, 4}, true, (1u << 20) | (1u << 21) | (1u << 27) | (1ull << 40)},
      {{4, 0}, true, 0x1 | (1ull << 40)},
      {{17}, true, 0},  // a key outside the table adds nothing
  };
  for (const MaskCase& c : cases) {
    ActiveColumnsDialogData data;
    data.flagTable = flags;
    // A marker value: a refusal must leave it, while an accepted empty choice must overwrite it
    // with 0.
    data.maskLow = 0xDEAD;
    for (std::uint16_t key : c.active) {
      data.activeCaptions.push_back("field " + std::to_string(key));
      // The key is the index into the flag table, so {2, 1} gives bits 21 and 20; the profile
      // field may come after its dependent.
      data.activeKeys.push_back(key);
    }
    ChooserLists lists = ActiveColumnsChooserLists(data);
    EXPECT_EQ(AcceptActiveColumns(lists, data), c.accepted) << c.active.size();
    if (c.accepted) {
      EXPECT_EQ(data.maskLow, static_cast<std::uint32_t>(c.mask));
      // Bit 40 arrives here as bit 8, 0x100.
      EXPECT_EQ(data.maskHigh, static_cast<std::uint32_t>(c.mask >> 32));
    } else {
      EXPECT_EQ(data.maskLow, 0xDEADu);
    }
  }
}

}  // namespace
}  // namespace galv
