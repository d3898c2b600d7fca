// The curve editor opened from a fan of a model in the running program: after a run its graph
// shows the fan's operating point at its pixel, points typed into it reach the model with OK,
// and Cancel, from the editor itself or from the fan data dialog's curve button, keeps the fan's
// curve as it was.
#include <cmath>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/uiaction.h>

#include "windowkit/page_tab_ctrl.h"
#include "document/fan_area.h"
#include "document/fan_curve_area.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "fantables/fan_curve_dialog_data.h"
#include "fantables/fan_curve_point_table_set.h"
#include "fantables/fan_curve_set.h"
#include "fancurves/ui/fan_curve_dlg.h"
#include "fancurves/ui/fan_curve_graph.h"
#include "fancurves/ui/fan_curve_point_grid.h"
#include "fancurves/ui/fan_placement_dlgs.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/junction_constants.h"
#include "modeldb/junction_data_set.h"
#include "platform/dao/dao.h"
#include "platform/text/number_text.h"
#include "platform/resources/command_ids.h"
#include "tests/support/sql_query.h"
#include "tests/ui/shell_fixture.h"

namespace galv::test {
namespace {

using Row = FanCurvePointGrid::Row;
using Strings = std::vector<std::string>;

class FanCurveModelTest : public ShellTest {
 protected:
  // A metric model opened with File Open: the line 1 -> 2 -> 3 (R 0.5 and 2) with a fan on
  // 2 -> 3 whose curve has three points, run once.
  void OpenModelWithFan() {
    const std::filesystem::path path = ModelFile("fan.gmd");
    {
      CDaoDatabase db;
      db.Open(path);
      db.Execute(
          "UPDATE ModelInfo SET Units = 1, [Avg Air Density] = 1.2, [Cost of Power] = 0.05, "
          "[Avg Fan Efficiency] = 65, [Reference Junction] = 1");
      db.Close();
    }
    Start();
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    doc_ = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
    ASSERT_NE(doc_, nullptr);
    for (int number : {1, 2, 3})
      ASSERT_EQ(doc_->Tables().GetJunctionDataSet()->AddJunction(number, COORD_UNSET, COORD_UNSET,
                                                                 COORD_UNSET, -1),
                number);
    Branch(1, 2, 0.5);
    const std::int32_t line = Branch(2, 3, 2.0);
    CFanInputDataSet& fans = *doc_->Tables().GetFanInputDataSet();
    fan_ = fans.AddRecord([&] {
      fans.m_nBranchID = line;
      fans.m_nFrom = 2;
      fans.m_nTo = 3;
      fans.m_nRow = 1;
      fans.m_dFanPressure = 1.0;
      fans.m_nFanStatus = 0;
    });
    doc_->Fans().SetBranchFlagBits(line, BRANCH_FLAG_FAN, true);
    FanCurveDialogData curve;
    curve.units = 1;
    curve.name = "Main fan";
    curve.originalDensity = curve.actualDensity = curve.savedDensity = 1.2;
    curve.points.rows = {Row{"5", "1.5", "50", "", ""}, Row{"20", "1.2", "70", "", ""},
                         Row{"40", "0.4", "60", "", ""}};
    curve.changed = FAN_CURVE_EDITED;
    ASSERT_TRUE(doc_->FanCurves().ReplaceFanCurve(fan_, curveId_, curve));
    ASSERT_GT(curveId_, 0);
    doc_->OnExecuteSimulation();
    Pump();
  }
  std::int32_t Branch(int from, int to, double resistance) {
    CBranchInputDataSet& branches = *doc_->Tables().GetBranchInputDataSet();
    return branches.AddRecord([&] {
      branches.m_nFrom = from;
      branches.m_nTo = to;
      branches.m_byType = BRANCH_TYPE_RESISTANCE;
      branches.m_dResistance = resistance;
      branches.m_dCalculatedResistance = resistance;
      branches.m_byAutoArea = 0;
      branches.m_nRow = static_cast<std::int32_t>(branches.GetRecordCount()) + 1;
    });
  }
  double FanResult(const char* column) {
    return Atof(QueryText(
        *doc_->GetDatabase(),
        std::string("SELECT [") + column + "] FROM FanResults WHERE FanID = " + FormatInt(fan_)));
  }
  Strings StoredQuantities() {
    Strings pressures, quantities, efficiencies, descriptions;
    const std::string table = doc_->Tables().GetFanCurveSet()->GetPointTableName(curveId_);
    if (auto points = doc_->GetFanCurvePointSet(table))
      points->GetPointStrings(pressures, quantities, efficiencies, descriptions);
    return quantities;
  }
  // Types a point into the editor's grid from the first cell of the row, as a user does: once the
  // grid has the keyboard (FocusOn: a desktop's window manager gives it the dialog it shows, and
  // the virtual display has none), each key delivered and handled before the next.
  static void TypePoint(ui::CFanCurveGrid& grid, int row, const Strings& cells) {
    ASSERT_TRUE(FocusOn(grid)) << "the curve editor's grid did not get the keyboard";
    grid.SetGridCursor(row, 0);
    Settle();
    wxUIActionSimulator sim;
    for (const std::string& cell : cells) {
      sim.Text(cell.c_str());
      Settle();
      sim.Char(WXK_TAB);
      Settle();
    }
  }

