// The pages of every window that prints, as they come out on a narrow page (A5 portrait) and on
// a wide one, read back from the PDF file printed.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/ui/print_window_test.h"

namespace galv::test {
namespace {

struct LayoutCase {
  const char* name;
  Printing window;
  // The header's path prints whole on a narrow page too (the reports, which print it at the left
  // and the file's time at the right); else it gives way to the time (the grid's pages).
  bool pathWhole;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class PrintPageLayoutTest : public PrintWindowTest,
                            public ::testing::WithParamInterface<LayoutCase> {};

// The header's second line on an A5 portrait page and on an A4 one. A table's page: the path
// gives way from its start (its folders first) where it would run into the file's time, and keeps
// its file's name; on an A4 page, with room for both, it prints whole. A report's page (the model
// information, the fan report, the catalogue): the path at the left whole, the time at the right,
// on either page (the path gave way there too).
TEST_P(PrintPageLayoutTest, TheHeadersPathBesideTheFileTimeOnANarrowPage) {
  const std::filesystem::path file = OpenWindow(GetParam().window);
  const std::string name = file.filename().string();
  for (const std::string paper : {"iso_a5", "iso_a4"}) {
    SCOPED_TRACE(paper);
    ChoosePrintSetupPaper(paper);
    const std::filesystem::path printed = dir_ / (paper + ".pdf");
    const Printed shown = PrintFromMenu(printed);
    EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
    std::string sizes;
    for (const auto& [w, h] : shown.pages)
      sizes += std::to_string(w) + "x" + std::to_string(h) + " ";
    SCOPED_TRACE("the print dialog showed " + shown.paper + ", pages " + sizes);
    // The header's second line: the path (an ellipsis, outside the texts read back, in place of
    // what gave way) and the time. The texts are read back joined, and the path counts as whole
    // when its start (to the temporary folder's fixed part) comes before the file's name: the
    // folder's random letters may come back as a ligature ("fi") or break the text in pieces.
    std::string printedText;
    for (const std::string& text : PrintedTexts(ReadWholeFile(printed), "pdf")) printedText += text;
    const std::size_t named = printedText.find("/" + name);
    ASSERT_NE(named, std::string::npos) << "no page names the file";
    const std::string around =
        printedText.substr(named - std::min<std::size_t>(named, 60), 60 + name.size() + 1);
    const std::string path = file.string();
    const std::size_t fixedPart = path.find("galvtest-");
    ASSERT_NE(fixedPart, std::string::npos) << path;
    const std::size_t begins = printedText.rfind(path.substr(0, fixedPart + 9), named);
    const bool whole = begins != std::string::npos && named - begins <= path.size() - name.size();
    if (paper == "iso_a5" && !GetParam().pathWhole)
      EXPECT_FALSE(whole) << "the whole path on a narrow page: " << around;
    else
      EXPECT_TRUE(whole) << file.string() << " was not printed whole: " << around;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PrintPageLayoutTest,
    ::testing::Values(LayoutCase{"BranchInput", Printing::kBranchInput, false},
                      LayoutCase{"ModelInformation", Printing::kModelInformation, true},
                      LayoutCase{"FanReport", Printing::kFanReport, true},
                      LayoutCase{"Catalogue", Printing::kCatalogue, true}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace galv::test
