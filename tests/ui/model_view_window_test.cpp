// The model-information form in its window, as the first view of an opened model: a title
// typed and stored when the focus moves, undone from the menu; the results going out of date
// after an edit and fresh again after a run from the form, and as they were after a run whose
// results could not be written; a title typed that the model cannot write, said not stored once
// by each command, which goes on, and kept in the form when its window is closed; the model report
// printed to a PostScript file and read back.
#include <algorithm>
#include <regex>
#include <vector>
#include <string>

#include <wx/aui/auibar.h>
#include <wx/bitmap.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/dcps.h>
#include <wx/generic/printps.h>
#include <wx/panel.h>
#include <wx/prntbase.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "windowkit/child_frame.h"
#include "app/main_frame.h"
#include "windowkit/print_job.h"
#include "windowkit/resource_ui.h"
#include "windowkit/wx_ids.h"
#include "document/branch_area.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/simulation_strings.h"
#include "modeldb/error_set.h"
#include "modeldb/page_settings.h"
#include "modeldb/page_setup_set.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/command_ids.h"
#include "gridkit/ui/grid_printout.h"
#include "tableviews/model_view_ids.h"
#include "tableviews/model_view_strings.h"
#include "platform/text/format_string.h"
#include "tableviews/ui/model_report_printout.h"
#include "tableviews/ui/model_view_window.h"
#include "tests/support/file_checks.h"
#include "tests/support/file_faults.h"
#include "tests/support/sql_query.h"
#include "tests/ui/table_window_test.h"
#include "tests/ui/view_tabs.h"
#include "tests/views_support/branch_test_model.h"
#include "tests/ui/print_to_file.h"

