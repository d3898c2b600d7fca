// The first road a user walks, in the program's own windows: a model file opened, its branches
// edited in the branch input table (a cell typed, undone and redone from the menu, a branch added
// and deleted), the simulation run from the menu, the flows read in the branch results table,
// and the branch of an execution error shown from the error list.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/fdrepdlg.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "document/branch_area.h"
#include "windowkit/child_frame.h"
#include "app/error_list_dialog.h"
#include "app/main_frame.h"
#include "windowkit/wx_ids.h"
#include "dialogs/airway_dialog_ids.h"
#include "dialogs/find_dialogs.h"
#include "document/galvwin_doc.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "platform/resources/command_ids.h"
#include "tableviews/branch_input_view.h"
#include "tableviews/branch_results_view.h"
#include "tableviews/model_view_ids.h"
#include "tableviews/ui/table_view_window.h"
#include "tests/support/file_faults.h"
#include "tests/support/sql_query.h"
#include "tests/ui/table_window_test.h"
#include "tests/ui/test_display.h"
#include "tests/ui/window_manager.h"
#include "tests/views_support/branch_test_model.h"

namespace galv::test {
namespace {

using ui::CTableViewWindow;

class BranchViewsTest : public TableWindowTest {
 protected:
  // A metric mine: the fan loop 1-2-3 and a branch 5-6 that joins nothing else, so that a run
  // leaves an execution error naming it. Saved, closed, opened through File Open.
  // With withoutJunctions, a branch from 0 to 0 too (one added and never given its junctions).
  // With isolatedColumns, those columns of branch 5-6 are set so before the file is saved.
  CGalvwinDoc* OpenMine(bool withoutJunctions = false, const std::string& isolatedColumns = "") {
    const std::filesystem::path path = dir_ / "mine.gmd";
    {
      BranchTestModel model;
      loop_ = model.AddFanLoop();
      model.AddJunctions(5, 6);
      isolated_ = model.AddResistance(5, 6, 2.0);
      if (withoutJunctions) unjoined_ = model.AddResistance(0, 0, 3.0);
      if (!isolatedColumns.empty())
        model.doc().GetDatabase()->Execute("UPDATE BranchData SET " + isolatedColumns +
                                           " WHERE BranchID = " + FormatInt(isolated_));
      EXPECT_TRUE(model.doc().OnSaveDocument(path));
    }
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    return dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  }
  // Starts the program on the mine with its branch input table in front; the table's window.
  CTableViewWindow* StartOnBranchInput() {
    Start();
    if (OpenMine() == nullptr) return nullptr;
    Command(ID_VIEW_BRANCH_INPUT);
    return ActiveTable();
  }
  CErrorListDlg* OpenErrorList() {
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* list = dynamic_cast<CErrorListDlg*>(window); list && list->IsShown()) return list;
    return nullptr;
  }
  std::string Field(CGalvwinDoc& doc, std::int32_t branch, const std::string& field) {
    return QueryText(
        *doc.GetDatabase(),
        "SELECT [" + field + "] FROM BranchData WHERE BranchID = " + FormatInt(branch));
  }

  // Chooses a row of the error list as a click does.
  static void ChooseRow(wxListBox& list, int row) {
    list.SetSelection(row);
    wxCommandEvent chosen(wxEVT_LISTBOX, list.GetId());
    chosen.SetInt(row);
    chosen.SetEventObject(&list);
    list.ProcessWindowEvent(chosen);
  }

  BranchTestModel::Loop loop_{};
  std::int32_t isolated_ = 0;
  std::int32_t unjoined_ = 0;
};

TEST_F(BranchViewsTest, TheRoadFromEditingThroughTheRunToTheResults) {
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);

