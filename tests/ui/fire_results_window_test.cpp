// The fire sources' table and the fire results in the schematic, in the program's windows on the
// model of a real mine: View > Fire Contaminants opens the table of the fire sources, a value
// typed there is stored and Edit > Undo takes it back; after a run against the stand-in kernel,
// stepping through the time steps in the schematic marks the branch whose air runs backwards.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/textctrl.h>

#include "document/galvwin_doc.h"
#include "platform/resources/command_ids.h"
#include "schematic/ui/schematic_picture.h"
#include "schematic/ui/schematic_window.h"
#include "schematic/ui/text_bitmap_cache.h"
#include "tableviews/sr_contaminants_view.h"
#include "tests/support/sql_query.h"
#include "tests/ui/fire_mine_fixture.h"
#include "tests/ui/picture_pixels.h"
#include "tests/ui/table_window_test.h"
#include "tests/ui/wx_test_support.h"

namespace galv::test {
namespace {

class FireResultsWindowTest : public FireMineTest<TableWindowTest> {
 protected:
  std::string StoredHeat(CGalvwinDoc& doc) {
    return QueryText(*doc.GetDatabase(), "SELECT [Heat Production] FROM [Sorvanta Contaminants]");
  }
  // View > Schematic chosen: the schematic window it opened (null when none is active).
  ui::CSchematicWindow* ShowSchematic() {
    Command(ID_VIEW_SCHEMATIC);
    galv::test::Pump(200);
    auto* frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    return frame ? dynamic_cast<ui::CSchematicWindow*>(frame->GetView()) : nullptr;
  }
};

// The table could not be opened at all while the fire feature was on: its menu item stayed off.
TEST_F(FireResultsWindowTest, TheFireContaminantsTableTakesATypedValueAndUndoesIt) {
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  PlaceFireSource(*doc);
  ASSERT_TRUE(MenuEnabled(ID_SORVA_CONTAMINANTS_VIEW));
  Command(ID_SORVA_CONTAMINANTS_VIEW);
  galv::test::Pump(200);
  ui::CTableViewWindow* table = ActiveTable();
  ASSERT_NE(table, nullptr);
  auto* view = dynamic_cast<CSRContaminantsView*>(&table->GetTableView());
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->GetRowCount(), 1);
  const int heat = view->FindColumnByName("Heat Production");
  EXPECT_EQ(Shown(*table, 1, view->FindColumnByName("Description")), "belt fire");
  EXPECT_EQ(Shown(*table, 1, heat), "2500");
  // The whole table is grey: the model has changed since its last simulation (a source was
  // added), and the results are out of date.
  const wxColour grey(128, 128, 128);
  EXPECT_EQ(table->GetCellTextColour(0, view->FindColumnByName("Description") - 1), grey);
  EXPECT_EQ(table->GetCellTextColour(0, heat - 1), grey);
  // The first column of the list heads the rows: the source's branch.
  EXPECT_EQ(table->GetRowLabelValue(0).utf8_string(),
            QueryText(*doc->GetDatabase(), "SELECT BranchID FROM [Sorvanta Contaminants]"));
  TypeInto(*table, 1, heat, "3100");
  EXPECT_EQ(StoredHeat(*doc), "3100.0");
  EXPECT_EQ(Shown(*table, 1, heat), "3100");
  EXPECT_EQ(table->GetCellTextColour(0, heat - 1), grey);
  SaveSnapshot(&Frame(), "fire-contaminants-view");
  ASSERT_TRUE(MenuEnabled(ID_EDIT_UNDO));
  Command(ID_EDIT_UNDO);
  galv::test::Pump(100);
  EXPECT_EQ(StoredHeat(*doc), "2500.0");
  EXPECT_EQ(Shown(*table, 1, heat), "2500");
  // A text that is no number is refused with its message, and nothing is stored.
  AnswerNextDialog(wxID_OK, "fire-contaminants-refused");
  TypeInto(*table, 1, heat, "hot");
  galv::test::Pump(200);
  EXPECT_EQ(StoredHeat(*doc), "2500.0");
}

// Each column of the fire sources is headed by its caption alone, whole in its header: no unit
// line is added to it.
TEST_F(FireResultsWindowTest, EachColumnOfTheFireContaminantsIsHeadedByItsCaptionAlone) {
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  PlaceFireSource(*doc);
  Command(ID_SORVA_CONTAMINANTS_VIEW);
  ASSERT_TRUE(PumpUntil([this] { return ActiveTable() != nullptr; }));
  Pump();
  ui::CTableViewWindow* table = ActiveTable();
  ASSERT_NE(table, nullptr);
  auto* view = dynamic_cast<CSRContaminantsView*>(&table->GetTableView());
  ASSERT_NE(view, nullptr);
  const struct {
    const char* column;
    const char* label;
  } columns[] = {{"Flow Rate", "Flow\nRate"},
                 {"Concentration", "Concentration"},
                 {"O2 Concentration", "O2\nConcentration"},
                 {"Heat Production", "Heat\nProduction"},
                 {"Lead Time", "Lead\nTime"},
                 // The source's number has no entry in the column catalogue: its name heads it.
                 {"RecordID", "RecordID"}};
  for (const auto& column : columns) {
    SCOPED_TRACE(column.column);
    const int col = view->FindColumnByName(column.column);
    ASSERT_GT(col, 0);
    EXPECT_EQ(table->GetColLabelValue(col - 1).utf8_string(), column.label);
  }
  for (const std::string& cut : ColumnLabelsCutShort(*table)) ADD_FAILURE() << cut;
  // The picture shows the table's last columns.
  table->MakeCellVisible(0, table->GetNumberCols() - 1);
  Pump();
  SaveSnapshot(&Frame(), "fire-contaminants-captions");
}

TEST_F(FireResultsWindowTest, SteppingATimeStepMarksTheBranchWhoseAirRunsBackwards) {
  const std::int32_t fireBranch = RunFireOnMine();
  ASSERT_NE(fireBranch, 0);
  CGalvwinDoc* doc = mine_;
  ui::CSchematicWindow* window = ShowSchematic();
  ASSERT_NE(window, nullptr);
  CSchematicView& view = window->GetSchematicView();

  // Results by time step, branches marked where the air runs backwards (the bar's button).
  ASSERT_TRUE(MenuEnabled(ID_FIRE_RESULT_MODE1));
  Command(ID_FIRE_RESULT_MODE1);
  // The menu's time-index items are on at every step, the first one too.
  EXPECT_TRUE(MenuEnabled(ID_TIME_INDEX_PREVIOUS));
  auto* backflow = dynamic_cast<wxButton*>(Frame().FindWindow(WxId(IDC_RESULT_KIND2)));
  ASSERT_NE(backflow, nullptr);
  ASSERT_TRUE(backflow->IsShownOnScreen());
  // The bar used to be off as a whole while a schematic was active: its panel had the id of a
  // schematic command not built.
  Frame().UpdateWindowUI(wxUPDATE_UI_RECURSE);
  ASSERT_TRUE(backflow->IsEnabled());
  ClickButton(*backflow);
  galv::test::Pump(100);
  EXPECT_EQ(view.Marks().fireResultKind, 2);

  // The pixels along the burning branch (its middle three fifths) in the mark's colour.
  const BranchRecord* record = view.Branches().Find(fireBranch);
  ASSERT_NE(record, nullptr);
  ASSERT_TRUE(record->view.drawn);
  // The window zoomed onto the branch, as the zoom-window gesture does.
  {
    const std::int64_t span =
        std::max({std::abs(record->view.x2 - record->view.x1),
                  std::abs(record->view.y2 - record->view.y1), std::int64_t{10}});
    ASSERT_TRUE(view.ZoomToRect(std::min(record->view.x1, record->view.x2) - span,
                                std::min(record->view.y1, record->view.y2) - span,
                                std::max(record->view.x1, record->view.x2) + span,
                                std::max(record->view.y1, record->view.y2) + span));
  }
  auto markPixels = [&] {
    galv::test::Pump(100);
    const wxImage picture = window->GetPicture().ConvertToImage();
    const double x1 = static_cast<double>(record->view.x1),
                 y1 = static_cast<double>(record->view.y1);
    const double x2 = static_cast<double>(record->view.x2),
                 y2 = static_cast<double>(record->view.y2);
    int count = 0;
    for (int i = 4; i <= 16; ++i) {
      const DevicePoint at =
          view.Transform().ToDevice(x1 + (x2 - x1) * i / 20, y1 + (y2 - y1) * i / 20);
      for (int y = std::max(at.y - 2, 0); y <= std::min(at.y + 2, picture.GetHeight() - 1); ++y)
        for (int x = std::max(at.x - 2, 0); x <= std::min(at.x + 2, picture.GetWidth() - 1); ++x)
          count += picture.GetRed(x, y) == 255 && picture.GetGreen(x, y) == 0 &&
                   picture.GetBlue(x, y) == 128;
    }
    return count;
  };
  EXPECT_EQ(view.Marks().timeIndex, 0);
  EXPECT_EQ(markPixels(), 0);
  SaveSnapshot(&Frame(), "fire-schematic-step-0");
  ASSERT_TRUE(MenuEnabled(ID_TIME_INDEX_NEXT));
  Command(ID_TIME_INDEX_NEXT);
  EXPECT_EQ(view.Marks().timeIndex, 1);
  EXPECT_TRUE(record->fire.backflow);
  EXPECT_GT(markPixels(), 10);
  SaveSnapshot(&Frame(), "fire-schematic-step-1");
  // The last step, then back to the first: the mark goes.
  Command(ID_TIME_INDEX_LAST);
  int last = 0;
  doc->GetMiscInt("Max Time Index", last, false);
  EXPECT_EQ(view.Marks().timeIndex, last);
  EXPECT_TRUE(MenuEnabled(ID_TIME_INDEX_NEXT));
  Command(ID_TIME_INDEX_FIRST);
  EXPECT_EQ(markPixels(), 0);
}

// The view painted afresh into a picture of the window's size, with a text cache of its own.
wxImage FreshPicture(ui::CSchematicWindow& window) {
  wxBitmap picture;
  ui::TextBitmapCache texts;
  ui::RenderPicture(window.GetSchematicView(), picture, window.GetClientSize(), texts);
  return picture.ConvertToImage();
}

// What a step of the bar shows is what a paint of that step shows from nothing: the values'
// texts, their colours and the marks of the result kind, whatever the window kept from the step
// before.
TEST_F(FireResultsWindowTest, AStepsPictureIsThatOfAFreshPaintOfTheStep) {
  const std::int32_t fireBranch = RunFireOnMine();
  ASSERT_NE(fireBranch, 0);
  ui::CSchematicWindow* window = ShowSchematic();
  ASSERT_NE(window, nullptr);
  CSchematicView& view = window->GetSchematicView();
  ASSERT_TRUE(MenuEnabled(ID_FIRE_RESULT_MODE1));
  Command(ID_FIRE_RESULT_MODE1);
  // The average temperatures written beside the branches (the bar's list of result kinds), the
  // branches whose air runs backwards marked (its button).
  auto* kinds = dynamic_cast<wxChoice*>(Frame().FindWindow(WxId(IDC_RESULT_KIND)));
  ASSERT_NE(kinds, nullptr);
  ASSERT_GT(kinds->GetCount(), 4u);
  ChooseInList(*kinds, 4);
  galv::test::Pump(100);
  ASSERT_EQ(view.Settings().currentParam, ParamAverageTemperature);
  auto* backflow = dynamic_cast<wxButton*>(Frame().FindWindow(WxId(IDC_RESULT_KIND2)));
  ASSERT_NE(backflow, nullptr);
  Frame().UpdateWindowUI(wxUPDATE_UI_RECURSE);
  ASSERT_TRUE(backflow->IsEnabled());
  ClickButton(*backflow);
  galv::test::Pump(100);
  ASSERT_EQ(view.Marks().fireResultKind, 2);
  window->Update();
  galv::test::Pump(100);
  EXPECT_EQ(view.Marks().timeIndex, 0);
  const wxImage start = window->GetPicture().ConvertToImage();
  view.ValuesChanged();
  EXPECT_EQ(DifferingPixels(start, FreshPicture(*window)), 0);

  // Next, Next and Previous on the bar, as the user presses them; each step's picture is drawn
  // on the screen before the one after is asked for.
  auto* next = dynamic_cast<wxButton*>(Frame().FindWindow(WxId(IDC_RESULT_NEXT)));
  auto* previous = dynamic_cast<wxButton*>(Frame().FindWindow(WxId(IDC_RESULT_PREVIOUS)));
  ASSERT_NE(next, nullptr);
  ASSERT_NE(previous, nullptr);
  int differsFromTheStart = 0;
  for (const auto& [button, index] :
       {std::pair{next, 1}, std::pair{next, 2}, std::pair{previous, 1}}) {
    Frame().UpdateWindowUI(wxUPDATE_UI_RECURSE);
    ASSERT_TRUE(button->IsEnabled()) << "towards step " << index;
    ClickButton(*button);
    window->Update();
    galv::test::Pump(100);
    ASSERT_EQ(view.Marks().timeIndex, index);
    const wxImage shown = window->GetPicture().ConvertToImage();
    SaveSnapshot(window, "fire-schematic-stepped-to-" + std::to_string(index));
    // The reference paint formats every value text anew from the step's records.
    view.ValuesChanged();
    EXPECT_EQ(DifferingPixels(shown, FreshPicture(*window)), 0) << "at step " << index;
    differsFromTheStart += DifferingPixels(shown, start) > 0;
  }
  // The steps show something else than step 0 (at least the mark of the air running backwards).
  EXPECT_GT(differsFromTheStart, 0);
}

}  // namespace
}  // namespace galv::test
