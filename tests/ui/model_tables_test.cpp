// The tables of junctions, fixed quantities, fan results and contaminants in the program's own
// windows, on a model file opened through File Open: cells typed and undone from the menu, rows
// added and deleted, the results greyed by a change of the model and black again after a run.
#include <string>
#include <vector>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "document/fan_area.h"
#include "document/galvwin_doc.h"
#include "document/junction_area.h"
#include "document/update_batch.h"
#include "modeldb/junction_constants.h"
#include "modeldb/junction_strings.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "platform/resources/command_ids.h"
#include "tableviews/contaminants_view.h"
#include "tableviews/fan_results_view.h"
#include "tableviews/fixed_q_view.h"
#include "tableviews/junction_view.h"
#include "gridkit/grid_strings.h"
#include "tests/support/sql_query.h"
#include "tests/ui/table_window_test.h"
#include "tests/ui/wx_test_support.h"
#include "tests/views_support/branch_test_model.h"

namespace galv::test {
namespace {

using ui::CTableViewWindow;

class ModelTablesTest : public TableWindowTest {
 protected:
  // A metric mine: the fan loop 1-2-3 with a fixed quantity of 10 on its middle branch, and a
  // junction 4 that no branch uses. Saved, closed, opened through File Open.
  CGalvwinDoc* OpenMine() {
    const std::filesystem::path path = dir_ / "mine.gmd";
    {
      BranchTestModel model;
      loop_ = model.AddFanLoop();
      model.AddJunctions(4, 4);
      {
        CUpdateBatch batch(model.doc());
        const std::int32_t fixedQ = model.doc().Fans().AddFixedQToBranch(loop_.middle, 0);
        model.doc().Fans().SetFixedQCellText("Fixed Quantity", fixedQ, "10");
      }
      EXPECT_TRUE(model.doc().OnSaveDocument(path));
    }
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    return dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  }
  // Opens (or brings forward) a table by its View command.
  template <class View>
  std::pair<CTableViewWindow*, View*> OpenTable(unsigned command) {
    Command(command);
    Pump();
    CTableViewWindow* window = ActiveTable();
    if (window == nullptr) return {nullptr, nullptr};
    return {window, dynamic_cast<View*>(&window->GetTableView())};
  }
  // The contaminants table. While the fire feature is on (as the program always runs) its View
  // command is off, the fire contaminants view taking its place: the test opens it from its
  // template as the command would.
  std::pair<CTableViewWindow*, CContaminantsView*> OpenContaminants(CGalvwinDoc& doc) {
    EXPECT_FALSE(CanChoose(ID_VIEW_CONTAMINANTS));
    App().GetTemplates().Find(IDR_CONTAMINANTS)->CreateFrame(Frame(), doc);
    Pump();
    CTableViewWindow* window = ActiveTable();
    if (window == nullptr) return {nullptr, nullptr};
    return {window, dynamic_cast<CContaminantsView*>(&window->GetTableView())};
  }
  bool GreyAt(CTableViewWindow& window, int row, int col) {
    return window.GetTableView().GetStyleRowCol(row, col).textColour == kGreyText;
  }

  BranchTestModel::Loop loop_{};
};

TEST_F(ModelTablesTest, JunctionsAndFixedQuantitiesAreEditedAndUndone) {
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);

  // 1. The junction table: four junctions in number order, the unknown Z of each.
  auto [junctions, junctionView] = OpenTable<CJunctionView>(ID_VIEW_JUNCTION_DATA);
  ASSERT_NE(junctionView, nullptr);
  EXPECT_EQ(Frame().GetCurrentViewKind(), IDR_JUNCTIONS);
  EXPECT_EQ(junctions->GetParent()->GetLabel().utf8_string(), doc->GetTitle() + " - Junctions");
  ASSERT_EQ(junctions->GetNumberRows(), 4);
  EXPECT_EQ(junctions->GetRowLabelValue(3).utf8_string(), "4");
  const int z = junctionView->FindColumnByName("Z Coord");
  EXPECT_EQ(Shown(*junctions, 2, z), LoadResString(IDS_JUNCTION_COORD_UNKNOWN));
  TypeInto(*junctions, 2, z, "-35.5");
  EXPECT_EQ(Shown(*junctions, 2, z), "-35.5");
  SaveSnapshot(&Frame(), "junction-table");
  Command(ID_EDIT_UNDO);
  EXPECT_EQ(Shown(*junctions, 2, z), LoadResString(IDS_JUNCTION_COORD_UNKNOWN));
  // Junction 1 ends branches: no delete. Junction 4 ends none: deleted, and a new one appended.
  junctions->SetCurrentCell(1, z);
  EXPECT_FALSE(MenuEnabled(ID_DELETE_JUNCTIONS));
  junctions->SetCurrentCell(4, z);
  EXPECT_TRUE(MenuEnabled(ID_DELETE_JUNCTIONS));
  Command(ID_DELETE_JUNCTIONS);
  EXPECT_EQ(junctions->GetNumberRows(), 3);
  Command(ID_ADD_JUNCTION);
  EXPECT_EQ(junctions->GetNumberRows(), 4);
  EXPECT_EQ(doc->Junctions().GetJunctionCount(), 4);