  // 1. The branch input table.
  Command(ID_VIEW_BRANCH_INPUT);
  CTableViewWindow* input = ActiveTable();
  ASSERT_NE(input, nullptr);
  auto& inputView = dynamic_cast<CBranchInputView&>(input->GetTableView());
  EXPECT_EQ(Frame().GetCurrentViewKind(), IDR_BRANCHINPUT);
  EXPECT_EQ(input->GetNumberRows(), 4);
  const int resistance = inputView.FindColumnByName("Resistance");
  EXPECT_EQ(Shown(*input, 2, inputView.FindColumnByName("From")), "2");
  EXPECT_EQ(input->GetParent()->GetLabel().utf8_string(), doc->GetTitle() + " - Branch Input");
  SaveSnapshot(&Frame(), "branch-input-view");
  input->MakeCellVisible(0, input->GetNumberCols() - 1);
  Pump();
  SaveSnapshot(&Frame(), "branch-input-view-last-columns");
  input->MakeCellVisible(0, 0);
  // The tool bar's run and the switch of recalculated resistances, as the document has it.
  auto* bar = dynamic_cast<wxAuiToolBar*>(Frame().GetBar(IDR_MAINFRAME));
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->GetToolEnabled(WxId(ID_EXECUTE_SIMULATION)));
  EXPECT_TRUE(doc->IsRecalcResistances());
  EXPECT_TRUE(bar->GetToolToggled(WxId(ID_RECALC_RESISTANCES)));
  Command(ID_RECALC_RESISTANCES);
  Pump();
  EXPECT_FALSE(doc->IsRecalcResistances());
  EXPECT_FALSE(bar->GetToolToggled(WxId(ID_RECALC_RESISTANCES)));
  Command(ID_RECALC_RESISTANCES);

  // 2. A resistance typed, undone and redone from the menu.
  TypeInto(*input, 2, resistance, "2.5");
  EXPECT_EQ(Field(*doc, loop_.middle, "Resistance"), "2.5");
  EXPECT_NE(MenuLabel(ID_EDIT_UNDO).find("Change Branch"), std::string::npos);
  Command(ID_EDIT_UNDO);
  EXPECT_EQ(Field(*doc, loop_.middle, "Resistance"), "1.0");
  EXPECT_EQ(Shown(*input, 2, resistance), Shown(*input, 3, resistance));
  Command(ID_EDIT_REDO);
  EXPECT_EQ(Field(*doc, loop_.middle, "Resistance"), "2.5");

  // 3. A branch added at the end, then deleted.
  Command(ID_ADD_BRANCH);
  ASSERT_EQ(input->GetNumberRows(), 5);
  EXPECT_EQ(input->GetGridCursorRow(), 4);
  EXPECT_EQ(doc->Branches().GetBranchCount(), 5);
  Command(ID_DELETE_BRANCHES);
  EXPECT_EQ(input->GetNumberRows(), 4);
  EXPECT_EQ(doc->Branches().GetBranchCount(), 4);

  // 4. The run, from the menu: the error list opens beside the tables.
  Command(ID_EXECUTE_SIMULATION);
  Pump();
  EXPECT_EQ(doc->IsModifiedSinceSimulation(), 0);
  EXPECT_NE(Frame().GetStatusPaneText(0).find("Simulation complete"), std::string::npos);
  CErrorListDlg* errors = OpenErrorList();
  ASSERT_NE(errors, nullptr);

  // 5. The results, in the order of the branch input table.
  Command(ID_VIEW_BRANCH_RESULTS);
  CTableViewWindow* results = ActiveTable();
  ASSERT_NE(results, nullptr);
  ASSERT_NE(results, input);
  auto& resultsView = dynamic_cast<CBranchResultsView&>(results->GetTableView());
  EXPECT_FALSE(resultsView.AreResultsStale());
  const int quantity = resultsView.FindColumnByName("Quantity");
  for (int row = 1; row <= 3; ++row) {
    const std::int32_t branch = resultsView.m_rowRecordIDs[row - 1];
    const double flow =
        Atof(QueryText(*doc->GetDatabase(),
                       "SELECT Quantity FROM BranchResults WHERE BranchID = " + FormatInt(branch)));
    EXPECT_EQ(Shown(*results, row, quantity), FormatFixed(flow, 2)) << row;
  }
  EXPECT_EQ(resultsView.m_rowRecordIDs[2], loop_.reversed);
  EXPECT_EQ(Shown(*results, 3, quantity).front(), '-');
  SaveSnapshot(&Frame(), "branch-results-view");

  // 6. The isolated branch's error row: Select Branch on; the tables do not move.
  auto* list = errors->Control<wxListBox>(CErrorListDlg::kList);
  auto* select = errors->Control<wxButton>(CErrorListDlg::kSelectBranch);
  ASSERT_NE(list, nullptr);
  ASSERT_NE(select, nullptr);
  // Rows: the isolated branch, and the branch the run added from its open end to the
  // atmosphere, which is no branch of the model.
  auto rowNaming = [&](const std::string& ends) {
    for (unsigned i = 0; i < list->GetCount(); ++i)
      if (list->GetString(i).utf8_string().find(ends) != std::string::npos)
        return static_cast<int>(i);
    return static_cast<int>(wxNOT_FOUND);
  };
  auto choose = [&](int row) {
    list->SetSelection(row);
    wxCommandEvent chosen(wxEVT_LISTBOX, list->GetId());
    chosen.SetInt(row);
    chosen.SetEventObject(list);
    list->ProcessWindowEvent(chosen);
  };
  ASSERT_EQ(list->GetCount(), 2u);
  EXPECT_EQ(errors->Control<wxStaticText>(CErrorListDlg::kCount)->GetLabel(), "2");
  ASSERT_NE(rowNaming("5 to 4"), wxNOT_FOUND);
  choose(rowNaming("5 to 4"));
  EXPECT_FALSE(select->IsEnabled());
  choose(rowNaming("5 to 6"));
  EXPECT_TRUE(select->IsEnabled());
  SaveSnapshot(errors, "error-list");
  // The tables take the branch asked for as a plain repaint: their cursors stay where they
  // were (the drawing views mark the branch). They once made its row current.
  input->SetGridCursor(inputView.FindRowByRecordID(isolated_) == 1 ? 1 : 0, 1);
  Settle();
  const int inputCursor = input->GetGridCursorRow();
  const int resultsCursor = results->GetGridCursorRow();
  ASSERT_NE(inputCursor, inputView.FindRowByRecordID(isolated_) - 1);
  ClickButton(*select);
  Settle();
  EXPECT_EQ(input->GetGridCursorRow(), inputCursor);
  EXPECT_EQ(results->GetGridCursorRow(), resultsCursor);
  errors->Close();
  Pump();
  EXPECT_EQ(OpenErrorList(), nullptr);

  // 7. A change of the model greys the results.
  TypeInto(*input, 1, resistance, "0.75");
  EXPECT_TRUE(resultsView.AreResultsStale());
}