namespace galv::test {
namespace {

namespace ids = model_view_ids;
using ui::CModelViewWindow;

// How long a key's or a window's effect may take on a loaded machine.
constexpr int kFormEffectWait = 30000;

// A page of a printout as it was made ready (its data left as it read them) drawn into a
// PostScript file, whose text holds the page's texts; answers the file's text.
std::string PageAsPostScript(wxPrintout& printout, int page, const std::filesystem::path& path) {
  wxPrintData data;
  data.SetPrintMode(wxPRINT_MODE_FILE);
  data.SetFilename(path.string());
  {
    wxPostScriptDC dc(data);
    dc.StartDoc("page");
    dc.StartPage();
    wxDC* before = printout.GetDC();
    printout.SetDC(&dc);
    printout.SetPPIPrinter(dc.GetPPI().x, dc.GetPPI().y);
    const wxSize size = dc.GetSize();
    printout.SetPageSizePixels(size.x, size.y);
    printout.SetPaperRectPixels(wxRect(size));
    EXPECT_TRUE(printout.OnPrintPage(page));
    printout.SetDC(before);
    dc.EndPage();
    dc.EndDoc();
  }
  return ReadWholeFile(path);
}

class ModelViewWindowTest : public TableWindowTest {
 protected:
  // The fan loop 1-2-3 saved as a model file and opened through File Open: its first window is
  // the form.
  CGalvwinDoc* OpenMine() {
    const std::filesystem::path path = dir_ / "mine.gmd";
    {
      BranchTestModel model;
      model.AddFanLoop();
      model.AddJunctions(5, 6);
      model.AddResistance(5, 6, 2.0);  // joins nothing: a run reports it as an error
      EXPECT_TRUE(model.doc().OnSaveDocument(path));
    }
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    return dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  }
  // The program started on the fan loop's form, drawn: the form's window (null when it failed).
  CModelViewWindow* StartOnTheForm(CGalvwinDoc*& doc) {
    Start();
    doc = OpenMine();
    CModelViewWindow* form = doc != nullptr ? ActiveForm() : nullptr;
    Pump();
    return form;
  }
  CModelViewWindow* ActiveForm() {
    auto* frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    return frame ? dynamic_cast<CModelViewWindow*>(frame->GetView()) : nullptr;
  }
  template <class T>
  T* Control(CModelViewWindow& form, unsigned id) {
    return dynamic_cast<T*>(form.FindWindow(WxId(id)));
  }
  std::string Shown(CModelViewWindow& form, unsigned id) {
    if (auto* text = Control<wxTextCtrl>(form, id)) return text->GetValue().utf8_string();
    if (auto* label = Control<wxStaticText>(form, id)) return label->GetLabel().utf8_string();
    return "<none>";
  }
  std::string Stored(CGalvwinDoc& doc, const std::string& field) {
    return QueryText(*doc.GetDatabase(), "SELECT [" + field + "] FROM ModelInfo");
  }
  // Puts the focus into a control, as a click or Tab does, and waits until the window system
  // has given it there (a field that refuses its value may keep it: the caller looks). The frame
  // is the active window first (FocusOn), or the focus change never reaches the form.
  void FocusInto(wxWindow& control) {
    FocusOn(control, kFormEffectWait);
    Pump();
  }
  // A click of the pointer in the middle of a control, as the window system delivers it.
  static void ClickOnScreen(wxWindow& control) {
    const wxRect area = control.GetScreenRect();
    wxUIActionSimulator sim;
    sim.MouseMove(area.GetLeft() + area.GetWidth() / 2, area.GetTop() + area.GetHeight() / 2);
    sim.MouseClick();
  }
  // The next message is answered by a click on its OK button once it has the focus, as the user
  // answers it; the click reaches the message's own loop (a message left standing fails the test).
  void AnswerMessageByClick() {
    HandleNextDialog(
        [](wxDialog& box) {
          PumpUntil(
              [&] {
                wxWindow* focus = wxWindow::FindFocus();
                return focus != nullptr && wxGetTopLevelParent(focus) == &box;
              },
              kFormEffectWait);
          wxWindow* ok = box.FindWindow(wxID_OK);
          ASSERT_NE(ok, nullptr);
          ClickOnScreen(*ok);
        },
        "");
  }
  // Types a text over a field's text as a user does; the focus stays in the field.
  void TypeOver(wxTextCtrl& field, const std::string& text) {
    FocusInto(field);
    field.SelectAll();
    wxUIActionSimulator().Text(text.c_str());
    EXPECT_TRUE(PumpUntil([&] { return field.GetValue().utf8_string() == text; }, kFormEffectWait))
        << "the field shows " << field.GetValue();
  }
  // Presses a key of a command, with the focus where it is.
  static void PressKey(int key, int modifiers = wxMOD_NONE) {
    wxUIActionSimulator().Char(key, modifiers);
  }
  // What the model's file holds now.
  std::string InFile(const std::string& field) {
    return QueryFileText(dir_ / "mine.gmd", "SELECT [" + field + "] FROM ModelInfo");
  }
  CChildFrame* ActiveFrame() { return dynamic_cast<CChildFrame*>(Frame().GetActiveChild()); }
  // The print preview shown, or null.
  static wxPreviewFrame* OpenPreview() {
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* frame = dynamic_cast<wxPreviewFrame*>(window); frame && !frame->IsBeingDeleted())
        return frame;
    return nullptr;
  }
  // Takes back what is being typed, or undoes the model's last change: by the key (with the
  // focus where it is), from the menu or with the tool bar's button.
  enum class Road { kKey, kMenu, kButton };
  void Undo(Road road) {
    switch (road) {
      case Road::kKey: PressKey('Z', wxMOD_CONTROL); break;
      case Road::kMenu: Command(ID_EDIT_UNDO); break;
      case Road::kButton: ClickBarButton(ID_EDIT_UNDO); break;
    }
  }
  // Prints the form's report to a PostScript file; answers its text and page count.
  std::string PrintToFile(CModelViewWindow& form, int* pages) {
    form.GetFormView().ApplyPrintSettings();
    ui::ModelReportPrintout printout(form.GetFormView());
    std::string text = PrintToPostScript(PrintJobFrom(form.GetFormView().m_nLandscape != 0),
                                         printout, &form, dir_ / "report.ps");
    *pages = printout.PageCount();
    return text;
  }
};

TEST_F(ModelViewWindowTest, ATitleTypedIsStoredOnTheNextFieldAndUndoneFromTheMenu) {
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  CModelViewWindow* form = ActiveForm();
  ASSERT_NE(form, nullptr);
  ASSERT_NE(form->GetForm(), nullptr);
  Pump();
  EXPECT_EQ(Frame().GetCurrentViewKind(), IDR_MODELTYPE);
  EXPECT_EQ(form->GetParent()->GetLabel().utf8_string(), doc->GetTitle() + " - Model Information");
  EXPECT_EQ(Shown(*form, ids::kBranchCount), "4");
  EXPECT_EQ(Shown(*form, ids::kJunctionCount), "5");
  EXPECT_EQ(Shown(*form, ids::kFanCount), "1");
  EXPECT_EQ(Shown(*form, ids::kDensityUnit), "kg/m3");
  auto* units = Control<wxChoice>(*form, ids::kUnits);
  ASSERT_NE(units, nullptr);
  EXPECT_EQ(units->GetSelection(), 1);
  // Every label of the form is shown whole.
  for (wxWindow* child : form->GetForm()->GetChildren()) {
    if (auto* label = dynamic_cast<wxStaticText*>(child); label && !label->GetLabel().empty()) {
      EXPECT_GE(label->GetSize().GetWidth(), label->GetBestSize().GetWidth()) << label->GetLabel();
    }
  }
  const std::string before = Stored(*doc, "Title");

  auto* title = Control<wxTextCtrl>(*form, ids::kTitle);
  auto* density = Control<wxTextCtrl>(*form, ids::kAirDensity);
  ASSERT_NE(title, nullptr);
  ASSERT_NE(density, nullptr);
  FocusInto(*title);
  wxUIActionSimulator sim;
  sim.Text("Deep level");
  Pump();
  EXPECT_EQ(Stored(*doc, "Title"), before);  // not yet: the focus is still in the title
  FocusInto(*density);
  EXPECT_EQ(Stored(*doc, "Title"), "Deep level");
  EXPECT_NE(MenuLabel(ID_EDIT_UNDO).find("Model"), std::string::npos) << MenuLabel(ID_EDIT_UNDO);
  // The edit made the results stale: the form and the status pane say so.
  EXPECT_EQ(Shown(*form, ids::kResultsStatus), LoadResString(722));
  EXPECT_TRUE(MenuEnabled(ID_EDIT_UNDO));
  SaveSnapshot(&Frame(), "model-view");

  Command(ID_EDIT_UNDO);
  Pump();
  EXPECT_EQ(Stored(*doc, "Title"), before);
  EXPECT_EQ(Shown(*form, ids::kTitle), before);
}

// The texts of a window whose room is narrower or lower than their text in their own font, each
// as ""<text>": text W x H in W x H".
void CollectLabelsNarrowerThanText(wxWindow& window, std::vector<std::string>& cut) {
  for (wxWindow* child : window.GetChildren()) {
    if (auto* label = dynamic_cast<wxStaticText*>(child); label && label->IsShown()) {
      const wxSize text = label->GetTextExtent(label->GetLabelText());
      const wxSize room = label->GetSize();
      if (!label->GetLabelText().empty() && (text.x > room.x || text.y > room.y))
        cut.push_back("\"" + label->GetLabelText().utf8_string() + "\": text " +
                      std::to_string(text.x) + " x " + std::to_string(text.y) + " in " +
                      std::to_string(room.x) + " x " + std::to_string(room.y));
    }
    CollectLabelsNarrowerThanText(*child, cut);
  }
}

// Mended fault: at the form's first size its bold headings were cut ("Model", "Last",
// "Comment"): they kept the room of their text in the ordinary font, which the toolkit measures
// until the window has been shown, and the form's frame took its size from them.
// The form behind another window shows what the model holds once it comes forward, by a click
// on its tab or from the View menu, after changes made in that window (a branch added, its
// addition undone and redone); its tab keeps its caption meanwhile.
TEST_F(ModelViewWindowTest, TheFormBehindATableShowsTheModelsChangesWhenItComesForward) {
  CGalvwinDoc* doc = nullptr;
  CModelViewWindow* form = StartOnTheForm(doc);
  ASSERT_NE(form, nullptr);
  CChildFrame* formFrame = ActiveFrame();
  ASSERT_NE(formFrame, nullptr);
  ASSERT_EQ(Shown(*form, ids::kBranchCount), "4");
  Command(ID_VIEW_BRANCH_INPUT);
  ASSERT_NE(ActiveTable(), nullptr);
  Command(ID_ADD_BRANCH);
  ASSERT_EQ(doc->Branches().GetBranchCount(), 5);
  ClickViewTab(Frame(), *formFrame);
  ASSERT_TRUE(PumpUntil([&] { return ActiveFrame() == formFrame; }, kFormEffectWait));
  Settle();
  EXPECT_EQ(Shown(*form, ids::kBranchCount), "5");
  EXPECT_EQ(formFrame->GetLabel().utf8_string(), doc->GetTitle() + " - Model Information");
  // Undone and redone behind it, the form brought forward from the View menu.
  Command(ID_VIEW_BRANCH_INPUT);
  ASSERT_NE(ActiveTable(), nullptr);
  Command(ID_EDIT_UNDO);
  ASSERT_EQ(doc->Branches().GetBranchCount(), 4);
  Command(ID_VIEW_MODEL_INFORMATION);
  ASSERT_EQ(ActiveFrame(), formFrame);
  EXPECT_EQ(Shown(*form, ids::kBranchCount), "4");
  Command(ID_VIEW_BRANCH_INPUT);
  Command(ID_EDIT_REDO);
  ASSERT_EQ(doc->Branches().GetBranchCount(), 5);
  Command(ID_VIEW_MODEL_INFORMATION);
  EXPECT_EQ(Shown(*form, ids::kBranchCount), "5");
  SaveSnapshot(&Frame(), "model-view-after-changes-behind");
}

TEST_F(ModelViewWindowTest, TheHeadingsShowWholeAtTheFormsFirstSize) {
  Start();
  {
    // The form's layout as its window loads it, before anything of it has been shown.
    auto* unseen = new wxFrame(nullptr, wxID_ANY, "unseen");
    wxPanel* layout = LoadPanelLayout(unseen, ids::IDD_MODEL_VIEW);
    ASSERT_NE(layout, nullptr);
    int headings = 0;
    for (wxWindow* child : layout->GetChildren()) {
      auto* label = dynamic_cast<wxStaticText*>(child);
      if (label == nullptr || label->GetFont().GetWeight() != wxFONTWEIGHT_BOLD) continue;
      ++headings;
      const wxSize text = label->GetTextExtent(label->GetLabelText());
      const wxSize room = label->GetEffectiveMinSize();
      EXPECT_GE(room.x, text.x) << label->GetLabelText();
      EXPECT_GE(room.y, text.y) << label->GetLabelText();
    }
    EXPECT_EQ(headings, 4);
    unseen->Destroy();
  }

  // The form of a model opened from the File menu.
  const std::filesystem::path path = dir_ / "mine.gmd";
  {
    BranchTestModel model;
    EXPECT_TRUE(model.doc().OnSaveDocument(path));
  }
  files_.openAnswers.push_back(path);
  Command(ID_FILE_OPEN);
  Pump();
  CModelViewWindow* form = ActiveForm();
  ASSERT_NE(form, nullptr);
  SaveSnapshot(&Frame(), "model-view-first-size");
  std::vector<std::string> cut;
  CollectLabelsNarrowerThanText(*form, cut);
  // Once shown, the toolkit measures a text itself, rounded up to the pixel: the headings take
  // that room as well once the form has been fitted again (they used to stay a pixel short of
  // it, "Model" 46 wide for 47).
  const auto shortOfMeasure = [form] {
    std::vector<std::string> found;
    for (wxWindow* child : form->GetForm()->GetChildren())
      if (auto* label = dynamic_cast<wxStaticText*>(child); label && !label->GetLabel().empty()) {
        label->InvalidateBestSize();
        if (label->GetSize().x < label->GetBestSize().x)
          found.push_back("\"" + label->GetLabelText().utf8_string() + "\": measured " +
                          std::to_string(label->GetBestSize().x) + " in " +
                          std::to_string(label->GetSize().x));
      }
    return found;
  };
  PumpUntil([&] { return shortOfMeasure().empty(); });
  for (const std::string& text : shortOfMeasure()) cut.push_back(text);
  for (const std::string& text : TextsCutShort(*form)) cut.push_back(text);
  for (const std::string& text : cut) ADD_FAILURE() << text;
}

TEST_F(ModelViewWindowTest, ARunFromTheFormStoresItAndEndsTheStaleResults) {
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  CModelViewWindow* form = ActiveForm();
  ASSERT_NE(form, nullptr);
  Pump();
  auto* cost = Control<wxTextCtrl>(*form, ids::kCostOfPower);
  ASSERT_NE(cost, nullptr);
  FocusInto(*cost);
  cost->SelectAll();
  wxUIActionSimulator sim;
  sim.Text("0.25");
  Pump();
  // The run comes from the menu while the focus is still in the field.
  Command(ID_EXECUTE_SIMULATION);
  Pump();
  EXPECT_EQ(Stored(*doc, "Cost of Power"), "0.25");
  EXPECT_NE(Stored(*doc, "Number of Iterations"), "0");
  EXPECT_EQ(Shown(*form, ids::kResultsStatus), LoadResString(723));
  EXPECT_NE(Shown(*form, ids::kErrorCount), "0");
  EXPECT_FALSE(doc->IsModifiedSinceSimulation());
  SaveSnapshot(&Frame(), "model-view-after-run");
}

// Used to: F5 from the form while nothing could be written showed the error, then the form said
// the model had run (its time, its iterations, results up to date) though the run was rolled
// back, and the document kept the run as its last one; the cost typed before the run was gone
// from its field and from the file saved after.
TEST_F(ModelViewWindowTest, ARunThatCannotBeWrittenLeavesTheFormAndTheFileAsTheyWere) {
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  CModelViewWindow* form = ActiveForm();
  ASSERT_NE(form, nullptr);
  Pump();
  const std::vector<unsigned> runFields = {ids::kExecuteDate, ids::kExecuteTime, ids::kIterations,
                                           ids::kResultsStatus, ids::kErrorCount};
  std::vector<std::string> shown;
  for (unsigned id : runFields) shown.push_back(Shown(*form, id));
  const std::string stamp =
      "SELECT [Execute Date] || '|' || [Execute Time] || '|' || [Number of Iterations] || '|' || "
      "Modified FROM ModelInfo";
  const std::string stored = QueryText(*doc->GetDatabase(), stamp);
  const int lastRun = doc->GetLastRun().iterations;
  // A cost typed into the form, stored with the run (in the form's batch around it).
  auto* cost = Control<wxTextCtrl>(*form, ids::kCostOfPower);
  ASSERT_NE(cost, nullptr);
  FocusInto(*cost);
  cost->SelectAll();
  wxUIActionSimulator sim;
  sim.Text("0.25");
  Pump();
  {
    FileSizeLimit nothing(0);
    AnswerNextDialog(wxID_OK);
    AnswerNextDialog(wxID_OK);
    Command(ID_EXECUTE_SIMULATION);
    Pump();
  }
  // The cost not stored, then the run not run (the notice once hid the run's own failure).
  ASSERT_EQ(shownDialogs.size(), 2u);
  EXPECT_EQ(
      shownDialogs[0].message.rfind(
          FormatString2(LoadResString(IDS_FORM_VALUE_NOT_STORED), "0.25", "Cost of power"), 0),
      0u)
      << shownDialogs[0].message;
  EXPECT_EQ(shownDialogs[1].message.rfind("The simulation was not run: ", 0), 0u)
      << shownDialogs[1].message;
  EXPECT_NE(shownDialogs[1].message.find("disk I/O error"), std::string::npos)
      << shownDialogs[1].message;
  SaveSnapshot(&Frame(), "model-view-after-a-run-not-written");
  for (std::size_t i = 0; i < runFields.size(); ++i)
    EXPECT_EQ(Shown(*form, runFields[i]), shown[i]) << "field " << runFields[i];
  EXPECT_EQ(doc->GetLastRun().iterations, lastRun);
  // The cost typed stays in its field, though its store went back with the run.
  EXPECT_EQ(cost->GetValue().utf8_string(), "0.25");
  // Nor does the status bar say that the run completed.
  const std::string done = LoadResString(IDS_RUN_DONE);
  ASSERT_NE(Frame().GetStatusBar(), nullptr);
  EXPECT_EQ(
      Frame().GetStatusBar()->GetStatusText(0).utf8_string().find(done.substr(0, done.find('%'))),
      std::string::npos);
  // Once the file can be written, the model saves as it stood before the run.
  shownDialogs.clear();
  CloseUnscriptedDialogs();
  Command(ID_FILE_SAVE);
  Pump();
  EXPECT_EQ(QueryFileText(dir_ / "mine.gmd", stamp), stored);
  EXPECT_EQ(QueryFileText(dir_ / "mine.gmd", "SELECT count(*) FROM BranchResults"), "0");
  EXPECT_EQ(QueryFileText(dir_ / "mine.gmd", "SELECT [Cost of Power] FROM ModelInfo"), "0.25");
  // And runs from the form as before.
  Command(ID_EXECUTE_SIMULATION);
  Pump();
  EXPECT_NE(Shown(*form, ids::kIterations), shown[2]);
  EXPECT_GT(doc->GetLastRun().iterations, 0);
}

// Used to: a value typed was stored at the next field, the model could not write it, and the
// form showed the model's value again in its place; the focus, back in the field once the
// message was answered, stored the form again and brought the message back, for as long as
// nothing could be written, so that the user could leave neither the message nor the form.
TEST_F(ModelViewWindowTest,
       AStoreThatCannotBeWrittenKeepsWhatWasTypedAndTheFocusBackStoresNothing) {
  CGalvwinDoc* doc = nullptr;
  CModelViewWindow* form = StartOnTheForm(doc);
  ASSERT_NE(form, nullptr);
  auto* title = Control<wxTextCtrl>(*form, ids::kTitle);
  auto* density = Control<wxTextCtrl>(*form, ids::kAirDensity);
  ASSERT_NE(title, nullptr);
  ASSERT_NE(density, nullptr);
  const std::string before = Stored(*doc, "Title");
  TypeOver(*title, "Unwritten");
  {
    FileSizeLimit nothing(0);
    AnswerMessageByClick();
    // The user clicks into the next field: the form is stored there.
    ClickOnScreen(*density);
    PumpUntil([&] { return !shownDialogs.empty(); }, kFormEffectWait);
    // Answered, the message gives the focus back to the field.
    PumpUntil([&] { return wxWindow::FindFocus() == density; }, kFormEffectWait);
    Pump();
    EXPECT_EQ(wxWindow::FindFocus(), density);
  }
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_NE(shownDialogs[0].message.find("disk I/O error"), std::string::npos)
      << shownDialogs[0].message;
  EXPECT_EQ(Stored(*doc, "Title"), before);
  // What was typed is still there, and is what Save writes once the file can be written.
  EXPECT_EQ(title->GetValue().utf8_string(), "Unwritten");
  shownDialogs.clear();
  PressKey('S', wxMOD_CONTROL);
  EXPECT_TRUE(PumpUntil([&] { return Stored(*doc, "Title") == "Unwritten" && !doc->IsModified(); },
                        kFormEffectWait));
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(QueryFileText(dir_ / "mine.gmd", "SELECT Title FROM ModelInfo"), "Unwritten");
}

// Used to: after a run that could not be written the model answers no read either; a field
// taking the focus stored the form though nothing had been typed, and each store showed the
// engine's message three times (the store, its rollback, the form's refill).
TEST_F(ModelViewWindowTest, AfterARunThatCannotBeWrittenTheFormTellsAStoreOnceAndOnlyWhenTyped) {
  CGalvwinDoc* doc = nullptr;
  CModelViewWindow* form = StartOnTheForm(doc);
  ASSERT_NE(form, nullptr);
  auto* title = Control<wxTextCtrl>(*form, ids::kTitle);
  auto* density = Control<wxTextCtrl>(*form, ids::kAirDensity);
  ASSERT_NE(title, nullptr);
  ASSERT_NE(density, nullptr);
  {
    FileSizeLimit nothing(0);
    RunThatCannotBeWritten();

    // Into a field with nothing typed: nothing to store, nothing to say.
    ClickOnScreen(*title);
    EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == title; }, kFormEffectWait));
    Pump();
    EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;

    // A title typed, then the next field clicked: the message once.
    title->SelectAll();
    wxUIActionSimulator().Text("Unwritten");
    EXPECT_TRUE(PumpUntil([&] { return title->GetValue() == "Unwritten"; }, kFormEffectWait));
    AnswerMessageByClick();
    ClickOnScreen(*density);
    PumpUntil([&] { return !shownDialogs.empty(); }, kFormEffectWait);
    Pump();
  }
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_NE(shownDialogs[0].message.find("disk I/O error"), std::string::npos)
      << shownDialogs[0].message;
  EXPECT_EQ(title->GetValue().utf8_string(), "Unwritten");
  // Once the file can be written, File Save stores it and writes it.
  shownDialogs.clear();
  Command(ID_FILE_SAVE);
  Pump();
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(QueryFileText(dir_ / "mine.gmd", "SELECT Title FROM ModelInfo"), "Unwritten");
}

