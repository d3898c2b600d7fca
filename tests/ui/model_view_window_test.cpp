// The model-information form in its window, as the first view of an opened model: a title
// typed and stored when the focus moves, undone from the menu; the results going out of date
// after an edit and fresh again after a run from the form; the model report printed to a
// PostScript file and read back.
#include <regex>
#include <string>

#include <wx/bitmap.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/generic/printps.h>
#include <wx/panel.h>
#include <wx/prntbase.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "windowkit/child_frame.h"
#include "app/main_frame.h"
#include "windowkit/wx_ids.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "modeldb/error_set.h"
#include "modeldb/page_settings.h"
#include "modeldb/page_setup_set.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/command_ids.h"
#include "gridkit/ui/grid_printout.h"
#include "tableviews/model_view_ids.h"
#include "tableviews/ui/model_report_printout.h"
#include "tableviews/ui/model_view_window.h"
#include "tests/support/sql_query.h"
#include "tests/ui/table_window_test.h"
#include "tests/views_support/branch_test_model.h"
#include "tests/ui/print_to_file.h"

namespace galv::test {
namespace {

namespace ids = model_view_ids;
using ui::CModelViewWindow;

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
  // Puts the focus into a control, as a click or Tab does.
  void FocusInto(wxWindow& control) {
    control.SetFocus();
    Pump();
    Pump();
  }
  // Prints the form's report to a PostScript file; answers its text and page count.
  std::string PrintToFile(CModelViewWindow& form, int* pages) {
    form.GetFormView().ApplyPrintSettings();
    ui::ModelReportPrintout printout(form.GetFormView());
    std::string text = PrintToPostScript(ui::PrintJobTurned(form.GetFormView().m_nLandscape != 0),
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
  Pump();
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

// Mended fault: a comment line longer than the page's width printed as one line that ran off the
// page's right edge: lines were split only where the user had broken them.
TEST_F(ModelViewWindowTest, ALongCommentLineIsPrintedWithinThePage) {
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
  // The file printed holds every word, the long line broken into several.
  int pages = 0;
  const std::string ps = PrintToFile(*form, &pages);
  for (int i = 1; i <= 40; ++i) {
    const std::string word = "survey" + std::to_string(i);
    EXPECT_EQ(CountOccurrences(ps, word + " ") + CountOccurrences(ps, word + ")"), 1) << word;
  }
  EXPECT_EQ(CountOccurrences(ps, "(" + line + ")"), 0) << "printed as one line";
  // The page drawn into a picture: nothing lies right of the right margin.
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
  EXPECT_EQ(inkBeyond, 0) << "the page has ink right of its right margin";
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
  wxPreviewFrame* preview = nullptr;
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* frame = dynamic_cast<wxPreviewFrame*>(window)) preview = frame;
  ASSERT_NE(preview, nullptr);
  SaveSnapshot(preview, "model-report-preview");
  preview->Destroy();
  Pump();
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
  // One undo gives the metric model back.
  Command(ID_EDIT_UNDO);
  EXPECT_EQ(doc->GetUnits(), 1);
  EXPECT_EQ(units->GetSelection(), 1);
  EXPECT_EQ(Shown(*form, ids::kDensityUnit), "kg/m3");
}

}  // namespace
}  // namespace galv::test