// The Branch Results of a model converted to imperial units take the captions of the new unit
// system, each column keeping its width, as stored (a column whose header had grown longer was
// widened to it).
TEST_F(BranchViewsTest, TheBranchResultsOfAModelMadeImperialKeepTheirColumnWidths) {
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  Command(ID_EXECUTE_SIMULATION);
  Command(ID_VIEW_BRANCH_RESULTS);
  CTableViewWindow* results = ActiveTable();
  ASSERT_NE(results, nullptr);
  const int drop = results->GetTableView().FindColumnByName("Pressure Drop");
  ASSERT_GT(drop, 0);
  const auto widths = [&] {
    std::vector<int> all;
    for (int col = 0; col <= results->GetTableView().GetColCount(); ++col)
      all.push_back(results->GetTableView().GetColumnWidth(col));
    return all;
  };
  const std::vector<int> metricWidths = widths();
  // The form's units list: imperial.
  Command(ID_VIEW_MODEL_INFORMATION);
  auto* units =
      dynamic_cast<wxChoice*>(Frame().GetActiveChild()->FindWindow(WxId(model_view_ids::kUnits)));
  ASSERT_NE(units, nullptr);
  AnswerNextDialog(wxID_OK);
  ChooseInList(*units, 0);
  Pump();
  ASSERT_EQ(doc->GetUnits(), 0);
  Command(ID_VIEW_BRANCH_RESULTS);
  ASSERT_EQ(ActiveTable(), results);
  ASSERT_EQ(results->GetTableView().FindColumnByName("Pressure Drop"), drop);
  EXPECT_NE(results->GetColLabelValue(drop - 1).Find("(0.001 in.wg)"), wxNOT_FOUND)
      << results->GetColLabelValue(drop - 1);
  EXPECT_EQ(widths(), metricWidths);
  EXPECT_EQ(QueryText(*doc->GetDatabase(),
                      "SELECT [Column Width] FROM ColumnData WHERE [View Name] = "
                      "'BranchResultsView' AND [Column Name] = 'Pressure Drop'"),
            FormatInt(metricWidths[drop]));
  SaveSnapshot(&Frame(), "branch-results-made-imperial");
}

// The Area and Perimeter of an auto-area branch used to show its profile's cross-section while
// the file kept the old values (shown 14.00 and 15.00, saved 99 and 55).
TEST_F(BranchViewsTest, TheCrossSectionShownForAnAutoAreaBranchIsTheOneSaved) {
  Start();
  CGalvwinDoc* doc = OpenMine(false,
                              "[Auto Area] = 1, [Airway Profile] = 0, [Width] = 3.5, [Height] = 4, "
                              "[Area] = 99, [Perimeter] = 55");
  ASSERT_NE(doc, nullptr);
  Command(ID_VIEW_BRANCH_INPUT);
  CTableViewWindow* input = ActiveTable();
  ASSERT_NE(input, nullptr);
  auto& view = dynamic_cast<CBranchInputView&>(input->GetTableView());
  const int row = view.FindRowByRecordID(isolated_);
  ASSERT_GT(row, 0);
  input->MakeCellVisible(row - 1, view.FindColumnByName("Perimeter") - 1);
  Settle();
  EXPECT_EQ(Shown(*input, row, view.FindColumnByName("Area")), "14.00");
  EXPECT_EQ(Shown(*input, row, view.FindColumnByName("Perimeter")), "15.00");
  SaveSnapshot(&Frame(), "branch-input-auto-area");
  Command(ID_FILE_SAVE);
  const auto inFile = [&](const char* column) {
    return QueryFileText(dir_ / "mine.gmd",
                         std::string("SELECT [") + column +
                             "] FROM BranchData WHERE BranchID = " + FormatInt(isolated_));
  };
  EXPECT_EQ(inFile("Area"), "14.0");
  EXPECT_EQ(inFile("Perimeter"), "15.0");
}

// Mended fault: a value typed into a cell and not yet left was not in the file that Save wrote,
// and Close or Exit went on without it: only leaving the cell stored it.
TEST_F(BranchViewsTest, AValueBeingTypedIntoACellIsInTheFileSaved) {
  CTableViewWindow* input = StartOnBranchInput();
  ASSERT_NE(input, nullptr);
  auto* doc = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  ASSERT_NE(doc, nullptr);
  auto& view = dynamic_cast<CBranchInputView&>(input->GetTableView());
  const int resistance = view.FindColumnByName("Resistance");
  const std::filesystem::path file = dir_ / "mine.gmd";
  const auto inFile = [&] {
    return QueryFileText(
        file, "SELECT Resistance FROM BranchData WHERE BranchID = " + FormatInt(loop_.middle));
  };
  // Types into the cell and stays in it, the editor open.
  const auto typeAndStay = [&](const std::string& text) {
    EXPECT_TRUE(FocusOn(*input)) << "the table did not get the keyboard";
    input->SetCurrentCell(2, resistance);
    Pump();
    wxUIActionSimulator().Text(text.c_str());
    EXPECT_TRUE(PumpUntil([&] { return input->IsEditing() && input->GetEditText() == text; }))
        << input->GetEditText();
  };
  typeAndStay("2.5");
  wxUIActionSimulator().Char('S', wxMOD_CONTROL);
  EXPECT_TRUE(PumpUntil([&] { return inFile() == "2.5"; })) << inFile();
  EXPECT_FALSE(doc->IsModified());
  typeAndStay("3.5");
  Command(ID_FILE_SAVE);
  EXPECT_EQ(inFile(), "3.5");
  EXPECT_FALSE(doc->IsModified());
  // A value the table refuses keeps its cell, and the file is not written.
  typeAndStay("x");
  AnswerNextDialog(wxID_OK, "typed-cell-refused-on-save");
  Command(ID_FILE_SAVE);
  EXPECT_EQ(inFile(), "3.5");
  EXPECT_TRUE(input->IsEditing());
}

