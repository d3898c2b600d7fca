#include "schematic/ui/wx_schematic_canvas.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include <cairo.h>
#include <wx/brush.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include "schematic/pixel_bands.h"
#include "schematic/pixel_lines.h"
#include "schematic/ui/text_bitmap_cache.h"
#include "schematic/world_painter.h"

namespace galv::ui {

namespace {

wxPen MakePen(Colorref colour, int width, PenStyle style) {
  return wxPen(ToWxColour(colour), width,
               style == PenStyle::Dot ? wxPENSTYLE_DOT : wxPENSTYLE_SOLID);
}

// What a canvas gathers before it draws it: a paint of the largest mine's network at full extent
// (about 70,000 lines, texts and figures) in one round of writes.
constexpr std::size_t kMostGathered = std::size_t{1} << 17;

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
    : dc_(dc), bounds_(bounds), device_(device), texts_(texts) {
  dc_.SetBackgroundMode(wxTRANSPARENT);
  // Lines as a device context of whole pixels draws them: unsmoothed.
  gc_ = dc_.GetGraphicsContext();
  if (gc_ != nullptr) gc_->SetAntialiasMode(wxANTIALIAS_NONE);
  pixels_ = IsPixelPicture();
  gathered_.swap(SpareRoom());
}

std::vector<WxSchematicCanvas::Gathered>& WxSchematicCanvas::SpareRoom() {
  thread_local std::vector<Gathered> spare;
  return spare;
}

WxSchematicCanvas::~WxSchematicCanvas() {
  FlushDrawn();
  if (gathered_.capacity() > SpareRoom().capacity()) gathered_.swap(SpareRoom());
  for (const auto& [key, stamp] : figures_)
    if (stamp.picture != nullptr) cairo_surface_destroy(stamp.picture);
}

bool WxSchematicCanvas::IsPixelPicture() const {
  auto* context = gc_ != nullptr ? static_cast<cairo_t*>(gc_->GetNativeContext()) : nullptr;
  if (context == nullptr) return false;
  cairo_surface_t* target = cairo_get_target(context);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return false;
  const cairo_format_t format = cairo_image_surface_get_format(target);
  if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) return false;
  cairo_matrix_t matrix;
  cairo_get_matrix(context, &matrix);
  double offsetX = 0.0, offsetY = 0.0;
  cairo_surface_get_device_offset(target, &offsetX, &offsetY);
  return matrix.xx == 1.0 && matrix.yy == 1.0 && matrix.xy == 0.0 && matrix.yx == 0.0 &&
         matrix.x0 == 0.0 && matrix.y0 == 0.0 && offsetX == 0.0 && offsetY == 0.0;
}

void WxSchematicCanvas::FlushDrawn() {
  if (gathered_.empty()) return;
  MakeMissingTexts();
  // The runs between the texts left to the toolkit, each written or stroked together.
  const std::span<const Gathered> all(gathered_);
  for (std::size_t begin = 0; begin < all.size();) {
    std::size_t end = begin;
    while (end < all.size() && all[end].missing < 0) ++end;
    const std::span<const Gathered> run = all.subspan(begin, end - begin);
    if (!run.empty() && !WritePixels(run)) StrokeGathered(run);
    if (end < all.size()) {
      const Place& place = missingPlaces_[static_cast<std::size_t>(all[end].missing)];
      const TextBitmapCache::Key& key = missing_[static_cast<std::size_t>(all[end].missing)];
      DrawAsText(place.at, key.text, place.align, key.font, key.colour);
    }
    begin = end + 1;
  }
  gathered_.clear();
  missing_.clear();
  missingPlaces_.clear();
}

void WxSchematicCanvas::MakeMissingTexts() {
  if (missing_.empty()) return;
  std::vector<const TextBitmapCache::Entry*> made;
  texts_->Prepare(missing_, &made);
  for (Gathered& g : gathered_) {
    if (g.missing < 0) continue;
    const TextBitmapCache::Key& key = missing_[static_cast<std::size_t>(g.missing)];
    // Made together above; one wanted twice, or that the batch left (its budget spent), found or
    // made alone, or drawn as text.
    const TextBitmapCache::Entry* entry = made[static_cast<std::size_t>(g.missing)];
    if (entry == nullptr) entry = texts_->Text(key.text, key.font, key.colour);
    if (entry == nullptr) continue;
    const Place& place = missingPlaces_[static_cast<std::size_t>(g.missing)];
    g = TextAt(place.at, place.align, key.font.angle, *entry);
  }
}

bool WxSchematicCanvas::WritePixels(std::span<const Gathered> run) {
  // 1. Only on a picture in memory drawn in its own pixels, clipped to rectangles, and only
  //    lines one pixel wide.
  if (!pixels_ || !IsPixelPicture()) return false;
  for (const Gathered& g : run)
    if (g.picture == nullptr && g.pen.width != 1) return false;
  auto* context = static_cast<cairo_t*>(gc_->GetNativeContext());
  cairo_surface_t* target = cairo_get_target(context);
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
  // 3. Lines one pixel wide as the toolkit strokes them (dotted ones as it dots a line one
  //    pixel wide: two pixels taken, two left); pictures over what lies beneath. A paint's
  //    worth is shared out by bands of rows among the cores.
  WriteGathered(run, picture, clips);
  cairo_surface_mark_dirty(target);
  return true;
}

std::pair<int, int> WxSchematicCanvas::Gathered::Rows() const {
  if (sprite != nullptr) return {from.y, from.y + sprite->height};
  if (picture != nullptr) return {from.y, from.y + stamp.height};
  return {std::min(from.y, to.y), std::max(from.y, to.y) + 1};
}

void WxSchematicCanvas::Gathered::Write(const PixelPicture& into,
                                        const std::vector<DeviceRect>& clips) const {
  if (sprite != nullptr) {
    DrawPixelSprite(into, clips, *sprite, from);
  } else if (picture != nullptr) {
    if (stamp.pixels != nullptr) DrawPixelStamp(into, clips, stamp, from);
  } else {
    const Colorref c = pen.colour;
    const std::uint32_t pixel =
        0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    DrawPixelLine(into, clips, from, to, pixel,
                  pen.style == PenStyle::Dot ? PixelDots{2, 2} : PixelDots{});
  }
}

void WxSchematicCanvas::WriteGathered(std::span<const Gathered> run, const PixelPicture& picture,
                                      const std::vector<DeviceRect>& clips) {
  // A large paint's worth is shared out by bands of rows among the cores: each band writes, in
  // the order gathered, what reaches into its rows (found first, so that a band passes over
  // nothing else), clipped to its rows.
  constexpr std::size_t kWorthSharing = 4096;
  const int threads = run.size() >= kWorthSharing ? PixelBandThreads() : 1;
  if (threads == 1) {
    for (const Gathered& g : run) g.Write(picture, clips);
    return;
  }
  // More bands than threads: the rows where the network is dense take longer.
  const int bands = std::min(4 * threads, std::max(picture.height, 1));
  const int rowsPerBand = (picture.height + bands - 1) / bands;
  std::vector<std::vector<std::uint32_t>> members(static_cast<std::size_t>(bands));
  for (std::size_t i = 0; i < run.size(); ++i) {
    const auto [top, bottom] = run[i].Rows();
    const int first = std::max(top, 0) / rowsPerBand;
    const int last = (std::min(bottom, picture.height) - 1) / rowsPerBand;
    for (int band = first; band <= last; ++band)
      members[static_cast<std::size_t>(band)].push_back(static_cast<std::uint32_t>(i));
  }
  // The bands with the most to write first: a dense band taken last would keep the others
  // waiting.
  std::vector<int> order(static_cast<std::size_t>(bands));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return members[static_cast<std::size_t>(a)].size() >
           members[static_cast<std::size_t>(b)].size();
  });
  ForEachPixelBand(bands, [&](int taken) {
    const int band = order[static_cast<std::size_t>(taken)];
    const int top = band * rowsPerBand, bottom = std::min(top + rowsPerBand, picture.height);
    std::vector<DeviceRect> parts;
    for (const DeviceRect& clip : clips) {
      const DeviceRect part{clip.left, std::max(clip.top, top), clip.right,
                            std::min(clip.bottom, bottom)};
      if (part.left < part.right && part.top < part.bottom) parts.push_back(part);
    }
    if (parts.empty()) return;
    for (std::uint32_t i : members[static_cast<std::size_t>(band)]) run[i].Write(picture, parts);
  });
}

