// The fan-curve file's view in the running program: a real file opened with File Open, a curve
// appended through the curve editor with points typed into it, a row dragged to a new place, a
// row deleted, the file saved, closed and opened again; the older fan database imported with
// its command; the printed catalogue's pages; a name typed while the file cannot be written; a
// value being typed into the list kept by Save, Close and Exit, or taken back by Undo.
#include <fstream>
#include <string>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "windowkit/child_frame.h"
#include "windowkit/wx_ids.h"
#include "fantables/fan_curve_dialog_data.h"
#include "fancurves/fanfile_doc.h"
#include "fancurves/fanfile_print_layout.h"
#include "fancurves/ui/fan_curve_dlg.h"
#include "fancurves/ui/fan_curve_point_grid.h"
#include "fancurves/ui/fanfile_printout.h"
#include "fancurves/ui/fanfile_view_window.h"
#include "platform/resources/command_ids.h"
#include "tests/fancurves/legacy_fixtures.h"
#include "tests/support/file_faults.h"
#include "platform/text/number_text.h"
#include "tests/ui/print_to_file.h"
#include "tests/support/sql_query.h"
#include "tests/ui/fan_curve_files.h"
#include "tests/ui/shell_fixture.h"

namespace galv::test {
namespace {

using Names = std::vector<std::string>;
using Row = FanCurvePointGrid::Row;

class FanFileViewWindowTest : public ShellTest {
 protected:
  // A metric fan-curve file: Alpha, Beta and Gamma, then "Curve 4" and on, each with points
  // (10 m³/s at 3 kPa, 20 at 2.5, ...).
  std::filesystem::path CurveFile(const std::string& name, int curves = 3, int points = 2) {
    const std::filesystem::path path = dir_ / name;
    const char* const names[] = {"Alpha", "Beta", "Gamma"};
    std::vector<TestCurve> list;
    for (int c = 0; c < curves; ++c) {
      TestCurve curve{c < 3 ? names[c] : "Curve " + std::to_string(c + 1),
                      std::to_string(20 + 5 * c) + " deg",
                      "",
                      {}};
      for (int p = 0; p < points; ++p)
        curve.points.push_back(
            Row{std::to_string(10 * (p + 1)), FormatG(3 - p * 0.5, 6), "70", "", ""});
      list.push_back(std::move(curve));
    }
    MakeMetricFanCurveFile(path, list);
    return path;
  }
  ui::CFanFileViewWindow* OpenView(const std::filesystem::path& path) {
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    CDocumentBase* document = OnlyDocument();
    if (!document) return nullptr;
    const auto frames = App().GetFrames(*document);
    if (frames.size() != 1) return nullptr;
    frame_ = frames[0];
    auto* shell = dynamic_cast<ui::CFanFileShellView*>(frames[0]->GetView());
    return shell ? shell->Window() : nullptr;
  }
  static Names Shown(ui::CFanFileViewWindow& view) {
    Names names;
    for (int row = 0; row < view.GetNumberRows(); ++row)
      names.push_back(view.GetCellValue(row, 0).utf8_string());
    return names;
  }
  // Drags the row's header onto another row's, as a user reorders curves.
  void DragRow(ui::CFanFileViewWindow& view, int from, int to) {
    wxWindow* labels = view.GetGridRowLabelWindow();
    auto centre = [&](int row) {
      int x = 0, y = 0;
      const wxRect cell = view.CellToRect(row, 0);
      view.CalcScrolledPosition(0, cell.GetTop() + cell.GetHeight() / 2, &x, &y);
      return labels->ClientToScreen(wxPoint(view.GetRowLabelSize() / 2, y));
    };
    wxUIActionSimulator sim;
    sim.MouseMove(centre(from));
    Pump();
    sim.MouseDown();
    Pump();
    // The grid takes the row under the pointer when it first moves with the button down.
    const wxPoint start = centre(from), end = centre(to);
    sim.MouseMove(start + wxPoint(0, to < from ? -2 : 2));
    Pump();
    for (int step = 1; step <= 8; ++step) {
      sim.MouseMove(start + (end - start) * step / 8 - wxPoint(0, to < from ? 4 : -4));
      Pump();
    }
    sim.MouseUp();
    Pump();
    Pump();
  }