// Undo pressed while a value is being typed into a cell, by the key, from the menu and with the
// tool bar's button alike: the item shows the newest step's text (not "Undo Typing"), and the
// value is stored first, as before every command, so that Undo takes back that value's step and
// the next Undo row 1's change; Redo puts the value back.
TEST_F(BranchViewsTest, UndoWhileTypingStoresTheValueAndUndoesItAsTheNewestStep) {
  CTableViewWindow* input = StartOnBranchInput();
  ASSERT_NE(input, nullptr);
  auto* doc = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  ASSERT_NE(doc, nullptr);
  auto& view = dynamic_cast<CBranchInputView&>(input->GetTableView());
  const int resistance = view.FindColumnByName("Resistance");
  const std::int32_t first = view.m_rowRecordIDs[0];
  const std::int32_t second = view.m_rowRecordIDs[1];
  enum class Road { kKey, kMenu, kButton };
  const auto undo = [&](Road road) {
    switch (road) {
      case Road::kKey: wxUIActionSimulator().Char('Z', wxMOD_CONTROL); break;
      case Road::kMenu: Command(ID_EDIT_UNDO); break;
      case Road::kButton: ClickBarButton(ID_EDIT_UNDO); break;
    }
  };
  const struct {
    const char* how;
    Road road;
    const char* changed;
  } cases[] = {
      {"Ctrl+Z", Road::kKey, "0.75"},
      {"Edit > Undo", Road::kMenu, "0.85"},
      {"the Undo button", Road::kButton, "0.95"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    const std::string firstBefore = Field(*doc, first, "Resistance");
    const std::string secondBefore = Field(*doc, second, "Resistance");
    const std::string secondShown = Shown(*input, 2, resistance);
    TypeInto(*input, 1, resistance, c.changed);
    ASSERT_EQ(Field(*doc, first, "Resistance"), c.changed);
    const int changes = doc->GetUndoRedo()->GetUndoCount();
    input->SetCurrentCell(2, resistance);
    Pump();
    wxUIActionSimulator().Text("0.0777");
    ASSERT_TRUE(PumpUntil([&] { return input->IsEditing() && input->GetEditText() == "0.0777"; }));
    EXPECT_EQ(MenuLabel(ID_EDIT_UNDO), "Undo Change Branch");

    undo(c.road);
    EXPECT_TRUE(
        PumpUntil([&] { return !input->IsEditing() && doc->GetUndoRedo()->GetRedoCount() == 1; }));
    Settle();
    EXPECT_EQ(Shown(*input, 2, resistance), secondShown);
    EXPECT_EQ(Field(*doc, second, "Resistance"), secondBefore);
    EXPECT_EQ(Field(*doc, first, "Resistance"), c.changed) << "row 1's change was undone too";
    EXPECT_EQ(doc->GetUndoRedo()->GetUndoCount(), changes);
    EXPECT_EQ(MenuLabel(ID_EDIT_REDO), "Redo Change Branch");

    // The next Undo undoes row 1's change.
    undo(c.road);
    EXPECT_TRUE(PumpUntil([&] { return Field(*doc, first, "Resistance") == firstBefore; }));
    EXPECT_EQ(Field(*doc, second, "Resistance"), secondBefore);
    // Redo twice: row 1's change, then the value typed.
    ASSERT_TRUE(FocusOn(*input)) << "the table did not get the keyboard";
    for (int i = 0; i < 2; ++i) wxUIActionSimulator().Char('Y', wxMOD_CONTROL);
    EXPECT_TRUE(PumpUntil([&] { return Field(*doc, second, "Resistance") == "0.0777"; }));
    EXPECT_EQ(Field(*doc, first, "Resistance"), c.changed);
    // Back as it was for the next road.
    for (int i = 0; i < 2; ++i) wxUIActionSimulator().Char('Z', wxMOD_CONTROL);
    EXPECT_TRUE(PumpUntil([&] { return Field(*doc, first, "Resistance") == firstBefore; }));
    Settle();
    EXPECT_TRUE(shownDialogs.empty());
  }
}

// Used to: after a run that could not be written the model answers no read either, and a value
// typed into a cell then showed the engine's message twice for the one change (the store, then
// the end of its batch).
TEST_F(BranchViewsTest, AfterARunThatCannotBeWrittenACellTypedTellsTheFaultOnce) {
  CTableViewWindow* input = StartOnBranchInput();
  ASSERT_NE(input, nullptr);
  auto* doc = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  ASSERT_NE(doc, nullptr);
  auto& view = dynamic_cast<CBranchInputView&>(input->GetTableView());
  const int resistance = view.FindColumnByName("Resistance");
  ASSERT_EQ(Field(*doc, loop_.middle, "Resistance"), "1.0");
  {
    FileSizeLimit nothing(0);
    RunThatCannotBeWritten();
    // From here each message is answered as a user who does not want it (and counted).
    CloseUnscriptedDialogs();
    TypeInto(*input, 2, resistance, "2.5");
    Pump();
  }
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_NE(shownDialogs[0].message.find("disk I/O error"), std::string::npos)
      << shownDialogs[0].message;
  // Room again: the table takes the value.
  shownDialogs.clear();
  TypeInto(*input, 2, resistance, "2.5");
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(Field(*doc, loop_.middle, "Resistance"), "2.5");
}

// Used to: a change that could not be written at all (no byte of the working copy could be
// written) closed the model's tables as it was rolled back, so Branch Input showed empty cells,
// even once there was room again, until the model was saved or opened again.
TEST_F(BranchViewsTest, AChangeThatCouldNotBeWrittenAtAllUsedToEmptyTheTable) {
  CTableViewWindow* input = StartOnBranchInput();
  ASSERT_NE(input, nullptr);
  auto* doc = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  ASSERT_NE(doc, nullptr);
  auto& view = dynamic_cast<CBranchInputView&>(input->GetTableView());
  const int resistance = view.FindColumnByName("Resistance");
  auto cells = [&] {
    std::vector<std::vector<std::string>> shown;
    for (int row = 1; row <= input->GetNumberRows(); ++row) {
      shown.emplace_back();
      for (int col = 1; col <= input->GetNumberCols(); ++col)
        shown.back().push_back(Shown(*input, row, col));
    }
    return shown;
  };
  ASSERT_EQ(input->GetNumberRows(), 4);
  ASSERT_EQ(Field(*doc, loop_.middle, "Resistance"), "1.0");
  const std::vector<std::vector<std::string>> before = cells();
  // A resistance typed, then a branch added, each while no byte can be written: each says it was
  // not written, and the table shows the model's rows as the file holds them once the database
  // answers again, but for the resistance typed, which stays in its cell (and is said not stored
  // again before the branch is added).
  std::vector<std::vector<std::string>> kept = before;
  kept[1][resistance - 1] = "2.5";
  const std::vector<std::function<void()>> changes = {
      [&] { TypeInto(*input, 2, resistance, "2.5"); }, [&] { Command(ID_ADD_BRANCH); }};
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    shownDialogs.clear();
    const std::size_t boxes = i + 1;
    {
      FileSizeLimit nothing(0);
      for (std::size_t box = 0; box < boxes; ++box) AnswerNextDialog(wxID_OK);
      changes[i]();
    }
    ASSERT_EQ(shownDialogs.size(), boxes);
    EXPECT_NE(shownDialogs[0].message.find("disk I/O error"), std::string::npos)
        << shownDialogs[0].message;
    EXPECT_EQ(shownDialogs[0].message.rfind("The value \"2.5\" typed into the table", 0), 0u)
        << shownDialogs[0].message;
    input->ForceRefresh();
    Pump();
    SaveSnapshot(&Frame(), "branch-input-after-a-change-not-written-" + std::to_string(i + 1));
    EXPECT_EQ(input->GetNumberRows(), 4);
    EXPECT_EQ(cells(), kept);
    EXPECT_EQ(Field(*doc, loop_.middle, "Resistance"), "1.0");
    EXPECT_EQ(doc->Branches().GetBranchCount(), 4);
  }
  // It takes the change now, and the model saves.
  shownDialogs.clear();
  TypeInto(*input, 2, resistance, "2.5");
  EXPECT_EQ(Field(*doc, loop_.middle, "Resistance"), "2.5");
  EXPECT_EQ(Atof(Shown(*input, 2, resistance)), 2.5);
  Command(ID_FILE_SAVE);
  EXPECT_TRUE(shownDialogs.empty());
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(QueryFileText(dir_ / "mine.gmd", "SELECT Resistance FROM BranchData WHERE BranchID = " +
                                                 FormatInt(loop_.middle)),
            "2.5");
}