void WxSchematicCanvas::StrokeGathered(std::span<const Gathered> run) {
  auto* context = gc_ != nullptr ? static_cast<cairo_t*>(gc_->GetNativeContext()) : nullptr;
  std::vector<wxPoint2DDouble> starts, ends;
  for (std::size_t i = 0; i < run.size();) {
    const Gathered& g = run[i];
    if (g.picture != nullptr) {
      if (context != nullptr) PaintPicture(context, g.picture, wxPoint(g.from.x, g.from.y));
      ++i;
      continue;
    }
    // The run of lines of this pen.
    std::size_t end = i;
    while (end < run.size() && run[end].picture == nullptr && run[end].pen == g.pen) ++end;
    dc_.SetPen(MakePen(g.pen.colour, g.pen.width, g.pen.style));
    if (g.pen.style == PenStyle::Solid && gc_ != nullptr) {
      starts.clear();
      ends.clear();
      for (std::size_t k = i; k < end; ++k) {
        starts.emplace_back(run[k].from.x, run[k].from.y);
        ends.emplace_back(run[k].to.x, run[k].to.y);
      }
      gc_->StrokeLines(starts.size(), starts.data(), ends.data());
    } else {
      // A stroke each: the dots of a line count from its own first end.
      for (std::size_t k = i; k < end; ++k)
        dc_.DrawLine(run[k].from.x, run[k].from.y, run[k].to.x, run[k].to.y);
    }
    i = end;
  }
  // The device context's pen back to the one set.
  if (pen_)
    dc_.SetPen(MakePen(pen_->colour, pen_->width, pen_->style));
  else if (penSet_)
    dc_.SetPen(*wxTRANSPARENT_PEN);
}

