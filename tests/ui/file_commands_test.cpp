// File New, Open, Save, Save As, Close, the recent files, files dropped on the window, Exit and
// the about box, on real model files through the model document.
#include <wx/filehistory.h>
#include <fstream>
#include <utility>

#include <gtk/gtk.h>

#include <wx/choicdlg.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "app/about_dialog.h"
#include "windowkit/file_dialogs.h"
#include "windowkit/wx_dialog_host.h"
#include "windowkit/child_frame.h"
#include "app/file_drop_target.h"
#include "app/main_frame.h"
#include "windowkit/wx_ids.h"
#include "document/galvwin_doc.h"
#include "document/page_setup_dialog_data.h"
#include "fire/fire_dialog_data.h"
#include "document/select_units_dialog_data.h"
#include "gridkit/grid_strings.h"
#include "fancurves/fanfile_doc.h"
#include "platform/host/dialogs.h"
#include "platform/resources/command_ids.h"
#include "tests/support/file_checks.h"
#include "tests/support/model_files.h"
#include "tests/ui/shell_fixture.h"
#include "tests/ui/test_display.h"
#include "tests/ui/window_manager.h"

namespace galv::test {
namespace {

class FileCommandsTest : public ShellTest {
 protected:
  // The program asks these file dialogs until the answer ends, however the test ends; the
  // fixture's scripted ones again then.
  auto UseFileDialogs(IFileDialogs& dialogs) {
    struct Restore {
      CGalvwinApp& app;
      IFileDialogs& files;
      ~Restore() { app.SetFileDialogs(&files); }
    };
    App().SetFileDialogs(&dialogs);
    return Restore{App(), files_};
  }
  // Opens a file through the open dialog; answers the document opened last (null: none).
  CDocumentBase* OpenFile(const std::filesystem::path& path) {
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    return App().GetDocuments().empty() ? nullptr : App().GetDocuments().back();
  }
  CGalvwinDoc* Open(const std::filesystem::path& path) {
    return dynamic_cast<CGalvwinDoc*>(OpenFile(path));
  }
  // A change the model keeps: a setting in its working copy; the document is then modified.
  static void Change(CGalvwinDoc& doc, int value) {
    ASSERT_TRUE(doc.SetMiscInt("ShellTestValue", value, true));
    ASSERT_TRUE(doc.IsModified());
  }
  // The next File New makes a document of the kind at that position of the question.
  void ChooseNewKind(int position, const std::string& picture = "") {
    HandleNextDialog(
        [position](wxDialog& dialog) {
          auto* question = dynamic_cast<wxSingleChoiceDialog*>(&dialog);
          ASSERT_NE(question, nullptr);
          EXPECT_EQ(question->GetTitle(), "New");
          question->SetSelection(position);
          PressButton(dialog, wxID_OK);
        },
        picture);
  }
  // The next units question is answered with units (1 metric, 0 imperial).
  void AnswerUnits(int units, const std::string& picture = "") {
    HandleNextDialog(
        [units](wxDialog& dialog) {
          EXPECT_EQ(dialog.GetTitle(), "Units");
          auto* group = dynamic_cast<wxRadioBox*>(dialog.FindWindow(WxId(1212)));
          ASSERT_NE(group, nullptr);
          EXPECT_EQ(group->GetSelection(), 0) << "preset imperial";
          group->SetSelection(units);
          PressButton(dialog, wxID_OK);
        },
        picture);
  }
  static int StoredValue(CGalvwinDoc& doc) {
    int value = -1;
    doc.GetMiscInt("ShellTestValue", value, false);
    return value;
  }
};

TEST_F(FileCommandsTest, NewAsksTheUnitsAndMakesUntitledModelsEachInAFrame) {
  Start();
  ChooseNewKind(0, "file-new-kind");
  AnswerUnits(1, "file-new-units");
  Command(ID_FILE_NEW);
  ChooseNewKind(0);
  AnswerUnits(0);
  Command(ID_FILE_NEW);
  SaveSnapshot(&Frame(), "file-new");
  const auto documents = App().GetDocuments();
  ASSERT_EQ(documents.size(), 2u);
  EXPECT_EQ(dynamic_cast<CGalvwinDoc*>(documents[0])->GetUnits(), 1);
  EXPECT_EQ(dynamic_cast<CGalvwinDoc*>(documents[1])->GetUnits(), 0);
  EXPECT_EQ(documents[0]->GetTitle(), "Untitled");
  EXPECT_EQ(documents[1]->GetTitle(), "Untitled2");
  EXPECT_TRUE(documents[1]->GetPathName().empty());
  EXPECT_EQ(Frame().GetTitle(), "Galvwin - Untitled2");
  EXPECT_EQ(App().GetFrames(*documents[0]).size(), 1u);
  EXPECT_EQ(Frame().GetCurrentViewKind(), IDR_MODELTYPE);
}

TEST_F(FileCommandsTest, SaveAsWritesAModelFileThatOpensAgainWithTheChange) {
  const std::filesystem::path model = ModelFile("mine.gmd");
  Start();
  CGalvwinDoc* doc = Open(model);
  ASSERT_NE(doc, nullptr);
  Change(*doc, 42);
  files_.saveAnswers.push_back(dir_ / "copy");  // the extension is added
  Command(ID_FILE_SAVE_AS);
  const std::filesystem::path copy = dir_ / "copy.gmd";
  ASSERT_TRUE(std::filesystem::exists(copy));
  EXPECT_EQ(files_.saveFilters, std::vector<std::string>{"GalvPC 2009 Files (*.gmd) .gmd"});
  EXPECT_EQ(doc->GetPathName(), copy);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(Frame().GetTitle(), "Galvwin - copy.gmd");
  EXPECT_EQ(App().GetRecentFiles().GetHistoryFile(0), copy.string());

  Command(ID_FILE_CLOSE);  // not modified: no question
  EXPECT_TRUE(App().GetDocuments().empty());
  EXPECT_EQ(Frame().GetCurrentViewKind(), IDR_MAINFRAME);
  CGalvwinDoc* reopened = Open(copy);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(StoredValue(*reopened), 42);
  // The file it came from is as it was.
  CGalvwinDoc* original = Open(model);
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(StoredValue(*original), -1);
}

TEST_F(FileCommandsTest, SavingAnUntitledModelAsksForItsName) {
  Start();
  ChooseNewKind(0);
  AnswerUnits(1);
  Command(ID_FILE_NEW);
  CDocumentBase* doc = OnlyDocument();
  ASSERT_NE(doc, nullptr);
  files_.saveAnswers.push_back("");  // cancelled
  Command(ID_FILE_SAVE);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_TRUE(doc->GetPathName().empty());
  files_.saveAnswers.push_back(dir_ / "new.gmd");
  Command(ID_FILE_SAVE);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "new.gmd"));
  EXPECT_EQ(doc->GetPathName(), dir_ / "new.gmd");
  EXPECT_FALSE(doc->IsModified());
}

