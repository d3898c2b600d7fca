#include "schematic/ui/text_bitmap_cache.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <wx/dcmemory.h>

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

const TextBitmapCache::Entry* TextBitmapCache::Text(const std::string& text,
                                                    const CanvasFont& font, Colorref colour) {
  Key key{text, font, colour};
  if (auto found = entries_.find(key); found != entries_.end()) {
    found->second.lastFrame = frame_;
    return &found->second;
  }
  if (pixels_ > budget_) return nullptr;
  // 1. The text level, transparent around its glyphs.
  const wxFont& wxfont = Font(font);
  const wxString shown = wxString::FromUTF8(text);
  wxBitmap probe(1, 1);
  wxSize extent;
  {
    wxMemoryDC measure(probe);
    measure.SetFont(wxfont);
    extent = measure.GetTextExtent(shown);
  }
  Entry entry;
  entry.extent = extent;
  wxBitmap level(std::max(extent.GetWidth(), 1), std::max(extent.GetHeight(), 1), 32);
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
  // 2. Turned about its top left corner. Laying a text out at a new angle costs the toolkit
  //    about half a millisecond; turning its picture a few microseconds, and the two look the
  //    same at the drawing's letter sizes.
  // An angle a tenth of a degree from a quarter turn (the drawing never turns a text by a
  // whole quarter) is turned by the quarter: exactly, without smoothing the glyphs.
  const int quarter = (font.angle + 1) / 900 * 900;
  const bool square = std::abs(font.angle - quarter) <= 1;
  const int w = level.GetWidth(), h = level.GetHeight();
  if (square && quarter % 3600 == 0) {
    entry.bitmap = level;
  } else if (square && quarter == 900) {
    entry.bitmap = wxBitmap(level.ConvertToImage().Rotate90(false), 32);
    entry.textOrigin = wxPoint(0, w);
  } else if (square && quarter == 1800) {
    entry.bitmap = wxBitmap(level.ConvertToImage().Rotate180(), 32);
    entry.textOrigin = wxPoint(w, h);
  } else if (square && quarter == 2700) {
    entry.bitmap = wxBitmap(level.ConvertToImage().Rotate90(true), 32);
    entry.textOrigin = wxPoint(h, 0);
  } else {
    wxPoint offset;
    const wxImage turned =
        level.ConvertToImage().Rotate(font.angle * M_PI / 1800.0, wxPoint(0, 0), true, &offset);
    entry.bitmap = wxBitmap(turned, 32);
    entry.textOrigin = wxPoint(-offset.x, -offset.y);
  }
  entry.lastFrame = frame_;
  pixels_ += static_cast<std::size_t>(entry.bitmap.GetWidth()) *
             static_cast<std::size_t>(entry.bitmap.GetHeight());
  return &entries_.emplace(std::move(key), std::move(entry)).first->second;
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
