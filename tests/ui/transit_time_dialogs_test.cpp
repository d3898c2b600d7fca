// The transit-time dialogs in the program's windows, on a real mine network (the Hongshagang
// No. 1 mine of tests/data/mine-networks) made into a model file, opened by File Open and
// simulated: a path calculated into the results grid with its error row joined, the grid's keys
// at its last cell, the missing-junctions dialog, the library of sequences, and what OK stores.
#include <filesystem>
#include <string>

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "dialogs/ui/transit_time_dialogs.h"
#include "document/galvwin_doc.h"
#include "document/update_batch.h"
#include "platform/text/number_text.h"
#include "platform/resources/command_ids.h"
#include "tests/support/mine_topology.h"
#include "tests/support/sql_query.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/editing_dialog_fixture.h"
#include "tests/views_support/mine_test_model.h"

namespace galv::test {
namespace {

namespace tid = transit_ids;

// The network's total airflow (m³/s), from the data's source note.
constexpr double kMineQuantity = 151.295;

class TransitTimeDialogTest : public EditingDialogTest {
 protected:
  // The mine as a metric model file: every edge a branch of its resistance; the nodes where the
  // published flows enter or leave joined to two surface junctions by branches without
  // resistance, and a fixed quantity of the mine's total from the outlets' junction back to the
  // inlets'. The data gives no airway sizes: every branch gets a length of 100 m to 220 m and a
  // cross-section of 8 m² to 12 m² by its edge number, so that each step has a time.
  std::filesystem::path MineModelFile() {
    const std::filesystem::path path = dir_ / "hongshagang.gmd";
    {
      BranchTestModel model;
      AddClosedMine(model, "A_hongshagang_1", kMineQuantity);
      model.doc().GetDatabase()->Execute(
          "UPDATE BranchData SET [Auto Length] = 0, [Auto Area] = 0, "
          "Length = 100 + 20 * (BranchID % 7), Area = 8 + (BranchID % 5)");
      EXPECT_TRUE(model.doc().OnSaveDocument(path));
    }
    return path;
  }

  // Starts the program, opens the mine and runs the simulation.
  CGalvwinDoc* OpenSimulatedMine() {
    const std::filesystem::path path = MineModelFile();
    Start();
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    auto* doc = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
    if (doc == nullptr) return nullptr;
    Command(ID_EXECUTE_SIMULATION);
    Pump();
    EXPECT_EQ(doc->IsModifiedSinceSimulation(), 0);
    return doc;
  }

  std::string Setting(CGalvwinDoc& doc, const std::string& name) {
    return QueryText(*doc.GetDatabase(),
                     "SELECT [Item Value] FROM MiscData WHERE [Item Name] = '" + name + "'");
  }

