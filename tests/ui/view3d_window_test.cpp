// The three-dimensional view in the program's own window, on model files opened through File
// Open: View > 3-D View opens it with its bars; the pictures are read back from OpenGL's back
// buffer (a picture of a GL canvas taken through the toolkit is black); a branch shows in its
// colour where the camera puts it; a click picks the branch under the pointer; the branch menu,
// the settings' dialogs and the copy; the value labels in the pictures asked for (none in a drag's,
// none in a paint once the view is steady); a display
// without OpenGL says so; closing the view gives its display lists back. After a fire run, Final
// Results shows the run's last step here and in the schematic (after a run that stopped early,
// the last step read, and the bars list the steps up to it in the listing's unit); the status bar
// tells whether the results are current.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <GL/gl.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/tglbtn.h>
#include <wx/clipbrd.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "document/branch_area.h"
#include "document/change_records.h"
#include "windowkit/child_frame.h"
#include "app/main_frame.h"
#include "app/result_bar.h"
#include "windowkit/wx_ids.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "modeldb/branch_code_set.h"
#include "modeldb/junction_data_set.h"
#include "platform/text/number_text.h"
#include "platform/resources/command_ids.h"
#include "view3d/ui/view3d_glyphs.h"
#include "view3d/ui/view3d_unavailable.h"
#include "view3d/ui/view3d_window.h"
#include "networkviews/branch_values.h"
#include "schematic/ui/schematic_window.h"
#include "tests/support/sql_query.h"
#include "tests/ui/fire_mine_fixture.h"
#include "tests/ui/table_window_test.h"
#include "tests/ui/wx_test_support.h"
#include "tests/views_support/branch_test_model.h"

namespace galv::test {
namespace {

using ui::CVisualWindow;

// The colour-table indices of the three branches' codes: red, lime and blue.
constexpr std::uint8_t kRed = 3, kLime = 5, kBlue = 7;

class VisualWindowTest : public TableWindowTest {
 protected:
  // A metric model of three level branches 200 long, 20 wide and high, each of its own code:
  // A from (0, 0) east to (200, 0) in red, B 100 north of it in lime, C 100 south in blue.
  // Rectangular, or of the profile given (1 round of diameter 20). Saved, opened through File
  // Open.
  CGalvwinDoc* OpenThreeBranches(int profile = 0) {
    const std::filesystem::path path = dir_ / "three.gmd";
    {
      BranchTestModel model;
      CGalvwinDoc& doc = model.doc();
      doc.GetDatabase()->Execute(
          "INSERT INTO [JunctionData] ([Junction Number], [X Coord], [Y Coord], [Z Coord],"
          " [GroupID], [Junction Flag], [Row]) VALUES (1, 0, 0, 0, -1, 7, 1),"
          " (2, 200, 0, 0, -1, 7, 2), (3, 0, 100, 0, -1, 7, 3), (4, 200, 100, 0, -1, 7, 4),"
          " (5, 0, -100, 0, -1, 7, 5), (6, 200, -100, 0, -1, 7, 6)");
      doc.Tables().GetJunctionDataSet()->Rescan();
      a_ = model.AddBranch(1, 2);
      b_ = model.AddBranch(3, 4);
      c_ = model.AddBranch(5, 6);
      const std::pair<std::int32_t, int> codes[] = {{a_, 1}, {b_, 2}, {c_, 3}};
      for (const auto& [branch, code] : codes)
        doc.GetDatabase()->Execute(
            "UPDATE [BranchData] SET [Width] = 20, [Height] = 20, [Diameter] = 20,"
            " [Airway Profile] = " +
            FormatInt(profile) + ", [Area] = 400, [Branch Code] = " + FormatInt(code) +
            " WHERE [BranchID] = " + FormatInt(branch));
      CBranchCodeSet* codeSet = doc.Tables().GetBranchCodeSet();
      codeSet->SetCodeColor(1, kRed);
      codeSet->SetCodeColor(2, kLime);
      codeSet->SetCodeColor(3, kBlue);
      EXPECT_TRUE(doc.OnSaveDocument(path));
    }
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    return dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  }
  CVisualWindow* ActiveVisual() {
    auto* frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    return frame ? dynamic_cast<CVisualWindow*>(frame->GetView()) : nullptr;
  }
  // View > 3-D View, chosen as a user does; the window after its first frame, settled.
  CVisualWindow* OpenVisual() {
    EXPECT_TRUE(MenuEnabled(ID_VIEW_3D));
    Command(ID_VIEW_3D);
    CVisualWindow* window = ActiveVisual();
    if (window != nullptr) {
      // Drawn by its first paint, or by its tick when it was not on the screen yet.
      EXPECT_TRUE(PumpUntil([&] { return window->GetVisualView().RenderCount() > 0; }, 30000))
          << "the 3-D view drew no frame";
      Settle();
    }
    return window;
  }
  // The three-branch model in the 3-D view, its first frames drawn and the events after them
  // handled; null when it did not open.
  CVisualWindow* OpenThreeBranchesInVisual() {
    Start();
    if (OpenThreeBranches() == nullptr) return nullptr;
    return OpenVisual();
  }
  // One paint of the window, handled at once.
  static void PaintNow(wxWindow& window) {
    window.Refresh(false);
    window.Update();
  }
  // One tick of the view's clock, handled at once (its own clock ticks when it gets to it).
  static void Tick(CVisualWindow& window) {
    wxTimer clock(&window);
    wxTimerEvent tick(clock);
    window.ProcessWindowEvent(tick);
  }
  // The picture the view shows, read back from OpenGL, saved for a reviewer.
  wxImage Picture(CVisualWindow& window, const std::string& name) {
    const wxImage picture = window.ReadPicture();
    EXPECT_TRUE(picture.IsOk()) << name;
    if (picture.IsOk()) {
      const std::filesystem::path folder = GALV_SCREENSHOT_DIR;
      std::filesystem::create_directories(folder);
      EXPECT_TRUE(picture.SaveFile((folder / (name + ".png")).string(), wxBITMAP_TYPE_PNG));
    }
    return picture;
  }
  // The camera looking down at a point of the model from a distance.
  static void LookFrom(CVisualView& view, double distance, double x, double y, double z) {
    const SceneOrigin& o = view.Origin();
    VisualCamera& camera = view.Camera();
    camera.target = C3DVector(static_cast<float>(x - o.x), static_cast<float>(y - o.y),
                              static_cast<float>(z - o.z));
    camera.eyeOffsetBase = camera.eyeOffsetBase.Normalised() * static_cast<float>(distance);
  }
  // The distance at which a length of the model shows that many pixels long.
  static double DistanceFor(const CVisualView& view, double length, double pixels) {
    const VisualCamera& camera = view.Camera();
    return length * camera.clientHeight / 2 /
           (pixels * std::tan(camera.fieldOfView * 3.14159265358979 / 360));
  }
  // Where the camera of the last frame shows a point of the model (client pixels).
  static wxPoint Shown(const CVisualView& view, double x, double y, double z) {
    const SceneOrigin& o = view.Origin();
    const VisualCamera::WindowPoint p = view.Camera().Project(C3DVector(
        static_cast<float>(x - o.x), static_cast<float>(y - o.y), static_cast<float>(z - o.z)));
    EXPECT_TRUE(p.visible);
    return wxPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
  }
  // A mouse event as the window system sends it, at a client point.
  static void Mouse(wxWindow& window, wxEventType type, const wxPoint& at, bool shift = false) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.SetShiftDown(shift);
    event.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(event);
  }

  std::int32_t a_ = 0, b_ = 0, c_ = 0;
};

// Whether a pixel has a colour's hue: its strongest channel that colour's, the others well
// below it (the lights shade a tube, they do not tint it).
bool HasHue(const wxImage& image, const wxPoint& at, Colorref colour) {
  const int channels[3] = {image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y),
                           image.GetBlue(at.x, at.y)};
  const int wanted[3] = {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                         static_cast<int>((colour >> 16) & 0xFF)};
  for (int i = 0; i < 3; ++i) {
    if (wanted[i] == 255 && channels[i] < 120) return false;
    if (wanted[i] == 0 && channels[i] > 40) return false;
  }
  return true;
}

TEST_F(VisualWindowTest, ViewThreeDViewOpensTheNetworkAsTubesInTheirColours) {
  Start();
  CGalvwinDoc* doc = OpenThreeBranches();
  ASSERT_NE(doc, nullptr);
  CVisualWindow* window = OpenVisual();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Frame().GetCurrentViewKind(), IDR_VISUAL);
  EXPECT_EQ(window->GetParent()->GetLabel().utf8_string(), doc->GetTitle() + " - 3-D View");
  EXPECT_TRUE(Frame().IsBarShown(IDR_VISUAL_TOOLBAR));
  EXPECT_TRUE(Frame().IsBarShown(IDR_VISUAL_LEVELBAR));
  EXPECT_TRUE(window->HasContext());
  EXPECT_EQ(window->DepthBits(), 32);
  CVisualView& view = window->GetVisualView();
  EXPECT_GT(view.RenderCount(), 0);
  ASSERT_EQ(view.Scene().size(), 3u);

  // Plan view from 1000 above the first branch's From end, on grey; each branch in the colour
  // of its code at the middle of its tube.
  const wxImage picture = Picture(*window, "view3d-three-branches");
  ASSERT_TRUE(picture.IsOk());
  EXPECT_EQ(picture.GetWidth(), window->GetClientSize().GetWidth() / 4 * 4);
  EXPECT_EQ(picture.GetRed(2, 2), 128);
  EXPECT_EQ(picture.GetGreen(2, 2), 128);
  EXPECT_EQ(picture.GetBlue(2, 2), 128);
  const ColorPalette palette = [&] {
    ColorPalette p{};
    for (std::size_t i = 0; i < p.size(); ++i)
      p[i] = App().GetColorTable().GetColorRef(static_cast<std::uint32_t>(i));
    return p;
  }();
  const std::pair<double, Colorref> branches[] = {
      {0.0, palette[kRed]}, {100.0, palette[kLime]}, {-100.0, palette[kBlue]}};
  for (const auto& [north, colour] : branches) {
    const wxPoint middle = Shown(view, 100, north, 0);
    EXPECT_TRUE(HasHue(picture, middle, colour))
        << "at " << middle.x << "," << middle.y << ": " << int(picture.GetRed(middle.x, middle.y))
        << " " << int(picture.GetGreen(middle.x, middle.y)) << " "
        << int(picture.GetBlue(middle.x, middle.y));
    // Beside the tube, the background.
    const wxPoint beside = Shown(view, 100, north + 45, 0);
    EXPECT_EQ(picture.GetRed(beside.x, beside.y), 128);
  }
  // The program's window with its bars around the view's picture.
  SaveSnapshot(&Frame(), "view3d-frame", SnapshotInset{window, &picture});
}

