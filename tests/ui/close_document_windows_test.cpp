// File > Close of a document of each kind from one of its windows, with the others open, as a user
// closes them one after the other at the end of a day: each document's windows go, the command
// that closed them touches none of them again, and the toolkit is told nothing of a window gone.
#include <glib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/radiobox.h>
#include <wx/uiaction.h>

#include "app/main_frame.h"
#include "fancurves/ui/fanfile_view_window.h"
#include "importers/dxf_import_dialog_data.h"
#include "platform/resources/command_ids.h"
#include "tableviews/ui/table_view_window.h"
#include "tests/importers/dxf_drawing_builder.h"
#include "tests/ui/example_window_test.h"
#include "tests/ui/fan_curve_files.h"
#include "tests/ui/wx_test_support.h"
#include "windowkit/wx_ids.h"

namespace galv::test {
namespace {

// The toolkit's and GLib's warnings and criticals while it lives (a widget used after it was
// destroyed reports there), each also written as before.
class ToolkitComplaints {
 public:
  ToolkitComplaints() {
    for (const char* domain : kDomains)
      handlers_.push_back(g_log_set_handler(
          domain, GLogLevelFlags(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING), &Record, this));
  }
  ~ToolkitComplaints() {
    for (std::size_t i = 0; i < handlers_.size(); ++i)
      g_log_remove_handler(kDomains[i], handlers_[i]);
  }
  std::vector<std::string> said;

 private:
  static constexpr const char* kDomains[] = {"Gtk", "Gdk", "GLib-GObject", "GLib"};
  static void Record(const gchar* domain, GLogLevelFlags level, const gchar* message,
                     gpointer self) {
    static_cast<ToolkitComplaints*>(self)->said.push_back(std::string(domain) + ": " + message);
    g_log_default_handler(domain, level, message, nullptr);
  }
  std::vector<guint> handlers_;
};

class CloseDocumentWindowsTest : public ExampleWindowTest,
                                 public ::testing::WithParamInterface<std::vector<int>> {
 protected:
  CDocumentBase* OpenFile(const std::filesystem::path& path) {
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    Settle();
    CChildFrame* frame = ActiveFrame();
    return frame ? frame->GetDocument() : nullptr;
  }
  // A drawing imported through File Open: metric, its one layer, as a user answers.
  CDocumentBase* ImportDrawing() {
    const std::filesystem::path path = dir_ / "plan.dxf";
    std::ofstream(path, std::ios::binary)
        << DxfDrawingBuilder()
               .Line("Ventilation", {0, 0, 0}, {100, 0, 0})
               .Line("Ventilation", {100, 0, 0}, {100, 100, -30})
               .Line("Ventilation", {100, 100, -30}, {250, 100, -30})
               .Bytes();
    HandleNextDialog(
        [](wxDialog& units) {
          dynamic_cast<wxRadioBox*>(units.FindWindow(WxId(1212)))->SetSelection(1);
          PressButton(units, wxID_OK);
        },
        "");
    HandleNextDialog(
        [](wxDialog& layers) {
          layers.CallAfter([&layers] {
            ChooseInList(
                *dynamic_cast<wxChoice*>(layers.FindWindow(WxId(LoadDxfDialogData::kLayerCombo))),
                0);
            PressButton(layers, wxID_OK);
          });
        },
        "");
    return OpenFile(path);
  }
};

// Used to: the frame the command came through was deleted by the close it routed to the
// document, and the routing then wrote into it (AddressSanitizer: heap-use-after-free in
// CChildFrame::TryBefore, from every File > Close of a document, whatever its kind).
TEST_P(CloseDocumentWindowsTest, EachDocumentClosedFromItsWindowLeavesNoWindowTouchedAfterIt) {
  CGalvwinDoc* model = StartOnTheExample();
  ASSERT_NE(model, nullptr);
  OpenView(ID_VIEW_BRANCH_INPUT);
  // A value typed into the model.
  TypeInto(*ActiveTable(), 1, ActiveTable()->GetTableView().FindColumnByName("Resistance"),
           "0.0111");
  ASSERT_TRUE(model->IsModified());
  for (unsigned view : {ID_VIEW_JUNCTION_DATA, ID_VIEW_SCHEMATIC, ID_VIEW_3D}) OpenView(view);
  ASSERT_EQ(App().GetFrames(*model).size(), 5u);
  ASSERT_NE(ImportDrawing(), nullptr);
  OpenView(ID_VIEW_SCHEMATIC);
  const std::filesystem::path text = dir_ / "v1016.glw";
  std::filesystem::copy_file(
      std::filesystem::path(GALV_TEST_FIXTURES_DIR) / "textmodels" / "v1016.glw", text);
  ASSERT_NE(OpenFile(text), nullptr);
  const std::filesystem::path curves = dir_ / "curves.fdb";
  MakeMetricFanCurveFile(curves, {{"Alpha", "20 deg", "", {}}, {"Beta", "25 deg", "", {}}});
  ASSERT_NE(OpenFile(curves), nullptr);
  auto* shell = dynamic_cast<ui::CFanFileShellView*>(ActiveFrame()->GetView());
  ASSERT_NE(shell, nullptr);
  ui::CFanFileViewWindow* list = shell->Window();
  ASSERT_TRUE(FocusOn(*list)) << "the list did not get the keyboard";
  list->SetCurrentCell(1, list->FanView().FindColumnByName("Comments"));
  Pump();
  wxUIActionSimulator().Text("Typed");
  ASSERT_TRUE(PumpUntil([&] { return list->IsEditing() && list->GetEditText() == "Typed"; }));
  const std::vector<CDocumentBase*> documents = App().GetDocuments();
  ASSERT_EQ(documents.size(), 4u);
  SaveSnapshot(&Frame(), "close-four-documents");
  // The imports are let go, the fan-curve file's typing is kept.
  const int answers[] = {wxID_NO, wxID_NO, wxID_NO, wxID_YES};
  // An imported model is untitled "Untitled" once its form is first shown, whatever number the
  // shell gave it: both imports are named so.
  const char* const names[] = {"hongshagang.gmd", "Untitled", "Untitled", "curves.fdb"};

  ToolkitComplaints complaints;
  std::size_t open = documents.size();
  for (int which : GetParam()) {
    SCOPED_TRACE(names[which]);
    // From the document's last window, brought to the front as the user clicks its tab.
    App().GetFrames(*documents[which]).back()->Activate();
    Settle();
    shownDialogs.clear();
    AnswerNextDialog(answers[which]);
    Command(ID_FILE_CLOSE);
    Settle();
    ASSERT_EQ(shownDialogs.size(), 1u);
    EXPECT_EQ(shownDialogs[0].message, "Save the changes to " + std::string(names[which]) + "?");
    EXPECT_EQ(App().GetDocuments().size(), --open);
  }
  EXPECT_TRUE(complaints.said.empty())
      << complaints.said.size() << ", the first: " << complaints.said.front();
  EXPECT_EQ(Frame().GetActiveChild(), nullptr);
}

// The fan-curve file in front first, as it was being typed into, and the model first.
INSTANTIATE_TEST_SUITE_P(Orders, CloseDocumentWindowsTest,
                         ::testing::Values(std::vector<int>{3, 2, 1, 0},
                                           std::vector<int>{0, 1, 2, 3}));

}  // namespace
}  // namespace galv::test
