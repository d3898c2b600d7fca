// The schematic's drawing in the program's window, on a model file opened through File Open and
// simulated from the menu: what the window's picture shows (the background, a branch in its
// colour range's colour, the text along a branch at 45 degrees, the figures), the overlay of a
// drag, the print preview and the printed page (everything printed after the view's zoom to the
// network), and Edit > Copy.
#include <cmath>
#include <filesystem>
#include <string>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/print.h>
#include <wx/textctrl.h>

#include "windowkit/child_frame.h"
#include "app/main_frame.h"
#include "document/fan_area.h"
#include "document/galvwin_doc.h"
#include "document/library_area.h"
#include "document/model_tables.h"
#include "modeldb/color_ranges_set.h"
#include "modeldb/junction_data_set.h"
#include "platform/text/number_text.h"
#include "platform/resources/command_ids.h"
#include "schematic/schematic_overlay.h"
#include "schematic/ui/schematic_picture.h"
#include "schematic/ui/schematic_printout.h"
#include "schematic/ui/schematic_window.h"
#include "schematic/ui/text_bitmap_cache.h"
#include "schematic/ui/wx_schematic_canvas.h"
#include "tests/ui/picture_pixels.h"
#include "tests/ui/print_to_file.h"
#include "tests/ui/table_window_test.h"
#include "tests/ui/wx_test_support.h"
#include "tests/views_support/branch_test_model.h"
#include "windowkit/wx_ids.h"