TEST_F(VisualWindowTest, AClickPicksTheBranchUnderThePointerAndShiftClickLetsItGo) {
  Start();
  ASSERT_NE(OpenThreeBranches(), nullptr);
  CVisualWindow* window = OpenVisual();
  ASSERT_NE(window, nullptr);
  CVisualView& view = window->GetVisualView();
  window->Render();
  // A left click at the middle of B (the northern branch) selects B alone.
  const wxPoint onB = Shown(view, 100, 100, 0);
  Mouse(*window, wxEVT_LEFT_DOWN, onB);
  Mouse(*window, wxEVT_LEFT_UP, onB);
  EXPECT_TRUE(view.IsSelected(b_));
  EXPECT_FALSE(view.IsSelected(a_));
  EXPECT_FALSE(view.IsSelected(c_));
  EXPECT_EQ(view.PickBranch(Shown(view, 100, -100, 0).x, Shown(view, 100, -100, 0).y, false), c_);
  // A click on the ground between the branches changes nothing.
  const wxPoint between = Shown(view, 100, 50, 0);
  Mouse(*window, wxEVT_LEFT_DOWN, between);
  Mouse(*window, wxEVT_LEFT_UP, between);
  EXPECT_TRUE(view.IsSelected(b_));
  // The selected branch shows its white outline.
  const wxImage selected = Picture(*window, "view3d-branch-selected");
  int white = 0;
  for (int y = 0; y < selected.GetHeight(); ++y)
    for (int x = 0; x < selected.GetWidth(); ++x)
      white += selected.GetRed(x, y) == 255 && selected.GetGreen(x, y) == 255 &&
               selected.GetBlue(x, y) == 255;
  EXPECT_GT(white, 50);
  // Shift and a click let it go.
  Mouse(*window, wxEVT_LEFT_DOWN, onB, true);
  Mouse(*window, wxEVT_LEFT_UP, onB, true);
  EXPECT_FALSE(view.IsSelected(b_));
  // A band dragged left to right round A and B selects both; C stays out.
  const wxPoint from = Shown(view, -20, 130, 0), to = Shown(view, 220, -30, 0);
  Mouse(*window, wxEVT_LEFT_DOWN, from);
  Mouse(*window, wxEVT_MOTION, to);
  window->Render();
  Picture(*window, "view3d-band");
  Mouse(*window, wxEVT_LEFT_UP, to);
  EXPECT_TRUE(view.IsSelected(a_));
  EXPECT_TRUE(view.IsSelected(b_));
  EXPECT_FALSE(view.IsSelected(c_));
}

TEST_F(VisualWindowTest, TheBranchMenuOpensOnABranchAndDeleteAsksFirst) {
  Start();
  CGalvwinDoc* doc = OpenThreeBranches();
  ASSERT_NE(doc, nullptr);
  CVisualWindow* window = OpenVisual();
  ASSERT_NE(window, nullptr);
  CVisualView& view = window->GetVisualView();
  window->Render();
  // Right click on C: the menu names C as the picked branch. Its Delete lists C and asks.
  const wxPoint onC = Shown(view, 100, -100, 0);
  bool menuShown = false;
  window->CallAfter([&] {
    menuShown = true;
    // The popup's command as the user chooses it.
    wxCommandEvent choose(wxEVT_MENU, WxId(ID_DELETE_BRANCHES));
    window->GetEventHandler()->ProcessEvent(choose);
  });
  HandleNextDialog(
      [](wxDialog& dialog) {
        wxWindow* list = dialog.FindWindow("c1275");
        EXPECT_NE(list, nullptr);
        PressButton(dialog, wxID_OK);
      },
      "view3d-delete-branch-list");
  Mouse(*window, wxEVT_RIGHT_DOWN, onC);
  Mouse(*window, wxEVT_RIGHT_UP, onC);
  Settle();
  EXPECT_TRUE(menuShown);
  EXPECT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(doc->Branches().GetBranchCount(), 2);
  EXPECT_EQ(view.Branches().Find(c_), nullptr);
  EXPECT_EQ(view.State().pickedBranch, -1);
}

TEST_F(VisualWindowTest, TheLetterSizeAndJunctionRangeDialogsStoreTheViewsItems) {
  Start();
  CGalvwinDoc* doc = OpenThreeBranches();
  ASSERT_NE(doc, nullptr);
  CVisualWindow* window = OpenVisual();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(MenuEnabled(ID_LETTER_SIZE));
  HandleNextDialog(
      [](wxDialog& dialog) {
        auto* screen = dynamic_cast<wxTextCtrl*>(dialog.FindWindow("c1239"));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->GetValue(), "10");
        screen->SetValue("14");
        PressButton(dialog, wxID_OK);
      },
      "view3d-letter-size");
  Command(ID_LETTER_SIZE);
  EXPECT_EQ(window->GetVisualView().Settings().letterHeightScreen, 14);
  std::string stored;
  EXPECT_TRUE(doc->GetMiscString("VV_LetterHeightScreen", stored, nullptr));
  EXPECT_EQ(stored, "14");
  EXPECT_FALSE(doc->GetMiscString("VV_LetterHeightPrint", stored, nullptr));

  ASSERT_TRUE(MenuEnabled(ID_JUNCTION_RANGE));
  HandleNextDialog(
      [](wxDialog& dialog) {
        auto* minimum = dynamic_cast<wxTextCtrl*>(dialog.FindWindow("c1134"));
        ASSERT_NE(minimum, nullptr);
        minimum->SetValue("20");
        PressButton(dialog, wxID_OK);
      },
      "view3d-junction-range");
  Command(ID_JUNCTION_RANGE);
  EXPECT_EQ(window->GetVisualView().Settings().jRangeMin, 20);
  EXPECT_TRUE(doc->GetMiscString("VV_JRangeMin", stored, nullptr));
  EXPECT_EQ(stored, "20");
}

TEST_F(VisualWindowTest, TheCopyPutsTheRenderedPictureOnTheClipboard) {
  Start();
  ASSERT_NE(OpenThreeBranches(), nullptr);
  CVisualWindow* window = OpenVisual();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(MenuEnabled(ID_EDIT_COPY));
  // The copy is no frame of the view's own (its clock and a fire playback stay where they are).
  const int frames = window->GetVisualView().RenderCount();
  Command(ID_EDIT_COPY);
  EXPECT_EQ(window->GetVisualView().RenderCount(), frames);
  ASSERT_TRUE(wxTheClipboard->Open());
  wxBitmapDataObject data;
  const bool got = wxTheClipboard->GetData(data);
  wxTheClipboard->Close();
  ASSERT_TRUE(got);
  const wxImage copied = data.GetBitmap().ConvertToImage();
  EXPECT_EQ(copied.GetWidth(), window->GetClientSize().GetWidth() / 4 * 4);
  EXPECT_EQ(copied.GetHeight(), window->GetClientSize().GetHeight());
  // Rendered before it was read: the network is there, not whatever the buffer held.
  const wxPoint middle = Shown(window->GetVisualView(), 100, 0, 0);
  EXPECT_GT(copied.GetRed(middle.x, middle.y), 120);
  EXPECT_LT(copied.GetGreen(middle.x, middle.y), 40);
}

// A view opened on a model with a background colour of its own: its first frame clears to
// OpenGL's own black and sets the stored colour, and the frames after it, which come without
// anything done in the view, show the stored colour.
TEST_F(VisualWindowTest, TheOpenedViewShowsItsStoredBackgroundFromItsSecondFrame) {
  Start();
  CGalvwinDoc* doc = OpenThreeBranches();
  ASSERT_NE(doc, nullptr);
  doc->SetMiscInt("VV_BGColorRef", static_cast<int>(Rgb(0, 0, 255)), true);
  CVisualWindow* window = OpenVisual();
  ASSERT_NE(window, nullptr);
  CVisualView& view = window->GetVisualView();
  const Rgba blue{0, 0, 1, 1};
  EXPECT_TRUE(
      PumpUntil([&] { return view.RenderCount() >= 2 && view.Frame().clear == blue; }, 30000))
      << "frames " << view.RenderCount() << ", clear " << view.Frame().clear.r << " "
      << view.Frame().clear.g << " " << view.Frame().clear.b;
  Settle();
  EXPECT_FALSE(view.FrameAsked());
  const wxImage picture = Picture(*window, "view3d-stored-background");
  ASSERT_TRUE(picture.IsOk());
  EXPECT_EQ(picture.GetRed(2, 2), 0);
  EXPECT_EQ(picture.GetGreen(2, 2), 0);
  EXPECT_EQ(picture.GetBlue(2, 2), 255);
}

// A resize gives the two lights again under the model-view current then, the last frame's, and
// they stay where that put them in the eye's coordinates while the camera turns, until the next
// resize.
TEST_F(VisualWindowTest, AResizeGivesTheLightsAgainUnderTheLastFramesModelView) {
  CVisualWindow* window = OpenThreeBranchesInVisual();
  ASSERT_NE(window, nullptr);
  CVisualView& view = window->GetVisualView();
  // A frame seen from aside, then the program's window made smaller.
  view.Camera().yaw = 0.7f;
  view.Camera().pitch = 0.4f;
  window->Render();
  Settle();
  const GlMatrix last = view.Frame().modelView;
  const wxSize before = window->GetClientSize();
  Frame().SetSize(Frame().GetSize() - wxSize(120, 80));
  ASSERT_TRUE(PumpUntil([&] { return window->GetClientSize() != before; }, 30000));
  Settle();
  const double given[2][4] = {{-1e8, 0, -1e8, 1}, {1e8, 0, 1e8, 1}};
  auto expectLights = [&](const char* when) {
    for (int light = 0; light < 2; ++light) {
      const std::array<float, 4> at = window->LightPosition(light);
      for (int row = 0; row < 4; ++row) {
        double eye = 0;
        for (int k = 0; k < 4; ++k) eye += last[k * 4 + row] * given[light][k];
        EXPECT_NEAR(at[row], eye, 1e8 * 1e-5) << when << ", light " << light << ", row " << row;
      }
    }
  };
  expectLights("after the resize");
  // The camera turns on: the lights stay in the eye's coordinates.
  view.Camera().yaw = -1.2f;
  view.Camera().pitch = 1.0f;
  window->Render();
  Settle();
  EXPECT_FALSE(view.Frame().modelView == last);
  expectLights("after the camera turned");
  Frame().SetSize(Frame().GetSize() + wxSize(120, 80));
  Settle();
}

// Fault guarded: a rendering context that could not be made was not checked, and the view stayed
// blank without a word; now the user is told and the frame says why.
TEST_F(VisualWindowTest, ADisplayWithoutOpenGLSaysSoInsteadOfABlankView) {
  Start();
  ASSERT_NE(OpenThreeBranches(), nullptr);
  struct Case {
    const char* what;
    ui::VisualGlProbe probe;
    const char* message;
  };
  const Case cases[] = {
      {"no pixel format",
       {[](const wxGLAttributes&) { return false; }, nullptr},
       "ChoosePixelFormat failed"},
      {"no context",
       {nullptr, [](const wxGLContext&) { return false; }},
       "The 3-D view cannot be shown: no OpenGL rendering context could be made for its "
       "window."},
  };
  for (const Case& c : cases) {
    const ui::VisualGlProbe before = ui::SetVisualGlProbe(c.probe);
    shownDialogs.clear();
    AnswerNextDialog(
        wxID_OK, std::string("view3d-") + (c.probe.displaySupported ? "no-format" : "no-context"));
    Command(ID_VIEW_3D);
    ui::SetVisualGlProbe(before);
    ASSERT_EQ(shownDialogs.size(), 1u) << c.what;
    EXPECT_EQ(shownDialogs[0].message, c.message) << c.what;
    auto* frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    ASSERT_NE(frame, nullptr);
    auto* shown = dynamic_cast<ui::CVisualUnavailableView*>(frame->GetView());
    ASSERT_NE(shown, nullptr) << c.what;
    EXPECT_EQ(shown->Reason().utf8_string(), c.message) << c.what;
    Pump();
    SaveSnapshot(&Frame(), std::string("view3d-unavailable-") +
                               (c.probe.displaySupported ? "no-format" : "no-context"));
    frame->Close(true);
    Pump();
  }
}