// Closing used to clear a modified model's flag and discard its changes without a word.
TEST_F(FileCommandsTest, ClosingAModifiedModelAsksToSaveIt) {
  const struct {
    int answer;
    bool staysOpen;
    int storedAfterwards;
  } cases[] = {
      {wxID_CANCEL, true, -1},
      {wxID_NO, false, -1},
      {wxID_YES, false, 7},
  };
  const std::filesystem::path model = ModelFile("mine.gmd");
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    CGalvwinDoc* doc = Open(model);
    ASSERT_NE(doc, nullptr);
    Change(*doc, 7);
    AnswerNextDialog(c.answer, c.answer == wxID_CANCEL ? "close-modified-model" : "");
    const std::string before = ReadBytes(model);
    const unsigned openKind = Frame().GetCurrentViewKind();
    ASSERT_NE(openKind, IDR_MAINFRAME);
    Command(ID_FILE_CLOSE);
    ASSERT_FALSE(shownDialogs.empty());
    EXPECT_EQ(shownDialogs.back().message, "Save the changes to mine.gmd?");
    EXPECT_EQ(App().GetDocuments().size(), c.staysOpen ? 1u : 0u);
    // A model that stays open keeps its tool bar; a closed one leaves the default one.
    EXPECT_EQ(Frame().GetCurrentViewKind(), c.staysOpen ? openKind : IDR_MAINFRAME);
    if (c.staysOpen) {
      EXPECT_TRUE(doc->IsModified());
      EXPECT_EQ(ReadBytes(model), before);
      AnswerNextDialog(wxID_NO);
      Command(ID_FILE_CLOSE);
      ASSERT_TRUE(App().GetDocuments().empty());
    }
    CGalvwinDoc* reopened = Open(model);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(StoredValue(*reopened), c.storedAfterwards);
    Command(ID_FILE_CLOSE);
    // The next case starts from the file as it was.
    ModelFile("mine.gmd");
  }
}

