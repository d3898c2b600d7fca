// The fan table without a window, on a model file with junctions 1 to 6 joined by the branches
// 1-2 ... 5-6: its columns with the fire feature on and off, the check and store of a typed
// value, fans added through the dialogs, deleted, and added or deleted elsewhere, and the rows
// the fan report takes.
#include <algorithm>
#include <string>
#include <vector>

#include "document/fan_area.h"
#include "document/fan_curve_area.h"
#include "document/main_frame_services.h"
#include "document/update_batch.h"
#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_placement_dialog_data.h"
#include "modeldb/fan_result_strings.h"
#include "modeldb/modeldb_strings.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "platform/resources/command_ids.h"
#include "tableviews/fan_input_view.h"
#include "gridkit/grid_command_ids.h"
#include "gridkit/headless_grid_kit.h"
#include "tests/support/scripted_host.h"
#include "tests/support/sql_query.h"
#include "tests/tableviews/branch_view_fixture.h"
#include "tests/views_support/forwarding_main_frame.h"

namespace galv::test {
namespace {

// The main frame of the program with the fire feature switched off, for as long as it lives.
class FireOffMainFrame : public ForwardingMainFrame {
 public:
  bool IsSorvaEnabled() override { return false; }
};

class FanInputViewTest : public BranchViewTest<CFanInputView> {
 protected:
  bool Enabled(unsigned id) {
    CommandState state;
    EXPECT_TRUE(view().OnUpdateCommand(id, state)) << id;
    return state.enabled;
  }
  std::int32_t AddFan(int branchIndex) {
    CUpdateBatch batch(doc());
    return doc().Fans().AddFan(branches_[branchIndex]);
  }
  std::string Field(std::int32_t fan, const std::string& field) {
    return QueryText(*doc().GetDatabase(),
                     "SELECT [" + field + "] FROM FanData WHERE FanID = " + std::to_string(fan));
  }
  // The junction dialog picks the branch from `from` to `to`; the fan dialog answers `answer`
  // with that description.
  void ExpectAddDialogs(int from, int to, int answer, const std::string& description) {
    host_.ExpectDialog<AddFanDialogData>(IDD_ADD_FAN, [from, to](AddFanDialogData& d) {
      d.from = from;
      d.to = to;
      return static_cast<int>(IDOK);
    });
    host_.ExpectDialog<FanDataDialogSession>(IDD_FAN_DATA,
                                             [answer, description](FanDataDialogSession& session) {
                                               session.fan.description = description;
                                               return answer;
                                             });
  }
};

TEST_F(FanInputViewTest, WithTheFireFeatureOnTheColumnsLeaveOutPressureCurveAndCounts) {
  model_.AddFan(branches_[0], 0.5);
  OpenView();
  // The data columns in the table's field order: the upgrade adds Fan Status, then Motor Power,
  // after Description. They once followed the recordset's order, Motor Power before Description.
  EXPECT_EQ(view().m_columnNames,
            (std::vector<std::string>{"Fan Number", "Branch ID", "From", "To", "Description",
                                      "Fan Status", "Motor Power"}));
  EXPECT_EQ(kit().caption, doc().GetTitle() + " - Fans");
  ASSERT_EQ(view().GetRowCount(), 1);
  EXPECT_EQ(Text(1, "Branch ID"), std::to_string(branches_[0]));
  EXPECT_EQ(Text(1, "From"), "1");
  EXPECT_EQ(Text(1, "To"), "2");
  for (const char* column : {"From", "To"}) {
    const GridCellStyle style = view().GetStyleRowCol(1, Col(column));
    EXPECT_TRUE(style.IsStatic()) << column;
    EXPECT_EQ(style.textColour, kGreyText) << column;
  }
  EXPECT_TRUE(view().GetStyleRowCol(1, Col("Branch ID")).IsReadOnly());
  EXPECT_EQ(view().GetStyleRowCol(1, Col("Description")).alignment, GridAlignment::kLeft);
  EXPECT_EQ(Text(1, "Fan Status"), LoadResString(IDS_FAN_ON));
  EXPECT_TRUE(view().GetStyleRowCol(1, Col("Motor Power")).IsEditable());
}

TEST_F(FanInputViewTest, WithTheFireFeatureOffTheCurveAndCountsShowWhetherAFanHasACurve) {
  FireOffMainFrame fireOff;
  const std::int32_t plain = AddFan(0);
  const std::int32_t curved = AddFan(1);
  ASSERT_GT(doc().FanCurves().AssignFanCurve(curved), 0);
  OpenView();
  for (const char* column : {"Fan Pressure", "Fan Curve", "Fans in Parallel", "Fans in Series"})
    EXPECT_GT(Col(column), 0) << column;
  EXPECT_EQ(Col("FanCurveID"), 0);
  ASSERT_EQ(view().m_rowRecordIDs, (std::vector<std::int32_t>{plain, curved}));
  EXPECT_EQ(Text(1, "Fan Curve"), LoadResString(IDS_CHOICE_NO));
  EXPECT_EQ(Text(2, "Fan Curve"), LoadResString(IDS_CHOICE_YES));
  const GridCellStyle curve = view().GetStyleRowCol(2, Col("Fan Curve"));
  EXPECT_EQ(curve.alignment, GridAlignment::kCentre);
  EXPECT_TRUE(curve.IsStatic());
  EXPECT_EQ(curve.textColour, kGreyText);
  // The counts apply only to a fan with a curve.
  EXPECT_EQ(Text(1, "Fans in Parallel"), LoadResString(IDS_FAN_COUNTS_NOT_APPLICABLE));
  EXPECT_TRUE(view().GetStyleRowCol(1, Col("Fans in Series")).IsStatic());
  EXPECT_EQ(Text(2, "Fans in Parallel"), "1");
  EXPECT_TRUE(view().GetStyleRowCol(2, Col("Fans in Parallel")).IsEditable());
  EXPECT_TRUE(view().GetStyleRowCol(1, Col("Fan Pressure")).IsEditable());
}

// A typed value keeps no undo step (each used to be one, "Undo Change Fan").
TEST_F(FanInputViewTest, ATypedValueIsCheckedByTheCatalogueAndStoredWithoutAnUndoStep) {
  const std::int32_t fan = model_.AddFan(branches_[2], 0.0);
  OpenView();
  const int changes = doc().GetUndoRedo()->GetUndoCount();
  const std::string off = LoadResString(IDS_FAN_OFF);
  struct Case {
    const char* column;
    const char* typed;
    bool stored;
    const char* shown;
  };
  for (const Case& c :
       {Case{"Motor Power", "-1", false, ""}, Case{"Motor Power", "100001", false, ""},
        Case{"Motor Power", "250", true, "250.00"},
        Case{"Description", "main fan", true, "main fan"},
        Case{"Fan Status", off.c_str(), true, ""}}) {
    host_.messages.clear();
    GoTo(1, c.column);
    ASSERT_TRUE(kit().Type(c.typed)) << c.column << " " << c.typed;
    EXPECT_EQ(view().StoreCurrentCell(), c.stored) << c.column << " " << c.typed;
    if (!c.stored) {
      EXPECT_FALSE(host_.messages.empty()) << c.typed;
      kit().CancelEdit();
    } else if (*c.shown != '\0') {
      EXPECT_EQ(Text(1, c.column), c.shown);
    }
  }
  EXPECT_EQ(Atof(Field(fan, "Motor Power")), 250.0);
  EXPECT_EQ(Field(fan, "Description"), "main fan");
  // The status is stored as its number.
  EXPECT_EQ(Field(fan, "Fan Status"), "1");
  EXPECT_EQ(Text(1, "Fan Status"), LoadResString(IDS_FAN_OFF));
  // No value is a step to undo.
  EXPECT_EQ(doc().GetUndoRedo()->GetUndoCount(), changes);
}

// The status is an edit cell (it was a list of its two texts) whose typed text is stored as an
// integer, its leading number or 0. Mended fault: "off" typed over a fan switched off switched it
// on (read as a number); a text the cell shows for a status, whatever its capitals, is that
// status. No typed value keeps an undo step.
TEST_F(FanInputViewTest, AFanStatusIsTypedIntoAnEditCellAndStoredAsAnInteger) {
  const std::int32_t fan = model_.AddFan(branches_[2], 0.0);
  OpenView();
  const GridCellStyle cell = view().GetStyleRowCol(1, Col("Fan Status"));
  EXPECT_EQ(cell.Control(), GridControl::kEdit);
  EXPECT_FALSE(cell.choices);
  EXPECT_FALSE(cell.IsTypedChoice());
  const std::string on = LoadResString(IDS_FAN_ON);
  const std::string off = LoadResString(IDS_FAN_OFF);
  struct Case {
    const char* typed;
    const char* stored;
  };
  const Case cases[] = {{"Off", "1"}, {"on", "0"}, {"OFF", "1"}, {"0", "0"}, {"1", "1"},
                        {"O", "0"},   {"1x", "1"}, {"Of", "0"},  {"-", "0"}, {"yes", "0"}};
  const int changes = doc().GetUndoRedo()->GetUndoCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    host_.messages.clear();
    GoTo(1, "Fan Status");
    ASSERT_TRUE(kit().Type(c.typed));
    EXPECT_TRUE(view().StoreCurrentCell());
    EXPECT_TRUE(host_.messages.empty()) << host_.messages.front().text;
    EXPECT_EQ(Field(fan, "Fan Status"), c.stored);
    EXPECT_EQ(Text(1, "Fan Status"), std::string(c.stored) == "1" ? off : on);
    // No status typed is a step to undo.
    EXPECT_EQ(doc().GetUndoRedo()->GetUndoCount(), changes);
  }
}

TEST_F(FanInputViewTest, AddingGoesThroughTheJunctionAndFanDialogs) {
  OpenView();
  EXPECT_TRUE(Enabled(ID_ADD_FAN));
  ExpectAddDialogs(2, 3, IDCANCEL, "cancelled");
  ASSERT_TRUE(view().OnCommand(ID_ADD_FAN));
  EXPECT_EQ(view().GetRowCount(), 0);
  ExpectAddDialogs(2, 3, IDOK, "booster");
  ASSERT_TRUE(view().OnCommand(ID_ADD_FAN));
  ASSERT_EQ(view().GetRowCount(), 1);
  EXPECT_EQ(Text(1, "Branch ID"), std::to_string(branches_[1]));
  EXPECT_EQ(Text(1, "From"), "2");
  EXPECT_EQ(Text(1, "Description"), "booster");
  // The new fan's first cell is current.
  EXPECT_EQ(Current().first, 1);
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  // One undo takes the fan and its row away again.
  ASSERT_TRUE(view().OnCommand(grid_commands::kEditUndo));
  EXPECT_EQ(view().GetRowCount(), 0);
  EXPECT_EQ(QueryText(*doc().GetDatabase(), "SELECT COUNT(*) FROM FanData"), "0");
}

TEST_F(FanInputViewTest, OnlyOneSelectedFanIsDeletedOrEdited) {
  AddFan(0);
  const std::int32_t second = AddFan(3);
  AddFan(4);
  OpenView();
  kit().Select({1, 1, 2, view().GetColCount()});
  for (unsigned id :
       {ID_DELETE_FANS, ID_EDIT_FAN_DATA, ID_EDIT_FAN_CURVES, grid_commands::kDeleteRows})
    EXPECT_FALSE(Enabled(id)) << id;
  ASSERT_TRUE(view().OnCommand(ID_DELETE_FANS));
  EXPECT_EQ(view().GetRowCount(), 3);
  EXPECT_EQ(QueryText(*doc().GetDatabase(), "SELECT COUNT(*) FROM FanData"), "3");

  kit().ClearSelection();
  kit().Select({2, 1, 2, view().GetColCount()});
  EXPECT_TRUE(Enabled(ID_DELETE_FANS));
  EXPECT_TRUE(Enabled(ID_EDIT_FAN_DATA));
  ASSERT_TRUE(view().OnCommand(ID_DELETE_FANS));
  ASSERT_EQ(view().GetRowCount(), 2);
  EXPECT_EQ(std::count(view().m_rowRecordIDs.begin(), view().m_rowRecordIDs.end(), second), 0);
  EXPECT_EQ(QueryText(*doc().GetDatabase(), "SELECT COUNT(*) FROM FanData"), "2");
  // The rows left are numbered 1 and 2 in the table.
  EXPECT_EQ(QueryText(*doc().GetDatabase(), "SELECT group_concat([Row]) FROM FanData"), "1,2");
}

TEST_F(FanInputViewTest, FansAddedAndDeletedElsewhereFollowInTheRows) {
  const std::int32_t first = AddFan(0);
  OpenView();
  const std::int32_t added = AddFan(2);
  EXPECT_EQ(view().m_rowRecordIDs, (std::vector<std::int32_t>{first, added}));
  {
    CUpdateBatch batch(doc());
    ASSERT_TRUE(doc().Fans().DeleteFan(first));
  }
  EXPECT_EQ(view().m_rowRecordIDs, (std::vector<std::int32_t>{added}));
  // The undo of the delete brings the fan back as one row, whoever sends it.
  ASSERT_TRUE(doc().UndoLast());
  EXPECT_EQ(view().GetRowCount(), 2);
  EXPECT_EQ(std::count(view().m_rowRecordIDs.begin(), view().m_rowRecordIDs.end(),
                       view().m_rowRecordIDs.back()),
            1);
}

TEST_F(FanInputViewTest, TheReportTakesTheSelectedWholeRowsOrEveryRow) {
  for (int i = 0; i < 5; ++i) AddFan(i);
  OpenView();
  struct Case {
    GridRange selection;  // top 0: nothing selected
    bool offered;
    bool chosen;
    int first, last;
  };
  const int cols = view().GetColCount();
  for (const Case& c :
       {Case{{0, 0, 0, 0}, false, true, 0, 4}, Case{{2, 1, 3, cols}, true, true, 1, 2},
        Case{{2, 1, 3, cols}, true, false, 0, 4},
        // Cells, not whole rows: every row.
        Case{{2, 1, 3, 2}, false, true, 0, 4}}) {
    kit().ClearSelection();
    if (c.selection.top > 0) kit().Select(c.selection);
    EXPECT_EQ(view().OffersPrintSelection(), c.offered) << c.selection.top;
    int first = -1, last = -1;
    view().GetPrintRows(c.chosen, first, last);
    EXPECT_EQ(first, c.first) << c.selection.top << c.chosen;
    EXPECT_EQ(last, c.last) << c.selection.top << c.chosen;
  }
}

TEST(FanInputViewReverse, AFanOnABranchWithANegativeFlowTurnsWithIt) {
  ScriptedHost host;
  BranchTestModel model;
  const BranchTestModel::Loop loop = model.AddFanLoop();
  // A fan without pressure on the branch whose flow comes out negative.
  const std::int32_t fan = model.AddFan(loop.reversed, 0.0);
  model.doc().OnExecuteSimulation();
  CFanInputView view(model.doc());
  HeadlessGridKit kit(view);
  view.OnInitialUpdate();
  ASSERT_EQ(view.m_rowRecordIDs.back(), fan);
  const int row = view.GetRowCount();
  const int from = view.FindColumnByName("From"), to = view.FindColumnByName("To");
  EXPECT_EQ(view.GetCellText(row, from), "1");
  CommandState state;
  ASSERT_TRUE(view.OnUpdateCommand(ID_REVERSE_NEGATIVE_BRANCHES, state));
  EXPECT_TRUE(state.enabled);
  ASSERT_TRUE(view.OnCommand(ID_REVERSE_NEGATIVE_BRANCHES));
  EXPECT_EQ(view.GetCellText(row, from), "3");
  EXPECT_EQ(view.GetCellText(row, to), "1");
  EXPECT_EQ(view.GetCellText(1, from), "1");
}

TEST_F(FanInputViewTest, ZoomIsKeptUnderItsOwnItem) {
  OpenView();
  ASSERT_TRUE(view().OnCommand(grid_commands::kZoomIn));
  const int zoom = view().GetZoom();
  EXPECT_NE(zoom, 100);
  EXPECT_EQ(QueryText(*doc().GetDatabase(),
                      "SELECT [Item Value] FROM MiscData WHERE [Item Name] = 'FIVZoom'"),
            std::to_string(zoom));
  OpenView();
  EXPECT_EQ(view().GetZoom(), zoom);
}

}  // namespace
}  // namespace galv::test
