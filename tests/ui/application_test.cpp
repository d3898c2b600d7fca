// The program's start: without a model, with a model path, with SETDEFAULTS, without its resource
// module; and what a start leaves for the next one.
#include <algorithm>
#include <functional>

#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/cmndata.h>
#include <wx/dialog.h>
#include <wx/fileconf.h>
#include <wx/filehistory.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/statbmp.h>

#include "app/main_frame.h"
#include "app/printer_device.h"
#include "document/branch_area.h"
#include "windowkit/wx_ids.h"
#include "document/galvwin_doc.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/resource_tables.h"
#include "platform/resources/command_ids.h"
#include "tests/support/file_checks.h"
#include "tests/support/model_files.h"
#include "tests/ui/shell_fixture.h"

namespace galv::test {
namespace {

// The command ids of the main tool bar's buttons, separators left out.
std::vector<int> ToolIds(wxAuiToolBar* bar) {
  // ids keeps the bar's own order, so a comparison with ResourceToolIds checks the sequence of the
  // buttons as well as the set.
  std::vector<int> ids;
  for (size_t i = 0; i < bar->GetToolCount(); ++i)
    if (bar->FindToolByIndex(int(i))->GetKind() != wxITEM_SEPARATOR)
      ids.push_back(bar->FindToolByIndex(int(i))->GetId());
  return ids;
}

// Gives the wx ids of one tool bar resource in resource order. Entries with command 0 are dropped,
// to match the separators ToolIds skips, and WxId turns each resource command into the id the live
// bar uses; without it the two lists could not be compared.
std::vector<int> ResourceToolIds(unsigned kind) {
  std::vector<int> ids;
  for (const GalvResButton& button : LoadResToolbar(kind))
    if (button.command != 0) ids.push_back(WxId(button.command));
  return ids;
}

using ApplicationTest = ShellTest;

TEST_F(ApplicationTest, WithoutArgumentsTheFrameShowsTheMenusAndToolBarOfNoDocument) {
  Start();
  CMainFrame& frame = Frame();
  SaveSnapshot(&frame, "start-without-model");
  EXPECT_TRUE(frame.IsShown());
  EXPECT_EQ(frame.GetTitle(), "Galvwin");
  EXPECT_TRUE(App().GetDocuments().empty());
  EXPECT_EQ(frame.GetActiveChild(), nullptr);
  // IDR_MAINFRAME serves twice in this test: as the view kind when no child is active, and below
  // as the id of the main tool bar.
  EXPECT_EQ(frame.GetCurrentViewKind(), IDR_MAINFRAME);

  wxMenuBar* menus = frame.GetMenuBar();
  ASSERT_NE(menus, nullptr);
  // An ASSERT rather than an EXPECT, since the next check reads the menu at index 0.
  ASSERT_EQ(menus->GetMenuCount(), 3u);
  EXPECT_EQ(menus->GetMenuLabelText(0), "File");
  wxMenuItem* open = menus->FindItem(WxId(ID_FILE_OPEN));
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->GetItemLabelText(), "Open...");
  EXPECT_EQ(open->GetAccel() ? open->GetAccel()->ToString() : "", "Ctrl+O");
  EXPECT_EQ(menus->FindItem(WxId(ID_FILE_SAVE)), nullptr) << "nothing to save without a model";