namespace galv::test {
namespace {

using ui::CSchematicWindow;

struct Colour {
  int r, g, b;
};

Colour PixelAt(const wxImage& image, int x, int y) {
  return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

bool Is(const Colour& c, int r, int g, int b) { return c.r == r && c.g == g && c.b == b; }

// How many pixels within the rectangle differ from the colour.
int InkIn(const wxImage& image, const wxRect& rect, Colour background) {
  int ink = 0;
  for (int y = std::max(rect.GetTop(), 0); y <= std::min(rect.GetBottom(), image.GetHeight() - 1);
       ++y)
    for (int x = std::max(rect.GetLeft(), 0); x <= std::min(rect.GetRight(), image.GetWidth() - 1);
         ++x)
      ink += !Is(PixelAt(image, x, y), background.r, background.g, background.b);
  return ink;
}

// How many pixels of the image (within the rectangle, when given) have exactly the colour.
int CountColour(const wxImage& image, Colour colour, wxRect within = wxRect()) {
  if (within.IsEmpty()) within = wxRect(image.GetSize());
  within.Intersect(wxRect(image.GetSize()));
  int count = 0;
  for (int y = within.GetTop(); y <= within.GetBottom(); ++y)
    for (int x = within.GetLeft(); x <= within.GetRight(); ++x)
      count += Is(PixelAt(image, x, y), colour.r, colour.g, colour.b);
  return count;
}

// The page the printout of File > Print draws, taken through the print protocol as the
// printer takes it: A4 at 100 pixels an inch, in colour; the window shown.
wxBitmap PrintedPage(CSchematicView& view) {
  const wxSize size(827, 1169);
  wxBitmap page(size, 24);
  wxMemoryDC dc(page);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  ui::SchematicPrintout printout(view, true);
  printout.SetDC(&dc);
  printout.SetPPIScreen(100, 100);
  printout.SetPPIPrinter(100, 100);
  printout.SetPageSizePixels(size.GetWidth(), size.GetHeight());
  printout.SetPaperRectPixels(wxRect(size));
  printout.SetPageSizeMM(210, 297);
  printout.OnPreparePrinting();
  printout.OnBeginPrinting();
  EXPECT_TRUE(printout.OnBeginDocument(1, 1));
  EXPECT_TRUE(printout.HasPage(1));
  EXPECT_FALSE(printout.HasPage(2));
  EXPECT_TRUE(printout.OnPrintPage(1));
  printout.OnEndDocument();
  printout.OnEndPrinting();
  dc.SelectObject(wxNullBitmap);
  return page;
}

void SavePicture(const wxBitmap& picture, const std::string& name) {
  const std::filesystem::path folder = GALV_SCREENSHOT_DIR;
  std::filesystem::create_directories(folder);
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
  EXPECT_TRUE(picture.SaveFile((folder / (name + ".png")).string(), wxBITMAP_TYPE_PNG));
}

class SchematicDrawingTest : public TableWindowTest {
 protected:
  // A metric mine in a dipping orebody: an intake shaft from the surface (1) down to the
  // first level (2), drifts down the dip east (2-3-4) and north (3-5, 4-6, 5-6), one at 45
  // degrees in the plan (2-5), a return shaft up (6-7) and a surface airway (7-8-1) with the
  // main fan back to the intake. A door, a wall, a curtain and a regulator in the drifts, a
  // label. Saved, opened through File Open.
  CGalvwinDoc* OpenMine() {
    const std::filesystem::path path = dir_ / "drawn.gmd";
    {
      BranchTestModel model;
      CGalvwinDoc& doc = model.doc();
      std::string rows;
      auto add = [&](int number, double x, double y, double z) {
        rows += std::string(rows.empty() ? "" : ", ") + "(" + FormatInt(number) + ", " +
                FormatRoundTrip(x) + ", " + FormatRoundTrip(y) + ", " + FormatRoundTrip(z) +
                ", -1, 7, " + FormatInt(number) + ")";
      };
      add(1, -100, -80, 0);
      add(2, 0, 0, -100);
      add(3, 200, 0, -120);
      add(4, 400, 0, -140);
      add(5, 200, 200, -280);
      add(6, 400, 200, -300);
      add(7, 460, 330, 0);
      add(8, -200, 330, 20);
      doc.GetDatabase()->Execute(
          "INSERT INTO [JunctionData] ([Junction Number], [X Coord], [Y Coord], [Z Coord],"
          " [GroupID], [Junction Flag], [Row]) VALUES " +
          rows);
      doc.Tables().GetJunctionDataSet()->Rescan();
      intake = model.AddResistance(1, 2, 0.05);
      east1 = model.AddResistance(2, 3, 0.2);
      east2 = model.AddResistance(3, 4, 0.2);
      diagonal = model.AddResistance(2, 5, 0.3);
      north1 = model.AddResistance(3, 5, 0.4);
      north2 = model.AddResistance(4, 6, 0.4);
      top = model.AddResistance(5, 6, 0.2);
      returnShaft = model.AddResistance(6, 7, 0.05);
      surface = model.AddResistance(7, 8, 0.01);
      back = model.AddResistance(8, 1, 0.01);
      model.AddFan(surface, 1.5);
      auto symbol = [&](std::int32_t branch, int value) {
        doc.GetDatabase()->Execute("UPDATE BranchData SET Symbol = " + FormatInt(value) +
                                   " WHERE BranchID = " + FormatInt(branch));
      };
      symbol(north1, 1);    // door
      symbol(north2, 3);    // wall
      symbol(east2, 5);     // curtain
      symbol(diagonal, 6);  // regulator
      // A fixed quantity of 60 m3/s on the way back to the intake: the run finds its regulator.
      EXPECT_GT(doc.Fans().AddFixedQToBranch(back, 0), 0);
      doc.GetDatabase()->Execute("UPDATE FixedQData SET [Fixed Quantity] = 60");
      doc.GetDatabase()->Execute(
          "INSERT INTO LabelData ([Label Text], GroupID, View, StartX, StartY, Color,"
          " FontHeight, FontWeight, FontFaceName) VALUES ('Main level', 0, 0, 250, 110, 255, 10,"
          " 700, 'Arial')");
      // Colour ranges of the quantity: up to 10, 20, 30 ... in colours 3 (red), 9, 5, 7, 8, 2.
      const double maxima[6] = {10, 20, 30, 40, 50, 60};
      const std::uint8_t colours[6] = {3, 9, 5, 7, 8, 2};
      EXPECT_TRUE(doc.Libraries().OpenColorRanges2("Quantity", maxima, colours));
      EXPECT_TRUE(doc.OnSaveDocument(path));
    }
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    return dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  }
  CSchematicWindow* OpenSchematic() {
    Command(ID_EXECUTE_SIMULATION);
    Pump();
    EXPECT_TRUE(MenuEnabled(ID_VIEW_SCHEMATIC));
    Command(ID_VIEW_SCHEMATIC);
    Settle();
    auto* frame = dynamic_cast<CChildFrame*>(Frame().GetActiveChild());
    return frame ? dynamic_cast<CSchematicWindow*>(frame->GetView()) : nullptr;
  }
  // The program started on the mine with its schematic open; quantities: showing the
  // quantities in their colour ranges with their values.
  CSchematicWindow* StartOnTheMine(bool quantities) {
    Start();
    openModel = OpenMine();
    if (openModel == nullptr) return nullptr;
    CSchematicWindow* window = OpenSchematic();
    if (window != nullptr && quantities) Show(window->GetSchematicView(), 0, 1);
    return window;
  }
  // Shows a parameter in a colour mode, as the display commands do.
  static void Show(CSchematicView& view, int parameter, int colourMode) {
    view.Settings().currentParam = parameter;
    view.Settings().colorMode = static_cast<std::uint8_t>(colourMode);
    view.ValuesChanged();
  }

  CGalvwinDoc* openModel = nullptr;  // the mine as File Open opened it
  std::int32_t intake = 0, east1 = 0, east2 = 0, diagonal = 0, north1 = 0, north2 = 0, top = 0,
               returnShaft = 0, surface = 0, back = 0;
};

TEST_F(SchematicDrawingTest, ThePictureShowsTheBackgroundTheRangeColourAndTextAlongTheBranch) {
  // The quantities in their colour ranges, with their values.
  CSchematicWindow* window = StartOnTheMine(true);
  ASSERT_NE(window, nullptr);
  CSchematicView& view = window->GetSchematicView();
  Settle();
  const wxImage plan = window->GetPicture().ConvertToImage();
  ASSERT_EQ(plan.GetSize(), window->GetClientSize());
  SavePicture(window->GetPicture(), "schematic-drawing-plan-picture");
  SaveSnapshot(&Frame(), "schematic-drawing-plan");
  const WorldTransform map = view.Transform();

  // 1. The background: white by default, a corner far from the network.
  EXPECT_TRUE(Is(PixelAt(plan, 3, 3), 255, 255, 255));
  // 2. The drift from 3 to 4 carries between 20 and 30 m3/s: the third range (up to 30),
  //    colour 5 (lime).
  const BranchRecord* drift = view.Branches().Find(east2);
  ASSERT_NE(drift, nullptr);
  EXPECT_EQ(drift->view.valueText, FormatFixed(std::fabs(drift->data.m_dQuantity), 2));
  EXPECT_GT(Atof(drift->view.valueText), 20.0);
  EXPECT_LE(Atof(drift->view.valueText), 30.0);
  const DevicePoint onDrift = map.ToDevice(240, 0);
  const Colour driftPixel = PixelAt(plan, onDrift.x, onDrift.y);
  EXPECT_TRUE(Is(driftPixel, 0, 255, 0))
      << driftPixel.r << "," << driftPixel.g << "," << driftPixel.b;
  // 3. The text of the drift at 45 degrees (2 at (0, 0) to 5 at (200, 200)) starts at its
  //    midpoint and runs up to the right along it: its grey ink lies there, none down-left.
  const DevicePoint mid = map.ToDevice(100, 100);
  auto textInk = [&](int x0, int y0, int x1, int y1, double* sumX, double* sumY) {
    int ink = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const Colour c = PixelAt(plan, x, y);
        if (c.r == c.g && c.g == c.b && c.r < 160) {
          ++ink;
          if (sumX != nullptr) *sumX += x - mid.x, *sumY += y - mid.y;
        }
      }
    return ink;
  };
  double sumX = 0.0, sumY = 0.0;
  const int upRight = textInk(mid.x, mid.y - 45, mid.x + 45, mid.y + 12, &sumX, &sumY);
  const int downLeft = textInk(mid.x - 45, mid.y + 2, mid.x - 2, mid.y + 45, nullptr, nullptr);
  EXPECT_GT(upRight, 25);
  EXPECT_EQ(downLeft, 0);
  // The ink's centre lies along the branch: up and to the right, near 45 degrees (the text's
  // body hangs a little below its line).
  const double angle = std::atan2(-sumY, sumX) * 180.0 / M_PI;
  EXPECT_GT(angle, 20.0);
  EXPECT_LT(angle, 50.0);

  // 4. Each background colour of the settings.
  struct Background {
    int setting;
    Colour colour;
  };
  for (const Background& b :
       {Background{1, {192, 192, 192}}, Background{2, {112, 112, 112}}, Background{3, {80, 80, 80}},
        Background{4, {0, 0, 0}}, Background{0, {255, 255, 255}}}) {
    view.Settings().bgColor = b.setting;
    view.Redraw();
    const Colour corner = PixelAt(window->GetPicture().ConvertToImage(), 3, 3);
    EXPECT_TRUE(Is(corner, b.colour.r, b.colour.g, b.colour.b)) << "BGColor " << b.setting;
  }

  // 5. The long section: the levels and the winzes down the dip, each text apart.
  Command(ID_AXIS_LONG);
  Settle();
  SavePicture(window->GetPicture(), "schematic-drawing-long-section-picture");
  SaveSnapshot(&Frame(), "schematic-drawing-long-section");
}

// A paint whose texts the cache lacks keeps their places among the lines, makes those texts
// together on one sheet and then draws everything in order: its picture is that of the same
// paint with every text cached, and of a cache that made each text alone. Lines drawn after a
// text lie over it; a text on the shared sheet holds only what lies in its own box, whatever its
// neighbours' glyphs (italic, turned) reach.
TEST(SchematicTextCache, APaintWithItsTextsMissingIsThePaintWithThemCached) {
  EnsureWxStarted();
  struct Drawn {
    DevicePoint at;
    std::string text;
    CanvasFont font;
    Colorref colour;
  };
  std::vector<Drawn> drawn;
  for (int i = 0; i < 12; ++i) {
    CanvasFont font;
    font.pixelHeight = 14;
    font.angle = i * 300 + (i % 4 == 0 ? 1 : 17);  // quarter turns among them
    font.italic = i % 3 == 0;
    drawn.push_back({{30 + 16 * i, 50 + 6 * i},
                     "W" + std::to_string(1000 + 37 * i) + "f",
                     font,
                     i % 2 == 1 ? Rgb(200, 0, 0) : Rgb(0, 0, 0)});
  }
  auto paint = [&](ui::TextBitmapCache& texts) {
    wxBitmap picture(260, 180, 24);
    {
      wxMemoryDC dc(picture);
      ui::WxSchematicCanvas canvas(dc, DeviceRect{0, 0, 260, 180}, CanvasDevice{}, &texts);
      texts.BeginFrame();
      canvas.Clear(Rgb(255, 255, 255));
      canvas.SetPen(Rgb(0, 0, 255), 1, PenStyle::Solid);
      canvas.Line({0, 90}, {260, 90});  // before any text
      for (const Drawn& d : drawn) {
        canvas.SetFont(d.font);
        canvas.SetTextColour(d.colour);
        canvas.Text(d.at, d.text, AlignLeft | AlignTop);
        canvas.SetPen(Rgb(0, 160, 0), 2, PenStyle::Solid);
        canvas.Line({d.at.x - 4, 20}, {d.at.x + 6, 170});  // across the text
      }
      texts.EndFrame();
    }
    return picture.ConvertToImage();
  };
  ui::TextBitmapCache texts;
  const wxImage missing = paint(texts);
  SavePicture(wxBitmap(missing), "schematic-texts-made-together");
  EXPECT_EQ(texts.Size(), drawn.size());
  EXPECT_EQ(DifferingPixels(missing, paint(texts)), 0);
  ui::TextBitmapCache alone;
  for (const Drawn& d : drawn) EXPECT_NE(alone.Text(d.text, d.font, d.colour), nullptr);
  EXPECT_EQ(DifferingPixels(missing, paint(alone)), 0);
  // The texts are drawn: ink of both colours (smoothed) beside the lines.
  int black = 0, red = 0;
  for (int y = 0; y < missing.GetHeight(); ++y)
    for (int x = 0; x < missing.GetWidth(); ++x) {
      const Colour c = PixelAt(missing, x, y);
      black += c.r < 100 && c.g < 100 && c.b < 100;
      red += c.r > 150 && c.g < 100 && c.b < 100;
    }
  EXPECT_GT(black, 40);
  EXPECT_GT(red, 40);
}

// Texts a cache whose budget is spent cannot take are drawn as text by the toolkit, each in its
// font and colour and in its turn among the lines written straight into the pixels: the picture
// is that of the same paint without a cache, and the paint measures in the font it set after
// them.
TEST(SchematicTextCache, TextsTheCacheCannotTakeAreDrawnAsTextInTheirTurn) {
  EnsureWxStarted();
  CanvasFont level;
  level.pixelHeight = 14;
  CanvasFont turned = level;
  turned.pixelHeight = 18;
  turned.angle = 900;
  DevicePoint measured{};
  auto paint = [&](ui::TextBitmapCache* texts) {
    wxBitmap picture(200, 140, 24);
    {
      wxMemoryDC dc(picture);
      ui::WxSchematicCanvas canvas(dc, DeviceRect{0, 0, 200, 140}, CanvasDevice{}, texts);
      if (texts != nullptr) texts->BeginFrame();
      canvas.Clear(Rgb(255, 255, 255));
      canvas.SetFont(level);
      canvas.SetTextColour(Rgb(0, 0, 0));
      canvas.Text({10, 10}, "W1234 level", AlignLeft | AlignTop);
      canvas.SetFont(turned);
      canvas.SetTextColour(Rgb(200, 0, 0));
      canvas.Text({120, 120}, "W77 up", AlignLeft | AlignBottom);
      canvas.SetPen(Rgb(0, 0, 255), 1, PenStyle::Solid);
      canvas.Line({0, 17}, {200, 17});    // across the level text
      canvas.Line({127, 0}, {127, 140});  // across the turned one
      // The toolkit's own figure: what was gathered is drawn first.
      canvas.SetFont(level);
      canvas.SetBrush(Rgb(0, 160, 0));
      canvas.Rectangle({150, 10, 170, 30});
      measured = canvas.TextExtent("W1234 level");
      canvas.SetTextColour(Rgb(0, 0, 0));
      canvas.Text({10, 100}, "W9 after", AlignLeft | AlignTop);
      canvas.Line({0, 106}, {100, 106});
    }
    if (texts != nullptr) texts->EndFrame();
    return picture.ConvertToImage();
  };
  const wxImage expected = paint(nullptr);
  const DevicePoint withoutCache = measured;
  // A cache past its budget of one pixel (the end of the paint lets its text go).
  ui::TextBitmapCache spent(1);
  ASSERT_NE(spent.Text("0", level, Rgb(0, 0, 0)), nullptr);
  const wxImage drawn = paint(&spent);
  SavePicture(wxBitmap(drawn), "schematic-texts-past-the-budget");
  EXPECT_EQ(spent.Size(), 0u);
  EXPECT_EQ(DifferingPixels(drawn, expected), 0);
  EXPECT_EQ(measured.x, withoutCache.x);
  EXPECT_EQ(measured.y, withoutCache.y);
  // The texts are there, the level ones black and the turned one red, under the lines drawn
  // after them.
  EXPECT_GT(InkIn(drawn, wxRect(10, 10, 60, 6), {255, 255, 255}), 20);
  EXPECT_GT(InkIn(drawn, wxRect(10, 100, 40, 6), {255, 255, 255}), 20);
  int red = 0;
  for (int y = 60; y < 120; ++y)
    for (int x = 100; x < 126; ++x) {
      const Colour c = PixelAt(drawn, x, y);
      red += c.r > 150 && c.g < 100 && c.b < 100;
    }
  EXPECT_GT(red, 20);
  EXPECT_TRUE(Is(PixelAt(drawn, 30, 17), 0, 0, 255));
  EXPECT_TRUE(Is(PixelAt(drawn, 127, 80), 0, 0, 255));
  EXPECT_TRUE(Is(PixelAt(drawn, 30, 106), 0, 0, 255));
}

TEST_F(SchematicDrawingTest, ADragRepaintsOnlyTheOverlayOverThePicture) {
  CSchematicWindow* window = StartOnTheMine(false);
  ASSERT_NE(window, nullptr);
  window->Update();
  Settle();
  const int renders = window->PictureRenders();
  const wxImage before = window->GetPicture().ConvertToImage();
  // A band dragged over the drawing, frame by frame.
  BandOverlay band;
  window->SetOverlay(&band);
  for (int step = 1; step <= 5; ++step) {
    band.SetBand({40, 40}, {40 + step * 30, 40 + step * 20}, Rgb(255, 0, 255));
    window->RefreshOverlay();
    window->Update();
    Settle();
  }
  // The window shows the band once the X server has drawn it (on a busy machine that takes a
  // few rounds of the event loop).
  int magenta = 0;
  std::string shot;
  for (int attempt = 0; attempt < 40 && magenta <= 30; ++attempt) {
    if (attempt > 0) {
      Frame().Raise();
      window->RefreshOverlay();
      Settle();
    }
    shot = SaveSnapshot(window, "schematic-drawing-band");
    wxImage shown(wxString::FromUTF8(shot), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(shown.IsOk());
    magenta = 0;
    for (int x = 40; x <= 190; ++x) magenta += Is(PixelAt(shown, x, 40), 255, 0, 255);
  }
  EXPECT_GT(magenta, 30);
  // The picture was not painted again and does not hold the band.
  EXPECT_EQ(window->PictureRenders(), renders);
  EXPECT_EQ(InkIn(window->GetPicture().ConvertToImage(), wxRect(40, 40, 151, 101), {255, 0, 255}),
            InkIn(before, wxRect(40, 40, 151, 101), {255, 0, 255}));
  window->SetOverlay(nullptr);
}

// The view painted afresh into a picture of the window's size, with a cache of its own.
wxImage FreshPicture(CSchematicWindow& window) {
  wxBitmap picture;
  ui::TextBitmapCache texts;
  ui::RenderPicture(window.GetSchematicView(), picture, window.GetClientSize(), texts);
  return picture.ConvertToImage();
}

TEST_F(SchematicDrawingTest, AfterAWheelNotchOrAPanThePictureIsThatOfAPaintAtTheNewPlace) {
  CSchematicWindow* window = StartOnTheMine(true);
  ASSERT_NE(window, nullptr);
  CSchematicView& view = window->GetSchematicView();
  window->Update();
  Settle();
  auto handle = [&](wxEvent& event) {
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
    window->Update();
    Settle();
  };
  const wxSize client = window->GetClientSize();

  // 1. A wheel notch towards the screen: a step in, painted whole.
  wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
  wheel.m_x = client.GetWidth() / 2;
  wheel.m_y = client.GetHeight() / 2;
  wheel.m_wheelDelta = 120;
  wheel.m_wheelRotation = 120;
  const std::int64_t extent = view.Geometry().ExtentX(true);
  handle(wheel);
  ASSERT_LT(view.Geometry().ExtentX(true), extent);
  const wxImage zoomed = window->GetPicture().ConvertToImage();
  SavePicture(window->GetPicture(), "schematic-drawing-after-wheel-notch");
  EXPECT_EQ(DifferingPixels(zoomed, FreshPicture(*window)), 0);

  // 2. The scroll bars a line right and a line down: the picture moved, the strips that came
  //    into view painted, nothing painted whole.
  int renders = window->PictureRenders();
  for (int orientation : {wxHORIZONTAL, wxVERTICAL}) {
    wxScrollWinEvent line(wxEVT_SCROLLWIN_LINEDOWN, 0, orientation);
    const WorldTransform before = view.Transform();
    handle(line);
    ASSERT_NE(view.Transform().Left() + view.Transform().Bottom(), before.Left() + before.Bottom());
  }
  const wxImage scrolled = window->GetPicture().ConvertToImage();
  SavePicture(window->GetPicture(), "schematic-drawing-after-scroll-bars");
  EXPECT_EQ(window->PictureRenders(), renders);
  const wxImage fresh = FreshPicture(*window);
  SavePicture(wxBitmap(fresh), "schematic-drawing-after-scroll-bars-fresh");
  EXPECT_EQ(DifferingPixels(scrolled, fresh), 0);

  // 3. A middle-button pan: its first step draws the lines only, each further step moves that
  //    picture; the release paints the whole drawing again.
  wxMouseEvent down(wxEVT_MIDDLE_DOWN);
  down.m_x = client.GetWidth() / 2;
  down.m_y = client.GetHeight() / 2;
  down.m_middleDown = true;
  handle(down);
  for (int step = 1; step <= 3; ++step) {
    wxMouseEvent move(wxEVT_MOTION);
    move.m_x = client.GetWidth() / 2 - 25 * step;
    move.m_y = client.GetHeight() / 2 + 15 * step;
    move.m_middleDown = true;
    handle(move);
    if (step == 1) renders = window->PictureRenders();
  }
  EXPECT_EQ(window->PictureRenders(), renders);
  const wxImage panned = window->GetPicture().ConvertToImage();
  SavePicture(window->GetPicture(), "schematic-drawing-during-pan");
  EXPECT_EQ(DifferingPixels(panned, FreshPicture(*window)), 0);
  wxMouseEvent up(wxEVT_MIDDLE_UP);
  up.m_x = client.GetWidth() / 2 - 75;
  up.m_y = client.GetHeight() / 2 + 45;
  handle(up);
  EXPECT_EQ(DifferingPixels(window->GetPicture().ConvertToImage(), FreshPicture(*window)), 0);
}

TEST_F(SchematicDrawingTest, ScrollingOverTheNetworkKeepsThePictureThatOfAPaintAtEachPlace) {
  // Mended: the moved picture kept texts and junction marks whose reference point had left the
  // window and lacked parts of those that came into it, lines cut at the window's edge ran a
  // pixel aside, and the picture moved by a rounded number of pixels while every point of a
  // paint at the new place rounded on its own (a few dozen pixels apart, more with other fonts).
  CSchematicWindow* window = StartOnTheMine(true);
  ASSERT_NE(window, nullptr);
  CSchematicView& view = window->GetSchematicView();
  // Zoomed in on the drifts, the network reaching past every edge of the window (its texts and
  // junction marks crossing them as the window moves); dotted gridlines every 25 m.
  view.Settings().showXGridlines = view.Settings().showYGridlines = 1;
  view.Settings().xGridSpacing = view.Settings().yGridSpacing = 25;
  ASSERT_TRUE(view.ZoomToRect(60, -40, 330, 180));
  window->Update();
  Settle();
  const int renders = window->PictureRenders();
  struct Step {
    wxEventType type;
    int orientation;
  };
  const Step steps[] = {
      {wxEVT_SCROLLWIN_LINEDOWN, wxHORIZONTAL}, {wxEVT_SCROLLWIN_LINEDOWN, wxHORIZONTAL},
      {wxEVT_SCROLLWIN_LINEDOWN, wxVERTICAL},   {wxEVT_SCROLLWIN_PAGEDOWN, wxHORIZONTAL},
      {wxEVT_SCROLLWIN_LINEUP, wxVERTICAL},     {wxEVT_SCROLLWIN_LINEUP, wxVERTICAL},
      {wxEVT_SCROLLWIN_PAGEUP, wxVERTICAL},     {wxEVT_SCROLLWIN_LINEUP, wxHORIZONTAL},
      {wxEVT_SCROLLWIN_PAGEUP, wxHORIZONTAL},   {wxEVT_SCROLLWIN_LINEDOWN, wxVERTICAL},
      {wxEVT_SCROLLWIN_PAGEDOWN, wxVERTICAL},   {wxEVT_SCROLLWIN_LINEUP, wxHORIZONTAL},
  };
  int moves = 0;
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    const WorldTransform before = view.Transform();
    wxScrollWinEvent scroll(steps[i].type, 0, steps[i].orientation);
    scroll.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(scroll);
    window->Update();
    Settle();
    moves +=
        view.Transform().Left() != before.Left() || view.Transform().Bottom() != before.Bottom();
    const wxImage moved = window->GetPicture().ConvertToImage();
    const wxImage fresh = FreshPicture(*window);
    const int differing = DifferingPixels(moved, fresh);
    EXPECT_EQ(differing, 0);
    if (differing != 0) {
      SavePicture(wxBitmap(moved), "schematic-drawing-scrolled-step-" + std::to_string(i + 1));
      SavePicture(wxBitmap(fresh), "schematic-drawing-fresh-step-" + std::to_string(i + 1));
    }
  }
  EXPECT_EQ(moves, 12);
  // Every step moved the picture; none painted it whole.
  EXPECT_EQ(window->PictureRenders(), renders);
  SavePicture(window->GetPicture(), "schematic-drawing-after-scrolling-over-the-network");
}

TEST_F(SchematicDrawingTest, EditCopyPutsThePictureOnTheClipboard) {
  CSchematicWindow* window = StartOnTheMine(true);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(MenuEnabled(ID_EDIT_COPY));
  Command(ID_EDIT_COPY);
  Pump();
  ASSERT_TRUE(wxTheClipboard->Open());
  ASSERT_TRUE(wxTheClipboard->IsSupported(wxDF_BITMAP));
  wxBitmapDataObject data;
  ASSERT_TRUE(wxTheClipboard->GetData(data));
  wxTheClipboard->Close();
  const wxBitmap copied = data.GetBitmap();
  ASSERT_TRUE(copied.IsOk());
  EXPECT_EQ(copied.GetSize(), window->GetClientSize());
  // What the window shows, pixel for pixel where a branch runs.
  const wxImage picture = window->GetPicture().ConvertToImage();
  const wxImage image = copied.ConvertToImage();
  const DevicePoint onDrift = window->GetSchematicView().Transform().ToDevice(240, 0);
  const Colour a = PixelAt(picture, onDrift.x, onDrift.y), b = PixelAt(image, onDrift.x, onDrift.y);
  EXPECT_TRUE(Is(b, a.r, a.g, a.b));
  EXPECT_TRUE(Is(b, 0, 255, 0));
}

TEST_F(SchematicDrawingTest, ThePrintedPageHasTheDrawingTheTitleAndTheLegend) {
  CSchematicWindow* window = StartOnTheMine(true);
  ASSERT_NE(window, nullptr);
  CSchematicView& view = window->GetSchematicView();
  // Page setup from the menu: a left margin of 1.5 inches.
  ASSERT_TRUE(MenuEnabled(ID_FILE_PAGE_SETUP));
  HandleNextDialog(
      [](wxDialog& dialog) {
        auto* left = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(1229));
        ASSERT_NE(left, nullptr);
        left->SetValue("1.5");
        PressButton(dialog, wxID_OK);
      },
      "schematic-page-setup");
  Command(ID_FILE_PAGE_SETUP);
  Pump();
  EXPECT_DOUBLE_EQ(view.Printing().PageSetup().leftMargin, 1.5);

