#include "schematic/ui/wx_schematic_canvas.h"

#include <algorithm>

#include <cairo.h>
#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include "schematic/pixel_lines.h"
#include "schematic/ui/text_bitmap_cache.h"
#include "schematic/world_painter.h"

namespace galv::ui {

namespace {

std::vector<wxPoint> ToWx(const std::vector<DevicePoint>& points) {
  std::vector<wxPoint> out;
  out.reserve(points.size());
  for (const DevicePoint& p : points) out.emplace_back(p.x, p.y);
  return out;
}

}  // namespace

wxColour ToWxColour(Colorref colour) {
  return wxColour(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

WxSchematicCanvas::WxSchematicCanvas(wxDC& dc, const DeviceRect& bounds, const CanvasDevice& device,
                                     TextBitmapCache* texts)
    : dc_(dc), bounds_(bounds), device_(device), texts_(texts), mayDefer_(texts != nullptr) {
  dc_.SetBackgroundMode(wxTRANSPARENT);
  // Lines as a device context of whole pixels draws them: unsmoothed.
  gc_ = dc_.GetGraphicsContext();
  if (gc_ != nullptr) gc_->SetAntialiasMode(wxANTIALIAS_NONE);
}

WxSchematicCanvas::~WxSchematicCanvas() {
  Flush();
  FlushLines();
}

bool WxSchematicCanvas::Defer(std::function<void()> op) {
  if (!deferring_) return false;
  deferred_.push_back(std::move(op));
  return true;
}

void WxSchematicCanvas::Flush() {
  mayDefer_ = false;
  if (!deferring_) return;
  deferring_ = false;
  if (!missing_.empty()) texts_->Prepare(std::move(missing_));
  missing_.clear();
  for (const std::function<void()>& op : deferred_) op();
  deferred_.clear();
}

void WxSchematicCanvas::FlushLines() {
  if (lineStarts_.empty()) return;
  if (!WriteLinePixels()) {
    if (pen_ && pen_->style == PenStyle::Solid) {
      gc_->StrokeLines(lineStarts_.size(), lineStarts_.data(), lineEnds_.data());
    } else {
      // A stroke each: the dots of a line count from its own first end.
      for (std::size_t i = 0; i < lineStarts_.size(); ++i)
        dc_.DrawLine(static_cast<int>(lineStarts_[i].m_x), static_cast<int>(lineStarts_[i].m_y),
                     static_cast<int>(lineEnds_[i].m_x), static_cast<int>(lineEnds_[i].m_y));
    }
  }
  lineStarts_.clear();
  lineEnds_.clear();
}

bool WxSchematicCanvas::WriteLinePixels() {
  // 1. Only lines of one pixel on a picture in memory, drawn in its own pixels (no scale, no
  //    shift) and clipped to rectangles; anything else is stroked. Dotted ones as the toolkit
  //    dots a line one pixel wide: two pixels taken, two left.
  if (!pen_ || pen_->width != 1) return false;
  const PixelDots dots = pen_->style == PenStyle::Dot ? PixelDots{2, 2} : PixelDots{};
  auto* context = static_cast<cairo_t*>(gc_->GetNativeContext());
  if (context == nullptr) return false;
  cairo_surface_t* target = cairo_get_target(context);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return false;
  const cairo_format_t format = cairo_image_surface_get_format(target);
  if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) return false;
  cairo_matrix_t matrix;
  cairo_get_matrix(context, &matrix);
  double offsetX = 0.0, offsetY = 0.0;
  cairo_surface_get_device_offset(target, &offsetX, &offsetY);
  if (matrix.xx != 1.0 || matrix.yy != 1.0 || matrix.xy != 0.0 || matrix.yx != 0.0 ||
      matrix.x0 != 0.0 || matrix.y0 != 0.0 || offsetX != 0.0 || offsetY != 0.0)
    return false;
  cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(context);
  const bool rectangles = list->status == CAIRO_STATUS_SUCCESS;
  std::vector<DeviceRect> clips;
  for (int i = 0; rectangles && i < list->num_rectangles; ++i) {
    const cairo_rectangle_t& r = list->rectangles[i];
    clips.push_back({static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.x + r.width),
                     static_cast<int>(r.y + r.height)});
  }
  cairo_rectangle_list_destroy(list);
  if (!rectangles) return false;
  // 2. What the toolkit drew so far is in the pixels before they are written, and it is told
  //    that they changed after.
  cairo_surface_flush(target);
  PixelPicture picture;
  picture.pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(target));
  if (picture.pixels == nullptr) return false;
  picture.width = cairo_image_surface_get_width(target);
  picture.height = cairo_image_surface_get_height(target);
  picture.stride = cairo_image_surface_get_stride(target) / 4;
  const Colorref c = pen_->colour;
  const std::uint32_t pixel =
      0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
  for (std::size_t i = 0; i < lineStarts_.size(); ++i)
    DrawPixelLine(picture, clips,
                  {static_cast<int>(lineStarts_[i].m_x), static_cast<int>(lineStarts_[i].m_y)},
                  {static_cast<int>(lineEnds_[i].m_x), static_cast<int>(lineEnds_[i].m_y)}, pixel,
                  dots);
  cairo_surface_mark_dirty(target);
  return true;
}

