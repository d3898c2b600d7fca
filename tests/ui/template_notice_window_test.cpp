// The notice shown before a template is applied from the branch menu of the schematic and of the
// 3-D view, in the program's own windows: every answer to it is the model's, so that Branch
// Templates ticks its switch as the answer left it, the file saved with Ctrl+S holds it, and the
// next Apply Template shows the notice again unless "do not show again" was ticked.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/uiaction.h>

#include "dialogs/grid_dialog_ids.h"
#include "document/branch_area.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/template_area.h"
#include "modeldb/junction_data_set.h"
#include "platform/resources/command_ids.h"
#include "platform/text/number_text.h"
#include "schematic/schematic_dialog_forms.h"
#include "schematic/ui/schematic_window.h"
#include "tests/support/sql_query.h"
#include "tests/ui/branch_menu_choice.h"
#include "tests/ui/view_tabs.h"
#include "tests/ui/table_window_test.h"
#include "tests/ui/wx_test_support.h"
#include "tests/views_support/branch_test_model.h"
#include "view3d/ui/view3d_window.h"
#include "windowkit/child_frame.h"

namespace galv::test {
namespace {

constexpr const char* kTemplateDescription = "Return airway";

class TemplateNoticeWindowTest : public TableWindowTest {
 protected:
  // A drawing view opened from the View menu: its window, and where it shows the middle of
  // branch A.
  struct DrawingView {
    unsigned command;  // View > Schematic, View > 3-D View
    std::function<wxPoint(wxWindow&)> middleOfA;
  };