  // The page as the printer draws it: A4 at 100 pixels an inch, the window shown.
  const wxBitmap page = PrintedPage(view);
  SavePicture(page, "schematic-drawing-printed-page");
  const wxImage printed = page.ConvertToImage();
  // Nothing outside the drawing's rectangle (1.5 inches left, 1 inch at the others).
  EXPECT_EQ(InkIn(printed, wxRect(0, 0, 148, 1169), {255, 255, 255}), 0);
  EXPECT_EQ(InkIn(printed, wxRect(0, 0, 827, 98), {255, 255, 255}), 0);
  EXPECT_EQ(InkIn(printed, wxRect(0, 1071, 827, 98), {255, 255, 255}), 0);
  // The title at the top left, the legend's six rows at the bottom right.
  EXPECT_GT(InkIn(printed, wxRect(150, 100, 300, 60), {255, 255, 255}), 100);
  EXPECT_GT(InkIn(printed, wxRect(527, 960, 200, 108), {255, 255, 255}), 200);
  // The legend's swatches in the ranges' colours.
  int red = 0;
  for (int y = 960; y < 1068; ++y)
    for (int x = 600; x < 727; ++x) red += Is(PixelAt(printed, x, y), 255, 0, 0);
  EXPECT_GT(red, 10);

  // The print preview from the menu.
  ASSERT_TRUE(MenuEnabled(ID_FILE_PRINT));
  ASSERT_TRUE(MenuEnabled(ID_FILE_PRINT_PREVIEW));
  Command(ID_FILE_PRINT_PREVIEW);
  Pump();
  Pump();
  wxPreviewFrame* preview = nullptr;
  for (wxWindow* top : wxTopLevelWindows)
    if (auto* frame = dynamic_cast<wxPreviewFrame*>(top)) preview = frame;
  ASSERT_NE(preview, nullptr);
  preview->SetSize(700, 900);
  Settle();
  const std::string shot = SaveSnapshot(preview, "schematic-drawing-print-preview");
  // The page is drawn in the preview: the drifts in their ranges' colours.
  wxImage shown(wxString::FromUTF8(shot), wxBITMAP_TYPE_PNG);
  ASSERT_TRUE(shown.IsOk());
  EXPECT_GT(CountColour(shown, {0, 255, 0}), 20);
  EXPECT_GT(CountColour(shown, {0, 0, 255}), 20);
  preview->Destroy();
  Pump();
}

// The print preview's frame from File > Print Preview, sized for a reviewer; its picture saved.
wxPreviewFrame* OpenPrintPreview(const std::string& name, wxImage& shown) {
  wxPreviewFrame* preview = nullptr;
  for (wxWindow* top : wxTopLevelWindows)
    if (auto* frame = dynamic_cast<wxPreviewFrame*>(top)) preview = frame;
  if (preview == nullptr) return nullptr;
  preview->SetSize(700, 900);
  Settle();
  const std::string shot = SaveSnapshot(preview, name);
  shown = wxImage(wxString::FromUTF8(shot), wxBITMAP_TYPE_PNG);
  return preview;
}

TEST_F(SchematicDrawingTest, ThePrintPreviewAndThePageShowTheWindowWithTheTitleAndLegendOverIt) {
  CSchematicWindow* window = StartOnTheMine(true);
  ASSERT_NE(window, nullptr);
  CSchematicView& view = window->GetSchematicView();
  Settle();
  // The page as File > Print Preview lays it out (A4 at 100 pixels an inch, in colour).
  const wxSize size(827, 1169);
  const DeviceRect rect = view.Printing().PrintRect(size.GetWidth(), size.GetHeight(), 100, 100);
  const WorldTransform onPage = view.Printing().PrintTransform(rect);
  // The window's origin at the page's bottom left; every junction the screen shows on the page.
  const WorldTransform shown = view.Transform();
  const DevicePoint origin = onPage.ToDevice(shown.Left(), shown.Bottom());
  EXPECT_NEAR(origin.x, rect.left, 1);
  EXPECT_NEAR(origin.y, rect.bottom, 1);
  int junctionsShown = 0;
  for (const auto& [number, junction] : view.Junctions()) {
    const double x = junction.data.m_dXCoord, y = junction.data.m_dYCoord;
    if (x < shown.Left() || x > shown.Right() || y < shown.Bottom() || y > shown.Top()) continue;
    ++junctionsShown;
    const DevicePoint at = onPage.ToDevice(x, y);
    EXPECT_TRUE(at.x >= rect.left && at.x <= rect.right && at.y >= rect.top && at.y <= rect.bottom)
        << "junction " << number;
  }
  EXPECT_EQ(junctionsShown, 8);
  for (const char* mode : {"quantities", "two-parameters"}) {
    SCOPED_TRACE(mode);
    if (std::string(mode) == "two-parameters") {
      // Two parameters at once, chosen from the menu as a user does: its legend is the six
      // ranges of no name, in the colour of index 0.
      HandleNextDialog([](wxDialog& dialog) { PressButton(dialog, wxID_OK); }, "");
      ASSERT_TRUE(MenuEnabled(ID_SHOW_DUAL_PARAMETERS));
      Command(ID_SHOW_DUAL_PARAMETERS);
      Pump();
      ASSERT_EQ(view.Settings().currentParam, ParamDual);
    }
    ASSERT_TRUE(MenuEnabled(ID_FILE_PRINT_PREVIEW));
    Command(ID_FILE_PRINT_PREVIEW);
    Pump();
    Pump();
    wxImage previewImage;
    wxPreviewFrame* preview =
        OpenPrintPreview(std::string("schematic-print-preview-") + mode, previewImage);
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(previewImage.IsOk());
    // The page in the preview holds the drifts in their ranges' colours (with two parameters
    // the airways take the foreground's, their values their own colours).
    if (std::string(mode) == "quantities") {
      EXPECT_GT(CountColour(previewImage, {0, 255, 0}), 20);
    }
    preview->Destroy();
    Pump();
    // The same page as the printout draws it for the printer.
    const wxBitmap page = PrintedPage(view);
    SavePicture(page, std::string("schematic-printed-window-") + mode);
    const wxImage printed = page.ConvertToImage();
    const Colour paper{255, 255, 255};
    // Nothing outside the margins; the network within them.
    EXPECT_EQ(InkIn(printed, wxRect(0, 0, rect.left - 1, size.GetHeight()), paper), 0);
    EXPECT_EQ(InkIn(printed, wxRect(rect.right + 1, 0, size.GetWidth(), size.GetHeight()), paper),
              0);
    EXPECT_EQ(InkIn(printed, wxRect(0, 0, size.GetWidth(), rect.top - 1), paper), 0);
    EXPECT_EQ(InkIn(printed, wxRect(0, rect.bottom + 1, size.GetWidth(), 200), paper), 0);
    EXPECT_GT(InkIn(printed, wxRect(rect.left, rect.top, rect.Width(), rect.Height()), paper), 500);
    // The title block in the top left corner of the window, the legend's six rows in its
    // bottom right corner (where the screen's window shows no airway).
    const wxRect titleCorner(rect.left, rect.top, 300, 60);
    EXPECT_GT(InkIn(printed, titleCorner, paper), 100);
    const wxRect legendCorner(rect.right - 200, rect.bottom - 100, 200, 100);
    EXPECT_GT(InkIn(printed, legendCorner, paper), 200);
  }
}

TEST_F(SchematicDrawingTest, PrintingEverythingZoomsTheViewToTheNetworkFirst) {
  CSchematicWindow* window = StartOnTheMine(true);
  ASSERT_NE(window, nullptr);
  CSchematicView& view = window->GetSchematicView();
  // The window zoomed in on the return shaft and the surface airway, away from the drifts
  // that carry 20 to 30 m3/s (lime).
  ASSERT_TRUE(view.ZoomToRect(420, 250, 480, 350));
  Settle();
  const SlotGeometry zoomed = view.Geometry().Current();
  EXPECT_EQ(CountColour(window->GetPicture().ConvertToImage(), {0, 255, 0}), 0);

  // File > Print with the dialog's first choice, the selection (the dialog's Current Page): the
  // window shown is printed, and the screen keeps it.
  const std::filesystem::path selection = dir_ / "schematic-selection.pdf";
  {
    ToolkitPrintDialogAnswer answer(selection, "pdf", "schematic-print-dialog-selection");
    Command(ID_FILE_PRINT);
    EXPECT_TRUE(PumpUntil([&] {
      return answer.Answered() == 1 && std::filesystem::exists(selection);
    })) << "the print dialog was not shown, or nothing was printed";
    EXPECT_TRUE(answer.OfferedCurrentPage());
    EXPECT_TRUE(answer.ShownCurrentPage());
  }
  EXPECT_EQ(ReadWholeFile(selection).rfind("%PDF-", 0), 0u);
  EXPECT_EQ(view.Geometry().Current(), zoomed);
  // No lime drift on the page either, above the legend's rows at the bottom (one of whose
  // swatches is lime).
  const wxRect aboveLegend(100, 100, 627, 800);
  const wxBitmap windowPage = PrintedPage(view);
  SavePicture(windowPage, "schematic-drawing-printed-window");
  EXPECT_EQ(CountColour(windowPage.ConvertToImage(), {0, 255, 0}, aboveLegend), 0);

  // All Pages chosen in its place: the view is zoomed to the whole network first, and the
  // screen shows it so afterwards, the drifts in lime among it.
  const std::filesystem::path everything = dir_ / "schematic-everything.pdf";
  {
    ToolkitPrintDialogAnswer answer(everything, "pdf", "schematic-print-dialog-all");
    answer.ChooseAllPages();
    Command(ID_FILE_PRINT);
    EXPECT_TRUE(PumpUntil([&] {
      return answer.Answered() == 1 && std::filesystem::exists(everything);
    })) << "the print dialog was not shown, or nothing was printed";
  }
  EXPECT_EQ(ReadWholeFile(everything).rfind("%PDF-", 0), 0u);
  EXPECT_NE(view.Geometry().Current(), zoomed);
  EXPECT_TRUE(PumpUntil([&] {
    return CountColour(window->GetPicture().ConvertToImage(), {0, 255, 0}) > 20;
  })) << "the screen does not show the whole network";
  SaveSnapshot(&Frame(), "schematic-drawing-after-print-everything");
  const wxBitmap everythingPage = PrintedPage(view);
  SavePicture(everythingPage, "schematic-drawing-printed-everything");
  EXPECT_GT(CountColour(everythingPage.ConvertToImage(), {0, 255, 0}, aboveLegend), 100);
  // The window is the model's: Zoom Previous goes back to the window zoomed in.
  Command(ID_ZOOM_PREVIOUS);
  EXPECT_TRUE(PumpUntil([&] { return view.Geometry().Current().extent == zoomed.extent; }));
}

}  // namespace
}  // namespace galv::test
