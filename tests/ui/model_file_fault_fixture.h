#pragma once
// The window tests of the model's working copy failing (tests/ui/model_file_fault_test.cpp,
// tests/ui/views_after_save_fault_test.cpp): the program started on a copy of the example model
// (examples/hongshagang.gmd), each fault the working copy meets (made immutable, or a file-size
// limit of nothing on the process, as a full disk), and each kind of window the View menu opens.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "document/galvwin_doc.h"
#include "platform/resources/command_ids.h"
#include "tests/support/file_faults.h"
#include "tests/support/sql_query.h"
#include "tests/ui/example_model_file.h"
#include "tests/ui/table_window_test.h"
#include "windowkit/child_frame.h"
#include "windowkit/shell_view.h"
#include "windowkit/wx_ids.h"

namespace galv::test {

struct FileFault {
  const char* name;
  bool sizeLimit;  // a file-size limit of nothing on the process; else an immutable working copy
};

inline constexpr FileFault kFileFaults[] = {{"ImmutableWorkingCopy", false},
                                            {"FileSizeLimit", true}};

// The fault for the extent of a scope.
class FileFaultOn : public WorkingCopyFaultOn {
 public:
  FileFaultOn(const FileFault& fault, const std::filesystem::path& workingCopy)
      : WorkingCopyFaultOn(
            fault.sizeLimit ? WorkingCopyFault::kFileSizeLimit : WorkingCopyFault::kImmutable,
            workingCopy) {}
};

// A kind of the model's windows, as the View menu opens it.
struct ViewKind {
  const char* name;
  unsigned command;
  unsigned kind;
  bool table;  // a grid, whose New Window opens another of its kind
  // The message that says the view was not opened, before the engine's reason: a view that writes
  // settings of its own as it first opens (a grid its column layout, a drawing view what it lacks)
  // cannot read the model after that write failed. None for a view that writes nothing.
  const char* notOpened;
};

inline constexpr ViewKind kViewKinds[] = {
    {"BranchInput", ID_VIEW_BRANCH_INPUT, IDR_BRANCHINPUT, true,
     "The Branch Input view of hongshagang.gmd was not opened."},
    {"BranchTemplates", ID_VIEW_BRANCH_TEMPLATE, IDR_BRANCHTEMPLATE, true,
     "The Branch Templates view of hongshagang.gmd was not opened."},
    {"Junctions", ID_VIEW_JUNCTION_DATA, IDR_JUNCTIONS, true,
     "The Junctions view of hongshagang.gmd was not opened."},
    {"FanInput", ID_VIEW_FAN_INPUT, IDR_FANINPUT, true,
     "The Fan Input view of hongshagang.gmd was not opened."},
    {"FixedQuantities", ID_VIEW_FIXED_QUANTITIES, IDR_FIXEDQ, true,
     "The Fixed Quantities view of hongshagang.gmd was not opened."},
    {"BranchResults", ID_VIEW_BRANCH_RESULTS, IDR_BRANCHRESULTS, true,
     "The Branch Results view of hongshagang.gmd was not opened."},
    {"FanResults", ID_VIEW_FAN_RESULTS, IDR_FANRESULTS, true,
     "The Fan Results view of hongshagang.gmd was not opened."},
    {"FireContaminants", ID_SORVA_CONTAMINANTS_VIEW, IDR_SORVACONTAMINANTS, false,
     "The Fire Contaminants view of hongshagang.gmd was not opened."},
    {"ModelInformation", ID_VIEW_MODEL_INFORMATION, IDR_MODELTYPE, false, nullptr},
    {"Schematic", ID_VIEW_SCHEMATIC, IDR_SCHEMATIC, false,
     "The Schematic view of hongshagang.gmd was not opened."},
    {"Visual", ID_VIEW_3D, IDR_VISUAL, false, "The 3-D View of hongshagang.gmd was not opened."},
};

class ModelFileFaultTest : public TableWindowTest {
 protected:
  // The program started on a copy of the example, as `scripts/run examples/hongshagang.gmd`
  // starts it: the model form in front.
  CGalvwinDoc* StartOnTheExampleCopy() {
    // In a folder of its own, where a save leaves nothing else.
    file_ = dir_ / "models" / "hongshagang.gmd";
    std::filesystem::create_directory(file_.parent_path());
    std::filesystem::copy_file(ShippedExample(), file_);
    Start({file_.string()});
    doc_ = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
    Settle();
    return doc_;
  }
  CChildFrame* ActiveFrame() { return dynamic_cast<CChildFrame*>(Frame().GetActiveChild()); }
  static unsigned KindOf(CChildFrame* frame) {
    return frame != nullptr && frame->GetView() != nullptr ? frame->GetView()->GetViewKind() : 0;
  }
  // The model's windows of a kind.
  std::size_t WindowsOf(unsigned kind) {
    std::size_t count = 0;
    for (CChildFrame* frame : App().GetFrames(*doc_)) count += KindOf(frame) == kind ? 1 : 0;
    return count;
  }
  // A text of the model form in front.
  std::string FormText(unsigned id) {
    CChildFrame* frame = ActiveFrame();
    auto* label =
        frame != nullptr ? dynamic_cast<wxStaticText*>(frame->FindWindow(WxId(id))) : nullptr;
    return label != nullptr ? label->GetLabel().utf8_string() : "<none>";
  }
  std::string InFile(const std::filesystem::path& file, const std::string& sql) {
    return QueryFileText(file, sql);
  }
  // A key pressed in the view in front, as the user presses it.
  void PressKeyInFront(int key, int modifiers = wxMOD_NONE) {
    wxWindow* view = ActiveFrame()->GetView()->GetViewWindow();
    EXPECT_TRUE(FocusOn(*view)) << "the view did not get the keyboard";
    wxUIActionSimulator().Char(key, modifiers);
  }
  // One action of the user under the fault, until a message shows: the message is answered once
  // the fault is gone (its picture is a file written). False when the fault cannot be had here.
  bool ActUnderFault(const FileFault& fault, const std::string& picture,
                     const std::function<void()>& act) {
    std::optional<FileFaultOn> on(std::in_place, fault, doc_->GetWorkingCopyPath());
    if (!on->Active()) return false;
    HandleNextDialog(
        [&](wxDialog& box) {
          on.reset();
          SaveSnapshot(&box, picture);
          PressButton(box, wxID_OK);
        },
        "");
    act();
    PumpUntil([&] { return !shownDialogs.empty(); }, 10000);
    Settle();
    return true;
  }
  std::string InModel(const std::string& sql) { return QueryText(*doc_->GetDatabase(), sql); }
  // The file holds the model whole: its network, and the results of the run written before the
  // fault.
  void ExpectTheModelIn(const std::filesystem::path& file, const std::string& results) {
    EXPECT_EQ(InFile(file, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(InFile(file, "SELECT COUNT(*) FROM BranchData"), "50");
    EXPECT_EQ(InFile(file, "SELECT COUNT(*) FROM JunctionData"), "40");
    EXPECT_EQ(InFile(file, "SELECT COUNT(*) FROM BranchResults"), results);
  }

  std::filesystem::path file_;
  CGalvwinDoc* doc_ = nullptr;
};

}  // namespace galv::test
