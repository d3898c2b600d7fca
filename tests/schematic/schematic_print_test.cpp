// Printing the schematic: the drawing's rectangle between the margins, the window printed
// (the window shown or the whole network) and the window on the screen left as it was, the
// page's clip and background, and the page setup with the view's own printer.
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
#include "schematic/paint_state.h"
#include "schematic/recording_canvas.h"
#include "tests/schematic/schematic_fixture.h"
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

TEST_F(SchematicPrintTest, TheWindowShownIsPrintedWholeInTheMiddleOfThePage) {
  // Mended: the page took the extent last asked for, not the window as the screen shows it
  // (widened to the client's shape), so the preview showed another window than the screen.
  CSchematicView& view = OpenView();
  ASSERT_TRUE(view.ZoomToRect(50, -20, 150, 30));  // 100 wide, 50 high, on an 800 x 600 client
  const WorldTransform shown = view.Transform();
  ASSERT_GT(shown.Top() - shown.Bottom(), 50.0) << "the client's shape widens the window";
  struct Case {
    DeviceRect rect;
    bool fullWidth;  // the window fills the rectangle's width (else its height)
  };
  for (const Case& c : {Case{{600, 600, 4500, 6000}, true}, Case{{0, 0, 6000, 1000}, false}}) {
    const WorldTransform page = view.Printing().PrintTransform(c.rect, false);
    // Everything the screen shows is on the page, and no more than the page's shape adds.
    EXPECT_LE(page.Left(), shown.Left() + 1e-6);
    EXPECT_GE(page.Right(), shown.Right() - 1e-6);
    EXPECT_LE(page.Bottom(), shown.Bottom() + 1e-6);
    EXPECT_GE(page.Top(), shown.Top() - 1e-6);
    if (c.fullWidth) {
      EXPECT_NEAR(page.Right() - page.Left(), shown.Right() - shown.Left(), 1e-6);
    } else {
      EXPECT_NEAR(page.Top() - page.Bottom(), shown.Top() - shown.Bottom(), 1e-6);
    }
    // In the middle of the rectangle.
    EXPECT_NEAR(page.Left() + page.Right(), shown.Left() + shown.Right(), 1e-6);
    EXPECT_NEAR(page.Bottom() + page.Top(), shown.Bottom() + shown.Top(), 1e-6);
    const DevicePoint corner = page.ToDevice(shown.Left(), shown.Bottom());
    EXPECT_GE(corner.x, c.rect.left);
    EXPECT_LE(corner.y, c.rect.bottom);
  }
  // A window higher than wide is first made as wide as it is high.
  view.OnClientResized(300, 600);
  const WorldTransform tall = view.Transform();
  const double height = tall.Top() - tall.Bottom();
  ASSERT_GT(height, tall.Right() - tall.Left());
  const WorldTransform square = view.Printing().PrintTransform(DeviceRect{0, 0, 1000, 1000}, false);
  EXPECT_NEAR(square.Right() - square.Left(), height, 1e-6);
  EXPECT_NEAR(square.Left() + square.Right(), tall.Left() + tall.Right(), 1e-6)
      << "the added width to either side";
}

TEST_F(SchematicPrintTest, PrintingEverythingLeavesTheScreensWindowAndTheModelAsTheyWere) {
  // Mended: printing everything reset the view to the whole network first (storing the new
  // window in the model), so that the screen showed the whole network after the print.
  OpenView();
  Reopen();
  CSchematicView& view = OpenView();
  ASSERT_TRUE(view.ZoomToRect(50, -20, 150, 30));
  Doc().SetModifiedFlag(false);
  const SlotGeometry before = view.Geometry().Current();
  const std::string storedExtent = Stored("PlanExtentX");
  const WorldTransform page =
      view.Printing().PrintTransform(DeviceRect{600, 600, 4500, 6000}, true);
  // The whole network (0..200 x 0..300) lies on the page.
  EXPECT_LE(page.Left(), 0);
  EXPECT_GE(page.Right(), 200);
  EXPECT_LE(page.Bottom(), 0);
  EXPECT_GE(page.Top(), 300);
  EXPECT_EQ(view.Geometry().Current(), before);
  EXPECT_EQ(Stored("PlanExtentX"), storedExtent);
  EXPECT_FALSE(Doc().IsModified());
}