TEST_F(ModelViewWindowTest, TheTransitTimeCommandStoresTheFormAndARefusedValueStopsIt) {
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  CModelViewWindow* form = ActiveForm();
  ASSERT_NE(form, nullptr);
  Pump();
  auto* title = Control<wxTextCtrl>(*form, ids::kTitle);
  auto* efficiency = Control<wxTextCtrl>(*form, ids::kFanEfficiency);
  ASSERT_NE(title, nullptr);
  ASSERT_NE(efficiency, nullptr);
  FocusInto(*title);
  wxUIActionSimulator sim;
  sim.Text("Transit");
  Pump();
  // The form is stored, then the document's command shows its dialog.
  AnswerNextDialog(wxID_CANCEL, "model-view-transit-time");
  Command(ID_TRANSIT_TIME);
  EXPECT_EQ(Stored(*doc, "Title"), "Transit");
  ASSERT_EQ(shownDialogs.size(), 1u);
  shownDialogs.clear();

  // An efficiency of 0 is refused with the range message; nothing is stored, the command goes
  // no further and the field keeps the focus, also after the message has gone.
  const std::string stored = Stored(*doc, "Avg Fan Efficiency");
  const int actions = doc->GetUndoRedo()->GetUndoCount();
  FocusInto(*efficiency);
  efficiency->SelectAll();
  sim.Text("0");
  Pump();
  AnswerNextDialog(wxID_OK, "model-view-refused-efficiency");
  Command(ID_TRANSIT_TIME);
  // The focus comes back to the field once the window system has closed the message.
  PumpUntil([&] { return wxWindow::FindFocus() == efficiency; }, kFormEffectWait);
  Pump();
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_NE(shownDialogs[0].message.find("100"), std::string::npos) << shownDialogs[0].message;
  EXPECT_EQ(Stored(*doc, "Avg Fan Efficiency"), stored);
  EXPECT_EQ(doc->GetUndoRedo()->GetUndoCount(), actions);
  EXPECT_EQ(wxWindow::FindFocus(), efficiency);
  // Moving on without mending it asks nothing more.
  FocusInto(*title);
  EXPECT_EQ(shownDialogs.size(), 1u);
}

TEST_F(ModelViewWindowTest, TheReportPrintsTheInformationCommentsAndErrors) {
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  CModelViewWindow* form = ActiveForm();
  ASSERT_NE(form, nullptr);
  Pump();
  auto* comments = Control<wxTextCtrl>(*form, ids::kComments);
  ASSERT_NE(comments, nullptr);
  comments->SetValue("Surveyed in spring\nFans checked");
  // Execution errors enough for two pages of their own.
  {
    CErrorSet* errors = doc->Tables().GetErrorSet();
    ASSERT_NE(errors, nullptr);
    for (int i = 0; i < 130; ++i) errors->AddError(1, "Error number " + std::to_string(i));
  }
  int pages = 0;
  const std::string ps = PrintToFile(*form, &pages);
  ASSERT_GE(pages, 3);
  EXPECT_EQ(CountOccurrences(ps, "%%Page:"), pages);
  // Every page: the header and footer.
  EXPECT_EQ(CountOccurrences(ps, "(" + LoadResString(100) + ")"), pages);
  EXPECT_EQ(CountOccurrences(ps, "(Model Information Report)"), pages);
  EXPECT_EQ(CountOccurrences(ps, "(" + doc->GetPathName().string() + ")"), pages);
  for (int page = 1; page <= pages; ++page)
    EXPECT_EQ(CountOccurrences(
                  ps, "(Page " + std::to_string(page) + " of " + std::to_string(pages) + ")"),
              1)
        << page;
  // Page 1: the information block with the comments below it.
  EXPECT_EQ(CountOccurrences(ps, "(Branches: 4)"), 1);
  EXPECT_EQ(CountOccurrences(ps, "(Units: SI)"), 1);
  EXPECT_EQ(CountOccurrences(ps, "(Last Simulation)"), 1);
  EXPECT_EQ(CountOccurrences(ps, "(Comments:)"), 1);
  EXPECT_EQ(CountOccurrences(ps, "(Surveyed in spring)"), 1);
  EXPECT_LT(ps.find("(Comments:)"), ps.find("%%Page: 2"));
  // The errors from page 2, continued.
  EXPECT_EQ(CountOccurrences(ps, "(Execution Errors:)"), 1);
  EXPECT_EQ(CountOccurrences(ps, "(Execution Errors \\(continued\\):)"), pages - 2);
  EXPECT_GT(ps.find("(Execution Errors:)"), ps.find("%%Page: 2"));
  EXPECT_EQ(CountOccurrences(ps, "(Error number 129)"), 1);
  EXPECT_NE(ps.find("%%Orientation: Portrait"), std::string::npos);
  EXPECT_NE(ps.find("findfont 10.000000 scalefont"), std::string::npos);

  // The first page drawn into a picture: a letter page at 72 dots per inch.
  ui::ModelReportPrintout printout(form->GetFormView());
  wxBitmap page(612, 792);
  wxMemoryDC dc(page);
  PrepareOnALetterPage(printout, dc);
  EXPECT_GE(printout.PageCount(), 3);
  EXPECT_TRUE(printout.OnPrintPage(1));
  dc.SelectObject(wxNullBitmap);
  page.SaveFile(
      wxString::FromUTF8(
          (std::filesystem::path(GALV_SCREENSHOT_DIR) / "model-report-page1.png").string()),
      wxBITMAP_TYPE_PNG);
}

// The report prints the comment box's lines as they stand: a line longer than the page's width
// is one printed line that runs on past the right margin (it was broken at the page's width).
TEST_F(ModelViewWindowTest, ALongCommentLineIsPrintedAsTheBoxHoldsIt) {
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  CModelViewWindow* form = ActiveForm();
  ASSERT_NE(form, nullptr);
  Pump();
  auto* comments = Control<wxTextCtrl>(*form, ids::kComments);
  ASSERT_NE(comments, nullptr);
  std::string line;
  for (int i = 1; i <= 40; ++i) line += "survey" + std::to_string(i) + " ";
  line += "end";
  comments->SetValue(wxString::FromUTF8("Surveyed in spring\n" + line));
  // The page drawn into a picture: the long line runs right of the right margin.
  ui::ModelReportPrintout printout(form->GetFormView());
  wxBitmap page(612, 792);
  wxMemoryDC dc(page);
  PrepareOnALetterPage(printout, dc);
  ASSERT_TRUE(printout.OnPrintPage(1));
  dc.SelectObject(wxNullBitmap);
  const wxImage picture = page.ConvertToImage();
  std::filesystem::create_directories(GALV_SCREENSHOT_DIR);
  picture.SaveFile(
      wxString::FromUTF8(
          (std::filesystem::path(GALV_SCREENSHOT_DIR) / "model-report-long-comment.png").string()),
      wxBITMAP_TYPE_PNG);
  const int margin = static_cast<int>(form->GetFormView().m_dRightMargin * 72.0 + 0.5);
  int inkBeyond = 0;
  for (int y = 0; y < picture.GetHeight(); ++y)
    for (int x = 612 - margin + 2; x < picture.GetWidth(); ++x)
      if (picture.GetRed(x, y) < 128) ++inkBeyond;
  EXPECT_GT(inkBeyond, 0) << "the long line was broken within the page";
  // Two comment lines, on page 1.
  EXPECT_EQ(printout.Pages().firstCommentPage, 1);
}

TEST_F(ModelViewWindowTest, TheReportFollowsThePageSetupOfTheModelView) {
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  CModelViewWindow* form = ActiveForm();
  ASSERT_NE(form, nullptr);
  CPageSetupDlgData setup;
  setup.orientation = 1;
  setup.fontSizeIndex = 12 - CPageSetupDlgData::kFirstFontSize;
  ASSERT_EQ(doc->Tables().GetPageSetupSet()->UpdateFromDialog(CModelView::kViewName, setup), 1);
  int pages = 0;
  const std::string ps = PrintToFile(*form, &pages);
  EXPECT_EQ(pages, 1);
  EXPECT_NE(ps.find("%%Orientation: Landscape"), std::string::npos);
  EXPECT_NE(ps.find("findfont 12.000000 scalefont"), std::string::npos);
  EXPECT_EQ(CountOccurrences(ps, "(Execution Errors:)"), 0);
}

