// Column layouts kept in the model: stored when a view first opens, after every change of order,
// width and shown columns, and restored when a view opens again, also from the saved file.
#include <vector>

#include "modeldb/column_data_set.h"
#include "gridkit/column_chooser_dialog_data.h"
#include "gridkit/grid_command_ids.h"
#include "gridkit/grid_strings.h"
#include "tests/tableviews/grid_view_fixture.h"
#include "document/model_tables.h"

namespace galv::test {
namespace {

using Names = std::vector<std::string>;

struct StoredLayout {
  Names names;
  std::vector<int> orders;
  std::vector<int> widths;
};

StoredLayout StoredLayoutOf(CGalvwinDoc& doc) {
  StoredLayout layout;
  doc.Tables().GetColumnDataSet()->GetViewColumns(JunctionTestView::kViewName, layout.names,
                                                  layout.orders, layout.widths);
  return layout;
}

TEST_F(GridViewTest, AViewOpenedTheFirstTimeStoresItsLayoutAtOnce) {
  const StoredLayout layout = StoredLayoutOf(doc());
  EXPECT_EQ(layout.names, view().m_columnNames);
  ASSERT_EQ(layout.widths.size(), view().m_columnNames.size());
  EXPECT_EQ(layout.widths[0], 8 * kit().CharWidth());
  EXPECT_EQ(layout.widths[1], view().GetColumnWidth(1));
  EXPECT_EQ(layout.orders, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(doc().IsModified());
  // Opening it again stores the layout again, which marks the model modified again.
  doc().SetModifiedFlag(false);
  OpenView();
  EXPECT_TRUE(doc().IsModified());
  EXPECT_EQ(StoredLayoutOf(doc()).names, layout.names);
}

TEST_F(GridViewTest, OrderWidthsAndHiddenColumnsComeBackWithTheView) {
  view().MoveCols(Col("Temperature"), Col("Temperature"), 1);
  view().OnColumnResized(Col("X Coord"), 140);
  host_.ExpectDialog<ColumnsDialogData>(IDD_COLUMNS, [](ColumnsDialogData& data) {
    data.shownNames.erase(data.shownNames.begin() + 3);  // "Y Coord"
    data.hiddenNames.push_back("Y Coord");
    return IDOK;
  });
  view().OnColumns();
  const Names order = view().m_columnNames;
  ASSERT_EQ(order[1], "Temperature");
  ASSERT_EQ(order.back(), "Y Coord");

  OpenView();
  EXPECT_EQ(view().m_columnNames, order);
  EXPECT_EQ(view().GetColumnWidth(Col("X Coord")), 140);
  EXPECT_TRUE(view().IsColumnHidden(Col("Y Coord")));
  EXPECT_EQ(Text(2, "Temperature"), view().GetCellText(2, 1));

  // The saved model file keeps it too.
  ASSERT_TRUE(doc().OnSaveDocument(model_.path()));
  CGalvwinDoc reopened;
  ASSERT_TRUE(reopened.OnOpenDocument(model_.path()));
  JunctionTestView other(reopened);
  HeadlessGridKit otherKit(other);
  other.OnInitialUpdate();
  EXPECT_EQ(other.m_columnNames, order);
  EXPECT_TRUE(other.IsColumnHidden(other.FindColumnByName("Y Coord")));
}

TEST_F(GridViewTest, AStoredLayoutLosesColumnsTheViewNoLongerHasAndGainsNewOnes) {
  // A layout from another version of the view: "Obsolete" is gone, "Methane" is new, and the
  // row headers were stored in the middle.
  const Names stored = {"Z Coord",     "Junction Number", "Obsolete",          "Row",
                        "X Coord",     "Y Coord",         "Branches Attached", "Relative Pressure",
                        "Temperature", "In Atmosphere"};
  std::vector<int> orders, widths;
  for (int i = 0; i < static_cast<int>(stored.size()); ++i) {
    orders.push_back(i);
    widths.push_back(50 + i);
  }
  ASSERT_EQ(doc().Tables().GetColumnDataSet()->ReplaceViewColumns(JunctionTestView::kViewName,
                                                                  stored, orders, widths),
            1);
  OpenView();
  EXPECT_EQ(view().m_columnNames,
            (Names{"Row", "Z Coord", "Junction Number", "X Coord", "Y Coord", "Branches Attached",
                   "Relative Pressure", "Temperature", "In Atmosphere", "Methane"}));
  EXPECT_EQ(view().GetColumnWidth(0), 53);
  EXPECT_EQ(view().GetColumnWidth(1), 50);
  EXPECT_EQ(view().GetColumnWidth(Col("Methane")), kit().DefaultColumnWidth());
  // What the view shows is stored again: the dropped column is gone from the table as well.
  EXPECT_EQ(StoredLayoutOf(doc()).names, view().m_columnNames);
}

TEST_F(GridViewTest, WidthsAreStoredAsAtFullSize) {
  for (int i = 0; i < 5; ++i) view().OnZoomIn();
  ASSERT_EQ(view().GetZoom(), 150);
  view().OnColumnResized(Col("X Coord"), 150);
  EXPECT_EQ(view().GetColumnWidth(Col("X Coord")), 100);
  EXPECT_EQ(view().ZoomedWidth(Col("X Coord")), 150);
  EXPECT_EQ(StoredLayoutOf(doc()).widths[Col("X Coord")], 100);
}

TEST_F(GridViewTest, ShowAllColumnsShowsAndStoresEveryColumn) {
  view().SetColumnWidth(Col("Methane"), 0);
  view().SetColumnWidth(Col("X Coord"), 0);
  kit().SetShiftAndCtrlDown(true);
  view().OnCommand(grid_commands::kColumns);
  EXPECT_FALSE(view().IsColumnHidden(Col("Methane")));
  EXPECT_FALSE(view().IsColumnHidden(Col("X Coord")));
  for (int width : StoredLayoutOf(doc()).widths) EXPECT_GT(width, 0);
}

}  // namespace
}  // namespace galv::test
