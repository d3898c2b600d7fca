// The junction table without a window, on a model file with junctions 1 to 6 joined by the
// branches 1-2 ... 5-6: its columns and their looks, typed coordinates and choices, junctions
// appended in their sorted place, the delete rules, Find Junction and the change kinds.
#include <algorithm>
#include <string>
#include <vector>

#include "document/change_records.h"
#include "document/find_dialog_data.h"
#include "document/junction_area.h"
#include "document/update_batch.h"
#include "modeldb/junction_constants.h"
#include "modeldb/junction_strings.h"
#include "modeldb/modeldb_strings.h"
#include "platform/host/dialogs.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "platform/resources/command_ids.h"
#include "gridkit/grid_command_ids.h"
#include "tableviews/junction_view.h"
#include "tests/support/sql_query.h"
#include "tests/tableviews/branch_view_fixture.h"

namespace galv::test {
namespace {

class JunctionViewTest : public BranchViewTest<CJunctionView> {
 protected:
  bool Enabled(unsigned id) {
    CommandState state;
    EXPECT_TRUE(view().OnUpdateCommand(id, state)) << id;
    return state.enabled;
  }
  bool TypeAndStore(int row, const std::string& column, const std::string& text) {
    GoTo(row, column);
    if (!kit().Type(text)) return false;
    return view().StoreCurrentCell();
  }
  std::string Stored(int junction, const std::string& field) {
    return QueryText(*doc().GetDatabase(), "SELECT [" + field +
                                               "] FROM JunctionData WHERE [Junction Number] = " +
                                               std::to_string(junction));
  }
  void SelectWholeRow(int row) { kit().Select({row, 1, row, view().GetColCount()}); }
};

TEST_F(JunctionViewTest, ColumnsAndTheirLooks) {
  OpenView();
  EXPECT_EQ(view().m_columnNames,
            (std::vector<std::string>{"Row", "Junction Number", "X Coord", "Y Coord", "Z Coord",
                                      "Branches Attached", "Relative Pressure", "Temperature",
                                      "Methane", "In Atmosphere"}));
  EXPECT_EQ(kit().caption, doc().GetTitle() + " - Junctions");
  EXPECT_EQ(view().PageTexts().Header(1, 3), "Junctions");
  ASSERT_EQ(view().GetRowCount(), 6);
  EXPECT_EQ(Text(3, "Junction Number"), "3");
  EXPECT_EQ(Text(3, "X Coord"), "30.0");
  // An unknown Z shows the text of an unknown coordinate.
  EXPECT_EQ(Text(3, "Z Coord"), LoadResString(IDS_JUNCTION_COORD_UNKNOWN));
  EXPECT_EQ(Text(3, "Branches Attached"), "2");
  // The row header is the junction's stored [Row].
  EXPECT_EQ(view().GetRowHeaderText(4), Stored(4, "Row"));
  EXPECT_EQ(view().GetRowHeaderText(4), "4");
  for (const char* column : {"Junction Number", "Branches Attached", "Relative Pressure"}) {
    const GridCellStyle style = view().GetStyleRowCol(2, Col(column));
    EXPECT_TRUE(style.IsStatic()) << column;
    EXPECT_EQ(style.textColour, kGreyText) << column;
  }
  EXPECT_FALSE(view().GetStyleRowCol(2, Col("X Coord")).IsStatic());
  // Tab passes over the static columns: from Z Coord to Temperature.
  GoTo(1, "Z Coord");
  view().ProcessKeys(GridKey::kTab, 0);
  EXPECT_EQ(Current(), (std::pair<int, std::string>{1, "Temperature"}));
  view().ProcessKeys(GridKey::kTab, 0);
  view().ProcessKeys(GridKey::kTab, 0);
  view().ProcessKeys(GridKey::kTab, 0);
  EXPECT_EQ(Current(), (std::pair<int, std::string>{2, "X Coord"}));
  EXPECT_FALSE(Enabled(ID_UNIT_CONVERSION));
}

TEST_F(JunctionViewTest, ATypedZSetsItsKnownBitAndUndoTakesItBack) {
  OpenView();
  ASSERT_TRUE(TypeAndStore(2, "Z Coord", "12.34"));
  EXPECT_EQ(Text(2, "Z Coord"), "12.3");
  // Stored in the form shown.
  EXPECT_EQ(Atof(Stored(2, "Z Coord")), 12.3);
  EXPECT_EQ(std::stoi(Stored(2, "Junction Flag")) & 4, 4);
  ASSERT_TRUE(view().OnCommand(grid_commands::kEditUndo));
  EXPECT_EQ(Text(2, "Z Coord"), LoadResString(IDS_JUNCTION_COORD_UNKNOWN));
  EXPECT_EQ(std::stoi(Stored(2, "Junction Flag")) & 4, 0);
}

TEST_F(JunctionViewTest, RefusedValuesAreNotStored) {
  OpenView();
  GoTo(1, "X Coord");
  ASSERT_TRUE(kit().Type("abc"));
  EXPECT_FALSE(view().StoreCurrentCell());
  EXPECT_TRUE(ShowedMessage(809));
  EXPECT_TRUE(kit().IsEditing());
  kit().CancelEdit();
  GoTo(1, "X Coord");
  ASSERT_TRUE(kit().Type("2000000000"));
  EXPECT_FALSE(view().StoreCurrentCell());
  EXPECT_TRUE(ShowedMessage(810));
  kit().CancelEdit();
  EXPECT_EQ(Atof(Stored(1, "X Coord")), 10.0);
}

TEST_F(JunctionViewTest, InAtmosphereOffersTheTwoChoicesAndStoresOneOrZero) {
  OpenView();
  const GridCellStyle style = view().GetStyleRowCol(1, Col("In Atmosphere"));
  EXPECT_EQ(style.Control(), GridControl::kChoiceList);
  EXPECT_EQ(style.alignment, GridAlignment::kCentre);
  ASSERT_NE(style.choices, nullptr);
  EXPECT_EQ(*style.choices, (std::vector<std::string>{LoadResString(IDS_CHOICE_NO),
                                                      LoadResString(IDS_CHOICE_YES)}));
  ASSERT_TRUE(TypeAndStore(1, "In Atmosphere", LoadResString(IDS_CHOICE_YES)));
  EXPECT_EQ(Stored(1, "In Atmosphere"), "1");
  EXPECT_EQ(Text(1, "In Atmosphere"), LoadResString(IDS_CHOICE_YES));
  ASSERT_TRUE(TypeAndStore(1, "In Atmosphere", LoadResString(IDS_CHOICE_NO)));
  EXPECT_EQ(Stored(1, "In Atmosphere"), "0");
}

TEST_F(JunctionViewTest, AnAppendedJunctionLandsInItsSortedPlace) {
  // Junction 9 leaves 7 and 8 free; the document numbers the new junction.
  model_.AddJunctions(9, 9);
  OpenView();
  ASSERT_TRUE(view().OnCommand(ID_ADD_JUNCTION));
  ASSERT_EQ(view().GetRowCount(), 8);
  std::vector<std::int32_t> sorted = view().m_rowRecordIDs;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(view().m_rowRecordIDs, sorted);
  // The new junction (the number none of the others has) stands before junction 9; the last
  // row's first cell stays current, as the append left it (the new junction's row was made
  // current).
  const std::int32_t added = view().m_rowRecordIDs[6];
  EXPECT_TRUE(added == 7 || added == 8) << added;
  EXPECT_EQ(view().m_rowRecordIDs.back(), 9);
  int row = 0, col = 0;
  ASSERT_TRUE(kit().GetCurrentCell(row, col));
  EXPECT_EQ(row, 8);
  EXPECT_EQ(col, 1);
  for (int r = 1; r <= 8; ++r) EXPECT_EQ(view().GetRowHeaderText(r), std::to_string(r));
  ASSERT_TRUE(doc().UndoLast());
  EXPECT_EQ(view().GetRowCount(), 7);
}

TEST_F(JunctionViewTest, OnlyAJunctionThatEndsNoBranchIsDeleted) {
  model_.AddJunctions(7, 7);
  OpenView();
  // Junction 1 ends the branch 1-2: command off, the Delete key on its whole row does nothing.
  GoTo(1, "X Coord");
  EXPECT_FALSE(Enabled(ID_DELETE_JUNCTIONS));
  EXPECT_FALSE(Enabled(grid_commands::kDeleteRows));
  SelectWholeRow(1);
  EXPECT_TRUE(view().ProcessKeys(GridKey::kDelete, 0));
  EXPECT_EQ(view().GetRowCount(), 7);
  // The command reached some other way deletes nothing either.
  kit().ClearSelection();
  GoTo(1, "X Coord");
  EXPECT_TRUE(view().OnCommand(ID_DELETE_JUNCTIONS));
  EXPECT_EQ(doc().Junctions().GetJunctionCount(), 7);
  // Two whole rows: nothing.
  kit().Select({6, 1, 7, view().GetColCount()});
  EXPECT_FALSE(Enabled(ID_DELETE_JUNCTIONS));
  EXPECT_TRUE(view().ProcessKeys(GridKey::kDelete, 0));
  EXPECT_EQ(view().GetRowCount(), 7);
  // Junction 7 has none: its whole row and the Delete key delete it, undo brings it back.
  kit().ClearSelection();
  GoTo(7, "X Coord");
  EXPECT_TRUE(Enabled(ID_DELETE_JUNCTIONS));
  SelectWholeRow(7);
  EXPECT_TRUE(view().ProcessKeys(GridKey::kDelete, 0));
  EXPECT_EQ(view().GetRowCount(), 6);
  EXPECT_EQ(doc().Junctions().GetJunctionCount(), 6);
  ASSERT_TRUE(doc().UndoLast());
  EXPECT_EQ(view().GetRowCount(), 7);
  EXPECT_EQ(view().m_rowRecordIDs.back(), 7);
}

TEST_F(JunctionViewTest, FindJunctionMovesToItsRowOrSaysThereIsNone) {
  OpenView();
  EXPECT_TRUE(Enabled(ID_FIND_JUNCTION));
  host_.ExpectDialog<FindJunctionDialogData>(IDD_FIND_JUNCTION, [](FindJunctionDialogData& d) {
    EXPECT_EQ(d.junction, 1);
    d.junction = 5;
    return static_cast<int>(IDOK);
  });
  ASSERT_TRUE(view().OnCommand(ID_FIND_JUNCTION));
  EXPECT_EQ(Current().first, 5);
  host_.ExpectDialog<FindJunctionDialogData>(IDD_FIND_JUNCTION, [](FindJunctionDialogData& d) {
    d.junction = 99;
    return static_cast<int>(IDOK);
  });
  ASSERT_TRUE(view().OnCommand(ID_FIND_JUNCTION));
  EXPECT_TRUE(host_.Showed(924));
  EXPECT_EQ(Current().first, 5);
}

TEST_F(JunctionViewTest, ChangesOfOthersReloadOrRedrawTheRows) {
  OpenView();
  // A junction added elsewhere shows; a new branch changes the count shown.
  {
    CUpdateBatch batch(doc());
    doc().Junctions().CreateJunction();
  }
  EXPECT_EQ(view().GetRowCount(), 7);
  model_.AddBranch(1, 7);
  EXPECT_EQ(Text(1, "Branches Attached"), "2");
  EXPECT_EQ(Text(7, "Branches Attached"), "1");
  CKTRAction results;
  results.m_nKind = CHANGE_RESULTS;
  EXPECT_TRUE(view().ApplyAction(results));
  CKTRAction other;
  other.m_nKind = CHANGE_FAN_DATA;
  EXPECT_FALSE(view().ApplyAction(other));
}

}  // namespace
}  // namespace galv::test
