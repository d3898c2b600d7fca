// The pages asked for in the print dialog, as a user asks for them: a range typed into its Pages
// field, copies into its Copies field, printed by File > Print and by the preview's own Print
// into PDF and PostScript files, read back page by page.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/resources/command_ids.h"
#include "tests/ui/print_window_test.h"

namespace galv::test {
namespace {

// The road of a print: File > Print into either kind of file, or the preview's printer button.
enum class RangeRoad { kMenuPdf, kMenuPostScript, kPreviewPdf };

struct RangeCase {
  const char* name;
  Printing window;
  RangeRoad road;
  const char* asked;  // typed into the dialog's Pages field
  // The pages the file holds, as the whole printout numbers them; none: every page, for a
  // window whose print offers no range of pages.
  std::vector<int> printed;
  // A text of each page printed (the fan or curve it begins with), in order; none to look for.
  std::vector<std::string> firstTexts;
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

class PagesAskedForTest : public PrintWindowTest {
 protected:
  // Prints into file on the road, the pages asked for typed into the dialog, and copies,
  // collated or not, when more than one.
  Printed PrintOnRoad(RangeRoad road, const std::filesystem::path& file, const std::string& asked,
                      int copies = 1, bool collate = true) {
    const DialogChoice ask = [&](ToolkitPrintDialogAnswer& answer) {
      if (!asked.empty()) answer.ChoosePages(asked);
      if (copies > 1) answer.ChooseCopies(copies, collate);
    };
    if (road != RangeRoad::kPreviewPdf)
      return PrintFromMenu(file, road == RangeRoad::kMenuPdf ? "pdf" : "ps", ask);
    wxPreviewFrame* preview = OpenPreview();
    EXPECT_NE(preview, nullptr) << "no preview opened";
    if (preview == nullptr) return {};
    const Printed printed = PrintFromPreview(*preview, PrintRoad::kButton, file, ask);
    preview->Close(true);
    Pump();
    return printed;
  }
};

class PrintRangeTest : public PagesAskedForTest, public ::testing::WithParamInterface<RangeCase> {};

// Used to: Pages "2-3" of Branch Input (36 pages on A5) printed pages 1 and 2, "Page 1 of 36"
// and "Page 2 of 36"; a range into PostScript and from the preview's Print the same, and the
// fan report's "2-3" Fan 1 and Fan 2. A range prints those pages, numbered as in the whole
// printout, on every road; the model information and the schematic offer no range of pages.
TEST_P(PrintRangeTest, APrintHoldsThePagesAskedForNumberedAsInTheWholePrintout) {
  const RangeCase& c = GetParam();
  OpenWindow(c.window);
  ChoosePrintSetupPaper("iso_a5");
  // The whole printout, as the preview counts it.
  wxPreviewFrame* preview = OpenPreview();
  ASSERT_NE(preview, nullptr) << "no preview opened";
  ASSERT_TRUE(
      PumpUntil([&] { return preview->GetControlBar()->GetPrintPreview()->GetMaxPage() > 0; }));
  const int whole = preview->GetControlBar()->GetPrintPreview()->GetMaxPage();
  preview->Close(true);
  Pump();
  const std::string kind = c.road == RangeRoad::kMenuPostScript ? "ps" : "pdf";
  const std::filesystem::path file = dir_ / ("pages." + kind);
  const Printed printed = PrintOnRoad(c.road, file, c.asked);
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  const bool offersRange = !c.printed.empty();
  EXPECT_EQ(printed.offeredPageRange, offersRange);
  std::vector<int> pages = c.printed;
  if (!offersRange)
    for (int page = 1; page <= whole; ++page) pages.push_back(page);
  ASSERT_GE(whole, pages.back()) << "the printout has too few pages";
  std::vector<std::string> expected;
  for (const int page : pages)
    expected.push_back("Page " + std::to_string(page) + " of " + std::to_string(whole));
  const std::string bytes = ReadWholeFile(file);
  EXPECT_EQ(kind == "pdf" ? PdfPageCount(bytes) : PostScriptPageCount(bytes),
            static_cast<int>(pages.size()));
  // The schematic's page has no page number.
  if (c.window != Printing::kSchematic) {
    EXPECT_EQ(PrintedPageNumbers(bytes, kind), expected);
  }
  const std::vector<std::string> texts = PrintedTexts(bytes, kind);
  std::vector<std::string> firsts;
  for (const std::string& text : texts)
    if (std::find(c.firstTexts.begin(), c.firstTexts.end(), text) != c.firstTexts.end() ||
        (text.rfind("Fan ", 0) == 0 && text.size() <= 6))
      firsts.push_back(text);
  if (!c.firstTexts.empty()) {
    EXPECT_EQ(firsts, c.firstTexts);
  }
}

INSTANTIATE_TEST_SUITE_P(
    WindowsAndRoads, PrintRangeTest,
    ::testing::Values(
        RangeCase{
            "BranchInputToPdf", Printing::kBranchInput, RangeRoad::kMenuPdf, "2-3", {2, 3}, {}},
        RangeCase{"BranchInputToPostScript",
                  Printing::kBranchInput,
                  RangeRoad::kMenuPostScript,
                  "5-6",
                  {5, 6},
                  {}},
        RangeCase{"BranchInputFromThePreview",
                  Printing::kBranchInput,
                  RangeRoad::kPreviewPdf,
                  "4-5",
                  {4, 5},
                  {}},
        RangeCase{"BranchInputTwoRanges",
                  Printing::kBranchInput,
                  RangeRoad::kMenuPdf,
                  "7, 2-3",
                  {7, 2, 3},
                  {}},
        RangeCase{"FanReportToPdf",
                  Printing::kFanReport,
                  RangeRoad::kMenuPdf,
                  "2-3",
                  {2, 3},
                  {"Fan 2", "Fan 3"}},
        RangeCase{"FanReportToPostScript",
                  Printing::kFanReport,
                  RangeRoad::kMenuPostScript,
                  "3",
                  {3},
                  {"Fan 3"}},
        RangeCase{"FanReportFromThePreview",
                  Printing::kFanReport,
                  RangeRoad::kPreviewPdf,
                  "2-3",
                  {2, 3},
                  {"Fan 2", "Fan 3"}},
        RangeCase{"CatalogueToPdf", Printing::kCatalogue, RangeRoad::kMenuPdf, "2-3", {2, 3}, {}},
        RangeCase{"CatalogueFromThePreview",
                  Printing::kCatalogue,
                  RangeRoad::kPreviewPdf,
                  "2-3",
                  {2, 3},
                  {}},
        RangeCase{"ModelInformation", Printing::kModelInformation, RangeRoad::kMenuPdf, "", {}, {}},
        RangeCase{"ModelInformationFromThePreview",
                  Printing::kModelInformation,
                  RangeRoad::kPreviewPdf,
                  "",
                  {},
                  {}},
        RangeCase{"Schematic", Printing::kSchematic, RangeRoad::kMenuPdf, "", {}, {}}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

struct CopiesCase {
  const char* name;
  RangeRoad road;
  bool collate;
  std::vector<int> printed;
};

// Used to: Copies 2 into a file gave one copy. A file holds the copies asked for, collated or
// not; the dialog offers for a file what the program does with its pages (copies, their order),
// not pages scaled or laid several on a sheet, which only a printer does.
TEST_F(PagesAskedForTest, AFileHoldsTheCopiesAskedFor) {
  OpenWindow(Printing::kBranchInput);
  ChoosePrintSetupPaper("iso_a5");
  const CopiesCase cases[] = {{"collated", RangeRoad::kMenuPdf, true, {2, 3, 2, 3}},
                              {"not collated", RangeRoad::kMenuPdf, false, {2, 2, 3, 3}},
                              {"from the preview", RangeRoad::kPreviewPdf, true, {2, 3, 2, 3}},
                              {"into PostScript", RangeRoad::kMenuPostScript, false, {2, 2, 3, 3}}};
  for (const CopiesCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string kind = c.road == RangeRoad::kMenuPostScript ? "ps" : "pdf";
    const std::filesystem::path file = dir_ / ("copies." + kind);
    const Printed printed = PrintOnRoad(c.road, file, "2-3", 2, c.collate);
    EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
    EXPECT_TRUE(printed.offeredCopies);
    EXPECT_FALSE(printed.offeredScaling)
        << "a file's print offered pages scaled or several a sheet";
    std::vector<std::string> pages = PrintedPageNumbers(ReadWholeFile(file), kind);
    ASSERT_EQ(pages.size(), c.printed.size());
    const std::string of = pages[0].substr(pages[0].find(" of "));
    for (std::size_t at = 0; at < pages.size(); ++at)
      EXPECT_EQ(pages[at], "Page " + std::to_string(c.printed[at]) + of) << at;
  }
}

// Pages asked for beyond the printout's last print nothing and say so; the file printed before
// stays as it was.
TEST_F(PagesAskedForTest, PagesBeyondThePrintoutPrintNothingAndSaySo) {
  OpenWindow(Printing::kBranchInput);
  ChoosePrintSetupPaper("iso_a5");
  for (const RangeRoad road : {RangeRoad::kMenuPdf, RangeRoad::kPreviewPdf}) {
    const std::filesystem::path file = dir_ / "kept.pdf";
    { std::ofstream(file) << "the print before"; }
    AnswerNextDialog(wxID_OK, "");
    PrintOnRoad(road, file, "900-950");
    ASSERT_EQ(shownDialogs.size(), 1u) << "the print said nothing";
    EXPECT_EQ(shownDialogs[0].message.rfind("Nothing was printed: the printout of hongshagang", 0),
              0u)
        << shownDialogs[0].message;
    EXPECT_NE(shownDialogs[0].message.find("none of the pages asked for"), std::string::npos)
        << shownDialogs[0].message;
    EXPECT_EQ(ReadWholeFile(file), "the print before");
    shownDialogs.clear();
  }
}

}  // namespace
}  // namespace galv::test
