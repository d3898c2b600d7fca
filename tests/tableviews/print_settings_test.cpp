// Table printing without a printer: the print metrics from the page setup, the tokens of the
// header and footer, and the texts every page carries.
#include "gridkit/print_page_texts.h"

#include "document/model_tables.h"
#include "document/page_setup_dialog_data.h"
#include "modeldb/page_settings.h"
#include "modeldb/page_setup_set.h"
#include "gridkit/grid_command_ids.h"
#include "gridkit/print_pagination.h"

#include <string>

#include "tests/support/decimal_comma_locale.h"
#include "tests/tableviews/grid_view_fixture.h"

namespace galv::test {
namespace {

// One row of the metrics table: the margins in inches and the font size that go into the page
// setup, then the whole points that must come out as print metrics.
struct MetricsCase {
  double left, top, bottom;
  int fontSize;
  // In the rows below, a margin is its inches times 72, rounded (1.26 gives 90.72, so 91). The
  // header distance is the top margin less three and a half font sizes (72 - 28 = 44 at 8 points),
  // the footer distance the bottom margin plus half a font size (72 + 4 = 76).
  int leftPoints, topPoints, bottomPoints, headerDistance, footerDistance;
};

// The view's page setup as the page-setup dialog stores it.
void StorePageSetup(CGalvwinDoc& doc, const MetricsCase& c) {
  // What is not set here keeps the dialog data's defaults; the metrics test relies on that for the
  // horizontal lines, which it expects to be on.
  CPageSetupDlgData dialog;
  dialog.leftMargin = c.left;
  dialog.topMargin = c.top;
  dialog.bottomMargin = c.bottom;
  // The dialog holds the font as an index counted from the smallest size offered, not in points,
  // so the first size has to be taken off.
  dialog.fontSizeIndex = c.fontSize - CPageSetupDlgData::kFirstFontSize;
  dialog.orientation = 1;
  dialog.verticalLines = false;
  // The helper returns void because a fatal gtest assertion may stand only in such a function. A
  // failure here leaves the helper, not the test that called it.
  ASSERT_EQ(doc.Tables().GetPageSetupSet()->UpdateFromDialog(JunctionTestView::kViewName, dialog),
            1);
}

TEST_F(GridViewTest, PrintMetricsComeFromTheViewsPageSetup) {
  const MetricsCase cases[] = {
      {0.5, 1.0, 1.0, 8, 36, 72, 72, 44, 76},
      {1.26, 1.0, 1.0, 8, 91, 72, 72, 44, 76},
      {0.0, 3.0, 0.25, 10, 0, 216, 18, 181, 23},
      {1.0, 0.5, 1.0, 6, 72, 36, 72, 15, 75},
  };
  for (const MetricsCase& c : cases) {
    // The same view's row is written again for each case, so the metrics must be applied anew
    // before they are read.
    StorePageSetup(doc(), c);
    ASSERT_TRUE(view().ApplyPrintSettings());
    const PrintMetrics& metrics = view().GetPrintMetrics();
    EXPECT_EQ(metrics.leftMargin, c.leftPoints) << c.left;
    EXPECT_EQ(metrics.topMargin, c.topPoints) << c.top;
    EXPECT_EQ(metrics.bottomMargin, c.bottomPoints) << c.bottom;
    EXPECT_EQ(metrics.fontSize, c.fontSize);
    EXPECT_EQ(metrics.headerDistance, c.headerDistance) << c.top << " " << c.fontSize;
    EXPECT_EQ(metrics.footerDistance, c.footerDistance) << c.bottom << " " << c.fontSize;
    EXPECT_TRUE(metrics.landscape);
    EXPECT_TRUE(metrics.horizontalLines);
    EXPECT_FALSE(metrics.verticalLines);
  }
}

TEST_F(GridViewTest, AViewWithoutAPageSetupPrintsWithTheTablesDefaults) {
  // A size that is neither the default nor stored anywhere: reading 10 afterwards shows that
  // applying the settings replaces what the view held.
  view().m_nPrintFontSize = 14;
  ASSERT_TRUE(view().ApplyPrintSettings());
  const PrintMetrics& metrics = view().GetPrintMetrics();
  EXPECT_EQ(metrics.fontSize, 10);
  EXPECT_EQ(metrics.leftMargin, 72);
  EXPECT_FALSE(metrics.landscape);
  // The view's row is added with the table's defaults the first time it is read (it used to
  // come only when the page was set up).
  EXPECT_TRUE(doc().Tables().GetPageSetupSet()->FindView(JunctionTestView::kViewName));
}

// A table prints in its page setup's orientation, landscape when its row says so and else
// portrait, whatever else the row holds (print_setup_test.cpp prints so).
TEST_F(GridViewTest, EveryPrintTakesThePageSetupsOrientation) {
  ASSERT_TRUE(view().ApplyPrintSettings());
  EXPECT_FALSE(view().GetPrintMetrics().landscape) << "a row of the table's defaults";
  const struct {
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*change)(CPageSetupDlgData&);
    bool landscape;
  } cases[] = {
      {"landscape", [](CPageSetupDlgData& d) { d.orientation = 1; }, true},
      {"a margin", [](CPageSetupDlgData& d) { d.rightMargin = 0.75; }, false},
      {"the font size", [](CPageSetupDlgData& d) { d.fontSizeIndex = 2; }, false},
      {"the grid lines", [](CPageSetupDlgData& d) { d.horizontalLines = false; }, false},
      {"nothing", [](CPageSetupDlgData&) {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh dialog data for each case, so the landscape of the first case does not carry over. The
    // second case then also shows a stored landscape row going back to portrait.
    CPageSetupDlgData dialog;
    c.change(dialog);
    ASSERT_EQ(
        doc().Tables().GetPageSetupSet()->UpdateFromDialog(JunctionTestView::kViewName, dialog), 1);
    ASSERT_TRUE(view().ApplyPrintSettings());
    EXPECT_EQ(view().GetPrintMetrics().landscape, c.landscape);
  }
}

TEST_F(GridViewTest, PageSetupCommandStoresTheDialogsValues) {
  // The callback stands in for the user at the dialog: it checks what the form was filled with,
  // edits the data and returns the button pressed.
  host_.ExpectDialog<PageSetupDialogData>(IDD_PAGE_SETUP, [](PageSetupDialogData& data) {
    EXPECT_TRUE(data.showLineOptions);
    EXPECT_TRUE(data.showFontOptions);
    EXPECT_EQ(data.layout.fontSizeIndex, 4);  // the table's 10 points
    // Index 4 is 10 points, so index 6 is the 12 points expected below; likewise the half-inch top
    // margin becomes 36 points.
    data.layout.fontSizeIndex = 6;
    data.layout.topMargin = 0.5;
    return IDOK;
  });
  // Cleared first, so that the flag read after the command can only come from the command.
  doc().SetModifiedFlag(false);
  view().OnCommand(grid_commands::kPageSetup);
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  EXPECT_TRUE(doc().IsModified());
  view().ApplyPrintSettings();
  EXPECT_EQ(view().GetPrintMetrics().fontSize, 12);
  EXPECT_EQ(view().GetPrintMetrics().topMargin, 36);

  // The second round changes the data and then cancels: the new index must be dropped, the model
  // stay unmodified and the font remain at 12 points.
  host_.ExpectDialog<PageSetupDialogData>(IDD_PAGE_SETUP, [](PageSetupDialogData& data) {
    data.layout.fontSizeIndex = 0;
    return IDCANCEL;
  });
  doc().SetModifiedFlag(false);
  view().OnPageSetup();
  EXPECT_FALSE(doc().IsModified());
  view().ApplyPrintSettings();
  EXPECT_EQ(view().GetPrintMetrics().fontSize, 12);
}

TEST_F(GridViewTest, EveryPageNamesTheModelFileAndItsTime) {
  // The texts are filled in by this call, so it is repeated after the path and title change. The
  // second header line holds the file in its first cell and the file's time in its third.
  view().OnPrintHeaderAndFooter();
  EXPECT_EQ(view().PageTexts().Header(2, 1), model_.path().string());
  EXPECT_FALSE(view().PageTexts().Header(2, 3).empty());
  // A model never saved: its title, and no file time.
  doc().ClearPathName();
  doc().SetTitle("Untitled");
  view().OnPrintHeaderAndFooter();
  EXPECT_EQ(view().PageTexts().Header(2, 1), "Untitled");
  EXPECT_EQ(view().PageTexts().Header(2, 3), "");
}

// A fixed time keeps the expected strings independent of the clock; its one-digit parts show the
// padding with zeros.
PrintTokenValues Values() {
  PrintTokenValues values;
  values.applicationName = "Galvwin";
  values.printTime.tm_year = 124;  // 2024
  values.printTime.tm_mon = 2;     // March
  values.printTime.tm_mday = 7;
  values.printTime.tm_hour = 9;
  values.printTime.tm_min = 5;
  values.printTime.tm_sec = 3;
  values.page = 3;
  values.pageCount = 12;
  return values;
}

TEST(PrintTokens, AreReplacedByTheirValues) {
  const PrintTokenValues values = Values();
  EXPECT_EQ(ExpandPrintTokens("$A", values), "Galvwin");
  EXPECT_EQ(ExpandPrintTokens("Printed: $D{%m/%d/%y %H:%M:%S}", values),
            "Printed: 03/07/24 09:05:03");
  EXPECT_EQ(ExpandPrintTokens("Page $P of $N", values), "Page 3 of 12");
  // Without a format in braces, the date prints alone, with no time.
  EXPECT_EQ(ExpandPrintTokens("$D", values), "03/07/24");
  // Anything else after a "$" prints as it stands; so does a date without its closing brace.
  EXPECT_EQ(ExpandPrintTokens("$5 and $ and $", values), "$5 and $ and $");
  // With no closing brace the "$D" is still replaced, by its plain date, and only the "{%Y" after
  // it is left as text.
  EXPECT_EQ(ExpandPrintTokens("$D{%Y", values), "03/07/24{%Y");
  EXPECT_EQ(ExpandPrintTokens("", values), "");
}

class PrintTokensUnderDecimalComma : public DecimalCommaLocale {};

TEST_F(PrintTokensUnderDecimalComma, KeepTheirForm) {
  EXPECT_EQ(ExpandPrintTokens("$D{%m/%d/%y %H:%M:%S} $P", Values()), "03/07/24 09:05:03 3");
}

struct PaginationCase {
  const char* what;
  std::vector<double> widths;  // of columns 1, 2, ...
  int rowCount;
  double pageWidth, pageHeight;
  std::vector<PrintPageRange> pages;
};

TEST(PrintPagination, PagesRunAcrossFirstThenDown) {
  using Pages = std::vector<PrintPageRange>;
  // A page's room is its size less the row header or the column headers. At 230 wide, 210 remain,
  // which hold two columns of 100 and push the third to the next page. A column or row too big for
  // the room still gets a page to itself.
  const PaginationCase cases[] = {
      {"one page", {50, 50}, 10, 300, 500, Pages{{1, 10, {1, 2}}}},
      // Row header 20 and headers 40 high, rows 10 high: 46 rows on a page 500 high.
      {"rows over two pages", {50}, 50, 300, 500, Pages{{1, 46, {1}}, {47, 50, {1}}}},
      {"columns over two pages", {100, 100, 100}, 5, 230, 500, Pages{{1, 5, {1, 2}}, {1, 5, {3}}}},
      {"across, then down",
       {150, 150},
       60,
       200,
       500,
       Pages{{1, 46, {1}}, {1, 46, {2}}, {47, 60, {1}}, {47, 60, {2}}}},
      {"a column wider than the page", {500, 50}, 3, 200, 500, Pages{{1, 3, {1}}, {1, 3, {2}}}},
      {"no rows: the headers", {50}, 0, 300, 500, Pages{{0, 0, {1}}}},
      {"a page too low for one row",
       {50},
       3,
       300,
       45,
       Pages{{1, 1, {1}}, {2, 2, {1}}, {3, 3, {1}}}},
  };
  for (const PaginationCase& c : cases) {
    TablePrintGeometry geometry;
    for (std::size_t i = 0; i < c.widths.size(); ++i) {
      geometry.columns.push_back(static_cast<int>(i) + 1);
      geometry.widths.push_back(c.widths[i]);
    }
    geometry.rowHeaderWidth = 20;
    geometry.headerHeight = 40;
    geometry.rowHeight = 10;
    geometry.rowCount = c.rowCount;
    geometry.pageWidth = c.pageWidth;
    geometry.pageHeight = c.pageHeight;
    const std::vector<PrintPageRange> pages = PaginateTable(geometry);
    // Fatal, because the loop below indexes the expected pages by the position of the actual ones.
    ASSERT_EQ(pages.size(), c.pages.size()) << c.what;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      EXPECT_EQ(pages[i].firstRow, c.pages[i].firstRow) << c.what << " page " << i + 1;
      EXPECT_EQ(pages[i].lastRow, c.pages[i].lastRow) << c.what << " page " << i + 1;
      EXPECT_EQ(pages[i].columns, c.pages[i].columns) << c.what << " page " << i + 1;
    }
  }
}

struct FitCase {
  const char* what;
  std::string left, right;
  double lineWidth;
  std::string shown;
};

// Used to: on a narrow page (A5 portrait) the header's file path and the file's time printed
// over each other. The path gives way from its start, whole folders where they do, two letters
// clear of the time; the time is not touched.
TEST(PrintPageTexts, TheLeftTextGivesWayToTheRightFromItsStart) {
  // Every letter 1 wide (the ellipsis, three bytes, one letter), the gap 2.
  const auto width = [](const std::string& text) {
    double letters = 0;
    // Continuation bytes of UTF-8 have 10 as their top bits and are not counted, so a letter of
    // several bytes counts once.
    for (const char c : text)
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++letters;
    return letters;
  };
  const std::string time = "Thu Dec 17 03:24:15 2026";              // 24 letters
  const std::string path = "/tmp/galvtest-ohIRo9/hongshagang.gmd";  // 36 letters
  // The path has the line less the time and the gap: 62 - 24 - 2 = 36 just holds it whole. At 61
  // the 35 left take the ellipsis and the last two parts, 33 letters; at 43 the 17 left are
  // exactly the ellipsis and the name.
  const FitCase cases[] = {
      {"room for both", path, time, 62, path},
      {"the first folder left out", path, time, 61, "\u2026/galvtest-ohIRo9/hongshagang.gmd"},
      {"the name alone", path, time, 43, "\u2026/hongshagang.gmd"},
      {"folders as far as they fit", "/a/b/c/name.gmd", "time", 18, "\u2026/c/name.gmd"},
      {"the end of the name", path, time, 40, "\u2026ngshagang.gmd"},
      {"no room at all", path, time, 20, "\u2026"},
      {"a title without folders", "Untitled1", "T", 9, "\u2026tled1"},
      {"no right text", path, "", 10, path},
      {"letters of more than one byte kept whole", "/m/gr\u00fcn\u00e9.gmd", "T", 11,
       "\u2026\u00fcn\u00e9.gmd"},
  };
  for (const FitCase& c : cases) {
    const std::string shown = FitBeforeRight(c.left, c.right, c.lineWidth, 2, width);
    EXPECT_EQ(shown, c.shown) << c.what;
    // Two results are exempt from the width check: a left text with nothing to its right, which is
    // returned whole even when too long, and the lone ellipsis of three bytes, shown when there is
    // no room at all.
    if (!c.right.empty() && shown.size() > 3) {
      EXPECT_LE(width(shown) + 2 + width(c.right), c.lineWidth) << c.what;
    }
  }
}

// Lines and cells count from 1. A text set outside them is dropped without an error, and reading
// such a place, or a cell never set, gives an empty text.
TEST(PrintPageTexts, KeepTheirCellsAndIgnorePlacesOutsideThem) {
  PrintPageTexts texts;
  texts.SetHeader(1, 3, "Junctions");
  texts.SetHeader(3, 1, "no third line");
  texts.SetFooter(1, 4, "no fourth cell");
  EXPECT_EQ(texts.Header(1, 3), "Junctions");
  EXPECT_EQ(texts.Header(3, 1), "");
  EXPECT_EQ(texts.Footer(1, 4), "");
  EXPECT_EQ(texts.Footer(1, 2), "");
}

}  // namespace
}  // namespace galv::test
