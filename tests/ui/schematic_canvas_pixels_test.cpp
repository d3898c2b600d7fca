// The schematic canvas on a picture in memory writes its ellipses (a junction's node) into the
// picture's pixels from a small picture the toolkit drew once: the pixels are those of the
// toolkit drawing each ellipse on the picture itself, whatever its size, pen, brush and place,
// at the picture's edges and within a clip. Its lines and texts are covered beside the paints
// of the schematic's window (schematic_drawing_test.cpp) and by the pixel writes' own tests.
#include <gtest/gtest.h>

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

struct EllipseCase {
  std::string name;
  DeviceRect rect;
  Colorref pen;
  int width;
  bool brush;
  DeviceRect clip;  // an empty clip: none
};

// The picture as the toolkit draws the ellipses on it, each as the canvas sets its pen and
// brush, over a background with lines across.
wxImage DrawnByTheToolkit(const std::vector<EllipseCase>& cases) {
  wxBitmap picture(kWidth, kHeight, 24);
  {
    wxMemoryDC dc(picture);
    dc.SetBackground(wxBrush(wxColour(250, 240, 230)));
    dc.Clear();
    if (wxGraphicsContext* gc = dc.GetGraphicsContext()) gc->SetAntialiasMode(wxANTIALIAS_NONE);
    for (int x = 0; x < kWidth; x += 7) {
      dc.SetPen(wxPen(wxColour(0, 0, 255), 1));
      dc.DrawLine(x, 0, x, kHeight);
    }
    for (const EllipseCase& c : cases) {
      if (c.clip.Width() > 0)
        dc.SetClippingRegion(c.clip.left, c.clip.top, c.clip.Width(), c.clip.Height());
      dc.SetPen(wxPen(ui::ToWxColour(c.pen), c.width));
      dc.SetBrush(c.brush ? wxBrush(wxColour(255, 0, 255)) : *wxTRANSPARENT_BRUSH);
      dc.DrawEllipse(c.rect.left, c.rect.top, std::max(c.rect.Width(), 1),
                     std::max(c.rect.Height(), 1));
      dc.DestroyClippingRegion();
    }
  }
  return picture.ConvertToImage();
}

wxImage DrawnByTheCanvas(const std::vector<EllipseCase>& cases) {
  wxBitmap picture(kWidth, kHeight, 24);
  {
    wxMemoryDC dc(picture);
    ui::TextBitmapCache texts;
    ui::WxSchematicCanvas canvas(dc, DeviceRect{0, 0, kWidth, kHeight}, CanvasDevice{}, &texts);
    canvas.Clear(Rgb(250, 240, 230));
    canvas.SetPen(Rgb(0, 0, 255), 1, PenStyle::Solid);
    for (int x = 0; x < kWidth; x += 7) canvas.Line({x, 0}, {x, kHeight});
    for (const EllipseCase& c : cases) {
      if (c.clip.Width() > 0) canvas.SetClip(c.clip);
      canvas.SetPen(c.pen, c.width, PenStyle::Solid);
      if (c.brush)
        canvas.SetBrush(Rgb(255, 0, 255));
      else
        canvas.SetNoBrush();
      canvas.Ellipse(c.rect);
      if (c.clip.Width() > 0) canvas.ClearClip();
    }
  }
  return picture.ConvertToImage();
}

TEST(SchematicCanvasPixelsTest, AnEllipseWrittenIntoThePixelsIsTheOneTheToolkitDraws) {
  EnsureWxStarted();
  const Colorref black = Rgb(0, 0, 0), red = Rgb(200, 0, 0);
  const std::vector<EllipseCase> cases = {
      {"a node circle", {10, 10, 14, 14}, black, 1, false, {}},
      {"the same node again", {30, 12, 34, 16}, black, 1, false, {}},
      {"one pixel", {50, 10, 51, 11}, red, 1, false, {}},
      {"wide and flat, filled", {8, 30, 38, 40}, red, 1, true, {}},
      {"a pen of two", {45, 28, 57, 40}, black, 2, false, {}},
      {"a pen of three, filled", {62, 26, 80, 44}, red, 3, true, {}},
      {"beyond the left edge", {-5, 50, 7, 62}, black, 1, false, {}},
      {"beyond the bottom right", {82, 62, 96, 76}, red, 2, true, {}},
      {"cut by a clip", {20, 48, 40, 68}, black, 1, true, {28, 50, 60, 58}},
      {"outside its clip", {60, 50, 70, 60}, black, 1, false, {0, 0, 10, 10}},
  };
  // Each alone, then all together (the canvas keeps one small picture per shape).
  for (const EllipseCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DifferingPixels(DrawnByTheCanvas({c}), DrawnByTheToolkit({c})), 0);
  }
  const wxImage all = DrawnByTheCanvas(cases);
  EXPECT_EQ(DifferingPixels(all, DrawnByTheToolkit(cases)), 0);
  // The ellipses are there: red and black ink beside the blue lines.
  int redInk = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) redInk += all.GetRed(x, y) == 200 && all.GetBlue(x, y) == 0;
  EXPECT_GT(redInk, 20);
}

}  // namespace
}  // namespace galv::test
