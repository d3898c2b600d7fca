#pragma once
// The schematic's canvas on a wx device context: the window's backing bitmap, its overlay, the
// printer's page and the print preview. Pens, brushes and the font are set on the device
// context only when they change. Lines and figures are drawn without smoothing, as crisp as
// the drawing's pens of whole pixels; texts are smoothed. On the screen texts come from a
// cache of turned text bitmaps (text_bitmap_cache.h); on paper they are drawn as text. On a
// picture in memory drawn in its own pixels, thin lines, the texts' bitmaps and small ellipses,
// rectangles and polygons (each shape drawn once by the toolkit into a small picture of its own)
// are written straight into the picture's pixels, in the order they come, with the pixels the
// toolkit would give them (a paint's worth shared out among the cores by bands of rows,
// schematic/pixel_bands.h). With
// the cache, a text's picture is gathered in its place like the lines; a text the cache lacks
// keeps its place among them until they are drawn, when the texts missing are first made
// together (one sheet of level texts instead of a device context each). A text the cache cannot
// take (its budget spent) is drawn as text by the toolkit in its turn.
//
// Cases: tests/ui/schematic_drawing_test.cpp, tests/ui/schematic_canvas_pixels_test.cpp,
// tests/ui/pixel_stamp_test.cpp.
#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <wx/dc.h>
#include <wx/geometry.h>
#include <wx/region.h>

class wxGraphicsContext;

#include "schematic/pixel_lines.h"
#include "schematic/schematic_canvas.h"
#include "schematic/schematic_labels.h"
#include "schematic/ui/text_bitmap_cache.h"

namespace galv::ui {

wxColour ToWxColour(Colorref colour);

class WxSchematicCanvas : public ISchematicCanvas, public ITextMeasure {
 public:
  // texts: the window's cache of turned texts; null draws every text as text. The pictures and
  // runs of its entries are gathered as they are: the cache keeps them until the canvas is gone
  // (a paint ends its frame in the cache after the canvas has drawn what it gathered).
  WxSchematicCanvas(wxDC& dc, const DeviceRect& bounds, const CanvasDevice& device,
                    TextBitmapCache* texts = nullptr);
  // Draws what is still gathered.
  ~WxSchematicCanvas() override;
  WxSchematicCanvas(const WxSchematicCanvas&) = delete;
  WxSchematicCanvas& operator=(const WxSchematicCanvas&) = delete;

  DeviceRect Bounds() const override { return bounds_; }
  CanvasDevice Device() const override { return device_; }
  void Clear(Colorref colour) override;
  void SetPen(Colorref colour, int width, PenStyle style) override;
  void SetNoPen() override;
  bool CurrentPen(Colorref& colour, int& width, PenStyle& style) const override;
  void SetBrush(Colorref colour) override;
  void SetNoBrush() override;
  void SetFont(const CanvasFont& font) override;
  void SetTextColour(Colorref colour) override;
  void Line(const DevicePoint& from, const DevicePoint& to) override;
  void Polyline(const std::vector<DevicePoint>& points) override;
  void Polygon(const std::vector<DevicePoint>& points) override;
  void Rectangle(const DeviceRect& rect) override;
  void Ellipse(const DeviceRect& rect) override;
  void Text(const DevicePoint& at, const std::string& text, unsigned align) override;
  DevicePoint TextExtent(const std::string& text) override;
  void SetClip(const DeviceRect& rect) override;
  void ClearClip() override;

  // Drawing only into the parts of the device that came into view beside a picture moved by
  // whole pixels (the device context clipped to them), the picture painted before with the
  // mapping former; null: a paint of its own.
  void SetMovedFrom(const WorldTransform* former) { former_ = former; }
  // The parts of the device the device context is clipped to (none: all of it).
  void SetPaintedParts(std::vector<DeviceRect> parts) { parts_ = std::move(parts); }
  std::vector<DeviceRect> PaintedParts() const override { return parts_; }
  const WorldTransform* MovedFrom() const override { return former_; }
  void RepaintText(const DevicePoint& at, const std::string& text, unsigned align) override;
  void RepaintFigure(const DeviceRect& rect) override;
  // What the moved picture holds otherwise than a paint at the new place (the boxes of the texts
  // and figures of RepaintText and RepaintFigure): to be painted again.
  const std::vector<wxRect>& RepaintBoxes() const { return repaint_; }

  // ITextMeasure: a text's extent in a label font at a pixel height.
  DevicePoint TextExtent(const std::string& text, const LogFont& font, int pixelHeight) override;