  // 2. The fixed-quantity table: the quantity in its form, undone from the menu.
  auto [fixedQs, fixedQView] = OpenTable<CFixedQView>(ID_VIEW_FIXED_QUANTITIES);
  ASSERT_NE(fixedQView, nullptr);
  EXPECT_EQ(Frame().GetCurrentViewKind(), IDR_FIXEDQ);
  ASSERT_EQ(fixedQs->GetNumberRows(), 1);
  const int quantity = fixedQView->FindColumnByName("Fixed Quantity");
  EXPECT_EQ(Shown(*fixedQs, 1, quantity), "10.00");
  TypeInto(*fixedQs, 1, quantity, "12");
  EXPECT_EQ(Shown(*fixedQs, 1, quantity), "12.00");
  EXPECT_TRUE(MenuEnabled(ID_EDIT_FIXEDQ));
  SaveSnapshot(&Frame(), "fixed-quantity-table");
  Command(ID_EDIT_UNDO);
  EXPECT_EQ(Shown(*fixedQs, 1, quantity), "10.00");
}

// Paste was on in the editable tables and reached no handler: the clipboard's cells go into the
// cells from the current one on, each checked like a typed value, as one change that one Undo
// takes back; a value the column refuses ends the paste there with its message.
TEST_F(ModelTablesTest, PasteFillsTheCellsFromTheCurrentOneAsOneChange) {
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  auto [junctions, junctionView] = OpenTable<CJunctionView>(ID_VIEW_JUNCTION_DATA);
  ASSERT_NE(junctionView, nullptr);
  const int x = junctionView->FindColumnByName("X Coord");
  const int y = junctionView->FindColumnByName("Y Coord");
  ASSERT_EQ(y, x + 1);
  const std::vector<std::string> before = {Shown(*junctions, 2, x), Shown(*junctions, 2, y),
                                           Shown(*junctions, 3, x), Shown(*junctions, 3, y)};
  const int actions = doc->GetUndoRedo()->GetUndoCount();
  auto clipboard = [](const char* text) {
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
  };
  clipboard("15\t25\n35\t45\n");
  junctions->SetCurrentCell(2, x);
  EXPECT_TRUE(MenuEnabled(ID_EDIT_PASTE));
  Command(ID_EDIT_PASTE);
  EXPECT_EQ(Shown(*junctions, 2, x), "15.0");
  EXPECT_EQ(Shown(*junctions, 2, y), "25.0");
  EXPECT_EQ(Shown(*junctions, 3, x), "35.0");
  EXPECT_EQ(Shown(*junctions, 3, y), "45.0");
  EXPECT_EQ(doc->GetUndoRedo()->GetUndoCount(), actions + 1);
  SaveSnapshot(&Frame(), "junction-table-pasted");
  Command(ID_EDIT_UNDO);
  EXPECT_EQ((std::vector<std::string>{Shown(*junctions, 2, x), Shown(*junctions, 2, y),
                                      Shown(*junctions, 3, x), Shown(*junctions, 3, y)}),
            before);

  clipboard("16\tno number\t17\n");
  junctions->SetCurrentCell(2, x);
  AnswerNextDialog(wxID_OK, "junction-table-paste-refused");
  Command(ID_EDIT_PASTE);
  Pump();
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(shownDialogs[0].message, LoadResString(IDS_VALUE_NOT_A_NUMBER));
  EXPECT_EQ(Shown(*junctions, 2, x), "16.0");
  EXPECT_EQ(Shown(*junctions, 2, y), before[1]);
}

TEST_F(ModelTablesTest, ResultTablesTurnGreyOnAChangeAndBlackAfterARun) {
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  Command(ID_EXECUTE_SIMULATION);
  Pump();
  ASSERT_EQ(doc->IsModifiedSinceSimulation(), 0);

  // 1. The fan results: one fan, black.
  auto [fans, fanView] = OpenTable<CFanResultsView>(ID_VIEW_FAN_RESULTS);
  ASSERT_NE(fanView, nullptr);
  EXPECT_EQ(Frame().GetCurrentViewKind(), IDR_FANRESULTS);
  ASSERT_EQ(fans->GetNumberRows(), 1);
  EXPECT_FALSE(fanView->AreResultsStale());
  EXPECT_FALSE(GreyAt(*fans, 1, fanView->FindColumnByName("Fan Pressure")));
  EXPECT_EQ(Shown(*fans, 1, fanView->FindColumnByName("Branch ID")), FormatInt(loop_.fanBranch));
  SaveSnapshot(&Frame(), "fan-results-table");

  // 2. The contaminants: a rate typed into the middle branch gives its concentration.
  auto [gases, gasView] = OpenContaminants(*doc);
  ASSERT_NE(gasView, nullptr);
  EXPECT_EQ(Frame().GetCurrentViewKind(), IDR_CONTAMINANTS);
  ASSERT_EQ(gases->GetNumberRows(), 3);
  const int middle = gasView->FindRowByRecordID(loop_.middle);
  const int rate = gasView->FindColumnByName("Emission Rate");
  const int concentration = gasView->FindColumnByName("Emission Concentration");
  TypeInto(*gases, middle, rate, "0.1");
  EXPECT_EQ(Shown(*gases, middle, rate), "0.100000");
  EXPECT_NE(Atof(Shown(*gases, middle, concentration)), 0.0);
  EXPECT_TRUE(MenuEnabled(ID_CALCULATE_CONTAMINANTS));
  // The loop has no way in for fresh air: the calculation says so and changes nothing.
  AnswerNextDialog(wxID_OK, "contaminants-no-fresh-air");
  Command(ID_CALCULATE_CONTAMINANTS);
  Pump();
  SaveSnapshot(&Frame(), "contaminants-table");
  Command(ID_EDIT_UNDO);
  EXPECT_EQ(Shown(*gases, middle, rate), "");

  // 3. A new fixed quantity changes the model: both result tables turn grey, no emission can
  //    be typed and the calculation is off.
  auto [fixedQs, fixedQView] = OpenTable<CFixedQView>(ID_VIEW_FIXED_QUANTITIES);
  ASSERT_NE(fixedQView, nullptr);
  TypeInto(*fixedQs, 1, fixedQView->FindColumnByName("Fixed Quantity"), "8");
  EXPECT_NE(doc->IsModifiedSinceSimulation(), 0);
  EXPECT_TRUE(fanView->AreResultsStale());
  EXPECT_TRUE(gasView->AreResultsStale());
  gases->GetFrame()->Activate();
  Pump();
  EXPECT_TRUE(GreyAt(*gases, middle, rate));
  EXPECT_FALSE(gasView->IsEditableCell(middle, rate));
  EXPECT_FALSE(MenuEnabled(ID_CALCULATE_CONTAMINANTS));
  SaveSnapshot(&Frame(), "contaminants-table-stale");
  Command(ID_VIEW_FAN_RESULTS);
  Pump();
  EXPECT_TRUE(GreyAt(*fans, 1, fanView->FindColumnByName("Fan Pressure")));
  SaveSnapshot(&Frame(), "fan-results-table-stale");

  // 4. The run turns them black again.
  Command(ID_EXECUTE_SIMULATION);
  Pump();
  EXPECT_FALSE(fanView->AreResultsStale());
  EXPECT_FALSE(gasView->AreResultsStale());
  EXPECT_FALSE(GreyAt(*fans, 1, fanView->FindColumnByName("Fan Pressure")));
  EXPECT_TRUE(gasView->IsEditableCell(middle, rate));
}

}  // namespace
}  // namespace galv::test
