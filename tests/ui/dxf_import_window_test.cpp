// File Open of a DXF drawing in the running program: the units of the new model, the layer
// dialog answered as a user answers it (OK without a layer first), the new model shown; and a
// drawing whose frame changes, with the information dialog; a layer without segments; a drawing
// without lines, whose layer dialog offers nothing to choose.
#include <fstream>

#include <wx/choice.h>
#include <wx/radiobox.h>

#include "app/main_frame.h"
#include "document/branch_area.h"
#include "windowkit/wx_ids.h"
#include "document/galvwin_doc.h"
#include "importers/dxf_import_dialog_data.h"
#include "platform/resources/command_ids.h"
#include "tests/importers/dxf_drawing_builder.h"
#include "tests/support/sql_query.h"
#include "tests/ui/editing_dialog_fixture.h"
#include "tests/ui/test_display.h"
#include "tests/ui/window_manager.h"
#include "tests/ui/wx_test_support.h"

namespace galv::test {
namespace {

class DxfImportWindowTest : public EditingDialogTest {
 protected:
  std::filesystem::path Drawing(const std::string& bytes) {
    const std::filesystem::path path = dir_ / "mine-plan.dxf";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // The units question of the new model, answered metric.
  void AnswerMetric(const std::string& picture) {
    HandleNextDialog(
        [](wxDialog& dialog) {
          EXPECT_EQ(dialog.GetTitle(), "Units");
          Control<wxRadioBox>(dialog, 1212)->SetSelection(1);
          PressButton(dialog, wxID_OK);
        },
        picture);
  }
  static std::vector<std::string> Items(wxDialog& dialog, unsigned id) {
    std::vector<std::string> items;
    if (auto* choice = Control<wxChoice>(dialog, id))
      for (unsigned i = 0; i < choice->GetCount(); ++i)
        items.push_back(choice->GetString(i).utf8_string());
    return items;
  }
  CGalvwinDoc* OpenDrawing(const std::filesystem::path& path) {
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    return dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  }
};

TEST_F(DxfImportWindowTest, FileOpenOfADrawingAsksForItsLayerAndShowsTheNewModel) {
  const std::filesystem::path path =
      Drawing(DxfDrawingBuilder()
                  .Block("FAN")
                  .Line("Ventilation", {0, 0, 0}, {5, 0, 0})
                  .EndBlock()
                  .LwPolyline("Level 1", {{0, 0, 0}, {300, 0, 0}, {300, 200, 0}}, 0, -100)
                  .Line("Ventilation", {0, 0, 0}, {100, 0, 0})
                  .Line("Ventilation", {100, 0, 0}, {100, 100, -30})
                  .Line("Ventilation", {100, 100, -30}, {250, 100, -30})
                  .Text("Ventilation", 40, 10, 0, "Intake")
                  .Bytes());
  Start();
  AnswerMetric("dxf-import-units");
  using Data = LoadDxfDialogData;
  HandleNextDialog(
      [](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Import DXF Drawing");
        EXPECT_EQ(Items(dialog, Data::kLayerCombo),
                  (std::vector<std::string>{"Level 1", "Ventilation"}));
        EXPECT_EQ(Control<wxChoice>(dialog, Data::kLayerCombo)->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(Items(dialog, Data::kBranchTypeCombo),
                  (std::vector<std::string>{"Resistance", "Pressure and quantity", "K factor",
                                            "R per length"}));
        EXPECT_EQ(Control<wxChoice>(dialog, Data::kBranchTypeCombo)->GetSelection(), 0);
        EXPECT_EQ(Items(dialog, Data::kDrawingUnitsCombo),
                  (std::vector<std::string>{"Imperial", "SI"}));
        EXPECT_EQ(Control<wxChoice>(dialog, Data::kDrawingUnitsCombo)->GetSelection(), 1);
        dialog.CallAfter([&dialog] {
          Click(dialog, 1);  // no layer yet: refused
          EXPECT_TRUE(dialog.IsModal());
          Choose(dialog, Data::kLayerCombo, 1);
          Choose(dialog, Data::kBranchTypeCombo, 2);
          Choose(dialog, Data::kDrawingUnitsCombo, 0);  // drawn in feet
          Picture(dialog, "dxf-import-layer-dialog");
          Click(dialog, 1);
        });
      },
      "");
  AnswerNextDialog(wxID_OK, "dxf-import-pick-a-layer");
  CGalvwinDoc* doc = OpenDrawing(path);
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(shownDialogs.size(), 3u);  // the units, the layer, the refusal of OK
  EXPECT_EQ(shownDialogs[2].message, "You must pick a layer name.");
  SaveSnapshot(&Frame(), "dxf-import-new-model");
  // A new untitled model: saving it asks for a model file's name.
  EXPECT_EQ(doc->GetTitle(), "Untitled");
  EXPECT_TRUE(doc->GetPathName().empty());
  EXPECT_EQ(doc->GetUnits(), 1);
  EXPECT_EQ(doc->Branches().GetBranchCount(), 3);
  EXPECT_EQ(QueryColumn(*doc->GetDatabase(),
                        "SELECT [Junction Number] || '|' || [X Coord] || '|' || [Z Coord] FROM "
                        "JunctionData ORDER BY 1"),
            (std::vector<std::string>{"1|30.5|0.0", "2|0.0|0.0", "3|76.2|-9.1", "4|30.5|-9.1"}));
  EXPECT_EQ(QueryColumn(*doc->GetDatabase(), "SELECT DISTINCT Type FROM BranchData"),
            std::vector<std::string>{"2"});

  // The branches in their table, as the user looks for them next.
  Command(ID_VIEW_BRANCH_INPUT);
  SaveSnapshot(&Frame(), "dxf-import-branches");
  EXPECT_EQ(Frame().GetCurrentViewKind(), IDR_BRANCHINPUT);
}

TEST_F(DxfImportWindowTest, ADrawingBeyondTheModelsCoordinatesShowsItsNewFrame) {
  const std::filesystem::path path =
      Drawing(DxfDrawingBuilder().Line("Plan", {1.5e10, 0, 0}, {1.6e10, 3e9, 0}).Bytes());
  Start();
  AnswerMetric("");
  HandleNextDialog(
      [](wxDialog& dialog) {
        Choose(dialog, LoadDxfDialogData::kLayerCombo, 0);
        Click(dialog, 1);
      },
      "");
  AnswerNextDialog(wxID_OK, "dxf-import-frame-message");
  using Info = DxfLoadInformationData;
  HandleNextDialog(
      [](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "DXF Drawing Frame");
        EXPECT_EQ(TextOf(dialog, Info::kFactorEdit), "10");
        EXPECT_EQ(TextOf(dialog, Info::kSlideEdits[0]), "1550000000.000000");
        EXPECT_EQ(TextOf(dialog, Info::kSlideEdits[1]), "0.000000");
        EXPECT_EQ(TextOf(dialog, Info::kSlideEdits[2]), "0.000000");
        Picture(dialog, "dxf-import-frame-information");
        Click(dialog, 1);
      },
      "");
  CGalvwinDoc* doc = OpenDrawing(path);
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(shownDialogs.size(), 4u);
  EXPECT_NE(shownDialogs[2].message.find("scaling factor"), std::string::npos);
  EXPECT_EQ(doc->Branches().GetBranchCount(), 1);
}

// A drawing that begins with the UTF-8 byte-order mark used to be refused. A layer without
// segments used to be refused, leaving no model: it opens as a model of its group and labels.
TEST_F(DxfImportWindowTest, ALayerWithoutSegmentsOpensAsAModelOfItsGroupAndLabels) {
  const std::string street =
      "Stra\xC3\x9F"
      "e";  // in UTF-8, as the mark says
  const std::filesystem::path path =
      Drawing("\xEF\xBB\xBF" + DxfDrawingBuilder()
                                   .Line(street, {0, 0, 0}, {100, 0, 0})
                                   .LwPolyline("Survey", {{5, 5, 0}})
                                   .Text("Survey", 1, 2, 0, "Benchmark")
                                   .Bytes());
  Start();
  AnswerMetric("");
  using Data = LoadDxfDialogData;
  HandleNextDialog(
      [street](wxDialog& dialog) {
        EXPECT_EQ(Items(dialog, Data::kLayerCombo), (std::vector<std::string>{street, "Survey"}));
        Choose(dialog, Data::kLayerCombo, 0);
        Picture(dialog, "dxf-import-layer-utf8");
        Choose(dialog, Data::kLayerCombo, 1);
        Click(dialog, 1);
      },
      "");
  CGalvwinDoc* doc = OpenDrawing(path);
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(shownDialogs.size(), 2u);  // the units, the layer: no message
  SaveSnapshot(&Frame(), "dxf-import-layer-without-segments");
  EXPECT_EQ(doc->GetTitle(), "Untitled");
  EXPECT_EQ(doc->Branches().GetBranchCount(), 0);
  EXPECT_EQ(QueryColumn(*doc->GetDatabase(), "SELECT count(*) FROM JunctionData"),
            std::vector<std::string>{"0"});
  EXPECT_EQ(QueryColumn(*doc->GetDatabase(),
                        "SELECT [Group Name] FROM GroupData ORDER BY [Group Number]"),
            (std::vector<std::string>{"Default", "Survey"}));
  EXPECT_EQ(QueryColumn(*doc->GetDatabase(),
                        "SELECT [Label Text] || '|' || StartX || '|' || StartY FROM LabelData "
                        "WHERE GroupID <> -1"),
            std::vector<std::string>{"Benchmark|1|2"});
}

// A drawing without lines used to be refused with a message before the layer dialog: the dialog
// opens with no layer to choose, OK says so and keeps it open, and Cancel leaves no model.
TEST_F(DxfImportWindowTest, ADrawingWithoutLinesOffersNoLayerAndCancelLeavesNoModel) {
  const std::filesystem::path path =
      Drawing(DxfDrawingBuilder().Text("Survey", 1, 2, 0, "Benchmark").Bytes());
  Start();
  AnswerMetric("");
  using Data = LoadDxfDialogData;
  HandleNextDialog(
      [](wxDialog& dialog) {
        EXPECT_EQ(Items(dialog, Data::kLayerCombo), std::vector<std::string>{});
        EXPECT_EQ(Control<wxChoice>(dialog, Data::kLayerCombo)->GetSelection(), wxNOT_FOUND);
        dialog.CallAfter([&dialog] {
          Click(dialog, 1);  // nothing to choose: refused
          EXPECT_TRUE(dialog.IsModal());
          Picture(dialog, "dxf-import-no-layer");
          Click(dialog, 2);
        });
      },
      "");
  AnswerNextDialog(wxID_OK, "");
  files_.openAnswers.push_back(path);
  Command(ID_FILE_OPEN);
  ASSERT_EQ(shownDialogs.size(), 3u);  // the units, the layer, the refusal of OK
  EXPECT_EQ(shownDialogs[2].message, "You must pick a layer name.");
  EXPECT_TRUE(App().GetDocuments().empty());
}

// Started with a drawing named on the command line, on a desktop with a window manager, the
// units question of the new model used to open behind the main frame: the manager placed the
// frame after the question, over it, and the program seemed to hang. The file opens before the
// main frame shows: the question is the top window, and a drawing given up ends the program.
TEST_F(DxfImportWindowTest, TheUnitsQuestionOfADrawingOnTheCommandLineComesBeforeTheMainFrame) {
  UseTestDisplay();
  const WindowManager manager(dir_ / "window-manager");
  if (manager.Error().find("not start") != std::string::npos) GTEST_SKIP() << manager.Error();
  ASSERT_EQ(manager.Error(), "");
  const std::filesystem::path path =
      Drawing(DxfDrawingBuilder().Line("Ventilation", {0, 0, 0}, {100, 0, 0}).Bytes());
  bool asked = false;
  bool frameShown = true;
  unsigned long question = 0;
  std::vector<unsigned long> stacked;
  HandleNextDialog(
      [&](wxDialog& dialog) {
        asked = true;
        EXPECT_EQ(dialog.GetTitle(), "Units");
        question = XWindowOf(dialog);
        frameShown = Frame().IsShown();
        // Once the manager has the question on top of its windows (in its own time), and a
        // moment more for it to stack another window over it.
        const auto onTop = [&] {
          const std::vector<unsigned long> now = ManagedWindowsBottomFirst();
          return !now.empty() && now.back() == question;
        };
        EXPECT_TRUE(PumpUntil(onTop, 10000)) << "the manager never stacked the question";
        galv::test::Pump(500);
        stacked = ManagedWindowsBottomFirst();
        PressButton(dialog, wxID_CANCEL);
      },
      "dxf-units-before-the-frame");
  AnswerNextDialog(wxID_CANCEL);  // the layer
  // The layer cancelled: the drawing did not open, and the start fails.
  EXPECT_EQ(StartFailing({path.string()}, {}), "");
  EXPECT_TRUE(asked) << "the units question never opened";
  EXPECT_FALSE(frameShown) << "the main frame showed before the file opened";
  ASSERT_NE(question, 0u);
  ASSERT_FALSE(stacked.empty());
  EXPECT_EQ(stacked.back(), question) << "the question is under another window";
  EXPECT_EQ(wxTopLevelWindows.GetCount(), 0u);
}

}  // namespace
}  // namespace galv::test
