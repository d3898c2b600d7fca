// The schematic in the program's own window, on a model file opened through File Open: View >
// Schematic opens it with its bars, the network drawn in the plan, zoomed and scrolled from the
// menu and the scroll bars, seen in the sections and the projection, the level bar's group made
// active, and a resize that leaves the saved model unmodified.
#include <string>

#include <wx/choice.h>
#include <wx/image.h>
#include <wx/statusbr.h>

#include "windowkit/child_frame.h"
#include "app/combo_bar.h"
#include "app/main_frame.h"
#include "windowkit/wx_ids.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "modeldb/junction_data_set.h"
#include "platform/text/number_text.h"
#include "platform/resources/command_ids.h"
#include "schematic/ui/schematic_window.h"
#include "tests/ui/picture_pixels.h"
#include "tests/ui/table_window_test.h"
#include "tests/ui/wx_test_support.h"
#include "tests/views_support/branch_test_model.h"

namespace galv::test {
namespace {

using ui::CSchematicWindow;

class SchematicWindowTest : public TableWindowTest {
 protected:
  // A metric mine of two levels, 60 and 140 below the surface, each a grid of drifts 4 wide
  // and 3 deep (60 apart east and 40 north), joined to the surface by an intake shaft at the
  // west end and a return shaft at the east end, and by a ramp between the levels. Saved,
  // opened through File Open.
  CGalvwinDoc* OpenMine() {
    const std::filesystem::path path = dir_ / "mine.gmd";
    {
      BranchTestModel model;
      CGalvwinDoc& doc = model.doc();
      auto junction = [](int level, int row, int column) {
        return 10 + level * 20 + row * 4 + column;
      };
      std::string rows;
      auto add = [&](int number, double x, double y, double z) {
        rows += std::string(rows.empty() ? "" : ", ") + "(" + FormatInt(number) + ", " +
                FormatRoundTrip(x) + ", " + FormatRoundTrip(y) + ", " + FormatRoundTrip(z) +
                ", -1, 7, " + FormatInt(number) + ")";
      };
      add(1, 0, 0, 0);
      add(2, 180, 80, 0);
      for (int level = 0; level < 2; ++level)
        for (int row = 0; row < 3; ++row)
          for (int column = 0; column < 4; ++column)
            add(junction(level, row, column), column * 60.0 + level * 15, row * 40.0,
                -60.0 - level * 80);
      doc.GetDatabase()->Execute(
          "INSERT INTO [JunctionData] ([Junction Number], [X Coord], [Y Coord], [Z Coord],"
          " [GroupID], [Junction Flag], [Row]) VALUES " +
          rows);
      doc.Tables().GetJunctionDataSet()->Rescan();
      for (int level = 0; level < 2; ++level)
        for (int row = 0; row < 3; ++row)
          for (int column = 0; column < 4; ++column) {
            if (column < 3)
              model.AddBranch(junction(level, row, column), junction(level, row, column + 1));
            if (row < 2)
              model.AddBranch(junction(level, row, column), junction(level, row + 1, column));
          }
      model.AddBranch(1, junction(0, 0, 0));
      model.AddBranch(junction(0, 0, 0), junction(1, 0, 0));
      model.AddBranch(junction(1, 2, 3), junction(0, 2, 3));
      model.AddBranch(junction(0, 2, 3), 2);
      model.AddGroup(2, "Lower");
      // The projection as the user last turned it.
      doc.SetMiscString("3dAngleX", "5.700000", true);
      doc.SetMiscString("3dAngleY", "0.400000", true);
      EXPECT_TRUE(doc.OnSaveDocument(path));
    }
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    return dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  }
  CSchematicWindow* ActiveSchematic() {
    auto* frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    return frame ? dynamic_cast<CSchematicWindow*>(frame->GetView()) : nullptr;
  }
  // The scroll event a user's click on a bar sends.
  void ScrollBar(CSchematicWindow& window, wxEventType type, int orientation) {
    wxScrollWinEvent event(type, 0, orientation);
    event.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(event);
    Pump();
  }
};

TEST_F(SchematicWindowTest, ViewSchematicOpensTheNetworkInItsOwnWindowWithItsBars) {
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);