const WxSchematicCanvas::FigureStamp* WxSchematicCanvas::StampOfFigure(const FigureKey& key) {
  if (const auto kept = figures_.find(key); kept != figures_.end())
    return kept->second.picture != nullptr ? &kept->second : nullptr;
  // Drawn by a device context of the toolkit on a graphics context of the picture, with the
  // device context's pen and brush, unsmoothed and offset as it is: the same pixels, moved by
  // whole pixels. A pen reaches past the box by half its width (round joins and caps).
  const int margin = 2 + (key.pen ? key.pen->width : 0);
  cairo_surface_t* picture = cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, key.width + 2 * margin + 1, key.height + 2 * margin + 1);
  if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(picture);
    picture = nullptr;
  } else {
    cairo_t* context = cairo_create(picture);
    if (wxGraphicsContext* gc =
            wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(context)) {
      wxGCDC dc(gc);
      gc->SetAntialiasMode(wxANTIALIAS_NONE);
      gc->EnableOffset(gc_->OffsetEnabled());
      dc.SetPen(dc_.GetPen());
      dc.SetBrush(dc_.GetBrush());
      DrawFigure(dc, key, {margin, margin});
    } else {
      cairo_surface_destroy(picture);
      picture = nullptr;
    }
    cairo_destroy(context);
  }
  const auto made = figures_.emplace(key, FigureStamp{picture, SpriteOf(picture), margin}).first;
  return picture != nullptr ? &made->second : nullptr;
}

WxSchematicCanvas::Gathered WxSchematicCanvas::PictureAt(const DevicePoint& corner,
                                                         cairo_surface_t* picture,
                                                         const PixelSprite* sprite) {
  Gathered g{corner, {}, {}, picture, sprite, {}};
  // Without its runs (or with none), the picture is put down whole from its pixels.
  if (sprite == nullptr || sprite->width == 0) {
    g.sprite = nullptr;
    g.stamp = StampOf(picture);
  }
  return g;
}

WxSchematicCanvas::Gathered WxSchematicCanvas::TextAt(const DevicePoint& at, unsigned align,
                                                      int angle,
                                                      const TextBitmapCache::Entry& entry) const {
  const wxPoint corner = TextTopLeft(at, align, angle, entry.extent) - entry.textOrigin;
  return PictureAt({corner.x, corner.y}, entry.surface.get(),
                   pixels_ ? texts_->Sprite(entry) : nullptr);
}

void WxSchematicCanvas::Clear(Colorref colour) {
  FlushDrawn();
  dc_.SetBackground(wxBrush(ToWxColour(colour)));
  dc_.Clear();
}

void WxSchematicCanvas::SetPen(Colorref colour, int width, PenStyle style) {
  const PenState wanted{colour, std::max(width, 1), style};
  if (penSet_ && pen_ == wanted) return;
  pen_ = wanted;
  penSet_ = true;
  dc_.SetPen(MakePen(colour, wanted.width, style));
}

