// The branch template table in the program's own window, on a model file opened through File
// Open: a cell typed and undone from the menu, a field the masks leave out shown as "N/A", a
// template added with the title asked for and deleted again.
#include <string>

#include <wx/textctrl.h>

#include "document/galvwin_doc.h"
#include "document/template_area.h"
#include "modeldb/branch_strings.h"
#include "modeldb/template_apply_mask.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/command_ids.h"
#include "tableviews/branch_template_view.h"
#include "tests/support/sql_query.h"
#include "tests/ui/table_window_test.h"
#include "tests/views_support/branch_test_model.h"

namespace galv::test {
namespace {

using ui::CTableViewWindow;

class BranchTemplateWindowTest : public TableWindowTest {
 protected:
  // A metric mine with the fan loop and two templates: an arched drift that applies no length,
  // and a circular raise. Saved, closed, opened through File Open.
  CGalvwinDoc* OpenMine() {
    const std::filesystem::path path = dir_ / "mine.gmd";
    {
      BranchTestModel model;
      model.AddFanLoop();
      CGalvwinDoc& doc = model.doc();
      drift_ = doc.Templates().NewTemplateFromBranch(-1, true);
      doc.Templates().SetTemplateCellText("Template Name", drift_, "Arched drift");
      doc.Templates().SetTemplateCellText("Type", drift_, LoadResString(IDS_TYPE_RESISTANCE));
      doc.Templates().SetTemplateCellText("Resistance", drift_, "0.05");
      doc.Templates().SetTemplateCellText("Airway Profile", drift_,
                                          LoadResString(IDS_PROFILE_ARCHED));
      doc.Templates().SetTemplateCellText("Width", drift_, "4.5");
      doc.Templates().SetTemplateCellText("Height", drift_, "4");
      doc.Templates().SetTemplateCellText("Description", drift_, "Main haulage");
      std::uint64_t mask = 0;
      doc.Templates().GetTemplateApply(drift_, &mask);
      mask &= ~(std::uint64_t{1} << kApplyLength.bit);
      doc.Templates().SetTemplateApply(drift_, &mask);
      raise_ = doc.Templates().NewTemplateFromBranch(-1, true);
      doc.Templates().SetTemplateCellText("Template Name", raise_, "Raise");
      doc.Templates().SetTemplateCellText("Airway Profile", raise_,
                                          LoadResString(IDS_PROFILE_CIRCULAR));
      doc.Templates().SetTemplateCellText("Diameter", raise_, "3");
      EXPECT_TRUE(doc.OnSaveDocument(path));
    }
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    return dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  }
  std::string Stored(CGalvwinDoc& doc, std::int32_t id, const std::string& field) {
    return QueryText(
        *doc.GetDatabase(),
        "SELECT [" + field + "] FROM BranchTemplateData WHERE BranchID = " + std::to_string(id));
  }

  std::int32_t drift_ = 0;
  std::int32_t raise_ = 0;
};

TEST_F(BranchTemplateWindowTest, TemplatesAreEditedUndoneAddedAndDeleted) {
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);

  // 1. The table, from the View menu: a row per template, "N/A" where the masks leave out.
  Command(ID_VIEW_BRANCH_TEMPLATE);
  Pump();
  CTableViewWindow* table = ActiveTable();
  ASSERT_NE(table, nullptr);
  auto* view = dynamic_cast<CBranchTemplateView*>(&table->GetTableView());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Frame().GetCurrentViewKind(), IDR_BRANCHTEMPLATE);
  EXPECT_EQ(table->GetParent()->GetLabel().utf8_string(), doc->GetTitle() + " - Branch Templates");
  ASSERT_EQ(table->GetNumberRows(), 2);
  const int name = view->FindColumnByName("Template Name");
  const int resistance = view->FindColumnByName("Resistance");
  EXPECT_EQ(Shown(*table, 1, name), "Arched drift");
  EXPECT_EQ(Shown(*table, 2, name), "Raise");
  EXPECT_EQ(Shown(*table, 1, view->FindColumnByName("Length")), "N/A");
  EXPECT_EQ(Shown(*table, 2, view->FindColumnByName("Width")), "N/A");
  EXPECT_EQ(Shown(*table, 2, view->FindColumnByName("Diameter")), "3.0");
  SaveSnapshot(&Frame(), "branch-template-view");
  table->MakeCellVisible(0, view->FindColumnByName("Rib Height") - 1);
  Pump();
  SaveSnapshot(&Frame(), "branch-template-view-dimensions");
  table->MakeCellVisible(0, 0);

  // 2. A resistance typed, undone and redone from the menu.
  TypeInto(*table, 1, resistance, "0.125");
  EXPECT_EQ(Stored(*doc, drift_, "Resistance"), "0.125");
  EXPECT_EQ(Shown(*table, 1, resistance), "0.12500");
  EXPECT_NE(MenuLabel(ID_EDIT_UNDO).find("Change Branch"), std::string::npos);
  Command(ID_EDIT_UNDO);
  Pump();
  EXPECT_EQ(Stored(*doc, drift_, "Resistance"), "0.05");
  EXPECT_EQ(Shown(*table, 1, resistance), "0.05000");
  Command(ID_EDIT_REDO);
  Pump();
  EXPECT_EQ(Shown(*table, 1, resistance), "0.12500");

  // 3. A template added from the menu, its title asked for; then deleted.
  HandleNextDialog(
      [](wxDialog& dialog) {
        wxTextCtrl* title = nullptr;
        for (wxWindow* child : dialog.GetChildren())
          if (auto* text = dynamic_cast<wxTextCtrl*>(child)) title = text;
        ASSERT_NE(title, nullptr);
        title->SetValue("Return airway");
        PressButton(dialog, wxID_OK);
      },
      "template-title-dialog");
  Command(ID_ADD_TEMPLATE);
  Pump();
  ASSERT_EQ(table->GetNumberRows(), 3);
  EXPECT_EQ(Shown(*table, 3, name), "Return airway");
  EXPECT_EQ(table->GetGridCursorRow(), 2);
  EXPECT_EQ(doc->Templates().GetTemplateCount(), 3);
  SaveSnapshot(&Frame(), "branch-template-view-added");
  EXPECT_TRUE(MenuEnabled(ID_DELETE_TEMPLATES));
  Command(ID_DELETE_TEMPLATES);
  Pump();
  EXPECT_EQ(table->GetNumberRows(), 2);
  EXPECT_EQ(doc->Templates().GetTemplateCount(), 2);
  // The deletion undone from the menu brings the template back in its row.
  Command(ID_EDIT_UNDO);
  Pump();
  ASSERT_EQ(table->GetNumberRows(), 3);
  EXPECT_EQ(Shown(*table, 3, name), "Return airway");
  // A template is no branch: its fan command is off.
  EXPECT_FALSE(MenuEnabled(ID_FAN_OR_FIXEDQ));
}

}  // namespace
}  // namespace galv::test