// The list opens with no row chosen and Select Branch off (a row used to open chosen). The button
// goes by the row's junctions: the row of a branch from 0 to 0 finds that branch and turns it on,
// and pressing it selects nothing, since the views find a branch by junctions above 0.
TEST_F(BranchViewsTest, SelectBranchGoesByTheJunctionsOfTheChosenRow) {
  Start();
  CGalvwinDoc* doc = OpenMine(true);
  ASSERT_NE(doc, nullptr);
  Command(ID_VIEW_BRANCH_INPUT);
  CTableViewWindow* input = ActiveTable();
  ASSERT_NE(input, nullptr);
  Command(ID_EXECUTE_SIMULATION);
  ASSERT_TRUE(PumpUntil([&] { return OpenErrorList() != nullptr; }));
  CErrorListDlg* errors = OpenErrorList();
  auto* list = errors->Control<wxListBox>(CErrorListDlg::kList);
  auto* select = errors->Control<wxButton>(CErrorListDlg::kSelectBranch);
  ASSERT_TRUE(list && select);
  Settle();
  EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
  EXPECT_FALSE(select->IsEnabled());
  SaveSnapshot(errors, "error-list-opened");
  int unjoinedRow = wxNOT_FOUND, isolatedRow = wxNOT_FOUND;
  for (unsigned i = 0; i < list->GetCount(); ++i) {
    const std::string text = list->GetString(i).utf8_string();
    if (text.find("0 to 0") != std::string::npos) unjoinedRow = static_cast<int>(i);
    if (text.find("5 to 6") != std::string::npos) isolatedRow = static_cast<int>(i);
  }
  ASSERT_NE(unjoinedRow, wxNOT_FOUND);
  ASSERT_NE(isolatedRow, wxNOT_FOUND);
  // The row of the branch without junctions: on, and pressing it changes nothing in the views.
  auto& inputView = dynamic_cast<CBranchInputView&>(input->GetTableView());
  input->SetGridCursor(inputView.FindRowByRecordID(isolated_) == 1 ? 1 : 0, 1);
  Settle();
  const int cursor = input->GetGridCursorRow();
  ChooseRow(*list, unjoinedRow);
  EXPECT_TRUE(select->IsEnabled());
  SaveSnapshot(errors, "error-list-branch-without-junctions");
  ClickButton(*select);
  Settle();
  EXPECT_EQ(input->GetGridCursorRow(), cursor);
  // A branch's row: on (the drawing views mark the branch; the table takes it as a repaint).
  ChooseRow(*list, isolatedRow);
  ASSERT_TRUE(select->IsEnabled());
  ASSERT_NE(cursor, inputView.FindRowByRecordID(isolated_) - 1);
  ClickButton(*select);
  Settle();
  EXPECT_EQ(input->GetGridCursorRow(), cursor);
  // The row of the branch the run added to the atmosphere: no branch of the model runs between
  // its junctions, so the button goes off.
  for (unsigned i = 0; i < list->GetCount(); ++i) {
    if (static_cast<int>(i) == unjoinedRow || static_cast<int>(i) == isolatedRow) continue;
    ChooseRow(*list, static_cast<int>(i));
    EXPECT_FALSE(select->IsEnabled()) << list->GetString(i).utf8_string();
  }
  errors->Close();
  Pump();
}