TEST_F(SchematicPrintTest, APageIsClippedToTheDrawingOnItsBackground) {
  CSchematicView& view = OpenView();
  const DeviceRect rect{600, 600, 4500, 6000};
  RecordingCanvas white(DeviceRect{0, 0, 5100, 6600}, CanvasDevice{600, true, false, 1 << 24});
  view.Printing().PrintPage(white, rect, false);
  // The drawing's rectangle, the network's part of it, the drawing's rectangle for the title
  // and the legend.
  ASSERT_EQ(white.clips.size(), 3u);
  EXPECT_EQ(white.clips[0].left, 600);
  EXPECT_EQ(white.clips[0].bottom, 6000);
  const DeviceRect network = view.Printing().PrintLayout(rect, white.Device(), false).network;
  EXPECT_EQ(white.clips[1].left, network.left);
  EXPECT_EQ(white.clips[1].top, network.top);
  EXPECT_EQ(white.clips[1].bottom, network.bottom);
  EXPECT_EQ(white.clips[2].top, 600);
  EXPECT_TRUE(white.OfKind(Kind::Rectangle).empty()) << "white paper is the white background";
  EXPECT_FALSE(white.lines.empty());
  // A black background with a white network: the drawing's rectangle printed black, so that
  // the network stays visible.
  view.Settings().bgColor = 4;
  view.Settings().fgColor = 1;
  RecordingCanvas black(DeviceRect{0, 0, 5100, 6600}, CanvasDevice{600, true, false, 1 << 24});
  view.Printing().PrintPage(black, rect, false);
  const auto fills = black.OfKind(Kind::Rectangle);
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills[0].brush, Rgb(0, 0, 0));
  EXPECT_EQ(fills[0].points[0], (DevicePoint{600, 600}));
  EXPECT_EQ(black.lines[0].pen.colour, Rgb(255, 255, 255));
}

// The vertical extent of a recorded primitive on the page: a text's box below its top (the
// canvas's fixed metrics), else its points.
std::pair<int, int> RowsOf(const RecordingCanvas::Primitive& p) {
  if (p.kind == Kind::Text) {
    const int top = p.points[0].y;
    return {top, top + RecordingCanvas::Extent(p.text, p.font.pixelHeight).y};
  }
  int low = p.points[0].y, high = p.points[0].y;
  for (const DevicePoint& point : p.points)
    low = std::min(low, point.y), high = std::max(high, point.y);
  return {low, high};
}

