// The colour table: look-ups by index, by colour value and by name.
#include "windowkit/color_table.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/resources/resource_strings.h"
#include "platform/resources/resource_module.h"

namespace galv {
namespace {

class ColorTableTest : public ::testing::Test {
 protected:
  void SetUp() override { table_.InitColorTable(); }
  CColorTable table_;
};

TEST_F(ColorTableTest, IndicesGiveTheirColoursAndNames) {
  const struct {
    std::uint32_t index;
    COLORREF color;
    const char* name;
  } cases[] = {
      {0, 0x000000, "Black"},   {1, 0xC0C0C0, "Silver"}, {2, 0x808080, "Grey"},
      {3, 0x0000FF, "Red"},     {7, 0xFF0000, "Blue"},   {9, 0x00FFFF, "Yellow"},
      {14, 0x800080, "Purple"}, {15, 0xFFFFFF, "White"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(table_.GetColorRef(c.index), c.color);
    EXPECT_EQ(table_.GetColorName(c.index), c.name);
    EXPECT_EQ(table_.GetColorIndex(c.name), int(c.index));
    EXPECT_EQ(table_.GetColorRefByName(c.name), c.color);
  }
}

// The low byte of the value is the index: a colour value whose red component is 0 to 15 is taken
// for that index; any other comes back unchanged.
TEST_F(ColorTableTest, TheLowByteOfAValueIsTheIndex) {
  EXPECT_EQ(table_.GetColorRef(0x00FF0003u), 0x0000FFu);
  EXPECT_EQ(table_.GetColorRef(0x0012340Fu), 0xFFFFFFu);
  for (COLORREF value : {0x00123456u, 0x00000010u, 0x00FFFFFFu, 0x000000FFu})
    EXPECT_EQ(table_.GetColorRef(value), value) << std::hex << value;
  EXPECT_EQ(table_.GetColorName(0x00FF0003u), "Red");
  EXPECT_EQ(table_.GetColorName(0x00000100u), "Black");
  EXPECT_EQ(table_.GetColorName(16), "");
}

TEST_F(ColorTableTest, NamesMatchExactlyOrGiveIndexZeroAndBlack) {
  for (const char* name : {"red", "RED", "Red ", "", "Crimson"}) {
    EXPECT_EQ(table_.GetColorIndex(name), 0) << name;
    EXPECT_EQ(table_.GetColorRefByName(name), 0u) << name;
  }
}

TEST_F(ColorTableTest, TheChoiceListJoinsTheSixteenNamesInIndexOrder) {
  const std::string list = table_.GetColorNameList();
  EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 15);
  EXPECT_EQ(list.rfind("Black\nSilver\nGrey\nRed\n", 0), 0u);
  EXPECT_EQ(list.substr(list.size() - 6), "\nWhite");
  const auto names = table_.GetColorNames();
  ASSERT_EQ(names.size(), 16u);
  EXPECT_EQ(names[2], "Grey");
}

// The names are read in the table's order; a name the module lacks repeats the one before it,
// and a first name missing stays empty.
TEST(ColorTableNames, AMissingNameRepeatsThePreviousOne) {
  const ResourceModuleEntries saved = InstalledResourceModule();
  InstallResourceStrings([](unsigned id) -> const char* {
    if (id == 680 || id == 683 || id == 684) return nullptr;  // black, red, maroon
    return GalvResString(id);
  });
  CColorTable table;
  table.InitColorTable();
  InstallResourceModule(saved);
  EXPECT_EQ(table.GetColorName(0), "");
  EXPECT_EQ(table.GetColorName(1), "Silver");
  EXPECT_EQ(table.GetColorName(2), "Grey");
  EXPECT_EQ(table.GetColorName(3), "Grey");
  EXPECT_EQ(table.GetColorName(4), "Grey");
  EXPECT_EQ(table.GetColorName(5), "Lime");
  // The first entry of a repeated name answers for it.
  EXPECT_EQ(table.GetColorIndex("Grey"), 2);
}

}  // namespace
}  // namespace galv