  // 1. View > Schematic, chosen as a user chooses it.
  ASSERT_TRUE(MenuEnabled(ID_VIEW_SCHEMATIC));
  Command(ID_VIEW_SCHEMATIC);
  Settle();
  CSchematicWindow* window = ActiveSchematic();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Frame().GetCurrentViewKind(), IDR_SCHEMATIC);
  EXPECT_EQ(window->GetParent()->GetLabel().utf8_string(), doc->GetTitle() + " - Schematic");
  EXPECT_TRUE(Frame().IsBarShown(IDR_SCHEMATIC_TOOLBAR2));
  EXPECT_TRUE(Frame().IsBarShown(IDR_SCHEMATIC_LEVELBAR));
  auto* levels = dynamic_cast<CComboBar*>(Frame().GetBar(IDR_SCHEMATIC_LEVELBAR));
  ASSERT_NE(levels, nullptr);
  ASSERT_EQ(levels->GetCombo()->GetCount(), 2u);
  EXPECT_EQ(levels->GetSel(), 0);

  // 2. The plan: the network in black on white, every branch drawn.
  CSchematicView& view = window->GetSchematicView();
  EXPECT_EQ(view.Branches().Size(), 38u);
  int drawn = 0;
  view.Branches().ForEach([&](const BranchRecord& r) { drawn += r.view.drawn; });
  EXPECT_EQ(drawn, 38);
  const wxBitmap& plan = window->GetPicture();
  ASSERT_TRUE(plan.IsOk());
  EXPECT_EQ(plan.GetSize(), window->GetClientSize());
  const int planInk = CountPixels(plan, 0, 0, 0);
  EXPECT_GT(planInk, 1000);
  EXPECT_GT(CountPixels(plan, 255, 255, 255), plan.GetWidth() * plan.GetHeight() / 2);
  SaveSnapshot(&Frame(), "schematic-plan");

  // 3. Zoomed in from the menu: a smaller window of the world, the thumbs within the bars.
  const LogicalPoint fitted = view.Geometry().Current().extent;
  ASSERT_TRUE(MenuEnabled(ID_ZOOM_IN_DRAWING));
  Command(ID_ZOOM_IN_DRAWING);
  Command(ID_ZOOM_IN_DRAWING);
  EXPECT_LT(view.Geometry().Current().extent.x, fitted.x);
  EXPECT_EQ(window->GetScrollRange(wxHORIZONTAL), 1001);
  EXPECT_EQ(window->GetScrollRange(wxVERTICAL), 1001);
  const int thumb = window->GetScrollPos(wxHORIZONTAL);
  EXPECT_GE(thumb, 0);
  EXPECT_LE(thumb, 1000);
  // A click on the bar's arrow scrolls the window a line.
  const LogicalPoint origin = view.Geometry().Current().origin;
  ScrollBar(*window, wxEVT_SCROLLWIN_LINEDOWN, wxHORIZONTAL);
  EXPECT_GT(view.Geometry().Current().origin.x, origin.x);
  SaveSnapshot(&Frame(), "schematic-plan-zoomed");
  Command(ID_ZOOM_RESET);
  EXPECT_EQ(view.Geometry().Current().extent, fitted);
  // The wheel turned away from the user zooms in a step.
  wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
  wheel.m_wheelRotation = 120;
  wheel.m_wheelDelta = 120;
  window->GetEventHandler()->ProcessEvent(wheel);
  EXPECT_EQ(view.Geometry().Current().extent.x, fitted.x - fitted.x / 10);
  Command(ID_ZOOM_PREVIOUS);
  EXPECT_EQ(view.Geometry().Current().extent, fitted);
  // The pointer over the junction at the shaft's foot: its place in the status bar.
  const DevicePoint foot = view.Transform().ToDevice(0, 0);
  wxMouseEvent motion(wxEVT_MOTION);
  motion.m_x = foot.x;
  motion.m_y = foot.y;
  window->GetEventHandler()->ProcessEvent(motion);
  EXPECT_EQ(Frame().GetStatusBar()->GetStatusText(0).utf8_string(), "x = 0, y = 0");