TEST_F(FileCommandsTest, AModelWhoseSaveFailsOnClosingStaysOpenWithItsChanges) {
  const std::filesystem::path model = ModelFile("mine.gmd");
  Start();
  CGalvwinDoc* doc = Open(model);
  ASSERT_NE(doc, nullptr);
  Change(*doc, 7);
  std::filesystem::remove(model);
  std::filesystem::create_directory(model);  // the target is now a folder: the save fails
  const unsigned openKind = Frame().GetCurrentViewKind();
  const std::size_t shownBefore = shownDialogs.size();
  AnswerNextDialog(wxID_YES);
  AnswerNextDialog(wxID_OK, "close-save-failed");
  Command(ID_FILE_CLOSE);
  ASSERT_EQ(shownDialogs.size(), shownBefore + 2);
  EXPECT_EQ(shownDialogs[shownBefore].message, "Save the changes to mine.gmd?");
  EXPECT_NE(shownDialogs[shownBefore + 1].message.find("could not be saved"), std::string::npos);
  EXPECT_EQ(App().GetDocuments().size(), 1u);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(Frame().GetCurrentViewKind(), openKind);
  AnswerNextDialog(wxID_NO);
  Command(ID_FILE_CLOSE);
  EXPECT_TRUE(App().GetDocuments().empty());
}

TEST_F(FileCommandsTest, ExitAsksForEachModifiedModelAndCancelKeepsTheProgram) {
  Start();
  CGalvwinDoc* doc = Open(ModelFile("mine.gmd"));
  ASSERT_NE(doc, nullptr);
  Change(*doc, 1);
  AnswerNextDialog(wxID_CANCEL);
  Command(ID_APP_EXIT);
  EXPECT_TRUE(Frame().IsShown());
  EXPECT_EQ(App().GetDocuments().size(), 1u);
  // No closes the model unsaved, and the program.
  AnswerNextDialog(wxID_NO);
  Command(ID_APP_EXIT);
  EXPECT_EQ(App().GetMainFrame(), nullptr);
  EXPECT_TRUE(App().GetDocuments().empty());
}

TEST_F(FileCommandsTest, AWindowOfAModelClosesAloneAndItsLastWindowAsks) {
  Start();
  CGalvwinDoc* doc = Open(ModelFile("mine.gmd"));
  ASSERT_NE(doc, nullptr);
  Command(ID_WINDOW_NEW);
  ASSERT_EQ(App().GetFrames(*doc).size(), 2u);
  Change(*doc, 1);
  Command(ID_WINDOW_CLOSE);  // another window stays: no question
  EXPECT_TRUE(shownDialogs.empty());
  EXPECT_EQ(App().GetFrames(*doc).size(), 1u);
  AnswerNextDialog(wxID_CANCEL);
  Command(ID_WINDOW_CLOSE);
  EXPECT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(App().GetDocuments().size(), 1u);
  AnswerNextDialog(wxID_NO);
  Command(ID_WINDOW_CLOSE);
  EXPECT_TRUE(App().GetDocuments().empty());
}

// Opening a model twice used to make a second working copy, and the later save of one
// overwrote the other's.
TEST_F(FileCommandsTest, AModelAlreadyOpenIsBroughtForwardNotOpenedTwice) {
  const std::filesystem::path model = ModelFile("mine.gmd");
  const std::filesystem::path other = ModelFile("other.gmd");
  Start();
  ASSERT_NE(Open(model), nullptr);
  ASSERT_NE(Open(other), nullptr);
  CDocumentBase* first = App().GetDocuments()[0];
  ASSERT_NE(Open(dir_ / "." / "mine.gmd"), nullptr);
  EXPECT_EQ(App().GetDocuments().size(), 2u);
  auto* active = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->GetDocument(), first);
  EXPECT_EQ(Frame().GetTitle(), "Galvwin - mine.gmd");
}