  CGalvwinDoc* doc_ = nullptr;
  std::int32_t fan_ = -1;
  std::int32_t curveId_ = -1;
};

TEST_F(FanCurveModelTest, TheGraphShowsTheOperatingPointAndCancelKeepsTheCurve) {
  OpenModelWithFan();
  const double quantity = FanResult("Fan Quantity");
  const double pressure = FanResult("Fan Pressure");
  ASSERT_GT(quantity, 5.0);
  ASSERT_GT(pressure, 0.4);

  HandleNextDialog(
      [&](wxDialog& dialog) {
        auto& editor = dynamic_cast<ui::CFanCurveDlg&>(dialog);
        EXPECT_TRUE(editor.Working().hasOperatingPoint);
        // The graph page: the operating point where the run left the fan.
        editor.Tabs()->SetCurSel(1);
        galv::test::Pump(200);
        const FanCurvePlot plot = editor.Graph()->Plan();
        ASSERT_TRUE(plot.hasOperatingPoint);
        const PlotPoint at = plot.operatingPressure;
        EXPECT_EQ(at.x, 75 + static_cast<int>(quantity / plot.quantityScale));
        EXPECT_EQ(at.y, 300 - static_cast<int>(pressure * plot.pressureScale));
        SaveSnapshot(&dialog, "fan_curve_model_graph");
        wxImage image(SaveSnapshot(editor.Graph(), "fan_curve_model_graph_only"),
                      wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(image.IsOk());
        // Red on the guide line below the point, half-way down to the quantity axis, and on
        // the one across to the pressure axis.
        const int belowY = (at.y + 300) / 2;
        EXPECT_GT(image.GetRed(at.x, belowY), 200);
        EXPECT_LT(image.GetGreen(at.x, belowY), 80);
        EXPECT_GT(image.GetRed((at.x + 75) / 2, at.y), 200);
        EXPECT_LT(image.GetBlue((at.x + 75) / 2, at.y), 80);

        // A point typed on the table page shows on the graph, then Cancel.
        editor.Tabs()->SetCurSel(0);
        Pump();
        TypePoint(*editor.Grid(), 3, {"50", "0.1", "55"});
        EXPECT_EQ(editor.Grid()->GetCellValue(3, 0), "50.00");
        EXPECT_EQ(editor.Graph()->Plan().series.size(), 4u);
        SaveSnapshot(&dialog, "fan_curve_model_typed");
        PressButton(dialog, wxID_CANCEL);
      },
      "");
  EXPECT_FALSE(doc_->FanCurves().EditFanCurves(fan_));
  EXPECT_EQ(StoredQuantities(), (Strings{"5.00", "20.00", "40.00"}));

  // The same typing with OK: the point is the curve's, one undo step.
  HandleNextDialog(
      [](wxDialog& dialog) {
        auto& editor = dynamic_cast<ui::CFanCurveDlg&>(dialog);
        TypePoint(*editor.Grid(), 3, {"50", "0.1", "55"});
        PressButton(dialog, wxID_OK);
      },
      "");
  EXPECT_TRUE(doc_->FanCurves().EditFanCurves(fan_));
  EXPECT_EQ(StoredQuantities(), (Strings{"5.00", "20.00", "40.00", "50.00"}));
  ASSERT_NE(doc_->GetUndoRedo(), nullptr);
  EXPECT_TRUE(doc_->GetUndoRedo()->CanUndo());
}

TEST_F(FanCurveModelTest, CancellingTheEditorOfTheFanDataDialogKeepsTheFansCurve) {
  OpenModelWithFan();
  // The fan data dialog opens the editor with its curve button; the editor's points are
  // changed, then cancelled; the fan data dialog's OK is taken, the fan keeps its curve.
  HandleNextDialog(
      [](wxDialog& dialog) {
        dialog.CallAfter([&dialog] {
          PressButton(dialog, WxId(ui::CFanDataDlg::IDC_FAN_CURVE));
          PressButton(dialog, wxID_OK);
        });
      },
      "");
  HandleNextDialog(
      [](wxDialog& dialog) {
        auto& editor = dynamic_cast<ui::CFanCurveDlg&>(dialog);
        TypePoint(*editor.Grid(), 0, {"7"});
        EXPECT_EQ(editor.Grid()->GetCellValue(0, 0), "7.00");
        PressButton(dialog, wxID_CANCEL);
      },
      "fan_curve_from_fan_data");
  doc_->Fans().EditFanData(fan_);
  EXPECT_EQ(StoredQuantities(), (Strings{"5.00", "20.00", "40.00"}));
  EXPECT_EQ(QueryText(*doc_->GetDatabase(),
                      "SELECT FanCurveID FROM FanData WHERE FanID = " + FormatInt(fan_)),
            FormatInt(curveId_));
}

}  // namespace
}  // namespace galv::test