void WxSchematicCanvas::Clear(Colorref colour) {
  if (Defer([this, colour] { Clear(colour); })) return;
  FlushLines();
  dc_.SetBackground(wxBrush(ToWxColour(colour)));
  dc_.Clear();
}

void WxSchematicCanvas::SetPen(Colorref colour, int width, PenStyle style) {
  if (Defer([this, colour, width, style] { SetPen(colour, width, style); })) return;
  const PenState wanted{colour, std::max(width, 1), style};
  if (penSet_ && pen_ == wanted) return;
  FlushLines();
  pen_ = wanted;
  penSet_ = true;
  wxPen pen(ToWxColour(colour), wanted.width,
            style == PenStyle::Dot ? wxPENSTYLE_DOT : wxPENSTYLE_SOLID);
  dc_.SetPen(pen);
}

void WxSchematicCanvas::SetNoPen() {
  if (Defer([this] { SetNoPen(); })) return;
  if (penSet_ && !pen_) return;
  FlushLines();
  pen_.reset();
  penSet_ = true;
  dc_.SetPen(*wxTRANSPARENT_PEN);
}

void WxSchematicCanvas::SetBrush(Colorref colour) {
  if (Defer([this, colour] { SetBrush(colour); })) return;
  if (brushSet_ && brush_ == colour) return;
  brush_ = colour;
  brushSet_ = true;
  dc_.SetBrush(wxBrush(ToWxColour(colour)));
}

void WxSchematicCanvas::SetNoBrush() {
  if (Defer([this] { SetNoBrush(); })) return;
  if (brushSet_ && !brush_) return;
  brush_.reset();
  brushSet_ = true;
  dc_.SetBrush(*wxTRANSPARENT_BRUSH);
}

const wxFont& WxSchematicCanvas::FontOf(const CanvasFont& font) {
  if (texts_ != nullptr) return texts_->Font(font);
  ownFont_ = MakeWxFont(font);
  return ownFont_;
}

void WxSchematicCanvas::SetFont(const CanvasFont& font) {
  if (deferring_) {
    keptFont_ = font;
    keptFontSet_ = true;
    deferred_.push_back([this, font] { SetFont(font); });
    return;
  }
  if (fontSet_ && font == font_) return;
  const bool sameFace = fontSet_ && font.face == font_.face &&
                        font.pixelHeight == font_.pixelHeight && font.weight == font_.weight &&
                        font.italic == font_.italic && font.underline == font_.underline;
  font_ = font;
  fontSet_ = true;
  if (!sameFace) dc_.SetFont(FontOf(font));
}

void WxSchematicCanvas::SetTextColour(Colorref colour) {
  if (deferring_) {
    keptColour_ = colour;
    deferred_.push_back([this, colour] { SetTextColour(colour); });
    return;
  }
  textColour_ = colour;
}

void WxSchematicCanvas::Line(const DevicePoint& from, const DevicePoint& to) {
  if (Defer([this, from, to] { Line(from, to); })) return;
  if (!pen_) return;
  if (gc_ == nullptr) {
    dc_.DrawLine(from.x, from.y, to.x, to.y);
    return;
  }
  lineStarts_.emplace_back(from.x, from.y);
  lineEnds_.emplace_back(to.x, to.y);
  if (lineStarts_.size() >= 512) FlushLines();
}

void WxSchematicCanvas::Polyline(const std::vector<DevicePoint>& points) {
  if (Defer([this, points] { Polyline(points); })) return;
  if (!pen_ || points.size() < 2) return;
  FlushLines();
  const std::vector<wxPoint> wx = ToWx(points);
  dc_.DrawLines(static_cast<int>(wx.size()), wx.data());
}

void WxSchematicCanvas::Polygon(const std::vector<DevicePoint>& points) {
  if (Defer([this, points] { Polygon(points); })) return;
  if (points.size() < 3) return;
  FlushLines();
  const std::vector<wxPoint> wx = ToWx(points);
  dc_.DrawPolygon(static_cast<int>(wx.size()), wx.data(), 0, 0, wxWINDING_RULE);
}

void WxSchematicCanvas::Rectangle(const DeviceRect& r) {
  if (Defer([this, r] { Rectangle(r); })) return;
  FlushLines();
  dc_.DrawRectangle(r.left, r.top, std::max(r.Width(), 1), std::max(r.Height(), 1));
}

void WxSchematicCanvas::Ellipse(const DeviceRect& r) {
  if (Defer([this, r] { Ellipse(r); })) return;
  FlushLines();
  dc_.DrawEllipse(r.left, r.top, std::max(r.Width(), 1), std::max(r.Height(), 1));
}