  // Types into a cell of the list (row and column from 1) and stays in it, the editor open.
  void TypeAndStay(ui::CFanFileViewWindow& view, int row, int col, const std::string& text) {
    EXPECT_TRUE(FocusOn(view)) << "the list did not get the keyboard";
    view.SetCurrentCell(row, col);
    Pump();
    wxUIActionSimulator().Text(text.c_str());
    EXPECT_TRUE(PumpUntil([&] { return view.IsEditing() && view.GetEditText() == text; }))
        << view.GetEditText();
  }
  // A field of the curve of that name as the closed file holds it.
  static std::string InFile(const std::filesystem::path& file, const std::string& curve,
                            const std::string& field) {
    return QueryFileText(file,
                         "SELECT [" + field + "] FROM FanCurveData WHERE Name = '" + curve + "'");
  }

  CChildFrame* frame_ = nullptr;
};

TEST_F(FanFileViewWindowTest, ACurveIsAddedReorderedDeletedAndTheFileKeepsItAll) {
  const std::filesystem::path file = CurveFile("curves.fdb");
  Start();
  ui::CFanFileViewWindow* view = OpenView(file);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Shown(*view), (Names{"Alpha", "Beta", "Gamma"}));
  EXPECT_EQ(frame_->GetTitle().utf8_string(), "curves.fdb - Fan Curves");
  EXPECT_EQ(view->GetColLabelValue(0).utf8_string(), "Fan\nName");

  // Append: the editor opens for a new curve; its name and points are typed.
  HandleNextDialog(
      [this](wxDialog& dialog) {
        auto& editor = dynamic_cast<ui::CFanCurveDlg&>(dialog);
        editor.Control<wxTextCtrl>(ui::CFanCurveDlg::IDC_NAME)->ChangeValue("Delta");
        ui::CFanCurveGrid* grid = editor.Grid();
        ASSERT_TRUE(FocusOn(*grid)) << "the curve editor's grid did not get the keyboard";
        grid->SetGridCursor(0, 0);
        Pump();
        wxUIActionSimulator sim;
        for (const char* cell : {"12", "2.2", "65"}) {
          sim.Text(cell);
          Pump();
          sim.Char(WXK_TAB);
          Pump();
        }
        SaveSnapshot(&dialog, "fanfile_view_new_curve_editor");
        PressButton(dialog, wxID_OK);
      },
      "");
  Command(ID_FAN_CURVE_ADD);
  EXPECT_EQ(Shown(*view), (Names{"Alpha", "Beta", "Gamma", "Delta"}));
  auto* doc = dynamic_cast<CFanfileDoc*>(OnlyDocument());
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(doc->IsModified());

  // Delta dragged to the top.
  DragRow(*view, 3, 0);
  EXPECT_EQ(Shown(*view), (Names{"Delta", "Alpha", "Beta", "Gamma"}));

  // Beta selected and deleted.
  view->SelectRow(2);
  Pump();
  Command(ID_FAN_CURVE_DELETE);
  EXPECT_EQ(Shown(*view), (Names{"Delta", "Alpha", "Gamma"}));
  SaveSnapshot(frame_, "fanfile_view");

  // Saved, closed, opened again: the same curves in the same order, Delta with its point.
  Command(ID_FILE_SAVE);
  EXPECT_FALSE(doc->IsModified());
  Command(ID_FILE_CLOSE);
  EXPECT_TRUE(App().GetDocuments().empty());
  view = OpenView(file);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Shown(*view), (Names{"Delta", "Alpha", "Gamma"}));
  doc = dynamic_cast<CFanfileDoc*>(OnlyDocument());
  std::vector<std::string> pressures, quantities, efficiencies, descriptions;
  ASSERT_TRUE(doc->GetPointStrings(view->FanView().m_rowRecordIDs[0], pressures, quantities,
                                   efficiencies, descriptions));
  EXPECT_EQ(quantities, (std::vector<std::string>{"12.00"}));
  EXPECT_EQ(pressures, (std::vector<std::string>{"2.200"}));
}