  // The cast gives null both for a missing bar and for a bar of another class, so the one ASSERT
  // covers both before ToolIds uses the pointer.
  auto* toolbar = dynamic_cast<wxAuiToolBar*>(frame.GetBar(IDR_MAINFRAME));
  ASSERT_NE(toolbar, nullptr);
  EXPECT_EQ(ToolIds(toolbar), ResourceToolIds(IDR_MAINFRAME));
  EXPECT_TRUE(frame.IsBarShown(IDR_MAINFRAME));
  for (unsigned bar :
       {IDR_SCHEMATIC_LEVELBAR, IDR_SCHEMATIC_TOOLBAR, IDR_FILTERBAR,
        CMainFrame::kBranchResultsFilterBar, IDR_VISUAL_LEVELBAR, IDR_SCHEMATIC_TOOLBAR2,
        IDR_VISUAL_TOOLBAR, IDD_SCHEMATIC_RESULTBAR, IDD_VISUAL_RESULTBAR})
    EXPECT_FALSE(frame.IsBarShown(bar)) << bar;
  EXPECT_EQ(frame.GetStatusPaneCount(), 4);
  EXPECT_TRUE(frame.IsSorvaEnabled());
}

TEST_F(ApplicationTest, AModelNamedOnTheCommandLineOpensAndJoinsTheRecentFiles) {
  const std::filesystem::path model = ModelFile("mine.gmd");
  Start({model.string()});
  SaveSnapshot(&Frame(), "start-with-model");
  ASSERT_EQ(App().GetDocuments().size(), 1u);
  EXPECT_EQ(App().GetDocuments()[0]->GetPathName(), model);
  EXPECT_EQ(Frame().GetTitle(), "Galvwin - mine.gmd");
  // The model folder is the folder the program was started in, not the model's.
  EXPECT_EQ(Frame().GetModelFolder(), std::filesystem::current_path());
  EXPECT_FALSE(App().IsSetDefaults());
  // The count must hold before entry 0 is read; exactly one also shows that the open did not list
  // the model twice.
  ASSERT_EQ(App().GetRecentFiles().GetCount(), 1u);
  EXPECT_EQ(App().GetRecentFiles().GetHistoryFile(0), model.string());
  // The first run has to end before the second Start, so that the list checked below comes from
  // what was stored and not from memory.
  Stop();

  // The next start remembers the file in its menu.
  Start();
  ASSERT_EQ(App().GetRecentFiles().GetCount(), 1u);
  wxMenuItem* recent = Frame().GetMenuBar()->FindItem(WxId(ID_FILE_MRU_FILE1));
  ASSERT_NE(recent, nullptr);
  // Only the file's name is looked for, as the label may carry more text around it.
  EXPECT_NE(recent->GetItemLabelText().Find("mine.gmd"), wxNOT_FOUND);
}

TEST_F(ApplicationTest, SetDefaultsIsAKeywordOfTheLastParameterOnly) {
  const std::filesystem::path model = ModelFile("mine.gmd");
  // The third row has the keyword first and the model last: the flag stays off and one document
  // opens, so the leading word is not opened as a file. The fourth shows that case matters, the
  // last that a lone keyword with a dash is a switch and opens nothing.
  const struct {
    std::vector<std::string> parameters;
    bool setDefaults;
    size_t documents;
  } cases[] = {
      {{model.string(), "SETDEFAULTS"}, true, 1},
      {{model.string(), "/SETDEFAULTS"}, true, 1},
      {{"SETDEFAULTS", model.string()}, false, 1},
      {{model.string(), "setdefaults"}, false, 1},
      {{"-SETDEFAULTS"}, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.parameters));
    Start(c.parameters);
    EXPECT_EQ(App().IsSetDefaults(), c.setDefaults);
    EXPECT_EQ(App().GetDocuments().size(), c.documents);
    EXPECT_TRUE(shownDialogs.empty());
    // Each row needs a program of its own, or the flag and the documents of one row would show up
    // in the next.
    Stop();
  }
}

// A file that cannot be opened used to end the program at its start.
TEST_F(ApplicationTest, ALegacyTextModelNamedOnTheCommandLineIsImportedIntoANewModel) {
  const std::filesystem::path text = dir_ / "legacy.glw";
  // The import works on a copy in the test's folder, which leaves the shared fixture as it was.
  std::filesystem::copy_file(FixturesDir() / "textmodels" / "v1016.glw", text);
  Start({text.string()});
  const auto documents = App().GetDocuments();
  ASSERT_EQ(documents.size(), 1u);
  auto* model = dynamic_cast<CGalvwinDoc*>(documents[0]);
  ASSERT_NE(model, nullptr);
  // Its first window took the importer's mark: the model has no file of its own yet and is saved
  // under a new name.
  EXPECT_FALSE(model->IsImported());
  EXPECT_TRUE(model->GetPathName().empty());
  EXPECT_EQ(model->GetTitle(), "Untitled");
  // An empty new model would pass the path and title checks too; a branch shows that the text's
  // contents really came in.
  EXPECT_GT(model->Branches().GetBranchCount(), 0);
}

TEST_F(ApplicationTest, AModelThatFailsToOpenIsReportedAndTheProgramEnds) {
  // The answer is queued first because the box comes up inside StartFailing, which could not
  // return while the box waits.
  AnswerNextDialog(wxID_OK, "start-with-missing-model");
  EXPECT_EQ(StartFailing({(dir_ / "missing.gmd").string()}, {}), "");
  ASSERT_EQ(shownDialogs.size(), 1u);
  // rfind with position 0 is a starts-with test: the message may go on with a reason, which is not
  // checked.
  EXPECT_EQ(shownDialogs[0].message.rfind("The file could not be opened.", 0), 0u);
  EXPECT_EQ(wxTopLevelWindows.GetCount(), 0u);
}

TEST_F(ApplicationTest, ALoneBareSetDefaultsIsTheNameOfTheFileToOpen) {
  // A name without the model file's extension: the model document refuses it, and the start
  // fails.
  AnswerNextDialog(wxID_OK, "start-with-bare-setdefaults");
  EXPECT_EQ(StartFailing({"SETDEFAULTS"}, {}), "");
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(shownDialogs[0].message, LoadResString(863));
  EXPECT_EQ(wxTopLevelWindows.GetCount(), 0u);
}

TEST_F(ApplicationTest, WithoutItsResourceModuleTheStartEndsWithTheLoadersCode) {
  // Nothing creates this file, so the loader is given a path that does not exist.
  const std::filesystem::path missing = dir_ / "libgalvwinressr.so";
  const std::string failure = StartFailing({}, missing);
  EXPECT_EQ(failure, "Failed to load " + missing.string() + ", ErrorCode = 7E");
}

