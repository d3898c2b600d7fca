#include "schematic/ui/text_bitmap_cache.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <unordered_set>
#include <utility>

#include <wx/dcmemory.h>

#include "schematic/pixel_bands.h"

namespace galv::ui {

namespace {

std::size_t Combine(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

wxColour ColourOf(Colorref colour) {
  return wxColour(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// A text-space offset (x along the text, y down across it) on the device, turned by the angle.
void Turn(double dx, double dy, double radians, double& x, double& y) {
  x = dx * std::cos(radians) + dy * std::sin(radians);
  y = -dx * std::sin(radians) + dy * std::cos(radians);
}

// A value times an alpha, both of 0..255, rounded as the toolkit's compositing does.
std::uint32_t Premultiplied(std::uint32_t channel, std::uint32_t alpha) {
  const std::uint32_t t = channel * alpha + 0x80;
  return ((t >> 8) + t) >> 8;
}

}  // namespace

wxFont MakeWxFont(const CanvasFont& font) {
  wxFontInfo info(wxSize(0, std::max(font.pixelHeight, 1)));
  info.FaceName(wxString::FromUTF8(font.face)).Italic(font.italic).Underlined(font.underline);
  info.Weight(font.weight);
  return wxFont(info);
}

TextBitmapCache::Surface& TextBitmapCache::Surface::operator=(Surface&& other) noexcept {
  if (this != &other) {
    if (surface_ != nullptr) cairo_surface_destroy(surface_);
    surface_ = std::exchange(other.surface_, nullptr);
  }
  return *this;
}

TextBitmapCache::Surface::~Surface() {
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

PixelStamp StampOf(cairo_surface_t* picture) {
  PixelStamp stamp;
  if (picture == nullptr || cairo_surface_get_type(picture) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(picture) != CAIRO_FORMAT_ARGB32)
    return stamp;
  cairo_surface_flush(picture);
  stamp.pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(picture));
  if (stamp.pixels == nullptr) return stamp;
  stamp.width = cairo_image_surface_get_width(picture);
  stamp.height = cairo_image_surface_get_height(picture);
  stamp.stride = cairo_image_surface_get_stride(picture) / 4;
  return stamp;
}

PixelSprite SpriteOf(cairo_surface_t* picture) {
  const PixelStamp stamp = StampOf(picture);
  return stamp.pixels != nullptr ? MakePixelSprite(stamp) : PixelSprite();
}

void PaintPicture(cairo_t* context, cairo_surface_t* picture, const wxPoint& at) {
  cairo_save(context);
  cairo_set_source_surface(context, picture, at.x, at.y);
  cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_NEAREST);
  cairo_paint(context);
  cairo_restore(context);
}

wxPoint TextTopLeft(const DevicePoint& at, unsigned align, int angle, const wxSize& extent) {
  double dx = 0.0, dy = 0.0;
  const unsigned horizontal = align & kAlignHorizontal;
  if (horizontal == AlignRight) dx = extent.GetWidth();
  if (horizontal == AlignCenter) dx = extent.GetWidth() / 2.0;
  if ((align & kAlignVertical) == AlignBottom) dy = extent.GetHeight();
  double x = 0.0, y = 0.0;
  Turn(dx, dy, angle * M_PI / 1800.0, x, y);
  return wxPoint(static_cast<int>(std::lround(at.x - x)), static_cast<int>(std::lround(at.y - y)));
}

wxRect TextBox(const DevicePoint& at, unsigned align, int angle, const wxSize& extent) {
  const wxPoint topLeft = TextTopLeft(at, align, angle, extent);
  const double radians = angle * M_PI / 1800.0;
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
  for (const auto& [dx, dy] : {std::pair{extent.GetWidth(), 0}, std::pair{0, extent.GetHeight()},
                               std::pair{extent.GetWidth(), extent.GetHeight()}}) {
    double x = 0.0, y = 0.0;
    Turn(dx, dy, radians, x, y);
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
  const int x0 = topLeft.x + static_cast<int>(std::floor(left));
  const int y0 = topLeft.y + static_cast<int>(std::floor(top));
  return wxRect(x0, y0, topLeft.x + static_cast<int>(std::ceil(right)) - x0 + 1,
                topLeft.y + static_cast<int>(std::ceil(bottom)) - y0 + 1);
}

std::size_t TextBitmapCache::KeyHash::FontPart(const CanvasFont& font, Colorref colour) {
  std::size_t h = std::hash<std::string>()(font.face);
  h = Combine(h, static_cast<std::size_t>(font.pixelHeight));
  h = Combine(h, static_cast<std::size_t>(font.weight));
  h = Combine(h, static_cast<std::size_t>(font.angle));
  h = Combine(h, static_cast<std::size_t>(font.italic) * 2 + font.underline);
  return Combine(h, colour);
}

std::size_t TextBitmapCache::KeyHash::Of(std::string_view text, std::size_t fontPart) {
  return Combine(fontPart, std::hash<std::string_view>()(text));
}

std::size_t TextBitmapCache::FontKeyHash::operator()(const FontKey& key) const {
  std::size_t h = std::hash<std::string>()(key.face);
  h = Combine(h, static_cast<std::size_t>(key.pixelHeight));
  h = Combine(h, static_cast<std::size_t>(key.weight));
  return Combine(h, static_cast<std::size_t>(key.italic) * 2 + key.underline);
}

const wxFont& TextBitmapCache::Font(const CanvasFont& font) {
  const FontKey key{font.face, font.pixelHeight, font.weight, font.italic, font.underline};
  auto found = fonts_.find(key);
  if (found == fonts_.end()) found = fonts_.emplace(key, MakeWxFont(font)).first;
  return found->second;
}

const TextBitmapCache::Entry* TextBitmapCache::Text(const std::string& text, const CanvasFont& font,
                                                    Colorref colour) {
  Key key{text, font, colour};
  if (auto found = entries_.find(key); found != entries_.end()) {
    found->second.lastFrame = frame_;
    return &found->second;
  }
  if (pixels_ > budget_) return nullptr;
  std::vector<Planned> one;
  one.push_back(Plan(key));
  one.back().slot = wxPoint(0, 0);
  std::vector<const Entry*> made(1);
  MakeBatch(one, one.back().w, one.back().h, &made);
  return made[0];  // null: drawn as text
}

wxSize TextBitmapCache::Measure(const std::string& text, const CanvasFont& font) {
  if (const PlainGlyphs& glyphs = *Glyphs(font); glyphs.Covers(text)) return glyphs.Extent(text);
  MeasureFont(Font(font), font);
  return measure_.GetTextExtent(wxString::FromUTF8(text));
}

const std::shared_ptr<const PlainGlyphs>& TextBitmapCache::Glyphs(const CanvasFont& font) {
  const FontKey key{font.face, font.pixelHeight, font.weight, font.italic, font.underline};
  auto found = glyphs_.find(key);
  if (found != glyphs_.end()) return found->second;
  // A font at each height the zoom has shown: the oldest let go after a few dozen.
  constexpr std::size_t kMostFonts = 32;
  if (glyphs_.size() >= kMostFonts) glyphs_.clear();
  MeasureFont(Font(font), font);
  auto made = std::make_shared<const PlainGlyphs>(Font(font), measure_);
  return glyphs_.emplace(key, std::move(made)).first->second;
}

const TextBitmapCache::Entry* TextBitmapCache::Find(const std::string& text, const CanvasFont& font,
                                                    Colorref colour) {
  // A paint draws its texts mostly in one font and colour: their part of the hash is kept.
  if (!foundFontSet_ || colour != foundColour_ || !(font == foundFont_)) {
    foundFont_ = font;
    foundColour_ = colour;
    foundFontPart_ = KeyHash::FontPart(font, colour);
    foundFontSet_ = true;
  }
  auto found = entries_.find(KeyRef{text, &font, colour, foundFontPart_});
  if (found == entries_.end()) return nullptr;
  found->second.lastFrame = frame_;
  return &found->second;
}

const PixelSprite* TextBitmapCache::Sprite(const Entry& entry) const {
  if (entry.madeFrame == frame_) return nullptr;
  if (entry.sprite.width == 0) entry.sprite = SpriteOf(entry.surface.get());
  return &entry.sprite;
}

void TextBitmapCache::Prepare(const std::vector<Key>& texts, std::vector<const Entry*>* made) {
  if (made != nullptr) made->assign(texts.size(), nullptr);
  // The level texts side by side in rows of a sheet, each drawn clipped to its box on one
  // device context, the sheet read back at once.
  constexpr int kSheetWidth = 1024, kSheetHeight = 1024;
  std::vector<Planned> batch;
  int x = 0, y = 0, rowHeight = 0, sheetWidth = 0;
  // The texts planned so far: one wanted twice is made once.
  struct KeyAtHash {
    std::size_t operator()(const Key* key) const { return KeyHash()(*key); }
  };
  struct SameKeyAt {
    bool operator()(const Key* a, const Key* b) const { return *a == *b; }
  };
  std::unordered_set<const Key*, KeyAtHash, SameKeyAt> planned;
  planned.reserve(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Key& key = texts[i];
    if (pixels_ > budget_) break;
    if (entries_.count(key) != 0 || !planned.insert(&key).second) continue;
    Planned planned = Plan(key);
    planned.index = i;
    constexpr int gap = 1;
    if (x > 0 && x + planned.w > kSheetWidth) x = 0, y += rowHeight, rowHeight = 0;
    if (y > 0 && y + planned.h > kSheetHeight) {
      MakeBatch(batch, sheetWidth, y + rowHeight, made);
      batch.clear();
      x = y = rowHeight = sheetWidth = 0;
    }
    planned.slot = wxPoint(x, y);
    x += planned.w + gap;
    rowHeight = std::max(rowHeight, planned.h + gap);
    sheetWidth = std::max(sheetWidth, x);
    batch.push_back(std::move(planned));
  }
  if (!batch.empty()) MakeBatch(batch, sheetWidth, y + rowHeight, made);
}

TextBitmapCache::Planned TextBitmapCache::Plan(Key key) {
  Planned planned;
  const CanvasFont& font = key.font;
  Entry& entry = planned.entry;
  // A plain number measured and put together from its font's glyphs; any other text laid out
  // by the toolkit once to measure it (and once more to draw it).
  const std::shared_ptr<const PlainGlyphs>& glyphs = Glyphs(font);
  if (glyphs->Covers(key.text)) {
    planned.composed = glyphs;
    entry.extent = glyphs->Extent(key.text);
  } else {
    MeasureFont(Font(font), font);
    entry.extent = measure_.GetTextExtent(wxString::FromUTF8(key.text));
  }
  const int w = std::max(entry.extent.GetWidth(), 1), h = std::max(entry.extent.GetHeight(), 1);
  planned.w = w, planned.h = h;
  // An angle a tenth of a degree from a quarter turn (the drawing never turns a text by a
  // whole quarter) is turned by the quarter: the glyphs stay on whole pixels.
  const int quarter = (font.angle + 1) / 900 * 900;
  const int angle = std::abs(font.angle - quarter) <= 1 ? quarter % 3600 : font.angle;
  const double radians = angle * M_PI / 1800.0;
  // The corners of the level text turned about its top left corner; the bitmap holds them.
  double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
  for (const auto& [dx, dy] : {std::pair{w, 0}, std::pair{0, h}, std::pair{w, h}}) {
    double x = 0.0, y = 0.0;
    Turn(dx, dy, radians, x, y);
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
  // Whole pixels, a pixel to spare where the turned glyphs' smoothing reaches past the corners.
  const bool square = angle % 900 == 0;
  const int spare = square ? 0 : 1;
  entry.textOrigin = wxPoint(static_cast<int>(std::ceil(-left - 1e-9)) + spare,
                             static_cast<int>(std::ceil(-top - 1e-9)) + spare);
  planned.width =
      std::max(entry.textOrigin.x + static_cast<int>(std::ceil(right - 1e-9)) + spare, 1);
  planned.height =
      std::max(entry.textOrigin.y + static_cast<int>(std::ceil(bottom - 1e-9)) + spare, 1);
  planned.angle = angle;
  planned.square = square;
  planned.key = std::move(key);
  return planned;
}

void TextBitmapCache::MakeBatch(std::vector<Planned>& batch, int sheetWidth, int sheetHeight,
                                std::vector<const Entry*>* made) {
  if (batch.empty() || sheetWidth <= 0 || sheetHeight <= 0) return;
  // 1. The texts drawn level, transparent around their glyphs, in their fonts as they are (a
  //    font turned to a new angle is a font of its own to the toolkit: looked up, hinted and
  //    laid out anew, at many times the cost of the text), by the graphics context on one
  //    sheet read back at once: a text is of one colour, smoothed only by its alpha. The sheet
  //    is drawn only when a text needs the toolkit.
  std::vector<LevelText> drawn;
  for (const Planned& planned : batch) {
    if (planned.composed) continue;
    // Each clipped to its box, as a bitmap of its own would hold it.
    drawn.push_back({planned.key.text, &Font(planned.key.font), planned.slot,
                     wxRect(planned.slot, wxSize(planned.w, planned.h)),
                     ColourOf(planned.key.colour)});
  }
  if (drawn.empty()) {
    levelAlpha_.assign(static_cast<std::size_t>(sheetWidth) * static_cast<std::size_t>(sheetHeight),
                       0);
  } else if (!DrawLevelTexts(drawn, sheetWidth, sheetHeight, levelAlpha_)) {
    return;
  }
  sheetWidth_ = sheetWidth;
  // 2. The plain numbers put together in their boxes on the sheet, and each text's pixels
  //    turned once into a picture of the turned size: each text on its own, a large batch
  //    shared out among the cores.
  auto make = [&](std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) {
      Planned& planned = batch[i];
      if (planned.composed) {
        std::uint8_t* box = levelAlpha_.data() +
                            static_cast<std::size_t>(planned.slot.y) * sheetWidth + planned.slot.x;
        planned.composed->Compose(planned.key.text, box, static_cast<std::size_t>(sheetWidth),
                                  planned.w, planned.h);
      }
      planned.entry.surface = TurnPixels(planned);
    }
  };
  constexpr std::size_t kWorthSharing = 256, kPerPart = 64;
  if (batch.size() < kWorthSharing || PixelBandThreads() == 1) {
    make(0, batch.size());
  } else {
    const std::size_t parts = (batch.size() + kPerPart - 1) / kPerPart;
    ForEachPixelBand(static_cast<int>(parts), [&](int part) {
      const std::size_t first = static_cast<std::size_t>(part) * kPerPart;
      make(first, std::min(first + kPerPart, batch.size()));
    });
  }
  // 3. The pictures kept.
  for (Planned& planned : batch) {
    Entry& entry = planned.entry;
    if (!entry.surface) continue;  // drawn as text
    entry.madeFrame = frame_;
    entry.size = wxSize(planned.width, planned.height);
    entry.lastFrame = frame_;
    pixels_ += static_cast<std::size_t>(planned.width) * static_cast<std::size_t>(planned.height);
    const auto kept = entries_.emplace(std::move(planned.key), std::move(entry));
    if (made != nullptr && kept.second) (*made)[planned.index] = &kept.first->second;
  }
}

TextBitmapCache::Surface TextBitmapCache::TurnPixels(const Planned& planned) const {
  const int w = planned.w, h = planned.h, width = planned.width, height = planned.height;
  const int angle = planned.angle;
  const bool square = planned.square;
  const wxPoint origin = planned.entry.textOrigin;
  const Colorref colour = planned.key.colour;
  const std::uint32_t red = colour & 0xFF, green = (colour >> 8) & 0xFF,
                      blue = (colour >> 16) & 0xFF;
  const std::uint8_t* level =
      levelAlpha_.data() + static_cast<std::size_t>(planned.slot.y) * sheetWidth_ + planned.slot.x;
  auto alpha = [&](int x, int y) -> std::uint32_t {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0u;
    return level[static_cast<std::size_t>(y) * sheetWidth_ + x];
  };
  // A quarter turn moves whole pixels; any other angle is sampled between the four nearest
  // pixels (bilinear, in fixed point stepped along each row), the level text's box smoothed at
  // its edges, as the graphics context's transform draws a bitmap turned.
  const double radians = angle * M_PI / 1800.0;
  const double c = square ? std::round(std::cos(radians)) : std::cos(radians);
  const double s = square ? std::round(std::sin(radians)) : std::sin(radians);
  // The width of a device pixel across an edge of the turned box.
  const double across = std::abs(c) + std::abs(s);
  auto edge = [across](double inside) { return std::clamp(inside / across + 0.5, 0.0, 1.0); };
  const double margin = across / 2.0;
  const std::int64_t stepX = std::llround(c * 65536.0), stepY = std::llround(s * 65536.0);
  Surface turned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  if (cairo_surface_status(turned.get()) != CAIRO_STATUS_SUCCESS) return Surface();
  unsigned char* pixels = cairo_image_surface_get_data(turned.get());
  const int stride = cairo_image_surface_get_stride(turned.get());
  for (int y = 0; y < height; ++y) {
    auto* p = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::size_t>(y) * stride);
    // The row's first device pixel centre in the level text's pixels.
    const double dx = 0.5 - origin.x, dy = y + 0.5 - origin.y;
    double tx = c * dx - s * dy, ty = s * dx + c * dy;
    std::int64_t fx = std::llround(tx * 65536.0), fy = std::llround(ty * 65536.0);
    for (int x = 0; x < width; ++x, ++p, tx += c, ty += s, fx += stepX, fy += stepY) {
      std::uint32_t value = 0;
      if (square) {
        value = alpha(static_cast<int>(std::floor(tx)), static_cast<int>(std::floor(ty)));
      } else if (tx > -margin && ty > -margin && tx < w + margin && ty < h + margin) {
        const std::int64_t sx = fx - 32768, sy = fy - 32768;
        const int x0 = static_cast<int>(sx >> 16), y0 = static_cast<int>(sy >> 16);
        const std::uint32_t tl = alpha(x0, y0), tr = alpha(x0 + 1, y0), bl = alpha(x0, y0 + 1),
                            br = alpha(x0 + 1, y0 + 1);
        if ((tl | tr | bl | br) != 0) {
          const std::uint32_t distX = static_cast<std::uint32_t>((sx >> 9) & 0x7f) << 1;
          const std::uint32_t distY = static_cast<std::uint32_t>((sy >> 9) & 0x7f) << 1;
          value = (tl * (256 - distX) * (256 - distY) + tr * distX * (256 - distY) +
                   bl * (256 - distX) * distY + br * distX * distY) >>
                  16;
          const bool inner = tx >= margin && ty >= margin && tx <= w - margin && ty <= h - margin;
          if (!inner)
            value = Premultiplied(
                value, static_cast<std::uint32_t>(
                           std::lround(edge(tx) * edge(w - tx) * edge(ty) * edge(h - ty) * 255.0)));
        }
      }
      // Premultiplied as the toolkit premultiplies a bitmap's pixels when it draws one; a new
      // picture is transparent already.
      if (value == 0) continue;
      *p = value << 24 | Premultiplied(red, value) << 16 | Premultiplied(green, value) << 8 |
           Premultiplied(blue, value);
    }
  }
  cairo_surface_mark_dirty(turned.get());
  return turned;
}

void TextBitmapCache::MeasureFont(const wxFont& wxfont, const CanvasFont& font) {
  if (!measureBitmap_.IsOk()) {
    measureBitmap_.Create(1, 1, 32);
    measure_.SelectObject(measureBitmap_);
  }
  const FontKey key{font.face, font.pixelHeight, font.weight, font.italic, font.underline};
  if (measureFontSet_ && key == measureFont_) return;
  measure_.SetFont(wxfont);
  measureFont_ = key;
  measureFontSet_ = true;
}

void TextBitmapCache::EndFrame() {
  if (pixels_ <= budget_ / 2) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.lastFrame == frame_) {
      ++it;
      continue;
    }
    pixels_ -= static_cast<std::size_t>(it->second.size.GetWidth()) *
               static_cast<std::size_t>(it->second.size.GetHeight());
    it = entries_.erase(it);
  }
}

void TextBitmapCache::Clear() {
  entries_.clear();
  pixels_ = 0;
}

}  // namespace galv::ui