  // A key pressed on the grid as the user presses it, once the grid has the keyboard; handled
  // before the test goes on (the window system has delivered it, and the grid has done what it
  // does with it).
  static void Press(wxGrid& grid, int key, int modifiers = wxMOD_NONE) {
    ASSERT_TRUE(FocusOn(grid)) << "the grid did not get the keyboard";
    wxUIActionSimulator keys;
    keys.Char(key, modifiers);
    Settle();
  }
  // An entry of a list chosen with the mouse: a click (wxEVT_LISTBOX) or a double click.
  static void ChooseEntry(wxListBox& list, int entry, wxEventType how) {
    list.SetSelection(entry);
    wxCommandEvent event(how, list.GetId());
    event.SetEventObject(&list);
    event.SetInt(entry);
    list.ProcessWindowEvent(event);
  }
  static bool GridHasFocus(wxGrid& grid) {
    wxWindow* focus = wxWindow::FindFocus();
    return focus != nullptr && (focus == &grid || grid.IsDescendant(focus));
  }
};

TEST_F(TransitTimeDialogTest, APathOfTheSimulatedMineIsCalculatedIntoTheGrid) {
  CGalvwinDoc* doc = OpenSimulatedMine();
  ASSERT_NE(doc, nullptr);
  // The path down the shaft and along the main roadway, then a step from 8 to 10 that no branch
  // makes.
  const std::string path = "1,3,4,5,6,7,8,10";
  HandleNextDialog(
      [&](wxDialog& dialog) {
        auto& transit = static_cast<COKARTransTimeDlg&>(dialog);
        wxGrid& grid = *transit.Grid();
        EXPECT_EQ(grid.GetNumberRows(), 0);
        EXPECT_EQ(TextOf(dialog, tid::kTotalTime), "");
        Type(dialog, tid::kSequence, path);
        Type(dialog, tid::kComment, "main intake");
        Click(dialog, tid::kCalculate);
        ASSERT_EQ(grid.GetNumberRows(), 7);
        // The first step: the shaft, 1 -> 3, computed with its time.
        EXPECT_EQ(grid.GetCellValue(0, 0), "1");
        EXPECT_EQ(grid.GetCellValue(0, 1), "3");
        EXPECT_EQ(grid.GetCellValue(0, 2), "107.60");
        EXPECT_NE(grid.GetCellValue(0, 5), "");
        int rows = 0, cols = 0;
        EXPECT_EQ(grid.GetCellSize(0, 2, &rows, &cols), wxGrid::CellSpan_None);
        int horizontal = 0, vertical = 0;
        grid.GetCellAlignment(0, 2, &horizontal, &vertical);
        EXPECT_EQ(horizontal, wxALIGN_RIGHT);
        // The last: no branch from 8 to 10, its text over the four value columns.
        EXPECT_EQ(grid.GetCellValue(6, 2), "Error -- branch not found");
        EXPECT_EQ(grid.GetCellSize(6, 2, &rows, &cols), wxGrid::CellSpan_Main);
        EXPECT_EQ(cols, 4);
        EXPECT_EQ(grid.GetCellSize(6, 5, &rows, &cols), wxGrid::CellSpan_Inside);
        grid.GetCellAlignment(6, 2, &horizontal, &vertical);
        EXPECT_EQ(horizontal, wxALIGN_LEFT);
        EXPECT_EQ(TextOf(dialog, tid::kTotalTime), "Error");
        EXPECT_EQ(grid.GetColLabelValue(5), "Time\n(s)");
        grid.SetGridCursor(0, 0);
        Picture(dialog, "transit-time-dialog");

        // At the last cell Enter stays in the grid and Tab leaves it.
        grid.SetGridCursor(6, 5);
        Press(grid, WXK_RETURN);
        EXPECT_TRUE(GridHasFocus(grid));
        EXPECT_EQ(grid.GetGridCursorRow(), 6);
        EXPECT_EQ(grid.GetGridCursorCol(), 5);
        Press(grid, WXK_TAB);
        EXPECT_FALSE(GridHasFocus(grid));
        // Tab elsewhere moves along the row, from its end to the next row.
        grid.SetGridCursor(0, 5);
        Press(grid, WXK_TAB);
        EXPECT_EQ(grid.GetGridCursorRow(), 1);
        EXPECT_EQ(grid.GetGridCursorCol(), 0);
        // A path without the error: a total of hours, minutes and seconds.
        Type(dialog, tid::kSequence, "1,3,4,5,6,7,8");
        Click(dialog, tid::kCalculate);
        EXPECT_EQ(grid.GetNumberRows(), 6);
        const std::string total = TextOf(dialog, tid::kTotalTime);
        EXPECT_EQ(total.size(), 8u) << total;
        EXPECT_EQ(total[2], ':');
        Picture(dialog, "transit-time-dialog-total");
        Click(dialog, 1);
      },
      "");
  Command(ID_TRANSIT_TIME);
  Pump();
  EXPECT_EQ(Setting(*doc, "CurrentSequenceList"), "1,3,4,5,6,7,8");
  EXPECT_EQ(Setting(*doc, "CurrentSequenceComments"), "main intake");
  EXPECT_TRUE(doc->IsModified());
}

TEST_F(TransitTimeDialogTest, MissingJunctionsAreListedInTheirOwnDialog) {
  CGalvwinDoc* doc = OpenSimulatedMine();
  ASSERT_NE(doc, nullptr);
  std::string listed;
  HandleNextDialog(
      [&](wxDialog& dialog) {
        Type(dialog, tid::kSequence, "1,3,900,4,950");
        // The missing-junctions dialog is modal over this one: clicked once the handler is done.
        dialog.CallAfter([&dialog] {
          Click(dialog, tid::kCalculate);
          EXPECT_EQ(static_cast<COKARTransTimeDlg&>(dialog).Grid()->GetNumberRows(), 0);
          Click(dialog, 2);
        });
      },
      "");
  HandleNextDialog(
      [&](wxDialog& dialog) {
        listed = TextOf(dialog, tid::kMissingJunctions);
        Picture(dialog, "junctions-not-found-dialog");
        Click(dialog, 1);
      },
      "");
  Command(ID_TRANSIT_TIME);
  Pump();
  EXPECT_EQ(listed, "900,950");
  // Cancelled: nothing stored but the settings' defaults.
  EXPECT_EQ(Setting(*doc, "CurrentSequenceList"), "");
}

TEST_F(TransitTimeDialogTest, TheSequenceLibraryIsEditedInItsDialogAndStoredAfterOK) {
  CGalvwinDoc* doc = OpenSimulatedMine();
  ASSERT_NE(doc, nullptr);
  std::string cancelLabel;
  HandleNextDialog(
      [&](wxDialog& dialog) {
        Type(dialog, tid::kSequence, "1,3,4");
        Type(dialog, tid::kComment, "shaft");
        dialog.CallAfter([&dialog, &cancelLabel] {
          Click(dialog, tid::kSequenceLists);
          cancelLabel = dialog.FindWindow(wxID_CANCEL)->GetLabel().utf8_string();
          EXPECT_EQ(TextOf(dialog, tid::kSequence), "5,6,7");
          EXPECT_EQ(TextOf(dialog, tid::kComment), "roadway");
          Picture(dialog, "transit-time-dialog-after-library");
          Click(dialog, 1);
        });
      },
      "");
  HandleNextDialog(
      [&](wxDialog& dialog) {
        auto* list = Control<wxListBox>(dialog, tid::kLibrary);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetCount(), 0u);
        EXPECT_EQ(TextOf(dialog, tid::kSequence), "1,3,4");
        // Three entries: the current one, the roadway, and the shaft again.
        Click(dialog, tid::kAdd);
        Type(dialog, tid::kSequence, "5,6,7");
        Type(dialog, tid::kComment, "roadway");
        Click(dialog, tid::kAdd);
        Type(dialog, tid::kSequence, "1,3");
        Type(dialog, tid::kComment, "shaft only");
        Click(dialog, tid::kAdd);
        ASSERT_EQ(list->GetCount(), 3u);
        // The last deleted: the new last one is selected.
        ChooseEntry(*list, 2, wxEVT_LISTBOX);
        Click(dialog, tid::kDelete);
        ASSERT_EQ(list->GetCount(), 2u);
        EXPECT_EQ(list->GetSelection(), 1);
        // A double click takes an entry over, and so does the button.
        ChooseEntry(*list, 0, wxEVT_LISTBOX_DCLICK);
        EXPECT_EQ(TextOf(dialog, tid::kSequence), "1,3,4");
        EXPECT_EQ(TextOf(dialog, tid::kComment), "shaft");
        ChooseEntry(*list, 1, wxEVT_LISTBOX);
        Click(dialog, tid::kTakeOver);
        EXPECT_EQ(TextOf(dialog, tid::kSequence), "5,6,7");
        EXPECT_EQ(TextOf(dialog, tid::kComment), "roadway");
        Picture(dialog, "sequence-lists-dialog");
        Click(dialog, 1);
      },
      "");
  Command(ID_TRANSIT_TIME);
  Pump();
  EXPECT_EQ(cancelLabel, "Close");
  EXPECT_EQ(Setting(*doc, "CurrentSequenceList"), "5,6,7");
  EXPECT_EQ(QueryText(*doc->GetDatabase(),
                      "SELECT group_concat([Sequence List] || '/' || Comments, ';') FROM "
                      "(SELECT * FROM OKARTTSequenceLists ORDER BY Row)"),
            "1,3,4/shaft;5,6,7/roadway");
}

}  // namespace
}  // namespace galv::test
