#pragma once
// The window tests of the table views: the table in the active frame, typing into a cell as a
// user does, what a cell shows and what a menu item reads.
#include <string>

#include <wx/menu.h>
#include <wx/uiaction.h>

#include "windowkit/child_frame.h"
#include "app/main_frame.h"
#include "windowkit/wx_ids.h"
#include "platform/resources/command_ids.h"
#include "tableviews/ui/table_view_window.h"
#include "tests/ui/shell_fixture.h"

namespace galv::test {

class TableWindowTest : public ShellTest {
 protected:
  // The table in the active frame.
  ui::CTableViewWindow* ActiveTable() {
    auto* frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    return frame ? dynamic_cast<ui::CTableViewWindow*>(frame->GetView()) : nullptr;
  }
  // Types into a cell and leaves it with Tab, as a user does: once the table has the keyboard
  // (FocusOn), each key handled before the next.
  void TypeInto(ui::CTableViewWindow& grid, int row, int col, const std::string& text) {
    EXPECT_TRUE(FocusOn(grid)) << "the table did not get the keyboard";
    grid.SetCurrentCell(row, col);
    Pump();
    wxUIActionSimulator sim;
    sim.Text(text.c_str());
    Pump();
    sim.Char(WXK_TAB);
    Pump();
  }
  std::string Shown(ui::CTableViewWindow& grid, int row, int col) {
    return grid.GetCellValue(row - 1, col - 1).utf8_string();
  }
  // The label of a menu item of the active frame, as the idle pass left it.
  std::string MenuLabel(unsigned command) {
    auto* frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxMenuItem* item = frame->GetMenuBar()->FindItem(WxId(command));
    return item ? item->GetItemLabelText().utf8_string() : std::string();
  }
  // Execute Simulation chosen while the working copy can be written no more (under a file-size
  // limit of the caller's): its one message answered. The model then answers no read either,
  // until there is room again.
  void RunThatCannotBeWritten() {
    AnswerNextDialog(wxID_OK);
    Command(ID_EXECUTE_SIMULATION);
    Pump();
    EXPECT_EQ(shownDialogs.size(), 1u);
    shownDialogs.clear();
  }
  // Whether a menu item of the active frame is enabled, as the idle pass left it.
  bool MenuEnabled(unsigned command) {
    auto* frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxMenuItem* item = frame->GetMenuBar()->FindItem(WxId(command));
    return item != nullptr && item->IsEnabled();
  }
};

}  // namespace galv::test
