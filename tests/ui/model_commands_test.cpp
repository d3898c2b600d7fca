// The model document's own menu commands given from its windows: Unit Conversion asks, converts
// the open model and says so; Groups, Branch Codes and Junction Numbering open their dialogs from
// every window.
#include <wx/aui/auibar.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include "app/main_frame.h"
#include "windowkit/wx_ids.h"
#include "dialogs/junction_forms.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/settings_names.h"
#include "modeldb/branch_input_data_set.h"
#include "platform/dao/dao.h"
#include "platform/resources/command_ids.h"
#include "tests/ui/shell_fixture.h"

namespace galv::test {
namespace {

class ModelCommandsTest : public ShellTest {
 protected:
  CGalvwinDoc* Open(const std::filesystem::path& path) {
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    return App().GetDocuments().empty() ? nullptr
                                        : dynamic_cast<CGalvwinDoc*>(App().GetDocuments().back());
  }
};

TEST_F(ModelCommandsTest, UnitConversionAsksConvertsTheModelAndSaysSo) {
  // An imperial model with a branch of 328.084 ft.
  const std::filesystem::path model = ModelFile("mine.gmd");
  {
    CDaoDatabase db;
    db.Open(model);
    db.Execute("INSERT INTO BranchData (Row, [From], [To], Length) VALUES (1, 1, 2, 328.084)");
    db.Close();
  }
  Start();
  CGalvwinDoc* doc = Open(model);
  ASSERT_NE(doc, nullptr);
  const std::int32_t branch = 1;

  AnswerNextDialog(wxID_NO, "unit-conversion-question");
  Command(ID_UNIT_CONVERSION);
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_NE(shownDialogs[0].message.find("other unit system"), std::string::npos);
  EXPECT_EQ(doc->GetUnits(), 0);

  AnswerNextDialog(wxID_YES);
  AnswerNextDialog(wxID_OK, "unit-conversion-done");
  Command(ID_UNIT_CONVERSION);
  ASSERT_EQ(shownDialogs.size(), 3u);
  EXPECT_NE(shownDialogs[2].message.find("converted"), std::string::npos);
  EXPECT_EQ(doc->GetUnits(), 1);
  double length = 0.0;
  ASSERT_TRUE(doc->Tables().GetBranchInputDataSet()->GetLength(branch, length));
  EXPECT_DOUBLE_EQ(length, 100.0);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(doc->IsModifiedSinceSimulation(), 1);
}

// Junction Numbering reached no handler in any window, and Groups and Branch Codes did nothing in
// the model information form and in the tables without handlers of their own: they are the
// model's commands, the same from every window.
TEST_F(ModelCommandsTest, GroupsBranchCodesAndJunctionNumberingOpenFromEveryWindow) {
  Start();
  CGalvwinDoc* doc = Open(ModelFile("mine.gmd"));
  ASSERT_NE(doc, nullptr);
  // The numbering from the model information form: the next number typed is stored.
  EXPECT_EQ(Frame().GetCurrentViewKind(), IDR_MODELTYPE);
  HandleNextDialog(
      [](wxDialog& dialog) {
        auto* next = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(WxId(junction_ids::kNextNumber)));
        ASSERT_NE(next, nullptr);
        next->SetValue("500");
        SaveSnapshot(&dialog, "junction-numbering-from-the-model-form");
        PressButton(dialog, wxID_OK);
      },
      "");
  Command(ID_JUNCTION_CREATION);
  std::int32_t next = 0;
  ASSERT_TRUE(doc->GetMiscLong(settings::kNextJunctionNumber, next, false));
  EXPECT_EQ(next, 500);
  // Groups and Branch Codes from the form, then from the fixed-quantity and fan result tables.
  for (unsigned view : {0u, unsigned(ID_VIEW_FIXED_QUANTITIES), unsigned(ID_VIEW_FAN_RESULTS)}) {
    if (view != 0) Command(view);
    SCOPED_TRACE(Frame().GetCurrentViewKind());
    for (unsigned command : {ID_GROUPS, ID_BRANCH_CODES, ID_JUNCTION_CREATION}) {
      const size_t shown = shownDialogs.size();
      AnswerNextDialog(wxID_CANCEL);
      Command(command);
      EXPECT_EQ(shownDialogs.size(), shown + 1) << command;
    }
  }
}

// The button of Recalculate Resistances showed pressed while the menu's check showed off: a window
// that passed the command on left the event marked unhandled, and the state the model set on it
// never reached the item or the button.
TEST_F(ModelCommandsTest, RecalculateResistancesShowsTheModelsStateOnItsItemAndItsButton) {
  Start();
  CGalvwinDoc* doc = Open(ModelFile("mine.gmd"));
  ASSERT_NE(doc, nullptr);
  auto* bar = dynamic_cast<wxAuiToolBar*>(Frame().GetBar(IDR_MAINFRAME));
  ASSERT_NE(bar, nullptr);
  const int id = WxId(ID_RECALC_RESISTANCES);
  auto expectShown = [&](bool on) {
    EXPECT_EQ(doc->IsRecalcResistances(), on);
    wxIdleEvent idle;
    bar->ProcessWindowEvent(idle);
    EXPECT_EQ(bar->GetToolToggled(id), on);
    MenuFrame().UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxMenuItem* item = MenuFrame().GetMenuBar()->FindItem(id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->IsChecked(), on);
  };
  expectShown(true);
  Command(ID_RECALC_RESISTANCES);  // the menu item
  expectShown(false);
  // The button, as a click toggles it.
  bar->ToggleTool(id, !bar->GetToolToggled(id));
  wxCommandEvent click(wxEVT_TOOL, id);
  click.SetEventObject(bar);
  click.SetInt(bar->GetToolToggled(id) ? 1 : 0);
  EXPECT_TRUE(bar->ProcessWindowEvent(click));
  Pump();
  expectShown(true);
  SaveSnapshot(&Frame(), "recalculate-resistances-on");
}

}  // namespace
}  // namespace galv::test