TEST_F(BranchViewsTest, FindBranchLooksForTheNextBranchAtAJunction) {
  CTableViewWindow* input = StartOnBranchInput();
  ASSERT_NE(input, nullptr);
  input->SetCurrentCell(1, 3);
  HandleNextDialog(
      [](wxDialog& dialog) {
        auto* from = dialog.FindWindow(WxId(find_ids::kFrom));
        auto* to = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(WxId(find_ids::kTo)));
        auto* toLabel = dialog.FindWindow(WxId(find_ids::kToLabel));
        auto* junction =
            dynamic_cast<wxRadioButton*>(dialog.FindWindow(WxId(find_ids::kByFromJunction)));
        ASSERT_TRUE(from && to && toLabel && junction);
        EXPECT_EQ(dynamic_cast<wxTextCtrl*>(from)->GetValue(), "1");
        EXPECT_EQ(to->GetValue(), "10000");
        EXPECT_TRUE(to->IsEnabled());
        dynamic_cast<wxTextCtrl*>(from)->SetValue("3");
        junction->SetValue(true);
        wxCommandEvent picked(wxEVT_RADIOBUTTON, junction->GetId());
        picked.SetEventObject(junction);
        junction->ProcessWindowEvent(picked);
        EXPECT_FALSE(to->IsEnabled());
        EXPECT_FALSE(toLabel->IsEnabled());
        SaveSnapshot(&dialog, "find-branch-dialog");
        PressButton(dialog, wxID_OK);
      },
      "");
  Command(ID_FIND_BRANCH);
  // From the first branch (1-2) on, the next at junction 3 is 2-3, in row 2.
  EXPECT_EQ(input->GetGridCursorRow(), 1);
  // Go to Branch, preset with the current row's branch.
  HandleNextDialog(
      [&](wxDialog& dialog) {
        auto* number = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(WxId(find_ids::kBranchNumber)));
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->GetValue().utf8_string(), FormatInt(loop_.middle));
        number->SetValue(wxString::FromUTF8(FormatInt(isolated_)));
        SaveSnapshot(&dialog, "go-to-branch-dialog");
        PressButton(dialog, wxID_OK);
      },
      "");
  Command(ID_GOTO_BRANCH);
  EXPECT_EQ(input->GetGridCursorRow(), 3);

  // Find (a dialog beside the table) looks for the text in the cells as they are shown.
  input->SetCurrentCell(1, 1);
  Command(ID_EDIT_FIND);
  wxFindReplaceDialog* find = nullptr;
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<wxFindReplaceDialog*>(window); dialog && dialog->IsShown())
      find = dialog;
  ASSERT_NE(find, nullptr);
  SaveSnapshot(find, "find-dialog");
  wxFindDialogEvent search(wxEVT_FIND, find->GetId());
  search.SetFindString("2.00000");
  search.SetFlags(wxFR_DOWN);
  search.SetEventObject(find);
  find->ProcessWindowEvent(search);
  // The isolated branch's resistance, in row 4.
  EXPECT_EQ(input->GetGridCursorRow(), 3);
  find->Close();
  Pump();
}

