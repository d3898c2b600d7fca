// The branch's dialog confirmed while the model's working copy can be written no more (made
// immutable, or under a file-size limit of nothing, as a full disk), on a copy of the example
// model (examples/hongshagang.gmd), from the schematic (the branch chosen with a right click, its
// menu's Edit Branch...) and from Branch Input (Branch > Edit Branch Data): a new resistance is
// typed and OK pressed. One message names the branch, its ends and the value it was not given
// before the engine's reason; the model and the picture keep the branch as it was, and the
// dialog shows the value typed again, to be confirmed once the fault is gone: then it is stored
// and saved. A resistance typed into Branch Input under the fault and said not stored: once the
// fault is gone the schematic's Edit Branch... shows it, and the value confirmed there is the one
// saved. A value waiting so, in Branch Input or Junctions, is what the dialog a click of the
// schematic's Edit mode opens shows.
#include <optional>
#include <string>
#include <tuple>

#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "dialogs/airway_dialog_ids.h"
#include "dialogs/junction_forms.h"
#include "document/branch_area.h"
#include "document/settings_names.h"
#include "gridkit/grid_view.h"
#include "platform/text/number_text.h"
#include "schematic/schematic_editor.h"
#include "schematic/schematic_view.h"
#include "schematic/ui/schematic_window.h"
#include "tests/ui/model_file_fault_fixture.h"
#include "tests/ui/picture_pixels.h"
#include "tests/ui/view_pictures.h"
#include "tests/ui/view_tabs.h"
#include "tests/ui/wx_test_support.h"

namespace galv::test {
namespace {

using ui::CSchematicWindow;

class BranchEditFaultTest : public ModelFileFaultTest {
 protected:
  CSchematicView& View() { return window_->GetSchematicView(); }
  wxPoint DevicePointOf(int junction) {
    const CJunction& j = View().Junctions().at(junction).data;
    const DevicePoint p = View().Transform().ToDevice(j.m_dXCoord, j.m_dYCoord);
    return wxPoint(p.x, p.y);
  }
  // A branch of the picture and the point halfway along it that a click finds it by.
  bool BranchToClick(int& branch, wxPoint& at) {
    bool found = false;
    View().Branches().ForEach([&](const BranchRecord& record) {
      if (found) return;
      const wxPoint middle =
          (DevicePointOf(record.data.m_nFrom) + DevicePointOf(record.data.m_nTo)) / 2;
      const DevicePoint p{middle.x, middle.y};
      if (View().HitTests().HitTestJunction(p) != -1 ||
          View().HitTests().HitTestBranch(p) != record.data.m_nBranchID)
        return;
      branch = record.data.m_nBranchID;
      at = middle;
      found = true;
    });
    return found;
  }
  // The right click on the branch, and its menu's Edit Branch... chosen while the menu shows.
  void EditBranchAt(const wxPoint& at) {
    bool chosen = false;
    window_->CallAfter([&] {
      chosen = true;
      wxCommandEvent choose(wxEVT_MENU, WxId(ID_EDIT_BRANCH));
      window_->GetEventHandler()->ProcessEvent(choose);
    });
    for (wxEventType type : {wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP}) {
      wxMouseEvent event(type);
      event.SetPosition(at);
      event.SetEventObject(window_);
      window_->GetEventHandler()->ProcessEvent(event);
    }
    PumpUntil([&] { return chosen; }, 10000);
    EXPECT_TRUE(chosen);
    EXPECT_EQ(window_->EditInput().LastMenu().menuId, IDR_BRANCH_POPUP);
  }
  // The branch's dialog answered with a resistance typed and OK.
  void TypeResistanceAndConfirm(const std::string& resistance) {
    HandleNextDialog(
        [resistance](wxDialog& dialog) {
          auto* edit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(WxId(airway_ids::kResistance)));
          ASSERT_NE(edit, nullptr);
          edit->SetValue(wxString::FromUTF8(resistance));
          PressButton(dialog, wxID_OK);
        },
        "");
  }
  std::string ResistanceOf(int branch) {
    return InModel("SELECT Resistance FROM BranchData WHERE BranchID = " + FormatInt(branch));
  }

