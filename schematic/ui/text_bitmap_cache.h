#pragma once
// Turned texts of the schematic kept as small bitmaps, so that a paint blits a bitmap instead
// of laying out and turning the text again: the toolkit takes about half a millisecond for a
// text at a new angle and a microsecond for a blit. A bitmap is kept per text, font, angle and
// colour: the text measured once on the cache's own measuring context, drawn once level
// (transparent around its glyphs) by the graphics context (a plain number measured and put
// together from its font's glyphs instead, level_text.h), and its pixels turned once into a
// bitmap of the turned text's size (a quarter turn moves whole pixels; another angle samples
// the level pixels between their four nearest, the level box smoothed at its edges, as the
// graphics context draws a bitmap turned, at a fraction of its cost). The window keeps one
// cache for its life; a paint marks what it uses, and when the bitmaps pass their budget the
// ones the last paint did not use are let go.
//
// The fonts made for the canvas are kept here too: making a font costs more than drawing with
// it.
//
// Cases: tests/ui/schematic_drawing_test.cpp.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <cairo.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

#include "schematic/pixel_lines.h"
#include "schematic/schematic_canvas.h"
#include "schematic/ui/level_text.h"

namespace galv::ui {

class TextBitmapCache {
 public:
  // A picture in memory of premultiplied pixels with alpha, drawn straight by cairo: a bitmap of
  // the toolkit keeps its pixels unpremultiplied and converts them at its first draw.
  class Surface {
   public:
    Surface() = default;
    explicit Surface(cairo_surface_t* surface) : surface_(surface) {}
    Surface(Surface&& other) noexcept : surface_(std::exchange(other.surface_, nullptr)) {}
    Surface& operator=(Surface&& other) noexcept;
    ~Surface();
    cairo_surface_t* get() const { return surface_; }
    explicit operator bool() const { return surface_ != nullptr; }

   private:
    cairo_surface_t* surface_ = nullptr;
  };

  // A turned text: its picture, where in it the text's top left corner lies, and the text's
  // extent unturned.
  struct Entry {
    Surface surface;
    // The picture's pixels that hold colour, to be written straight: found at the picture's
    // second paint (a paint of new texts puts their pictures down whole).
    mutable PixelSprite sprite;
    unsigned madeFrame = 0;
    wxSize size;  // of the picture
    wxPoint textOrigin;
    wxSize extent;
    unsigned lastFrame = 0;
  };

