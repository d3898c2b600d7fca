// Every item of the menu bar of each kind of the model's windows, chosen as a user chooses it
// while the model's working copy can be written no more (made immutable, or under a file-size
// limit of nothing, as a full disk), on a copy of the example model (examples/hongshagang.gmd):
// a command that meets the fault says so once, in words that name what was not done before the
// engine's reason (never the engine's words alone), and its window shows what the model holds,
// as it did before the command (a setting that cannot be stored is not applied,
// document/model_document.h), while the model keeps its settings as they were.
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include "platform/dao/fault_reports.h"
#include "tests/ui/model_file_fault_fixture.h"
#include "tests/ui/picture_pixels.h"
#include "tests/ui/view_pictures.h"
#include "tests/ui/wx_test_support.h"

namespace galv::test {
namespace {

struct Entry {
  int id;
  std::string label;
};

void Collect(wxMenu& menu, std::vector<Entry>& entries) {
  for (wxMenuItem* item : menu.GetMenuItems()) {
    if (item->IsSeparator()) continue;
    if (wxMenu* sub = item->GetSubMenu()) {
      Collect(*sub, entries);
      continue;
    }
    entries.push_back({item->GetId(), item->GetItemLabelText().utf8_string()});
  }
}

bool IsOneOf(int id, std::initializer_list<unsigned> commands) {
  for (unsigned command : commands)
    if (id == WxId(command)) return true;
  return false;
}

// The items the walk leaves to the tests of their own roads: those that end the session, open
// or save files, print (model_file_fault_test.cpp, print_fault_test.cpp), open windows
// (model_file_fault_test.cpp), run the fire kernel (write_fault_messages_test.cpp) or only
// answer; the toolkit's choosers, which run loops of their own that the walk's answers never see
// (the 3-D view's background colour: visual_background_fault_test.cpp); and the 3-D view's
// animation and fading labels, which write nothing and move the picture by the clock.
bool LeftToOtherTests(int id, unsigned kind) {
  if (IsOneOf(id, {ID_WINDOW_CLOSE, ID_FILE_CLOSE, ID_APP_EXIT, ID_FILE_NEW, ID_FILE_OPEN,
                   ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW,
                   ID_FILE_PRINT_SETUP, ID_WINDOW_NEW, ID_APP_ABOUT, ID_SORVA_RUN, ID_SORVA_ABOUT,
                   ID_LABEL_FONT, ID_TOGGLE_ANIMATION, ID_TOGGLE_LABEL_FADING}))
    return true;
  if (kind == IDR_VISUAL && IsOneOf(id, {ID_BACKGROUND_COLORS})) return true;
  if (id >= WxId(ID_FILE_MRU_FILE1) && id < WxId(ID_FILE_MRU_FILE1) + int(ID_FILE_MRU_COUNT))
    return true;
  for (const ViewKind& kind : kViewKinds)
    if (id == WxId(kind.command)) return true;
  return false;
}

// A dialog answered as a user who changes what it shows and confirms it: its first check box
// ticked the other way, whole number one less (or more), spin control one up or list's next
// entry; then OK. A dialog that refuses (its message answered) or has no OK is cancelled.
void ChangeAndConfirm(wxDialog& dialog) {
  bool changed = false;
  std::function<void(wxWindow&)> change = [&](wxWindow& window) {
    for (wxWindow* child : window.GetChildren()) {
      if (changed) return;
      if (!child->IsShown() || !child->IsEnabled()) continue;
      if (auto* box = dynamic_cast<wxCheckBox*>(child)) {
        box->SetValue(!box->GetValue());
        wxCommandEvent clicked(wxEVT_CHECKBOX, box->GetId());
        clicked.SetEventObject(box);
        clicked.SetInt(box->GetValue() ? 1 : 0);
        box->ProcessWindowEvent(clicked);
        changed = true;
      } else if (auto* text = dynamic_cast<wxTextCtrl*>(child);
                 text && text->IsEditable() && text->GetValue().IsNumber()) {
        long number = 0;
        text->GetValue().ToLong(&number);
        text->SetValue(wxString::Format("%ld", number > 1 ? number - 1 : number + 1));
        changed = true;
      } else if (auto* spin = dynamic_cast<wxSpinCtrl*>(child)) {
        spin->SetValue(spin->GetValue() < spin->GetMax() ? spin->GetValue() + 1
                                                         : spin->GetValue() - 1);
        changed = true;
      } else if (auto* choice = dynamic_cast<wxChoice*>(child); choice && choice->GetCount() > 1) {
        choice->SetSelection((choice->GetSelection() + 1) % choice->GetCount());
        wxCommandEvent chosen(wxEVT_CHOICE, choice->GetId());
        chosen.SetEventObject(choice);
        chosen.SetInt(choice->GetSelection());
        choice->ProcessWindowEvent(chosen);
        changed = true;
      } else {
        change(*child);
      }
    }
  };
  change(dialog);
  if (dialog.FindWindow(wxID_OK) != nullptr) PressButton(dialog, wxID_OK);
  if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
}

// The dialogs a command shows before it writes, answered with a change, or confirmed as they
// are (they write all the same); any other is cancelled.
const std::set<std::string> kDialogsChanged = {
    "Page Setup",         "Junction Range", "Letter Size",    "Label Positions",   "Line Width",
    "Drawing Grid",       "Columns",        "Show Parameter", "Auto Length",       "Area Entry",
    "Junction Numbering", "Groups",         "Branch Codes",   "Background Colours"};
const std::set<std::string> kDialogsConfirmed = {"Two Parameters", "Junction Colours",
                                                 "Colour Ranges"};
// The dialogs of a text typed, answered with a line added to their first text and confirmed.
const std::set<std::string> kDialogsTyped = {"Comments"};

// A line added to the dialog's first text the user may type into, and OK.
void TypeAndConfirm(wxDialog& dialog) {
  std::function<wxTextCtrl*(wxWindow&)> first = [&](wxWindow& window) -> wxTextCtrl* {
    for (wxWindow* child : window.GetChildren()) {
      if (auto* text = dynamic_cast<wxTextCtrl*>(child); text && text->IsEditable()) return text;
      if (wxTextCtrl* inside = first(*child)) return inside;
    }
    return nullptr;
  };
  if (wxTextCtrl* text = first(dialog)) text->SetValue(text->GetValue() + "\nWalked.");
  PressButton(dialog, wxID_OK);
  if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
}

// The menus of a window walked at once: the first half of its menu bar, or the rest.
struct MenuPart {
  const char* name;
  bool firstHalf;
};

const MenuPart kMenuParts[] = {{"FirstMenus", true}, {"LastMenus", false}};

class CommandsUnderFaultTest
    : public ModelFileFaultTest,
      public ::testing::WithParamInterface<std::tuple<ViewKind, FileFault, MenuPart>> {
 protected:
  // What the window shows: the drawing views' picture; a table's cells, column widths, row
  // heights (a hidden row has none) and zoom.
  struct Shown {
    wxImage picture;
    std::vector<std::string> table;
  };
  Shown WhatItShows(CChildFrame& frame) {
    Shown shown;
    wxWindow& view = *frame.GetView()->GetViewWindow();
    auto* grid = dynamic_cast<wxGrid*>(&view);
    if (grid == nullptr) {
      shown.picture = OnScreenPicture(view);
      return shown;
    }
    for (int row = 0; row < grid->GetNumberRows(); ++row) {
      shown.table.push_back("row height " + std::to_string(grid->GetRowSize(row)));
      for (int col = 0; col < grid->GetNumberCols(); ++col)
        shown.table.push_back(grid->GetCellValue(row, col).utf8_string());
    }
    for (int col = 0; col < grid->GetNumberCols(); ++col)
      shown.table.push_back("column " + grid->GetColLabelValue(col).utf8_string() + " width " +
                            std::to_string(grid->GetColSize(col)));
    shown.table.push_back("font " + std::to_string(grid->GetDefaultCellFont().GetPointSize()));
    return shown;
  }
  // What the model keeps of its settings, its information and its network; or what the file
  // keeps of them.
  std::string Kept(bool inFile = false) {
    const auto query = [&](const std::string& sql) {
      return inFile ? InFile(file_, sql) : InModel(sql);
    };
    return query("SELECT group_concat([Item Name] || '=' || [Item Value], ';') FROM MiscData") +
           "|" +
           query(
               "SELECT group_concat([View Name] || [Column Name] || [Column Width] || [Order], "
               "';') FROM ColumnData") +
           "|" +
           query(
               "SELECT group_concat([View Name] || [Left Margin] || [Orientation] || "
               "[Font Size] || [Horizontal Lines], ';') FROM PageSetupData") +
           "|" + query("SELECT Title || '|' || ifnull(Comments, '') FROM ModelInfo") + "|" +
           query("SELECT count(*) FROM BranchData") + " " +
           query("SELECT count(*) FROM JunctionData") + " " +
           query("SELECT total(Resistance) FROM BranchData");
  }
  // The windows a command opened close again (a find dialog), and the window of the case
  // comes back to the front.
  void CloseWhatItOpened(const std::set<wxWindow*>& before, CChildFrame& frame) {
    std::vector<wxWindow*> opened;
    for (wxWindow* window : wxTopLevelWindows)
      if (window != &Frame() && window->IsShown() && !before.count(window))
        opened.push_back(window);
    for (wxWindow* window : opened) window->Close(true);
    frame.Activate();
    Settle();
  }
};

// Used to: under either fault, the schematic's View > Zoom In, Zoom Out, Cross Section, Plan and
// Display > Quantity, a table's View > Zoom In and Zoom Out and the Model menu's dialogs showed
// one box with only "The database engine reported an error: disk I/O error.", naming no command;
// Display > Quantity changed what the schematic showed though its setting was not stored, and
// a table's zoom changed while the model kept the old one.
TEST_P(CommandsUnderFaultTest,
       EachCommandThatMeetsTheFaultSaysWhatWasNotDoneAndItsViewKeepsWhatIsStored) {
  const auto& [view, fault, part] = GetParam();
  ASSERT_NE(StartOnTheExampleCopy(), nullptr);
  // Results to show, and a run to reverse branches after.
  Command(ID_EXECUTE_SIMULATION);
  Settle();
  Command(view.command);
  Settle();
  CChildFrame* frame = ActiveFrame();
  ASSERT_EQ(KindOf(frame), view.kind);
  const std::string keptBefore = Kept();
  CloseUnscriptedDialogs();
  // The dialogs answered in the command under way: one shown again with what was typed after a
  // store that met the fault is cancelled.
  std::set<std::string> answered;
  AnswerUnscriptedDialogs([&answered](wxDialog& dialog) {
    const std::string title = dialog.GetTitle().utf8_string();
    if (!answered.insert(title).second && kDialogsTyped.count(title) != 0) {
      PressButton(dialog, wxID_CANCEL);
      return;
    }
    if (kDialogsTyped.count(title) != 0) {
      TypeAndConfirm(dialog);
      return;
    }
    if (kDialogsChanged.count(dialog.GetTitle().utf8_string()) != 0) {
      ChangeAndConfirm(dialog);
      return;
    }
    if (kDialogsConfirmed.count(dialog.GetTitle().utf8_string()) != 0) {
      PressButton(dialog, wxID_OK);
      if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
      return;
    }
    for (int id : {wxID_CANCEL, wxID_NO, wxID_CLOSE, wxID_OK})
      if (dialog.FindWindow(id) != nullptr) {
        PressButton(dialog, id);
        return;
      }
    dialog.EndModal(wxID_CANCEL);
  });
  std::vector<Entry> entries;
  wxMenuBar* bar = frame->GetMenuBar();
  const size_t half = bar->GetMenuCount() / 2;
  for (size_t i = part.firstHalf ? 0 : half; i < (part.firstHalf ? half : bar->GetMenuCount()); ++i)
    Collect(*bar->GetMenu(i), entries);
  int met = 0;
  for (const Entry& entry : entries) {
    SCOPED_TRACE(entry.label);
    if (LeftToOtherTests(entry.id, view.kind)) continue;
    frame->Activate();
    Settle();
    if (!CanChoose(entry.id)) continue;
    const Shown before = WhatItShows(*frame);
    const std::string kept = Kept();
    std::set<wxWindow*> windows(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
    shownDialogs.clear();
    answered.clear();
    const FaultReportCounts reports = FaultReportsSoFar();
    {
      FileFaultOn on(fault, doc_->GetWorkingCopyPath());
      if (!on.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
      Command(entry.id);
      Settle();
    }
    // The model answers again once the fault is gone.
    InModel("SELECT count(*) FROM MiscData");
    CloseWhatItOpened(windows, *frame);
    ASSERT_EQ(ActiveFrame(), frame);
    std::vector<std::string> faults;
    for (const ShownDialog& shown : shownDialogs)
      if (shown.message.find("disk I/O error") != std::string::npos)
        faults.push_back(shown.message);
    if (FaultReportsSoFar().shown == reports.shown) continue;
    ++met;
    ASSERT_EQ(faults.size(), 1u) << "one message for the command";
    const std::string& message = faults[0];
    const std::string lead = message.substr(0, message.find("\n\n"));
    std::cout << entry.label << ": " << lead << "\n";
    EXPECT_NE(message.rfind("The database engine", 0), 0u) << message;
    EXPECT_NE(lead.find(" not "), std::string::npos) << message;
    EXPECT_NE(message.find("\n\n"), std::string::npos) << message;
    // Not applied: the window shows what it showed, the model keeps what it kept.
    EXPECT_EQ(Kept(), kept);
    const Shown after = WhatItShows(*frame);
    if (before.picture.IsOk()) {
      EXPECT_EQ(DifferingPixels(after.picture, before.picture), 0);
    } else {
      EXPECT_EQ(after.table, before.table);
    }
  }
  std::cout << view.name << " under " << fault.name << ", " << part.name << ": " << met
            << " commands met the fault\n";
  EXPECT_GT(met, 0);
  SaveViewSnapshot(
      Frame(), *frame->GetView()->GetViewWindow(),
      std::string("commands-under-fault-") + view.name + "-" + fault.name + "-" + part.name);
  // Nothing was lost: the model saves whole.
  shownDialogs.clear();
  AnswerUnscriptedDialogs(nullptr);
  Command(ID_FILE_SAVE);
  EXPECT_TRUE(shownDialogs.empty()) << shownDialogs.front().message;
  ExpectTheModelIn(file_, "50");
  // The file holds what the model holds, as it held it before the walk.
  EXPECT_EQ(Kept(true), Kept());
  EXPECT_EQ(Kept(true), keptBefore);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, CommandsUnderFaultTest,
    ::testing::Combine(::testing::ValuesIn(kViewKinds), ::testing::ValuesIn(kFileFaults),
                       ::testing::ValuesIn(kMenuParts)),
    [](const ::testing::TestParamInfo<std::tuple<ViewKind, FileFault, MenuPart>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name + "_" +
             std::get<2>(info.param).name;
    });

}  // namespace
}  // namespace galv::test
