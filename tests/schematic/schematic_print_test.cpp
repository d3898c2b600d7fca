// Printing the schematic: the drawing's rectangle between the margins, the window printed
// (the window shown or the whole network) and the window on the screen left as it was, the
// page's clip and background, and the page setup with the view's own printer.
#include <gtest/gtest.h>

#include "document/galvwin_doc.h"
#include "document/page_setup_dialog_data.h"
#include "modeldb/page_setup_set.h"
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
  view.LoadPageSetup();
  // A letter page at 600 pixels an inch with margins of an inch.
  EXPECT_EQ(view.PrintRect(5100, 6600, 600, 600).left, 600);
  const DeviceRect rect = view.PrintRect(5100, 6600, 600, 600);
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
  ASSERT_EQ(Doc().GetPageSetupSet()->UpdateFromDialog(CSchematicView::kPageSetupName, setup), 1);
  view.LoadPageSetup();
  EXPECT_TRUE(view.PageSetup().landscape);
  const DeviceRect moved = view.PrintRect(6600, 5100, 300, 200);
  EXPECT_EQ(moved.left, 150);
  EXPECT_EQ(moved.top, 50);
  EXPECT_EQ(moved.right, 6600 - 450);
  EXPECT_EQ(moved.bottom, 5100 - 400);
}

TEST_F(SchematicPrintTest, TheWindowShownIsPrintedWholeInTheMiddleOfThePage) {
  CSchematicView& view = OpenView();
  ASSERT_TRUE(view.ZoomToRect(50, -20, 150, 30));  // 100 wide, 50 high
  const SlotGeometry& slot = view.Geometry().Current();
  const LogicalPoint origin = slot.origin, extent = slot.extent;
  const DeviceRect rect{600, 600, 4500, 6000};
  const WorldTransform page = view.PrintTransform(rect, false);
  // The window is the whole width; the page's extra height lies half below, half above.
  EXPECT_NEAR(page.Left(), static_cast<double>(origin.x), 1e-9);
  EXPECT_NEAR(page.Right(), static_cast<double>(origin.x + extent.x), 1.0);
  const double middle = static_cast<double>(origin.y) + extent.y / 2.0;
  EXPECT_NEAR((page.Bottom() + page.Top()) / 2, middle, 1.0);
  EXPECT_LE(page.Bottom(), static_cast<double>(origin.y));
  EXPECT_GE(page.Top(), static_cast<double>(origin.y + extent.y));
  // A window higher than wide is first made as wide as it is high.
  ASSERT_TRUE(view.ZoomToRect(50, -100, 100, 100));  // 50 wide, 200 high
  const WorldTransform tall = view.PrintTransform(DeviceRect{0, 0, 1000, 1000}, false);
  EXPECT_NEAR(tall.Right() - tall.Left(), 200, 1.0);
  EXPECT_NEAR((tall.Left() + tall.Right()) / 2, 75, 1.0) << "the added width to either side";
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
  const WorldTransform page = view.PrintTransform(DeviceRect{600, 600, 4500, 6000}, true);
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
  view.PrintPage(white, rect, view.PrintTransform(rect, false));
  ASSERT_EQ(white.clips.size(), 1u);
  EXPECT_EQ(white.clips[0].left, 600);
  EXPECT_EQ(white.clips[0].bottom, 6000);
  EXPECT_TRUE(white.OfKind(Kind::Rectangle).empty()) << "white paper is the white background";
  EXPECT_FALSE(white.lines.empty());
  // A black background with a white network: the drawing's rectangle printed black, so that
  // the network stays visible.
  view.Settings().bgColor = 4;
  view.Settings().fgColor = 1;
  RecordingCanvas black(DeviceRect{0, 0, 5100, 6600}, CanvasDevice{600, true, false, 1 << 24});
  view.PrintPage(black, rect, view.PrintTransform(rect, false));
  const auto fills = black.OfKind(Kind::Rectangle);
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills[0].brush, Rgb(0, 0, 0));
  EXPECT_EQ(fills[0].points[0], (DevicePoint{600, 600}));
  EXPECT_EQ(black.lines[0].pen.colour, Rgb(255, 255, 255));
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
  view.OnFilePageSetup();
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  EXPECT_EQ(view.Settings().printerName, "Plotter room");
  EXPECT_EQ(Stored("SVDefaultPrinter"), "Plotter room");
  EXPECT_TRUE(frame_.defaultsSet.empty());
  EXPECT_DOUBLE_EQ(view.PageSetup().leftMargin, 2.0);
  EXPECT_TRUE(view.PageSetup().landscape);
  // Cancel changes nothing.
  host_.ExpectDialog<PageSetupDialogData>(IDD_PAGE_SETUP, [](PageSetupDialogData& dialog) {
    EXPECT_EQ(dialog.printerIndex, 1);
    dialog.printerIndex = 0;
    dialog.layout.leftMargin = 0.5;
    return IDCANCEL;
  });
  view.OnFilePageSetup();
  EXPECT_EQ(view.Settings().printerName, "Plotter room");
  EXPECT_DOUBLE_EQ(view.PageSetup().leftMargin, 2.0);
}

}  // namespace
}  // namespace galv::test