// Go to Branch opened with the cursor before the number it shows, so that typing 4 gave "43":
// the number opens selected. A number that names no branch is passed over in silence.
TEST_F(BranchViewsTest, GoToBranchTakesTheNumberTypedAndPassesOverANumberOfNoBranch) {
  CTableViewWindow* input = StartOnBranchInput();
  ASSERT_NE(input, nullptr);
  input->SetCurrentCell(2, 3);
  Pump();
  HandleNextDialog(
      [&](wxDialog& dialog) {
        auto* number = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(WxId(find_ids::kBranchNumber)));
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->GetValue().utf8_string(), FormatInt(loop_.middle));
        long from = 0, to = 0;
        number->GetSelection(&from, &to);
        EXPECT_EQ(from, 0);
        EXPECT_EQ(to, number->GetLastPosition());
        SaveSnapshot(&dialog, "go-to-branch-dialog-opened");
        wxUIActionSimulator keys;
        keys.Text(FormatInt(isolated_).c_str());
        Settle();
        EXPECT_EQ(number->GetValue().utf8_string(), FormatInt(isolated_));
        SaveSnapshot(&dialog, "go-to-branch-dialog-typed");
        PressButton(dialog, wxID_OK);
      },
      "");
  Command(ID_GOTO_BRANCH);
  EXPECT_EQ(input->GetGridCursorRow(), 3);
  EXPECT_TRUE(shownDialogs.size() == 1u);

  HandleNextDialog(
      [](wxDialog& dialog) {
        auto* number = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(WxId(find_ids::kBranchNumber)));
        ASSERT_NE(number, nullptr);
        number->SetValue("99");
        PressButton(dialog, wxID_OK);
      },
      "");
  Command(ID_GOTO_BRANCH);
  Settle();
  // The dialog alone was shown: no message follows it, and the cursor stays where it was.
  EXPECT_EQ(shownDialogs.size(), 2u);
  EXPECT_EQ(input->GetGridCursorRow(), 3);
}

// The template data dialog of New Template from Branch opens as the branch dialog does: the focus
// in the description, no text selected, so that what is typed at once goes into the description
// and the template keeps its placeholder name. It once opened with the focus in the name, its text
// selected; before that the name showed selected while the focus was in the description.
TEST_F(BranchViewsTest, NewTemplateFromBranchOpensWithTheFocusInTheDescription) {
  CTableViewWindow* input = StartOnBranchInput();
  ASSERT_NE(input, nullptr);
  CGalvwinDoc* doc = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  ASSERT_NE(doc, nullptr);
  // A description to select: the template takes the branch's.
  doc->GetDatabase()->Execute("UPDATE BranchData SET Description = 'Main intake'");
  input->SetCurrentCell(2, 3);
  Pump();
  std::string name;
  std::string description;
  HandleNextDialog(
      [&](wxDialog& dialog) {
        auto* nameText =
            dynamic_cast<wxTextCtrl*>(dialog.FindWindow(WxId(airway_ids::kTemplateName)));
        auto* shown = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(WxId(airway_ids::kDescription)));
        if (nameText != nullptr && shown != nullptr) {
          name = nameText->GetValue().utf8_string();
          description = shown->GetValue().utf8_string();
          EXPECT_FALSE(name.empty());
          EXPECT_EQ(description, "Main intake");
          // The focus reaches the description when the window system gets to it; what the
          // dialog selects meanwhile is taken once the windows have settled with the focus there.
          EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == shown; }));
          Settle();
          EXPECT_EQ(wxWindow::FindFocus(), shown);
          EXPECT_EQ(SelectedTexts(dialog), std::vector<std::string>{});
          SaveSnapshot(&dialog, "template-data-from-branch-opened");
          wxUIActionSimulator keys;
          keys.Text("Wet ");
          EXPECT_TRUE(PumpUntil([&] { return shown->GetValue() == "Wet " + description; }));
          EXPECT_EQ(nameText->GetValue().utf8_string(), name);
        } else {
          ADD_FAILURE() << "the dialog has no name or description field";
        }
        PressButton(dialog, wxID_OK);
      },
      "");
  Command(ID_TEMPLATE_FROM_BRANCH);
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(QueryText(*doc->GetDatabase(), "SELECT [Template Name] FROM BranchTemplateData"), name);
  EXPECT_EQ(QueryText(*doc->GetDatabase(), "SELECT [Description] FROM BranchTemplateData"),
            "Wet " + description);
}

// The table's window switches the main frame's bars with the frame frozen: after moving to the
// table, to the model information form and back, no window is left frozen, the table's bars are
// shown, and the table and its bars draw again when asked to.
TEST_F(BranchViewsTest, SwitchingToTheTableLeavesNoWindowFrozen) {
  CTableViewWindow* input = StartOnBranchInput();
  ASSERT_NE(input, nullptr);
  Command(ID_VIEW_MODEL_INFORMATION);
  ASSERT_EQ(ActiveTable(), nullptr);
  Command(ID_VIEW_BRANCH_INPUT);
  ASSERT_EQ(ActiveTable(), input);
  CMainFrame& main = Frame();
  wxWindow* bar = main.GetBar(IDR_FILTERBAR);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(main.IsBarShown(IDR_FILTERBAR));
  for (wxWindow* window :
       {static_cast<wxWindow*>(&main), static_cast<wxWindow*>(input), input->GetGridWindow(), bar})
    EXPECT_FALSE(window->IsFrozen());
  // Counted where the handlers may still run after the test (the windows outlive it).
  auto cellPaints = std::make_shared<int>(0), barPaints = std::make_shared<int>(0);
  input->GetGridWindow()->Bind(wxEVT_PAINT, [cellPaints](wxPaintEvent& event) {
    ++*cellPaints;
    event.Skip();
  });
  bar->Bind(wxEVT_PAINT, [barPaints](wxPaintEvent& event) {
    ++*barPaints;
    event.Skip();
  });
  input->GetGridWindow()->Refresh();
  bar->Refresh();
  Pump();
  EXPECT_GT(*cellPaints, 0);
  EXPECT_GT(*barPaints, 0);
  SaveSnapshot(&main, "branch-input-after-switching-back");
}

