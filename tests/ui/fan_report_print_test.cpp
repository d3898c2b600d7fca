// The fan report printed to a PostScript file and read back as text, and its print preview, on
// the model of a real mine with three local fans (tests/data/mine-networks/C_data_mine) and on
// a small imperial model.
#include <memory>
#include <regex>
#include <string>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/generic/printps.h>

#include "document/fan_curve_area.h"
#include "document/model_tables.h"
#include "modeldb/page_setup_set.h"
#include "tableviews/ui/fan_report_printout.h"
#include "gridkit/ui/grid_printout.h"
#include "gridkit/ui/grid_window.h"
#include "gridkit/ui/report_printout.h"
#include "tableviews/fan_input_view.h"
#include "tests/support/scripted_host.h"
#include "tests/ui/wx_test_support.h"
#include "tests/views_support/branch_test_model.h"
#include "tests/views_support/mine_test_model.h"
#include "tests/ui/print_to_file.h"

namespace galv::test {
namespace {

using ui::FanReportPrintout;

class FanReportPrintTest : public WxTest {
 protected:
  // The fan table of the document in a window.
  void Show(CGalvwinDoc& doc) {
    frame_ = new wxFrame(nullptr, wxID_ANY, "Fans", wxDefaultPosition, wxSize(800, 500));
    view_ = std::make_unique<CFanInputView>(doc);
    grid_ = new ui::CKTRGridWindow(frame_, *view_);
    frame_->Show();
    Pump();
    view_->OnInitialUpdate();
  }
  // The window goes before the view, the view before the model.
  void TearDown() override {
    if (frame_ != nullptr) frame_->Destroy();
    Pump();
    view_.reset();
    model_.reset();
    mine_.reset();
  }
  MineTestModel& Mine() {
    mine_ = std::make_unique<MineTestModel>("C_data_mine");
    return *mine_;
  }

  // Prints rows first..last of the view to a PostScript file as a print does; answers the
  // file's text and the number of pages.
  std::string PrintToFile(int first, int last, int* pages) {
    FanReportPrintout printout(*view_, first, last);
    std::string text =
        PrintToPostScript(ui::TablePrintJob(*view_), printout, frame_, dir_ / "fans.ps");
    *pages = printout.PageCount();
    return text;
  }