// Mended fault: Save As onto the file of another open model was taken without a word: both
// windows then had that file, File Open brought the old window forward, and its Save overwrote
// what had just been written.
TEST_F(FileCommandsTest, SaveAsOntoTheFileOfAnotherOpenModelIsRefusedNamingItsWindow) {
  const std::filesystem::path walk2 = ModelFile("walk2.gmd");
  const std::filesystem::path walk = ModelFile("walk.gmd");
  std::filesystem::create_directory(dir_ / "sub");
  std::filesystem::create_symlink(walk2, dir_ / "link.gmd");
  std::filesystem::create_hard_link(walk2, dir_ / "hard.gmd");
  Start();
  CGalvwinDoc* other = Open(walk2);
  ASSERT_NE(other, nullptr);
  Change(*other, 2);
  CGalvwinDoc* doc = Open(walk);
  ASSERT_NE(doc, nullptr);
  Change(*doc, 1);
  const std::string held = ReadBytes(walk2);
  // Every spelling of walk2.gmd is refused, and the dialog asks again (here cancelled).
  for (const std::filesystem::path& spelling :
       {walk2, dir_ / "sub" / ".." / "walk2.gmd", dir_ / "sub" / ".." / "walk2", dir_ / "link.gmd",
        dir_ / "hard.gmd"}) {
    SCOPED_TRACE(spelling.string());
    shownDialogs.clear();
    const int asked = files_.saveAsked;
    files_.saveAnswers = {spelling, ""};
    AnswerNextDialog(wxID_OK, spelling == walk2 ? "save-as-file-of-another-window" : "");
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(files_.saveAsked, asked + 2);
    ASSERT_EQ(shownDialogs.size(), 1u);
    EXPECT_NE(shownDialogs[0].message.find("is open in the window walk2.gmd"), std::string::npos)
        << shownDialogs[0].message;
    EXPECT_EQ(ReadBytes(walk2), held);
    EXPECT_EQ(doc->GetPathName(), walk);
    EXPECT_EQ(doc->GetTitle(), "walk.gmd");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(Frame().GetTitle(), "Galvwin - walk.gmd");
  }
  // Another name chosen after the refusal is taken.
  shownDialogs.clear();
  files_.saveAnswers = {walk2, dir_ / "walk3.gmd"};
  AnswerNextDialog(wxID_OK);
  Command(ID_FILE_SAVE_AS);
  EXPECT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(doc->GetPathName(), dir_ / "walk3.gmd");
  EXPECT_FALSE(doc->IsModified());
  EXPECT_EQ(ReadBytes(walk2), held);
  // Save As onto the model's own file, however spelt, is its Save.
  Change(*doc, 3);
  shownDialogs.clear();
  files_.saveAnswers = {dir_ / "sub" / ".." / "walk3.gmd"};
  Command(ID_FILE_SAVE_AS);
  EXPECT_TRUE(shownDialogs.empty());
  EXPECT_FALSE(doc->IsModified());
  // File Open of walk2.gmd brings the other window forward; it still has its own file, and
  // saves it.
  OpenFile(walk2);
  ASSERT_EQ(App().GetDocuments().size(), 2u);
  auto* active = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->GetDocument(), other);
  EXPECT_EQ(Frame().GetTitle(), "Galvwin - walk2.gmd");
  Command(ID_FILE_SAVE);
  EXPECT_FALSE(other->IsModified());
  Command(ID_FILE_CLOSE);
  Command(ID_FILE_CLOSE);
  ASSERT_TRUE(App().GetDocuments().empty());
  EXPECT_EQ(StoredValue(*Open(walk2)), 2);
  Command(ID_FILE_CLOSE);
  EXPECT_EQ(StoredValue(*Open(dir_ / "walk3.gmd")), 3);
}

TEST_F(FileCommandsTest, TheRecentFilesKeepTheLastFourAndReopenThem) {
  std::vector<std::filesystem::path> models;
  for (int i = 1; i <= 5; ++i) models.push_back(ModelFile("m" + std::to_string(i) + ".gmd"));
  Start();
  for (const auto& model : models) {
    ASSERT_NE(Open(model), nullptr);
    Command(ID_FILE_CLOSE);
  }
  wxFileHistory& recent = App().GetRecentFiles();
  ASSERT_EQ(recent.GetCount(), 4u);
  EXPECT_EQ(recent.GetHistoryFile(0), models[4].string());
  EXPECT_EQ(recent.GetHistoryFile(3), models[1].string());

  Command(ID_FILE_MRU_FILE1 + 2);  // m3.gmd
  ASSERT_NE(OnlyDocument(), nullptr);
  EXPECT_EQ(OnlyDocument()->GetPathName(), models[2]);
  EXPECT_EQ(recent.GetHistoryFile(0), models[2].string());
  Command(ID_FILE_CLOSE);

  // A file gone from the disk is reported and leaves the list.
  std::filesystem::remove(models[3]);
  size_t gone = 0;
  while (gone < recent.GetCount() && recent.GetHistoryFile(gone) != models[3].string()) ++gone;
  ASSERT_LT(gone, recent.GetCount());
  AnswerNextDialog(wxID_OK);
  Command(ID_FILE_MRU_FILE1 + gone);
  EXPECT_TRUE(App().GetDocuments().empty());
  EXPECT_EQ(recent.GetCount(), 3u);
  for (size_t i = 0; i < recent.GetCount(); ++i)
    EXPECT_NE(recent.GetHistoryFile(i), models[3].string());
}