TEST_F(ModelViewWindowTest, PrintPreviewFromTheMenuShowsTheReport) {
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  ASSERT_NE(ActiveForm(), nullptr);
  Command(ID_FILE_PRINT_PREVIEW);
  Pump();
  Pump();
  wxPreviewFrame* preview = OpenPreview();
  ASSERT_NE(preview, nullptr);
  SaveSnapshot(preview, "model-report-preview");
  preview->Destroy();
  Pump();
}

// Mended fault: the preview and the printout of the report held the title stored before, not
// the one typed into the form's field: the form was stored before Save, Close and a few other
// commands only.
TEST_F(ModelViewWindowTest, ThePreviewAndThePrintoutHoldTheTitleBeingTyped) {
  CGalvwinDoc* doc = nullptr;
  CModelViewWindow* form = StartOnTheForm(doc);
  ASSERT_NE(form, nullptr);
  auto* title = Control<wxTextCtrl>(*form, ids::kTitle);
  ASSERT_NE(title, nullptr);

  // Ctrl+P, printed into a file: when the command reaches the form, the model holds the title
  // typed and so does the report the printout reads. (Asked after the print, they would hold it
  // anyway: the focus coming back from the print dialog stores the form, but after the print.)
  TypeOver(*title, "Printed level");
  std::string storedAtPrint, reportAtPrint;
  form->Bind(
      wxEVT_MENU,
      [&](wxCommandEvent& event) {
        storedAtPrint = Stored(*doc, "Title");
        reportAtPrint = form->GetFormView().GetReportData().info.title;
        event.Skip();
      },
      WxId(ID_FILE_PRINT));
  {
    ToolkitPrintDialogAnswer answer(dir_ / "report.pdf", "pdf", "model-report-print-typed");
    PressKey('P', wxMOD_CONTROL);
    EXPECT_TRUE(PumpUntil([&] { return answer.Answered() == 1; }, kFormEffectWait));
    Pump();
  }
  EXPECT_EQ(storedAtPrint, "Printed level");
  EXPECT_EQ(reportAtPrint, "Printed level");
  EXPECT_GE(PdfPageCount(ReadWholeFile(dir_ / "report.pdf")), 1);

  TypeOver(*title, "Previewed level");
  Command(ID_FILE_PRINT_PREVIEW);
  wxPreviewFrame* preview = nullptr;
  EXPECT_TRUE(PumpUntil([&] { return (preview = OpenPreview()) != nullptr; }, kFormEffectWait));
  ASSERT_NE(preview, nullptr);
  SaveSnapshot(preview, "model-report-preview-typed");
  // The preview's first page as it drew it, its texts read from a PostScript copy.
  wxPrintPreviewBase* shown = nullptr;
  for (wxWindow* child : preview->GetChildren())
    if (auto* bar = dynamic_cast<wxPreviewControlBar*>(child)) shown = bar->GetPrintPreview();
  ASSERT_NE(shown, nullptr);
  const std::string page = PageAsPostScript(*shown->GetPrintout(), 1, dir_ / "preview.ps");
  preview->Destroy();
  Pump();
  EXPECT_EQ(CountOccurrences(page, "(Previewed level)"), 1) << page.substr(0, 4000);
  EXPECT_EQ(Stored(*doc, "Title"), "Previewed level");
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
}