  ScriptedHost host_;
  TempDir dir_;
  // The model of the test: a mine's (whose type it is deleted as), or one made by the test.
  std::unique_ptr<MineTestModel> mine_;
  std::unique_ptr<BranchTestModel> model_;
  std::unique_ptr<CFanInputView> view_;
  wxFrame* frame_ = nullptr;
  ui::CKTRGridWindow* grid_ = nullptr;
};

TEST_F(FanReportPrintTest, TheMinesFansArePrintedAsBlocksWithTheirCurvesAndPageFooters) {
  MineTestModel& mine = Mine();
  ASSERT_EQ(mine.Fans().size(), 3u);
  // Large print, so that the report runs over more than one page.
  CPageSetupDlgData setup;
  setup.fontSizeIndex = 14 - CPageSetupDlgData::kFirstFontSize;
  ASSERT_EQ(
      mine.doc().Tables().GetPageSetupSet()->UpdateFromDialog(CFanInputView::kViewName, setup), 1);
  Show(mine.doc());
  int pages = 0;
  const std::string ps = PrintToFile(0, 2, &pages);
  ASSERT_GT(pages, 1);
  EXPECT_EQ(CountOccurrences(ps, "%%Page:"), pages);
  EXPECT_NE(ps.find("findfont 14.000000 scalefont"), std::string::npos);
  for (int fan = 1; fan <= 3; ++fan)
    EXPECT_EQ(CountOccurrences(ps, "(Fan " + std::to_string(fan) + ")"), 1);
  EXPECT_EQ(CountOccurrences(ps, "(Number of Points: 8)"), 3);
  EXPECT_EQ(CountOccurrences(ps, "(Fans in Parallel: 1)"), 3);
  EXPECT_EQ(CountOccurrences(ps, "(Fan Pressure: 0.000 kPa)"), 3);
  EXPECT_EQ(CountOccurrences(ps, "(Description: local fan of edge"), 3);
  EXPECT_GE(CountOccurrences(ps, "(kW\\)"), 3);
  // The header and footer of every page.
  EXPECT_EQ(CountOccurrences(ps, "(Fan Report)"), pages);
  EXPECT_EQ(CountOccurrences(ps, "(" + mine.path().string() + ")"), pages);
  for (int page = 1; page <= pages; ++page)
    EXPECT_EQ(CountOccurrences(
                  ps, "(Page " + std::to_string(page) + " of " + std::to_string(pages) + ")"),
              1)
        << page;
  const std::regex printed(R"(\(Printed: \d\d/\d\d/\d\d \d\d:\d\d:\d\d\))");
  EXPECT_EQ(
      std::distance(std::sregex_iterator(ps.begin(), ps.end(), printed), std::sregex_iterator()),
      pages);

  // The selection: the second fan alone, numbered by its row.
  const std::string selection = PrintToFile(1, 1, &pages);
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(CountOccurrences(selection, "(Fan 2)"), 1);
  EXPECT_EQ(CountOccurrences(selection, "(Fan 1)"), 0);
  EXPECT_EQ(CountOccurrences(selection, "(Fan 3)"), 0);
}

TEST_F(FanReportPrintTest, AnImperialModelPrintsInchesOfWaterAndHorsepower) {
  model_ = std::make_unique<BranchTestModel>(0);
  model_->AddJunctions(1, 2);
  const std::int32_t fan = model_->AddFan(model_->AddBranch(1, 2), 2.5);
  ASSERT_GT(model_->doc().FanCurves().AssignFanCurve(fan), 0);
  Show(model_->doc());
  int pages = 0;
  const std::string ps = PrintToFile(0, 0, &pages);
  ASSERT_EQ(pages, 1);
  EXPECT_NE(ps.find("(Fan Pressure: 2.500 in.w.g.)"), std::string::npos);
  EXPECT_NE(ps.find("(Motor Power: 0 hp)"), std::string::npos);
  EXPECT_EQ(ps.find(" kPa)"), std::string::npos);
}

TEST_F(FanReportPrintTest, AModelWithoutFansPrintsNoPages) {
  model_ = std::make_unique<BranchTestModel>();
  Show(model_->doc());
  wxPrintDialogData data = ui::TablePrintJob(*view_);
  auto* preview = new wxPrintPreview(new FanReportPrintout(*view_, 0, -1),
                                     new FanReportPrintout(*view_, 0, -1), &data);
  // The preview has been through the page break pass: no page to draw.
  auto* shown = dynamic_cast<FanReportPrintout*>(preview->GetPrintout());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->PageCount(), 0);
  EXPECT_FALSE(shown->HasPage(1));
  int minPage = -1, maxPage = -1, from = -1, to = -1;
  shown->GetPageInfo(&minPage, &maxPage, &from, &to);
  EXPECT_EQ(maxPage, 0);
  delete preview;
}

TEST_F(FanReportPrintTest, PreviewShowsTheReport) {
  Show(Mine().doc());
  wxPrintDialogData data = ui::TablePrintJob(*view_);
  auto* preview = new wxPrintPreview(new FanReportPrintout(*view_, 0, 2),
                                     new FanReportPrintout(*view_, 0, 2), &data);
  ASSERT_TRUE(preview->IsOk());
  auto* frame =
      new wxPreviewFrame(preview, frame_, "Preview", wxDefaultPosition, wxSize(800, 1000));
  frame->Initialize();
  frame->Show();
  Pump(300);
  // The whole first page, its header and footer included.
  preview->SetZoom(55);
  Pump(300);
  EXPECT_GE(preview->GetMaxPage(), 1);
  SaveSnapshot(frame, "fan_report_preview");
  frame->Destroy();
  Pump();
}

// The columns of ink a picture shows: the first and the last, -1 for none.
std::pair<int, int> InkColumns(const wxImage& picture) {
  int first = -1, last = -1;
  for (int x = 0; x < picture.GetWidth(); ++x)
    for (int y = 0; y < picture.GetHeight(); ++y)
      if (picture.GetRed(x, y) < 128) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

// A heading of the fan report's and the catalogue's point tables is centred over its column at
// the print font's size, also where it is wider than the column and runs over its rules (it was
// set smaller between them, and one without room was left out).
TEST_F(FanReportPrintTest, AHeadingIsCentredOverItsColumnAtThePrintFontsSize) {
  const wxFont font(wxFontInfo(10).FaceName("Arial").Family(wxFONTFAMILY_SWISS));
  int headingWidth = 0;
  {
    wxBitmap measured(10, 10);
    wxMemoryDC dc(measured);
    dc.SetFont(font);
    headingWidth = dc.GetTextExtent("Fan Pressure").GetWidth();
  }
  ASSERT_GT(headingWidth, 20);
  const struct {
    const char* what;
    int room;  // between the rules
  } cases[] = {{"room to spare", headingWidth + 40},
               {"two thirds of the room it takes", headingWidth * 2 / 3},
               {"no room", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    wxBitmap picture(headingWidth + 200, 40);
    const int from = 100, to = from + c.room;
    {
      wxMemoryDC dc(picture);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      dc.SetFont(font);
      ui::SetReportPens(dc);
      ui::DcReportCanvas canvas(dc);
      canvas.TextCentred("Fan Pressure", from, to, 10);
    }
    const auto [first, last] = InkColumns(picture.ConvertToImage());
    ASSERT_GE(first, 0) << "the heading was not drawn";
    // At its size, centred: as much room left at either side, within what the letters' own
    // sides leave.
    EXPECT_NEAR(last - first + 1, headingWidth, 3);
    EXPECT_NEAR(first - from, to - last, 6);
  }
}

}  // namespace
}  // namespace galv::test
