// Printing while the model's working copy cannot be written (a file-size limit of nothing, as a
// full disk, or the working copy made immutable), on the example model
// (examples/hongshagang.gmd) as the user prints: Ctrl+P and File > Print into the toolkit's
// "Print to File", and File > Print Preview, from the schematic and from the tables. A print
// reads what it draws; the first print of a view adds the view's page setup row with its
// defaults (the schematic its title and legend positions too), stored when the print is done.
// While the model can be read its printout is whole; where that store fails the print is whole
// with the defaults and the fault is said once; where the file printed into cannot be written, or
// the model answers no read (a write that failed came before), the print says so once, the file
// printed before is left as it was, and the program goes on.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <wx/print.h>
#include <wx/uiaction.h>

#include "document/galvwin_doc.h"
#include "platform/resources/command_ids.h"
#include "tests/support/file_faults.h"
#include "tests/ui/print_to_file.h"
#include "tests/ui/table_window_test.h"
#include "windowkit/child_frame.h"

namespace galv::test {
namespace {

enum class Fault { kFileSizeLimit, kImmutableWorkingCopy };

// The fault, for the extent of a scope.
class ModelFault {
 public:
  ModelFault(Fault fault, const std::filesystem::path& workingCopy) {
    if (fault == Fault::kFileSizeLimit)
      limit_.emplace(0);
    else
      readOnly_.emplace(workingCopy);
  }
  bool Active() const { return limit_.has_value() || readOnly_->Active(); }

 private:
  std::optional<FileSizeLimit> limit_;
  std::optional<ReadOnlyPath> readOnly_;
};

// How the user asks for a print.
enum class Road { kMenu, kKey };

struct PrintedView {
  const char* name;
  unsigned command;
  // The print reads the model past its page setup (a table's rows, the schematic's network);
  // the model information form prints the texts it shows.
  bool readsTheModel;
};

struct FaultCase {
  PrintedView view;
  Fault fault;
};

std::string CaseName(const ::testing::TestParamInfo<FaultCase>& info) {
  return std::string(info.param.view.name) + (info.param.fault == Fault::kFileSizeLimit
                                                  ? "UnderAFileSizeLimit"
                                                  : "WithAnImmutableWorkingCopy");
}

class PrintFaultTest : public TableWindowTest, public ::testing::WithParamInterface<FaultCase> {
 protected:
  // The program started on a copy of the example, as `scripts/run examples/hongshagang.gmd`
  // starts it, the view of the case brought forward from the View menu.
  void StartOnTheView() {
    file_ = dir_ / "hongshagang.gmd";
    std::filesystem::copy_file(
        std::filesystem::path(GALV_TEST_DATA_DIR).parent_path().parent_path() / "examples" /
            "hongshagang.gmd",
        file_);
    Start({file_.string()});
    doc_ = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
    ASSERT_NE(doc_, nullptr);
    Command(GetParam().view.command);
    Pump();
    frame_ = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    ASSERT_NE(frame_, nullptr);
  }
  ModelFault TheFault() const { return ModelFault(GetParam().fault, doc_->GetWorkingCopyPath()); }

  // A print into the file, asked for on the road, its dialog answered with the file printer.
  void PrintInto(const std::filesystem::path& file, Road road) {
    ToolkitPrintDialogAnswer answer(file, "pdf", "");
    if (road == Road::kMenu) {
      Command(ID_FILE_PRINT);
    } else {
      wxWindow* view = frame_->GetView()->GetViewWindow();
      EXPECT_TRUE(FocusOn(*view)) << "the view did not get the keyboard";
      wxUIActionSimulator().Char('P', wxMOD_CONTROL);
      PumpUntil([&] { return answer.Answered() > 0; }, 20000);
    }
    Pump();
    EXPECT_EQ(answer.Answered(), 1) << "the print dialog was not shown";
  }
  // The preview frames open now.
  static std::vector<wxPreviewFrame*> Previews() {
    std::vector<wxPreviewFrame*> previews;
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* preview = dynamic_cast<wxPreviewFrame*>(window)) previews.push_back(preview);
    return previews;
  }
  static void ClosePreviews() {
    for (wxPreviewFrame* preview : Previews()) preview->Close(true);
  }
  // The one message of a print (or a preview) refused because the model answers no read: its
  // own words, with the engine's.
  void ExpectRefusal(const std::string& words = "Nothing was printed: ") {
    ASSERT_EQ(shownDialogs.size(), 1u);
    const std::string& text = shownDialogs[0].message;
    EXPECT_EQ(text.rfind(words + doc_->GetTitle(), 0), 0u) << text;
    EXPECT_NE(text.find("could not be read ("), std::string::npos) << text;
    EXPECT_NE(text.find("disk I/O error"), std::string::npos) << text;
    shownDialogs.clear();
  }
  // The messages shown since the last look, one about each of what, in that order.
  void ExpectMessagesAbout(const std::vector<std::string>& what) {
    ASSERT_EQ(shownDialogs.size(), what.size());
    for (size_t i = 0; i < what.size(); ++i)
      EXPECT_NE(shownDialogs[i].message.find(what[i]), std::string::npos)
          << shownDialogs[i].message;
    shownDialogs.clear();
  }
  void ExpectNoMessage() {
    EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
    shownDialogs.clear();
  }
  // A file printed before, which a refused print leaves as it was.
  std::filesystem::path PrintedBefore(const std::string& name) {
    const std::filesystem::path path = dir_ / name;
    std::ofstream(path) << kPrintedBefore;
    return path;
  }

