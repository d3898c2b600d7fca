// The column layouts of the table views: first load, save and load, dropped and added columns.
#include "modeldb/column_data_set.h"

#include <gtest/gtest.h>

#include "tests/modeldb/model_tables_fixture.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

// Gives each test the tables of the base fixture with an open layout table on top. The tests write
// through the class under test and check the result either through its own loading or by reading
// ColumnData directly.
class ColumnLayoutTest : public ModelTablesTest {
 protected:
  // The base SetUp runs first because layouts_ works on db_, which belongs to the base fixture.
  void SetUp() override {
    ModelTablesTest::SetUp();
    layouts_.Open();
  }
  // Reads the table by SQL and not through the class, because loading a layout can itself rewrite
  // the stored orders. Each row comes back as name|width|order, for example "Z Coord|80|0".
  Strings Stored(const std::string& view) {
    return QueryColumn(db_,
                       "SELECT [Column Name] || '|' || [Column Width] || '|' || [Order] "
                       "FROM ColumnData WHERE [View Name] = '" +
                           view + "' ORDER BY [Order]");
  }

  CColumnDataSet layouts_{&db_};
};

// Without stored rows the answer is 0, not an error, and both lists keep what the caller put in.
TEST_F(ColumnLayoutTest, AViewWithoutALayoutKeepsItsOwnColumns) {
  Strings names = {"Row", "From", "To"};
  Ints widths = {40, 60, 60};
  EXPECT_EQ(layouts_.LoadViewColumns("BranchInputView", names, widths), 0);
  EXPECT_EQ(names, (Strings{"Row", "From", "To"}));
  EXPECT_EQ(widths, (Ints{40, 60, 60}));
}

TEST_F(ColumnLayoutTest, ASavedLayoutLoadsBackWithTheColumnsTheViewStillOffers) {
  ASSERT_EQ(layouts_.SaveViewColumns("JunctionView", {"Z Coord", "Junction Number", "Gone"},
                                     {80, 50, 70}),
            1);
  // A second view, to show that saving JunctionView again replaces the rows of that view alone.
  ASSERT_EQ(layouts_.SaveViewColumns("FanInputView", {"Fan"}, {90}), 1);
  // The view now offers "New" but no longer "Gone".
  Strings names = {"Junction Number", "X Coord", "Z Coord", "New"};
  Ints widths = {10, 20, 30, 40};
  // Stored columns come first, in stored order and with stored widths: "Z Coord" 80, "Junction
  // Number" 50. "Gone" is skipped, then the unstored "X Coord" and "New" follow with the view's
  // own 20 and 40.
  ASSERT_EQ(layouts_.LoadViewColumns("JunctionView", names, widths), 1);
  EXPECT_EQ(names, (Strings{"Z Coord", "Junction Number", "X Coord", "New"}));
  EXPECT_EQ(widths, (Ints{80, 50, 20, 40}));
  // The dropped column stays stored until the next save.
  EXPECT_EQ(Stored("JunctionView"), (Strings{"Z Coord|80|0", "Junction Number|50|1", "Gone|70|2"}));
  ASSERT_EQ(layouts_.SaveViewColumns("JunctionView", names, widths), 1);
  EXPECT_EQ(Stored("JunctionView"),
            (Strings{"Z Coord|80|0", "Junction Number|50|1", "X Coord|20|2", "New|40|3"}));
  EXPECT_EQ(Stored("FanInputView"), (Strings{"Fan|90|0"}));
}

TEST_F(ColumnLayoutTest, TheOldRowColumnOfTheBranchViewsLoadsAsRow) {
  for (const char* view : {"BranchInputView", "BranchResultsView", "JunctionView"})
    layouts_.ReplaceViewColumns(view, {"Branch Number", "From"}, {0, 1}, {45, 60});
  for (const char* view : {"BranchInputView", "BranchResultsView", "JunctionView"}) {
    // The view offers both names, so the result shows which one the stored "Branch Number" became.
    // In the branch views "Row" takes its width 45 and "Branch Number" keeps 3. In JunctionView
    // the name stays, and "Row" goes last with its own width 1.
    Strings names = {"Row", "From", "Branch Number"};
    Ints widths = {1, 2, 3};
    ASSERT_EQ(layouts_.LoadViewColumns(view, names, widths), 1);
    const bool branchView = std::string(view) != "JunctionView";
    EXPECT_EQ(names, branchView ? (Strings{"Row", "From", "Branch Number"})
                                : (Strings{"Branch Number", "From", "Row"}))
        << view;
    EXPECT_EQ(widths, branchView ? (Ints{45, 60, 3}) : (Ints{45, 60, 1})) << view;
  }
}

TEST_F(ColumnLayoutTest, LoadingMendsOrdersThatDrifted) {
  // ReplaceViewColumns takes the orders from the caller, which lets the test store the gaps 3, 7,
  // 9. Loading writes 0, 1, 2 back to the table and leaves the widths alone.
  layouts_.ReplaceViewColumns("FixedQView", {"A", "B", "C"}, {3, 7, 9}, {1, 2, 3});
  Strings names = {"A", "B", "C"};
  Ints widths = {0, 0, 0};
  ASSERT_EQ(layouts_.LoadViewColumns("FixedQView", names, widths), 1);
  EXPECT_EQ(Stored("FixedQView"), (Strings{"A|1|0", "B|2|1", "C|3|2"}));
  Strings storedNames;
  Ints orders, storedWidths;
  ASSERT_EQ(layouts_.GetViewColumns("FixedQView", storedNames, orders, storedWidths), 1);
  EXPECT_EQ(orders, (Ints{0, 1, 2}));
  // A view without rows still answers 1. The list holds A, B and C from the call before, so
  // finding it empty shows that it gets cleared.
  ASSERT_EQ(layouts_.GetViewColumns("NoView", storedNames, orders, storedWidths), 1);
  EXPECT_TRUE(storedNames.empty());
}

TEST_F(ColumnLayoutTest, AViewNameIsMatchedAsText) {
  // Pasted into a quoted SQL condition, this name would turn it into one that holds for every row,
  // and the column of "Other" would come back too.
  layouts_.SaveViewColumns("A' OR '1'='1", {"X"}, {10});
  layouts_.SaveViewColumns("Other", {"Y"}, {20});
  Strings names, storedNames;
  Ints orders, widths;
  ASSERT_EQ(layouts_.GetViewColumns("A' OR '1'='1", names, orders, widths), 1);
  EXPECT_EQ(names, (Strings{"X"}));
}

}  // namespace
}  // namespace galv::test