// Undo pressed while a value is being typed, by the key, from the menu and with the tool bar's
// button alike: the item shows the newest step's text (not "Undo Typing"), and the value is
// stored first, as before every command, so that Undo takes back that value's step and the next
// Undo the title's; Redo puts them back.
TEST_F(ModelViewWindowTest, UndoWhileTypingStoresTheValueAndUndoesItAsTheNewestStep) {
  CGalvwinDoc* doc = nullptr;
  CModelViewWindow* form = StartOnTheForm(doc);
  ASSERT_NE(form, nullptr);
  auto* title = Control<wxTextCtrl>(*form, ids::kTitle);
  auto* density = Control<wxTextCtrl>(*form, ids::kAirDensity);
  ASSERT_NE(title, nullptr);
  ASSERT_NE(density, nullptr);
  const struct {
    const char* how;
    Road road;
    const char* title;
  } cases[] = {
      {"Ctrl+Z", Road::kKey, "Deep level"},
      {"Edit > Undo", Road::kMenu, "North drive"},
      {"the Undo button", Road::kButton, "South drive"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    const std::string titleBefore = Stored(*doc, "Title");
    const std::string densityStored = Stored(*doc, "Avg Air Density");
    const wxString densityShown = density->GetValue();
    TypeOver(*title, c.title);
    FocusInto(*density);  // the title is stored, a change of its own
    ASSERT_EQ(Stored(*doc, "Title"), c.title);
    const int changes = doc->GetUndoRedo()->GetUndoCount();
    TypeOver(*density, "1.25");
    EXPECT_EQ(MenuLabel(ID_EDIT_UNDO), "Undo Change Model Information");

    Undo(c.road);
    EXPECT_TRUE(
        PumpUntil([&] { return doc->GetUndoRedo()->GetRedoCount() == 1; }, kFormEffectWait));
    Settle();
    EXPECT_EQ(density->GetValue(), densityShown);
    EXPECT_EQ(Stored(*doc, "Title"), c.title) << "the title's change was undone with the value";
    EXPECT_EQ(title->GetValue().utf8_string(), c.title);
    EXPECT_EQ(doc->GetUndoRedo()->GetUndoCount(), changes);
    EXPECT_EQ(Stored(*doc, "Avg Air Density"), densityStored);
    EXPECT_EQ(MenuLabel(ID_EDIT_REDO), "Redo Change Model Information");

    // The next Undo undoes the title's change.
    Undo(c.road);
    EXPECT_TRUE(PumpUntil([&] { return Stored(*doc, "Title") == titleBefore; }, kFormEffectWait));
    EXPECT_EQ(title->GetValue().utf8_string(), titleBefore);
    EXPECT_EQ(Stored(*doc, "Avg Air Density"), densityStored);
    EXPECT_TRUE(shownDialogs.empty());
  }
  // Ctrl+Y redoes the last title; pressed while a density is typed, it finds that value stored
  // first, a step of its own that ends the redo list: nothing is left to redo.
  const int redo = doc->GetUndoRedo()->GetRedoCount();
  ASSERT_GT(redo, 1);
  FocusInto(*density);
  PressKey('Y', wxMOD_CONTROL);
  EXPECT_TRUE(
      PumpUntil([&] { return doc->GetUndoRedo()->GetRedoCount() == redo - 1; }, kFormEffectWait));
  Settle();
  TypeOver(*density, "1.3");
  EXPECT_TRUE(MenuEnabled(ID_EDIT_REDO));
  PressKey('Y', wxMOD_CONTROL);
  EXPECT_TRUE(PumpUntil([&] { return Stored(*doc, "Avg Air Density") == "1.3"; }, kFormEffectWait));
  Settle();
  EXPECT_EQ(doc->GetUndoRedo()->GetRedoCount(), 0);
  EXPECT_EQ(density->GetValue(), "1.3");
  EXPECT_TRUE(shownDialogs.empty());
}

TEST_F(ModelViewWindowTest, ChoosingImperialUnitsConvertsTheModelAndShowsItsDensity) {
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  CModelViewWindow* form = ActiveForm();
  ASSERT_NE(form, nullptr);
  Pump();
  auto* units = Control<wxChoice>(*form, ids::kUnits);
  ASSERT_NE(units, nullptr);
  // The conversion says when it is done.
  AnswerNextDialog(wxID_OK, "model-view-units-converted");
  ChooseInList(*units, 0);
  Pump();
  EXPECT_EQ(doc->GetUnits(), 0);
  EXPECT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(Shown(*form, ids::kDensityUnit), "lb/ft3");
  // 1.2 kg/m3 in pounds per cubic foot, with three decimals.
  EXPECT_EQ(Shown(*form, ids::kAirDensity), "0.075");
  SaveSnapshot(&Frame(), "model-view-imperial");
  EXPECT_EQ(doc->GetUndoRedo()->GetUndoCount(), 1);
  // One undo gives the metric model back: it converts the model again, which says so too.
  AnswerNextDialog(wxID_OK);
  Command(ID_EDIT_UNDO);
  Pump();
  ASSERT_EQ(shownDialogs.size(), 2u);
  EXPECT_EQ(shownDialogs[1].message, shownDialogs[0].message);
  EXPECT_EQ(doc->GetUnits(), 1);
  EXPECT_EQ(units->GetSelection(), 1);
  EXPECT_EQ(Shown(*form, ids::kDensityUnit), "kg/m3");
}

// Mended fault: a value typed into the form and saved at once (Ctrl+S, File > Save) was lost:
// the form stored a field only when another took the focus, so the file kept the old value and
// the save's update emptied the field.
TEST_F(ModelViewWindowTest, AValueTypedIsInTheFileSavedByTheKeyOrTheMenu) {
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  CModelViewWindow* form = ActiveForm();
  ASSERT_NE(form, nullptr);
  Pump();
  auto* title = Control<wxTextCtrl>(*form, ids::kTitle);
  auto* density = Control<wxTextCtrl>(*form, ids::kAirDensity);
  ASSERT_NE(title, nullptr);
  ASSERT_NE(density, nullptr);
  const struct {
    const char* how;
    bool key;  // Ctrl+S, else File > Save
    wxTextCtrl* field;
    const char* column;
    const char* typed;
  } cases[] = {
      {"Ctrl+S, title", true, title, "Title", "Deep level"},
      {"Save, title", false, title, "Title", "North drive"},
      {"Ctrl+S, density", true, density, "Avg Air Density", "1.25"},
      {"Save, density", false, density, "Avg Air Density", "1.3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    TypeOver(*c.field, c.typed);
    if (c.key) {
      PressKey('S', wxMOD_CONTROL);
      EXPECT_TRUE(PumpUntil([&] { return InFile(c.column) == c.typed; }, kFormEffectWait));
    } else {
      Command(ID_FILE_SAVE);
    }
    EXPECT_EQ(InFile(c.column), c.typed);
    EXPECT_EQ(Stored(*doc, c.column), c.typed);
    EXPECT_EQ(c.field->GetValue().utf8_string(), c.typed) << "the save emptied the field";
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(shownDialogs.empty());
  }
  // Each value is one undoable change of its own.
  EXPECT_EQ(doc->GetUndoRedo()->GetUndoCount(), 4);
  // A save with nothing typed stores nothing.
  Command(ID_FILE_SAVE);
  EXPECT_EQ(doc->GetUndoRedo()->GetUndoCount(), 4);
  EXPECT_FALSE(doc->IsModified());
  SaveSnapshot(&Frame(), "model-view-saved-as-typed");
}

// Mended fault: Save As, Close, Exit, a view chosen from the View menu and the form's window
// closed went on without what was typed into the form: Close and Exit did not even ask to save it.
TEST_F(ModelViewWindowTest, AValueTypedIsStoredBeforeSaveAsCloseExitAndAViewChosen) {
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  CModelViewWindow* form = ActiveForm();
  ASSERT_NE(form, nullptr);
  Pump();
  auto* title = Control<wxTextCtrl>(*form, ids::kTitle);
  ASSERT_NE(title, nullptr);

  // Save As: the new file holds the title.
  TypeOver(*title, "Saved as");
  files_.saveAnswers.push_back(dir_ / "copy.gmd");
  Command(ID_FILE_SAVE_AS);
  EXPECT_EQ(QueryFileText(dir_ / "copy.gmd", "SELECT [Title] FROM ModelInfo"), "Saved as");
  EXPECT_EQ(doc->GetPathName(), dir_ / "copy.gmd");

  // A view chosen from the View menu shows the model with the title stored.
  TypeOver(*title, "Viewed");
  Command(ID_VIEW_BRANCH_INPUT);
  EXPECT_EQ(Stored(*doc, "Title"), "Viewed");
  ASSERT_NE(ActiveFrame(), nullptr);
  EXPECT_EQ(ActiveFrame()->GetTemplate().GetResourceId(), IDR_BRANCHINPUT);
  Command(ID_VIEW_MODEL_INFORMATION);
  ASSERT_EQ(ActiveForm(), form);

  // The form's window closed while another window of the model stays.
  TypeOver(*title, "Window closed");
  Command(ID_WINDOW_CLOSE);
  EXPECT_EQ(Stored(*doc, "Title"), "Window closed");
  EXPECT_EQ(App().GetFrames(*doc).size(), 1u);
  EXPECT_TRUE(shownDialogs.empty());
  Command(ID_VIEW_MODEL_INFORMATION);
  form = ActiveForm();
  ASSERT_NE(form, nullptr);
  Pump();
  title = Control<wxTextCtrl>(*form, ids::kTitle);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetValue().utf8_string(), "Window closed");

  // Close asks to save what was typed, and Yes writes it.
  TypeOver(*title, "Closed");
  AnswerNextDialog(wxID_YES, "model-view-close-asks");
  Command(ID_FILE_CLOSE);
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(shownDialogs[0].message, "Save the changes to copy.gmd?");
  EXPECT_TRUE(App().GetDocuments().empty());
  EXPECT_EQ(QueryFileText(dir_ / "copy.gmd", "SELECT [Title] FROM ModelInfo"), "Closed");
  shownDialogs.clear();

  // So does Exit.
  files_.openAnswers.push_back(dir_ / "copy.gmd");
  Command(ID_FILE_OPEN);
  form = ActiveForm();
  ASSERT_NE(form, nullptr);
  Pump();
  title = Control<wxTextCtrl>(*form, ids::kTitle);
  ASSERT_NE(title, nullptr);
  TypeOver(*title, "Exited");
  AnswerNextDialog(wxID_YES);
  Command(ID_APP_EXIT);
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(shownDialogs[0].message, "Save the changes to copy.gmd?");
  EXPECT_EQ(App().GetMainFrame(), nullptr);
  EXPECT_EQ(QueryFileText(dir_ / "copy.gmd", "SELECT [Title] FROM ModelInfo"), "Exited");
}

// Mended fault: a value typed into the form and left there by bringing another window forward
// (its tab chosen) was not stored, and the form's next update emptied it.
TEST_F(ModelViewWindowTest, AnotherWindowBroughtForwardFindsTheTypedValueStored) {
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  CModelViewWindow* form = ActiveForm();
  ASSERT_NE(form, nullptr);
  CChildFrame* formFrame = ActiveFrame();
  Command(ID_VIEW_BRANCH_INPUT);
  CChildFrame* branches = ActiveFrame();
  ASSERT_NE(branches, formFrame);
  formFrame->Activate();
  ASSERT_TRUE(PumpUntil([&] { return ActiveFrame() == formFrame; }, kFormEffectWait));
  auto* title = Control<wxTextCtrl>(*form, ids::kTitle);
  auto* density = Control<wxTextCtrl>(*form, ids::kAirDensity);
  ASSERT_NE(title, nullptr);
  ASSERT_NE(density, nullptr);
  TypeOver(*title, "Tabbed");
  branches->Activate();  // as a click on its tab
  EXPECT_TRUE(PumpUntil([&] { return Stored(*doc, "Title") == "Tabbed"; }, kFormEffectWait));
  EXPECT_EQ(ActiveFrame(), branches);
  EXPECT_TRUE(shownDialogs.empty());

  // A value refused brings the form back with the focus on it, once its message is answered.
  formFrame->Activate();
  ASSERT_TRUE(PumpUntil([&] { return ActiveFrame() == formFrame; }, kFormEffectWait));
  const std::string stored = Stored(*doc, "Avg Air Density");
  TypeOver(*density, "9");
  AnswerNextDialog(wxID_OK, "model-view-tab-refused");
  branches->Activate();
  EXPECT_TRUE(PumpUntil(
      [&] {
        return shownDialogs.size() == 1 && ActiveFrame() == formFrame &&
               wxWindow::FindFocus() == density;
      },
      kFormEffectWait));
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_NE(shownDialogs[0].message.find("2"), std::string::npos) << shownDialogs[0].message;
  EXPECT_EQ(Stored(*doc, "Avg Air Density"), stored);
}

// Used to: once a value was refused, the next click into another field said nothing and left
// the refused value in its field unsaved, as the user went on to other fields and windows.
TEST_F(ModelViewWindowTest, EachTryToLeaveAValueRefusedIsRefusedAgain) {
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  CModelViewWindow* form = ActiveForm();
  ASSERT_NE(form, nullptr);
  CChildFrame* formFrame = ActiveFrame();
  Command(ID_VIEW_BRANCH_INPUT);
  formFrame->Activate();
  ASSERT_TRUE(PumpUntil([&] { return ActiveFrame() == formFrame; }, kFormEffectWait));
  auto* title = Control<wxTextCtrl>(*form, ids::kTitle);
  auto* density = Control<wxTextCtrl>(*form, ids::kAirDensity);
  auto* cost = Control<wxTextCtrl>(*form, ids::kCostOfPower);
  ASSERT_NE(title, nullptr);
  ASSERT_NE(density, nullptr);
  ASSERT_NE(cost, nullptr);
  const std::string stored = Stored(*doc, "Avg Air Density");
  TypeOver(*density, "9");  // beyond 2
  // Left by the key to the next window, then by clicks into other fields, one after the other:
  // each is refused with its message, once, and the focus goes back to the value.
  const struct {
    const char* how;
    wxTextCtrl* clicked;  // null: Ctrl+Page Down
  } tries[] = {{"Ctrl+Page Down", nullptr},
               {"a click into the title", title},
               {"a click into the cost of power", cost},
               {"a click into the title again", title}};
  for (const auto& t : tries) {
    SCOPED_TRACE(t.how);
    shownDialogs.clear();
    AnswerMessageByClick();
    if (t.clicked != nullptr)
      ClickOnScreen(*t.clicked);
    else
      PressKey(WXK_PAGEDOWN, wxMOD_CONTROL);
    EXPECT_TRUE(
        PumpUntil([&] { return shownDialogs.size() == 1 && wxWindow::FindFocus() == density; },
                  kFormEffectWait));
    Settle();
    ASSERT_EQ(shownDialogs.size(), 1u);
    EXPECT_NE(shownDialogs[0].message.find("2"), std::string::npos) << shownDialogs[0].message;
    EXPECT_EQ(wxWindow::FindFocus(), density);
    EXPECT_EQ(ActiveFrame(), formFrame);
    EXPECT_EQ(density->GetValue().utf8_string(), "9");
    EXPECT_EQ(Stored(*doc, "Avg Air Density"), stored);
  }
  // Mended, the next click stores it without a word.
  shownDialogs.clear();
  TypeOver(*density, "1.1");
  ClickOnScreen(*cost);
  EXPECT_TRUE(PumpUntil([&] { return Stored(*doc, "Avg Air Density") == "1.1"; }, kFormEffectWait));
  Settle();
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
}

// A value the form refuses stops every command that reads or writes the model, from the menu
// and from its key: the message shows once, the focus stays on the value and nothing runs.
TEST_F(ModelViewWindowTest, ARefusedValueKeepsTheFocusAndStopsTheCommand) {
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  CModelViewWindow* form = ActiveForm();
  ASSERT_NE(form, nullptr);
  CChildFrame* formFrame = ActiveFrame();
  Pump();
  auto* density = Control<wxTextCtrl>(*form, ids::kAirDensity);
  ASSERT_NE(density, nullptr);
  // Modified: a save that ran would write the file.
  ASSERT_TRUE(doc->SetMiscInt("ShellTestValue", 5, true));
  ASSERT_TRUE(doc->IsModified());
  const std::string fileBefore = ReadBytes(dir_ / "mine.gmd");
  const std::string density0 = Stored(*doc, "Avg Air Density");
  const std::string iterations = Stored(*doc, "Number of Iterations");
  const int actions = doc->GetUndoRedo()->GetUndoCount();
  TypeOver(*density, "9");  // beyond 2
  const struct {
    const char* how;
    unsigned command;  // chosen from the menu, or
    int key;           // its key pressed
    int modifiers;
  } cases[] = {
      {"Save", ID_FILE_SAVE, 0, 0},
      {"Ctrl+S", 0, 'S', wxMOD_CONTROL},
      {"Save As", ID_FILE_SAVE_AS, 0, 0},
      {"Close", ID_FILE_CLOSE, 0, 0},
      {"Exit", ID_APP_EXIT, 0, 0},
      {"Ctrl+Q", 0, 'Q', wxMOD_CONTROL},
      {"Execute Simulation", ID_EXECUTE_SIMULATION, 0, 0},
      {"F5", 0, WXK_F5, wxMOD_NONE},
      {"View Branch Input", ID_VIEW_BRANCH_INPUT, 0, 0},
      {"Print Preview", ID_FILE_PRINT_PREVIEW, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    shownDialogs.clear();
    AnswerNextDialog(wxID_OK, c.command == ID_FILE_SAVE ? "model-view-save-refused" : "");
    if (c.command != 0) {
      Command(c.command);
    } else {
      FocusInto(*density);
      PressKey(c.key, c.modifiers);
    }
    EXPECT_TRUE(
        PumpUntil([&] { return shownDialogs.size() == 1 && wxWindow::FindFocus() == density; },
                  kFormEffectWait));
    ASSERT_EQ(shownDialogs.size(), 1u);
    EXPECT_NE(shownDialogs[0].message.find("2"), std::string::npos) << shownDialogs[0].message;
    ASSERT_NE(App().GetMainFrame(), nullptr);
    ASSERT_EQ(App().GetDocuments().size(), 1u);
    EXPECT_EQ(ActiveFrame(), formFrame);
    EXPECT_EQ(App().GetFrames(*doc).size(), 1u);
    EXPECT_EQ(files_.saveAsked, 0);
    EXPECT_EQ(ReadBytes(dir_ / "mine.gmd"), fileBefore);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(Stored(*doc, "Avg Air Density"), density0);
    EXPECT_EQ(Stored(*doc, "Number of Iterations"), iterations);
    EXPECT_EQ(doc->GetUndoRedo()->GetUndoCount(), actions);
    EXPECT_EQ(density->GetValue().utf8_string(), "9");
    EXPECT_EQ(OpenPreview(), nullptr) << "a preview of what the form does not hold";
  }
  // Mended, the value goes into the file with the next save.
  TypeOver(*density, "1.1");
  PressKey('S', wxMOD_CONTROL);
  EXPECT_TRUE(PumpUntil([&] { return InFile("Avg Air Density") == "1.1"; }, kFormEffectWait));
  EXPECT_FALSE(doc->IsModified());
}

// Used to: Edit > Undo and Redo lost their keys, Ctrl+Z and Ctrl+Y, once the update of their
// state gave them a text ("Undo Typing", "Undo Change Model Information", "Undo Change Branch",
// "Redo Change Model Information", and "Undo" and "Redo" themselves showed none).
TEST_F(ModelViewWindowTest, UndoAndRedoShowTheirKeysWhateverTheirTexts) {
  CGalvwinDoc* doc = nullptr;
  CModelViewWindow* form = StartOnTheForm(doc);
  ASSERT_NE(form, nullptr);
  // An item of the Edit menu as it shows when the menu opens: its text and its key.
  const auto item = [&](unsigned command) {
    CChildFrame* frame = ActiveFrame();
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxMenuItem* menuItem = frame->GetMenuBar()->FindItem(WxId(command));
    return menuItem == nullptr ? std::string() : menuItem->GetItemLabel().utf8_string();
  };
  EXPECT_EQ(item(ID_EDIT_UNDO), "Undo\tCtrl+Z");
  EXPECT_EQ(item(ID_EDIT_REDO), "Redo\tCtrl+Y");
  // A value typed leaves both as the stack has them.
  TypeOver(*Control<wxTextCtrl>(*form, ids::kTitle), "Keys");
  EXPECT_EQ(item(ID_EDIT_UNDO), "Undo\tCtrl+Z");
  // The title stored as the focus moves on.
  FocusInto(*Control<wxTextCtrl>(*form, ids::kAirDensity));
  EXPECT_EQ(item(ID_EDIT_UNDO), "Undo Change Model Information\tCtrl+Z");
  PressKey('Z', wxMOD_CONTROL);
  ASSERT_TRUE(PumpUntil([&] { return doc->GetUndoRedo()->GetRedoCount() == 1; }, kFormEffectWait));
  EXPECT_EQ(item(ID_EDIT_REDO), "Redo Change Model Information\tCtrl+Y");
  EXPECT_EQ(item(ID_EDIT_UNDO), "Undo\tCtrl+Z");
  // While a value is typed Redo stays on, by its button as by its item, as the idle pass leaves
  // the bar: the stack holds a step to redo.
  auto* title = Control<wxTextCtrl>(*form, ids::kTitle);
  const wxString stored = title->GetValue();
  auto* bar = dynamic_cast<wxAuiToolBar*>(Frame().GetBar(IDR_MAINFRAME));
  ASSERT_NE(bar, nullptr);
  TypeOver(*title, "Waiting");
  Settle();
  EXPECT_TRUE(bar->GetToolEnabled(WxId(ID_EDIT_REDO)));
  EXPECT_TRUE(MenuEnabled(ID_EDIT_REDO));
  EXPECT_EQ(item(ID_EDIT_UNDO), "Undo\tCtrl+Z");
  // Ctrl+Z there: the stack has nothing to undo, so Undo is greyed and the key does nothing;
  // "Waiting" stays as typed, not stored.
  EXPECT_FALSE(MenuEnabled(ID_EDIT_UNDO));
  EXPECT_FALSE(bar->GetToolEnabled(WxId(ID_EDIT_UNDO)));
  PressKey('Z', wxMOD_CONTROL);
  Settle();
  EXPECT_EQ(title->GetValue(), "Waiting");
  EXPECT_EQ(Stored(*doc, "Title"), stored.utf8_string());
  EXPECT_EQ(doc->GetUndoRedo()->GetRedoCount(), 1);
  EXPECT_EQ(item(ID_EDIT_REDO), "Redo Change Model Information\tCtrl+Y");
  // Ctrl+Y finds "Waiting" stored first, a step of its own that ends the redo list.
  PressKey('Y', wxMOD_CONTROL);
  ASSERT_TRUE(PumpUntil([&] { return doc->GetUndoRedo()->GetRedoCount() == 0; }, kFormEffectWait));
  EXPECT_EQ(title->GetValue(), "Waiting");
  EXPECT_EQ(Stored(*doc, "Title"), "Waiting");
  EXPECT_EQ(item(ID_EDIT_UNDO), "Undo Change Model Information\tCtrl+Z");
  EXPECT_EQ(item(ID_EDIT_REDO), "Redo\tCtrl+Y");
  // In a table: a branch's change.
  Command(ID_VIEW_BRANCH_INPUT);
  ui::CTableViewWindow* input = ActiveTable();
  ASSERT_NE(input, nullptr);
  TypeInto(*input, 1, input->GetTableView().FindColumnByName("Resistance"), "0.75");
  EXPECT_EQ(item(ID_EDIT_UNDO), "Undo Change Branch\tCtrl+Z");
}

// ---- a value typed while the model cannot be written -----------------------------------------

// What a command the user takes with a title typed into the form shows once the form's store has
// met the fault, besides its one message. (Once a write has failed the model answers no read
// until the fault is gone: a print, a run or a dialog of the model's values then stop at their
// first read, in the same action, and say nothing more.)
enum class GoesOn {
  kSaves,         // Save: the model as stored, where a file can be written
  kAsksWhere,     // Save As
  kAsksToSave,    // Close and Exit ask whether to save (answered Cancel)
  kReachesForm,   // the command reached the form's window after the store
  kOpensDialog,   // the model's comments in their dialog (cancelled)
  kOpensView,     // a view's button: its own window, with its own message where it cannot write
  kStoresNothing  // the form's own stores: a click into another field, another unit system
};

struct FaultedCommand {
  const char* name;
  GoesOn goesOn;
  unsigned command;     // the command as it reaches the form's window (0: none)
  bool byKey = false;   // its key pressed, the focus in the title; else chosen from the menu
  unsigned button = 0;  // or a button of a tool bar, or a control of the form, clicked
  // The words the command's own failure says after the notice, with the working copy immutable
  // and under the file-size limit (null: the command does what it does, and says nothing more).
  const char* ownFailure[2] = {nullptr, nullptr};
};

void PrintTo(const FaultedCommand& c, std::ostream* out) { *out << c.name; }

constexpr const char* kNotSaved = "The model could not be saved to ";
constexpr const char* kNotPrinted = "Nothing was printed: mine.gmd could not be read";
constexpr const char* kNotPreviewed = "mine.gmd could not be read";
constexpr const char* kNotRun = "The simulation was not run: ";
constexpr const char* kNoBranchInput = "The Branch Input view of mine.gmd was not opened.";
constexpr const char* kNoAverages = "The average values were not shown: ";
constexpr const char* kPageSetupNotDone =
    "File > Page Setup was not done in the Model Information view of mine.gmd: ";

// Used to: the working copy immutable, Save, Ctrl+S and Save As said nothing after the notice,
// though the file was saved without the title.
constexpr const char* kSavedWithout = " was not saved: it could not be stored, and stays there";

const FaultedCommand kFaultedCommands[] = {
    // The working copy immutable, the save writes the model as stored into the file, and says
    // that the file lacks the title.
    {"FileSave", GoesOn::kSaves, ID_FILE_SAVE, false, 0, {kSavedWithout, kNotSaved}},
    {"CtrlS", GoesOn::kSaves, ID_FILE_SAVE, true, 0, {kSavedWithout, kNotSaved}},
    {"FileSaveAs", GoesOn::kAsksWhere, ID_FILE_SAVE_AS, false, 0, {kSavedWithout, kNotSaved}},
    {"FileClose", GoesOn::kAsksToSave, ID_FILE_CLOSE},
    {"FileExit", GoesOn::kAsksToSave, ID_APP_EXIT},
    {"CtrlQ", GoesOn::kAsksToSave, ID_APP_EXIT, true},
    {"CtrlP", GoesOn::kReachesForm, ID_FILE_PRINT, true, 0, {kNotPrinted, kNotPrinted}},
    {"FilePrintPreview",
     GoesOn::kReachesForm,
     ID_FILE_PRINT_PREVIEW,
     false,
     0,
     {kNotPreviewed, kNotPreviewed}},
    {"F5", GoesOn::kReachesForm, ID_EXECUTE_SIMULATION, true, 0, {kNotRun, kNotRun}},
    {"BranchInputButton",
     GoesOn::kOpensView,
     ID_VIEW_BRANCH_INPUT,
     false,
     ID_VIEW_BRANCH_INPUT,
     {kNoBranchInput, kNoBranchInput}},
    {"ModelComments", GoesOn::kOpensDialog, ID_COMMENTS},
    {"FormCommentsButton", GoesOn::kOpensDialog, 0, false, ids::kEditComments},
    {"FireAverageValues",
     GoesOn::kReachesForm,
     ID_SORVA_AVG_VALUES,
     false,
     0,
     {kNoAverages, kNoAverages}},
    // The form's own command: it names itself, as every window's does.
    {"FilePageSetup",
     GoesOn::kReachesForm,
     ID_FILE_PAGE_SETUP,
     false,
     0,
     {kPageSetupNotDone, kPageSetupNotDone}},
    {"ClickIntoAnotherField", GoesOn::kStoresNothing, 0, false, ids::kAirDensity},
    {"UnitsListChosen", GoesOn::kStoresNothing, 0, false, ids::kUnits},
};

// The key of a command of the form's frame.
int KeyOf(unsigned command) {
  switch (command) {
    case ID_FILE_SAVE: return 'S';
    case ID_APP_EXIT: return 'Q';
    case ID_FILE_PRINT: return 'P';
    default: return WXK_F5;
  }
}

class TypedUnderFaultTest
    : public ModelViewWindowTest,
      public ::testing::WithParamInterface<std::tuple<FaultedCommand, WorkingCopyFault>> {
 protected:
  // Takes the command of the case as the user does.
  void Take(const FaultedCommand& c, CModelViewWindow& form, wxTextCtrl& title) {
    if (c.byKey) {
      FocusInto(title);
      const int key = KeyOf(c.command);
      PressKey(key, key == WXK_F5 ? wxMOD_NONE : wxMOD_CONTROL);
    } else if (c.button == ids::kUnits) {
      auto* units = Control<wxChoice>(form, ids::kUnits);
      ASSERT_NE(units, nullptr);
      ChooseInList(*units, 1 - units->GetSelection());
    } else if (c.button == ids::kAirDensity || c.button == ids::kEditComments) {
      wxWindow* control = form.FindWindow(WxId(c.button));
      ASSERT_NE(control, nullptr);
      ClickOnScreen(*control);
    } else if (c.button != 0) {
      ClickBarButton(c.button);
    } else {
      Command(c.command);
    }
  }
};

// Used to: with the working copy immutable or a file-size limit of nothing, a title typed into
// the form and not left stopped every command with only "The database engine reported an error:
// disk I/O error.": Save wrote nothing, Save As never asked where, Close and Exit never asked,
// Print, Preview, F5, a view's button, Comments and Average Values never ran; a click into
// another field gave the same bare message; the form's Comments button showed its dialog and
// then the bare message, and another unit system chosen said "The model was converted." and
// then the bare message, each with the title typed gone from its field. Later the notice hid the
// command's own failure: Save and Save As under the file-size limit, Print, Preview, F5 and
// Average Values were silently not done, and a save that wrote the rest took the model for
// saved, the title typed lost at Exit; File > Page Setup, a command of the form's own, followed
// the notice with the engine's words alone.
TEST_P(TypedUnderFaultTest, TheNoticeNamesTheTitleNotStoredAndTheCommandSaysItsOwnOutcome) {
  const auto& [c, fault] = GetParam();
  CGalvwinDoc* doc = nullptr;
  CModelViewWindow* form = StartOnTheForm(doc);
  ASSERT_NE(form, nullptr);
  auto* title = Control<wxTextCtrl>(*form, ids::kTitle);
  ASSERT_NE(title, nullptr);
  // A change stored before: a save that runs writes the file anew.
  ASSERT_TRUE(doc->SetMiscInt("ShellTestValue", 7, true));
  const std::filesystem::path file = doc->GetPathName();
  const std::string fileBefore = ReadBytes(file);
  const std::string storedTitle = Stored(*doc, "Title");
  const std::string typed = "North drive";
  TypeOver(*title, typed);
  const std::filesystem::path elsewhere = dir_ / "copy.gmd";
  // The commands that reached the form's window, after the store before them.
  std::vector<int> reached;
  const auto probe = [&](wxCommandEvent& event) {
    reached.push_back(event.GetId());
    event.Skip();
  };
  form->Bind(wxEVT_MENU, probe);
  {
    WorkingCopyFaultOn on(fault, doc->GetWorkingCopyPath());
    if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
    // (A picture of the message where one can be written: of one value, and of two.)
    const bool pictured = fault == WorkingCopyFault::kImmutable &&
                          (c.goesOn == GoesOn::kSaves || c.button == ids::kUnits);
    AnswerNextDialog(wxID_OK, pictured ? std::string("form-not-stored-") + c.name : "");
    if (c.goesOn == GoesOn::kAsksToSave || c.goesOn == GoesOn::kOpensDialog)
      AnswerNextDialog(wxID_CANCEL);
    if (c.goesOn == GoesOn::kAsksWhere) files_.saveAnswers.push_back(elsewhere);
    CloseUnscriptedDialogs();
    Take(c, *form, *title);
    // Every box the case expects: the notice, then the command's question, its dialog or its own
    // failure (which comes after the command has reached the form).
    const bool twoDialogs = c.goesOn == GoesOn::kAsksToSave || c.goesOn == GoesOn::kOpensDialog ||
                            c.ownFailure[fault == WorkingCopyFault::kImmutable ? 0 : 1] != nullptr;
    PumpUntil(
        [&] {
          return shownDialogs.size() >= (twoDialogs ? 2u : 1u) &&
                 (c.command == 0 ||
                  std::count(reached.begin(), reached.end(), WxId(c.command)) > 0);
        },
        kFormEffectWait);
    Settle();
  }
  form->Unbind(wxEVT_MENU, probe);
  if (fault == WorkingCopyFault::kImmutable)
    SaveSnapshot(&Frame(), std::string("form-typed-under-fault-") + c.name);

  // One notice, naming the value not stored, with the engine's reason; then the command's own
  // failure, where it failed, in its own words.
  ASSERT_FALSE(shownDialogs.empty());
  const std::string words =
      std::string(c.button == ids::kUnits
                      ? "The model was not converted to imperial units: it could not be written. "
                      : "") +
      FormatString2(LoadResString(IDS_FORM_VALUE_NOT_STORED), typed, "Title");
  std::vector<std::string> faults;
  for (const ShownDialog& shown : shownDialogs)
    if (shown.title == "Galvwin" && shown.message != "Save the changes to mine.gmd?")
      faults.push_back(shown.message);
  ASSERT_FALSE(faults.empty());
  EXPECT_EQ(faults[0].rfind(words + "\n\n", 0), 0u) << faults[0];
  EXPECT_NE(faults[0].find("disk I/O error"), std::string::npos) << faults[0];
  const char* ownFailure = c.ownFailure[fault == WorkingCopyFault::kImmutable ? 0 : 1];
  ASSERT_EQ(faults.size(), ownFailure ? 2u : 1u) << faults.back();
  if (ownFailure) {
    EXPECT_NE(faults[1].find(ownFailure), std::string::npos) << faults[1];
    EXPECT_EQ(faults[1].find(typed), std::string::npos) << faults[1];
  }
  // The model lacks the title typed: it counts as modified, whatever a save wrote.
  EXPECT_TRUE(doc->IsModified());
  // The command went on with the model as stored.
  ASSERT_EQ(App().GetDocuments().size(), 1u);
  ASSERT_NE(App().GetMainFrame(), nullptr);
  EXPECT_EQ(Stored(*doc, "Title"), storedTitle);
  if (c.command != 0) {
    EXPECT_EQ(std::count(reached.begin(), reached.end(), WxId(c.command)), 1)
        << "the command never reached the form";
  }
  const bool written = fault == WorkingCopyFault::kImmutable;
  switch (c.goesOn) {
    case GoesOn::kSaves:
      if (written) {
        EXPECT_EQ(
            QueryFileText(file,
                          "SELECT [Item Value] FROM MiscData WHERE [Item Name] = 'ShellTestValue'"),
            "7");
        EXPECT_EQ(InFile("Title"), storedTitle);
      } else {
        EXPECT_EQ(ReadBytes(file), fileBefore);
      }
      break;
    case GoesOn::kAsksWhere:
      EXPECT_EQ(files_.saveAsked, 1);
      EXPECT_EQ(std::filesystem::exists(elsewhere), written);
      break;
    case GoesOn::kAsksToSave:
      ASSERT_EQ(shownDialogs.size(), 2u);
      EXPECT_EQ(shownDialogs[1].message, "Save the changes to mine.gmd?");
      break;
    case GoesOn::kOpensDialog:
      ASSERT_EQ(shownDialogs.size(), 2u);
      EXPECT_EQ(shownDialogs[1].title, "Comments");
      break;
    case GoesOn::kReachesForm:
    case GoesOn::kOpensView: break;
    case GoesOn::kStoresNothing:
      EXPECT_EQ(shownDialogs.size(), 1u) << shownDialogs.back().message;
      break;
  }
  // The title typed stays in its field; once the model can be written the next command stores
  // it: a save writes it.
  if (wxPreviewFrame* preview = OpenPreview()) preview->Destroy();
  if (ActiveForm() != form) Command(ID_VIEW_MODEL_INFORMATION);
  ASSERT_EQ(ActiveForm(), form);
  EXPECT_EQ(title->GetValue().utf8_string(), typed);
  shownDialogs.clear();
  PressKey('S', wxMOD_CONTROL);
  EXPECT_TRUE(PumpUntil([&] { return Stored(*doc, "Title") == typed && !doc->IsModified(); },
                        kFormEffectWait));
  EXPECT_EQ(QueryFileText(doc->GetPathName(), "SELECT Title FROM ModelInfo"), typed);
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
}

INSTANTIATE_TEST_SUITE_P(
    EachCommandUnderEachFault, TypedUnderFaultTest,
    ::testing::Combine(::testing::ValuesIn(kFaultedCommands),
                       ::testing::Values(WorkingCopyFault::kImmutable,
                                         WorkingCopyFault::kFileSizeLimit)),
    [](const ::testing::TestParamInfo<std::tuple<FaultedCommand, WorkingCopyFault>>& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) == WorkingCopyFault::kImmutable ? "_ImmutableWorkingCopy"
                                                                      : "_FileSizeLimit");
    });

