// Printing the schematic: the drawing's rectangle between the margins, the window shown printed
// from the page's bottom left, the page's clip on the paper, the title block and the legend in
// the window's corners, the positions read by a print, and the page setup with the view's own
// printer.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "document/galvwin_doc.h"
#include "document/library_area.h"
#include "document/model_tables.h"
#include "document/page_setup_dialog_data.h"
#include "modeldb/color_ranges_set.h"
#include "modeldb/page_setup_set.h"
#include "platform/resources/resource_strings.h"
#include "schematic/paint_state.h"
#include "schematic/parameter_status.h"
#include "schematic/recording_canvas.h"
#include "schematic/schematic_strings.h"
#include "tests/schematic/schematic_fixture.h"
#include "tests/support/sql_query.h"
#include "tests/views_support/forwarding_main_frame.h"

namespace galv::test {
namespace {

using Kind = RecordingCanvas::Kind;

// The system's printers; a call to make one the system's default is recorded.
class PrintersMainFrame : public ForwardingMainFrame {
 public:
  std::vector<std::string> GetPrinterNames() override { return {"Office", "Plotter room"}; }
  bool GetDefaultPrinterName(std::string& name) override {
    name = "Office";
    return true;
  }
  // The decimals of the catalogue's columns; a column it does not know has none (-1: six
  // places).
  int GetColumnPrecision(const std::string& column, int) override {
    if (column == "Quantity") return 2;
    if (column == "CH4Prod") return 1;
    return -1;
  }
  bool SetDefaultPrinter(const std::string& name) override {
    defaultsSet.push_back(name);
    return true;
  }
  std::vector<std::string> defaultsSet;
};

class SchematicPrintTest : public SchematicViewTest {
 protected:
  PrintersMainFrame frame_;
};

TEST_F(SchematicPrintTest, TheDrawingLiesBetweenTheMarginsOfThePageSetup) {
  CSchematicView& view = OpenView();
  view.Printing().LoadPageSetup();
  // A letter page at 600 pixels an inch with margins of an inch.
  EXPECT_EQ(view.Printing().PrintRect(5100, 6600, 600, 600).left, 600);
  const DeviceRect rect = view.Printing().PrintRect(5100, 6600, 600, 600);
  EXPECT_EQ(rect.top, 600);
  EXPECT_EQ(rect.right, 4500);
  EXPECT_EQ(rect.bottom, 6000);
  // The model's page settings for the schematic: margins, landscape.
  CPageSetupDlgData setup;
  setup.leftMargin = 0.5;
  setup.rightMargin = 1.5;
  setup.topMargin = 0.25;
  setup.bottomMargin = 2.0;
  setup.orientation = 1;
  ASSERT_EQ(
      Doc().Tables().GetPageSetupSet()->UpdateFromDialog(SchematicPrinting::kPageSetupName, setup),
      1);
  view.Printing().LoadPageSetup();
  EXPECT_TRUE(view.Printing().PageSetup().landscape);
  const DeviceRect moved = view.Printing().PrintRect(6600, 5100, 300, 200);
  EXPECT_EQ(moved.left, 150);
  EXPECT_EQ(moved.top, 50);
  EXPECT_EQ(moved.right, 6600 - 450);
  EXPECT_EQ(moved.bottom, 5100 - 400);
}

TEST_F(SchematicPrintTest, TheWindowShownIsPrintedFromTheBottomLeftOfThePage) {
  CSchematicView& view = OpenView();
  ASSERT_TRUE(view.ZoomToRect(50, -20, 150, 30));  // 100 wide, 50 high, on an 800 x 600 client
  const WorldTransform shown = view.Transform();
  ASSERT_GT(shown.Top() - shown.Bottom(), 50.0) << "the client's shape widens the window";
  struct Case {
    DeviceRect rect;
    bool fullWidth;  // the window fills the rectangle's width (else its height)
  };
  for (const Case& c : {Case{{600, 600, 4500, 6000}, true}, Case{{0, 0, 6000, 1000}, false}}) {
    const WorldTransform page = view.Printing().PrintTransform(c.rect);
    // The window's origin at the rectangle's bottom left; what the rectangle's shape adds lies
    // above it or to its right.
    EXPECT_DOUBLE_EQ(page.Left(), shown.Left());
    EXPECT_DOUBLE_EQ(page.Bottom(), shown.Bottom());
    const DevicePoint corner = page.ToDevice(shown.Left(), shown.Bottom());
    EXPECT_NEAR(corner.x, c.rect.left, 1);
    EXPECT_NEAR(corner.y, c.rect.bottom, 1);
    EXPECT_GE(page.Right(), shown.Right() - 1e-6);
    EXPECT_GE(page.Top(), shown.Top() - 1e-6);
    if (c.fullWidth) {
      EXPECT_NEAR(page.Right() - page.Left(), shown.Right() - shown.Left(), 1e-6);
    } else {
      EXPECT_NEAR(page.Top() - page.Bottom(), shown.Top() - shown.Bottom(), 1e-6);
    }
  }
  // A window higher than wide is first made as wide as it is high, to the right.
  view.OnClientResized(300, 600);
  const WorldTransform tall = view.Transform();
  const double height = tall.Top() - tall.Bottom();
  ASSERT_GT(height, tall.Right() - tall.Left());
  const WorldTransform square = view.Printing().PrintTransform(DeviceRect{0, 0, 1000, 1000});
  EXPECT_NEAR(square.Right() - square.Left(), height, 1e-6);
  EXPECT_DOUBLE_EQ(square.Left(), tall.Left());
  EXPECT_DOUBLE_EQ(square.Bottom(), tall.Bottom());
}

TEST_F(SchematicPrintTest, AfterTheZoomToTheNetworkThePageShowsTheWholeNetwork) {
  // Printing everything zooms the view to the network first (the print command); the page then
  // shows the window the screen shows.
  CSchematicView& view = OpenView();
  ASSERT_TRUE(view.ZoomToRect(50, -20, 150, 30));
  const std::string zoomedExtent = Stored("PlanExtentX");
  view.OnZoomReset();
  EXPECT_NE(Stored("PlanExtentX"), zoomedExtent) << "the screen's window is the model's";
  const WorldTransform page = view.Printing().PrintTransform(DeviceRect{600, 600, 4500, 6000});
  // The whole network (0..200 x 0..300) lies on the page.
  EXPECT_LE(page.Left(), 0);
  EXPECT_GE(page.Right(), 200);
  EXPECT_LE(page.Bottom(), 0);
  EXPECT_GE(page.Top(), 300);
}

TEST_F(SchematicPrintTest, APageIsClippedToTheDrawingOnThePaper) {
  CSchematicView& view = OpenView();
  const DeviceRect rect{600, 600, 4500, 6000};
  struct Case {
    int background, foreground;
    Colorref lines;
  };
  // Whatever the screen's background, the paper is the page's: nothing is filled, and a white
  // network is drawn in white.
  for (const Case& c :
       {Case{0, 0, Rgb(0, 0, 0)}, Case{4, 1, Rgb(255, 255, 255)}, Case{2, 0, Rgb(0, 0, 0)}}) {
    SCOPED_TRACE(c.background);
    view.Settings().bgColor = c.background;
    view.Settings().fgColor = c.foreground;
    RecordingCanvas paper(DeviceRect{0, 0, 5100, 6600}, CanvasDevice{600, true, false, 1 << 24});
    view.Printing().PrintPage(paper, rect);
    ASSERT_EQ(paper.clips.size(), 1u);
    EXPECT_EQ(paper.clips[0], rect);
    EXPECT_TRUE(paper.clears.empty());
    for (const auto& p : paper.OfKind(Kind::Rectangle)) EXPECT_FALSE(p.brush.has_value());
    ASSERT_FALSE(paper.lines.empty());
    EXPECT_EQ(paper.lines[0].pen.colour, c.lines);
    // The title block's texts in the page's black.
    const auto texts = paper.OfKind(Kind::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().textColour, Rgb(0, 0, 0)) << texts.back().text;
  }
}

// The top of each text of the printed page equal to one of the texts given, in drawing order.
std::vector<const RecordingCanvas::Primitive*> TextsOf(const RecordingCanvas& paper,
                                                       const std::vector<std::string>& wanted) {
  std::vector<const RecordingCanvas::Primitive*> found;
  for (const auto& p : paper.primitives)
    if (p.kind == Kind::Text && std::find(wanted.begin(), wanted.end(), p.text) != wanted.end())
      found.push_back(&p);
  return found;
}

TEST_F(SchematicPrintTest, TheTitleBlockAndTheLegendLieInTheWindowsCornersOverTheNetwork) {
  CSchematicView& view = OpenView();
  const double maxima[6] = {10, 20, 30, 40, 50, 60};
  const std::uint8_t colours[6] = {3, 4, 5, 6, 7, 8};
  ASSERT_TRUE(Doc().Libraries().OpenColorRanges2("Quantity", maxima, colours));
  view.Settings().currentParam = ParamQuantity;
  view.Settings().colorMode = 1;
  view.ValuesChanged();
  // A letter page at 300 pixels an inch, margins of an inch.
  const DeviceRect rect = view.Printing().PrintRect(2550, 3300, 300, 300);
  const WorldTransform window = view.Printing().PrintTransform(rect);
  const double scale = rect.Width() / (window.Right() - window.Left());  // pixels a world unit
  const std::string application = LoadResString(IDS_TITLE_APPLICATION);
  const std::string parameter = ParameterNameAndUnit(ParamQuantity, 1);
  const std::vector<std::string> rows = {"0.00 - 10.00",  "10.00 - 20.00", "20.00 - 30.00",
                                         "30.00 - 40.00", "40.00 - 50.00", "50.00 - 60.00"};
  ASSERT_FALSE(application.empty());
  for (int title = 0; title <= 7; ++title) {
    const int legend = 7 - title;  // 7 and 0 draw nothing
    SCOPED_TRACE(testing::Message() << "title " << title << ", legend " << legend);
    view.Settings().titlePosition = title;
    view.Settings().legendPosition = legend;
    RecordingCanvas paper(DeviceRect{0, 0, 2550, 3300}, CanvasDevice{300, true, false, 1 << 24});
    view.Printing().PrintPage(paper, rect);
    ASSERT_GE(paper.lines.size(), 4u) << "the four branches";
    const auto titleTexts = TextsOf(paper, {application, parameter});
    const auto legendTexts = TextsOf(paper, rows);
    // Title: the application's title at base + 4L, the parameter's line at base + 2L, base
    // L/2 above the window's bottom or 4L + L/2 below its top (in whole world units).
    if (title >= 1 && title <= 6) {
      ASSERT_EQ(titleTexts.size(), 2u);
      const double step = (titleTexts[1]->points[0].y - titleTexts[0]->points[0].y) / 2.0;
      const int l = static_cast<int>(step / scale + 0.5);  // L in world units
      ASSERT_GT(l, 0);
      const double base = title <= 3 ? window.Top() - 4 * l - l / 2 : window.Bottom() + l / 2;
      EXPECT_NEAR(titleTexts[0]->points[0].y, window.ToDevice(0, base + 4 * l).y, 1);
      EXPECT_NEAR(titleTexts[1]->points[0].y, window.ToDevice(0, base + 2 * l).y, 1);
      const int x = titleTexts[0]->points[0].x;
      const unsigned align = titleTexts[0]->align;
      if (title == 1 || title == 4) {
        EXPECT_GT(x, rect.left);
        EXPECT_LT(x, rect.left + 100);
        EXPECT_EQ(align & AlignRight, 0u);
      } else if (title == 3 || title == 6) {
        EXPECT_LT(x, rect.right);
        EXPECT_GT(x, rect.right - 100);
        EXPECT_NE(align & AlignRight, 0u);
      } else {
        EXPECT_NEAR(x, (rect.left + rect.right) / 2, 1);
        EXPECT_NE(align & AlignCenter, 0u);
      }
    } else {
      EXPECT_TRUE(titleTexts.empty());
    }
    // Legend: six rows L apart, the first L/2 below the window's top, or its last row's
    // bottom L/2 above the window's bottom.
    if (legend >= 1 && legend <= 6) {
      ASSERT_EQ(legendTexts.size(), 6u);
      const double step = (legendTexts[5]->points[0].y - legendTexts[0]->points[0].y) / 5.0;
      const int l = static_cast<int>(step / scale + 0.5);
      const double y0 = legend <= 3 ? window.Top() - l / 2 : window.Bottom() + 6 * l + l / 2;
      for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(legendTexts[static_cast<std::size_t>(i)]->points[0].y,
                    window.ToDevice(0, y0 - i * l).y, 1)
            << rows[static_cast<std::size_t>(i)];
      for (const auto* row : legendTexts) {
        EXPECT_GE(row->points[0].x, rect.left);
        EXPECT_LE(row->points[0].x, rect.right);
        EXPECT_EQ(row->textColour, Rgb(0, 0, 0));
      }
    } else {
      EXPECT_TRUE(legendTexts.empty());
    }
  }
}

TEST_F(SchematicPrintTest, TheLegendReadsTheSixRangesInTheDecimalsOfTheParametersName) {
  CSchematicView& view = OpenView();
  const double quantities[6] = {10, 20, 30, 40, 50, 60};
  const double methane[6] = {0.5, 1, 1.5, 2, 2.5, 3};
  const std::uint8_t colours[6] = {3, 4, 5, 6, 7, 8};
  ASSERT_TRUE(Doc().Libraries().OpenColorRanges2("Quantity", quantities, colours));
  auto legend = [&](int parameter, int colourMode) {
    view.Settings().currentParam = parameter;
    view.Settings().colorMode = static_cast<std::uint8_t>(colourMode);
    view.ValuesChanged();
    RecordingCanvas paper(DeviceRect{0, 0, 2550, 3300}, CanvasDevice{300, true, false, 1 << 24});
    view.Printing().PrintPage(paper, view.Printing().PrintRect(2550, 3300, 300, 300));
    std::vector<std::string> rows;
    for (const auto& p : paper.OfKind(Kind::Text))
      if (p.text.find(" - ") != std::string::npos) rows.push_back(p.text);
    return rows;
  };
  using Rows = std::vector<std::string>;
  const Rows sixZeros(6, "0.000000 - 0.000000");
  // The quantity in its column's two places.
  EXPECT_EQ(legend(ParamQuantity, 1), (Rows{"0.00 - 10.00", "10.00 - 20.00", "20.00 - 30.00",
                                            "30.00 - 40.00", "40.00 - 50.00", "50.00 - 60.00"}));
  // A parameter without ranges in the model prints six rows of zeros, in the six places of a
  // name the catalogue lacks ("Methane Prod.").
  EXPECT_EQ(legend(ParamMethaneProduction, 1), sixZeros);
  ASSERT_TRUE(Doc().Tables().GetColorRangesSet()->AddParameter("Methane Prod.", methane));
  EXPECT_EQ(legend(ParamMethaneProduction, 1),
            (Rows{"0.000000 - 0.500000", "0.500000 - 1.000000", "1.000000 - 1.500000",
                  "1.500000 - 2.000000", "2.000000 - 2.500000", "2.500000 - 3.000000"}));
  // Two parameters at once: the ranges of the empty name, six rows of zeros.
  view.Settings().dualParam1 = ParamQuantity;
  view.Settings().dualParam2 = ParamPressureDrop;
  EXPECT_EQ(legend(ParamDual, 1), sixZeros);
  // The branch numbers and the line plot print no legend in colour mode 1, but do in mode 2.
  EXPECT_TRUE(legend(ParamBranchNumber, 1).empty());
  EXPECT_TRUE(legend(ParamLinePlot, 1).empty());
  EXPECT_TRUE(view.Printing().PrintsLegend(2));
  view.Settings().currentParam = ParamLinePlot;
  EXPECT_TRUE(view.Printing().PrintsLegend(2));
  EXPECT_FALSE(view.Printing().PrintsLegend(1));
  EXPECT_FALSE(view.Printing().PrintsLegend(0));
  // The branch codes print one row each, whatever the parameter.
  EXPECT_EQ(view.Printing().PrintedLegendRows(2).size(), 8u);
  EXPECT_TRUE(view.Printing().PrintedLegendRows(0).empty());
}

// A print reads the view's page setup ("SchematicView"), the title's position, and the legend's
// when the page prints one, each stored with its default (a row of the table's defaults, 1 and 6)
// the first time it is read, without marking the model modified. A print used to store none of
// them.
TEST_F(SchematicPrintTest, APrintStoresItsMissingPageSetupAndPositionsWithTheirDefaults) {
  const auto rows = [&] {
    return QueryText(*Doc().GetDatabase(),
                     "SELECT count(*) FROM PageSetupData WHERE [View Name] = 'SchematicView'");
  };
  CSchematicView& view = OpenView();
  // Opening the view reads none of them.
  EXPECT_EQ(rows(), "0");
  EXPECT_EQ(Stored("TitlePosition"), "(missing)");
  EXPECT_EQ(Stored("LegendPosition"), "(missing)");
  Doc().SetModifiedFlag(false);
  view.Printing().LoadPageSetup();
  EXPECT_EQ(rows(), "1");
  EXPECT_DOUBLE_EQ(view.Printing().PageSetup().leftMargin, 1.0);
  view.Settings().titlePosition = 3;
  view.Settings().legendPosition = 3;
  // A page without a legend (no colour mode) stores the title's alone.
  view.Settings().colorMode = 0;
  view.Printing().ReadPage(true);
  EXPECT_EQ(view.Settings().titlePosition, 1);
  EXPECT_EQ(Stored("TitlePosition"), "1");
  EXPECT_EQ(Stored("LegendPosition"), "(missing)");
  view.Settings().colorMode = 2;
  view.Printing().ReadPage(true);
  EXPECT_EQ(view.Settings().legendPosition, 6);
  EXPECT_EQ(Stored("LegendPosition"), "6");
  EXPECT_FALSE(Doc().IsModified());
  // The model's positions.
  ASSERT_TRUE(Doc().SetMiscInt("TitlePosition", 5, true));
  ASSERT_TRUE(Doc().SetMiscInt("LegendPosition", 2, true));
  // A page without a legend (no colour mode) reads the title's position alone.
  view.Settings().colorMode = 0;
  view.Printing().ReadPage(true);
  EXPECT_EQ(view.Settings().titlePosition, 5);
  EXPECT_EQ(view.Settings().legendPosition, 6);
  // A printer without colours prints no legend: its position is not read either.
  view.Settings().colorMode = 1;
  view.Settings().currentParam = ParamQuantity;
  view.Printing().ReadPage(false);
  EXPECT_EQ(view.Settings().legendPosition, 6);
  // In colour it is.
  view.Printing().ReadPage(true);
  EXPECT_EQ(view.Settings().legendPosition, 2);
}

TEST_F(SchematicPrintTest, PageSetupKeepsTheViewsPrinterAndNeverTheSystemsDefault) {
  // Mended: the printer chosen in the page setup became the system's default printer.
  CSchematicView& view = OpenView();
  ASSERT_EQ(view.Settings().printerName, "Office");
  host_.ExpectDialog<PageSetupDialogData>(IDD_PAGE_SETUP, [](PageSetupDialogData& dialog) {
    EXPECT_EQ(dialog.printerNames, (std::vector<std::string>{"Office", "Plotter room"}));
    EXPECT_EQ(dialog.printerIndex, 0);
    EXPECT_FALSE(dialog.showLineOptions);
    dialog.printerIndex = 1;
    dialog.layout.leftMargin = 2.0;
    dialog.layout.orientation = 1;
    return IDOK;
  });
  view.Printing().OnFilePageSetup();
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  EXPECT_EQ(view.Settings().printerName, "Plotter room");
  EXPECT_EQ(Stored("SVDefaultPrinter"), "Plotter room");
  EXPECT_TRUE(frame_.defaultsSet.empty());
  EXPECT_DOUBLE_EQ(view.Printing().PageSetup().leftMargin, 2.0);
  EXPECT_TRUE(view.Printing().PageSetup().landscape);
  // Cancel changes nothing.
  host_.ExpectDialog<PageSetupDialogData>(IDD_PAGE_SETUP, [](PageSetupDialogData& dialog) {
    EXPECT_EQ(dialog.printerIndex, 1);
    dialog.printerIndex = 0;
    dialog.layout.leftMargin = 0.5;
    return IDCANCEL;
  });
  view.Printing().OnFilePageSetup();
  EXPECT_EQ(view.Settings().printerName, "Plotter room");
  EXPECT_DOUBLE_EQ(view.Printing().PageSetup().leftMargin, 2.0);
}

}  // namespace
}  // namespace galv::test