  static constexpr const char* kPrintedBefore = "the print before";
  std::filesystem::path file_;
  CGalvwinDoc* doc_ = nullptr;
  CChildFrame* frame_ = nullptr;
};

// Used to: reading the view's page setup before the print added its row to the model; under a
// working copy that could not be written the insert failed and said so, the model then answered
// no read, and the page was drawn inside the toolkit's draw-page callback, whose read of the
// model let the database's error through the toolkit's C code: the program ended (SIGSEGV) as
// the next message was made. A table printed so wrote a PDF of 12 pages whose rows were empty
// but the first (18 pages, every row, without the fault) and said nothing. Now the row is stored
// when the print is done: the first print is whole with the defaults and the failed store is
// said once after it. That failed write leaves the working copy answering no read while the
// fault holds, so a later print or preview of a view that reads the model is refused, each with
// one message saying why, and the file printed before stays; the model information form prints
// whole each time, each time saying once that its row could not be stored. A file that cannot
// be written is said once and the one printed before stays.
TEST_P(PrintFaultTest, APrintWhileTheModelCannotBeWrittenIsWholeOrSaysWhyOnce) {
  StartOnTheView();
  const bool immutable = GetParam().fault == Fault::kImmutableWorkingCopy;
  const bool readsTheModel = GetParam().view.readsTheModel;
  // What the view's opening stored has marked the model (or not) before the prints.
  const bool modifiedByTheOpening = doc_->IsModified();
  const std::filesystem::path byMenu = PrintedBefore("by-menu.pdf");
  const std::filesystem::path byKey = PrintedBefore("by-key.pdf");
  shownDialogs.clear();
  {
    ModelFault fault = TheFault();
    ASSERT_TRUE(fault.Active());
    // The messages: the engine's fault on the page setup row's store after the first print (or
    // the refusal of a print that reads the model after it), one each; under the file-size limit
    // the first print's file, which cannot be written either, is named before. (No picture can
    // be written meanwhile.)
    for (int message = 0; message < (immutable ? 3 : 4); ++message) AnswerNextDialog(wxID_OK, "");
    for (const Road road : {Road::kMenu, Road::kKey}) {
      SCOPED_TRACE(road == Road::kMenu ? "File > Print" : "Ctrl+P");
      const std::filesystem::path& file = road == Road::kMenu ? byMenu : byKey;
      PrintInto(file, road);
      if (road == Road::kMenu && !immutable)
        ExpectMessagesAbout({file.string(), "disk I/O error"});
      else
        ExpectMessagesAbout({"disk I/O error"});
      if (!immutable || (road == Road::kKey && readsTheModel)) {
        EXPECT_EQ(ReadWholeFile(file), kPrintedBefore) << "the file printed before was replaced";
      }
    }
    // The preview of a view that reads the model is refused and says once why; the form's shows
    // its pages, saying once again that its row could not be stored.
    Command(ID_FILE_PRINT_PREVIEW);
    Pump();
    EXPECT_EQ(Previews().size(), readsTheModel ? 0u : 1u);
    if (!Previews().empty())
      SaveSnapshot(Previews().front(), std::string("print-fault-preview-") + GetParam().view.name);
    ClosePreviews();
    Pump();
    ExpectMessagesAbout({"disk I/O error"});
  }
  // The model is as it was: the prints marked nothing, and the same print without the fault is
  // whole.
  EXPECT_EQ(doc_->IsModified(), modifiedByTheOpening);
  const std::filesystem::path whole = dir_ / "whole.pdf";
  PrintInto(whole, Road::kMenu);
  ExpectNoMessage();
  const std::string wholeBytes = ReadWholeFile(whole);
  ASSERT_EQ(wholeBytes.rfind("%PDF-", 0), 0u);
  if (immutable)
    for (const std::filesystem::path& file : {byMenu, byKey}) {
      SCOPED_TRACE(file);
      if (file == byKey && readsTheModel) continue;  // refused, left as it was (above)
      const std::string bytes = ReadWholeFile(file);
      EXPECT_EQ(PdfPageCount(bytes), PdfPageCount(wholeBytes));
      EXPECT_EQ(PdfTextCount(bytes), PdfTextCount(wholeBytes)) << "rows were left out";
    }
}

// Used to: after a run that could not be written the model answers no read; a print of the
// schematic then ended the program inside the toolkit's C code (SIGSEGV), and a table printed
// its rows empty into the file and replaced the one there without a word; later the engine's
// bare message came as the page setup was read, and the print dialog after it, to print nothing.
// The print says once, in its own words, that it cannot, before any dialog, leaves the file
// printed before as it was, and shows no preview (which said "Nothing was printed", as if a print
// had been asked for: it says the preview was not shown); once the model can be written again the
// same print is whole.
TEST_P(PrintFaultTest, APrintOfAModelThatAnswersNoReadIsRefusedOnce) {
  StartOnTheView();
  const std::filesystem::path byMenu = PrintedBefore("by-menu.pdf");
  const std::filesystem::path byKey = PrintedBefore("by-key.pdf");
  {
    ModelFault fault = TheFault();
    ASSERT_TRUE(fault.Active());
    RunThatCannotBeWritten();
    for (const Road road : {Road::kMenu, Road::kKey}) {
      SCOPED_TRACE(road == Road::kMenu ? "File > Print" : "Ctrl+P");
      const std::filesystem::path& file = road == Road::kMenu ? byMenu : byKey;
      // (A picture of it only where one can be written.)
      const bool pictured = road == Road::kMenu && GetParam().fault != Fault::kFileSizeLimit;
      AnswerNextDialog(
          wxID_OK, pictured ? std::string("print-refused-") + GetParam().view.name : std::string());
      // (An answer ready for a print dialog, which must not come.)
      ToolkitPrintDialogAnswer answer(file, "pdf", "");
      if (road == Road::kMenu) {
        Command(ID_FILE_PRINT);
      } else {
        wxWindow* view = frame_->GetView()->GetViewWindow();
        EXPECT_TRUE(FocusOn(*view)) << "the view did not get the keyboard";
        wxUIActionSimulator().Char('P', wxMOD_CONTROL);
        PumpUntil([&] { return !shownDialogs.empty() || answer.Answered() > 0; }, 20000);
      }
      Pump();
      EXPECT_EQ(answer.Answered(), 0) << "a printer was asked for a print that cannot be read";
      ExpectRefusal();
      EXPECT_EQ(ReadWholeFile(file), kPrintedBefore);
    }
    AnswerNextDialog(wxID_OK, "");
    Command(ID_FILE_PRINT_PREVIEW);
    Pump();
    ExpectRefusal("The print preview was not shown: ");
    EXPECT_TRUE(Previews().empty()) << "a preview of pages that could not be read";
    ClosePreviews();
    Pump();
  }
  // The fault gone, the model answers again and prints whole.
  PrintInto(byMenu, Road::kMenu);
  ExpectNoMessage();
  const std::string bytes = ReadWholeFile(byMenu);
  EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
  EXPECT_GE(PdfPageCount(bytes), 1);
}

INSTANTIATE_TEST_SUITE_P(
    SchematicAndTables, PrintFaultTest,
    ::testing::Values(
        FaultCase{{"Schematic", ID_VIEW_SCHEMATIC, true}, Fault::kFileSizeLimit},
        FaultCase{{"Schematic", ID_VIEW_SCHEMATIC, true}, Fault::kImmutableWorkingCopy},
        FaultCase{{"BranchInput", ID_VIEW_BRANCH_INPUT, true}, Fault::kFileSizeLimit},
        FaultCase{{"BranchInput", ID_VIEW_BRANCH_INPUT, true}, Fault::kImmutableWorkingCopy},
        FaultCase{{"ModelInformation", ID_VIEW_MODEL_INFORMATION, false},
                  Fault::kImmutableWorkingCopy}),
    CaseName);

}  // namespace
}  // namespace galv::test