// ---- a title the model could not store, and the roads that end the model ---------------------

// The roads that end the model: Ctrl+Q, File > Exit and File > Close.
struct EndingRoad {
  const char* name;
  unsigned command;
  bool byKey;             // Ctrl+Q pressed, the focus in the title; else chosen from the menu
  bool closeBox = false;  // the main frame's close box, as the window manager sends it
};

void PrintTo(const EndingRoad& road, std::ostream* out) { *out << road.name; }

const EndingRoad kEndingRoads[] = {{"CtrlQ", ID_APP_EXIT, true},
                                   {"FileExit", ID_APP_EXIT, false},
                                   {"FileClose", ID_FILE_CLOSE, false},
                                   {"CloseBox", 0, false, true}};

class UnstoredTitleTest
    : public ModelViewWindowTest,
      public ::testing::WithParamInterface<std::tuple<EndingRoad, WorkingCopyFault>> {
 protected:
  void Take(const EndingRoad& road, wxTextCtrl& title) {
    if (road.closeBox) {
      Frame().Close();
    } else if (road.byKey) {
      FocusInto(title);
      PressKey('Q', wxMOD_CONTROL);
    } else {
      Command(road.command);
    }
  }
};

// Used to: with the working copy immutable, Ctrl+S after a title typed into the form said that
// the title was not stored, wrote the rest and took the model for saved: Ctrl+Q then showed the
// notice and ended the program without asking, the title lost. Under the file-size limit, Exit >
// Yes and Close > Yes failed to save without a word after the notice, and later said only that
// the model could not be saved, not that it stayed open.
TEST_P(UnstoredTitleTest, TheModelStaysModifiedAndAYesWhoseStoreFailsKeepsItOpenSayingWhy) {
  const auto& [road, fault] = GetParam();
  CGalvwinDoc* doc = nullptr;
  CModelViewWindow* form = StartOnTheForm(doc);
  ASSERT_NE(form, nullptr);
  auto* title = Control<wxTextCtrl>(*form, ids::kTitle);
  ASSERT_NE(title, nullptr);
  const std::string storedTitle = Stored(*doc, "Title");
  const std::string typed = "North drive";
  TypeOver(*title, typed);
  const std::string notice =
      FormatString2(LoadResString(IDS_FORM_VALUE_NOT_STORED), typed, "Title");
  const bool sizeLimit = fault == WorkingCopyFault::kFileSizeLimit;
  {
    WorkingCopyFaultOn on(fault, doc->GetWorkingCopyPath());
    if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
    // Ctrl+S: the notice; the save writes the model as stored where a file can be written and
    // says that the file lacks the title, else says that it could not.
    AnswerNextDialog(wxID_OK);
    AnswerNextDialog(wxID_OK);
    FocusInto(*title);
    PressKey('S', wxMOD_CONTROL);
    const std::size_t saveBoxes = 2;
    EXPECT_TRUE(PumpUntil([&] { return shownDialogs.size() >= saveBoxes; }, kFormEffectWait));
    Settle();
    ASSERT_EQ(shownDialogs.size(), saveBoxes);
    EXPECT_EQ(shownDialogs[0].message.rfind(notice, 0), 0u) << shownDialogs[0].message;
    EXPECT_NE(shownDialogs[1].message.find(sizeLimit ? "The model could not be saved to "
                                                     : "mine.gmd was not saved: it could not be"),
              std::string::npos)
        << shownDialogs[1].message;
    if (!sizeLimit) {
      EXPECT_EQ(InFile("Title"), storedTitle);
    }
    EXPECT_TRUE(doc->IsModified()) << "a save that could not write the title took it for saved";
    shownDialogs.clear();

    // The road: the notice once, the question, and Yes: the title still cannot be stored.
    AnswerNextDialog(wxID_OK);
    AnswerNextDialog(wxID_YES);
    AnswerNextDialog(wxID_OK, sizeLimit ? "" : std::string("unstored-title-yes-") + road.name);
    CloseUnscriptedDialogs();
    Take(road, *title);
    EXPECT_TRUE(PumpUntil([&] { return shownDialogs.size() >= 3; }, kFormEffectWait));
    Settle();
    ASSERT_NE(App().GetMainFrame(), nullptr) << "the program ended";
    ASSERT_EQ(App().GetDocuments().size(), 1u) << "the model was closed";
    ASSERT_EQ(shownDialogs.size(), 3u) << shownDialogs.back().message;
    EXPECT_EQ(shownDialogs[0].message.rfind(notice, 0), 0u) << shownDialogs[0].message;
    EXPECT_EQ(shownDialogs[1].message, "Save the changes to mine.gmd?");
    EXPECT_NE(shownDialogs[2].message.find(
                  sizeLimit ? "The model could not be saved to "
                            : "mine.gmd was not closed: what was typed into its windows could "
                              "not be stored"),
              std::string::npos)
        << shownDialogs[2].message;
    // A save that wrote nothing says that the model stays open.
    if (sizeLimit) {
      EXPECT_NE(shownDialogs[2].message.find("The file was left as it was. mine.gmd was not "
                                             "closed: it stays open with its changes"),
                std::string::npos)
          << shownDialogs[2].message;
    }
    EXPECT_EQ(title->GetValue().utf8_string(), typed);
    EXPECT_TRUE(doc->IsModified());
  }
  // The fault gone, the same road and Yes store the title and save it, and the model goes.
  shownDialogs.clear();
  AnswerNextDialog(wxID_YES);
  Take(road, *title);
  EXPECT_TRUE(PumpUntil([&] { return App().GetDocuments().empty(); }, kFormEffectWait));
  ASSERT_EQ(shownDialogs.size(), 1u) << shownDialogs.back().message;
  EXPECT_EQ(shownDialogs[0].message, "Save the changes to mine.gmd?");
  EXPECT_EQ(InFile("Title"), typed);
}