TEST_F(VisualWindowTest, ADisplayWithoutA32BitDepthBufferGets24Bits) {
  Start();
  ASSERT_NE(OpenThreeBranches(), nullptr);
  // The display refuses the first format asked for (32 bits) and takes the next.
  int asked = 0;
  const ui::VisualGlProbe before =
      ui::SetVisualGlProbe({[&](const wxGLAttributes& attributes) {
                              return ++asked > 1 && wxGLCanvas::IsDisplaySupported(attributes);
                            },
                            nullptr});
  CVisualWindow* window = OpenVisual();
  ui::SetVisualGlProbe(before);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(window->DepthBits(), 24);
  EXPECT_TRUE(window->HasContext());
  const wxImage picture = Picture(*window, "view3d-depth-24");
  ASSERT_TRUE(picture.IsOk());
  EXPECT_TRUE(HasHue(picture, Shown(window->GetVisualView(), 100, 0, 0),
                     App().GetColorTable().GetColorRef(kRed)));
}

// Pixels that are not the grey background.
int Covered(const wxImage& image) {
  int covered = 0;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      covered +=
          image.GetRed(x, y) != 128 || image.GetGreen(x, y) != 128 || image.GetBlue(x, y) != 128;
  return covered;
}

// Pixels whose colour differs between two pictures by more than a tolerance in a channel.
int Differing(const wxImage& a, const wxImage& b, int tolerance) {
  int differing = 0;
  for (int y = 0; y < a.GetHeight(); ++y)
    for (int x = 0; x < a.GetWidth(); ++x)
      differing += std::abs(a.GetRed(x, y) - b.GetRed(x, y)) > tolerance ||
                   std::abs(a.GetGreen(x, y) - b.GetGreen(x, y)) > tolerance ||
                   std::abs(a.GetBlue(x, y) - b.GetBlue(x, y)) > tolerance;
  return differing;
}

// The back buffer of the window's context read back (rows top first), a width a multiple of 4.
wxImage BackBuffer(CVisualWindow& window, VisualRenderer& renderer) {
  const wxSize size = window.GetClientSize();
  const int width = size.GetWidth() / 4 * 4, height = size.GetHeight();
  const std::vector<std::uint8_t> pixels = renderer.ReadBackBuffer(width, height);
  wxImage image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = &pixels[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4];
      image.SetRGB(x, y, p[0], p[1], p[2]);
    }
  return image;
}

// A frame drawn by a renderer of its own in the window's context, with the view's glyphs, read
// back; before reading, more() may draw over it.
template <class More>
wxImage DrawnByOwnRenderer(CVisualWindow& window, const VisualFrame& frame, More more) {
  VisualRenderer renderer;
  renderer.InitState();
  renderer.SetGlyphs(ui::MakeLabelGlyphs(window.GetVisualView().Settings().letterHeightScreen));
  const wxSize size = window.GetClientSize();
  renderer.SetViewport(size.GetWidth(), size.GetHeight());
  renderer.Draw(frame);
  more();
  const wxImage image = BackBuffer(window, renderer);
  renderer.Release();
  return image;
}

// A frame without its labels, and then its labels drawn as OpenGL's own bitmaps draw them: each
// label's raster position set in white at its alpha, its glyphs' bitmaps one after another.
wxImage DrawnWithBitmapLabels(CVisualWindow& window, const VisualFrame& frame) {
  VisualFrame bare = frame;
  bare.labels.clear();
  bare.band = false;
  const std::vector<GlyphBitmap> glyphs =
      ui::MakeLabelGlyphs(window.GetVisualView().Settings().letterHeightScreen);
  return DrawnByOwnRenderer(window, bare, [&] {
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const SceneLabel& label : frame.labels) {
      glColor4f(1, 1, 1, label.alpha);
      glRasterPos3f(label.at.x, label.at.y, label.at.z);
      for (const char c : label.text) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= glyphs.size()) continue;
        const GlyphBitmap& g = glyphs[code];
        glBitmap(g.width, g.height, g.xorig, g.yorig, g.advance, 0,
                 g.bits.empty() ? nullptr : g.bits.data());
      }
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glFinish();
    // The context's state as the window's renderer keeps it.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
  });
}