  // A metric model of two level branches 200 long, 20 wide and high: A from (0, 0) east to
  // (200, 0), B 100 north of it; with one template. It has no "ShowTemplateWarning", as a model
  // made new. Saved, opened through File Open.
  CGalvwinDoc* OpenModel() {
    file_ = dir_ / "templates.gmd";
    {
      BranchTestModel model;
      CGalvwinDoc& doc = model.doc();
      doc.GetDatabase()->Execute(
          "INSERT INTO [JunctionData] ([Junction Number], [X Coord], [Y Coord], [Z Coord],"
          " [GroupID], [Junction Flag], [Row]) VALUES (1, 0, 0, 0, -1, 7, 1),"
          " (2, 200, 0, 0, -1, 7, 2), (3, 0, 100, 0, -1, 7, 3), (4, 200, 100, 0, -1, 7, 4)");
      doc.Tables().GetJunctionDataSet()->Rescan();
      a_ = model.AddBranch(1, 2);
      model.AddBranch(3, 4);
      doc.GetDatabase()->Execute(
          "UPDATE [BranchData] SET [Width] = 20, [Height] = 20, [Area] = 400");
      const std::int32_t made = doc.Templates().NewTemplateFromBranch(-1, true);
      EXPECT_GT(made, 0);
      doc.Templates().SetTemplateCellText("Description", made, kTemplateDescription);
      EXPECT_TRUE(doc.OnSaveDocument(file_));
    }
    EXPECT_EQ(Setting(), "(missing)");
    files_.openAnswers.push_back(file_);
    Command(ID_FILE_OPEN);
    form_ = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    EXPECT_NE(form_, nullptr);
    return dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  }
  // The notice's setting as the saved file holds it.
  std::string Setting() {
    return QueryFileText(file_,
                         "SELECT coalesce((SELECT [Item Value] FROM MiscData WHERE [Item Name] ="
                         " 'ShowTemplateWarning'), '(missing)')");
  }
  // The window of the active frame.
  wxWindow* ActiveWindow() {
    auto* frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    return frame != nullptr ? dynamic_cast<wxWindow*>(frame->GetView()) : nullptr;
  }
  // The view chosen from the View menu (the one open comes forward), settled.
  wxWindow* Show(const DrawingView& view) {
    Command(view.command);
    wxWindow* window = ActiveWindow();
    if (auto* visual = dynamic_cast<ui::CVisualWindow*>(window)) {
      // Its first frame drawn by its paint, or by its tick when it was not on the screen yet.
      EXPECT_TRUE(PumpUntil([&] { return visual->GetVisualView().RenderCount() > 0; }, 30000))
          << "the 3-D view drew no frame";
    }
    Settle();
    return window;
  }
  // Apply Template from A's branch menu: the model's template chosen, then the notice, when
  // `notice` says it shows, closed with OK and its box ticked as `tick` says. Whether the
  // template reached A.
  bool ApplyTemplateToA(wxWindow& window, const DrawingView& view, bool notice, bool tick,
                        const std::string& picture) {
    tick_ = tick;
    notices_ = 0;
    // The template list and the notice alike: a notice that does not show leaves an answer
    // behind that answers whichever comes next, as it should be answered.
    const auto answer = [this](wxDialog& dialog) { AnswerTemplateDialog(dialog); };
    HandleNextDialog(answer, "");
    if (notice) HandleNextDialog(answer, picture);
    // A's description, which the template gives it.
    const auto description = [&] {
      return QueryText(*doc_->GetDatabase(),
                       "SELECT [Description] FROM [BranchData] WHERE BranchID = " + FormatInt(a_));
    };
    EXPECT_GT(doc_->Branches().SetBranchCellText("Description", a_, "Drift"), 0);
    const bool chosen =
        ChooseFromBranchMenuAt(window, view.middleOfA(window), ID_CONFIRM_TEMPLATE_USE, picture);
    EXPECT_EQ(notices_, notice ? 1 : 0) << picture;
    return chosen && description() == kTemplateDescription;
  }
  // The template list: its first template chosen with OK. The notice: its box clicked as tick_
  // says, then OK.
  void AnswerTemplateDialog(wxDialog& dialog) {
    if (auto* grid =
            dynamic_cast<wxGrid*>(dialog.FindWindow(WxId(grid_dialog_ids::kTemplateGrid)))) {
      grid->SelectRow(0);
      PressButton(dialog, wxID_OK);
      return;
    }
    auto* box =
        dynamic_cast<wxCheckBox*>(dialog.FindWindow(WxId(schematic_dialog_ids::kDoNotShowAgain)));
    if (box == nullptr) {
      ADD_FAILURE() << "neither the template list nor the notice: " << dialog.GetTitle();
      dialog.EndModal(wxID_CANCEL);
      return;
    }
    ++notices_;
    EXPECT_FALSE(box->GetValue());
    // The box clicked, as its click reaches the dialog.
    box->SetValue(tick_);
    wxCommandEvent clicked(wxEVT_CHECKBOX, box->GetId());
    clicked.SetEventObject(box);
    clicked.SetInt(tick_ ? 1 : 0);
    box->ProcessWindowEvent(clicked);
    PressButton(dialog, wxID_OK);
  }
  // Whether Branch Templates, chosen from the View menu of the model's form (its tab clicked),
  // ticks its notice switch as it opens. It is closed again (Window > Close Window): the switch
  // is read as the view opens.
  bool TemplatesTickTheNotice(const std::string& picture) {
    ClickViewTab(Frame(), *form_);
    EXPECT_TRUE(PumpUntil([&] { return Frame().GetActiveChild() == form_; }))
        << "the model's form did not come forward";
    Settle();
    Command(ID_VIEW_BRANCH_TEMPLATE);
    Settle();
    EXPECT_EQ(Frame().GetCurrentViewKind(), IDR_BRANCHTEMPLATE);
    MenuFrame().UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxMenuItem* item = MenuFrame().GetMenuBar()->FindItem(WxId(ID_SHOW_TEMPLATE_WARNING));
    EXPECT_NE(item, nullptr) << "Branch Templates has no notice switch";
    const bool ticked = item != nullptr && item->IsChecked();
    SaveSnapshot(&Frame(), picture);
    Command(ID_WINDOW_CLOSE);
    Settle();
    return ticked;
  }
  // Ctrl+S in the window in front; waits until the model's file is written again. (The model
  // itself may be modified again at once: a view drawn anew after the save stores its settings.)
  void SaveByKey() {
    const std::filesystem::path file = doc_->GetPathName();
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file, error);
    EXPECT_TRUE(FocusOn(*ActiveWindow())) << "the window did not get the keyboard";
    wxUIActionSimulator().Char('S', wxMOD_CONTROL);
    EXPECT_TRUE(PumpUntil(
        [&] {
          std::error_code now;
          return std::filesystem::last_write_time(file, now) != written && !now;
        },
        30000))
        << "Ctrl+S saved nothing";
  }

