#include "schematic/ui/text_bitmap_cache.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include <wx/dcmemory.h>
#include <wx/graphics.h>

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

}  // namespace

wxFont MakeWxFont(const CanvasFont& font) {
  wxFontInfo info(wxSize(0, std::max(font.pixelHeight, 1)));
  info.FaceName(wxString::FromUTF8(font.face)).Italic(font.italic).Underlined(font.underline);
  info.Weight(font.weight);
  return wxFont(info);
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

std::size_t TextBitmapCache::KeyHash::operator()(const Key& key) const {
  std::size_t h = std::hash<std::string>()(key.text);
  h = Combine(h, std::hash<std::string>()(key.font.face));
  h = Combine(h, static_cast<std::size_t>(key.font.pixelHeight));
  h = Combine(h, static_cast<std::size_t>(key.font.weight));
  h = Combine(h, static_cast<std::size_t>(key.font.angle));
  h = Combine(h, static_cast<std::size_t>(key.font.italic) * 2 + key.font.underline);
  return Combine(h, key.colour);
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
  // The text laid out once to measure it and once to draw it.
  const wxFont& wxfont = Font(font);
  const wxString shown = wxString::FromUTF8(text);
  MeasureFont(wxfont, font);
  Entry entry;
  entry.extent = measure_.GetTextExtent(shown);
  const int w = std::max(entry.extent.GetWidth(), 1), h = std::max(entry.extent.GetHeight(), 1);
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
  const int width = entry.textOrigin.x + static_cast<int>(std::ceil(right - 1e-9)) + spare;
  const int height = entry.textOrigin.y + static_cast<int>(std::ceil(bottom - 1e-9)) + spare;
  // 1. The text drawn level, transparent around its glyphs, in the font as it is (a font turned
  //    to a new angle is a font of its own to the toolkit: looked up, hinted and laid out anew,
  //    at many times the cost of the text).
  wxBitmap level(w, h, 32);
  level.UseAlpha();
  {
    wxMemoryDC dc(level);
    dc.SetBackground(*wxTRANSPARENT_BRUSH);
    dc.Clear();
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetFont(wxfont);
    dc.SetTextForeground(ColourOf(colour));
    dc.DrawText(shown, 0, 0);
  }
  if (angle == 0) {
    entry.bitmap = level;
    entry.textOrigin = wxPoint(0, 0);
  } else {
    // 2. Its picture turned by the graphics context's transform, once, into a bitmap of the
    //    turned size.
    entry.bitmap = wxBitmap(std::max(width, 1), std::max(height, 1), 32);
    entry.bitmap.UseAlpha();
    wxMemoryDC dc(entry.bitmap);
    dc.SetBackground(*wxTRANSPARENT_BRUSH);
    dc.Clear();
    if (wxGraphicsContext* gc = dc.GetGraphicsContext()) {
      gc->Translate(entry.textOrigin.x, entry.textOrigin.y);
      gc->Rotate(-radians);
      gc->DrawBitmap(level, 0, 0, w, h);
    } else {
      dc.SetFont(wxfont);
      dc.SetTextForeground(ColourOf(colour));
      dc.DrawRotatedText(shown, entry.textOrigin, angle / 10.0);
    }
  }
  entry.lastFrame = frame_;
  pixels_ += static_cast<std::size_t>(entry.bitmap.GetWidth()) *
             static_cast<std::size_t>(entry.bitmap.GetHeight());
  return &entries_.emplace(std::move(key), std::move(entry)).first->second;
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
    pixels_ -= static_cast<std::size_t>(it->second.bitmap.GetWidth()) *
               static_cast<std::size_t>(it->second.bitmap.GetHeight());
    it = entries_.erase(it);
  }
}

void TextBitmapCache::Clear() {
  entries_.clear();
  pixels_ = 0;
}

}  // namespace galv::ui