// The open dialog as the window system's answers it: the file it answers with goes into the
// desktop's list of recently used files at once, before the program opens it.
class DesktopOpenDialog final : public ScriptedFileDialogs {
 public:
  bool AskOpenPath(std::filesystem::path& path) override {
    if (!ScriptedFileDialogs::AskOpenPath(path)) return false;
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    gtk_recent_manager_add_item(gtk_recent_manager_get_default(), uri);
    g_free(uri);
    return true;
  }
  bool AddsOpenedFileToRecentFiles() const override { return true; }
};

// How many times this program has put the file into the desktop's list of recently used files.
unsigned DesktopRegistrationsNow(const std::filesystem::path& file) {
  gchar* uri = g_filename_to_uri(file.c_str(), nullptr, nullptr);
  guint count = 0;
  if (GtkRecentInfo* info =
          gtk_recent_manager_lookup_item(gtk_recent_manager_get_default(), uri, nullptr)) {
    const gchar* exec = nullptr;
    time_t stamp = 0;
    if (!gtk_recent_info_get_application_info(info, g_get_application_name(), &exec, &count,
                                              &stamp))
      count = 0;
    gtk_recent_info_unref(info);
  }
  g_free(uri);
  return count;
}

// The same once the toolkit has added as many as expected (it asks the file system about a file
// first, in its own time), and a while more for one beyond them.
unsigned DesktopRegistrations(const std::filesystem::path& file, unsigned expected) {
  PumpUntil([&] { return DesktopRegistrationsNow(file) >= expected; }, 15000);
  Pump(1500);
  return DesktopRegistrationsNow(file);
}

// Fault: a file chosen in the window system's open dialog went into the desktop's list of recently
// used files twice, by the dialog and again by the program's list of recent files, which rewrote
// the user's whole list a second time on the way to the model's window.
TEST_F(FileCommandsTest, AFileChosenInTheDesktopsOpenDialogGoesIntoTheDesktopsListOnce) {
  const std::filesystem::path model = ModelFile("told-once.gmd");
  Start();
  DesktopOpenDialog desktop;
  const auto restore = UseFileDialogs(desktop);
  desktop.openAnswers.push_back(model);
  Command(ID_FILE_OPEN);
  ASSERT_NE(OnlyDocument(), nullptr);
  EXPECT_EQ(DesktopRegistrations(model, 1), 1u);
  EXPECT_EQ(App().GetRecentFiles().GetHistoryFile(0), model.string());
  Command(ID_FILE_CLOSE);
  // A file opened another way, here from the recent files of the File menu, still goes there.
  Command(ID_FILE_MRU_FILE1);
  ASSERT_NE(OnlyDocument(), nullptr);
  EXPECT_EQ(DesktopRegistrations(model, 2), 2u);
  Command(ID_FILE_CLOSE);
}

