// A fire run on the example model (examples/hongshagang.gmd) made as the user makes it, with a
// branch row the run leaves out: a fire source added in View > Fire Contaminants, a row inserted
// at the top of Branch Input with its To junction blank, Execute Simulation, Fire > Run against
// the stand-in kernel; then the schematic and the 3-D view, each showing Fire input with Airflow,
// draw the run's airflow of each airway on its own branch.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "app/main_frame.h"
#include "app/result_bar.h"
#include "document/galvwin_doc.h"
#include "fancurves/ui/fan_placement_dlgs.h"
#include "networkviews/branch_values.h"
#include "platform/resources/command_ids.h"
#include "platform/text/number_text.h"
#include "schematic/ui/schematic_window.h"
#include "tableviews/branch_input_view.h"
#include "tests/support/sql_query.h"
#include "tests/ui/example_model_file.h"
#include "tests/ui/fire_mine_fixture.h"
#include "tests/ui/table_window_test.h"
#include "tests/ui/wx_test_support.h"
#include "view3d/ui/view3d_window.h"
#include "windowkit/child_frame.h"
#include "windowkit/wx_ids.h"

namespace galv::test {
namespace {

class FireLeftOutBranchTest : public FireMineTest<TableWindowTest> {
 protected:
  template <class Window>
  Window* ActiveWindow() {
    auto* frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    return frame != nullptr ? dynamic_cast<Window*>(frame->GetView()) : nullptr;
  }
  // Fire input, Airflow, chosen in the bar of the active drawing view.
  void ShowFireInputAirflow(CResultBar& bar) {
    ASSERT_TRUE(CanChoose(ID_FIRE_RESULT_MODE0));
    Command(ID_FIRE_RESULT_MODE0);
    auto* kinds = dynamic_cast<wxChoice*>(bar.GetPanel()->FindWindow(WxId(IDC_RESULT_KIND)));
    ASSERT_NE(kinds, nullptr);
    ChooseInList(*kinds, 3);
    Settle();
  }
  static void SetField(wxDialog& dialog, unsigned id, const std::string& text) {
    auto* edit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(WxId(id)));
    ASSERT_NE(edit, nullptr) << "no field " << id;
    edit->SetValue(wxString::FromUTF8(text));
  }
  // Whether a value text shows value as the views write it (the decimals they show).
  static ::testing::AssertionResult Shows(const std::string& text, double value) {
    const std::size_t point = text.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    if (!text.empty() && text == FormatFixed(value, decimals)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "shows \"" << text << "\", not " << FormatRoundTrip(value);
  }
};

// Mended fault: with a branch row the run left out (its To junction blank), the views showed a
// fire run's values only while every branch in [Row] order was one of the run's: no branch took
// any, and under Fire input / Airflow both views drew the solver's 151.3 on 40-39 where the run
// had 47.2.
TEST_F(FireLeftOutBranchTest, BesideABranchTheRunLeftOutEachAirwayShowsItsOwnValues) {
  CGalvwinDoc* doc = OpenModel("hongshagang.gmd", [](const std::filesystem::path& path) {
    std::filesystem::copy_file(ShippedExample(), path);
  });
  ASSERT_NE(doc, nullptr);
  CDaoDatabase& db = *doc->GetDatabase();
  const auto surface = static_cast<std::int32_t>(
      std::stol(QueryText(db, "SELECT BranchID FROM BranchData WHERE [From] = 40 AND [To] = 39")));

  // View > Fire Contaminants, Add: the source on the longest airway, picked by its junctions.
  const std::string fireFrom =
      QueryText(db, "SELECT [From] FROM BranchData ORDER BY Length DESC LIMIT 1");
  const std::string fireTo =
      QueryText(db, "SELECT [To] FROM BranchData ORDER BY Length DESC LIMIT 1");
  ASSERT_TRUE(MenuEnabled(ID_SORVA_CONTAMINANTS_VIEW));
  Command(ID_SORVA_CONTAMINANTS_VIEW);
  HandleNextDialog(
      [&](wxDialog& dialog) {
        SetField(dialog, ui::CAddFanDlg::IDC_FROM, fireFrom);
        SetField(dialog, ui::CAddFanDlg::IDC_TO, fireTo);
        PressButton(dialog, wxID_OK);
      },
      "fire-left-out-source-junctions");
  HandleNextDialog(
      [](wxDialog& dialog) {
        SetField(dialog, fire_record_ids::kHeatProduction, "2500");
        PressButton(dialog, wxID_OK);
      },
      "fire-left-out-source");
  ASSERT_TRUE(MenuEnabled(ID_SORVA_CONTAMINANT_ADD));
  Command(ID_SORVA_CONTAMINANT_ADD);
  ASSERT_EQ(QueryText(db, "SELECT count(*) FROM [Sorvanta Contaminants]"), "1");

  // View > Branch Input: a row inserted before the first, only its From junction typed.
  Command(ID_VIEW_BRANCH_INPUT);
  ui::CTableViewWindow* input = ActiveTable();
  ASSERT_NE(input, nullptr);
  auto& view = dynamic_cast<CBranchInputView&>(input->GetTableView());
  const int rows = input->GetNumberRows();
  input->SelectRow(0);
  ASSERT_TRUE(MenuEnabled(ID_INSERT_BRANCHES));
  Command(ID_INSERT_BRANCHES);
  ASSERT_EQ(input->GetNumberRows(), rows + 1);
  TypeInto(*input, 1, view.FindColumnByName("From"), "39");
  const std::string leftOut =
      QueryText(db, "SELECT BranchID FROM BranchData WHERE [From] = 39 AND [To] <= 0");
  ASSERT_FALSE(leftOut.empty()) << "no branch row without its To junction";
  EXPECT_EQ(QueryText(db, "SELECT min(Row) FROM BranchData"),
            QueryText(db, "SELECT Row FROM BranchData WHERE BranchID = " + leftOut));

  // Execute Simulation and Fire > Run: both leave the row out.
  CloseUnscriptedDialogs();
  Command(ID_EXECUTE_SIMULATION);
  const double solver = Atof(
      QueryText(db, "SELECT Quantity FROM BranchResults WHERE BranchID = " + FormatInt(surface)));
  ASSERT_GT(solver, 150.0);
  SetStandinKernelMode(modelFolder_, "full");
  AnswerNextDialog(wxID_OK);
  ASSERT_TRUE(CanChoose(ID_SORVA_RUN));
  Command(ID_SORVA_RUN);
  ASSERT_FALSE(shownDialogs.empty());
  ASSERT_EQ(shownDialogs.back().message, kFireComplete);
  // The run's airflow of 40-39, in the model's units (m³/s from the kernel's kcfm).
  const double run =
      Atof(QueryText(db, "SELECT Airflow FROM SorvaCommonData WHERE [From] = 40 AND [To] = 39")) *
      (doc->GetUnits() == 1 ? 0.472 : 1.0);
  ASSERT_GT(std::fabs(run - solver), 1.0);

  // The schematic, Fire input and Airflow in its bar.
  Command(ID_VIEW_SCHEMATIC);
  auto* schematic = ActiveWindow<ui::CSchematicWindow>();
  ASSERT_NE(schematic, nullptr);
  CSchematicView& plan = schematic->GetSchematicView();
  ShowFireInputAirflow(Frame().GetSchematicResultBar());
  ASSERT_EQ(plan.Settings().currentParam, ParamAirflow);
  const BranchRecord* shown = plan.Branches().Find(surface);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(Shows(shown->view.valueText, run)) << "the schematic on 40-39";
  SaveSnapshot(&Frame(), "fire-left-out-schematic");

  // The 3-D view, the same.
  Command(ID_VIEW_3D);
  auto* visual = ActiveWindow<ui::CVisualWindow>();
  ASSERT_NE(visual, nullptr);
  CVisualView& scene = visual->GetVisualView();
  ASSERT_TRUE(PumpUntil([&] { return scene.RenderCount() > 0; }, 30000));
  ShowFireInputAirflow(Frame().GetVisualResultBar());
  ASSERT_EQ(scene.Settings().currentParam, ParamAirflow);
  visual->Refresh(false);
  Settle();
  std::string label = "(not drawn)";
  for (const SceneBranch& branch : scene.Scene())
    if (branch.branchId == surface) label = branch.label;
  EXPECT_TRUE(Shows(label, run)) << "the 3-D view on 40-39";
  // The frame read back from OpenGL (the toolkit's picture of the window is blank).
  const wxImage picture = visual->ReadPicture();
  EXPECT_TRUE(picture.IsOk());
  SaveSnapshot(&Frame(), "fire-left-out-3d-view", SnapshotInset{visual, &picture});
}

}  // namespace
}  // namespace galv::test
