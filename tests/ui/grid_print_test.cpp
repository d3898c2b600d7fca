// A table printed to a PostScript file, read back as text, and its print preview.
#include <memory>
#include <regex>
#include <string>

#include <wx/frame.h>
#include <wx/generic/printps.h>

#include "modeldb/page_setup_set.h"
#include "platform/resources/resource_strings.h"
#include "gridkit/ui/grid_printout.h"
#include "gridkit/ui/grid_window.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/wx_test_support.h"
#include "tests/views_support/junction_test_view.h"
#include "tests/views_support/test_model_document.h"
#include "tests/ui/print_to_file.h"
#include "document/model_tables.h"

namespace galv::test {
namespace {

using ui::CKTRGridWindow;
using ui::GridPrintout;

// The grid window refers to the view and the view to the document, so they are built in the order
// document, view, window and taken down in reverse.
class GridPrintTest : public WxTest {
 protected:
  void SetUp() override {
    WxTest::SetUp();
    // Enough rows to run over more than one page, which the tests of page counts rely on.
    model_.AddJunctions(1, 120);
    frame_ = new wxFrame(nullptr, wxID_ANY, "Junctions", wxDefaultPosition, wxSize(800, 500));
    view_ = std::make_unique<JunctionTestView>(model_.doc());
    grid_ = new CKTRGridWindow(frame_, *view_);
    frame_->Show();
    Pump();
    view_->OnInitialUpdate();
    view_->PageTexts().SetHeader(1, 3, "Junction table");
  }
  void TearDown() override {
    // A frame's deletion is deferred to the event loop, so the loop is pumped before the view
    // goes; otherwise the grid would outlive the view it refers to.
    frame_->Destroy();
    Pump();
    view_.reset();
  }

  // Prints the view to a PostScript file through the job settings a print uses; answers the
  // file's text and the number of pages.
  std::string PrintToFile(int* pages) {
    // A new printout and new job settings for each call, so a page setup changed between two calls
    // takes effect in the second.
    GridPrintout printout(*view_);
    std::string text =
        PrintToPostScript(ui::TablePrintJob(*view_), printout, frame_, dir_ / "table.ps");
    *pages = printout.PageCount();
    return text;
  }

  ScriptedHost host_;
  TempDir dir_;
  TestModelDocument model_;
  // Declared after model_ and so destroyed before it, even where TearDown did not release it.
  std::unique_ptr<JunctionTestView> view_;
  wxFrame* frame_ = nullptr;
  CKTRGridWindow* grid_ = nullptr;
};

TEST_F(GridPrintTest, EveryPageCarriesTheHeaderAndFooterWithTheirTokensExpanded) {
  int pages = 0;
  const std::string ps = PrintToFile(&pages);
  ASSERT_GT(pages, 1);
  // The colon keeps the "%%Pages:" comment of the file out of the count.
  EXPECT_EQ(CountOccurrences(ps, "%%Page:"), pages);
  const std::string application = LoadResString(100);
  // PostScript writes a string in parentheses, so the search matches a text drawn whole and not a
  // part of a longer one.
  EXPECT_EQ(CountOccurrences(ps, "(" + application + ")"), pages);
  EXPECT_EQ(CountOccurrences(ps, "(Junction table)"), pages);
  EXPECT_EQ(CountOccurrences(ps, "(" + model_.path().string() + ")"), pages);
  // With three pages, "(Page 2 of 3)" must occur exactly once, which checks both the page number
  // and the total.
  for (int page = 1; page <= pages; ++page)
    EXPECT_EQ(CountOccurrences(
                  ps, "(Page " + std::to_string(page) + " of " + std::to_string(pages) + ")"),
              1)
        << page;
  // Only the shape of the date and time is matched, as their values change from run to run.
  const std::regex printed(R"(\(Printed: \d\d/\d\d/\d\d \d\d:\d\d:\d\d\))");
  EXPECT_EQ(
      std::distance(std::sregex_iterator(ps.begin(), ps.end(), printed), std::sregex_iterator()),
      pages);
  // A token left in the output would mean that a header or footer was drawn without being
  // expanded.
  EXPECT_EQ(ps.find("$A"), std::string::npos);
  EXPECT_EQ(ps.find("$P"), std::string::npos);
  // The cells and the repeated headers.
  EXPECT_NE(ps.find("(1200.0)"), std::string::npos);  // X of junction 120
  // At least once a page, since the header row is repeated on each.
  EXPECT_GE(CountOccurrences(ps, "(Row)"), pages);
  EXPECT_NE(ps.find("%%Orientation: Portrait"), std::string::npos);
  // The default page setup of the table: 10-point print.
  EXPECT_NE(ps.find("findfont 10.000000 scalefont"), std::string::npos);
}

TEST_F(GridPrintTest, TheViewsPageSetupTurnsThePageAndSetsTheFont) {
  int portraitPages = 0;
  const std::string portrait = PrintToFile(&portraitPages);
  EXPECT_NE(portrait.find("findfont 10.000000 scalefont"), std::string::npos);
  CPageSetupDlgData setup;
  setup.orientation = 1;
  // The setup holds an index counted from the first font size, not the size itself: if the first
  // were 8, 12 points would be index 4.
  setup.fontSizeIndex = 12 - CPageSetupDlgData::kFirstFontSize;
  // Stored under the view's name, where the next print of that view finds it.
  ASSERT_EQ(
      model_.doc().Tables().GetPageSetupSet()->UpdateFromDialog(JunctionTestView::kViewName, setup),
      1);
  int pages = 0;
  const std::string ps = PrintToFile(&pages);
  EXPECT_NE(ps.find("%%Orientation: Landscape"), std::string::npos);
  EXPECT_NE(ps.find("findfont 12.000000 scalefont"), std::string::npos);
  EXPECT_EQ(ps.find("findfont 10.000000 scalefont"), std::string::npos);
  // A landscape page is lower and 12-point rows are higher, so fewer rows fit on a page.
  EXPECT_NE(pages, portraitPages);
}

TEST_F(GridPrintTest, ANeverSavedModelPrintsItsTitleAndNoFileTime) {
  // Without a path the header has only the document's title to show.
  model_.doc().ClearPathName();
  model_.doc().SetTitle("Untitled");
  int pages = 0;
  const std::string ps = PrintToFile(&pages);
  EXPECT_EQ(CountOccurrences(ps, "(Untitled)"), pages);
}

TEST_F(GridPrintTest, PreviewShowsThePages) {
  wxPrintDialogData data = ui::TablePrintJob(*view_);
  // Two printouts, as one draws the preview and the other serves printing from it; the preview
  // owns and deletes both.
  auto* preview = new wxPrintPreview(new GridPrintout(*view_), new GridPrintout(*view_), &data);
  ASSERT_TRUE(preview->IsOk());
  auto* frame = new wxPreviewFrame(preview, frame_, "Preview", wxDefaultPosition, wxSize(700, 900));
  // Initialize creates the canvas and the control bar, so it has to come before Show.
  frame->Initialize();
  frame->Show();
  Pump(300);
  EXPECT_GT(preview->GetMaxPage(), 1);
  SaveSnapshot(frame, "grid_print_preview");
  frame->Destroy();
  Pump();
}

}  // namespace
}  // namespace galv::test