// Return on a path typed into the window system's open dialog pressed Open as a key held on it:
// the dialog answered only when the key was let go or a quarter of a second later, and the
// dialog, once it had looked the typed name up, pressed Open so again, waiting the quarter second
// in full (a typed path cost half a second more than a click on Open).
TEST_F(FileCommandsTest, OpenPressedFromTheKeyboardAnsweredOnlyAQuarterOfASecondLater) {
  const std::filesystem::path model = ModelFile("typed.gmd");
  Start();
  CWxFileDialogs desktop;
  const auto restore = UseFileDialogs(desktop);
  bool pressed = false, answeredAtOnce = false;
  // The dialog, answered from its own modal run once it is shown.
  class Answerer : public wxModalDialogHook {
   public:
    std::function<void(wxFileDialog&)> answer;
    int Enter(wxDialog* dialog) override {
      if (auto* files = dynamic_cast<wxFileDialog*>(dialog))
        files->CallAfter([this, files] { answer(*files); });
      return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
    ~Answerer() override { Unregister(); }
  } answerer;
  // The toolkit's file dialog passes the modal hook twice (its own ShowModal and the dialog's):
  // the second answer, run inside the first one's wait, is passed over. The dialog reads the
  // folder of the path given on its own; a loaded machine may take seconds.
  bool answering = false;
  answerer.answer = [&](wxFileDialog& files) {
    if (std::exchange(answering, true)) return;
    files.SetPath(wxString::FromUTF8(model.string()));
    const bool taken =
        PumpUntil([&] { return files.GetPath().utf8_string() == model.string(); }, 30000);
    GtkWidget* open =
        gtk_dialog_get_widget_for_response(GTK_DIALOG(files.m_widget), GTK_RESPONSE_ACCEPT);
    if (!taken || open == nullptr) {
      ADD_FAILURE() << "the dialog did not take the file: " << files.GetPath();
      files.EndModal(wxID_CANCEL);
      return;
    }
    // Open pressed as Return presses the default button (and as the dialog presses it itself),
    // no key let go.
    pressed = true;
    gtk_widget_activate(open);
    answeredAtOnce = !files.IsModal();
  };
  answerer.Register();
  Command(ID_FILE_OPEN);
  ASSERT_TRUE(pressed);
  EXPECT_TRUE(answeredAtOnce) << "the dialog waited before it answered";
  ASSERT_NE(OnlyDocument(), nullptr);
  EXPECT_EQ(OnlyDocument()->GetPathName(), model);
  Command(ID_FILE_CLOSE);
}

TEST_F(FileCommandsTest, AModelDroppedOnTheWindowOpens) {
  const std::filesystem::path model = ModelFile("dropped.gmd");
  Start();
  CFileDropTarget target;
  wxArrayString files;
  files.Add(wxString::FromUTF8(model.string()));
  EXPECT_TRUE(target.OnDropFiles(10, 10, files));
  Pump();
  ASSERT_NE(OnlyDocument(), nullptr);
  EXPECT_EQ(OnlyDocument()->GetPathName(), model);
}

TEST_F(FileCommandsTest, ACancelledOpenOpensNothingAndAFileOfTheWrongKindIsRefused) {
  Start();
  files_.openAnswers.push_back("");
  Command(ID_FILE_OPEN);
  EXPECT_TRUE(App().GetDocuments().empty());
  EXPECT_TRUE(shownDialogs.empty());

  // A file that is no database, named as a fan-curve file, is refused by that document.
  const std::filesystem::path fanFile = dir_ / "fans.fdb";
  { std::ofstream(fanFile) << "Not a database at all.\n"; }
  AnswerNextDialog(wxID_OK, "not-a-fan-curve-file");
  OpenFile(fanFile);
  EXPECT_TRUE(App().GetDocuments().empty());
  EXPECT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(App().GetRecentFiles().GetCount(), 0u);
}

TEST_F(FileCommandsTest, ANewFanCurveFileAsksItsUnitsAndSavesAsAFanCurveFile) {
  Start();
  ChooseNewKind(1);
  AnswerUnits(1, "units-question");
  Command(ID_FILE_NEW);
  auto* file = dynamic_cast<CFanfileDoc*>(OnlyDocument());
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->GetUnits(), 1);
  EXPECT_EQ(Frame().GetCurrentViewKind(), IDR_FANFILETYPE);
  files_.saveAnswers.push_back(dir_ / "curves");
  Command(ID_FILE_SAVE_AS);
  EXPECT_EQ(files_.saveFilters,
            std::vector<std::string>{"GalvPC 2009 Fan Curve Files (*.fdb) .fdb"});
  ASSERT_TRUE(std::filesystem::exists(dir_ / "curves.fdb"));
  Command(ID_FILE_CLOSE);
  auto* reopened = dynamic_cast<CFanfileDoc*>(OpenFile(dir_ / "curves.fdb"));
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetUnits(), 1);
}

