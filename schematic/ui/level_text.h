#pragma once
// Level texts as coverage (the alpha of their glyphs, 0..255 a pixel), for the cache of turned
// texts (text_bitmap_cache.h): drawn by the toolkit's graphics context on a picture in memory,
// or, for the plain numbers the drawing mostly shows, put together from each character's
// coverage drawn once.
//
// A text of digits, signs, points and brackets is laid out by the toolkit glyph after glyph on
// whole pixels, each glyph as it is drawn alone: its extent is the sum of its characters'
// advances and its coverage their coverages laid side by side (where two glyphs' ink meets, the
// sum of the two, as the toolkit adds overlapping glyphs together before it draws). That holds only for a font
// whose characters keep whole-pixel advances and have no pair spacing among them, so each font
// is checked first: one text holding every pair of the characters is laid out and drawn by the
// toolkit and put together here; a font where the two differ in one pixel or in its extent is
// left to the toolkit.
//
// Cases: tests/ui/level_text_test.cpp.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

namespace galv::ui {

// A text to draw level with its top left corner at a place of a sheet, clipped to a box.
struct LevelText {
  std::string_view text;
  const wxFont* font = nullptr;
  wxPoint at;
  wxRect clip;
  wxColour colour{0, 0, 0};
};

// The texts drawn level by the graphics context on a transparent sheet of that size, the
// sheet's coverage written to `alpha` (width a row):
// what a memory device context draws on a bitmap with alpha. False when the sheet could not be
// made.
bool DrawLevelTexts(const std::vector<LevelText>& texts, int width, int height,
                    std::vector<std::uint8_t>& alpha);

class PlainGlyphs {
 public:
  // The characters of plain numbers.
  static constexpr std::string_view kCharacters = "0123456789-+.,[]()";

  // Measures and draws the characters in the font and checks the result against the toolkit
  // (see above); `measure` is a device context that measures in the font.
  PlainGlyphs(const wxFont& font, wxDC& measure);

  // Whether texts in the font may be put together here.
  bool Usable() const { return usable_; }
  // Whether the font is usable and the text (not empty) made of the characters alone.
  bool Covers(std::string_view text) const;
  // The extent of a text the glyphs cover, as the toolkit measures it.
  wxSize Extent(std::string_view text) const;
  // Writes the coverage of a text the glyphs cover, drawn at the corner of a box of w x h and
  // clipped to it, into that box at `out` (rows `stride` apart, zero before).
  void Compose(std::string_view text, std::uint8_t* out, std::size_t stride, int w, int h) const;

 private:
  struct Glyph {
    int advance = 0;
    std::vector<std::uint8_t> coverage;  // cellWidth_ x height_, the pen at x = pad_
  };
  const Glyph* Find(char c) const;

  bool usable_ = false;
  int height_ = 0, pad_ = 0, cellWidth_ = 0;
  std::array<Glyph, kCharacters.size()> glyphs_;
  std::array<std::int8_t, 128> index_{};  // a character's glyph + 1, 0 for none
};

}  // namespace galv::ui
