// The schematic canvas on a picture in memory writes its small figures (a junction's node, a
// fume front's arrow head, a heat source's box) into the picture's pixels from a small picture
// the toolkit drew once: the pixels are those of the toolkit drawing each figure on the picture
// itself, whatever its shape, size, pen, brush and place, at the picture's edges and within a
// clip, in their turn among the lines. Its lines and texts are covered beside the paints of the
// schematic's window (schematic_drawing_test.cpp) and by the pixel writes' own tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include "schematic/ui/text_bitmap_cache.h"
#include "schematic/ui/wx_schematic_canvas.h"
#include "tests/ui/picture_pixels.h"
#include "tests/ui/wx_test_support.h"

namespace galv::test {
namespace {

constexpr int kWidth = 90, kHeight = 70;

enum class Shape { Ellipse, Rectangle, Polygon };

struct FigureCase {
  std::string name;
  Shape shape;
  DeviceRect rect;                  // an ellipse's or a rectangle's
  std::vector<DevicePoint> points;  // a polygon's
  Colorref pen;
  int width;  // 0: no pen
  bool brush;
  DeviceRect clip;  // an empty clip: none
  PenStyle style = PenStyle::Solid;
};

// The picture as the toolkit draws the figures on it, each as the canvas sets its pen and
// brush, over a background with lines across, and a line over each figure after it.
wxImage DrawnByTheToolkit(const std::vector<FigureCase>& cases) {
  wxBitmap picture(kWidth, kHeight, 24);
  {
    wxMemoryDC dc(picture);
    dc.SetBackground(wxBrush(wxColour(250, 240, 230)));
    dc.Clear();
    if (wxGraphicsContext* gc = dc.GetGraphicsContext()) gc->SetAntialiasMode(wxANTIALIAS_NONE);
    dc.SetPen(wxPen(wxColour(0, 0, 255), 1));
    for (int x = 0; x < kWidth; x += 7) dc.DrawLine(x, 0, x, kHeight);
    for (const FigureCase& c : cases) {
      if (c.clip.Width() > 0)
        dc.SetClippingRegion(c.clip.left, c.clip.top, c.clip.Width(), c.clip.Height());
      dc.SetPen(c.width > 0 ? wxPen(ui::ToWxColour(c.pen), c.width,
                                    c.style == PenStyle::Dot ? wxPENSTYLE_DOT : wxPENSTYLE_SOLID)
                            : *wxTRANSPARENT_PEN);
      dc.SetBrush(c.brush ? wxBrush(wxColour(255, 0, 255)) : *wxTRANSPARENT_BRUSH);
      const int w = std::max(c.rect.Width(), 1), h = std::max(c.rect.Height(), 1);
      if (c.shape == Shape::Ellipse) dc.DrawEllipse(c.rect.left, c.rect.top, w, h);
      if (c.shape == Shape::Rectangle) dc.DrawRectangle(c.rect.left, c.rect.top, w, h);
      if (c.shape == Shape::Polygon) {
        std::vector<wxPoint> corners;
        for (const DevicePoint& p : c.points) corners.emplace_back(p.x, p.y);
        dc.DrawPolygon(static_cast<int>(corners.size()), corners.data(), 0, 0, wxWINDING_RULE);
      }
      dc.SetPen(wxPen(wxColour(0, 160, 0), 1));
      dc.DrawLine(0, c.rect.top + 2, kWidth, c.rect.top + 2);
      dc.DestroyClippingRegion();
    }
  }
  return picture.ConvertToImage();
}

wxImage DrawnByTheCanvas(const std::vector<FigureCase>& cases) {
  wxBitmap picture(kWidth, kHeight, 24);
  {
    wxMemoryDC dc(picture);
    ui::TextBitmapCache texts;
    ui::WxSchematicCanvas canvas(dc, DeviceRect{0, 0, kWidth, kHeight}, CanvasDevice{}, &texts);
    canvas.Clear(Rgb(250, 240, 230));
    canvas.SetPen(Rgb(0, 0, 255), 1, PenStyle::Solid);
    for (int x = 0; x < kWidth; x += 7) canvas.Line({x, 0}, {x, kHeight});
    for (const FigureCase& c : cases) {
      if (c.clip.Width() > 0) canvas.SetClip(c.clip);
      if (c.width > 0)
        canvas.SetPen(c.pen, c.width, c.style);
      else
        canvas.SetNoPen();
      if (c.brush)
        canvas.SetBrush(Rgb(255, 0, 255));
      else
        canvas.SetNoBrush();
      if (c.shape == Shape::Ellipse) canvas.Ellipse(c.rect);
      if (c.shape == Shape::Rectangle) canvas.Rectangle(c.rect);
      if (c.shape == Shape::Polygon) canvas.Polygon(c.points);
      canvas.SetPen(Rgb(0, 160, 0), 1, PenStyle::Solid);
      canvas.Line({0, c.rect.top + 2}, {kWidth, c.rect.top + 2});
      if (c.clip.Width() > 0) canvas.ClearClip();
    }
  }
  return picture.ConvertToImage();
}

TEST(SchematicCanvasPixelsTest, AFigureWrittenIntoThePixelsIsTheOneTheToolkitDraws) {
  EnsureWxStarted();
  const Colorref black = Rgb(0, 0, 0), red = Rgb(200, 0, 0);
  const std::vector<FigureCase> cases = {
      {"a node circle", Shape::Ellipse, {10, 10, 14, 14}, {}, black, 1, false, {}},
      {"the same node again", Shape::Ellipse, {30, 12, 34, 16}, {}, black, 1, false, {}},
      {"one pixel", Shape::Ellipse, {50, 10, 51, 11}, {}, red, 1, false, {}},
      {"wide and flat, filled", Shape::Ellipse, {8, 30, 38, 40}, {}, red, 1, true, {}},
      {"a pen of two", Shape::Ellipse, {45, 28, 57, 40}, {}, black, 2, false, {}},
      {"a pen of three, filled", Shape::Ellipse, {62, 26, 80, 44}, {}, red, 3, true, {}},
      {"beyond the left edge", Shape::Ellipse, {-5, 50, 7, 62}, {}, black, 1, false, {}},
      {"beyond the bottom right", Shape::Ellipse, {82, 62, 96, 76}, {}, red, 2, true, {}},
      {"cut by a clip", Shape::Ellipse, {20, 48, 40, 68}, {}, black, 1, true, {28, 50, 60, 58}},
      {"outside its clip", Shape::Ellipse, {60, 50, 70, 60}, {}, black, 1, false, {0, 0, 10, 10}},
      {"a heat source's box, filled without a pen",
       Shape::Rectangle,
       {12, 20, 20, 26},
       {},
       black,
       0,
       true,
       {}},
      {"a box in a pen of two, filled", Shape::Rectangle, {40, 4, 55, 15}, {}, red, 2, true, {}},
      {"a flat box", Shape::Rectangle, {60, 18, 85, 18}, {}, black, 1, false, {}},
      {"a box beyond the top left", Shape::Rectangle, {-4, -3, 6, 5}, {}, red, 1, true, {}},
      {"a box cut by a clip",
       Shape::Rectangle,
       {30, 44, 60, 60},
       {},
       black,
       1,
       true,
       {35, 40, 50, 70}},
      {"a box too large for a picture of its own",
       Shape::Rectangle,
       {-200, 24, 150, 34},
       {},
       red,
       1,
       false,
       {}},
      {"a dotted box", Shape::Rectangle, {5, 55, 30, 66}, {}, black, 1, false, {}, PenStyle::Dot},
      {"an arrow head, filled without a pen",
       Shape::Polygon,
       {22, 8, 0, 0},
       {{22, 8}, {34, 14}, {24, 19}},
       black,
       0,
       true,
       {}},
      {"an arrow head in a pen",
       Shape::Polygon,
       {60, 30, 0, 0},
       {{60, 30}, {75, 36}, {63, 44}},
       red,
       1,
       true,
       {}},
      {"a concave polygon in a pen of two",
       Shape::Polygon,
       {40, 46, 0, 0},
       {{40, 46}, {56, 48}, {47, 52}, {58, 62}, {38, 60}},
       black,
       2,
       true,
       {}},
      {"a polygon crossing itself",
       Shape::Polygon,
       {64, 48, 0, 0},
       {{64, 48}, {84, 64}, {84, 48}, {64, 64}},
       red,
       1,
       true,
       {}},
      {"a polygon beyond the right edge",
       Shape::Polygon,
       {80, 2, 0, 0},
       {{80, 2}, {100, 8}, {82, 16}},
       black,
       1,
       true,
       {}},
      {"a polygon cut by a clip",
       Shape::Polygon,
       {4, 36, 0, 0},
       {{4, 36}, {30, 40}, {10, 50}},
       red,
       1,
       true,
       {0, 38, 90, 46}},
      {"a polygon in a line",
       Shape::Polygon,
       {10, 64, 0, 0},
       {{10, 64}, {20, 66}, {30, 68}},
       black,
       1,
       false,
       {}},
  };
  // Each alone, then all together (the canvas keeps one small picture per shape).
  for (const FigureCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DifferingPixels(DrawnByTheCanvas({c}), DrawnByTheToolkit({c})), 0);
  }
  const wxImage all = DrawnByTheCanvas(cases);
  EXPECT_EQ(DifferingPixels(all, DrawnByTheToolkit(cases)), 0);
  // The figures are there: magenta fill, red ink, and the green lines over them.
  int fill = 0, redInk = 0, green = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      fill += all.GetRed(x, y) == 255 && all.GetGreen(x, y) == 0 && all.GetBlue(x, y) == 255;
      redInk += all.GetRed(x, y) == 200 && all.GetBlue(x, y) == 0;
      green += all.GetGreen(x, y) == 160 && all.GetRed(x, y) == 0;
    }
  EXPECT_GT(fill, 200);
  EXPECT_GT(redInk, 20);
  EXPECT_GT(green, 100);
}

}  // namespace
}  // namespace galv::test