void WxSchematicCanvas::Text(const DevicePoint& at, const std::string& text, unsigned align) {
  if (text.empty()) return;
  // The first text the cache lacks keeps the rest of the paint (what came before is drawn).
  if (mayDefer_ && !deferring_ &&
      !texts_->Use(text, fontSet_ ? font_ : CanvasFont{}, textColour_)) {
    deferring_ = true;
    keptFont_ = font_;
    keptFontSet_ = fontSet_;
    keptColour_ = textColour_;
  }
  if (deferring_) {
    const CanvasFont font = keptFontSet_ ? keptFont_ : CanvasFont{};
    if (!texts_->Use(text, font, keptColour_)) missing_.push_back({text, font, keptColour_});
    deferred_.push_back([this, at, text, align] { Text(at, text, align); });
    return;
  }
  FlushLines();
  if (!fontSet_) SetFont(CanvasFont{});
  PlaceText(at, text, align);
}

void WxSchematicCanvas::RepaintText(const DevicePoint& at, const std::string& text,
                                    unsigned align) {
  if (text.empty()) return;
  // The font the paint set (kept while the paint is kept), the text measured in it.
  const bool kept = deferring_;
  const CanvasFont font =
      kept ? (keptFontSet_ ? keptFont_ : CanvasFont{}) : (fontSet_ ? font_ : CanvasFont{});
  wxSize extent;
  if (texts_ != nullptr) {
    extent = texts_->Measure(text, font);
  } else {
    if (!fontSet_) SetFont(CanvasFont{});
    extent = dc_.GetTextExtent(wxString::FromUTF8(text));
  }
  wxRect box = TextBox(at, align, font.angle, extent);
  // Glyphs may reach a little past the text's box (smoothing, a slanted face).
  const int spare = 2 + font.pixelHeight / 4;
  repaint_.push_back(box.Inflate(spare));
}

void WxSchematicCanvas::RepaintFigure(const DeviceRect& rect) {
  const int spare = 2 + (pen_ ? pen_->width : 0);
  repaint_.push_back(wxRect(rect.left - spare, rect.top - spare, rect.Width() + 2 * spare + 1,
                            rect.Height() + 2 * spare + 1));
}

void WxSchematicCanvas::PlaceText(const DevicePoint& at, const std::string& text, unsigned align) {
  if (texts_ != nullptr) {
    auto* context = gc_ != nullptr ? static_cast<cairo_t*>(gc_->GetNativeContext()) : nullptr;
    const TextBitmapCache::Entry* entry =
        context != nullptr ? texts_->Text(text, font_, textColour_) : nullptr;
    if (entry != nullptr) {
      const wxPoint topLeft = TextTopLeft(at, align, font_.angle, entry->extent);
      DrawTextEntry(context, *entry, topLeft - entry->textOrigin);
      return;
    }
  }
  const wxString shown = wxString::FromUTF8(text);
  const wxPoint topLeft = TextTopLeft(at, align, font_.angle, dc_.GetTextExtent(shown));
  dc_.SetTextForeground(ToWxColour(textColour_));
  // Smoothed, unlike the lines: small turned glyphs drawn unsmoothed run into each other.
  wxGraphicsContext* gc = dc_.GetGraphicsContext();
  if (gc != nullptr) gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
  if (font_.angle == 0)
    dc_.DrawText(shown, topLeft);
  else
    dc_.DrawRotatedText(shown, topLeft, font_.angle / 10.0);
  if (gc != nullptr) gc->SetAntialiasMode(wxANTIALIAS_NONE);
}

DevicePoint WxSchematicCanvas::TextExtent(const std::string& text) {
  if (deferring_) {
    // Measured on the cache's context in the font the paint set, as a paint drawn at once
    // measures it on the device context.
    const wxSize extent = texts_->Measure(text, keptFontSet_ ? keptFont_ : CanvasFont{});
    return {extent.GetWidth(), extent.GetHeight()};
  }
  if (!fontSet_) SetFont(CanvasFont{});
  const wxSize extent = dc_.GetTextExtent(wxString::FromUTF8(text));
  return {extent.GetWidth(), extent.GetHeight()};
}

DevicePoint WxSchematicCanvas::TextExtent(const std::string& text, const LogFont& font,
                                          int pixelHeight) {
  SetFont(MakeCanvasFont(font, pixelHeight, 0));
  return TextExtent(text);
}

void WxSchematicCanvas::SetClip(const DeviceRect& rect) {
  if (Defer([this, rect] { SetClip(rect); })) return;
  FlushLines();
  dc_.DestroyClippingRegion();
  dc_.SetClippingRegion(rect.left, rect.top, std::max(rect.Width(), 0), std::max(rect.Height(), 0));
}

void WxSchematicCanvas::ClearClip() {
  if (Defer([this] { ClearClip(); })) return;
  FlushLines();
  dc_.DestroyClippingRegion();
}

}  // namespace galv::ui