void WxSchematicCanvas::SetNoPen() {
  if (penSet_ && !pen_) return;
  pen_.reset();
  penSet_ = true;
  dc_.SetPen(*wxTRANSPARENT_PEN);
}

bool WxSchematicCanvas::CurrentPen(Colorref& colour, int& width, PenStyle& style) const {
  if (!pen_) return false;
  colour = pen_->colour;
  width = pen_->width;
  style = pen_->style;
  return true;
}

void WxSchematicCanvas::SetBrush(Colorref colour) {
  if (brushSet_ && brush_ == colour) return;
  brush_ = colour;
  brushSet_ = true;
  dc_.SetBrush(wxBrush(ToWxColour(colour)));
}

void WxSchematicCanvas::SetNoBrush() {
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
  if (fontSet_ && font == font_) return;
  const bool sameFace = fontSet_ && font.face == font_.face &&
                        font.pixelHeight == font_.pixelHeight && font.weight == font_.weight &&
                        font.italic == font_.italic && font.underline == font_.underline;
  font_ = font;
  fontSet_ = true;
  if (!sameFace) dc_.SetFont(FontOf(font));
}

void WxSchematicCanvas::SetTextColour(Colorref colour) { textColour_ = colour; }

void WxSchematicCanvas::Line(const DevicePoint& from, const DevicePoint& to) {
  if (!pen_) return;
  if (gc_ == nullptr) {
    dc_.DrawLine(from.x, from.y, to.x, to.y);
    return;
  }
  // A wider line is stroked by the toolkit, in a batch of its own when the others are written
  // as pixels.
  const bool alone = pixels_ && pen_->width != 1;
  if (alone) FlushDrawn();
  gathered_.push_back({from, to, *pen_, nullptr, nullptr, {}});
  if (alone || gathered_.size() >= kMostGathered) FlushDrawn();
}

void WxSchematicCanvas::Polyline(const std::vector<DevicePoint>& points) {
  if (!pen_ || points.size() < 2) return;
  FlushDrawn();
  const std::vector<wxPoint> wx = ToWx(points);
  dc_.DrawLines(static_cast<int>(wx.size()), wx.data());
}

void WxSchematicCanvas::Polygon(const std::vector<DevicePoint>& points) {
  if (points.size() < 3) return;
  // Its corners from its box's top left corner.
  int left = points[0].x, top = points[0].y, right = left, bottom = top;
  for (const DevicePoint& p : points) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
  FigureKey key{
      FigureKind::Polygon, std::max(right - left, 1), std::max(bottom - top, 1), {}, pen_, brush_};
  key.corners.reserve(2 * points.size());
  for (const DevicePoint& p : points) {
    key.corners.push_back(p.x - left);
    key.corners.push_back(p.y - top);
  }
  Figure(key, {left, top});
}

void WxSchematicCanvas::Rectangle(const DeviceRect& r) {
  Figure({FigureKind::Rectangle, std::max(r.Width(), 1), std::max(r.Height(), 1), {}, pen_, brush_},
         {r.left, r.top});
}

void WxSchematicCanvas::Ellipse(const DeviceRect& r) {
  Figure({FigureKind::Ellipse, std::max(r.Width(), 1), std::max(r.Height(), 1), {}, pen_, brush_},
         {r.left, r.top});
}

void WxSchematicCanvas::Figure(const FigureKey& key, const DevicePoint& corner) {
  if (GatherFigure(key, corner)) return;
  FlushDrawn();
  DrawFigure(dc_, key, corner);
  ResetPrinterColour();
}

void WxSchematicCanvas::ResetPrinterColour() {
  // The toolkit's printer context remembers the colour it set last and skips setting the same
  // again; an ellipse or a polygon sets its colours between a save and a restore of the drawing
  // state, so that afterwards the context has the colour from before the figure while it
  // remembers the figure's. A text or a fill in the figure's colour after it was drawn in the
  // colour restored, mostly none at all, and the page lost it (the junction numbers, the values
  // and the arrows after the junctions' circles). A transparent brush sets its colour (none)
  // always and remembers it: the next colour is then set whatever it is.
  if (!device_.printing) return;
  const wxBrush kept = dc_.GetBrush();
  dc_.SetBrush(*wxTRANSPARENT_BRUSH);
  dc_.SetBrush(kept);
}

