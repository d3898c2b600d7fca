#pragma once
// A canvas that records what is drawn on it, for the tests of the drawing: each primitive with
// its device coordinates and the pen, brush, font and text colour in force. Texts measure with
// fixed metrics (RecordingCanvas::Extent), so that positions that depend on a text's size are
// exact in a test.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "schematic/schematic_canvas.h"

namespace galv {

class RecordingCanvas : public ISchematicCanvas {
 public:
  explicit RecordingCanvas(const DeviceRect& bounds, CanvasDevice device = {})
      : bounds_(bounds), device_(device) {}

  struct Pen {
    Colorref colour = 0;
    int width = 0;
    PenStyle style = PenStyle::Solid;
    bool operator==(const Pen&) const = default;
  };
  enum class Kind { Line, Polyline, Polygon, Rectangle, Ellipse, Text };
  struct Primitive {
    Kind kind = Kind::Line;
    std::vector<DevicePoint> points;  // lines: from, to; rectangles, ellipses: the two corners
    std::optional<Pen> pen;           // none: no outline
    std::optional<Colorref> brush;    // none: no fill
    std::string text;
    unsigned align = 0;
    CanvasFont font;
    Colorref textColour = 0;
    std::size_t clipsBefore = 0;  // how many clip rectangles were set before it
  };
  struct RecordedLine {
    DevicePoint from, to;
    Pen pen;
  };

  // The fixed metrics: each character as wide as 6/10 of the pixel height (rounded), the text
  // as high as the pixel height and a fifth of it.
  static DevicePoint Extent(const std::string& text, int pixelHeight) {
    const int width = (pixelHeight * 6 + 5) / 10;
    return {static_cast<int>(text.size()) * width, pixelHeight + pixelHeight / 5};
  }

  DeviceRect Bounds() const override { return bounds_; }
  CanvasDevice Device() const override { return device_; }
  void Clear(Colorref colour) override { clears.push_back(colour); }
  void SetPen(Colorref colour, int width, PenStyle style) override {
    pen_ = Pen{colour, width, style};
  }
  void SetNoPen() override { pen_.reset(); }
  bool CurrentPen(Colorref& colour, int& width, PenStyle& style) const override {
    if (!pen_) return false;
    colour = pen_->colour;
    width = pen_->width;
    style = pen_->style;
    return true;
  }
  void SetBrush(Colorref colour) override { brush_ = colour; }
  void SetNoBrush() override { brush_.reset(); }
  void SetFont(const CanvasFont& font) override { font_ = font; }
  void SetTextColour(Colorref colour) override { textColour_ = colour; }

  void Line(const DevicePoint& from, const DevicePoint& to) override {
    Record(Kind::Line, {from, to});
    lines.push_back({from, to, pen_.value_or(Pen{})});
  }
  void Polyline(const std::vector<DevicePoint>& points) override { Record(Kind::Polyline, points); }
  void Polygon(const std::vector<DevicePoint>& points) override { Record(Kind::Polygon, points); }
  void Rectangle(const DeviceRect& r) override {
    Record(Kind::Rectangle, {{r.left, r.top}, {r.right, r.bottom}});
  }
  void Ellipse(const DeviceRect& r) override {
    Record(Kind::Ellipse, {{r.left, r.top}, {r.right, r.bottom}});
  }
  void Text(const DevicePoint& at, const std::string& text, unsigned align) override {
    Primitive& p = Record(Kind::Text, {at});
    p.text = text;
    p.align = align;
  }
  DevicePoint TextExtent(const std::string& text) override {
    return Extent(text, font_.pixelHeight);
  }
  void SetClip(const DeviceRect& rect) override { clips.push_back(rect); }
  void ClearClip() override {}
  const WorldTransform* MovedFrom() const override { return movedFrom ? &*movedFrom : nullptr; }
  void RepaintText(const DevicePoint& at, const std::string& text, unsigned align) override {
    repaints.push_back(
        Primitive{Kind::Text, {at}, pen_, brush_, text, align, font_, textColour_, clips.size()});
  }
  void RepaintFigure(const DeviceRect& r) override {
    repaints.push_back(Primitive{Kind::Rectangle,
                                 {{r.left, r.top}, {r.right, r.bottom}},
                                 pen_,
                                 brush_,
                                 std::string(),
                                 0,
                                 font_,
                                 textColour_,
                                 clips.size()});
  }

  // The recorded primitives of one kind, in order.
  std::vector<Primitive> OfKind(Kind kind) const {
    std::vector<Primitive> found;
    std::copy_if(primitives.begin(), primitives.end(), std::back_inserter(found),
                 [&](const Primitive& p) { return p.kind == kind; });
    return found;
  }
  void Reset() {
    primitives.clear();
    repaints.clear();
    lines.clear();
    clears.clear();
    clips.clear();
  }

  std::vector<Primitive> primitives;
  std::vector<RecordedLine> lines;
  std::vector<Colorref> clears;
  std::vector<DeviceRect> clips;
  // A paint of what came into view beside a picture moved from this mapping (none: a paint of
  // its own), and the texts (Text) and figures (Rectangle, by their corners) it asked to be
  // painted again.
  std::optional<WorldTransform> movedFrom;
  std::vector<Primitive> repaints;

 private:
  Primitive& Record(Kind kind, std::vector<DevicePoint> points) {
    Primitive p;
    p.kind = kind;
    p.points = std::move(points);
    p.pen = pen_;
    p.brush = brush_;
    p.font = font_;
    p.textColour = textColour_;
    p.clipsBefore = clips.size();
    primitives.push_back(std::move(p));
    return primitives.back();
  }

  DeviceRect bounds_;
  CanvasDevice device_;
  std::optional<Pen> pen_ = Pen{};
  std::optional<Colorref> brush_;
  CanvasFont font_;
  Colorref textColour_ = 0;
};

}  // namespace galv
