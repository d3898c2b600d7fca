// The fan results and contaminants tables without a window, on results a simulation run wrote:
// grey while the model changed since the run and black after the next, the texts of the fan
// columns, and the emission cells that follow each other and are closed while stale.
#include <cmath>
#include <string>
#include <vector>

#include "document/branch_area.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/update_batch.h"
#include "modeldb/branch_strings.h"
#include "modeldb/fan_results_set.h"
#include "modeldb/fan_result_strings.h"
#include "modeldb/modeldb_strings.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "platform/resources/command_ids.h"
#include "tableviews/contaminants_view.h"
#include "tableviews/fan_results_view.h"
#include "gridkit/grid_command_ids.h"
#include "tests/support/sql_query.h"
#include "tests/tableviews/branch_view_fixture.h"

namespace galv::test {
namespace {

template <class View>
class ResultTableTest : public BranchViewTest<View> {
 protected:
  // The fan loop, run once.
  void SetUp() override {
    loop_ = this->model_.AddFanLoop();
    this->doc().OnExecuteSimulation();
  }
  bool Enabled(unsigned id) {
    CommandState state;
    EXPECT_TRUE(this->view().OnUpdateCommand(id, state)) << id;
    return state.enabled;
  }
  bool IsGrey(int row, const std::string& column) {
    return this->view().GetStyleRowCol(row, this->Col(column)).textColour == kGreyText;
  }
  BranchTestModel::Loop loop_{};
};

using FanResultsViewTest = ResultTableTest<CFanResultsView>;
using ContaminantsViewTest = ResultTableTest<CContaminantsView>;

TEST_F(FanResultsViewTest, ColumnsTextsAndTheGreyOfOutOfDateResults) {
  OpenView();
  // Every column of the table in the table's order, Input Power and Fan Status (added by the
  // upgrade) last. They once followed the recordset's order, both after Air Power.
  EXPECT_EQ(view().m_columnNames,
            (std::vector<std::string>{"Fan Number", "Branch ID", "From", "To", "Fan Pressure",
                                      "Fan Quantity", "Air Power", "Operating Cost", "Curve Status",
                                      "Fans in Parallel", "Fans in Series", "Description",
                                      "Input Power", "Fan Status"}));
  EXPECT_EQ(kit().caption, doc().GetTitle() + " - Fan Results");
  ASSERT_EQ(view().GetRowCount(), 1);
  EXPECT_FALSE(view().AreResultsStale());
  EXPECT_EQ(Text(1, "Branch ID"), FormatInt(loop_.fanBranch));
  // Pressure with 3 decimals, cost without.
  const std::string pressure = Text(1, "Fan Pressure");
  ASSERT_NE(pressure.find('.'), std::string::npos);
  EXPECT_EQ(pressure.size() - pressure.find('.') - 1, 3u);
  EXPECT_EQ(Text(1, "Operating Cost").find('.'), std::string::npos);
  EXPECT_EQ(view().GetStyleRowCol(1, Col("Curve Status")).alignment, GridAlignment::kCentre);
  EXPECT_EQ(view().GetStyleRowCol(1, Col("Description")).alignment, GridAlignment::kLeft);
  EXPECT_FALSE(view().IsEditableCell(1, Col("Fan Pressure")));
  EXPECT_TRUE(Enabled(ID_EDIT_FAN_DATA));
  EXPECT_TRUE(Enabled(ID_EDIT_FAN_CURVES));
  EXPECT_FALSE(Enabled(grid_commands::kEditUndo));
  // A change greys the table; opened again it is still grey; a run turns it black.
  model_.SetCell(loop_.middle, "Resistance", "2");
  EXPECT_TRUE(view().AreResultsStale());
  EXPECT_TRUE(IsGrey(1, "Fan Pressure"));
  OpenView();
  EXPECT_TRUE(IsGrey(1, "Branch ID"));
  doc().OnExecuteSimulation();
  EXPECT_FALSE(view().AreResultsStale());
  EXPECT_FALSE(IsGrey(1, "Fan Pressure"));
}

TEST_F(FanResultsViewTest, CurveStatusTextsAndInputPower) {
  OpenView();
  CFanResultsSet* set = doc().Tables().GetFanResultsSet();
  ASSERT_NE(set, nullptr);
  struct Case {
    int status;
    unsigned text;
    bool inputPowerNA;
  };
  for (const Case& c :
       {Case{0, IDS_NONE, false}, Case{1, IDS_FAN_ON, false}, Case{2, IDS_FAN_OFF, true}}) {
    doc().GetDatabase()->Execute("UPDATE FanResults SET [Curve Status] = " +
                                 std::to_string(c.status));
    set->Requery();
    EXPECT_EQ(Text(1, "Curve Status"), LoadResString(c.text)) << c.status;
    EXPECT_EQ(Text(1, "Input Power") == "N/A", c.inputPowerNA) << c.status;
  }
}

TEST_F(FanResultsViewTest, WithoutResultsTheFanCommandsAreOff) {
  TestModelDocument empty;
  CFanResultsView view(empty.doc());
  HeadlessGridKit kit(view);
  view.OnInitialUpdate();
  EXPECT_EQ(view.GetRowCount(), 0);
  CommandState state;
  ASSERT_TRUE(view.OnUpdateCommand(ID_EDIT_FAN_DATA, state));
  EXPECT_FALSE(state.enabled);
}

TEST_F(ContaminantsViewTest, ARateOrAConcentrationGivesTheOther) {
  OpenView();
  EXPECT_EQ(kit().caption, doc().GetTitle() + "Contaminants - ");
  EXPECT_EQ(view().GetColumnHeader(Col("Surface State")), LoadResString(IDS_SURFACE_FROM_END));
  ASSERT_EQ(view().GetRowCount(), 3);
  const int row = view().FindRowByRecordID(loop_.middle);
  const double quantity = std::abs(Atof(Text(row, "Quantity")));
  ASSERT_GT(quantity, 0.0);
  struct Case {
    const char* column;
    const char* typed;
    const char* otherColumn;
    double other;
  };
  const double rate = 0.5 * Atof(FormatFixed(quantity, 2)) / 99.5;
  for (const Case& c : {Case{"Emission Rate", "0.001", "Emission Concentration", 0.0},
                        Case{"Emission Concentration", "0.5", "Emission Rate", rate}}) {
    SCOPED_TRACE(c.typed);
    GoTo(row, c.column);
    ASSERT_TRUE(kit().Type(c.typed));
    ASSERT_TRUE(view().StoreCurrentCell());
    EXPECT_NEAR(Atof(Text(row, c.otherColumn)), c.other, 2e-4);
  }
  // A rate of 0 shows an empty cell.
  GoTo(row, "Emission Rate");
  ASSERT_TRUE(kit().Type("0"));
  ASSERT_TRUE(view().StoreCurrentCell());
  EXPECT_EQ(Text(row, "Emission Rate"), "");
  // No rows come or go here.
  EXPECT_FALSE(Enabled(grid_commands::kAppendRow));
  view().OnAppendRow();
  EXPECT_EQ(view().GetRowCount(), 3);
}

TEST_F(ContaminantsViewTest, OutOfDateResultsCloseTheEmissionCellsAndTheCalculation) {
  OpenView();
  const int rate = Col("Emission Rate");
  EXPECT_TRUE(view().IsEditableCell(1, rate));
  EXPECT_TRUE(Enabled(ID_CALCULATE_CONTAMINANTS));
  model_.SetCell(loop_.middle, "Resistance", "2");
  EXPECT_TRUE(view().AreResultsStale());
  EXPECT_TRUE(IsGrey(1, "Emission Rate"));
  EXPECT_FALSE(view().IsEditableCell(1, rate));
  EXPECT_FALSE(view().IsEditableCell(1, Col("Emission Concentration")));
  EXPECT_FALSE(Enabled(ID_CALCULATE_CONTAMINANTS));
  doc().OnExecuteSimulation();
  EXPECT_FALSE(view().AreResultsStale());
  EXPECT_TRUE(view().IsEditableCell(1, rate));
  // The rows follow the branch table's order after a run.
  std::vector<std::int32_t> branches;
  ASSERT_TRUE(doc().Branches().GetAllBranchIDs(&branches));
  EXPECT_EQ(view().m_rowRecordIDs, branches);
}

TEST_F(ContaminantsViewTest, WithoutAStoredLayoutTheConcentrationsAreWider) {
  OpenView();
  const int wide = view().GetColumnWidth(Col("Gas Concentration"));
  EXPECT_GE(wide, kit().DefaultColumnWidth() * 6 / 5);
  // The stored layout keeps that width: it is not widened at each opening.
  OpenView();
  EXPECT_EQ(view().GetColumnWidth(Col("Gas Concentration")), wide);
}

}  // namespace
}  // namespace galv::test