TEST_F(SchematicPrintTest, TheNetworkLiesBetweenTheMarginsClearOfTheTitleBlockAndTheLegend) {
  // Mended: the title block and the legend were drawn over the network, which filled the
  // whole drawing's rectangle.
  CSchematicView& view = OpenView();
  const double maxima[6] = {10, 20, 30, 40, 50, 60};
  const std::uint8_t colours[6] = {3, 4, 5, 6, 7, 8};
  ASSERT_TRUE(Doc().Libraries().OpenColorRanges2("Quantity", maxima, colours));
  view.Settings().currentParam = ParamQuantity;
  view.Settings().colorMode = 1;
  view.ValuesChanged();
  // A letter page at 300 pixels an inch, margins of an inch.
  const DeviceRect rect = view.Printing().PrintRect(2550, 3300, 300, 300);
  struct Case {
    int title, legend;
    bool everything;
  };
  for (const Case& c : {Case{1, 6, true}, Case{5, 2, true}, Case{3, 3, true}, Case{4, 6, false},
                        Case{2, 0, true}, Case{0, 0, false}}) {
    SCOPED_TRACE(testing::Message() << "title " << c.title << ", legend " << c.legend);
    view.Settings().titlePosition = c.title;
    view.Settings().legendPosition = c.legend;
    RecordingCanvas paper(DeviceRect{0, 0, 2550, 3300}, CanvasDevice{300, true, false, 1 << 24});
    view.Printing().PrintPage(paper, rect, c.everything);
    const SchematicPrintLayout layout =
        view.Printing().PrintLayout(rect, paper.Device(), c.everything);
    const DeviceRect& net = layout.network;
    EXPECT_EQ(layout.page.left, rect.left);
    EXPECT_EQ(layout.page.bottom, rect.bottom);
    EXPECT_EQ(net.left, rect.left);
    EXPECT_EQ(net.right, rect.right);
    EXPECT_EQ(net.top > rect.top,
              (c.title >= 1 && c.title <= 3) || (c.legend >= 1 && c.legend <= 3));
    EXPECT_EQ(net.bottom < rect.bottom, c.title >= 4 || c.legend >= 4);
    int blockTexts = 0, networkLines = 0;
    int left = rect.right, right = rect.left, top = rect.bottom, bottom = rect.top;
    for (const RecordingCanvas::Primitive& p : paper.primitives) {
      const auto [low, high] = RowsOf(p);
      if (p.clipsBefore == 2) {
        // The network (drawn with the whole network in the window): within its part.
        if (p.kind == Kind::Line) ++networkLines;
        for (const DevicePoint& point : p.points) {
          left = std::min(left, point.x), right = std::max(right, point.x);
          top = std::min(top, point.y), bottom = std::max(bottom, point.y);
        }
        if (!c.everything) continue;
        EXPECT_GE(low, net.top) << p.text;
        EXPECT_LE(high, net.bottom) << p.text;
      } else if (p.clipsBefore == 3) {
        // The title block and the legend: within the page, none over the network's part.
        blockTexts += p.kind == Kind::Text;
        EXPECT_GE(low, rect.top) << p.text;
        EXPECT_LE(high, rect.bottom) << p.text;
        EXPECT_TRUE(high < net.top || low > net.bottom)
            << p.text << " at " << low << ".." << high << ", network " << net.top << ".."
            << net.bottom;
        for (const DevicePoint& point : p.points) {
          EXPECT_GE(point.x, rect.left) << p.text;
          EXPECT_LE(point.x, rect.right) << p.text;
        }
      }
    }
    EXPECT_GE(networkLines, 4) << "the four branches";
    EXPECT_EQ(blockTexts, (c.title > 0 ? 4 : 0) + (c.legend > 0 ? 6 : 0));
    // The whole network fills its part of the page across or down (its tenth of margin aside).
    if (c.everything) {
      EXPECT_TRUE(right - left > net.Width() * 6 / 10 || bottom - top > net.Height() * 6 / 10)
          << left << ".." << right << " x " << top << ".." << bottom;
    }
  }
}

TEST_F(SchematicPrintTest, TheLegendReadsTheRangesInTheDecimalsOfTheParametersValues) {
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
    view.Printing().PrintPage(paper, view.Printing().PrintRect(2550, 3300, 300, 300), true);
    std::vector<std::string> rows;
    for (const auto& p : paper.OfKind(Kind::Text))
      if (p.clipsBefore == 3 && p.text.find(" - ") != std::string::npos) rows.push_back(p.text);
    return rows;
  };
  using Rows = std::vector<std::string>;
  // The quantity in its column's two places.
  EXPECT_EQ(legend(ParamQuantity, 1), (Rows{"0.00 - 10.00", "10.00 - 20.00", "20.00 - 30.00",
                                            "30.00 - 40.00", "40.00 - 50.00", "50.00 - 60.00"}));
  // A parameter without ranges in the model prints no legend (its airways all take colour 0).
  EXPECT_TRUE(legend(ParamMethaneProduction, 1).empty());
  // Mended: a parameter whose name is not its values' column ("Methane Prod.", column
  // "CH4Prod") printed its limits in six places.
  ASSERT_TRUE(Doc().Tables().GetColorRangesSet()->AddParameter("Methane Prod.", methane));
  EXPECT_EQ(legend(ParamMethaneProduction, 1),
            (Rows{"0.0 - 0.5", "0.5 - 1.0", "1.0 - 1.5", "1.5 - 2.0", "2.0 - 2.5", "2.5 - 3.0"}));
  // Mended: two parameters at once (the airways in the foreground's colour, no ranges)
  // printed "0.000000 - 0.000000" six times.
  view.Settings().dualParam1 = ParamQuantity;
  view.Settings().dualParam2 = ParamPressureDrop;
  EXPECT_TRUE(legend(ParamDual, 1).empty());
  // The branch codes print one row each, whatever the parameter.
  EXPECT_EQ(view.Printing().PrintedLegendRows(2).size(), 8u);
  EXPECT_TRUE(view.Printing().PrintedLegendRows(0).empty());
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