  // 4. The sections and the projection, each from the menu, each with the network drawn.
  for (const auto& [command, name] : {std::pair{ID_AXIS_LONG, "schematic-long-section"},
                                      std::pair{ID_AXIS_CROSS, "schematic-cross-section"},
                                      std::pair{ID_TOGGLE_3D_MODE, "schematic-3d"}}) {
    ASSERT_TRUE(MenuEnabled(command)) << name;
    Command(command);
    Settle();
    EXPECT_GT(CountPixels(window->GetPicture(), 0, 0, 0), 300) << name;
    SaveSnapshot(&Frame(), name);
  }
  Command(ID_AXIS_PLAN);
  EXPECT_FALSE(view.Geometry().Mode3d());

  // 5. The level bar's other group made active, as a user picks it in the list.
  levels->GetCombo()->SetSelection(1);
  wxCommandEvent choice(wxEVT_CHOICE, levels->GetCombo()->GetId());
  choice.SetEventObject(levels->GetCombo());
  choice.SetInt(1);
  levels->GetCombo()->GetEventHandler()->ProcessEvent(choice);
  Pump();
  EXPECT_EQ(view.ActiveGroupID(), doc->GetActiveGroupID());
  EXPECT_EQ(levels->GetSel(), 1);
}

// The window fitted anew to the resized client area is a setting stored in the model, which marks
// it modified as every stored setting does.
TEST_F(SchematicWindowTest, ResizingTheWindowStoresTheFittedWindowAndMarksTheModelModified) {
  Start();
  CGalvwinDoc* doc = OpenMine();
  ASSERT_NE(doc, nullptr);
  Command(ID_VIEW_SCHEMATIC);
  Settle();
  CSchematicWindow* window = ActiveSchematic();
  ASSERT_NE(window, nullptr);
  // The first opening stored the schematic's geometry; saved, the model is unmodified.
  Command(ID_FILE_SAVE);
  Pump();
  ASSERT_FALSE(doc->IsModified());
  const wxSize before = window->GetClientSize();
  for (const wxSize& size : {wxSize(700, 500), wxSize(1100, 700), wxSize(600, 800)}) {
    Frame().SetSize(size);
    Settle();
    window->Update();
  }
  EXPECT_NE(window->GetClientSize(), before);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(window->GetPicture().GetSize(), window->GetClientSize());
  SaveSnapshot(&Frame(), "schematic-resized");
}

// A table brought forward leaves the main frame without the schematic's bars, and the hidden
// schematic takes the wider room; brought back, it has its size again before it is drawn (the
// frame's layout is run as its bars change, not in a later pass), and the picture it kept
// stands: it was drawn anew, at the size it had hidden and then at its own, each time the user
// came back to it. A size that is another really is drawn anew.
TEST_F(SchematicWindowTest, BroughtBackAfterATableTheSchematicShowsThePictureItKept) {
  Start();
  ASSERT_NE(OpenMine(), nullptr);
  Command(ID_VIEW_SCHEMATIC);
  Settle();
  CSchematicWindow* window = ActiveSchematic();
  ASSERT_NE(window, nullptr);
  auto* schematicFrame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
  window->Update();
  const wxSize own = window->GetClientSize();
  const int renders = window->PictureRenders();
  Command(ID_VIEW_BRANCH_INPUT);
  Settle();
  ASSERT_NE(ActiveTable(), nullptr);
  // What the case is about: the schematic hidden has another size.
  ASSERT_NE(window->GetClientSize(), own);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    schematicFrame->Activate();
    // Drawn at once, as the status bar's text shown with the click draws the frame.
    window->Update();
    EXPECT_EQ(window->GetClientSize(), own);
    Settle();
    EXPECT_EQ(window->GetClientSize(), own);
    EXPECT_EQ(window->PictureRenders(), renders);
    EXPECT_EQ(window->GetPicture().GetSize(), own);
    Command(ID_VIEW_BRANCH_INPUT);
    Settle();
  }
  schematicFrame->Activate();
  Settle();
  Frame().SetSize(Frame().GetSize() - wxSize(120, 80));
  Settle();
  window->Update();
  EXPECT_NE(window->GetClientSize(), own);
  EXPECT_GT(window->PictureRenders(), renders);
  EXPECT_EQ(window->GetPicture().GetSize(), window->GetClientSize());
  SaveSnapshot(&Frame(), "schematic-brought-back");
}

}  // namespace
}  // namespace galv::test
