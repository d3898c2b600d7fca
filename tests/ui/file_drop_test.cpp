// A model file dropped on the main frame while a title is typed into the form of a copy of the
// example model (examples/hongshagang.gmd), as the toolkit hands the drop to the program: the
// title is stored first, as before any command; while the model's working copy can be written no
// more (made immutable, or under a file-size limit of nothing, as a full disk) its notice comes
// first, and what the opening of the dropped model says comes after it, never as a second box
// over the first; the dropped model's working copy that cannot be made says why (the limit),
// not that the dropped file is too large. A value typed into a cell of each table (and of the
// fan-curve file's list) under either fault is said not stored, once, before the opening's own
// word, stays in its cell, and is saved by Ctrl+S once the fault is gone.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>

#include <wx/dialog.h>
#include <wx/dnd.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "gridkit/grid_model.h"
#include "gridkit/grid_strings.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "tableviews/model_view_ids.h"
#include "tableviews/model_view_strings.h"
#include "tableviews/ui/model_view_window.h"
#include "tests/ui/model_file_fault_fixture.h"
#include "tests/ui/unstored_cell_fixture.h"
#include "tests/ui/view_tabs.h"
#include "tests/ui/wx_test_support.h"

namespace galv::test {
namespace {

struct DropCase {
  const char* name;
  std::optional<FileFault> fault;
  // The messages the drop shows: the notice of the title, then the opening's own.
  std::size_t messages;
  bool opened;  // the dropped model opens
};

void PrintTo(const DropCase& c, std::ostream* out) { *out << c.name; }

const DropCase kDropCases[] = {
    {"NoFault", std::nullopt, 0, true},
    {"ImmutableWorkingCopy", kFileFaults[0], 1, true},
    {"FileSizeLimit", kFileFaults[1], 2, false},
};

class FileDropTest : public ModelFileFaultTest, public ::testing::WithParamInterface<DropCase> {
 protected:
  // The number of modal dialogs on the screen.
  static int ModalDialogsShown() {
    int shown = 0;
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) ++shown;
    return shown;
  }
};

// Used to: the title typed was not stored before the dropped model opened: under the file-size
// limit its notice never showed, and the dropped model's message said "other.gmd: File too
// large." as if the dropped file were too large; under an immutable working copy the notice
// came from the form once the other model's window was forward, a box of its own over the
// opening's.
TEST_P(FileDropTest, TheTitleIsStoredFirstAndEachMessageComesAfterTheOther) {
  const DropCase& c = GetParam();
  ASSERT_NE(StartOnTheExampleCopy(), nullptr);
  const std::filesystem::path other = ModelFile("other.gmd");
  CChildFrame* formFrame = ActiveFrame();
  auto* form = formFrame ? dynamic_cast<ui::CModelViewWindow*>(formFrame->GetView()) : nullptr;
  ASSERT_NE(form, nullptr);
  auto* title = dynamic_cast<wxTextCtrl*>(form->FindWindow(WxId(model_view_ids::kTitle)));
  ASSERT_NE(title, nullptr);
  const std::string typed = "North drive";
  EXPECT_TRUE(FocusOn(*title)) << "the title did not get the keyboard";
  title->SelectAll();
  wxUIActionSimulator().Text(typed.c_str());
  ASSERT_TRUE(PumpUntil([&] { return title->GetValue().utf8_string() == typed; }, 20000));
  auto* target = dynamic_cast<wxFileDropTarget*>(Frame().GetDropTarget());
  ASSERT_NE(target, nullptr);
  shownDialogs.clear();
  int boxesAtOnce = 0;
  // The models open when the notice shows: the dropped one opens after it.
  std::size_t openAtTheNotice = 0;
  {
    std::optional<FileFaultOn> on;
    if (c.fault) {
      on.emplace(*c.fault, doc_->GetWorkingCopyPath());
      if (!on->Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
    }
    for (std::size_t i = 0; i < c.messages; ++i)
      HandleNextDialog(
          [&, i](wxDialog& box) {
            boxesAtOnce = std::max(boxesAtOnce, ModalDialogsShown());
            if (i == 0) openAtTheNotice = App().GetDocuments().size();
            PressButton(box, wxID_OK);
          },
          "");
    wxArrayString files;
    files.Add(wxString::FromUTF8(other.string()));
    // As the toolkit hands a drop on the main frame to the program.
    ASSERT_TRUE(target->OnDropFiles(20, 20, files));
    ASSERT_TRUE(PumpUntil(
        [&] {
          return shownDialogs.size() >= c.messages &&
                 App().GetDocuments().size() == (c.opened ? 2u : 1u);
        },
        20000));
    Settle();
  }
  ASSERT_EQ(shownDialogs.size(), c.messages) << shownDialogs.back().message;
  EXPECT_LE(boxesAtOnce, 1) << "two boxes at once";
  if (c.messages >= 1) {
    EXPECT_EQ(
        shownDialogs[0].message.rfind(
            FormatString2(LoadResString(IDS_FORM_VALUE_NOT_STORED), typed, "Title") + "\n\n", 0),
        0u)
        << shownDialogs[0].message;
    EXPECT_EQ(openAtTheNotice, 1u) << "the dropped model opened before the title was stored";
  }
  if (c.messages >= 2) {
    // The dropped model's working copy could not be written: the limit says why.
    const std::string& message = shownDialogs[1].message;
    EXPECT_NE(message.find("A copy of " + other.string() + " could not be written into "),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("this program may write no file larger than 0 bytes"), std::string::npos)
        << message;
    EXPECT_EQ(message.find(other.string() + ": File too large"), std::string::npos) << message;
  }
  // The title: stored before the other model opened, or still in the form.
  EXPECT_EQ(InModel("SELECT Title FROM ModelInfo") == typed, !c.fault.has_value());
  EXPECT_EQ(title->GetValue().utf8_string(), typed);
  EXPECT_EQ(doc_->IsModified(), true);

  // The fault gone, the example's form brought forward and saved: its file holds the title.
  shownDialogs.clear();
  if (ActiveFrame() != formFrame) ClickViewTab(Frame(), *formFrame);
  ASSERT_TRUE(PumpUntil([&] { return ActiveFrame() == formFrame; }, 20000));
  Settle();
  Command(ID_FILE_SAVE);
  EXPECT_TRUE(PumpUntil([&] { return !doc_->IsModified(); }, 20000));
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  EXPECT_EQ(InFile(file_, "SELECT Title FROM ModelInfo"), typed);
}

INSTANTIATE_TEST_SUITE_P(EachFault, FileDropTest, ::testing::ValuesIn(kDropCases),
                         [](const ::testing::TestParamInfo<DropCase>& info) {
                           return std::string(info.param.name);
                         });

class CellDropTest
    : public UnstoredCellFixture,
      public ::testing::WithParamInterface<std::tuple<UnstoredCellTable, FileFault>> {};

TEST_P(CellDropTest, TheValueTypedWaitsInItsCellAndIsSavedOnceWritable) {
  const auto& [t, fault] = GetParam();
  ui::CKTRGridWindow* grid = OpenTable(t);
  ASSERT_NE(grid, nullptr);
  CChildFrame* frame = ActiveFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_FALSE(document_->IsModified());
  auto* view = dynamic_cast<CGridModel*>(&frame->GetView()->GetDocumentView());
  ASSERT_NE(view, nullptr);
  const int col = view->FindColumnByName(t.column);
  ASSERT_GT(col, 0);
  const std::filesystem::path other = ModelFile("other.gmd");
  const std::string typed = "6.5";
  ASSERT_TRUE(FocusOn(*grid)) << "the table did not get the keyboard";
  grid->SetCurrentCell(1, col);
  Settle();
  wxUIActionSimulator().Text(typed.c_str());
  ASSERT_TRUE(PumpUntil([&] { return grid->IsEditing() && grid->GetEditText() == typed; }));
  auto* target = dynamic_cast<wxFileDropTarget*>(Frame().GetDropTarget());
  ASSERT_NE(target, nullptr);
  const std::string notice = FormatString1(LoadResString(IDS_CELL_VALUE_NOT_STORED), typed);
  // The notice; under the size limit the dropped model's working copy cannot be made either.
  const std::size_t boxes = fault.sizeLimit ? 2 : 1;
  const std::size_t documents = fault.sizeLimit ? 1 : 2;
  shownDialogs.clear();
  {
    FileFaultOn on(fault, workingCopy_);
    if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
    for (std::size_t i = 0; i < boxes; ++i) AnswerNextDialog(wxID_OK);
    wxArrayString files;
    files.Add(wxString::FromUTF8(other.string()));
    ASSERT_TRUE(target->OnDropFiles(20, 20, files));
    ASSERT_TRUE(PumpUntil(
        [&] { return shownDialogs.size() >= boxes && App().GetDocuments().size() == documents; },
        20000))
        << Messages();
    Settle();
  }
  ASSERT_EQ(shownDialogs.size(), boxes) << Messages();
  EXPECT_EQ(shownDialogs[0].message.rfind(notice + "\n\n", 0), 0u) << Messages();
  if (boxes == 2) {
    EXPECT_NE(shownDialogs[1].message.find("A copy of " + other.string()), std::string::npos)
        << Messages();
  }
  // The value waits where it was typed; the model lacks it.
  ASSERT_FALSE(frame->IsBeingDeleted());
  EXPECT_EQ(grid->GetCellValue(0, col - 1).utf8_string(), typed);
  EXPECT_TRUE(document_->IsModified());
  EXPECT_EQ(InFileTimes(t, typed), "0");
  // The fault gone, Ctrl+S in the table stores the value and saves it, without a word.
  shownDialogs.clear();
  BackToTheTable(*frame, *grid);
  wxUIActionSimulator().Char('S', wxMOD_CONTROL);
  EXPECT_TRUE(PumpUntil([&] { return !document_->IsModified() || !shownDialogs.empty(); }, 10000));
  Settle();
  EXPECT_TRUE(shownDialogs.empty()) << Messages();
  EXPECT_FALSE(document_->IsModified());
  EXPECT_EQ(InFileTimes(t, typed), "1");
}

INSTANTIATE_TEST_SUITE_P(
    EachTableUnderEachFault, CellDropTest,
    ::testing::Combine(::testing::ValuesIn(kUnstoredCellTables), ::testing::ValuesIn(kFileFaults)),
    [](const ::testing::TestParamInfo<std::tuple<UnstoredCellTable, FileFault>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace galv::test
