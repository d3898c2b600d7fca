// The schematic's display dialogs in the program's windows, opened from the schematic's menu as
// a user opens them, on a model file opened through File Open and simulated: each dialog shows
// with the view's settings (a picture of each), the colour-range grid's Tab and Enter, a new
// colour range changing the colour the schematic draws a branch in, and two parameters shown
// beside each airway in their colours.
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <wx/choice.h>
#include <wx/fontdlg.h>
#include <wx/modalhook.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/main_frame.h"
#include "document/galvwin_doc.h"
#include "document/library_area.h"
#include "document/model_tables.h"
#include "modeldb/junction_data_set.h"
#include "platform/resources/command_ids.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "schematic/colour_dialog_forms.h"
#include "schematic/display_dialog_forms.h"
#include "schematic/schematic_dialog_forms.h"
#include "schematic/schematic_display_strings.h"
#include "schematic/ui/color_ranges_dlg.h"
#include "schematic/ui/schematic_window.h"
#include "windowkit/child_frame.h"
#include "windowkit/color_table.h"
#include "windowkit/window_shell.h"
#include "tests/ui/editing_dialog_fixture.h"
#include "tests/ui/wx_test_support.h"
#include "tests/views_support/branch_test_model.h"

// Last: the window system's names would shadow others.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace galv::test {
namespace {

using ui::CSchematicWindow;
namespace sid = schematic_dialog_ids;

// The whole screen as the virtual display shows it (the toolkit's own dialogs keep their size
// from the program).
void SaveScreen(const std::string& name) {
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, root, &attributes);
  XImage* shot =
      XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  ASSERT_NE(shot, nullptr);
  wxImage image(attributes.width, attributes.height);
  for (int y = 0; y < attributes.height; ++y)
    for (int x = 0; x < attributes.width; ++x) {
      const unsigned long pixel = XGetPixel(shot, x, y);
      image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
  XDestroyImage(shot);
  XCloseDisplay(display);
  const std::filesystem::path folder = GALV_SCREENSHOT_DIR;
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(image.SaveFile((folder / (name + ".png")).string(), wxBITMAP_TYPE_PNG));
}

// The system's font chooser is no window of the program's own list of windows: it is caught as
// it opens, pictured and cancelled.
class FontChooserCloser : public wxModalDialogHook {
 public:
  FontChooserCloser() { Register(); }
  ~FontChooserCloser() override { Unregister(); }
  int shown = 0;
  // The font the chooser shows selected (its Select button is on only with one), as the toolkit
  // names it ("DejaVu Sans 8"); empty when none is.
  std::string selected;