INSTANTIATE_TEST_SUITE_P(
    EachRoadUnderEachFault, UnstoredTitleTest,
    ::testing::Combine(::testing::ValuesIn(kEndingRoads),
                       ::testing::Values(WorkingCopyFault::kImmutable,
                                         WorkingCopyFault::kFileSizeLimit)),
    [](const ::testing::TestParamInfo<std::tuple<EndingRoad, WorkingCopyFault>>& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) == WorkingCopyFault::kImmutable ? "_ImmutableWorkingCopy"
                                                                      : "_FileSizeLimit");
    });

// ---- Window > Close Window on the form while it holds a title the model could not store ---------

class CloseFormWindowTest : public ModelViewWindowTest,
                            public ::testing::WithParamInterface<WorkingCopyFault> {};

// Used to: with another window of the model open, a title typed and a fault on, Window > Close
// Window said that the title stays in the form to be stored once the model can be written, then
// closed the form and the title with it: the form opened again showed the old title, and Exit's
// Yes saved the old title.
TEST_P(CloseFormWindowTest, TheFormStaysOpenWithTheTitleSayingWhyAndTheTitleIsSavedLater) {
  CGalvwinDoc* doc = nullptr;
  CModelViewWindow* form = StartOnTheForm(doc);
  ASSERT_NE(form, nullptr);
  CChildFrame* formFrame = ActiveFrame();
  // Another window of the model, then the form in front again.
  Command(ID_VIEW_BRANCH_INPUT);
  Settle();
  ASSERT_NE(ActiveForm(), form);
  Command(ID_VIEW_MODEL_INFORMATION);
  ASSERT_TRUE(PumpUntil([&] { return ActiveForm() == form; }));
  auto* title = Control<wxTextCtrl>(*form, ids::kTitle);
  ASSERT_NE(title, nullptr);
  const std::string storedTitle = Stored(*doc, "Title");
  const std::string typed = "North drive";
  TypeOver(*title, typed);
  {
    WorkingCopyFaultOn on(GetParam(), doc->GetWorkingCopyPath());
    if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
    AnswerNextDialog(wxID_OK);
    AnswerNextDialog(wxID_OK, GetParam() == WorkingCopyFault::kImmutable
                                  ? std::string("form-window-not-closed")
                                  : std::string());
    FocusInto(*title);
    Command(ID_WINDOW_CLOSE);
    EXPECT_TRUE(PumpUntil([&] { return shownDialogs.size() >= 2; }, kFormEffectWait));
    Settle();
    ASSERT_EQ(shownDialogs.size(), 2u) << shownDialogs.back().message;
    EXPECT_EQ(
        shownDialogs[0].message.rfind(
            FormatString2(LoadResString(IDS_FORM_VALUE_NOT_STORED), typed, "Title") + "\n\n", 0),
        0u)
        << shownDialogs[0].message;
    EXPECT_EQ(shownDialogs[1].message.rfind(
                  "The Model Information view of mine.gmd was not closed: what was typed into it "
                  "could not be stored",
                  0),
              0u)
        << shownDialogs[1].message;
    // The form is open, in front, with the title typed.
    ASSERT_EQ(App().GetFrames(*doc).size(), 2u);
    EXPECT_EQ(ActiveFrame(), formFrame);
    EXPECT_EQ(title->GetValue().utf8_string(), typed);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(Stored(*doc, "Title"), storedTitle);
  }
  // The fault gone, Close Window stores the title and closes the form; the save writes it.
  shownDialogs.clear();
  Command(ID_WINDOW_CLOSE);
  EXPECT_TRUE(PumpUntil([&] { return App().GetFrames(*doc).size() == 1u; }, kFormEffectWait));
  EXPECT_EQ(Stored(*doc, "Title"), typed);
  Command(ID_FILE_SAVE);
  EXPECT_TRUE(PumpUntil([&] { return !doc->IsModified(); }, kFormEffectWait));
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(InFile("Title"), typed);
}