 private:
  struct Gathered;
  const wxFont& FontOf(const CanvasFont& font);
  // Draws the lines and pictures gathered: before the toolkit draws anything else or the clip
  // changes. The texts the cache lacked are made first.
  void FlushDrawn();
  // The pictures of the texts gathered that the cache lacked, made together and put in their
  // places; a text the cache could not take is left to the toolkit.
  void MakeMissingTexts();
  // Lines and pictures gathered written straight into the picture's pixels
  // (schematic/pixel_lines.h); false when the device is not such a picture or its clip no list
  // of rectangles.
  bool WritePixels(std::span<const Gathered> run);
  // Lines and pictures gathered written into the pixels of the picture that lie in the clips.
  static void WriteGathered(std::span<const Gathered> run, const PixelPicture& picture,
                            const std::vector<DeviceRect>& clips);
  // Lines and pictures gathered drawn by the toolkit, in order: lines of one solid pen stroked
  // together.
  void StrokeGathered(std::span<const Gathered> run);
  // A text drawn as text by the toolkit (smoothed), in that font and colour.
  void DrawAsText(const DevicePoint& at, const std::string& text, unsigned align,
                  const CanvasFont& font, Colorref colour);
  // Whether the device is a picture in memory drawn in its own pixels (no scale, no shift).
  bool IsPixelPicture() const;
  // A figure's shape: an ellipse or a rectangle in a box, or a polygon by its corners from its
  // box's top left corner; in the pen and brush set.
  enum class FigureKind : std::uint8_t { Ellipse, Rectangle, Polygon };
  struct FigureKey;
  struct FigureStamp;
  // A figure in the pen and brush set, its box's top left corner at `corner`: gathered, or else
  // drawn by the toolkit after what was gathered.
  void Figure(const FigureKey& key, const DevicePoint& corner);
  // The figure drawn by a device context (in its pen and brush) with its box's corner there.
  static void DrawFigure(wxDC& dc, const FigureKey& key, const DevicePoint& corner);
  // After a figure on a printer: the colour the toolkit's printer context keeps as set made the
  // one it really has (see the definition).
  void ResetPrinterColour();
  // Gathers a figure as a small picture of it in the pen and brush set, drawn by the toolkit as
  // it draws the figure on the device (kept for the canvas's life); false when the device is no
  // picture of pixels, nothing was gathered before it, the figure is too large to be worth a
  // picture of its own, or the picture cannot be made.
  bool GatherFigure(const FigureKey& key, const DevicePoint& corner);
  const FigureStamp* StampOfFigure(const FigureKey& key);
  // A picture of premultiplied pixels with alpha (a text's, a figure's) to be put down with its
  // top left corner there; sprite: its pixels that hold colour (null: the picture is put down
  // whole).
  static Gathered PictureAt(const DevicePoint& corner, cairo_surface_t* picture,
                            const PixelSprite* sprite);
  // A cached text's picture with the text's reference point (by align) at `at`.
  Gathered TextAt(const DevicePoint& at, unsigned align, int angle,
                  const TextBitmapCache::Entry& entry) const;

  wxDC& dc_;
  DeviceRect bounds_;
  CanvasDevice device_;
  TextBitmapCache* texts_;
  const WorldTransform* former_ = nullptr;
  std::vector<DeviceRect> parts_;
  std::vector<wxRect> repaint_;
  struct PenState {
    Colorref colour;
    int width;
    PenStyle style;
    auto operator<=>(const PenState&) const = default;
  };
  std::optional<PenState> pen_;
  bool penSet_ = false;
  std::optional<Colorref> brush_;
  bool brushSet_ = false;
  CanvasFont font_;
  bool fontSet_ = false;
  wxFont ownFont_;  // without a cache
  Colorref textColour_ = 0;
  // Thin lines and small pictures gathered to be drawn together: written into the pixels at
  // once, or stroked by the toolkit (a solid pen's lines together: a stroke of its own costs
  // the toolkit many times a segment of a shared one, and the pixels are the same).
  wxGraphicsContext* gc_ = nullptr;
  bool pixels_ = false;
  struct Gathered {
    DevicePoint from, to;         // a line's ends, a picture's top left corner
    PenState pen{};               // a line's pen
    cairo_surface_t* picture{};   // a picture (kept by the text cache or the canvas)
    const PixelSprite* sprite{};  // its pixels that hold colour, or
    PixelStamp stamp{};           // all its pixels
    // A text the cache lacked (its index among the missing texts), while it has no picture.
    std::int32_t missing = -1;
    // The rows [top, bottom) it may write.
    std::pair<int, int> Rows() const;
    // Writes it into the pixels of the picture that lie in the clips.
    void Write(const PixelPicture& into, const std::vector<DeviceRect>& clips) const;
  };
  std::vector<Gathered> gathered_;
  // The room of the list, kept on this thread from one paint to the next: a paint of a whole mine
  // gathers tens of thousands, and growing the list anew each paint costs milliseconds.
  static std::vector<Gathered>& SpareRoom();
  struct FigureKey {
    FigureKind kind;
    int width, height;         // the box's, at least a pixel
    std::vector<int> corners;  // a polygon's, x and y in turn
    std::optional<PenState> pen;
    std::optional<Colorref> brush;
    auto operator<=>(const FigureKey&) const = default;
  };
  struct FigureStamp {
    cairo_surface_t* picture;
    PixelSprite sprite;
    int margin;  // from the picture's corner to the box's
  };
  std::map<FigureKey, FigureStamp> figures_;  // kept in place: what was gathered points at them
  // The texts gathered that the cache lacked, and where each goes.
  std::vector<TextBitmapCache::Key> missing_;
  struct Place {
    DevicePoint at;
    unsigned align;
  };
  std::vector<Place> missingPlaces_;
};

}  // namespace galv::ui