TEST_F(FileCommandsTest, TheUnitsQuestionCancelledKeepsThePreset) {
  Start();
  SelectUnitsDialogData data;
  data.units = 1;
  HandleNextDialog(
      [](wxDialog& dialog) {
        dynamic_cast<wxRadioBox*>(dialog.FindWindow(WxId(1212)))->SetSelection(0);
        PressButton(dialog, wxID_CANCEL);
      },
      "");
  EXPECT_EQ(DoModalDialog(IDD_SELECT_UNITS, data), IDCANCEL);
  EXPECT_EQ(data.units, 1);
}

// The radio buttons inside a widget.
void CollectRadioButtons(GtkWidget* widget, std::vector<GtkWidget*>& buttons) {
  if (GTK_IS_RADIO_BUTTON(widget)) {
    buttons.push_back(widget);
  } else if (GTK_IS_CONTAINER(widget)) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* child = children; child != nullptr; child = child->next)
      CollectRadioButtons(GTK_WIDGET(child->data), buttons);
    g_list_free(children);
  }
}

// The radio buttons of a radio box, in the order of its options (null for an option not found).
std::vector<GtkWidget*> RadioButtonsOf(wxRadioBox& box) {
  std::vector<GtkWidget*> found;
  CollectRadioButtons(box.GetHandle(), found);
  std::vector<GtkWidget*> buttons(box.GetCount(), nullptr);
  for (unsigned i = 0; i < box.GetCount(); ++i)
    for (GtkWidget* button : found)
      if (box.GetString(i).utf8_string() == gtk_button_get_label(GTK_BUTTON(button)))
        buttons[i] = button;
  return buttons;
}

// Which option of the box has the keyboard focus of its window; -1 when none.
int FocusedOption(wxRadioBox& box) {
  GtkWidget* window = gtk_widget_get_toplevel(box.GetHandle());
  if (!GTK_IS_WINDOW(window)) return -1;
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window));
  const std::vector<GtkWidget*> buttons = RadioButtonsOf(box);
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i] != nullptr && buttons[i] == focus) return static_cast<int>(i);
  return -1;
}

// Mended fault: in the units question of File > New, Down moved the focus ring from Imperial to
// Metric but left Imperial chosen, and Enter then made an imperial model without a word.
TEST_F(FileCommandsTest, TheUnitsQuestionsArrowKeysChooseTheOptionTheyMoveTo) {
  // Under a window manager, which gives the question the keyboard as a desktop does.
  UseTestDisplay();
  const WindowManager manager(dir_ / "window-manager");
  if (manager.Error().find("not start") != std::string::npos) GTEST_SKIP() << manager.Error();
  ASSERT_EQ(manager.Error(), "");
  Start();
  ASSERT_TRUE(PumpUntil([&] { return Frame().IsActive(); }, 10000));
  const struct {
    const char* name;
    std::vector<int> keys;  // each moves the focus to, and chooses, the option after it
    std::vector<int> options;
    bool clickMetric;
    int units;
  } cases[] = {
      {"Down", {WXK_DOWN}, {1}, false, 1},
      {"Right", {WXK_RIGHT}, {1}, false, 1},
      {"Down and Up", {WXK_DOWN, WXK_UP}, {1, 0}, false, 0},
      {"Down and Space", {WXK_DOWN, ' '}, {1, 1}, false, 1},
      {"Space on the preset", {' '}, {0}, false, 0},
      {"a click on Metric", {}, {}, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChooseNewKind(0);
    const auto answer = [&](wxDialog& dialog) {
      auto* group = dynamic_cast<wxRadioBox*>(dialog.FindWindow(WxId(1212)));
      ASSERT_NE(group, nullptr);
      const std::vector<GtkWidget*> options = RadioButtonsOf(*group);
      ASSERT_EQ(options.size(), 2u);
      ASSERT_NE(options[0], nullptr);
      ASSERT_NE(options[1], nullptr);
      // The question opens with the focus on the preset, Imperial.
      ASSERT_TRUE(PumpUntil([&] { return dialog.IsActive() && FocusedOption(*group) == 0; }))
          << "active " << dialog.IsActive() << ", the focus on option " << FocusedOption(*group);
      wxUIActionSimulator sim;
      for (std::size_t i = 0; i < c.keys.size(); ++i) {
        sim.Char(c.keys[i]);
        const int option = c.options[i];
        EXPECT_TRUE(PumpUntil([&] {
          return FocusedOption(*group) == option && group->GetSelection() == option;
        })) << "key "
            << i << ": the focus on option " << FocusedOption(*group) << ", option "
            << group->GetSelection() << " chosen";
      }
      if (c.clickMetric) {
        GtkWidget* metric = options[1];
        GtkAllocation place;
        gtk_widget_get_allocation(metric, &place);
        int x = 0, y = 0;
        gdk_window_get_origin(gtk_widget_get_window(metric), &x, &y);
        sim.MouseMove(x + place.x + place.height / 2, y + place.y + place.height / 2);
        sim.MouseClick();
        EXPECT_TRUE(PumpUntil([&] { return group->GetSelection() == 1; }));
      }
      SaveSnapshot(&dialog, "file-new-units-by-keys");
      // Enter presses OK.
      sim.Char(WXK_RETURN);
      EXPECT_TRUE(PumpUntil([&] { return !dialog.IsShown(); }));
    };
    HandleNextDialog(
        [&](wxDialog& dialog) {
          answer(dialog);
          // A question left open by a failure is cancelled.
          if (dialog.IsShown()) dialog.EndModal(wxID_CANCEL);
        },
        "");
    const std::size_t before = App().GetDocuments().size();
    Command(ID_FILE_NEW);
    ASSERT_EQ(App().GetDocuments().size(), before + 1);
    auto* doc = dynamic_cast<CGalvwinDoc*>(App().GetDocuments().back());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetUnits(), c.units);
  }
}