// The view's last frame as the branches' tubes are drawn one by one in immediate mode: a box of
// six quads, or the round profile of 64 points (the arched of 34) as quads with their faces'
// normals and two polygons for the caps, then the flow arrows, under the window's lights.
// Branches without symbols, fans, fire or labels.
wxImage DrawnTubeByTube(CVisualWindow& window) {
  const VisualFrame& frame = window.GetVisualView().Frame();
  EXPECT_TRUE(frame.labels.empty());
  GLfloat lights[2][4];
  glGetLightfv(GL_LIGHT0, GL_POSITION, lights[0]);
  glGetLightfv(GL_LIGHT1, GL_POSITION, lights[1]);
  VisualRenderer renderer;
  renderer.InitState();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glLightfv(GL_LIGHT0, GL_POSITION, lights[0]);
  glLightfv(GL_LIGHT1, GL_POSITION, lights[1]);
  const wxSize size = window.GetClientSize();
  renderer.SetViewport(size.GetWidth(), size.GetHeight());
  glEnable(GL_BLEND);
  glClearColor(frame.clear.r, frame.clear.g, frame.clear.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixd(frame.projection.data());
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixd(frame.modelView.data());
  auto extrude = [](float length, const std::vector<C3DVector>& points) {
    const C3DVector end{length, 0, 0};
    for (std::size_t i = 0; i < points.size(); ++i) {
      const C3DVector& p = points[i];
      const C3DVector& q = points[(i + 1) % points.size()];
      const C3DVector n = (q - p).Cross(p.Cross(q)).Normalised();
      glNormal3f(n.x, n.y, n.z);
      glBegin(GL_QUADS);
      for (const C3DVector& v : {p, end + p, end + q, q}) glVertex3f(v.x, v.y, v.z);
      glEnd();
    }
    for (const float x : {0.0f, length}) {
      glNormal3f(x == 0 ? -1.0f : 1.0f, 0, 0);
      glBegin(GL_POLYGON);
      for (const C3DVector& p : points) glVertex3f(x, p.y, p.z);
      glEnd();
    }
  };
  for (const SceneBranch& b : *frame.scene) {
    EXPECT_FALSE(b.ghost || b.selected || b.symbol != 0 || b.flags != 0 || b.fire) << b.branchId;
    const float length = b.length, w = b.halfWidth, h = b.halfHeight;
    glPushMatrix();
    glTranslatef(b.from.x, b.from.y, b.from.z);
    glRotatef(b.frame.yaw * 180 / 3.1415927f, 0, 0, 1);
    glRotatef(-b.frame.pitch * 180 / 3.1415927f, 0, 1, 0);
    const Rgba colour = RgbaOf(b.colour);
    glColor4f(colour.r, colour.g, colour.b, 1);
    if (b.profile == 1 || b.profile == 2) {
      glShadeModel(GL_SMOOTH);
      std::vector<C3DVector> points;
      for (int i = 0; i < (b.profile == 1 ? 64 : 32); ++i) {
        const float angle = static_cast<float>(i) / 64 * 2 * 3.1415927f;
        points.emplace_back(0, w * std::cos(angle), h * std::sin(angle));
      }
      if (b.profile == 2) points.insert(points.end(), {{0, -w, -h}, {0, w, -h}});
      extrude(length, points);
    } else {
      glShadeModel(GL_FLAT);
      const float faces[6][4][3] = {
          {{0, -w, h}, {length, -w, h}, {length, w, h}, {0, w, h}},
          {{0, -w, -h}, {length, -w, -h}, {length, -w, h}, {0, -w, h}},
          {{0, -w, -h}, {0, w, -h}, {length, w, -h}, {length, -w, -h}},
          {{0, w, -h}, {0, w, h}, {length, w, h}, {length, w, -h}},
          {{0, -w, -h}, {0, -w, h}, {0, w, h}, {0, w, -h}},
          {{length, -w, -h}, {length, w, -h}, {length, w, h}, {length, -w, h}}};
      const float normals[6][3] = {{0, 0, 1}, {0, -1, 0}, {0, 0, -1},
                                   {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}};
      for (int f = 0; f < 6; ++f) {
        glNormal3fv(normals[f]);
        glBegin(GL_QUADS);
        for (const auto& v : faces[f]) glVertex3fv(v);
        glEnd();
      }
    }
    // The flow arrows, standing still: four chevrons at L / 1.667, just outside the tube.
    const float x = length / 1.667f, l = w * 1.001f, t = h * 1.001f;
    const float m = b.arrowSpeed >= 0 ? x + l : x - l;
    glDisable(GL_LIGHTING);
    glShadeModel(GL_SMOOTH);
    glBegin(GL_TRIANGLES);
    const float arrows[4][3][3] = {{{m, l, 0}, {x, l, t}, {x, l, -t}},
                                   {{m, 0, t}, {x, -l, t}, {x, l, t}},
                                   {{m, -l, 0}, {x, -l, t}, {x, -l, -t}},
                                   {{m, 0, -t}, {x, -l, -t}, {x, l, -t}}};
    for (const auto& arrow : arrows)
      for (int k = 0; k < 3; ++k) {
        if (k == 0)
          glColor4f(0, 1, 0, 0.75f);
        else
          glColor4f(0, 0, 1, 0.75f);
        glVertex3fv(arrow[k]);
      }
    glEnd();
    glEnable(GL_LIGHTING);
    glPopMatrix();
  }
  glShadeModel(GL_SMOOTH);
  glFinish();
  const wxImage image = BackBuffer(window, renderer);
  renderer.Release();
  return image;
}

// Pixels a user can tell apart: a channel more than 2 levels of 255 away.
constexpr int kSeenDifference = 2;

// Every tube is drawn with its profile in full (64 points and both caps round, 34 arched), seen
// from afar or close up, from any side: the picture is the one of the tubes drawn one by one in
// immediate mode (the view draws them from display lists compiled per chunk, and leaves out the
// faces turned away from the eye). The tubes 1.5, 8 and 60 pixels thick, in plan, aslant and from
// below. A tube a few pixels thick was drawn with 8 sides and no caps, and one under 2 pixels as a
// line: a tenth of the pixels differed.
class VisualTubesTest : public VisualWindowTest, public testing::WithParamInterface<int> {};

TEST_P(VisualTubesTest, EveryTubeIsDrawnInFullAtEverySizeOnTheScreen) {
  const int profile = GetParam();
  Start();
  ASSERT_NE(OpenThreeBranches(profile), nullptr);
  const std::size_t before = VisualRenderer::LiveListCount();
  CVisualWindow* window = OpenVisual();
  ASSERT_NE(window, nullptr);
  CVisualView& view = window->GetVisualView();
  ASSERT_EQ(view.Scene().size(), 3u);
  const Colorref palette[] = {App().GetColorTable().GetColorRef(kRed),
                              App().GetColorTable().GetColorRef(kLime),
                              App().GetColorTable().GetColorRef(kBlue)};
  const double norths[] = {0, 100, -100};
  struct Look {
    const char* name;
    float pitch, yaw;
  };
  const Look looks[] = {{"plan", VisualCamera::kHalfPi, VisualCamera::kPi},
                        {"aslant", 0.6f, 2.2f},
                        {"from-below", -0.4f, -1.3f}};
  for (const double pixels : {1.5, 8.0, 60.0})
    for (const Look& look : looks) {
      const std::string name = "view3d-tubes-" + FormatInt(profile) + "-" +
                               FormatInt(static_cast<int>(pixels * 10)) + "-" + look.name;
      SCOPED_TRACE(name);
      view.Camera().pitch = look.pitch;
      view.Camera().yaw = look.yaw;
      // Near the middle of the branches, the nearest tube that many pixels thick.
      LookFrom(view, DistanceFor(view, 20, pixels), 100, 0, 0);
      const wxImage shown = Picture(*window, name);
      ASSERT_TRUE(shown.IsOk());
      for (ChunkDetail detail : view.Frame().detail) EXPECT_EQ(detail, ChunkDetail::Tubes);
      const wxImage drawn = DrawnTubeByTube(*window);
      ASSERT_TRUE(drawn.IsOk());
      drawn.SaveFile(
          (std::filesystem::path(GALV_SCREENSHOT_DIR) / (name + "-tube-by-tube.png")).string(),
          wxBITMAP_TYPE_PNG);
      const int covered = Covered(drawn);
      EXPECT_GT(covered, 20);
      // The same pixels covered, in the same colours but for single pixels where two surfaces
      // meet within a rounding of their depths (a face and the next at an edge, a tube and its
      // flow arrow a thousandth outside it): which one takes such a pixel depends on how the
      // depths are rounded, which OpenGL leaves to the implementation (it splits a quad into
      // triangles as it likes). Looking straight down, none.
      EXPECT_EQ(Covered(shown), covered);
      const int differing = Differing(shown, drawn, kSeenDifference);
      if (look.pitch == VisualCamera::kHalfPi)
        EXPECT_EQ(differing, 0);
      else
        EXPECT_LE(differing, 3 + covered / 250) << "of " << covered << " covered pixels";
      // In plan, each tube in its colour where the camera puts it, the grey beside it.
      if (look.pitch == VisualCamera::kHalfPi && pixels > 2)
        for (int i = 0; i < 3; ++i) {
          const wxPoint middle = Shown(view, 100, norths[i], 0);
          if (!wxRect(shown.GetSize()).Contains(middle)) continue;
          EXPECT_TRUE(HasHue(shown, middle, palette[i])) << i;
        }
    }
  // The tubes' lists are given back with the view.
  EXPECT_GE(window->Renderer().SceneListCount(), 1u);
  window->GetParent()->Close(true);
  Settle();
  EXPECT_EQ(VisualRenderer::LiveListCount(), before);
}

std::string ProfileName(const testing::TestParamInfo<int>& info) {
  static const char* const kNames[] = {"Box", "Round", "Arched"};
  return kNames[info.param];
}
INSTANTIATE_TEST_SUITE_P(Profiles, VisualTubesTest, testing::Values(0, 1, 2), ProfileName);

// Fault guarded: a chunk whose tubes were too thin to see was drawn as lines alone, without the
// symbols, arrows and fans that every branch has and that reach several times a tube's size (a
// door 66 across vanished with its tube 20 thick). Tubes of any size are drawn in full now, with
// their symbols.
TEST_F(VisualWindowTest, TubesTooThinToSeeKeepTheirSymbols) {
  Start();
  CGalvwinDoc* doc = OpenThreeBranches();
  ASSERT_NE(doc, nullptr);
  doc->GetDatabase()->Execute("UPDATE [BranchData] SET [Symbol] = 1 WHERE [BranchID] = " +
                              FormatInt(a_));
  CVisualWindow* window = OpenVisual();
  ASSERT_NE(window, nullptr);
  CVisualView& view = window->GetVisualView();
  // Along branch A from beyond its To end, at its door (200 / 2.667 from its From end), the
  // tubes 1.5 pixels thick.
  view.Camera().SetCrossView();
  LookFrom(view, DistanceFor(view, 20, 1.5), 75, 0, 0);
  const wxImage far = Picture(*window, "view3d-thin-tubes-door");
  ASSERT_TRUE(far.IsOk());
  for (ChunkDetail detail : view.Frame().detail) EXPECT_EQ(detail, ChunkDetail::Tubes);
  // The door's white (shaded grey by the lights) around the point looked at, where the tube is
  // only a red dot.
  const wxPoint door = Shown(view, 75, 0, 0);
  auto doorPixels = [&](const wxImage& image) {
    int count = 0;
    for (int y = door.y - 8; y <= door.y + 8; ++y)
      for (int x = door.x - 8; x <= door.x + 8; ++x) {
        const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
        count += std::abs(r - g) < 12 && std::abs(g - b) < 12 && std::abs(r - 128) > 12;
      }
    return count;
  };
  EXPECT_GE(doorPixels(far), 9);
}

// Tubes the camera sees from outside are drawn without the faces turned away from the eye: the
// picture is the one with every face drawn, from any side, near and far, in perspective and in
// parallel projection; with the eye among the tubes every face is drawn.
TEST_P(VisualTubesTest, TubesSeenFromOutsideLookAsWithEveryFaceDrawn) {
  const int profile = GetParam();
  Start();
  ASSERT_NE(OpenThreeBranches(profile), nullptr);
  CVisualWindow* window = OpenVisual();
  ASSERT_NE(window, nullptr);
  CVisualView& view = window->GetVisualView();
  ASSERT_EQ(view.Scene().size(), 3u);
  struct Look {
    const char* name;
    float pitch, yaw;
    double distance;
    bool parallel;
    bool outside;
  };
  const Look looks[] = {
      {"from-above", VisualCamera::kHalfPi, VisualCamera::kPi, 600, false, true},
      {"aslant", 0.6f, 2.2f, 500, false, true},
      {"from-below-along", -0.4f, -1.3f, 350, false, true},
      {"low-across", 0.1f, 0.3f, 420, false, true},
      {"among-them", 0.3f, 1.0f, 60, false, false},
      {"parallel-aslant", 0.6f, 2.2f, 500, true, true},
  };
  for (const Look& look : looks) {
    const std::string name = "view3d-seen-from-outside-" + FormatInt(profile) + "-" + look.name;
    SCOPED_TRACE(name);
    view.Camera().pitch = look.pitch;
    view.Camera().yaw = look.yaw;
    view.Camera().orthographic = look.parallel;
    // The parallel window 600 wide.
    view.Camera().orthoLeft = view.Camera().orthoBottom = -300;
    view.Camera().orthoRight = view.Camera().orthoTop = 300;
    LookFrom(view, look.distance, 100, 0, 0);
    const wxImage shown = Picture(*window, name);
    ASSERT_TRUE(shown.IsOk());
    VisualFrame frame = view.Frame();
    ASSERT_FALSE(frame.seenFromOutside.empty());
    for (std::uint8_t outside : frame.seenFromOutside) EXPECT_EQ(outside != 0, look.outside);
    // The tubes are in the picture.
    EXPECT_GT(Covered(shown), 2000);
    // Every face drawn.
    std::fill(frame.seenFromOutside.begin(), frame.seenFromOutside.end(), std::uint8_t{0});
    const wxImage all = DrawnByOwnRenderer(*window, frame, [] {});
    // The same pixels covered; where two faces of a tube meet at its outline the one turned away,
    // drawn after, could take a pixel of the edge (a tie of depths): at most such pixels differ.
    const int covered = Covered(shown);
    EXPECT_EQ(Covered(all), covered);
    EXPECT_LE(Differing(all, shown, 0), covered / 1000);
  }
}

// The paints that come one after another as the window is shown (its page brought forward, its
// bars laid out, its size set) drew a whole frame each: three frames of the largest model for one
// click on the view's tab. They draw one, and the screen shows it.
TEST_F(VisualWindowTest, PaintsThatComeTogetherDrawOneFrameAndTheScreenShowsIt) {
  CVisualWindow* window = OpenThreeBranchesInVisual();
  ASSERT_NE(window, nullptr);
  CVisualView& view = window->GetVisualView();
  const int drawn = view.RenderCount();
  for (int paint = 0; paint < 3; ++paint) PaintNow(*window);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(view.RenderCount() - drawn, 1);
  const wxImage screen = galv::test::ScreenImage(window);
  ASSERT_TRUE(screen.IsOk());
  EXPECT_TRUE(HasHue(screen, Shown(view, 100, 0, 0),
                     App().GetColorTable().GetColorRef(static_cast<std::uint32_t>(kRed))));
  const wxPoint beside = Shown(view, 100, 45, 0);
  EXPECT_EQ(screen.GetRed(beside.x, beside.y), 128);
}

// The view's tick came between the paints of a page brought forward and drew a frame of its
// own; the paints after it asked for another: two frames of the largest model for one click on
// the view's tab. The frame the paints asked for answers the tick too.
TEST_F(VisualWindowTest, ATickBetweenPaintsDrawsNoFrameOfItsOwn) {
  CVisualWindow* window = OpenThreeBranchesInVisual();
  ASSERT_NE(window, nullptr);
  CVisualView& view = window->GetVisualView();
  const int drawn = view.RenderCount();
  PaintNow(*window);
  // The tick has a frame to draw: the view's size was set, as a page change sets it.
  const wxSize size = window->GetClientSize();
  view.OnResize(size.GetWidth(), size.GetHeight());
  Tick(*window);
  PaintNow(*window);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(view.RenderCount() - drawn, 1);
  // The tick after the frame has nothing left to draw.
  Tick(*window);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(view.RenderCount() - drawn, 1);
}

// Clicking a window's tab changes the main frame's bars, menus and status panes for the window's
// kind, and each change drew the whole frame at once: the main tool bar six times for one click.
// The frame is drawn when the changes are done: the tool bar at most twice (its page and its
// new tools), the schematic from the picture it keeps, the 3-D view in at most two frames.
TEST_F(VisualWindowTest, APageBroughtForwardDrawsTheFrameWhenItsBarsAreChanged) {
  Start();
  ASSERT_NE(OpenThreeBranches(), nullptr);
  Command(ID_VIEW_SCHEMATIC);
  auto* schematicFrame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
  ASSERT_NE(schematicFrame, nullptr);
  auto* schematic = dynamic_cast<ui::CSchematicWindow*>(schematicFrame->GetView());
  ASSERT_NE(schematic, nullptr);
  CVisualWindow* visual = OpenVisual();
  ASSERT_NE(visual, nullptr);
  auto* visualFrame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
  ASSERT_NE(visualFrame, nullptr);
  // Counted where the handler may still run after the test (the bar outlives it).
  auto barPaints = std::make_shared<int>(0);
  Frame().GetBar(IDR_MAINFRAME)->Bind(wxEVT_PAINT, [barPaints](wxPaintEvent& event) {
    ++*barPaints;
    event.Skip();
  });
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(Settle());
    *barPaints = 0;
    const int renders = schematic->PictureRenders();
    schematicFrame->Activate();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Frame().GetActiveChild(), schematicFrame);
    EXPECT_LE(*barPaints, 2) << "the schematic brought forward";
    EXPECT_EQ(schematic->PictureRenders(), renders);
    *barPaints = 0;
    const int frames = visual->GetVisualView().RenderCount();
    visualFrame->Activate();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Frame().GetActiveChild(), visualFrame);
    EXPECT_LE(*barPaints, 2) << "the 3-D view brought forward";
    EXPECT_GE(visual->GetVisualView().RenderCount() - frames, 1);
    EXPECT_LE(visual->GetVisualView().RenderCount() - frames, 2);
  }
  EXPECT_FALSE(Frame().IsFrozen());
  const wxImage screen = galv::test::ScreenImage(visual);
  ASSERT_TRUE(screen.IsOk());
  EXPECT_TRUE(HasHue(screen, Shown(visual->GetVisualView(), 100, 0, 0),
                     App().GetColorTable().GetColorRef(static_cast<std::uint32_t>(kRed))));
}

