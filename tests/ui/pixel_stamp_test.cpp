// Small pictures written straight into a picture's pixels give exactly the pixels the toolkit's
// compositing gives them: a stamp of premultiplied pixels and the sprite made of it, put down
// over random pictures of both pixel forms, whole, in clipped parts and beyond the picture's
// edges, against cairo painting the same stamp there.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <random>
#include <vector>

#include "schematic/pixel_lines.h"

namespace galv::test {
namespace {

struct Surface {
  explicit Surface(cairo_format_t format, int width, int height)
      : surface(cairo_image_surface_create(format, width, height)) {}
  ~Surface() { cairo_surface_destroy(surface); }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  std::uint32_t* Pixels() const {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
  }
  int Stride() const { return cairo_image_surface_get_stride(surface) / 4; }
  int Width() const { return cairo_image_surface_get_width(surface); }
  int Height() const { return cairo_image_surface_get_height(surface); }
  cairo_surface_t* surface;
};

// A premultiplied pixel of random colour and alpha, with many of no colour and of full alpha
// (as a text's picture has them: empty around its glyphs, solid in their middles).
std::uint32_t RandomStampPixel(std::mt19937& random) {
  const int kind = static_cast<int>(random() % 4);
  if (kind == 0) return 0;
  const std::uint32_t alpha = kind == 1 ? 255u : static_cast<std::uint32_t>(random() % 256);
  auto channel = [&] {
    return alpha == 0 ? 0u : static_cast<std::uint32_t>(random() % (alpha + 1));
  };
  return alpha << 24 | channel() << 16 | channel() << 8 | channel();
}

void Fill(Surface& s, std::mt19937& random, bool premultiplied) {
  cairo_surface_flush(s.surface);
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      s.Pixels()[y * s.Stride() + x] =
          premultiplied ? RandomStampPixel(random) : static_cast<std::uint32_t>(random());
  cairo_surface_mark_dirty(s.surface);
}

// The picture's pixels as the form keeps them: a picture without alpha keeps its colours alone.
std::vector<std::uint32_t> Shown(const Surface& s, cairo_format_t format) {
  cairo_surface_flush(s.surface);
  std::vector<std::uint32_t> shown;
  const std::uint32_t mask = format == CAIRO_FORMAT_RGB24 ? 0x00FFFFFFu : 0xFFFFFFFFu;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) shown.push_back(s.Pixels()[y * s.Stride() + x] & mask);
  return shown;
}

struct StampCase {
  DevicePoint at;
  std::vector<DeviceRect> clips;
};

TEST(PixelStampTest, AStampAndItsSpriteGiveThePixelsOfTheToolkitPaintingTheStampThere) {
  constexpr int kWidth = 61, kHeight = 47;
  const std::vector<StampCase> cases = {
      {{10, 8}, {{0, 0, kWidth, kHeight}}},
      {{-7, -5}, {{0, 0, kWidth, kHeight}}},                   // beyond the top left corner
      {{kWidth - 9, kHeight - 6}, {{0, 0, kWidth, kHeight}}},  // beyond the bottom right
      {{12, 9}, {{0, 0, kWidth, 20}, {0, 20, 30, 30}}},        // clipped to two parts
      {{12, 9}, {{15, 0, 16, kHeight}}},                       // a strip one pixel wide
      {{5, 5}, {{40, 40, 50, 45}}},                            // a clip the stamp misses
      {{3, 4}, {{-10, -10, kWidth + 10, kHeight + 10}}},       // a clip larger than the picture
  };
  std::mt19937 random(20261214);
  for (cairo_format_t format : {CAIRO_FORMAT_RGB24, CAIRO_FORMAT_ARGB32}) {
    for (const StampCase& c : cases) {
      SCOPED_TRACE(testing::Message() << "format " << format << ", stamp at " << c.at.x << ","
                                      << c.at.y << ", " << c.clips.size() << " clips");
      Surface stamp(CAIRO_FORMAT_ARGB32, 23, 17);
      Fill(stamp, random, true);
      Surface expected(format, kWidth, kHeight), written(format, kWidth, kHeight),
          sprited(format, kWidth, kHeight);
      Fill(expected, random, false);
      for (Surface* s : {&written, &sprited}) {
        cairo_surface_flush(s->surface);
        std::copy(expected.Pixels(), expected.Pixels() + expected.Stride() * kHeight, s->Pixels());
        cairo_surface_mark_dirty(s->surface);
      }
      // The toolkit: the stamp painted at the place, clipped to the rectangles.
      cairo_t* context = cairo_create(expected.surface);
      for (const DeviceRect& r : c.clips)
        cairo_rectangle(context, r.left, r.top, r.Width(), r.Height());
      cairo_clip(context);
      cairo_set_source_surface(context, stamp.surface, c.at.x, c.at.y);
      cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_NEAREST);
      cairo_paint(context);
      cairo_destroy(context);
      // Written straight: the stamp, and the sprite made of it.
      const PixelStamp pixels{stamp.Pixels(), stamp.Width(), stamp.Height(), stamp.Stride()};
      cairo_surface_flush(written.surface);
      DrawPixelStamp({written.Pixels(), kWidth, kHeight, written.Stride()}, c.clips, pixels, c.at);
      cairo_surface_mark_dirty(written.surface);
      const PixelSprite sprite = MakePixelSprite(pixels);
      cairo_surface_flush(sprited.surface);
      DrawPixelSprite({sprited.Pixels(), kWidth, kHeight, sprited.Stride()}, c.clips, sprite, c.at);
      cairo_surface_mark_dirty(sprited.surface);
      const std::vector<std::uint32_t> want = Shown(expected, format);
      EXPECT_EQ(Shown(written, format), want);
      EXPECT_EQ(Shown(sprited, format), want);
    }
  }
}

TEST(PixelStampTest, ASpriteKeepsOnlyThePixelsThatHoldColour) {
  // A row: empty, two of full alpha, empty, one half, empty to the end.
  const std::vector<std::uint32_t> row = {0, 0xFF102030u, 0xFF405060u, 0, 0x80101010u, 0, 0};
  const PixelSprite sprite =
      MakePixelSprite({row.data(), static_cast<int>(row.size()), 1, static_cast<int>(row.size())});
  ASSERT_EQ(sprite.runs.size(), 2u);
  EXPECT_EQ(sprite.runs[0].x, 1);
  EXPECT_EQ(sprite.runs[0].length, 2);
  EXPECT_TRUE(sprite.runs[0].opaque);
  EXPECT_EQ(sprite.runs[1].x, 4);
  EXPECT_EQ(sprite.runs[1].length, 1);
  EXPECT_FALSE(sprite.runs[1].opaque);
  EXPECT_EQ(sprite.pixels, (std::vector<std::uint32_t>{0xFF102030u, 0xFF405060u, 0x80101010u}));
}

}  // namespace
}  // namespace galv::test
