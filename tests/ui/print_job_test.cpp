// File > Print as a user prints on a desktop without a printer: the toolkit's print dialog, its
// "Print to File" printer, a file name and its kind, Print. The file the dialog names is written
// with the pages; a print that cannot be written says why.
#include <filesystem>
#include <string>

#include "document/galvwin_doc.h"
#include "platform/resources/command_ids.h"
#include "tests/ui/print_to_file.h"
#include "tests/ui/table_window_test.h"
#include "tests/views_support/branch_test_model.h"

namespace galv::test {
namespace {

class PrintJobTest : public TableWindowTest {
 protected:
  // A metric model of one loop driven by a fan, with junction coordinates (the schematic has a
  // network to draw); opened through File Open.
  void OpenLoop() {
    const std::filesystem::path path = dir_ / "loop.gmd";
    {
      BranchTestModel model;
      model.AddFanLoop();
      CGalvwinDoc& doc = model.doc();
      doc.GetDatabase()->Execute(
          "UPDATE JunctionData SET [X Coord] = CASE [Junction Number] WHEN 1 THEN 0 WHEN 2 THEN "
          "300 ELSE 150 END, [Y Coord] = CASE [Junction Number] WHEN 3 THEN 200 ELSE 0 END");
      EXPECT_TRUE(doc.OnSaveDocument(path));
    }
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    ASSERT_NE(OnlyDocument(), nullptr);
  }
  // File > Print of the active window, answered into the file; the file's bytes.
  std::string PrintInto(const std::filesystem::path& file, const std::string& kind,
                        const std::string& pictureName) {
    ToolkitPrintDialogAnswer answer(file, kind, pictureName);
    Command(ID_FILE_PRINT);
    Pump();
    EXPECT_EQ(answer.Answered(), 1) << "the print dialog was not shown";
    return ReadWholeFile(file);
  }
};

// Print to File wrote nothing and said nothing: the toolkit's dialog, shown through wxPrintDialog,
// ran a print of its own with nothing in it and came back cancelled.
TEST_F(PrintJobTest, PrintToFileWroteNothingAndSaidNothing) {
  Start();
  OpenLoop();
  const struct {
    unsigned view;
    const char* name;
  } windows[] = {
      {ID_VIEW_SCHEMATIC, "schematic"},
      {ID_VIEW_BRANCH_INPUT, "branch-input"},
      {ID_VIEW_MODEL_INFORMATION, "model-information"},
  };
  int tablePages = 0;
  for (const auto& window : windows) {
    SCOPED_TRACE(window.name);
    Command(window.view);
    Pump();
    const std::filesystem::path pdf = dir_ / (std::string(window.name) + ".pdf");
    const std::string bytes = PrintInto(pdf, "pdf", std::string("print-dialog-") + window.name);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u) << "no PDF file";
    EXPECT_GE(PdfPageCount(bytes), 1);
    EXPECT_NE(bytes.find("%%EOF"), std::string::npos) << "the file ends before its end";
    if (window.view == ID_VIEW_BRANCH_INPUT) tablePages = PdfPageCount(bytes);
  }
  // The table's columns take several pages: every one is printed.
  EXPECT_GT(tablePages, 1);
  // PostScript, the dialog's other kind (its own letters, so its own count of pages).
  Command(ID_VIEW_BRANCH_INPUT);
  const std::filesystem::path ps = dir_ / "branch-input.ps";
  const std::string bytes = PrintInto(ps, "ps", "");
  EXPECT_EQ(bytes.rfind("%!PS", 0), 0u) << "no PostScript file";
  const int psPages = PostScriptPageCount(bytes);
  EXPECT_GT(psPages, 1);
  EXPECT_EQ(CountOccurrences(bytes, " of " + std::to_string(psPages) + ")"), psPages);
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
}

// A print into a folder that is not there says so, naming the file and the reason; nothing is
// made.
TEST_F(PrintJobTest, APrintIntoAFolderThatIsNotThereSaysWhy) {
  Start();
  OpenLoop();
  Command(ID_VIEW_SCHEMATIC);
  Pump();
  const std::filesystem::path pdf = dir_ / "no-such-folder" / "schematic.pdf";
  AnswerNextDialog(wxID_OK, "print-into-missing-folder");
  PrintInto(pdf, "pdf", "");
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_NE(shownDialogs[0].message.find(pdf.string()), std::string::npos)
      << shownDialogs[0].message;
  EXPECT_NE(shownDialogs[0].message.find("No such file or directory"), std::string::npos)
      << shownDialogs[0].message;
  EXPECT_FALSE(std::filesystem::exists(pdf.parent_path()));
}

}  // namespace
}  // namespace galv::test
