/*
 * Turns character codes into one-bit bitmaps by drawing each character white on black in memory
 * and reading the pixels back. One font serves both the measuring and the drawing, so a bitmap is
 * exactly as large as its measured text. The result is indexed by character code, and codes
 * without a character or a size keep an empty entry.
 */
#include "view3d/ui/view3d_glyphs.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/image.h>

namespace galv::ui {

namespace {

// The characters of the codes 0x80 to 0x9F of Windows-1252 (0: none); the others are Latin-1.
constexpr wchar_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Gives 0 for a code without a character. Code 0x85 takes entry 5 of the table, 0x2026, while 0x41
// stands for itself.
wchar_t CharacterOf(int code) {
  if (code < 0x20 || code == 0x7F) return 0;
  if (code >= 0x80 && code < 0xA0) return kWindows1252High[code - 0x80];
  return static_cast<wchar_t>(code);
}

}  // namespace

std::vector<GlyphBitmap> MakeLabelGlyphs(int letterHeight) {
  const int pixelHeight = letterHeight + 3;
  wxFont font(wxFontInfo(wxSize(0, pixelHeight))
                  .Family(wxFONTFAMILY_SWISS)
                  .FaceName("Arial")
                  .Bold()
                  .AntiAliased());
  if (!font.IsOk())
    font = wxFont(wxFontInfo(wxSize(0, pixelHeight)).Family(wxFONTFAMILY_SWISS).Bold());
  // A memory DC needs a bitmap selected before it can measure text; one pixel is enough.
  wxBitmap scratch(1, 1);
  wxMemoryDC measure(scratch);
  measure.SetFont(font);
  std::vector<GlyphBitmap> glyphs(255);
  for (int code = 0; code < 255; ++code) {
    const wchar_t character = CharacterOf(code);
    if (character == 0) continue;
    const wxString text(character);
    wxCoord width = 0, height = 0, descent = 0;
    measure.GetTextExtent(text, &width, &height, &descent);
    if (width <= 0 || height <= 0) continue;
    wxBitmap bitmap(width, height, 24);
    {
      // The block ends the DC's hold on the bitmap before the bitmap is converted to an image.
      wxMemoryDC dc(bitmap);
      dc.SetBackground(*wxBLACK_BRUSH);
      dc.Clear();
      dc.SetFont(font);
      dc.SetTextForeground(*wxWHITE);
      dc.DrawText(text, 0, 0);
    }
    const wxImage image = bitmap.ConvertToImage();
    GlyphBitmap& glyph = glyphs[code];
    glyph.width = width;
    glyph.height = height;
    glyph.yorig = static_cast<float>(descent);
    glyph.advance = static_cast<float>(width);
    // Each row is filled up to whole bytes: a width of 9 takes 2 bytes, and the pixel at x = 8 is
    // the highest bit of the second.
    const int rowBytes = (width + 7) / 8;
    glyph.bits.assign(static_cast<std::size_t>(rowBytes) * height, 0);
    // Rows from the bottom up, the leftmost pixel in the highest bit.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (image.GetGreen(x, height - 1 - y) > 127)
          glyph.bits[static_cast<std::size_t>(y) * rowBytes + x / 8] |=
              static_cast<std::uint8_t>(0x80 >> (x % 8));
  }
  return glyphs;
}

}  // namespace galv::ui