TEST_F(ApplicationTest, WithoutItsResourceModuleTheBoxHasAnOkButtonAndNoIcon) {
  const std::filesystem::path missing = dir_ / "libgalvwinressr.so";
  std::vector<int> buttons;
  int icons = 0;
  // The box is inspected while it is open, as its windows are gone by the time StartFailing
  // returns.
  HandleNextDialog(
      [&](wxDialog& dialog) {
        // A std::function held by name, because the lambda calls itself to walk down through the
        // children at every depth.
        std::function<void(wxWindow&)> look = [&](wxWindow& window) {
          if (dynamic_cast<wxStaticBitmap*>(&window)) ++icons;
          // Hidden buttons are passed over, so the list holds just what a user could press.
          if (auto* button = dynamic_cast<wxButton*>(&window); button && button->IsShown())
            buttons.push_back(button->GetId());
          for (wxWindow* child : window.GetChildren()) look(*child);
        };
        look(dialog);
        // The press comes last: it ends the dialog whose children were just walked.
        PressButton(dialog, wxID_OK);
      },
      "start-without-resource-module");
  // The third argument is what sets this call apart from the previous test's: here the failure is
  // also expected as a box, with the same text as the one returned.
  const std::string failure = StartFailing({}, missing, true);
  EXPECT_EQ(failure, "Failed to load " + missing.string() + ", ErrorCode = 7E");
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(shownDialogs[0].title, "Galvwin");
  EXPECT_EQ(shownDialogs[0].message, failure);
  EXPECT_EQ(buttons, std::vector<int>{wxID_OK});
  EXPECT_EQ(icons, 0);
}

TEST_F(ApplicationTest, TimerIdsCountFromOneAndTheConfigurationHasTheEditionsKey) {
  Start();
  // Each call moves the counter on, so these two checks depend on their order and on a fresh
  // start.
  EXPECT_EQ(App().NextTimerID(), 1);
  EXPECT_EQ(App().NextTimerID(), 2);
  EXPECT_EQ(App().GetRegistryKey(), "GalvPC 2003 SR");
  App().AddToRecentFileList(dir_ / "a.gmd");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "config" / "GalvPC 2003 SR.conf"));
}

TEST_F(ApplicationTest, APageSetupsPrinterBecomesThePrintDataOfTheApplication) {
  Start();
  // A reference, so what GetPrinterDevice writes into data lands in the application's own print
  // data.
  wxPrintData& data = App().GetPrintData();
  // Set before a printer is chosen, so the last check can show that taking over the printer's name
  // leaves the orientation alone.
  data.SetOrientation(wxLANDSCAPE);
  EXPECT_FALSE(GetPrinterDevice("", data));
  EXPECT_EQ(data.GetPrinterName(), "");
  EXPECT_TRUE(GetPrinterDevice("Plotter A0", data));
  EXPECT_EQ(data.GetPrinterName(), "Plotter A0");
  EXPECT_EQ(data.GetOrientation(), wxLANDSCAPE);
}

// A long message made its box as wide as the message's one line, past the edge of the screen: the
// text is broken between words into lines that fit.
TEST_F(ApplicationTest, ALongMessageIsBrokenIntoLinesThatFitTheScreen) {
  Start();
  std::string text =
      "/home/surveyor/models/north-mine/2009/ventilation-survey-of-may.gmd could "
      "not be opened.";
  // The first sentence has 88 characters and each repeat adds 51, which makes 394 in one line
  // without a break.
  for (int i = 0; i < 6; ++i) text += " The database engine gave a reason of its own here.";
  int width = 0;
  std::string shown;
  HandleNextDialog(
      [&](wxDialog& dialog) {
        width = dialog.GetSize().GetWidth();
        // The cast is to a reference and throws if some other kind of dialog comes up, so a wrong
        // box cannot pass unnoticed.
        shown = dynamic_cast<wxMessageDialogBase&>(dialog).GetMessage().utf8_string();
        PressButton(dialog, wxID_OK);
      },
      "long-message");
  Host().MessageBox(text, MB_OK | MB_ICONEXCLAMATION, 0);
  ASSERT_EQ(shownDialogs.size(), 1u);
  // The recorded message is the text as it was passed in, while shown holds the text with its line
  // breaks.
  EXPECT_EQ(shownDialogs[0].message, text);
  EXPECT_NE(shown.find('\n'), std::string::npos);
  std::string joined = shown;
  // Turning each break back into a space must give the original exactly: this fails if a word or
  // the path was split, or if a space was kept beside a break.
  std::replace(joined.begin(), joined.end(), '\n', ' ');
  EXPECT_EQ(joined, text);
  // width stays 0 if the handler never ran, and 0 would pass the upper limit below.
  EXPECT_GT(width, 0);
  // Multiplied before dividing to keep the integer result exact: a display 1920 wide allows 1440.
  EXPECT_LE(width, wxGetDisplaySize().GetWidth() * 3 / 4);
}

}  // namespace
}  // namespace galv::test