TEST_F(FileCommandsTest, TheAboutBoxShowsTheProgramAndTheFireNote) {
  Start();
  HandleNextDialog(
      [](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "About Galvwin");
        auto* note = dynamic_cast<wxStaticText*>(dialog.FindWindow(WxId(IDC_ABOUT_FIRE_NOTE)));
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->IsShown());
        PressButton(dialog, wxID_OK);
      },
      "about-box");
  Command(ID_APP_ABOUT);
  EXPECT_EQ(shownDialogs.size(), 1u);
}

TEST_F(FileCommandsTest, TheProgramsDialogsOpenThroughTheDialogSeam) {
  Start();
  for (unsigned id :
       {IDD_ABOUTBOX, IDD_SELECT_UNITS, IDD_PAGE_SETUP, IDD_COLUMNS, IDD_ACTIVE_COLUMNS})
    EXPECT_TRUE(App().GetDialogHost().IsRegistered(id)) << id;
  // The table views' page setup, through the application's host.
  PageSetupDialogData data;
  data.printerNames = {"Plotter"};
  AnswerNextDialog(wxID_CANCEL, "page-setup-through-the-seam");
  EXPECT_EQ(DoModalDialog(IDD_PAGE_SETUP, data), IDCANCEL);
  EXPECT_EQ(shownDialogs.size(), 1u);
}

TEST_F(FileCommandsTest, ADialogThisVersionDoesNotHaveSaysSoAndIsCancelled) {
  Start();
  struct Entries {
    int value = 3;
  } data;
  // The second control card alone: the program shows it only as a page of the cards' sheet.
  AnswerNextDialog(wxID_OK, "dialog-not-available");
  EXPECT_EQ(DoModalDialog(IDD_SR_CONTROL_CARD2, data), IDCANCEL);
  EXPECT_EQ(data.value, 3);
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(shownDialogs[0].message, "Dialog 190 is not available in this version of the program.");
}

TEST_F(FileCommandsTest, AViewThisVersionDoesNotHaveCannotBeChosen) {
  Start();
  // Without a model the main frame's menu has no views at all.
  std::string refusal;
  EXPECT_FALSE(ChooseAsUser(ID_VIEW_CONTAMINANTS, refusal));
  CGalvwinDoc* doc = Open(ModelFile("mine.gmd"));
  ASSERT_NE(doc, nullptr);
  // With one, the contaminants view's item is there but off: the fire contaminants view takes
  // its place in this edition.
  EXPECT_FALSE(CanChoose(ID_VIEW_CONTAMINANTS));
  EXPECT_FALSE(ChooseAsUser(ID_VIEW_CONTAMINANTS, refusal));
  EXPECT_NE(refusal.find("disabled"), std::string::npos) << refusal;
  EXPECT_TRUE(shownDialogs.empty());
  EXPECT_EQ(App().GetFrames(*doc).size(), 1u);
  // The model information window is there: it is brought forward, not opened again.
  Command(ID_VIEW_MODEL_INFORMATION);
  EXPECT_EQ(App().GetFrames(*doc).size(), 1u);
}

}  // namespace
}  // namespace galv::test