void WxSchematicCanvas::DrawFigure(wxDC& dc, const FigureKey& key, const DevicePoint& corner) {
  switch (key.kind) {
    case FigureKind::Ellipse: dc.DrawEllipse(corner.x, corner.y, key.width, key.height); break;
    case FigureKind::Rectangle: dc.DrawRectangle(corner.x, corner.y, key.width, key.height); break;
    case FigureKind::Polygon: {
      std::vector<wxPoint> corners;
      for (std::size_t i = 0; i + 1 < key.corners.size(); i += 2)
        corners.emplace_back(key.corners[i], key.corners[i + 1]);
      dc.DrawPolygon(static_cast<int>(corners.size()), corners.data(), corner.x, corner.y,
                     wxWINDING_RULE);
      break;
    }
  }
}

bool WxSchematicCanvas::GatherFigure(const FigureKey& key, const DevicePoint& corner) {
  // Only on a picture of pixels. With nothing gathered before it, a figure is drawn on the device
  // at once: there is no order to keep, and its own picture would cost more. One larger than
  // this is drawn on the device too: its picture would cost more than the lines and pictures
  // gathered before it drawn first.
  constexpr int kLargestSide = 256;
  if (!pixels_ || gathered_.empty() || key.width > kLargestSide || key.height > kLargestSide)
    return false;
  // The key tells the pen and brush apart only once they were set.
  if (!penSet_ || !brushSet_) return false;
  const FigureStamp* stamp = StampOfFigure(key);
  if (stamp == nullptr) return false;
  gathered_.push_back(PictureAt({corner.x - stamp->margin, corner.y - stamp->margin},
                                stamp->picture, &stamp->sprite));
  if (gathered_.size() >= kMostGathered) FlushDrawn();
  return true;
}

void WxSchematicCanvas::Text(const DevicePoint& at, const std::string& text, unsigned align) {
  if (text.empty()) return;
  if (!fontSet_) SetFont(CanvasFont{});
  if (texts_ == nullptr || gc_ == nullptr || gc_->GetNativeContext() == nullptr) {
    FlushDrawn();
    DrawAsText(at, text, align, font_, textColour_);
    return;
  }
  // A cached text's picture gathered in its place; one the cache lacks keeps its place until
  // the flush makes it.
  if (const TextBitmapCache::Entry* entry = texts_->Find(text, font_, textColour_)) {
    gathered_.push_back(TextAt(at, align, font_.angle, *entry));
  } else {
    gathered_.push_back(
        {at, {}, {}, nullptr, nullptr, {}, static_cast<std::int32_t>(missing_.size())});
    missing_.push_back({text, font_, textColour_});
    missingPlaces_.push_back({at, align});
  }
  if (gathered_.size() >= kMostGathered) FlushDrawn();
}

void WxSchematicCanvas::RepaintText(const DevicePoint& at, const std::string& text,
                                    unsigned align) {
  if (text.empty()) return;
  // The font the paint set, the text measured in it.
  const CanvasFont font = fontSet_ ? font_ : CanvasFont{};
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

void WxSchematicCanvas::DrawAsText(const DevicePoint& at, const std::string& text, unsigned align,
                                   const CanvasFont& font, Colorref colour) {
  // In its own font, the one set put back after.
  const bool other = !(font == font_);
  if (other) dc_.SetFont(FontOf(font));
  const wxString shown = wxString::FromUTF8(text);
  const wxPoint topLeft = TextTopLeft(at, align, font.angle, dc_.GetTextExtent(shown));
  dc_.SetTextForeground(ToWxColour(colour));
  // Smoothed, unlike the lines: small turned glyphs drawn unsmoothed run into each other.
  wxGraphicsContext* gc = dc_.GetGraphicsContext();
  if (gc != nullptr) gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
  if (font.angle == 0)
    dc_.DrawText(shown, topLeft);
  else
    dc_.DrawRotatedText(shown, topLeft, font.angle / 10.0);
  if (gc != nullptr) gc->SetAntialiasMode(wxANTIALIAS_NONE);
  if (other) dc_.SetFont(FontOf(font_));
}

DevicePoint WxSchematicCanvas::TextExtent(const std::string& text) {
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
  FlushDrawn();
  dc_.DestroyClippingRegion();
  dc_.SetClippingRegion(rect.left, rect.top, std::max(rect.Width(), 0), std::max(rect.Height(), 0));
}

void WxSchematicCanvas::ClearClip() {
  FlushDrawn();
  dc_.DestroyClippingRegion();
}

}  // namespace galv::ui