  // A text in a font (turned by its angle) and colour.
  struct Key {
    std::string text;
    CanvasFont font;
    Colorref colour;
    bool operator==(const Key&) const = default;
  };
  // A text looked up as it is drawn, without a key made for it; fontPart is the hash's part of
  // its font and colour.
  struct KeyRef {
    std::string_view text;
    const CanvasFont* font;
    Colorref colour;
    std::size_t fontPart;
  };
  // The hash of a key: its font and colour's part, with its text's.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const Key& key) const {
      return Of(key.text, FontPart(key.font, key.colour));
    }
    std::size_t operator()(const KeyRef& key) const { return Of(key.text, key.fontPart); }
    static std::size_t FontPart(const CanvasFont& font, Colorref colour);
    static std::size_t Of(std::string_view text, std::size_t fontPart);
  };
  struct KeyEqual {
    using is_transparent = void;
    bool operator()(const Key& a, const Key& b) const { return a == b; }
    bool operator()(const KeyRef& a, const Key& b) const {
      return a.colour == b.colour && a.text == b.text && *a.font == b.font;
    }
    bool operator()(const Key& a, const KeyRef& b) const { return (*this)(b, a); }
  };

  explicit TextBitmapCache(std::size_t pixelBudget = 16u << 20) : budget_(pixelBudget) {}

  // The font (unturned) of a canvas font.
  const wxFont& Font(const CanvasFont& font);
  // The text's bitmap in the font (turned by its angle) and colour, made when missing; null
  // when the budget is spent (the caller then draws the text itself until the end of the
  // paint lets the unused ones go).
  const Entry* Text(const std::string& text, const CanvasFont& font, Colorref colour);

  // A text's extent (unturned) in the font, measured on the cache's own context.
  wxSize Measure(const std::string& text, const CanvasFont& font);
  // The text's bitmap, marked used by this paint; null when it is missing (not made here).
  const Entry* Find(const std::string& text, const CanvasFont& font, Colorref colour);
  // The runs of the entry's pixels that hold colour, found at its first use after the paint
  // that made it; null in that paint.
  const PixelSprite* Sprite(const Entry& entry) const;
  // Makes the bitmaps of the texts missing among these, together (the texts a paint is about
  // to draw): their level texts drawn on one sheet and read back at once, instead of a device
  // context and a read-back each. What passes the budget is left to Text. made (when given):
  // the entry made for each text, in their order (null for one not made here).
  void Prepare(const std::vector<Key>& texts, std::vector<const Entry*>* made = nullptr);

  // A paint starts; after it, what it left unused goes when the budget is passed.
  void BeginFrame() { ++frame_; }
  void EndFrame();
  std::size_t Size() const { return entries_.size(); }
  void Clear();

 private:
  struct FontKey {
    std::string face;
    int pixelHeight, weight;
    bool italic, underline;
    bool operator==(const FontKey&) const = default;
  };
  struct FontKeyHash {
    std::size_t operator()(const FontKey& key) const;
  };

  // A text planned: measured, its turned box laid out, its place on the sheet of level texts.
  struct Planned {
    Key key;
    Entry entry;
    int w = 0, h = 0;           // the level text
    int width = 0, height = 0;  // the turned bitmap
    int angle = 0;
    bool square = false;
    // The font's plain glyphs it is put together from; null: drawn by the toolkit.
    std::shared_ptr<const PlainGlyphs> composed;
    wxPoint slot;
    std::size_t index = 0;  // among the texts of a Prepare
  };
  Planned Plan(Key key);
  // Draws the planned texts level on one sheet of that size, reads it back once and keeps each
  // text's turned bitmap (the texts put together and turned shared out among the cores).
  void MakeBatch(std::vector<Planned>& batch, int sheetWidth, int sheetHeight,
                 std::vector<const Entry*>* made);
  // The planned text's level pixels (on the sheet read back) turned into its picture.
  Surface TurnPixels(const Planned& planned) const;
  // Sets the font of the context that measures new texts (kept for the cache's life).
  void MeasureFont(const wxFont& wxfont, const CanvasFont& font);
  // The plain glyphs of the font (unturned), made and checked at its first use.
  const std::shared_ptr<const PlainGlyphs>& Glyphs(const CanvasFont& font);

  std::size_t budget_;
  std::size_t pixels_ = 0;
  unsigned frame_ = 0;
  std::unordered_map<Key, Entry, KeyHash, KeyEqual> entries_;
  // The font and colour of the last text looked up, and their part of its hash.
  CanvasFont foundFont_;
  Colorref foundColour_ = 0;
  std::size_t foundFontPart_ = 0;
  bool foundFontSet_ = false;
  std::unordered_map<FontKey, wxFont, FontKeyHash> fonts_;
  std::unordered_map<FontKey, std::shared_ptr<const PlainGlyphs>, FontKeyHash> glyphs_;
  wxBitmap measureBitmap_;
  wxMemoryDC measure_;
  FontKey measureFont_{};
  bool measureFontSet_ = false;
  std::vector<std::uint8_t> levelAlpha_;  // the sheet's alpha read back, kept between batches
  int sheetWidth_ = 0;
};

// The top left corner of a text whose reference point (by align) lies at `at`, in a font
// turned by angle tenths of a degree counter-clockwise, for a text of that extent.
wxPoint TextTopLeft(const DevicePoint& at, unsigned align, int angle, const wxSize& extent);

// The device rectangle that holds a text of that extent turned by angle tenths of a degree, its
// reference point (by align) at `at`.
wxRect TextBox(const DevicePoint& at, unsigned align, int angle, const wxSize& extent);

// The toolkit font of a canvas font (unturned).
wxFont MakeWxFont(const CanvasFont& font);

// The pixels of a picture in memory of premultiplied pixels with alpha, to be read (its pending
// drawing flushed first); no pixels when it is not such a picture.
PixelStamp StampOf(cairo_surface_t* picture);

// The pixels of such a picture that hold colour (none when it is not such a picture).
PixelSprite SpriteOf(cairo_surface_t* picture);

// Draws a picture (a cached text's, a figure's) with its top left corner at `at` on the context,
// as the device context draws a bitmap (its pixels as they are, whatever the context's
// smoothing).
void PaintPicture(cairo_t* context, cairo_surface_t* picture, const wxPoint& at);

}  // namespace galv::ui