// Mended fault: one Return on a new branch's end to itself, or on one that reverses a branch, opened
// two identical questions at once (the box took the focus from the cell's editor, which closed on
// its own and handed its text over to be checked again); No in one and Yes in the other stored the
// branch refused, and the editor opened again.
TEST_F(BranchViewsTest, OneReturnOnADoubtfulBranchEndAsksOnceAndNoKeepsItOut) {
  // Under a window manager, which gives a box the focus as a desktop does.
  UseTestDisplay();
  const WindowManager manager(dir_ / "window-manager");
  if (manager.Error().find("not start") != std::string::npos) GTEST_SKIP() << manager.Error();
  ASSERT_EQ(manager.Error(), "");
  CTableViewWindow* input = StartOnBranchInput();
  ASSERT_NE(input, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return Frame().IsActive(); }, 10000));
  auto* doc = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  ASSERT_NE(doc, nullptr);
  auto& view = dynamic_cast<CBranchInputView&>(input->GetTableView());
  const int from = view.FindColumnByName("From");
  const int to = view.FindColumnByName("To");
  const auto cursorAt = [&](int row, int col) {
    int r = 0, c = 0;
    return input->GetCurrentCell(r, c) && r == row && c == col;
  };
  const auto editorHasFocus = [&] {
    if (!input->IsEditing()) return false;
    wxGridCellEditor* editor =
        input->GetCellEditor(input->GetGridCursorRow(), input->GetGridCursorCol());
    wxWindow* control = editor->GetControl();
    editor->DecRef();
    wxWindow* focus = wxWindow::FindFocus();
    return focus != nullptr && control != nullptr &&
           (focus == control || control->IsDescendant(focus));
  };
  const struct {
    const char* name;
    const char* to;  // From is 3
    int answer;
    const char* asked;
    bool stored;
  } cases[] = {
      {"to itself, No", "3", wxID_NO, "A branch cannot start and end at the same junction.", false},
      {"to itself, Yes", "3", wxID_YES, "A branch cannot start and end at the same junction.",
       true},
      {"the other way round, No", "2", wxID_NO,
       "already joins these junctions in the other direction", false},
      {"the other way round, Yes", "2", wxID_YES,
       "already joins these junctions in the other direction", true},
  };
  wxUIActionSimulator sim;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Command(ID_ADD_BRANCH);
    const int row = input->GetNumberRows();
    ASSERT_EQ(row, static_cast<int>(view.m_rowRecordIDs.size()));
    const std::int32_t branch = view.m_rowRecordIDs[row - 1];
    // From 3 and Return: the cursor goes on to To.
    ASSERT_TRUE(FocusOn(*input)) << "the table did not get the keyboard";
    input->SetCurrentCell(row, from);
    Pump();
    sim.Text("3");
    ASSERT_TRUE(PumpUntil([&] { return input->IsEditing() && input->GetEditText() == "3"; }));
    sim.Char(WXK_RETURN);
    ASSERT_TRUE(PumpUntil([&] {
      return !input->IsEditing() && Field(*doc, branch, "From") == "3" && cursorAt(row, to);
    }));
    // To and Return: one question, answered.
    sim.Text(c.to);
    ASSERT_TRUE(PumpUntil([&] { return input->IsEditing() && input->GetEditText() == c.to; }));
    shownDialogs.clear();
    AnswerNextDialog(c.answer, c.answer == wxID_NO ? "branch-end-question" : "");
    sim.Char(WXK_RETURN);
    ASSERT_TRUE(PumpUntil([&] {
      return !shownDialogs.empty() &&
             (c.stored ? !input->IsEditing() && Field(*doc, branch, "To") == c.to
                       : editorHasFocus() && cursorAt(row, to));
    }));
    Pump();
    ASSERT_EQ(shownDialogs.size(), 1u);
    EXPECT_NE(shownDialogs[0].message.find(c.asked), std::string::npos) << shownDialogs[0].message;
    EXPECT_EQ(Field(*doc, branch, "To"), c.stored ? c.to : "0");
    if (c.stored) continue;
    // No: the refused value stays out of the model, in its editor, with the focus.
    EXPECT_TRUE(editorHasFocus());
    EXPECT_TRUE(cursorAt(row, to));
    EXPECT_EQ(input->GetEditText(), c.to);
    SaveSnapshot(&Frame(), "branch-end-refused");
    sim.Char(WXK_ESCAPE);
    ASSERT_TRUE(PumpUntil([&] { return !input->IsEditing(); }));
    Pump();
    EXPECT_EQ(shownDialogs.size(), 1u);
    EXPECT_EQ(Field(*doc, branch, "To"), "0");
  }
}

}  // namespace
}  // namespace galv::test
