// A step over many rows as the user waits for it in the program's window, on the example model:
// while Branch > Delete Branches, Edit > Undo and Edit > Redo run (each change reaching the views
// as it is made), the cursor is the wait cursor and the status bar's first pane says what runs,
// drawn on the screen in place of "Ready"; once the step has ended the cursor is the arrow again
// and "Ready" is back.
#include <algorithm>
#include <set>
#include <string>

#include <gdk/gdk.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include "app/main_frame.h"
#include "document/change_records.h"
#include "document/galvwin_doc.h"
#include "platform/resources/command_ids.h"
#include "tableviews/ui/table_view_window.h"
#include "tests/ui/example_window_test.h"
#include "tests/ui/wx_test_support.h"

namespace galv::test {
namespace {

// The status bar's first pane as the screen shows it.
wxImage FirstPaneOnScreen(wxStatusBar& bar) {
  // What the program has drawn reaches the X server before the screen is read.
  if (GdkDisplay* display = gdk_display_get_default()) gdk_display_sync(display);
  wxRect pane;
  if (!bar.GetFieldRect(0, pane)) return wxImage();
  const wxImage whole = ScreenImage(&bar);
  return whole.IsOk() ? whole.GetSubImage(pane.Intersect(wxRect(whole.GetSize()))) : wxImage();
}

bool SamePicture(const wxImage& a, const wxImage& b) {
  return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
         std::equal(a.GetData(), a.GetData() + 3 * a.GetWidth() * a.GetHeight(), b.GetData());
}

// Looks, each time a batch of changes reaches the model's views, at what the user sees: whether
// the cursor is the wait cursor, and the status bar's first pane, its text and (at the first
// batch) its picture on the screen.
class StepWatcher : public CViewBase {
 public:
  explicit StepWatcher(CMainFrame& frame) : frame_(frame) {}
  void OnUpdate(CViewBase*, long hint, CObject* hintObject) override {
    if (hint != HINT_CHANGES || hintObject == nullptr) return;
    ++batches;
    if (!wxIsBusy()) ++batchesNotBusy;
    texts.insert(frame_.GetStatusPaneText(0).utf8_string());
    if (!picture.IsOk() && frame_.GetStatusBar() != nullptr)
      picture = FirstPaneOnScreen(*frame_.GetStatusBar());
  }
  void Clear() {
    batches = batchesNotBusy = 0;
    texts.clear();
    picture = wxImage();
  }

  int batches = 0;
  int batchesNotBusy = 0;
  std::set<std::string> texts;
  wxImage picture;

 private:
  CMainFrame& frame_;
};

class LongStepTest : public ExampleWindowTest {
 protected:
  std::string StatusText() { return Frame().GetStatusPaneText(0).utf8_string(); }
};

// Used to: the status bar said "Ready" while a Delete, an Undo or a Redo of thousands of rows kept
// the user waiting, and the cursor stayed the arrow (the Undo of 10,000 rows after a run beside
// the other views took 22 s).
TEST_F(LongStepTest, TheWaitCursorAndTheStepShowWhileADeletionIsDoneUndoneAndRedone) {
  CGalvwinDoc* doc = StartOnTheExample();
  ASSERT_NE(doc, nullptr);
  // Told of each batch before Branch Input, whose rows' drawing could draw the status bar too.
  StepWatcher watcher(Frame());
  doc->AddView(&watcher);
  ASSERT_NE(OpenView(ID_VIEW_BRANCH_INPUT), nullptr);
  ui::CTableViewWindow* table = ActiveTable();
  ASSERT_NE(table, nullptr);
  const int rows = table->GetNumberRows();
  ASSERT_GT(rows, 20);
  ASSERT_EQ(StatusText(), "Ready");
  wxStatusBar* bar = Frame().GetStatusBar();
  ASSERT_NE(bar, nullptr);
  const wxImage ready = FirstPaneOnScreen(*bar);
  ASSERT_TRUE(ready.IsOk());

  const struct {
    const char* name;
    unsigned command;
    std::string text;  // what the status bar says while the step runs
    int rowsAfter;
  } steps[] = {
      {"Branch > Delete Branches", ID_DELETE_BRANCHES, "Deleting 20 branch(es)...", rows - 20},
      {"Edit > Undo", ID_EDIT_UNDO, "Undo Delete Branches...", rows},
      {"Edit > Redo", ID_EDIT_REDO, "Redo Delete Branches...", rows - 20},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.command == ID_DELETE_BRANCHES) {
      table->ClearSelection();
      table->SelectRows(1, 20);
    }
    watcher.Clear();
    Command(step.command);
    EXPECT_TRUE(PumpUntil([&] { return table->GetNumberRows() == step.rowsAfter; }));
    Settle();
    // The Delete reaches the views as one batch, the Undo and the Redo as one batch a row.
    EXPECT_GE(watcher.batches, step.command == ID_DELETE_BRANCHES ? 1 : 20);
    EXPECT_EQ(watcher.batchesNotBusy, 0) << "batches that came without the wait cursor";
    EXPECT_EQ(watcher.texts, std::set<std::string>{step.text});
    EXPECT_TRUE(watcher.picture.IsOk());
    EXPECT_FALSE(SamePicture(watcher.picture, ready)) << "the screen said Ready meanwhile";
    EXPECT_FALSE(wxIsBusy());
    EXPECT_EQ(StatusText(), "Ready");
  }
  EXPECT_TRUE(SamePicture(FirstPaneOnScreen(*bar), ready));
  doc->RemoveView(&watcher);
  SaveSnapshot(&Frame(), "long_step_after_redo");
}

}  // namespace
}  // namespace galv::test