  CSchematicWindow* window_ = nullptr;
};

// The roads to a branch's dialog: the schematic's Edit Branch... from the branch's menu (a right
// click on it), and Branch Input's Branch > Edit Branch Data with the branch's row chosen.
struct DialogRoad {
  const char* name;
  bool schematic;
};

class BranchDialogFaultTest
    : public BranchEditFaultTest,
      public ::testing::WithParamInterface<std::tuple<FileFault, DialogRoad>> {};

// Used to: under either fault the branch's dialog confirmed showed one box with only "The
// database engine reported an error: disk I/O error.", naming neither the branch nor its value;
// then the box named them, but the dialog was gone with the values typed.
TEST_P(BranchDialogFaultTest, OneMessageNamesTheBranchAndTheDialogShowsTheValuesAgain) {
  const auto& [fault, road] = GetParam();
  ASSERT_NE(StartOnTheExampleCopy(), nullptr);
  // The model holds the transit-time entry mode the dialog shows, as it does once the dialog has
  // opened (the dialog stores it when the model lacks it): the only write under the fault is the
  // branch's.
  int entryMode = 0;
  ASSERT_TRUE(doc_->GetMiscInt(settings::kTTEntryMode, entryMode, true));
  Command(road.schematic ? ID_VIEW_SCHEMATIC : ID_VIEW_BRANCH_INPUT);
  Settle();
  CChildFrame* frame = ActiveFrame();
  int branch = -1;
  wxPoint at;
  if (road.schematic) {
    ASSERT_EQ(KindOf(frame), unsigned(IDR_SCHEMATIC));
    window_ = dynamic_cast<CSchematicWindow*>(frame->GetView());
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(BranchToClick(branch, at));
  } else {
    ui::CTableViewWindow* input = ActiveTable();
    ASSERT_NE(input, nullptr);
    // The table's second row.
    branch = input->GetTableView().m_rowRecordIDs[1];
  }
  const auto chooseEdit = [&] {
    if (road.schematic) {
      EditBranchAt(at);
      return;
    }
    ui::CTableViewWindow* input = ActiveTable();
    EXPECT_TRUE(FocusOn(*input)) << "the table did not get the keyboard";
    input->SetCurrentCell(2, 1);
    Pump();
    Command(ID_EDIT_BRANCH_DATA);
  };
  std::int32_t from = 0, to = 0;
  ASSERT_TRUE(doc_->Branches().GetBranchFromTo(branch, &from, &to));
  const std::string resistance = ResistanceOf(branch);
  const wxImage before = road.schematic ? SeenPicture(*window_) : wxImage();

  // Confirmed under the fault: one message, and the dialog again with the value typed, cancelled
  // once the fault is gone.
  std::optional<FileFaultOn> on(std::in_place, fault, doc_->GetWorkingCopyPath());
  if (!on->Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
  const std::string picture = std::string("branch-not-changed-") + road.name + "-" + fault.name;
  shownDialogs.clear();
  TypeResistanceAndConfirm("0.0888");
  HandleNextDialog(
      [&](wxDialog& box) {
        on.reset();
        SaveSnapshot(&box, picture);
        PressButton(box, wxID_OK);
      },
      "");
  int shownAgain = 0;
  const auto showsTheValueTyped = [&](wxDialog& dialog) {
    ++shownAgain;
    auto* edit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(WxId(airway_ids::kResistance)));
    ASSERT_NE(edit, nullptr);
    // As the dialog shows a resistance: "0.08880".
    double shown = 0;
    EXPECT_TRUE(edit->GetValue().ToCDouble(&shown)) << edit->GetValue();
    EXPECT_DOUBLE_EQ(shown, 0.0888);
  };
  HandleNextDialog(
      [&](wxDialog& dialog) {
        showsTheValueTyped(dialog);
        SaveSnapshot(&dialog, picture + "-shown-again");
        PressButton(dialog, wxID_CANCEL);
      },
      "");
  chooseEdit();
  ASSERT_TRUE(PumpUntil([&] { return shownDialogs.size() >= 3; }, 20000));
  Settle();
  ASSERT_EQ(shownDialogs.size(), 3u) << "the branch's dialog, one message, the dialog again";
  EXPECT_EQ(shownAgain, 1);
  EXPECT_EQ(shownDialogs[2].title, shownDialogs[0].title);
  const std::string& message = shownDialogs[1].message;
  EXPECT_EQ(message.rfind("Branch " + FormatInt(branch) + " (junctions " + FormatInt(from) +
                              " to " + FormatInt(to) + ") was not changed to Resistance 0.0888",
                          0),
            0u)
      << message;
  EXPECT_NE(message.find(": the model could not be written, and the branch is as it was. Its "
                         "dialog shows the values again"),
            std::string::npos)
      << message;
  EXPECT_NE(message.find("disk I/O error"), std::string::npos) << message;
  EXPECT_EQ(ResistanceOf(branch), resistance);
  if (road.schematic) {
    EXPECT_EQ(DifferingPixels(SeenPicture(*window_), before), 0);
  }

  // Confirmed under the fault again, and shown again; confirmed once the fault is gone, the value
  // is stored, and saved.
  shownDialogs.clear();
  on.emplace(fault, doc_->GetWorkingCopyPath());
  TypeResistanceAndConfirm("0.0888");
  HandleNextDialog(
      [&](wxDialog& box) {
        on.reset();
        PressButton(box, wxID_OK);
      },
      "");
  HandleNextDialog(
      [&](wxDialog& dialog) {
        showsTheValueTyped(dialog);
        PressButton(dialog, wxID_OK);
      },
      "");
  chooseEdit();
  ASSERT_TRUE(PumpUntil([&] { return ResistanceOf(branch) == "0.0888"; }, 20000));
  Settle();
  ASSERT_EQ(shownDialogs.size(), 3u) << shownDialogs.back().message;
  EXPECT_EQ(shownDialogs[1].message, message);
  EXPECT_EQ(shownAgain, 2);
  shownDialogs.clear();
  Command(ID_FILE_SAVE);
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.back().message;
  EXPECT_EQ(
      InFile(file_, "SELECT Resistance FROM BranchData WHERE BranchID = " + FormatInt(branch)),
      "0.0888");
}

INSTANTIATE_TEST_SUITE_P(
    BothFaults, BranchDialogFaultTest,
    ::testing::Combine(::testing::ValuesIn(kFileFaults),
                       ::testing::Values(DialogRoad{"SchematicEditBranch", true},
                                         DialogRoad{"BranchInputEditBranchData", false})),
    [](const ::testing::TestParamInfo<std::tuple<FileFault, DialogRoad>>& info) {
      return std::string(std::get<1>(info.param).name) + "_" + std::get<0>(info.param).name;
    });

}  // namespace
}  // namespace galv::test

