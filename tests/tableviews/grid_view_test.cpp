// The grid view base: first update, cell supply, document updates, zoom, frozen columns, the
// columns command, moves and copying cells.
#include <string>
#include <vector>

#include "document/change_records.h"
#include "document/update_batch.h"
#include "modeldb/junction_data_set.h"
#include "platform/resources/resource_strings.h"
#include "gridkit/column_catalog.h"
#include "gridkit/column_chooser_dialog_data.h"
#include "gridkit/grid_command_ids.h"
#include "gridkit/grid_strings.h"
#include "tests/tableviews/grid_view_fixture.h"

namespace galv::test {
namespace {

namespace cmd = grid_commands;

const std::vector<std::string> kJunctionColumns = {
    "Row",     "Junction Number",   "X Coord",           "Y Coord",
    "Z Coord", "Branches Attached", "Relative Pressure", "Temperature",
    "Methane", "In Atmosphere"};

TEST_F(GridViewTest, FirstUpdateLaysOutColumnsRowsAndTheFirstCell) {
  EXPECT_EQ(view().m_columnNames, kJunctionColumns);
  EXPECT_EQ(view().GetRowCount(), kJunctions);
  EXPECT_EQ((std::vector<std::int32_t>{1, 2, 3, 4, 5}), view().m_rowRecordIDs);
  // Headers: the catalogue's caption with the metric unit line, or the name itself.
  EXPECT_EQ(view().GetColumnHeader(Col("X Coord")), GetColumnCaption("X Coord", 1));
  EXPECT_NE(view().GetColumnHeader(Col("X Coord")).find('\n'), std::string::npos);
  EXPECT_EQ(view().GetColumnHeader(0), "Row");
  EXPECT_EQ(view().GetColumnHeader(Col("Methane")), GetColumnCaption("Methane", 1));
  // Without a stored layout the row headers are 8 characters wide, the others as wide as the
  // longest line of their header and two characters more.
  EXPECT_EQ(view().GetColumnWidth(0), 8 * kit().CharWidth());
  EXPECT_EQ(view().GetColumnWidth(Col("Temperature")),
            static_cast<int>(std::string("Temperature").size() + 2) * kit().CharWidth());
  EXPECT_EQ(view().HeaderRowHeight(), 3 * kit().LineHeight());
  int row = 0, col = 0;
  ASSERT_TRUE(kit().GetCurrentCell(row, col));
  EXPECT_EQ(row, 1);
  EXPECT_EQ(col, 1);
  EXPECT_EQ(kit().BatchDepth(), 0);
  EXPECT_EQ(view().GetPrintMetrics().fontSize, 8);
  EXPECT_EQ(view().PageTexts().Header(1, 1), "$A");
  EXPECT_EQ(view().PageTexts().Footer(1, 1), "Printed: $D{%m/%d/%y %H:%M:%S}");
  EXPECT_EQ(view().PageTexts().Footer(1, 3), "Page $P of $N");
}

TEST_F(GridViewTest, CellsComposeColumnAndCellStyles) {
  // Numbers in the column's decimals; a coordinate that is not known shows its text.
  EXPECT_EQ(Text(2, "X Coord"), "20.0");
  EXPECT_EQ(Text(2, "Y Coord"), "40.0");
  EXPECT_EQ(Text(2, "Z Coord"), LoadResString(725));
  EXPECT_EQ(Text(3, "Junction Number"), "3");
  EXPECT_EQ(view().GetRowHeaderText(4), "4");
  const GridCellStyle number = view().GetStyleRowCol(1, Col("Junction Number"));
  EXPECT_TRUE(number.IsStatic());
  EXPECT_EQ(number.textColour, kGreyText);
  EXPECT_EQ(number.alignment, GridAlignment::kRight);
  const GridCellStyle atmosphere = view().GetStyleRowCol(1, Col("In Atmosphere"));
  EXPECT_EQ(atmosphere.Control(), GridControl::kChoiceList);
  EXPECT_EQ(atmosphere.alignment, GridAlignment::kCentre);
  ASSERT_NE(atmosphere.choices, nullptr);
  EXPECT_EQ(atmosphere.choices->size(), 2u);
  EXPECT_TRUE(view().IsEditableCell(1, Col("Temperature")));
  EXPECT_FALSE(view().IsEditableCell(1, Col("Branches Attached")));
  // Outside the table: nothing, and no crash.
  EXPECT_EQ(view().GetCellText(kJunctions + 1, 2), "");
  EXPECT_EQ(view().GetCellText(1, 99), "");
}

TEST_F(GridViewTest, NothingIsReadWhileTheDatabaseIsClosedForASave) {
  view().OnUpdate(nullptr, HINT_DATABASE_CLOSING, nullptr);
  EXPECT_EQ(kit().BatchDepth(), 1);
  EXPECT_EQ(Text(1, "X Coord"), "");
  // A save really replaces every recordset: the view fetches the new one.
  ASSERT_TRUE(doc().OnSaveDocument(model_.path()));
  EXPECT_EQ(kit().BatchDepth(), 0);
  EXPECT_EQ(Text(1, "X Coord"), "10.0");
}

TEST_F(GridViewTest, AnotherViewsBatchIsAppliedUnderOneLockWithOneRedraw) {
  JunctionTestView other(doc());
  HeadlessGridKit otherKit(other);
  other.OnInitialUpdate();
  const int loads = view().loads;
  const int otherLoads = other.loads;
  const int redraws = kit().redraws;
  const int otherRedraws = otherKit.redraws;

  other.OnAppendRow();

  EXPECT_EQ(view().loads, loads + 1);
  EXPECT_EQ(view().GetRowCount(), kJunctions + 1);
  EXPECT_EQ(kit().redraws, redraws + 1);
  EXPECT_EQ(kit().BatchDepth(), 0);
  // The sender changed its own grid and skips its batch.
  EXPECT_EQ(other.loads, otherLoads);
  EXPECT_EQ(other.GetRowCount(), kJunctions + 1);
  // Used to: the junction view's append redrew its grid twice (the redraw owed when its lock
  // ended, then one more of its own).
  EXPECT_EQ(otherKit.redraws, otherRedraws + 1);
}

TEST_F(GridViewTest, ZoomStepsByTenBetweenFortyAndThreeHundredAndIsStored) {
  CommandState state;
  ASSERT_TRUE(view().OnUpdateCommand(cmd::kZoom100, state));
  EXPECT_FALSE(state.enabled);
  for (int i = 0; i < 3; ++i) view().OnCommand(cmd::kZoomIn);
  EXPECT_EQ(view().GetZoom(), 130);
  EXPECT_EQ(kit().zoom, 130);
  int stored = 0;
  ASSERT_TRUE(doc().GetMiscInt(view().GetZoomItemName(), stored, false));
  EXPECT_EQ(stored, 130);
  for (int i = 0; i < 30; ++i) view().OnZoomIn();
  EXPECT_EQ(view().GetZoom(), 300);
  view().OnUpdateCommand(cmd::kZoomIn, state);
  EXPECT_FALSE(state.enabled);
  for (int i = 0; i < 30; ++i) view().OnZoomOut();
  EXPECT_EQ(view().GetZoom(), 40);
  view().OnUpdateCommand(cmd::kZoomOut, state);
  EXPECT_FALSE(state.enabled);
  view().OnZoom100();
  EXPECT_EQ(view().GetZoom(), 100);

  // A reopened view takes the stored zoom; a stored value out of range is brought within it.
  view().OnZoomIn();
  OpenView();
  EXPECT_EQ(view().GetZoom(), 110);
  doc().SetMiscInt(view().GetZoomItemName(), 5000, true);
  OpenView();
  EXPECT_EQ(view().GetZoom(), 300);
}

TEST_F(GridViewTest, ColumnsDialogHidesAndOrdersColumns) {
  host_.ExpectDialog<ColumnsDialogData>(IDD_COLUMNS, [](ColumnsDialogData& data) {
    // Every column is shown, listed by its caption on one line.
    EXPECT_TRUE(data.hiddenNames.empty());
    EXPECT_EQ(data.shownNames.size(), 9u);
    EXPECT_EQ(data.shownNames.front(), "Junction Number");
    EXPECT_EQ(data.shownCaptions[2], GetColumnCaption("Y Coord", -1));
    for (const std::string& caption : data.shownCaptions)
      EXPECT_EQ(caption.find('\n'), std::string::npos) << caption;
    data.shownNames = {"Z Coord", "Junction Number", "X Coord"};
    data.hiddenNames = {"Y Coord",     "Branches Attached", "Relative Pressure",
                        "Temperature", "Methane",           "In Atmosphere"};
    return IDOK;
  });
  view().SetColumnWidth(Col("Temperature"), 123);
  view().OnCommand(cmd::kColumns);
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  EXPECT_EQ(view().m_columnNames,
            (std::vector<std::string>{"Row", "Z Coord", "Junction Number", "X Coord", "Y Coord",
                                      "Branches Attached", "Relative Pressure", "Temperature",
                                      "Methane", "In Atmosphere"}));
  EXPECT_GT(view().GetColumnWidth(1), 0);
  EXPECT_TRUE(view().IsColumnHidden(Col("Y Coord")));
  EXPECT_TRUE(view().IsColumnHidden(Col("Temperature")));
  // Headers and values follow their columns.
  EXPECT_EQ(view().GetColumnHeader(1), GetColumnCaption("Z Coord", 1));
  EXPECT_EQ(view().GetCellText(2, 3), "20.0");

  // A hidden column shown again gets the default width.
  host_.ExpectDialog<ColumnsDialogData>(IDD_COLUMNS, [](ColumnsDialogData& data) {
    EXPECT_EQ(data.hiddenNames.size(), 6u);
    data.shownNames.push_back("Temperature");
    data.hiddenNames.erase(data.hiddenNames.begin() + 3);
    return IDOK;
  });
  view().OnColumns();
  EXPECT_EQ(view().GetColumnWidth(Col("Temperature")), kit().DefaultColumnWidth());
  EXPECT_EQ(Col("Temperature"), 4);

  // Cancel changes nothing; Shift and Ctrl show every column without a dialog.
  host_.ExpectDialog<ColumnsDialogData>(IDD_COLUMNS, [](ColumnsDialogData& data) {
    data.shownNames.clear();
    return IDCANCEL;
  });
  view().OnColumns();
  EXPECT_FALSE(view().IsColumnHidden(1));
  kit().SetShiftAndCtrlDown(true);
  view().OnColumns();
  for (int col = 1; col <= view().GetColCount(); ++col)
    EXPECT_FALSE(view().IsColumnHidden(col)) << view().m_columnNames[col];
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
}

TEST_F(GridViewTest, MovedColumnsAndRowsKeepTheirNamesWidthsAndOrder) {
  view().SetColumnWidth(Col("Temperature"), 150);
  view().MoveCols(Col("Temperature"), Col("Temperature"), 1);
  EXPECT_EQ(view().m_columnNames[1], "Temperature");
  EXPECT_EQ(view().GetColumnWidth(1), 150);
  EXPECT_EQ(view().GetColumnHeader(1), GetColumnCaption("Temperature", 1));
  EXPECT_EQ(view().m_columnNames[2], "Junction Number");
  // The row-header column never moves.
  view().MoveCols(0, 0, 3);
  EXPECT_EQ(view().m_columnNames[0], "Row");

  view().MoveRows(1, 2, 4);  // rows 1 and 2 land at rows 4 and 5
  EXPECT_EQ((std::vector<std::int32_t>{3, 4, 5, 1, 2}), view().m_rowRecordIDs);
  EXPECT_EQ(Stored(1, "Row"), "4");
  EXPECT_EQ(Stored(3, "Row"), "1");
  EXPECT_EQ(Text(4, "Junction Number"), "1");
}

TEST_F(GridViewTest, CopyPutsTheCellsAsTabSeparatedText) {
  kit().Select({1, Col("X Coord"), 2, Col("Z Coord")});
  view().OnCommand(cmd::kEditCopy);
  const std::string unknown = LoadResString(725);
  EXPECT_EQ(kit().clipboard, "10.0\t20.0\t" + unknown + "\n20.0\t40.0\t" + unknown + "\n");
  // Hidden columns are left out; without a selection the current cell is copied.
  view().SetColumnWidth(Col("Y Coord"), 0);
  view().OnCommand(cmd::kEditCopy);
  EXPECT_EQ(kit().clipboard, "10.0\t" + unknown + "\n20.0\t" + unknown + "\n");
  kit().ClearSelection();
  GoTo(3, "Junction Number");
  view().OnCommand(cmd::kEditCopy);
  EXPECT_EQ(kit().clipboard, "3\n");
}

TEST_F(GridViewTest, SelectedRowsMustFormOneBlock) {
  int first = 0, count = 0;
  // Nothing selected: the current cell's row, unless whole rows are asked for.
  GoTo(3, "X Coord");
  ASSERT_TRUE(view().GetSelectedRows(first, count, false));
  EXPECT_EQ(first, 3);
  EXPECT_EQ(count, 1);
  EXPECT_FALSE(view().GetSelectedRows(first, count, true));
  kit().SelectRows(2, 4);
  ASSERT_TRUE(view().GetSelectedRows(first, count, true));
  EXPECT_EQ(first, 2);
  EXPECT_EQ(count, 3);
  int row = 0;
  EXPECT_FALSE(view().GetSelectedRow(row, false));
  // Rows 1 and 4 selected: a command on "rows 1 and 2" would touch row 2, which nobody chose;
  // the rows were once taken as the first and the count and row 2 was deleted with row 1.
  kit().ClearSelection();
  kit().SelectRows(1, 1);
  kit().SelectRows(4, 4);
  EXPECT_FALSE(view().GetSelectedRows(first, count, true));
}

TEST_F(GridViewTest, UndoAndRedoFollowTheDocumentsStacks) {
  CommandState state;
  view().OnUpdateCommand(cmd::kEditUndo, state);
  EXPECT_FALSE(state.enabled);
  EXPECT_EQ(state.text, LoadResString(9997));
  GoTo(2, "Temperature");
  ASSERT_TRUE(kit().Type("7.5"));
  ASSERT_TRUE(view().StoreCurrentCell());
  EXPECT_EQ(Text(2, "Temperature"), "7.50");
  view().OnUpdateCommand(cmd::kEditUndo, state);
  EXPECT_TRUE(state.enabled);
  EXPECT_NE(state.text, LoadResString(9997));

  const int redraws = kit().redraws;
  view().OnCommand(cmd::kEditUndo);
  EXPECT_EQ(Stored(2, "Temperature"), "0");
  EXPECT_GT(kit().redraws, redraws);
  view().OnUpdateCommand(cmd::kEditRedo, state);
  EXPECT_TRUE(state.enabled);
  view().OnCommand(cmd::kEditRedo);
  EXPECT_EQ(Stored(2, "Temperature"), "7.5");
}

TEST_F(GridViewTest, StatusPaneShowsResultsOutOfDate) {
  CommandState state;
  ASSERT_TRUE(view().OnUpdateCommand(cmd::kIndicatorModified, state));
  EXPECT_FALSE(state.enabled);
  {
    CUpdateBatch batch(doc());
    doc().AddChange(CHANGE_BRANCH_DATA, 1, -1, 2, false);  // a change the results depend on
  }
  view().OnUpdateCommand(cmd::kIndicatorModified, state);
  EXPECT_TRUE(state.enabled);
}

}  // namespace
}  // namespace galv::test