// Fault guarded: the rendering context, the display lists and the glyphs' texture outlived the
// view that closed.
TEST_F(VisualWindowTest, ClosingTheViewGivesItsDisplayListsBack) {
  Start();
  ASSERT_NE(OpenThreeBranches(), nullptr);
  const std::size_t before = VisualRenderer::LiveListCount();
  const std::size_t texturesBefore = VisualRenderer::LiveTextureCount();
  CVisualWindow* window = OpenVisual();
  ASSERT_NE(window, nullptr);
  window->Render();
  EXPECT_GT(window->Renderer().SceneListCount(), 0u);
  EXPECT_GE(VisualRenderer::LiveListCount(), before + window->Renderer().SceneListCount());
  // The labels' glyphs are a texture of the context's.
  EXPECT_TRUE(window->Renderer().HasGlyphs());
  EXPECT_EQ(VisualRenderer::LiveTextureCount(), texturesBefore + 1);
  window->GetParent()->Close(true);
  Settle();
  EXPECT_EQ(ActiveVisual(), nullptr);
  EXPECT_EQ(VisualRenderer::LiveListCount(), before);
  EXPECT_EQ(VisualRenderer::LiveTextureCount(), texturesBefore);
}

// The labels' pixels are those OpenGL's own bitmaps of their glyphs give, wherever a label's
// raster position falls (between pixels, at the window's edges, outside the view: not drawn),
// whatever its alpha and characters; the view's own labels too.
TEST_F(VisualWindowTest, LabelsShowThePixelsOfTheirGlyphsBitmaps) {
  Start();
  ASSERT_NE(OpenThreeBranches(), nullptr);
  CVisualWindow* window = OpenVisual();
  ASSERT_NE(window, nullptr);
  CVisualView& view = window->GetVisualView();
  // Branch A's 200 units across about one and a half widths of the window: its ends lie off the
  // window on both sides.
  LookFrom(view, DistanceFor(view, 200, 1.5 * window->GetClientSize().GetWidth()), 100, 0, 0);
  const wxImage plain = Picture(*window, "view3d-labels-plain");
  ASSERT_TRUE(plain.IsOk());

  struct LabelCase {
    const char* text;
    float alpha;
  };
  const LabelCase kCases[] = {
      {"0.0", 1.0f},          {"12.34", 1.0f}, {"-5.6", 0.6f}, {"999999999", 1.0f},
      {"Ab\xC4\xE9z", 0.25f}, {"W@#%", 1.0f},  {"7", 0.0f},    {"1,234.5", 0.9f},
  };
  // Labels all along A and beside it, at steps that are no whole number of pixels.
  VisualFrame frame = view.Frame();
  frame.labels.clear();
  const SceneOrigin& o = view.Origin();
  int index = 0;
  for (double x = -10; x <= 210; x += 3.71)
    for (double y : {0.0, 6.37, -13.9}) {
      const LabelCase& c = kCases[index++ % std::size(kCases)];
      frame.labels.push_back({C3DVector(static_cast<float>(x - o.x), static_cast<float>(y - o.y),
                                        static_cast<float>(-o.z)),
                              c.text, c.alpha});
    }
  // One behind the eye.
  frame.labels.push_back({view.Camera().eye * 2.0f - view.Camera().target, "behind", 1.0f});
  const wxImage drawn = DrawnByOwnRenderer(*window, frame, [] {});
  const wxImage bitmaps = DrawnWithBitmapLabels(*window, frame);
  ASSERT_TRUE(drawn.IsOk() && bitmaps.IsOk());
  drawn.SaveFile((std::filesystem::path(GALV_SCREENSHOT_DIR) / "view3d-labels-table.png").string(),
                 wxBITMAP_TYPE_PNG);
  // The labels show (white pixels over the picture without them), as the bitmaps draw them.
  EXPECT_GT(Differing(drawn, plain, 0), 2000);
  EXPECT_EQ(Differing(drawn, bitmaps, 0), 0);

  // The view's own labels, the branches' quantities, once the pointer has been over the view.
  Mouse(*window, wxEVT_MOTION, wxPoint(10, 10));
  view.SetParameter(kVisualQuantity);
  const wxImage shown = Picture(*window, "view3d-labels-shown");
  ASSERT_TRUE(shown.IsOk());
  ASSERT_FALSE(view.Frame().labels.empty());
  EXPECT_GT(Differing(shown, plain, 0), 0);
  const wxImage shownByBitmaps = DrawnWithBitmapLabels(*window, view.Frame());
  shownByBitmaps.SaveFile(
      (std::filesystem::path(GALV_SCREENSHOT_DIR) / "view3d-labels-shown-as-bitmaps.png").string(),
      wxBITMAP_TYPE_PNG);
  EXPECT_EQ(Differing(shown, shownByBitmaps, 0), 0);
}