// The curves' air density and frequency, which the column catalogue does not hold, are headed
// by their names, whole in their headers.
TEST_F(FanFileViewWindowTest, TheAirDensityAndTheFrequencyAreHeadedByTheirNames) {
  Start();
  ui::CFanFileViewWindow* view = OpenView(CurveFile("units.fdb"));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetColLabelValue(3).utf8_string(), "Air Density");
  EXPECT_EQ(view->GetColLabelValue(4).utf8_string(), "Frequency");
  for (const std::string& cut : ColumnLabelsCutShort(*view)) ADD_FAILURE() << cut;
  SaveSnapshot(frame_, "fanfile_view_units");
}

TEST_F(FanFileViewWindowTest, TheOlderFanDatabaseIsImportedByItsCommand) {
  const std::filesystem::path file = CurveFile("import.fdb", 1);
  const std::filesystem::path old = dir_ / "older.fdb";
  {
    const Bytes bytes = OldFanDatabaseFile();
    std::ofstream out(old, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  Start();
  ui::CFanFileViewWindow* view = OpenView(file);
  ASSERT_NE(view, nullptr);
  // Cancelled: nothing.
  files_.pickAnswers.push_back({});
  Command(ID_IMPORT_FAN_DATABASE);
  EXPECT_EQ(Shown(*view), (Names{"Alpha"}));
  files_.pickAnswers.push_back(old);
  Command(ID_IMPORT_FAN_DATABASE);
  ASSERT_EQ(files_.picks.size(), 2u);
  EXPECT_EQ(files_.picks[0].title, "Specify Fan Database File");
  EXPECT_EQ(files_.picks[0].filter, "Fan Files (*.fdb)|*.fdb");
  EXPECT_FALSE(files_.picks[0].save);
  // The imported curve comes first until the file is listed again.
  EXPECT_EQ(Shown(*view), (Names{"Fan A - 1200 rpm", "Alpha"}));
  EXPECT_TRUE(OnlyDocument()->IsModified());

  // A fan-curve file of today's kind is refused with the reason, naming it.
  files_.pickAnswers.push_back(file);
  AnswerNextDialog(wxID_OK, "fanfile_import_refused");
  Command(ID_IMPORT_FAN_DATABASE);
  ASSERT_FALSE(shownDialogs.empty());
  EXPECT_NE(shownDialogs.back().message.find(file.string()), std::string::npos)
      << shownDialogs.back().message;
  EXPECT_EQ(view->GetNumberRows(), 2);
}

TEST_F(FanFileViewWindowTest, TheCatalogueTakesAsManyPagesAsItsCurvesNeed) {
  // Forty curves of three points: 10.5 lines and a line of space each.
  const std::filesystem::path file = CurveFile("many.fdb", 40, 3);
  Start();
  ui::CFanFileViewWindow* view = OpenView(file);
  ASSERT_NE(view, nullptr);
  view->FanView().ApplyPrintSettings();
  ui::FanFilePrintout printout(view->FanView(), 0, view->GetNumberRows() - 1);
  // A letter page at 72 dots per inch, drawn into a picture.
  wxBitmap page(612, 792);
  wxMemoryDC dc(page);
  PrepareOnALetterPage(printout, dc);
  const std::vector<int> counts(40, 3);
  // Margins of an inch, in the printout's units (the screen's pixels).
  const double perPoint = wxGetDisplayPPI().y / 72.0;
  const std::vector<int> expected =
      PaginateFanCurves(counts, printout.LineHeight(), static_cast<int>(72 * perPoint + 0.5),
                        static_cast<int>((792 - 72) * perPoint));
  ASSERT_GT(expected.size(), 2u);
  EXPECT_EQ(printout.PageStarts(), expected);
  EXPECT_TRUE(printout.OnPrintPage(1));
  EXPECT_FALSE(printout.HasPage(printout.PageCount() + 1));
  dc.SelectObject(wxNullBitmap);
  page.SaveFile(
      wxString::FromUTF8(
          (std::filesystem::path(GALV_SCREENSHOT_DIR) / "fanfile_printed_page.png").string()),
      wxBITMAP_TYPE_PNG);

  // Rows 3 to 5 selected: a print of the selection starts with the curve of row 3.
  view->SelectRow(2);
  view->SelectRow(3, true);
  view->SelectRow(4, true);
  int first = 0, last = 0;
  view->PrintRows(true, first, last);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(last, 4);
  ui::FanFilePrintout selection(view->FanView(), first, last);
  wxBitmap second(612, 792);
  wxMemoryDC secondDc(second);
  PrepareOnALetterPage(selection, secondDc);
  EXPECT_EQ(selection.LineHeight(), printout.LineHeight());
  EXPECT_EQ(selection.PageStarts(), (std::vector<int>{2}));
}

// Used to: while the file's working copy could not be written, a name typed into the list and
// Enter said "disk I/O error", and then the list's paint read the file, which answered no read:
// the engine's message came again from every paint, after every OK, without end, some boxes
// drawn blank (the list read its cells without the guard the model's tables have). The Enter
// says so once, the list draws what it can without a word, the name stays in its cell, a print
// of the list that cannot be read says so after the name's notice and leaves the file printed
// before as it was, and once the file can be written the same name is kept.
TEST_F(FanFileViewWindowTest, ANameTypedWhileTheFileCannotBeWrittenSaysSoOnce) {
  const std::filesystem::path file = CurveFile("curves.fdb");
  Start();
  ui::CFanFileViewWindow* view = OpenView(file);
  ASSERT_NE(view, nullptr);
  auto* doc = dynamic_cast<CFanfileDoc*>(OnlyDocument());
  ASSERT_NE(doc, nullptr);
  const std::filesystem::path printed = dir_ / "curves.pdf";
  std::ofstream(printed) << "the print before";
  const auto typeAndEnter = [&](const char* text) {
    EXPECT_TRUE(FocusOn(*view)) << "the list did not get the keyboard";
    view->SetCurrentCell(1, 1);
    Pump();
    wxUIActionSimulator sim;
    sim.Text(text);
    Pump();
    sim.Char(WXK_RETURN);
    Pump();
  };
  {
    ReadOnlyPath readOnly(doc->GetWorkingCopyPath());
    ASSERT_TRUE(readOnly.Active());
    AnswerNextDialog(wxID_OK, "fanfile_view_fault_message");
    typeAndEnter("Omega");
    // Drawn again while the file still cannot be written: nothing more is said.
    view->ForceRefresh();
    Pump();
    SaveSnapshot(frame_, "fanfile_view_fault");
    ASSERT_EQ(shownDialogs.size(), 1u);
    EXPECT_NE(shownDialogs[0].message.find("disk I/O error"), std::string::npos)
        << shownDialogs[0].message;
    // Ctrl+P: the name kept in its cell is said not stored again, and the catalogue cannot be
    // read.
    shownDialogs.clear();
    AnswerNextDialog(wxID_OK, "");
    AnswerNextDialog(wxID_OK, "");
    ToolkitPrintDialogAnswer answer(printed, "pdf", "");
    EXPECT_TRUE(FocusOn(*view)) << "the list did not get the keyboard";
    wxUIActionSimulator().Char('P', wxMOD_CONTROL);
    PumpUntil([&] { return shownDialogs.size() >= 2; }, 20000);
    Pump();
    ASSERT_EQ(shownDialogs.size(), 2u);
    EXPECT_EQ(shownDialogs[0].message.rfind("The value \"Omega\" typed", 0), 0u)
        << shownDialogs[0].message;
    EXPECT_NE(shownDialogs[1].message.find("Nothing was printed"), std::string::npos)
        << shownDialogs[1].message;
    EXPECT_NE(shownDialogs[1].message.find("disk I/O error"), std::string::npos)
        << shownDialogs[1].message;
    EXPECT_EQ(ReadWholeFile(printed), "the print before");
  }
  // The name typed stays in its cell until the file takes it.
  EXPECT_EQ(Shown(*view), (Names{"Omega", "Beta", "Gamma"}));
  shownDialogs.clear();
  typeAndEnter("Omega");
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(Shown(*view), (Names{"Omega", "Beta", "Gamma"}));
  EXPECT_TRUE(doc->IsModified());
}

// Mended fault: a value being typed into a cell of the list (a curve's comments, its setting)
// was not in the file that Ctrl+S, File > Save or the tool bar's Save wrote, and File > Close and
// Ctrl+Q then closed without a question: the value was gone.
TEST_F(FanFileViewWindowTest, AValueBeingTypedIntoTheListIsInTheFileSavedClosedOrLeft) {
  const std::filesystem::path file = CurveFile("typed.fdb");
  Start();
  ui::CFanFileViewWindow* view = OpenView(file);
  ASSERT_NE(view, nullptr);
  auto* doc = dynamic_cast<CFanfileDoc*>(OnlyDocument());
  ASSERT_NE(doc, nullptr);
  const int comments = view->FanView().FindColumnByName("Comments");
  const int setting = view->FanView().FindColumnByName("Fan Setting");
  ASSERT_GT(comments, 0);
  ASSERT_GT(setting, 0);
  enum class Road { kKey, kMenu, kButton };
  const struct {
    const char* how;
    Road road;
    int row;
    const char* curve;
    int col;
    const char* field;
    const char* typed;
  } cases[] = {
      {"Ctrl+S", Road::kKey, 1, "Alpha", comments, "Comments", "Rebuilt in May"},
      {"File > Save", Road::kMenu, 2, "Beta", setting, "Setting", "30 deg"},
      {"the Save button", Road::kButton, 3, "Gamma", comments, "Comments", "Spare"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    TypeAndStay(*view, c.row, c.col, c.typed);
    switch (c.road) {
      case Road::kKey: wxUIActionSimulator().Char('S', wxMOD_CONTROL); break;
      case Road::kMenu: Command(ID_FILE_SAVE); break;
      case Road::kButton: ClickBarButton(ID_FILE_SAVE); break;
    }
    EXPECT_TRUE(PumpUntil([&] { return InFile(file, c.curve, c.field) == c.typed; }))
        << InFile(file, c.curve, c.field);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(view->IsEditing());
    EXPECT_EQ(view->GetCellValue(c.row - 1, c.col - 1).utf8_string(), c.typed);
    EXPECT_TRUE(shownDialogs.empty());
  }

  // A value the list refuses (a setting longer than 20 characters) keeps its cell, and the file
  // is not written.
  TypeAndStay(*view, 1, setting, "twenty-five characters!!!");
  AnswerNextDialog(wxID_OK, "fanfile_typed_refused_on_save");
  Command(ID_FILE_SAVE);
  EXPECT_EQ(shownDialogs.size(), 1u);
  EXPECT_TRUE(view->IsEditing());
  EXPECT_EQ(InFile(file, "Alpha", "Setting"), "20 deg");
  shownDialogs.clear();
  view->CancelEdit();

  // File > Close asks to save what was typed, and Yes writes it.
  TypeAndStay(*view, 2, comments, "Closed");
  AnswerNextDialog(wxID_YES, "fanfile_typed_close_asks");
  Command(ID_FILE_CLOSE);
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_NE(shownDialogs[0].message.find("typed.fdb"), std::string::npos)
      << shownDialogs[0].message;
  EXPECT_TRUE(App().GetDocuments().empty());
  EXPECT_EQ(InFile(file, "Beta", "Comments"), "Closed");
  shownDialogs.clear();

  // So does Ctrl+Q with only the file open.
  view = OpenView(file);
  ASSERT_NE(view, nullptr);
  TypeAndStay(*view, 3, comments, "Left");
  AnswerNextDialog(wxID_YES);
  wxUIActionSimulator().Char('Q', wxMOD_CONTROL);
  EXPECT_TRUE(PumpUntil([&] { return App().GetMainFrame() == nullptr; }));
  EXPECT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(InFile(file, "Gamma", "Comments"), "Left");
}

// The file keeps no undo steps: Ctrl+Z does nothing while a value is being typed into the list
// (the Edit menu's Undo is off, as the next test shows); the typing stays, and Escape takes it
// back. (Undo used to take the typing back itself, as "Undo Typing".)
TEST_F(FanFileViewWindowTest, UndoWhileTypingDoesNothingAndTheTypingStays) {
  const std::filesystem::path file = CurveFile("undone.fdb");
  Start();
  ui::CFanFileViewWindow* view = OpenView(file);
  ASSERT_NE(view, nullptr);
  auto* doc = dynamic_cast<CFanfileDoc*>(OnlyDocument());
  ASSERT_NE(doc, nullptr);
  const int comments = view->FanView().FindColumnByName("Comments");
  TypeAndStay(*view, 1, comments, "Not kept");
  wxUIActionSimulator().Char('Z', wxMOD_CONTROL);
  Settle();
  EXPECT_TRUE(view->IsEditing());
  EXPECT_EQ(view->GetEditText(), "Not kept");
  EXPECT_FALSE(doc->IsModified());
  wxUIActionSimulator().Char(WXK_ESCAPE);
  EXPECT_TRUE(PumpUntil([&] { return !view->IsEditing(); }));
  EXPECT_EQ(view->GetCellValue(0, comments - 1).utf8_string(), "");
  EXPECT_EQ(InFile(file, "Alpha", "Comments"), "");
}

// The catalogue prints the file's curves. Used to: File > Print of a file without curves asked
// for a printer, stopped on the toolkit's assertion "GetPageInfo gives a null maxPage" and said
// the file printed into "could not be written (the print was stopped)". It says there is nothing
// to print and asks for nothing, by the menu and by the key alike.
TEST_F(FanFileViewWindowTest, AFileWithoutCurvesSaysThereIsNothingToPrint) {
  const std::filesystem::path file = CurveFile("empty.fdb", 0);
  Start();
  ui::CFanFileViewWindow* view = OpenView(file);
  ASSERT_NE(view, nullptr);
  const std::filesystem::path pdf = dir_ / "empty.pdf";
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Ctrl+P" : "File > Print");
    shownDialogs.clear();
    AnswerNextDialog(wxID_OK, byKey ? "" : "fanfile-nothing-to-print");
    ToolkitPrintDialogAnswer answer(pdf, "pdf", "");
    if (byKey) {
      EXPECT_TRUE(FocusOn(*view)) << "the view did not get the keyboard";
      wxUIActionSimulator().Char('P', wxMOD_CONTROL);
      PumpUntil([&] { return !shownDialogs.empty() || answer.Answered() > 0; }, 20000);
    } else {
      Command(ID_FILE_PRINT);
    }
    Pump();
    EXPECT_EQ(answer.Answered(), 0) << "a printer was asked for to print nothing";
    ASSERT_EQ(shownDialogs.size(), 1u);
    EXPECT_EQ(shownDialogs[0].message,
              "The file has no curves: its catalogue has nothing to print.");
    EXPECT_FALSE(std::filesystem::exists(pdf));
  }
}

// The Undo item of the list is off and reads "Undo" with its key, Ctrl+Z, whatever is typed (it
// used to read "Undo Typing" while a value was typed, and so again, greyed, once it was taken
// back, without its key).
TEST_F(FanFileViewWindowTest, TheUndoItemStaysOffWithItsKeyWhileAValueIsTyped) {
  const std::filesystem::path file = CurveFile("undo-item.fdb");
  Start();
  ui::CFanFileViewWindow* view = OpenView(file);
  ASSERT_NE(view, nullptr);
  // The Undo item as the menu shows it when it opens: its text, its key, whether it is on.
  const auto undoItem = [&] {
    frame_->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxMenuItem* item = frame_->GetMenuBar()->FindItem(WxId(ID_EDIT_UNDO));
    EXPECT_NE(item, nullptr);
    return item == nullptr
               ? std::string()
               : item->GetItemLabel().utf8_string() + (item->IsEnabled() ? " (on)" : " (off)");
  };
  EXPECT_EQ(undoItem(), "Undo\tCtrl+Z (off)");
  TypeAndStay(*view, 1, view->FanView().FindColumnByName("Comments"), "Not kept");
  EXPECT_EQ(undoItem(), "Undo\tCtrl+Z (off)");
  wxUIActionSimulator().Char(WXK_ESCAPE);
  EXPECT_TRUE(PumpUntil([&] { return !view->IsEditing(); }));
  EXPECT_EQ(undoItem(), "Undo\tCtrl+Z (off)");
}

}  // namespace
}  // namespace galv::test