  // The road in one view: the notice passed unticked is stored as shown again (Branch Templates
  // ticked, the file 1) and shows at the next Apply; ticked there, it is stored as off and shows
  // no more.
  void WalkTheNoticeRoad(const DrawingView& view, const std::string& name) {
    Start();
    doc_ = OpenModel();
    ASSERT_NE(doc_, nullptr);
    ASSERT_NE(form_, nullptr);
    wxWindow* window = Show(view);
    ASSERT_NE(window, nullptr);

    ASSERT_TRUE(ApplyTemplateToA(*window, view, true, false, name + "-notice"));
    EXPECT_TRUE(TemplatesTickTheNotice(name + "-templates-notice-on"));
    SaveByKey();
    EXPECT_EQ(Setting(), "1");

    window = Show(view);
    ASSERT_TRUE(ApplyTemplateToA(*window, view, true, true, name + "-notice-ticked"));
    EXPECT_FALSE(TemplatesTickTheNotice(name + "-templates-notice-off"));
    SaveByKey();
    EXPECT_EQ(Setting(), "0");

    window = Show(view);
    EXPECT_TRUE(ApplyTemplateToA(*window, view, false, false, name + "-no-notice"));
  }

  std::filesystem::path file_;
  CGalvwinDoc* doc_ = nullptr;
  CChildFrame* form_ = nullptr;  // the model's form, as File Open shows it
  bool tick_ = false;            // the notice's box is ticked
  int notices_ = 0;              // the notices shown by one Apply Template
  std::int32_t a_ = 0;
};

// Used to: the notice passed unticked stored nothing; Branch Templates then read the missing
// setting as off, unticked its switch and stored it so, Ctrl+S saved 0, and the next Apply
// Template showed no notice, though the user never asked for that.
TEST_F(TemplateNoticeWindowTest, TheSchematicsNoticeShowsUntilItsBoxIsTicked) {
  WalkTheNoticeRoad(
      {ID_VIEW_SCHEMATIC,
       [](wxWindow& window) {
         const DevicePoint p =
             dynamic_cast<ui::CSchematicWindow&>(window).GetSchematicView().Transform().ToDevice(
                 100, 0);
         return wxPoint(p.x, p.y);
       }},
      "template-notice-schematic");
}

// Used to: the same in the 3-D view.
TEST_F(TemplateNoticeWindowTest, TheThreeDViewsNoticeShowsUntilItsBoxIsTicked) {
  WalkTheNoticeRoad({ID_VIEW_3D,
                     [](wxWindow& window) {
                       auto& visual = dynamic_cast<ui::CVisualWindow&>(window);
                       visual.Render();
                       const CVisualView& view = visual.GetVisualView();
                       const SceneOrigin& o = view.Origin();
                       const VisualCamera::WindowPoint p = view.Camera().Project(
                           C3DVector(static_cast<float>(100 - o.x), static_cast<float>(0 - o.y),
                                     static_cast<float>(0 - o.z)));
                       EXPECT_TRUE(p.visible);
                       return wxPoint(static_cast<int>(std::lround(p.x)),
                                      static_cast<int>(std::lround(p.y)));
                     }},
                    "template-notice-3d");
}

}  // namespace
}  // namespace galv::test