// Pixels in a square around a client point that pass a test of their colour.
template <class Test>
int PixelsAround(const wxImage& image, const wxPoint& at, int half, Test test) {
  int count = 0;
  for (int y = std::max(at.y - half, 0); y <= std::min(at.y + half, image.GetHeight() - 1); ++y)
    for (int x = std::max(at.x - half, 0); x <= std::min(at.x + half, image.GetWidth() - 1); ++x)
      count += test(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
  return count;
}
// The fumes' grey: channels within 12 of each other, neither black nor white.
bool IsFumeGrey(int r, int g, int b) {
  return std::max({r, g, b}) - std::min({r, g, b}) <= 12 && r >= 25 && r <= 235;
}
// The flames' red to yellow.
bool IsFlame(int r, int g, int b) { return r >= 180 && b <= 80 && g < r; }

// The three branches' model and its 3-D view; their labels as the frames and pictures of the
// view show them.
class VisualLabelsWindowTest : public VisualWindowTest {
 protected:
  CVisualWindow* OpenTheView() {
    Start();
    return OpenThreeBranches() != nullptr ? OpenVisual() : nullptr;
  }
  // The next frame the window draws (after the count of frames given) labels the three
  // branches.
  static void ExpectTheNextFrameLabelled(const CVisualView& view, int drawn) {
    PumpUntil([&] { return view.RenderCount() > drawn; }, 30000);
    ASSERT_GT(view.RenderCount(), drawn);
    EXPECT_EQ(view.Frame().labels.size(), 3u);
  }
  // The labels' white pixels around the middle of each branch, where the camera puts it (the
  // tubes are shaded in their codes' colours, never white, and none is selected).
  static std::vector<int> LabelPixels(const CVisualView& view, const wxImage& picture) {
    std::vector<int> white;
    for (double north : {0.0, 100.0, -100.0})
      white.push_back(
          PixelsAround(picture, Shown(view, 100, north, 0), 30,
                       [](int r, int g, int b) { return r == 255 && g == 255 && b == 255; }));
    return white;
  }
  static void ExpectLabelled(const CVisualView& view, const wxImage& picture) {
    ASSERT_TRUE(picture.IsOk());
    for (int white : LabelPixels(view, picture)) EXPECT_GT(white, 10);
  }
  // A middle click on the view (it asks for a picture and lets the labels show).
  static void MiddleClick(CVisualWindow& window) {
    Mouse(window, wxEVT_MIDDLE_DOWN, wxPoint(10, 10));
    Mouse(window, wxEVT_MIDDLE_UP, wxPoint(10, 10));
  }
  // Waits until the view's tick has found it steady, then has the window system paint it: the
  // frame drawn has no labels, nor has the picture.
  void ExpectAPaintAfterTheTickUnlabelled(CVisualWindow& window, const char* name) {
    const CVisualView& view = window.GetVisualView();
    ASSERT_TRUE(PumpUntil([&] { return view.State().steady; }, 30000));
    const int drawn = view.RenderCount();
    window.Refresh(false);
    ASSERT_TRUE(PumpUntil([&] { return view.RenderCount() > drawn; }, 30000));
    EXPECT_TRUE(view.Frame().labels.empty());
    const wxImage picture = Picture(window, name);
    ASSERT_TRUE(picture.IsOk());
    EXPECT_EQ(LabelPixels(view, picture), std::vector<int>(3, 0));
  }
};

// A view on a page behind another ticks once after a change of the model made there and is
// steady when its page comes forward: the paint that shows it draws no labels, as the tick that
// found the view steady leaves it. It used to wait for its page, and showed its labels.
TEST_F(VisualLabelsWindowTest, AViewBehindAnotherPageIsSteadyWhenItComesForward) {
  CVisualWindow* window = OpenTheView();
  ASSERT_NE(window, nullptr);
  CVisualView& view = window->GetVisualView();
  auto* visualFrame = dynamic_cast<wxMDIChildFrame*>(window->GetParent());
  ASSERT_NE(visualFrame, nullptr);
  Command(ID_VISUAL_SHOW_QUANTITY);
  MiddleClick(*window);
  ExpectLabelled(view, Picture(*window, "view3d-labels-before-page-behind"));
  // The schematic in front; a change of the model there (an undone edit's plain repaint).
  Command(ID_VIEW_SCHEMATIC);
  ASSERT_TRUE(PumpUntil([&] { return !window->IsShownOnScreen(); }));
  Settle();
  ASSERT_TRUE(view.State().steady);
  OnlyDocument()->UpdateAllViews(nullptr, HINT_CHANGES, nullptr);
  EXPECT_FALSE(view.State().steady);
  EXPECT_TRUE(PumpUntil([&] { return view.State().steady; }, 30000));
  // Brought forward: its picture without labels.
  const int drawn = view.RenderCount();
  visualFrame->Activate();
  ASSERT_TRUE(
      PumpUntil([&] { return window->IsShownOnScreen() && view.RenderCount() > drawn; }, 30000));
  Settle();
  EXPECT_TRUE(view.Frame().labels.empty());
  // The frame shown, drawn again and read back.
  const wxImage shown = window->ReadPicture(false);
  ASSERT_TRUE(shown.IsOk());
  shown.SaveFile(
      (std::filesystem::path(GALV_SCREENSHOT_DIR) / "view3d-labels-page-forward.png").string(),
      wxBITMAP_TYPE_PNG);
  EXPECT_EQ(LabelPixels(view, shown), std::vector<int>(3, 0));
}

// Display > Quantity chosen from the menu, the pointer never over the newly opened view: the frame
// it draws has no labels. The pointer moving over the view without a button asks for no picture:
// once the view's tick has found it steady, the paint the window system asks for draws none
// either. A middle click then asks for a picture, which has them; once the tick has come again, a
// paint draws none.
TEST_F(VisualLabelsWindowTest, QuantityFromTheMenuIsLabelledInThePictureAClickAsksFor) {
  CVisualWindow* window = OpenTheView();
  ASSERT_NE(window, nullptr);
  CVisualView& view = window->GetVisualView();
  // No parameter shown: nothing to label.
  const wxImage unlabelled = Picture(*window, "view3d-labels-no-parameter");
  ASSERT_TRUE(unlabelled.IsOk());
  EXPECT_EQ(LabelPixels(view, unlabelled), std::vector<int>(3, 0));

  // Display > Quantity, the pointer never over the view: the frame it draws has none.
  int drawn = view.RenderCount();
  Command(ID_VISUAL_SHOW_QUANTITY);
  PumpUntil([&] { return view.RenderCount() > drawn; }, 30000);
  ASSERT_GT(view.RenderCount(), drawn);
  EXPECT_TRUE(view.Frame().labels.empty());
  Settle();
  const wxImage waiting = Picture(*window, "view3d-labels-quantity-before-pointer");
  ASSERT_TRUE(waiting.IsOk());
  EXPECT_EQ(LabelPixels(view, waiting), std::vector<int>(3, 0));
  // The pointer over the view, then the paint the window system asks for after the tick.
  Mouse(*window, wxEVT_MOTION, wxPoint(10, 10));
  ExpectAPaintAfterTheTickUnlabelled(*window, "view3d-labels-quantity-pointer-moved");
  // A middle click asks for a picture: it has them.
  MiddleClick(*window);
  EXPECT_FALSE(view.State().steady);
  const wxImage labelled = Picture(*window, "view3d-labels-quantity-chosen");
  ExpectLabelled(view, labelled);
  EXPECT_EQ(view.Frame().labels.size(), 3u);
  SaveSnapshot(&Frame(), "view3d-labels-quantity-frame", SnapshotInset{window, &labelled});
  // Steady again, a paint draws none.
  ExpectAPaintAfterTheTickUnlabelled(*window, "view3d-labels-quantity-steady");
}

// After the branch menu or a dialog had been open over the view, the paint that followed the
// view's tick draws no labels; the next picture a click asks for has them.
TEST_F(VisualLabelsWindowTest, APaintAfterTheBranchMenuOrADialogOverTheViewDrawsNoLabels) {
  CVisualWindow* window = OpenTheView();
  ASSERT_NE(window, nullptr);
  CVisualView& view = window->GetVisualView();
  Command(ID_VISUAL_SHOW_QUANTITY);
  // The pointer comes over the view.
  Mouse(*window, wxEVT_MOTION, wxPoint(10, 10));
  Settle();
  struct Case {
    const char* name;
    std::function<void()> open;  // opens it over the view and closes it as a user does
  };
  const wxPoint onC = Shown(view, 100, -100, 0);
  bool menuShown = false;
  const Case cases[] = {
      {"view3d-labels-after-branch-menu",
       [&] {
         // The branch menu on C, left with Esc.
         window->CallAfter([&] {
           menuShown = true;
           wxUIActionSimulator().Char(WXK_ESCAPE);
         });
         Mouse(*window, wxEVT_RIGHT_DOWN, onC);
         Mouse(*window, wxEVT_RIGHT_UP, onC);
         EXPECT_TRUE(menuShown);
       }},
      {"view3d-labels-after-letter-size",
       [&] {
         AnswerNextDialog(wxID_CANCEL, "view3d-labels-letter-size");
         Command(ID_LETTER_SIZE);
         EXPECT_EQ(shownDialogs.size(), 1u);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shownDialogs.clear();
    c.open();
    // The paint the window system asks for where it was, after the tick.
    ExpectAPaintAfterTheTickUnlabelled(*window, c.name);
    // A click asks for a picture with them.
    MiddleClick(*window);
    ExpectLabelled(view, Picture(*window, std::string(c.name) + "-click"));
    EXPECT_EQ(view.Frame().labels.size(), 3u);
  }
}

class VisualFireWindowTest : public FireMineTest<VisualWindowTest> {
 protected:
  double Stored(const std::string& column, int airway, int step) {
    return std::stod(QueryText(*mine_->GetDatabase(),
                               "SELECT [" + column + "] FROM SorvaPhaseData WHERE AirwayID = " +
                                   FormatInt(airway) + " AND [Time Index] = " + FormatInt(step)));
  }
  // Every branch of a view shows the step's airflow and average temperature as stored, in the
  // model's units: a failure names how many do not, and the first of them.
  void ExpectTheStep(BranchRecordMap& records, int step, const char* where) {
    const bool metric = mine_->GetUnits() == 1;
    int branches = 0, wrong = 0;
    std::string first;
    records.ForEach([&](BranchRecord& record) {
      const int airway = record.data.fireAirway_;
      double airflow = Stored("Airflow", airway, step);
      double temperature = Stored("Average Temp", airway, step);
      if (metric) {
        airflow *= 0.472;
        temperature = (temperature - 32) / 1.8;
      }
      ++branches;
      if (std::fabs(record.fire.airflow - airflow) <= 1e-9 &&
          std::fabs(record.fire.averageTemperature - temperature) <= 1e-9)
        return;
      if (wrong++ == 0)
        first = "airway " + FormatInt(airway) + " shows " + FormatRoundTrip(record.fire.airflow) +
                " and " + FormatRoundTrip(record.fire.averageTemperature) + ", not " +
                FormatRoundTrip(airflow) + " and " + FormatRoundTrip(temperature);
    });
    EXPECT_GT(branches, 0) << where;
    EXPECT_EQ(wrong, 0) << where << ": " << first;
  }
  // The active window's schematic after View > Schematic.
  ui::CSchematicWindow* OpenSchematic() {
    Command(ID_VIEW_SCHEMATIC);
    Settle();
    auto* frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    return frame != nullptr ? dynamic_cast<ui::CSchematicWindow*>(frame->GetView()) : nullptr;
  }
  // A bar's time list and the unit beside it.
  static wxChoice* TimeList(CResultBar& bar) {
    return dynamic_cast<wxChoice*>(bar.GetPanel()->FindWindow(WxId(IDC_RESULT_TIME)));
  }
  static std::string TimeUnit(CResultBar& bar) {
    wxWindow* unit = bar.GetPanel()->FindWindow(WxId(IDC_RESULT_TIME_UNIT));
    return unit != nullptr ? unit->GetLabel().utf8_string() : std::string("(no label)");
  }
};

// After a run against the stand-in kernel, the 3-D view of a real mine shows the results by
// time step chosen from the menu: the bar's Next button and the menu's Last Time Step wrap the
// burning branch in grey fumes from its From end to the fume front, and step 0 shows none.
// A step asked for just after a frame was asked for (Escape in the view, a click on its tab) drew
// the 3-D frame twice: its paint drew it, and the next tick of the view's clock drew it again,
// since a frame drawn by a paint left the request standing.
TEST_F(VisualFireWindowTest, AStepJustAfterEscapeDrewTheFrameTwice) {
  ASSERT_NE(RunFireOnMine(), 0);
  CVisualWindow* window = OpenVisual();
  ASSERT_NE(window, nullptr);
  CVisualView& view = window->GetVisualView();
  Command(ID_FIRE_RESULT_MODE1);
  auto* next = dynamic_cast<wxButton*>(
      Frame().GetVisualResultBar().GetPanel()->FindWindow(WxId(IDC_RESULT_NEXT)));
  ASSERT_NE(next, nullptr);
  Frame().UpdateWindowUI(wxUPDATE_UI_RECURSE);
  ASSERT_TRUE(next->IsEnabled());
  ASSERT_TRUE(Settle());
  const int frames = view.RenderCount();
  wxKeyEvent escape(wxEVT_KEY_DOWN);
  escape.m_keyCode = WXK_ESCAPE;
  escape.SetEventObject(window);
  window->ProcessWindowEvent(escape);
  ClickButton(*next);
  // The step's paint first, then ticks of the clock: they find nothing left to draw.
  window->Update();
  ASSERT_TRUE(Settle());
  Tick(*window);
  Tick(*window);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(view.Fire().State().timeIndex, 1);
  EXPECT_EQ(view.RenderCount() - frames, 1);
  // What the step shows, for the reviewer.
  Picture(*window, "view3d-fire-step-drawn-once");
}

TEST_F(VisualFireWindowTest, TimeStepsWrapTheBurningBranchInFumes) {
  const std::int32_t fireBranch = RunFireOnMine();
  ASSERT_NE(fireBranch, 0);
  int last = 0;
  mine_->GetMiscInt("Max Time Index", last, false);
  ASSERT_GE(last, 2);
  CVisualWindow* window = OpenVisual();
  ASSERT_NE(window, nullptr);
  CVisualView& view = window->GetVisualView();
  EXPECT_TRUE(Frame().IsBarShown(IDD_VISUAL_RESULTBAR));
  // Black tubes on dark blue: only fumes and smoke are grey.
  Command(ID_COLOR_MODE0);
  {
    VisualSettings settings = view.Settings();
    settings.bgColorRef = Rgb(0, 0, 96);
    view.SetSettings(settings);
  }

  // Results by time step, from the menu: the bar follows with its time list.
  ASSERT_TRUE(MenuEnabled(ID_FIRE_RESULT_MODE1));
  Command(ID_FIRE_RESULT_MODE1);
  EXPECT_EQ(view.Fire().State().fireResultMode, 1);
  EXPECT_EQ(Frame().GetVisualResultModeSel(), 1);
  // The menu's time steps are on in results by time step, at whatever step.
  EXPECT_TRUE(MenuEnabled(ID_TIME_INDEX_PREVIOUS));
  EXPECT_TRUE(MenuEnabled(ID_TIME_INDEX_NEXT));
  // The 3-D view's own bar (the schematic's has buttons of the same ids).
  wxPanel* bar = Frame().GetVisualResultBar().GetPanel();
  ASSERT_NE(bar, nullptr);
  auto* next = dynamic_cast<wxButton*>(bar->FindWindow(WxId(IDC_RESULT_NEXT)));
  ASSERT_NE(next, nullptr);
  ASSERT_TRUE(next->IsShownOnScreen());

  // The burning branch as the last frame drew it.
  auto burning = [&] {
    SceneBranch found;
    for (const SceneBranch& b : view.Scene())
      if (b.branchId == fireBranch) found = b;
    return found;
  };
  const SceneBranch branch = burning();
  ASSERT_EQ(branch.branchId, fireBranch);
  // The camera close above the branch's From end (beside it, for a shaft).
  if (std::fabs(branch.frame.alongX.z) > 0.7f) Command(ID_VISUAL_AXIS_LONG);
  const float along = 1.5f;  // inside the fumes from the first step on
  VisualCamera& camera = view.Camera();
  camera.target = branch.At(along, 0, 0);
  camera.eyeOffsetBase =
      camera.eyeOffsetBase.Normalised() *
      static_cast<float>(DistanceFor(view, 4 * std::max(branch.halfWidth, along), 200));
  wxImage picture;
  // The picture of a step; the pixels of a colour around the point looked at.
  auto pixels = [&](const std::string& name, int half, bool (*test)(int, int, int)) {
    Settle();
    Picture(*window, name);  // the background's colour shows from the second frame
    picture = Picture(*window, name);
    const VisualCamera::WindowPoint p = view.Camera().Project(branch.At(along, 0, 0));
    EXPECT_TRUE(p.visible) << name;
    return PixelsAround(picture, wxPoint(static_cast<int>(p.x), static_cast<int>(p.y)), half, test);
  };
  EXPECT_EQ(pixels("view3d-fire-step-0", 40, IsFumeGrey), 0);
  EXPECT_EQ(pixels("view3d-fire-step-0", 40, IsFlame), 0);
  EXPECT_FALSE(burning().fire);

  // The bar's Next button: step 1, the fire burning at the From end, its flames over the fumes.
  Frame().UpdateWindowUI(wxUPDATE_UI_RECURSE);
  ASSERT_TRUE(next->IsEnabled());
  ClickButton(*next);
  EXPECT_EQ(view.Fire().State().timeIndex, 1);
  EXPECT_EQ(Frame().GetVisualResultTime(), 1);
  EXPECT_GT(pixels("view3d-fire-step-1", 40, IsFlame), 200);
  EXPECT_TRUE(burning().fire);
  EXPECT_TRUE(burning().fumeFront);
  EXPECT_TRUE(burning().heatSource);

  // The menu's last step: the front has moved on, the branch is wrapped in grey fumes from its
  // From end; then the first step: the fumes go.
  Command(ID_TIME_INDEX_LAST);
  EXPECT_EQ(view.Fire().State().timeIndex, last);
  EXPECT_TRUE(MenuEnabled(ID_TIME_INDEX_NEXT));
  EXPECT_GT(pixels("view3d-fire-last-step", 6, IsFumeGrey), 100);
  EXPECT_GT(burning().firePosition, 4 * along);
  SaveSnapshot(&Frame(), "view3d-fire-frame", SnapshotInset{window, &picture});
  Command(ID_TIME_INDEX_FIRST);
  EXPECT_EQ(pixels("view3d-fire-back-to-0", 40, IsFumeGrey), 0);
  EXPECT_EQ(pixels("view3d-fire-back-to-0", 40, IsFlame), 0);
  EXPECT_FALSE(burning().fire);

  // The bar's Play: the animation runs and every frame shows the next step, up to the last.
  auto* play = dynamic_cast<wxToggleButton*>(bar->FindWindow(WxId(IDC_RESULT_PLAY)));
  ASSERT_NE(play, nullptr);
  wxCommandEvent toggle(wxEVT_TOGGLEBUTTON, play->GetId());
  toggle.SetEventObject(play);
  play->ProcessWindowEvent(toggle);
  EXPECT_TRUE(view.FirePlayback());
  EXPECT_TRUE(view.Settings().animation);
  PumpUntil([&] { return view.Fire().State().timeIndex >= last; }, 60000);
  EXPECT_EQ(view.Fire().State().timeIndex, last);
  EXPECT_EQ(Frame().GetVisualResultTime(), last);
  Frame().UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_TRUE(play->GetValue());
  play->ProcessWindowEvent(toggle);
  EXPECT_FALSE(view.FirePlayback());

  // Played with the view on a page behind the schematic: the steps go on, up to the last.
  Command(ID_TIME_INDEX_FIRST);
  ASSERT_EQ(view.Fire().State().timeIndex, 0);
  ASSERT_NE(OpenSchematic(), nullptr);
  wxMDIChildFrame* schematicFrame = Frame().GetActiveChild();
  auto* visualFrame = dynamic_cast<wxMDIChildFrame*>(window->GetParent());
  ASSERT_NE(visualFrame, nullptr);
  visualFrame->Activate();
  ASSERT_TRUE(PumpUntil([&] { return window->IsShownOnScreen(); }));
  Settle();
  play->ProcessWindowEvent(toggle);
  ASSERT_TRUE(view.FirePlayback());
  schematicFrame->Activate();
  ASSERT_TRUE(PumpUntil([&] { return !window->IsShownOnScreen(); }));
  const int behindFrom = view.Fire().State().timeIndex;
  EXPECT_LT(behindFrom, last);
  PumpUntil([&] { return view.Fire().State().timeIndex >= last; }, 60000);
  EXPECT_EQ(view.Fire().State().timeIndex, last);
  EXPECT_FALSE(window->IsShownOnScreen());
  // Back in front, stopped from its bar.
  visualFrame->Activate();
  ASSERT_TRUE(PumpUntil([&] { return window->IsShownOnScreen(); }));
  play->ProcessWindowEvent(toggle);
  EXPECT_FALSE(view.FirePlayback());
}

// Model > Final Results loads the results of the step the time index names, in the schematic and
// in the 3-D view alike: chosen right after a run, step 0's; after the last step was browsed, the
// last step's.
TEST_F(VisualFireWindowTest, FinalResultsShowTheStepTheTimeIndexNames) {
  ASSERT_NE(RunFireOnMine(), 0);
  int last = 0;
  mine_->GetMiscInt("Max Time Index", last, false);
  ASSERT_GE(last, 2);
  // The branches whose average temperature in the last step differs from step 0's: the fire
  // warmed them.
  const int warmed = std::stoi(
      QueryText(*mine_->GetDatabase(),
                "SELECT count(*) FROM SorvaPhaseData AS a JOIN SorvaPhaseData AS b ON a.AirwayID ="
                " b.AirwayID WHERE a.[Time Index] = 0 AND b.[Time Index] = " +
                    FormatInt(last) + " AND abs(a.[Average Temp] - b.[Average Temp]) > 1"));
  ASSERT_GT(warmed, 0);

  // The schematic, Model > Final Results as a user chooses it.
  ui::CSchematicWindow* schematic = OpenSchematic();
  ASSERT_NE(schematic, nullptr);
  CSchematicView& plan = schematic->GetSchematicView();
  ASSERT_EQ(plan.Marks().fireResultMode, 0);
  // Chosen at step 0, the final results are those of step 0: the time index stays where it is.
  Command(ID_FIRE_RESULT_MODE2);
  EXPECT_EQ(plan.Marks().fireResultMode, 2);
  EXPECT_EQ(plan.Marks().timeIndex, 0);
  ExpectTheStep(plan.Branches(), 0, "schematic at step 0");
  // Browsed to the last step and chosen again: the last step's results.
  Command(ID_FIRE_RESULT_MODE1);
  Command(ID_TIME_INDEX_LAST);
  Command(ID_FIRE_RESULT_MODE2);
  EXPECT_EQ(plan.Marks().fireResultMode, 2);
  EXPECT_EQ(plan.Marks().timeIndex, last);
  ExpectTheStep(plan.Branches(), last, "schematic");
  // The airflow chosen in the bar's result-kind list: the status bar names it and the step.
  auto* kinds = dynamic_cast<wxChoice*>(
      Frame().GetSchematicResultBar().GetPanel()->FindWindow(WxId(IDC_RESULT_KIND)));
  ASSERT_NE(kinds, nullptr);
  ASSERT_GT(kinds->GetCount(), 3u);
  ChooseInList(*kinds, 3);
  EXPECT_EQ(plan.Settings().currentParam, ParamAirflow);
  Settle();
  EXPECT_EQ(Frame().GetStatusPaneText(1).utf8_string(),
            "Airflow (m³/s) TimeIndex : " + FormatInt(last));
  SaveSnapshot(&Frame(), "fire-schematic-final-results");

  // The 3-D view, the same.
  CVisualWindow* window = OpenVisual();
  ASSERT_NE(window, nullptr);
  CVisualView& view = window->GetVisualView();
  Command(ID_FIRE_RESULT_MODE1);
  Command(ID_TIME_INDEX_LAST);
  Command(ID_FIRE_RESULT_MODE2);
  EXPECT_EQ(view.Fire().State().fireResultMode, 2);
  EXPECT_EQ(view.Fire().State().timeIndex, last);
  ExpectTheStep(view.Branches(), last, "3-D view");
  Settle();
  const wxImage picture = Picture(*window, "view3d-fire-final-results-picture");
  SaveSnapshot(&Frame(), "view3d-fire-final-results", SnapshotInset{window, &picture});
}

// The schematic's status bar names the time index whenever it is above 0, in every result mode
// (from the Model menu or from the fire-result bar's mode list); the 3-D view, which names no
// parameter there, leaves the pane empty in every mode.
TEST_F(VisualFireWindowTest, TheStatusBarNamesTheTimeIndexWheneverItIsAboveZero) {
  ASSERT_NE(RunFireOnMine(), 0);
  int last = 0;
  mine_->GetMiscInt("Max Time Index", last, false);
  ASSERT_GE(last, 2);
  const struct {
    const char* road;
    bool schematic;
    bool byMenu;  // else the bar's mode list
    int step;     // browsed in the bar's time list
  } cases[] = {
      {"schematic, Model menu", true, true, last},
      {"schematic, mode list", true, false, last - 1},
      {"3-D view, Model menu", false, true, last},
      {"3-D view, mode list", false, false, last - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.road);
    if (c.schematic && OpenSchematic() == nullptr) FAIL() << "no schematic";
    if (!c.schematic && ActiveVisual() == nullptr && OpenVisual() == nullptr)
      FAIL() << "no 3-D view";
    CResultBar& bar = c.schematic ? Frame().GetSchematicResultBar() : Frame().GetVisualResultBar();
    auto* modes = dynamic_cast<wxChoice*>(bar.GetPanel()->FindWindow(WxId(IDC_RESULT_MODE)));
    auto* kinds = dynamic_cast<wxChoice*>(bar.GetPanel()->FindWindow(WxId(IDC_RESULT_KIND)));
    ASSERT_TRUE(modes != nullptr && kinds != nullptr && TimeList(bar) != nullptr);
    const auto choose = [&](int mode) {
      if (c.byMenu)
        Command(mode == 0   ? ID_FIRE_RESULT_MODE0
                : mode == 1 ? ID_FIRE_RESULT_MODE1
                            : ID_FIRE_RESULT_MODE2);
      else
        ChooseInList(*modes, mode);
      Settle();
    };
    // A step browsed, its branches named by the airway (the kind every mode keeps).
    choose(1);
    ChooseInList(*TimeList(bar), c.step);
    ChooseInList(*kinds, 1);
    Settle();
    const std::string step = "Airway TimeIndex : " + FormatInt(c.step);
    EXPECT_EQ(Frame().GetStatusPaneText(1).utf8_string(), c.schematic ? step : "");
    for (int mode : {0, 1, 2, 0}) {
      choose(mode);
      EXPECT_EQ(Frame().GetStatusPaneText(1).utf8_string(), c.schematic ? step : "")
          << "mode " << mode;
    }
    if (c.schematic && !c.byMenu)
      SaveSnapshot(&Frame(), "fire-schematic-status-back-in-fire-input");
  }
}

// Mended faults: after a run whose kernel stopped early, Final Results and both bars' time lists
// went on to the deck's last step, which has no rows (an empty picture); the bars said "s"
// beside times that count the listing's minutes.
TEST_F(VisualFireWindowTest, AfterARunThatStoppedEarlyFinalResultsShowedTheDecksEmptyLastStep) {
  ASSERT_NE(RunFireOnMineStoppingEarly(), 0);
  CDaoDatabase& db = *mine_->GetDatabase();
  int deckLast = 0, increment = 0;
  mine_->GetMiscInt("Max Time Index", deckLast, false);
  mine_->GetMiscInt("Sorva Time Incr", increment, false);
  const int last = std::stoi(QueryText(db, "SELECT max([Time Index]) FROM SorvaPhaseData"));
  ASSERT_GE(last, 2);
  ASSERT_LT(last, deckLast);
  // The time of the last step as the listing gave it ("120 MIN"), and its unit.
  const std::string where = " FROM SorvaPhaseData WHERE [Time Index] = " + FormatInt(last);
  const std::string units = QueryText(db, "SELECT min([Time Units])" + where);
  ASSERT_FALSE(units.empty());
  const std::string lastTime = FormatInt(last * increment) + " " + units;
  ASSERT_EQ(QueryText(db, "SELECT min([Elapsed Time]) || ' ' || min([Time Units])" + where),
            lastTime);

  // The schematic: the bar's last time is the last step read.
  ui::CSchematicWindow* schematic = OpenSchematic();
  ASSERT_NE(schematic, nullptr);
  CSchematicView& plan = schematic->GetSchematicView();
  Command(ID_FIRE_RESULT_MODE2);
  // The time index stays where it was, and the final results are that step's.
  EXPECT_EQ(plan.Marks().timeIndex, 0);
  ExpectTheStep(plan.Branches(), 0, "schematic, final results");
  SaveSnapshot(&Frame(), "fire-schematic-stopped-early-final-results");
  // A branch without a fume front in the step shown: Fume Front Data does nothing.
  const int airway =
      std::stoi(QueryText(db, "SELECT min(AirwayID) FROM SorvaPhaseData WHERE [Time Index] = " +
                                  FormatInt(plan.Marks().timeIndex) + " AND NOT [Is Fume Front]"));
  std::int32_t branch = 0;
  plan.Branches().ForEach([&](BranchRecord& record) {
    if (record.data.fireAirway_ == airway) branch = record.data.m_nBranchID;
  });
  ASSERT_GT(branch, 0);
  plan.SetCurrentItemsForTest(branch, -1);
  Pump();
  const std::size_t shown = shownDialogs.size();
  Command(ID_SHOW_FUME_FRONT);
  Pump();
  EXPECT_EQ(shownDialogs.size(), shown);

  CResultBar& plansBar = Frame().GetSchematicResultBar();
  Command(ID_FIRE_RESULT_MODE1);
  wxChoice* times = TimeList(plansBar);
  ASSERT_NE(times, nullptr);
  ASSERT_EQ(times->GetCount(), static_cast<unsigned>(last + 1));
  EXPECT_EQ(times->GetString(last).utf8_string() + " " + TimeUnit(plansBar), lastTime);
  Command(ID_TIME_INDEX_FIRST);
  Command(ID_TIME_INDEX_LAST);
  EXPECT_EQ(plan.Marks().timeIndex, last);
  EXPECT_EQ(times->GetSelection(), last);
  ExpectTheStep(plan.Branches(), last, "schematic, last time step");
  SaveSnapshot(&Frame(), "fire-schematic-stopped-early-last-step");

  // The 3-D view, the same.
  CVisualWindow* window = OpenVisual();
  ASSERT_NE(window, nullptr);
  CVisualView& view = window->GetVisualView();
  Command(ID_FIRE_RESULT_MODE2);
  EXPECT_EQ(view.Fire().State().timeIndex, 0);
  CResultBar& visualBar = Frame().GetVisualResultBar();
  Command(ID_FIRE_RESULT_MODE1);
  times = TimeList(visualBar);
  ASSERT_NE(times, nullptr);
  ASSERT_EQ(times->GetCount(), static_cast<unsigned>(last + 1));
  EXPECT_EQ(times->GetString(last).utf8_string() + " " + TimeUnit(visualBar), lastTime);
  Command(ID_TIME_INDEX_FIRST);
  Command(ID_TIME_INDEX_LAST);
  EXPECT_EQ(view.Fire().State().timeIndex, last);
  ExpectTheStep(view.Branches(), last, "3-D view, last time step");
  Settle();
  const wxImage picture = Picture(*window, "view3d-fire-stopped-early-picture");
  SaveSnapshot(&Frame(), "view3d-fire-stopped-early-last-step", SnapshotInset{window, &picture});
}

// Mended fault: after Model > Execute Simulation (F5) had run without a fault, the 3-D view's
// status bar went on saying "Results out of date" (the words the model-information form had left
// there), while Model Information said the results were current; and a change that made them
// out of date never showed there.
TEST_F(VisualFireWindowTest, TheStatusBarSaidResultsOutOfDateAfterASuccessfulRun) {
  mine_ = OpenMine();
  ASSERT_NE(mine_, nullptr);
  CVisualWindow* window = OpenVisual();
  ASSERT_NE(window, nullptr);
  CVisualView& view = window->GetVisualView();
  // The panes of the status bar that read the words, after the idle pass.
  const std::string outOfDate = "Results out of date";
  auto panesSaying = [&] {
    Settle();
    std::vector<int> panes;
    for (int pane = 0; pane < Frame().GetStatusPaneCount(); ++pane)
      if (Frame().GetStatusPaneText(pane).utf8_string() == outOfDate) panes.push_back(pane);
    return panes;
  };
  // The indicator's pane: the first of the last three.
  const std::vector<int> indicator{Frame().GetStatusPaneCount() - 3};
  ASSERT_GE(indicator[0], 1);
  // A model never run: out of date.
  ASSERT_NE(mine_->IsModifiedSinceSimulation(), 0);
  EXPECT_EQ(panesSaying(), indicator);

  // F5, the fans' notice answered.
  ASSERT_TRUE(CanChoose(ID_EXECUTE_SIMULATION));
  AnswerNextDialog(wxID_OK, "view3d-status-run-notice");
  Command(ID_EXECUTE_SIMULATION);
  ASSERT_EQ(mine_->IsModifiedSinceSimulation(), 0);
  ASSERT_EQ(ActiveVisual(), window);
  EXPECT_EQ(panesSaying(), std::vector<int>{});
  SaveSnapshot(&Frame(), "view3d-status-after-run");

  // A branch deleted from the view's branch menu: the results are out of date again.
  std::int32_t branch = -1;
  view.Branches().ForEach([&](BranchRecord& record) {
    if (branch < 0) branch = record.data.m_nBranchID;
  });
  ASSERT_GT(branch, 0);
  {
    VisualViewState state = view.State();
    state.pickedBranch = branch;
    view.SetState(state);
  }
  HandleNextDialog([](wxDialog& dialog) { PressButton(dialog, wxID_OK); },
                   "view3d-status-delete-branch");
  wxCommandEvent choose(wxEVT_MENU, WxId(ID_DELETE_BRANCHES));
  choose.SetEventObject(window);
  window->GetEventHandler()->ProcessEvent(choose);
  ASSERT_EQ(view.Branches().Find(branch), nullptr);
  ASSERT_NE(mine_->IsModifiedSinceSimulation(), 0);
  EXPECT_EQ(panesSaying(), indicator);
  SaveSnapshot(&Frame(), "view3d-status-after-edit");
}

// Each view, chosen as a user chooses it: Results by time step from the menu, Avg Temp in its
// bar's result-kind list, then Next from the menu up to step 5.
class VisualFireValuesWindowTest : public VisualFireWindowTest {
 protected:
  static wxChoice* KindList(CResultBar& bar) {
    return dynamic_cast<wxChoice*>(bar.GetPanel()->FindWindow(WxId(IDC_RESULT_KIND)));
  }
  void ShowAvgTempAtStep5(CResultBar& bar) {
    ASSERT_TRUE(CanChoose(ID_FIRE_RESULT_MODE1));
    Command(ID_FIRE_RESULT_MODE1);
    wxChoice* kinds = KindList(bar);
    ASSERT_NE(kinds, nullptr);
    ASSERT_GT(kinds->GetCount(), 4u);
    ChooseInList(*kinds, 4);
    for (int i = 0; i < 5; ++i) {
      ASSERT_TRUE(CanChoose(ID_TIME_INDEX_NEXT)) << "step " << i;
      Command(ID_TIME_INDEX_NEXT);
    }
    galv::test::Pump(100);
  }
  // How many branches of a view show an airflow other than their airflow of the solver (0 for a
  // branch without results), and the first of them.
  std::string OtherThanTheSolvers(const BranchRecordMap& records) {
    int other = 0;
    std::string first;
    records.ForEach([&](const BranchRecord& record) {
      const std::string quantity =
          QueryText(*mine_->GetDatabase(), "SELECT Quantity FROM BranchResults WHERE BranchID = " +
                                               FormatInt(record.data.m_nBranchID));
      const double solver = quantity.empty() ? 0.0 : std::stod(quantity);
      if (std::fabs(record.fire.airflow - solver) <= 1e-6 * std::max(1.0, std::fabs(solver)))
        return;
      if (other++ == 0)
        first = ", branch " + FormatInt(record.data.m_nBranchID) + " " +
                FormatRoundTrip(record.fire.airflow) + " for " + FormatRoundTrip(solver);
    });
    return other == 0 ? std::string() : FormatInt(other) + first;
  }
};

// Mended fault: a fire run made while both views showed Avg Temp at step 5 of the run before left
// "Fire input, Branches show: None" on their bars, while the schematic went on drawing the
// average temperatures of that step and the 3-D view 20.00. After the run each view shows what
// its bar says.
TEST_F(VisualFireValuesWindowTest, AfterARunTheViewsShowWhatTheirBarsSay) {
  ASSERT_NE(RunFireOnMine(), 0);
  ui::CSchematicWindow* schematic = OpenSchematic();
  ASSERT_NE(schematic, nullptr);
  CSchematicView& plan = schematic->GetSchematicView();
  ShowAvgTempAtStep5(Frame().GetSchematicResultBar());
  ASSERT_EQ(plan.Settings().currentParam, ParamAverageTemperature);
  ASSERT_EQ(plan.Marks().timeIndex, 5);
  CVisualWindow* window = OpenVisual();
  ASSERT_NE(window, nullptr);
  CVisualView& view = window->GetVisualView();
  ShowAvgTempAtStep5(Frame().GetVisualResultBar());
  ASSERT_EQ(view.Settings().currentParam, ParamAverageTemperature);
  ASSERT_EQ(view.Fire().State().timeIndex, 5);

  // Fire > Run Fire Simulation, the kernel stopping early.
  SetStandinKernelMode(modelFolder_, "quasi");
  AnswerNextDialog(wxID_OK);
  ASSERT_TRUE(CanChoose(ID_SORVA_RUN));
  Command(ID_SORVA_RUN);
  ASSERT_FALSE(shownDialogs.empty());
  ASSERT_EQ(shownDialogs.back().message.rfind("Sorva execution stopped early", 0), 0u)
      << shownDialogs.back().message;
  galv::test::Pump(200);
  for (CResultBar* bar : {&Frame().GetSchematicResultBar(), &Frame().GetVisualResultBar()}) {
    wxChoice* kinds = KindList(*bar);
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(kinds->GetStringSelection().utf8_string(), "None");
  }
  EXPECT_EQ(plan.Marks().fireResultMode, 0);
  EXPECT_EQ(plan.Settings().currentParam, ParamNone);
  EXPECT_EQ(view.Fire().State().fireResultMode, 0);
  EXPECT_EQ(view.Settings().currentParam, ParamNone);
  const wxImage picture = Picture(*window, "view3d-fire-after-run-none-picture");
  SaveSnapshot(&Frame(), "view3d-fire-after-run-none", SnapshotInset{window, &picture});
}

// Mended fault: after a fire run, a branch deleted from the 3-D view's branch menu, and the
// deletion undone from the Edit menu, left the fire input of the run's airways on the branches
// that took their numbers (beside the solver's airflows of the others) in both views. The
// run's airways are no longer the branches: every branch shows its own airflow of the solver.
TEST_F(VisualFireValuesWindowTest, AfterADeletionTheViewsShowNoFireInputOnOtherBranches) {
  ASSERT_NE(RunFireOnMine(), 0);
  ui::CSchematicWindow* schematic = OpenSchematic();
  ASSERT_NE(schematic, nullptr);
  CSchematicView& plan = schematic->GetSchematicView();
  CVisualWindow* window = OpenVisual();
  ASSERT_NE(window, nullptr);
  CVisualView& view = window->GetVisualView();
  // Fire input, Airflow in the 3-D view's bar; the schematic shows the same records.
  wxChoice* kinds = KindList(Frame().GetVisualResultBar());
  ASSERT_NE(kinds, nullptr);
  ChooseInList(*kinds, 3);
  ASSERT_EQ(view.Settings().currentParam, ParamAirflow);
  ASSERT_NE(OtherThanTheSolvers(view.Branches()), "") << "the fire input is the solver's";
  // The branch in the middle of the order, from the view's branch menu.
  const std::int32_t branch = static_cast<std::int32_t>(std::stol(QueryText(
      *mine_->GetDatabase(), "SELECT BranchID FROM BranchData ORDER BY [Row] LIMIT 1 OFFSET " +
                                 FormatInt(view.Branches().Size() / 2))));
  {
    VisualViewState state = view.State();
    state.pickedBranch = branch;
    view.SetState(state);
  }
  HandleNextDialog([](wxDialog& dialog) { PressButton(dialog, wxID_OK); },
                   "view3d-fire-delete-branch");
  wxCommandEvent choose(wxEVT_MENU, WxId(ID_DELETE_BRANCHES));
  choose.SetEventObject(window);
  window->GetEventHandler()->ProcessEvent(choose);
  galv::test::Pump(100);
  ASSERT_EQ(view.Branches().Find(branch), nullptr);
  EXPECT_EQ(OtherThanTheSolvers(view.Branches()), "");
  EXPECT_EQ(OtherThanTheSolvers(plan.Branches()), "");
  // Edit > Undo: the branch comes back under a new key.
  ASSERT_TRUE(CanChoose(ID_EDIT_UNDO));
  Command(ID_EDIT_UNDO);
  galv::test::Pump(100);
  EXPECT_EQ(view.Branches().Size(), plan.Branches().Size());
  EXPECT_EQ(OtherThanTheSolvers(view.Branches()), "");
  EXPECT_EQ(OtherThanTheSolvers(plan.Branches()), "");
  Picture(*window, "view3d-fire-input-after-undo");
}

}  // namespace
}  // namespace galv::test