 protected:
  int Enter(wxDialog* dialog) override {
    if (dynamic_cast<wxFontDialog*>(dialog) == nullptr) return wxID_NONE;
    ++shown;
    dialog->CallAfter([this, dialog] {
      Settle();
      SaveScreen("schematic-label-font-dialog");
      selected = ChooserFont(dialog->GetHandle());
      dialog->EndModal(wxID_CANCEL);
    });
    return wxID_NONE;
  }
  // The toolkit's own answer, looked up in the running program (the tests build without the
  // toolkit's headers).
  static std::string ChooserFont(void* chooser) {
    using GetFont = char* (*)(void*);
    using Free = void (*)(void*);
    auto getFont = reinterpret_cast<GetFont>(dlsym(RTLD_DEFAULT, "gtk_font_chooser_get_font"));
    auto release = reinterpret_cast<Free>(dlsym(RTLD_DEFAULT, "g_free"));
    if (getFont == nullptr || release == nullptr || chooser == nullptr) return "(no chooser)";
    char* font = getFont(chooser);
    const std::string name = font ? font : "";
    release(font);
    return name;
  }
  void Exit(wxDialog*) override {}
};

class SchematicDialogsTest : public EditingDialogTest {
 protected:
  // A metric model of a square loop in the plan, 400 by 300, its four airways of resistance 0.1
  // with a fan on the west side; the quantities up to 1000 m³/s drawn red. Saved, opened through
  // File Open, simulated, and its schematic opened from the menu with the quantities shown in
  // their colour ranges.
  CSchematicWindow* OpenLoop() {
    Start();  // the colour table the ranges name their colours from
    const std::filesystem::path path = dir_ / "loop.gmd";
    {
      BranchTestModel model;
      CGalvwinDoc& doc = model.doc();
      doc.GetDatabase()->Execute(
          "INSERT INTO [JunctionData] ([Junction Number], [X Coord], [Y Coord], [Z Coord],"
          " [GroupID], [Junction Flag], [Row]) VALUES (1, 0, 0, 0, -1, 7, 1),"
          " (2, 400, 0, 0, -1, 7, 2), (3, 400, 300, 0, -1, 7, 3), (4, 0, 300, 0, -1, 7, 4)");
      doc.Tables().GetJunctionDataSet()->Rescan();
      south_ = model.AddResistance(1, 2, 0.1);
      model.AddResistance(2, 3, 0.1);
      model.AddResistance(3, 4, 0.1);
      model.AddFan(model.AddResistance(4, 1, 0.1), 1.5);
      const double maxima[6] = {1000, 2000, 3000, 4000, 5000, 6000};
      const std::uint8_t colours[6] = {Index("Red"), 0, 0, 0, 0, 0};
      EXPECT_TRUE(doc.Libraries().OpenColorRanges2("Quantity", maxima, colours));
      EXPECT_TRUE(doc.OnSaveDocument(path));
    }
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    Command(ID_EXECUTE_SIMULATION);
    Command(ID_VIEW_SCHEMATIC);
    Settle();
    auto* frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    auto* window = frame ? dynamic_cast<CSchematicWindow*>(frame->GetView()) : nullptr;
    if (window != nullptr) {
      CSchematicView& view = window->GetSchematicView();
      view.Settings().currentParam = 0;
      view.Settings().colorMode = 1;
      view.ValuesChanged();
      Settle();
    }
    return window;
  }
  static std::uint8_t Index(const std::string& name) {
    return static_cast<std::uint8_t>(WindowShell().GetColorTable().GetColorIndex(name));
  }
  // The colour the window's picture has a quarter along the south airway (away from its text).
  static wxColour SouthColour(CSchematicWindow& window) {
    Settle();
    const DevicePoint at = window.GetSchematicView().Transform().ToDevice(100, 0);
    const wxImage picture = window.GetPicture().ConvertToImage();
    return wxColour(picture.GetRed(at.x, at.y), picture.GetGreen(at.x, at.y),
                    picture.GetBlue(at.x, at.y));
  }
  static wxColour TableColour(const std::string& name) {
    const COLORREF ref = WindowShell().GetColorTable().GetColorRefByName(name);
    return wxColour(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
  }
  // A key pressed on the grid as the user presses it, once the grid has the keyboard; handled
  // before the test goes on (the window system has delivered it, and the grid has done what it
  // does with it).
  static void Press(wxGrid& grid, int key, int modifiers = wxMOD_NONE) {
    ASSERT_TRUE(FocusOn(grid)) << "the grid did not get the keyboard";
    wxUIActionSimulator keys;
    keys.Char(key, modifiers);
    Settle();
  }
  static bool GridHasFocus(wxGrid& grid) {
    wxWindow* focus = wxWindow::FindFocus();
    return focus != nullptr && (focus == &grid || grid.IsDescendant(focus));
  }

  std::int32_t south_ = 0;
};

TEST_F(SchematicDialogsTest, EachDialogOpensFromTheSchematicsMenuWithTheViewsSettings) {
  CSchematicWindow* window = OpenLoop();
  ASSERT_NE(window, nullptr);
  CSchematicView& view = window->GetSchematicView();
  struct Case {
    unsigned command;
    const char* picture;
    std::function<void(wxDialog&)> check;
  };
  const Case cases[] = {
      {ID_JUNCTION_RANGE, "schematic-junction-range-dialog",
       [](wxDialog& d) { EXPECT_EQ(TextOf(d, sid::kMaximum), "10000"); }},
      {ID_LETTER_SIZE, "schematic-letter-size-dialog",
       [](wxDialog& d) { EXPECT_EQ(TextOf(d, sid::kScreenHeight), "10"); }},
      {ID_LABEL_POSITIONS, "schematic-label-positions-dialog",
       [](wxDialog& d) {
         EXPECT_TRUE(Control<wxRadioButton>(d, sid::kLegendPosition + 6)->GetValue());
         EXPECT_TRUE(Control<wxRadioButton>(d, sid::kTitlePosition + 1)->GetValue());
       }},
      {ID_LINE_HIGHLIGHT, "schematic-line-width-dialog",
       [](wxDialog& d) {
         EXPECT_EQ(TextOf(d, sid::kHighlightWidth), "2");
         EXPECT_TRUE(Control<wxRadioButton>(d, sid::kHighlightType)->GetValue());
       }},
      {ID_GRID_SETTINGS, "schematic-grid-dialog",
       [](wxDialog& d) {
         EXPECT_EQ(TextOf(d, sid::kXSpacing), "1000");
         EXPECT_FALSE(Control<wxTextCtrl>(d, sid::kXSpacing)->IsEnabled());
       }},
      {ID_BACKGROUND_COLORS, "schematic-background-colours-dialog",
       [](wxDialog& d) { EXPECT_EQ(Control<wxChoice>(d, sid::kBackground)->GetCount(), 5u); }},
      {ID_JUNCTION_COLORS, "schematic-junction-colours-dialog",
       [](wxDialog& d) { EXPECT_EQ(Control<wxChoice>(d, sid::kCriticalColor)->GetCount(), 16u); }},
      {ID_ZOOM_WINDOW, "schematic-zoom-window-dialog",
       [](wxDialog& d) {
         EXPECT_EQ(Control<wxStaticText>(d, sid::kSecondMinimumLabel)->GetLabel(), "Y:");
       }},
      {ID_COLOR_RANGE_QUANTITY, "schematic-colour-ranges-dialog",
       [](wxDialog& d) {
         auto& ranges = static_cast<CColorRangesDlg&>(d);
         EXPECT_EQ(ranges.Grid()->GetNumberRows(), 6);
         EXPECT_EQ(ranges.Grid()->GetCellValue(0, 0), "1000.00");
         EXPECT_EQ(ranges.Grid()->GetCellValue(0, 1), "Red");
       }},
      {ID_COLOR_RANGE_HEADLOSS, "schematic-colour-ranges-headloss-dialog", [](wxDialog&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    HandleNextDialog(
        [&c](wxDialog& dialog) {
          c.check(dialog);
          Picture(dialog, c.picture);
          Click(dialog, 2);
        },
        "");
    Command(c.command);
    Pump();
  }
  EXPECT_EQ(shownDialogs.size(), std::size(cases));
  // The system's font chooser for the default font of new labels.
  FontChooserCloser fonts;
  Command(ID_LABEL_FONT);
  Pump();
  EXPECT_EQ(fonts.shown, 1);
  // The labels' 8-point Arial, which the system lacks, used to open the chooser with nothing
  // selected and Select off: it opens on an installed face of the family at 8 points.
  EXPECT_FALSE(fonts.selected.empty());
  EXPECT_NE(fonts.selected.find(" 8"), std::string::npos) << fonts.selected;

  // OK stores: a new background, drawn at once.
  HandleNextDialog(
      [](wxDialog& dialog) {
        Choose(dialog, sid::kBackground, 4);
        Choose(dialog, sid::kForeground, 1);
        Picture(dialog, "schematic-background-colours-black-dialog");
        Click(dialog, 1);
      },
      "");
  Command(ID_BACKGROUND_COLORS);
  Pump();
  EXPECT_EQ(view.Settings().bgColor, 4);
  Settle();
  const wxImage picture = window->GetPicture().ConvertToImage();
  EXPECT_EQ(wxColour(picture.GetRed(3, 3), picture.GetGreen(3, 3), picture.GetBlue(3, 3)),
            *wxBLACK);
}

// The Drawing Grid dialog showed its origins and spacings without a unit: they are coordinates of
// the drawing, in the model's length unit, metres in a metric model and feet in an imperial one.
TEST_F(SchematicDialogsTest, TheDrawingGridNamesTheUnitOfItsOriginsAndSpacings) {
  ASSERT_NE(OpenLoop(), nullptr);
  const auto captions = [this](const std::string& picture) {
    std::vector<std::string> shown;
    HandleNextDialog(
        [&](wxDialog& dialog) {
          dialog.Layout();
          for (unsigned id : {sid::kOriginCaption, sid::kSpacingCaption})
            shown.push_back(Control<wxStaticText>(dialog, id)->GetLabel().utf8_string());
          for (const std::string& cut : TextsCutShort(dialog)) ADD_FAILURE() << cut;
          Picture(dialog, picture);
          Click(dialog, 2);
        },
        "");
    Command(ID_GRID_SETTINGS);
    Pump();
    return shown;
  };
  EXPECT_EQ(captions("schematic-grid-dialog-metric"),
            (std::vector<std::string>{"Origin (m)", "Spacing (m)"}));
  // An imperial model's schematic.
  files_.openAnswers.push_back(ModelFile("imperial.gmd"));
  Command(ID_FILE_OPEN);
  Command(ID_VIEW_SCHEMATIC);
  Pump();
  EXPECT_EQ(captions("schematic-grid-dialog-imperial"),
            (std::vector<std::string>{"Origin (ft)", "Spacing (ft)"}));
}

TEST_F(SchematicDialogsTest, TabAndEnterMoveThroughTheColourRangeGrid) {
  CSchematicWindow* window = OpenLoop();
  ASSERT_NE(window, nullptr);
  HandleNextDialog(
      [](wxDialog& dialog) {
        wxGrid& grid = *static_cast<CColorRangesDlg&>(dialog).Grid();
        auto at = [&grid] {
          return std::make_pair(grid.GetGridCursorRow(), grid.GetGridCursorCol());
        };
        EXPECT_EQ(at(), std::make_pair(0, 0));
        Press(grid, WXK_TAB);
        EXPECT_EQ(at(), std::make_pair(0, 1));
        Press(grid, WXK_RETURN);
        EXPECT_EQ(at(), std::make_pair(0, 2));
        Press(grid, WXK_TAB);
        EXPECT_EQ(at(), std::make_pair(1, 0));
        Press(grid, WXK_TAB, wxMOD_SHIFT);
        EXPECT_EQ(at(), std::make_pair(0, 2));
        // Typed into a threshold, Tab stores it and moves on.
        grid.SetGridCursor(2, 0);
        ASSERT_TRUE(FocusOn(grid)) << "the grid did not get the keyboard";
        wxUIActionSimulator keys;
        keys.Text("25");
        Settle();
        EXPECT_TRUE(grid.IsCellEditControlShown());
        keys.Char(WXK_TAB);
        Settle();
        EXPECT_EQ(grid.GetCellValue(2, 0), "25.00");
        EXPECT_EQ(at(), std::make_pair(2, 1));
        // At the last cell Enter stays in the grid and Tab leaves it for the buttons.
        grid.SetGridCursor(5, 2);
        Press(grid, WXK_RETURN);
        EXPECT_TRUE(GridHasFocus(grid));
        EXPECT_EQ(at(), std::make_pair(5, 2));
        Press(grid, WXK_TAB);
        EXPECT_FALSE(GridHasFocus(grid));
        Picture(dialog, "schematic-colour-ranges-after-keys");
        Click(dialog, 1);
      },
      "");
  Command(ID_COLOR_RANGE_QUANTITY);
  Pump();
  std::array<double, 6> maxima{};
  std::array<std::uint8_t, 6> colours{};
  auto* doc = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  ASSERT_NE(doc, nullptr);
  ASSERT_TRUE(doc->Libraries().OpenColorRanges("Quantity", maxima, colours));
  EXPECT_EQ(maxima[0], 25.0);  // sorted by the model: the new threshold first
}

// Mended fault: a colour name typed into a colour cell of Colour Ranges was dropped without a
// word, the cell keeping its colour. A name of the list is taken (whatever its capitals); any
// other is refused with a message naming it, the editor staying on the text typed.
TEST_F(SchematicDialogsTest, AColourNameTypedIntoTheColourCellIsTakenOrRefusedWithAWord) {
  CSchematicWindow* window = OpenLoop();
  ASSERT_NE(window, nullptr);
  std::string taken, cellAfterRefusal, editorAfterRefusal;
  bool editorOpen = false;
  HandleNextDialog(
      [&](wxDialog& dialog) {
        auto& ranges = static_cast<CColorRangesDlg&>(dialog);
        ui::CKTRGridWindow& grid = *ranges.Grid();
        // The name typed into the row's colour cell, as the cell's editor shows it, and Tab.
        const auto typeInto = [&grid](int row, const char* text) {
          ASSERT_TRUE(FocusOn(grid)) << "the grid did not get the keyboard";
          grid.SetGridCursor(row, 1);
          Settle();
          wxUIActionSimulator keys;
          keys.Text(text);
          EXPECT_TRUE(PumpUntil([&] {
            return grid.IsCellEditControlShown() && grid.GetEditText() == text;
          })) << "the cell's editor does not show "
              << text;
          keys.Char(WXK_TAB);
          Settle();
        };
        typeInto(1, "blue");
        PumpUntil([&] { return grid.GetCellValue(1, 1) == "Blue"; });
        taken = grid.GetCellValue(1, 1).utf8_string();
        // The refusal's message shows once this handler has returned.
        dialog.CallAfter([&, typeInto] {
          typeInto(2, "Mauve");
          // Looked at once the message has been answered and the editor is back on the text.
          PumpUntil([&] { return shownDialogs.size() >= 2 && grid.IsCellEditControlShown(); });
          Settle();
          cellAfterRefusal = grid.GetCellValue(2, 1).utf8_string();
          editorOpen = grid.IsCellEditControlShown();
          if (editorOpen) editorAfterRefusal = grid.GetEditText();
          Picture(dialog, "schematic-colour-ranges-typed-names");
          Click(dialog, 2);
        });
      },
      "");
  AnswerNextDialog(wxID_OK, "schematic-colour-ranges-name-refused");
  Command(ID_COLOR_RANGE_QUANTITY);
  Pump();
  EXPECT_EQ(taken, "Blue");
  ASSERT_EQ(shownDialogs.size(), 2u) << "no word on a name of no colour";
  EXPECT_NE(shownDialogs.back().message.find("Mauve"), std::string::npos)
      << shownDialogs.back().message;
  EXPECT_NE(cellAfterRefusal, "Mauve");
  EXPECT_TRUE(editorOpen);
  EXPECT_EQ(editorAfterRefusal, "Mauve");
}

TEST_F(SchematicDialogsTest, ANewColourRangeChangesTheColourTheBranchIsDrawnIn) {
  CSchematicWindow* window = OpenLoop();
  ASSERT_NE(window, nullptr);
  SaveSnapshot(&Frame(), "schematic-colour-range-before");
  ASSERT_EQ(SouthColour(*window), TableColour("Red"));
  HandleNextDialog(
      [](wxDialog& dialog) {
        auto& ranges = static_cast<CColorRangesDlg&>(dialog);
        ui::CKTRGridWindow& grid = *ranges.Grid();
        grid.SetCurrentCell(1, 2);
        grid.EnableCellEditControl();
        grid.SetEditText("Blue");
        ASSERT_TRUE(ranges.RangesGrid().CommitCurrentCell());
        // The row's sample shows the new colour at once.
        EXPECT_EQ(grid.GetCellBackgroundColour(0, 2), TableColour("Blue"));
        Picture(dialog, "schematic-colour-ranges-blue");
        Click(dialog, 1);
      },
      "");
  Command(ID_COLOR_RANGE_QUANTITY);
  Pump();
  EXPECT_EQ(SouthColour(*window), TableColour("Blue"));
  SaveSnapshot(&Frame(), "schematic-colour-range-after");
}

TEST_F(SchematicDialogsTest, TwoParametersChosenFromTheMenuShowBesideEachAirway) {
  CSchematicWindow* window = OpenLoop();
  ASSERT_NE(window, nullptr);
  CSchematicView& view = window->GetSchematicView();
  Command(ID_COLOR_MODE0);  // black airways: the only colours left are the two values'
  auto ticked = [this] {
    MenuFrame().UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxMenuItem* item = MenuFrame().GetMenuBar()->FindItem(WxId(ID_SHOW_DUAL_PARAMETERS));
    return item != nullptr && item->IsChecked();
  };
  EXPECT_FALSE(ticked());
  HandleNextDialog(
      [](wxDialog& dialog) {
        // The model's first choice: quantity in black and velocity in red.
        auto* first = Control<wxChoice>(dialog, sid::kParameter1);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetCount(), 10u);
        EXPECT_EQ(first->GetStringSelection(), "Quantity");
        EXPECT_EQ(Control<wxChoice>(dialog, sid::kParameter2)->GetStringSelection(), "Velocity");
        EXPECT_EQ(Control<wxChoice>(dialog, sid::kColor2)->GetCount(), 16u);
        EXPECT_EQ(Control<wxChoice>(dialog, sid::kColor2)->GetStringSelection(), "Red");
        Choose(dialog, sid::kParameter2, 3);  // pressure drop
        Choose(dialog, sid::kColor1, Index("Blue"));
        Picture(dialog, "schematic-two-parameters-dialog");
        Click(dialog, 1);
      },
      "");
  Command(ID_SHOW_DUAL_PARAMETERS);
  Pump();
  ASSERT_EQ(view.Settings().currentParam, 11);
  EXPECT_EQ(view.Settings().dualParam2, 2);
  EXPECT_TRUE(ticked());
  EXPECT_EQ(Frame().GetStatusPaneText(1).utf8_string(), LoadResString(IDS_STATUS_DUAL_PARAMETERS));
  auto* doc = dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  ASSERT_NE(doc, nullptr);
  int stored = -1;
  EXPECT_TRUE(doc->GetMiscInt("DualParam2", stored, false));
  EXPECT_EQ(stored, 3);
  // The quantities in blue above each airway's middle, the pressure drops in red below it.
  Settle();
  // The letters are smoothed: a pixel counts as blue or red when that channel stands clearly
  // above the other two.
  const wxImage picture = window->GetPicture().ConvertToImage();
  int blue = 0, red = 0;
  for (int y = 0; y < picture.GetHeight(); ++y)
    for (int x = 0; x < picture.GetWidth(); ++x) {
      const int r = picture.GetRed(x, y), g = picture.GetGreen(x, y), b = picture.GetBlue(x, y);
      blue += b - std::max(r, g) > 100 ? 1 : 0;
      red += r - std::max(g, b) > 100 ? 1 : 0;
    }
  EXPECT_GT(blue, 50) << "no quantity drawn";
  EXPECT_GT(red, 50) << "no pressure drop drawn";
  SaveSnapshot(&Frame(), "schematic-two-parameters");

  // Chosen again and cancelled: the two parameters stay.
  HandleNextDialog(
      [](wxDialog& dialog) {
        EXPECT_EQ(Control<wxChoice>(dialog, sid::kParameter2)->GetStringSelection(),
                  "Pressure Drop");
        EXPECT_EQ(Control<wxChoice>(dialog, sid::kColor1)->GetStringSelection(), "Blue");
        Click(dialog, 2);
      },
      "");
  Command(ID_SHOW_DUAL_PARAMETERS);
  Pump();
  EXPECT_EQ(view.Settings().currentParam, 11);
  EXPECT_TRUE(ticked());
}

}  // namespace
}  // namespace galv::test
