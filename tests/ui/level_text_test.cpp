// Plain numbers put together from their font's glyphs against the same texts measured and drawn
// by the toolkit, over a table of fonts and texts.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "schematic/ui/level_text.h"
#include "schematic/ui/text_bitmap_cache.h"
#include "tests/ui/wx_test_support.h"

namespace galv::test {
namespace {

struct FontCase {
  const char* name;
  CanvasFont font;
};

CanvasFont FontOf(const char* face, int pixelHeight, int weight = 400, bool italic = false,
                  bool underline = false) {
  CanvasFont font;
  font.face = face;
  font.pixelHeight = pixelHeight;
  font.weight = weight;
  font.italic = italic;
  font.underline = underline;
  return font;
}

// The toolkit's coverage of a text drawn alone in its box.
std::vector<std::uint8_t> DrawnAlone(const std::string& text, const wxFont& font,
                                     const wxSize& extent) {
  std::vector<std::uint8_t> alpha;
  EXPECT_TRUE(ui::DrawLevelTexts({{text, &font, wxPoint(0, 0), wxRect(extent)}}, extent.GetWidth(),
                                 extent.GetHeight(), alpha));
  return alpha;
}

class PlainGlyphsTest : public WxTest {
 protected:
  // A context that measures, made once the toolkit runs.
  void SetUp() override {
    WxTest::SetUp();
    bitmap_.Create(1, 1, 32);
    measureDc_ = std::make_unique<wxMemoryDC>(bitmap_);
  }
  wxBitmap bitmap_;
  std::unique_ptr<wxMemoryDC> measureDc_;
};

TEST_F(PlainGlyphsTest, APlainNumberIsTheToolkitsTextToThePixelInEachFontThatPassesTheCheck) {
  wxMemoryDC& measure = *measureDc_;
  const std::vector<FontCase> fonts = {
      {"the drawing's value font", FontOf("Arial", 13)},
      {"small", FontOf("Arial", 8)},
      {"large bold", FontOf("Arial", 30, 700)},
      {"italic (glyphs reach over each other)", FontOf("Arial", 15, 400, true)},
      {"serif", FontOf("Times New Roman", 16)},
      {"fixed pitch", FontOf("Courier New", 12)},
  };
  const std::vector<std::string> texts = {
      "0",     "7",    "12.34",      "-0.05",      "1,234,567.891", "+7",
      "[1.5]", "(-3)", "8888888888", "11111.1111", "-.-",           "0.000000000001",
  };
  int usable = 0;
  for (const FontCase& c : fonts) {
    SCOPED_TRACE(c.name);
    const wxFont font = ui::MakeWxFont(c.font);
    const ui::PlainGlyphs glyphs(font, measure);
    if (!glyphs.Usable()) continue;  // left to the toolkit: right, only slower
    ++usable;
    for (const std::string& text : texts) {
      SCOPED_TRACE(text);
      ASSERT_TRUE(glyphs.Covers(text));
      measure.SetFont(font);
      const wxSize extent = measure.GetTextExtent(wxString::FromUTF8(text));
      ASSERT_EQ(glyphs.Extent(text), extent);
      std::vector<std::uint8_t> composed(
          static_cast<std::size_t>(extent.GetWidth()) * extent.GetHeight(), 0);
      glyphs.Compose(text, composed.data(), static_cast<std::size_t>(extent.GetWidth()),
                     extent.GetWidth(), extent.GetHeight());
      const std::vector<std::uint8_t> drawn = DrawnAlone(text, font, extent);
      EXPECT_EQ(composed, drawn);
      // There is ink to compare.
      EXPECT_GT(std::count_if(drawn.begin(), drawn.end(), [](std::uint8_t a) { return a > 0; }), 0);
    }
  }
  // The drawing's own value font takes the quick road (the first paint's speed rests on it).
  EXPECT_TRUE(ui::PlainGlyphs(ui::MakeWxFont(fonts[0].font), measure).Usable());
  EXPECT_GE(usable, 3);
}

TEST_F(PlainGlyphsTest, OnlyPlainNumbersInAFontWithoutUnderlineAreCovered) {
  wxMemoryDC& measure = *measureDc_;
  const ui::PlainGlyphs glyphs(ui::MakeWxFont(FontOf("Arial", 13)), measure);
  ASSERT_TRUE(glyphs.Usable());
  EXPECT_TRUE(glyphs.Covers("-12.5"));
  for (const char* text : {"", "12a", "1 2", "inf", "nan", "W1000f", "1\xc2\xb2", "1e-05"})
    EXPECT_FALSE(glyphs.Covers(text)) << text;
  // An underline runs under the whole text, not glyph by glyph.
  EXPECT_FALSE(
      ui::PlainGlyphs(ui::MakeWxFont(FontOf("Arial", 13, 400, false, true)), measure).Usable());
}

// The cache measures a plain number as the toolkit does, and its level picture of one is the
// toolkit's drawing of the text, in the text's colour.
TEST_F(PlainGlyphsTest, TheCachesPlainNumbersAreThoseTheToolkitMakes) {
  wxMemoryDC& measure = *measureDc_;
  ui::TextBitmapCache texts;
  const CanvasFont font = FontOf("Arial", 13);
  const wxFont wxfont = ui::MakeWxFont(font);
  measure.SetFont(wxfont);
  for (const std::string text : {"12.34", "-7", "[0.0]"}) {
    SCOPED_TRACE(text);
    const wxSize extent = measure.GetTextExtent(wxString::FromUTF8(text));
    EXPECT_EQ(texts.Measure(text, font), extent);
    const ui::TextBitmapCache::Entry* entry = texts.Text(text, font, Rgb(200, 0, 0));
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->extent, extent);
    ASSERT_EQ(entry->size, extent);
    cairo_surface_t* surface = entry->surface.get();
    cairo_surface_flush(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const std::vector<std::uint8_t> drawn = DrawnAlone(text, wxfont, extent);
    int differing = 0;
    for (int y = 0; y < extent.GetHeight(); ++y)
      for (int x = 0; x < extent.GetWidth(); ++x) {
        const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(
            pixels + static_cast<std::size_t>(y) * stride)[x];
        const std::uint32_t alpha = pixel >> 24, red = (pixel >> 16) & 0xFF;
        differing += alpha != drawn[static_cast<std::size_t>(y) * extent.GetWidth() + x];
        const std::uint32_t t = 200 * alpha + 0x80;  // premultiplied, rounded
        differing += red != (((t >> 8) + t) >> 8);
        differing += (pixel & 0xFFFF) != 0;  // no green or blue
      }
    EXPECT_EQ(differing, 0);
  }
}

// A paint looks its texts up in turn in one font and colour, then another: each look-up finds
// the text's own picture, in its font and colour, and no other.
TEST_F(PlainGlyphsTest, ATextLookedUpInTurnInOtherColoursAndFontsFindsItsOwnPicture) {
  const CanvasFont plain = FontOf("Arial", 12, 400, false);
  CanvasFont bold = plain;
  bold.weight = 700;
  const std::vector<ui::TextBitmapCache::Key> keys = {
      {"123", plain, Rgb(0, 0, 0)}, {"123", plain, Rgb(200, 0, 0)}, {"123", bold, Rgb(0, 0, 0)}};
  ui::TextBitmapCache cache;
  std::vector<const ui::TextBitmapCache::Entry*> made;
  cache.Prepare(keys, &made);
  ASSERT_EQ(made.size(), keys.size());
  for (int round = 0; round < 2; ++round)
    for (std::size_t i = 0; i < keys.size(); ++i) {
      SCOPED_TRACE("key " + std::to_string(i));
      ASSERT_NE(made[i], nullptr);
      EXPECT_EQ(cache.Find(keys[i].text, keys[i].font, keys[i].colour), made[i]);
      EXPECT_EQ(cache.Find("1234", keys[i].font, keys[i].colour), nullptr);
    }
}

// The texts of a large batch, made together on shared sheets (their numbers put together and
// every text turned among the cores), are the texts made one by one: the same size, corner,
// extent and pixels, whatever their font, angle and colour.
TEST_F(PlainGlyphsTest, TextsMadeTogetherAreTheTextsMadeAlone) {
  std::vector<ui::TextBitmapCache::Key> keys;
  for (int i = 0; i < 900; ++i) {
    CanvasFont font = FontOf("Arial", 11 + i % 5, i % 7 == 0 ? 700 : 400, i % 11 == 0);
    font.angle = (i * 137) % 3600;
    if (i % 9 == 0) font.angle = 900;  // a quarter turn: whole pixels
    const std::string text = i % 4 == 0 ? "W" + std::to_string(i) : std::to_string(i * 0.37);
    keys.push_back({text, font, i % 3 == 0 ? Rgb(200, 0, 0) : Rgb(0, 0, 0)});
  }
  keys.push_back(keys[5]);  // twice in one batch
  ui::TextBitmapCache together, alone;
  std::vector<const ui::TextBitmapCache::Entry*> entries;
  together.Prepare(keys, &entries);
  EXPECT_EQ(together.Size(), keys.size() - 1);
  ASSERT_EQ(entries.size(), keys.size());
  EXPECT_EQ(entries.back(), nullptr);  // made once, for its first place
  int differing = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const ui::TextBitmapCache::Key& key = keys[i];
    SCOPED_TRACE(key.text + " at " + std::to_string(key.font.angle));
    const ui::TextBitmapCache::Entry* made = together.Find(key.text, key.font, key.colour);
    if (i + 1 < keys.size()) {
      EXPECT_EQ(entries[i], made);
    }
    const ui::TextBitmapCache::Entry* single = alone.Text(key.text, key.font, key.colour);
    ASSERT_NE(made, nullptr);
    ASSERT_NE(single, nullptr);
    ASSERT_EQ(made->size, single->size);
    EXPECT_EQ(made->textOrigin, single->textOrigin);
    EXPECT_EQ(made->extent, single->extent);
    const PixelStamp a = ui::StampOf(made->surface.get()), b = ui::StampOf(single->surface.get());
    ASSERT_NE(a.pixels, nullptr);
    ASSERT_NE(b.pixels, nullptr);
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x)
        differing += a.pixels[static_cast<std::size_t>(y) * a.stride + x] !=
                     b.pixels[static_cast<std::size_t>(y) * b.stride + x];
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace galv::test