INSTANTIATE_TEST_SUITE_P(EachFault, CloseFormWindowTest,
                         ::testing::Values(WorkingCopyFault::kImmutable,
                                           WorkingCopyFault::kFileSizeLimit),
                         [](const ::testing::TestParamInfo<WorkingCopyFault>& info) {
                           return std::string(info.param == WorkingCopyFault::kImmutable
                                                  ? "ImmutableWorkingCopy"
                                                  : "FileSizeLimit");
                         });

// No drops the title the model could not store, and only No: the program ends, the file as the
// save before wrote it.
TEST_F(ModelViewWindowTest, NoAtExitDropsATitleTheModelCouldNotStore) {
  CGalvwinDoc* doc = nullptr;
  CModelViewWindow* form = StartOnTheForm(doc);
  ASSERT_NE(form, nullptr);
  auto* title = Control<wxTextCtrl>(*form, ids::kTitle);
  ASSERT_NE(title, nullptr);
  const std::string storedTitle = Stored(*doc, "Title");
  TypeOver(*title, "North drive");
  WorkingCopyFaultOn on(WorkingCopyFault::kImmutable, doc->GetWorkingCopyPath());
  if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
  // The notice, then the save's word: the file lacks the title.
  AnswerNextDialog(wxID_OK);
  AnswerNextDialog(wxID_OK);
  FocusInto(*title);
  PressKey('S', wxMOD_CONTROL);
  EXPECT_TRUE(PumpUntil([&] { return shownDialogs.size() == 2; }, kFormEffectWait));
  Settle();
  ASSERT_EQ(shownDialogs.size(), 2u);
  EXPECT_EQ(
      shownDialogs[1].message.rfind("What was typed into the windows of mine.gmd was not saved", 0),
      0u)
      << shownDialogs[1].message;
  shownDialogs.clear();
  AnswerNextDialog(wxID_OK);
  AnswerNextDialog(wxID_NO);
  FocusInto(*title);
  PressKey('Q', wxMOD_CONTROL);
  EXPECT_TRUE(PumpUntil([&] { return App().GetMainFrame() == nullptr; }, kFormEffectWait));
  ASSERT_EQ(shownDialogs.size(), 2u);
  EXPECT_EQ(shownDialogs[1].message, "Save the changes to mine.gmd?");
  EXPECT_EQ(InFile("Title"), storedTitle);
}

// Used to: an imported model's first save, a title typed into its form under the file-size
// limit, asked where, said only that the title was not stored: the file chosen was not written,
// and nothing said so.
TEST_F(ModelViewWindowTest, AnImportedModelsFirstSaveThatCannotWriteSaysSoAfterTheNotice) {
  const std::filesystem::path text = dir_ / "legacy.glw";
  std::filesystem::copy_file(FixturesDir() / "textmodels" / "v1016.glw", text);
  Start({text.string()});
  auto* doc = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  ASSERT_NE(doc, nullptr);
  ASSERT_TRUE(doc->GetPathName().empty());
  Settle();
  shownDialogs.clear();
  CModelViewWindow* form = ActiveForm();
  ASSERT_NE(form, nullptr);
  auto* title = Control<wxTextCtrl>(*form, ids::kTitle);
  ASSERT_NE(title, nullptr);
  TypeOver(*title, "Imported drive");
  const std::filesystem::path chosen = dir_ / "imported.gmd";
  {
    WorkingCopyFaultOn on(WorkingCopyFault::kFileSizeLimit, doc->GetWorkingCopyPath());
    files_.saveAnswers.push_back(chosen);
    AnswerNextDialog(wxID_OK);
    AnswerNextDialog(wxID_OK);
    FocusInto(*title);
    PressKey('S', wxMOD_CONTROL);
    EXPECT_TRUE(PumpUntil([&] { return shownDialogs.size() >= 2; }, kFormEffectWait));
    Settle();
  }
  ASSERT_EQ(shownDialogs.size(), 2u);
  EXPECT_EQ(files_.saveAsked, 1);
  EXPECT_EQ(
      shownDialogs[0].message.rfind(
          FormatString2(LoadResString(IDS_FORM_VALUE_NOT_STORED), "Imported drive", "Title"), 0),
      0u)
      << shownDialogs[0].message;
  EXPECT_EQ(shownDialogs[1].message.rfind("The model could not be saved to " + chosen.string(), 0),
            0u)
      << shownDialogs[1].message;
  EXPECT_FALSE(std::filesystem::exists(chosen));
  EXPECT_TRUE(doc->IsModified());
  // Room again: the next save asks where again, and writes the title.
  shownDialogs.clear();
  files_.saveAnswers.push_back(chosen);
  FocusInto(*title);
  PressKey('S', wxMOD_CONTROL);
  EXPECT_TRUE(PumpUntil([&] { return !doc->IsModified(); }, kFormEffectWait));
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(QueryFileText(chosen, "SELECT Title FROM ModelInfo"), "Imported drive");
}

}  // namespace
}  // namespace galv::test