namespace galv::test {
namespace {

class EditBranchAfterAFailedWriteTest : public BranchEditFaultTest,
                                        public ::testing::WithParamInterface<FileFault> {};

// Used to: under a working copy made immutable, once a write had failed, the schematic's Edit
// Branch... on a branch opened nothing and said nothing.
TEST_P(EditBranchAfterAFailedWriteTest, TheDialogOpensOrOneMessageSaysWhyNot) {
  const FileFault& fault = GetParam();
  ASSERT_NE(StartOnTheExampleCopy(), nullptr);
  Command(ID_VIEW_SCHEMATIC);
  Settle();
  CChildFrame* frame = ActiveFrame();
  ASSERT_EQ(KindOf(frame), unsigned(IDR_SCHEMATIC));
  window_ = dynamic_cast<CSchematicWindow*>(frame->GetView());
  ASSERT_NE(window_, nullptr);
  int branch = -1;
  wxPoint at;
  ASSERT_TRUE(BranchToClick(branch, at));
  const std::string resistance = ResistanceOf(branch);
  int dialogs = 0;
  std::string shownResistance;
  // The branch's dialog read and cancelled; a message box answered.
  const auto readTheDialog = [&](wxDialog& dialog) {
    auto* edit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(WxId(airway_ids::kResistance)));
    if (edit == nullptr) {
      PressButton(dialog, wxID_OK);
      return;
    }
    ++dialogs;
    shownResistance = edit->GetValue().utf8_string();
    PressButton(dialog, wxID_CANCEL);
  };
  {
    FileFaultOn on(fault, doc_->GetWorkingCopyPath());
    if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
    // A write that fails: the schematic's zoom, not stored.
    shownDialogs.clear();
    AnswerNextDialog(wxID_OK);
    Command(ID_ZOOM_IN_DRAWING);
    ASSERT_TRUE(PumpUntil([&] { return !shownDialogs.empty(); }, 10000));
    Settle();
    ASSERT_EQ(shownDialogs.size(), 1u);
    // Edit Branch... then: the branch's dialog, or one message saying that it was not done.
    shownDialogs.clear();
    HandleNextDialog(readTheDialog, "");
    EditBranchAt(at);
    ASSERT_TRUE(PumpUntil([&] { return dialogs > 0 || !shownDialogs.empty(); }, 10000))
        << "Edit Branch... neither opened the dialog nor said why";
    Settle();
    if (dialogs == 0) {
      ASSERT_EQ(shownDialogs.size(), 1u);
      const std::string& message = shownDialogs[0].message;
      EXPECT_NE(message.find(" was not done in the Schematic view of hongshagang.gmd"),
                std::string::npos)
          << message;
      EXPECT_NE(message.find("disk I/O error"), std::string::npos) << message;
    } else {
      EXPECT_EQ(dialogs, 1);
      EXPECT_EQ(shownDialogs.size(), 1u);
      EXPECT_NEAR(std::stod(shownResistance), std::stod(resistance), 5e-5);  // (shown to 5 places)
    }
  }
  // The fault lifted, the dialog opens with the branch's values.
  const int before = dialogs;
  HandleNextDialog(readTheDialog, "");
  EditBranchAt(at);
  ASSERT_TRUE(PumpUntil([&] { return dialogs > before; }, 10000));
  Settle();
  EXPECT_NEAR(std::stod(shownResistance), std::stod(resistance), 5e-5);  // (shown to 5 places)
}

INSTANTIATE_TEST_SUITE_P(BothFaults, EditBranchAfterAFailedWriteTest,
                         ::testing::ValuesIn(kFileFaults),
                         [](const ::testing::TestParamInfo<FileFault>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace galv::test

namespace galv::test {
namespace {

// A resistance typed into Branch Input under the fault and said not stored as the schematic's tab
// was clicked, the branch's dialog then opened from the schematic (Edit Branch... of its menu).
class WaitingResistanceTest : public BranchEditFaultTest {
 protected:
  // The schematic and Branch Input open, the resistance typed into the branch's row of Branch
  // Input (its cell not left) and the schematic's tab clicked under the fault, which `on` keeps:
  // the notice. False when the fault cannot be had here.
  bool TypeAndLeaveUnderTheFault(const FileFault& fault, const std::string& typed,
                                 std::optional<FileFaultOn>& on) {
    Command(ID_VIEW_SCHEMATIC);
    Settle();
    schematic_ = ActiveFrame();
    window_ = dynamic_cast<CSchematicWindow*>(schematic_->GetView());
    EXPECT_NE(window_, nullptr);
    EXPECT_TRUE(BranchToClick(branch_, at_));
    Command(ID_VIEW_BRANCH_INPUT);
    Settle();
    input_ = ActiveTable();
    EXPECT_NE(input_, nullptr);
    if (window_ == nullptr || input_ == nullptr) return true;
    auto& view = input_->GetTableView();
    const int row = view.FindRowByRecordID(branch_);
    const int col = view.FindColumnByName("Resistance");
    EXPECT_TRUE(row > 0 && col > 0 && view.IsEditableCell(row, col));
    cell_ = {row, col};
    EXPECT_TRUE(FocusOn(*input_)) << "Branch Input did not get the keyboard";
    input_->SetCurrentCell(row, col);
    wxUIActionSimulator().Text(typed.c_str());
    EXPECT_TRUE(PumpUntil([&] { return input_->IsEditing() && input_->GetEditText() == typed; }));
    on.emplace(fault, doc_->GetWorkingCopyPath());
    if (!on->Active()) return false;
    shownDialogs.clear();
    AnswerNextDialog(wxID_OK);
    ClickViewTab(Frame(), *schematic_);
    EXPECT_TRUE(
        PumpUntil([&] { return !shownDialogs.empty() && ActiveFrame() == schematic_; }, 20000));
    Settle();
    EXPECT_EQ(shownDialogs.size(), 1u);
    EXPECT_EQ(ShownInInput(), typed);
    shownDialogs.clear();
    return true;
  }
  std::string ShownInInput() {
    return input_->GetCellValue(cell_.first - 1, cell_.second - 1).utf8_string();
  }
  // The branch's dialog: what it shows as the resistance, then the resistance typed and OK.
  void ReadAndConfirm(const std::string& resistance, std::string& shown) {
    HandleNextDialog(
        [resistance, &shown](wxDialog& dialog) {
          auto* edit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(WxId(airway_ids::kResistance)));
          if (edit == nullptr) {
            ADD_FAILURE() << "not the branch's dialog: " << dialog.GetTitle() << " "
                          << dialog.GetLabel();
            PressButton(dialog, wxID_OK);
            return;
          }
          shown = edit->GetValue().utf8_string();
          edit->SetValue(wxString::FromUTF8(resistance));
          PressButton(dialog, wxID_OK);
        },
        "");
  }
  std::string InFileResistance() {
    return InFile(file_,
                  "SELECT Resistance FROM BranchData WHERE BranchID = " + FormatInt(branch_));
  }

  CChildFrame* schematic_ = nullptr;
  ui::CTableViewWindow* input_ = nullptr;
  int branch_ = -1;
  wxPoint at_;
  std::pair<int, int> cell_;
};

class WaitingResistanceLiftedTest : public WaitingResistanceTest,
                                    public ::testing::WithParamInterface<FileFault> {};

// Used to: once the fault was lifted, the schematic's Edit Branch... showed the resistance the
// model held, not the one waiting in Branch Input; 9.9 typed there and saved, Branch Input's
// Ctrl+S then wrote the waiting 7.5 over it without a word.
TEST_P(WaitingResistanceLiftedTest, TheDialogShowsTheValueWaitingAndNothingGoesOverItsOK) {
  ASSERT_NE(StartOnTheExampleCopy(), nullptr);
  std::optional<FileFaultOn> on;
  if (!TypeAndLeaveUnderTheFault(GetParam(), "7.5", on))
    GTEST_SKIP() << "the working copy cannot be made read-only here";
  on.reset();
  ASSERT_NE(window_, nullptr);
  std::string shown;
  ReadAndConfirm("9.9", shown);
  EditBranchAt(at_);
  ASSERT_TRUE(PumpUntil([&] { return ResistanceOf(branch_) == "9.9"; }, 20000));
  Settle();
  EXPECT_EQ(shown, "7.50000");
  EXPECT_EQ(shownDialogs.size(), 1u) << "the branch's dialog alone";
  // Saved from the schematic, and again from Branch Input: the dialog's value, without a word.
  ASSERT_TRUE(PumpUntil([&] { return Frame().IsActive(); }));
  PressKeyInFront('S', wxMOD_CONTROL);
  EXPECT_TRUE(PumpUntil([&] { return !doc_->IsModified(); }, 20000));
  Settle();
  EXPECT_EQ(InFileResistance(), "9.9");
  ClickViewTab(Frame(), *input_->GetFrame());
  ASSERT_TRUE(PumpUntil([&] { return ActiveFrame() == input_->GetFrame(); }));
  EXPECT_EQ(ShownInInput(), "9.90000");
  ASSERT_TRUE(PumpUntil([&] { return Frame().IsActive(); }));
  PressKeyInFront('S', wxMOD_CONTROL);
  Settle();
  EXPECT_EQ(shownDialogs.size(), 1u) << (shownDialogs.empty() ? "" : shownDialogs.back().message);
  EXPECT_EQ(InFileResistance(), "9.9");
}

INSTANTIATE_TEST_SUITE_P(BothFaults, WaitingResistanceLiftedTest, ::testing::ValuesIn(kFileFaults),
                         [](const ::testing::TestParamInfo<FileFault>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace galv::test

namespace galv::test {
namespace {

// A value waiting in a table (typed under the fault and said not stored as the schematic's tab
// was clicked; the fault then lifted), and the schematic's Edit mode: a click on the item opens
// its dialog, which shows the value waiting.
struct EditModeClick {
  const char* name;
  bool junction;  // Junctions' X Coord and a click on the junction; else Branch Input's
                  // Resistance and a click on the branch
  const char* typed;
  unsigned control;  // the dialog's field of the value
  const char* shown;
};

void PrintTo(const EditModeClick& c, std::ostream* out) { *out << c.name; }

const EditModeClick kEditModeClicks[] = {
    {"Junction", true, "515.5", junction_ids::kX, "515.5"},
    {"Branch", false, "7.5", airway_ids::kResistance, "7.50000"},
};

class WaitingValueEditModeTest
    : public BranchEditFaultTest,
      public ::testing::WithParamInterface<std::tuple<EditModeClick, FileFault>> {};

// Used to: the junction's and the branch's dialogs opened by a click in Edit mode showed the
// values the model held (X 0, Resistance 0.00960), not those waiting in the tables, while the
// same dialogs from a menu showed the values waiting.
TEST_P(WaitingValueEditModeTest, TheDialogAClickOpensShowsTheValueWaiting) {
  const auto& [click, fault] = GetParam();
  ASSERT_NE(StartOnTheExampleCopy(), nullptr);
  Command(ID_VIEW_SCHEMATIC);
  Settle();
  CChildFrame* schematic = ActiveFrame();
  window_ = dynamic_cast<CSchematicWindow*>(schematic->GetView());
  ASSERT_NE(window_, nullptr);
  // Edit mode, before the value is typed: a command stores what waits, and so would the mode's.
  Command(ID_MODE_EDIT);
  Settle();
  int branch = -1;
  wxPoint at;
  ASSERT_TRUE(BranchToClick(branch, at));
  Command(click.junction ? ID_VIEW_JUNCTION_DATA : ID_VIEW_BRANCH_INPUT);
  Settle();
  ui::CTableViewWindow* table = ActiveTable();
  ASSERT_NE(table, nullptr);
  auto& view = table->GetTableView();
  const int row = click.junction ? 1 : view.FindRowByRecordID(branch);
  const int col = view.FindColumnByName(click.junction ? "X Coord" : "Resistance");
  ASSERT_TRUE(row > 0 && col > 0 && view.IsEditableCell(row, col));
  const int junction = view.m_rowRecordIDs[0];
  ASSERT_TRUE(FocusOn(*table)) << "the table did not get the keyboard";
  table->SetCurrentCell(row, col);
  wxUIActionSimulator().Text(click.typed);
  ASSERT_TRUE(PumpUntil([&] { return table->IsEditing() && table->GetEditText() == click.typed; }));
  {
    FileFaultOn on(fault, doc_->GetWorkingCopyPath());
    if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
    AnswerNextDialog(wxID_OK);
    ClickViewTab(Frame(), *schematic);
    ASSERT_TRUE(
        PumpUntil([&] { return !shownDialogs.empty() && ActiveFrame() == schematic; }, 20000));
    Settle();
  }
  ASSERT_EQ(shownDialogs.size(), 1u);
  shownDialogs.clear();
  // The click, where the picture shows the item (the junction where the model still has it),
  // stores the value first.
  if (click.junction) at = DevicePointOf(junction);
  std::string shown;
  HandleNextDialog(
      [&](wxDialog& dialog) {
        auto* edit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(WxId(click.control)));
        shown = edit != nullptr ? edit->GetValue().utf8_string() : "<not the item's dialog>";
        SaveSnapshot(&dialog, std::string("edit-mode-dialog-") + click.name);
        PressButton(dialog, wxID_CANCEL);
      },
      "");
  window_->SetFocus();
  for (wxEventType type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.SetLeftDown(type == wxEVT_LEFT_DOWN);
    event.SetEventObject(window_);
    window_->GetEventHandler()->ProcessEvent(event);
  }
  ASSERT_TRUE(PumpUntil([&] { return !shownDialogs.empty(); }, 20000));
  Settle();
  EXPECT_EQ(shownDialogs.size(), 1u) << "the item's dialog alone";
  EXPECT_EQ(shown, click.shown);
}

INSTANTIATE_TEST_SUITE_P(
    EachItemUnderEachFault, WaitingValueEditModeTest,
    ::testing::Combine(::testing::ValuesIn(kEditModeClicks), ::testing::ValuesIn(kFileFaults)),
    [](const ::testing::TestParamInfo<std::tuple<EditModeClick, FileFault>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace galv::test
