#pragma once
// The surface the schematic draws on, in device pixels: the wx canvas of the window, the
// printer and the print preview (schematic/ui), and a recording canvas for the tests
// (recording_canvas.h). Colours are COLORREF values (0x00BBGGRR), as the model stores them.
//
// The canvas keeps a current pen (for lines and outlines), brush (for fills), font and text
// colour, as a device context does; a figure is outlined with the pen and filled with the brush,
// either of which may be none. Texts are drawn transparently.
#include <cstdint>
#include <string>
#include <vector>

#include "networkviews/colorref.h"
#include "schematic/world_transform.h"

namespace galv {

enum class PenStyle : std::uint8_t { Solid, Dot };

// A font at a size in device pixels, turned counter-clockwise on the device by angle tenths of
// a degree (0 to 3599) about the text's top left corner.
struct CanvasFont {
  std::string face = "Arial";
  int pixelHeight = 13;  // the character height (without internal leading)
  int weight = 400;      // 100 thin to 900 black
  bool italic = false;
  bool underline = false;
  int angle = 0;
  bool operator==(const CanvasFont&) const = default;
};

// Where a text's reference point lies on the text (the device context's alignment flags): left,
// right or centre of its width, top or bottom of its height. The point stays fixed as the text
// turns.
enum TextAlign : unsigned {
  AlignLeft = 0,
  AlignRight = 2,
  AlignCenter = 6,
  AlignTop = 0,
  AlignBottom = 8,
};
constexpr unsigned kAlignHorizontal = AlignCenter;
constexpr unsigned kAlignVertical = AlignBottom;

// What the drawing asks of the device it draws on.
struct CanvasDevice {
  int pixelsPerInch = 96;  // vertical resolution
  bool printing = false;   // a printer or the print preview
  bool preview = false;    // the print preview (printing is set too)
  // The colours the device shows; fewer than 3 (or -1) is a device without colour.
  int colourCount = 1 << 24;
};

class ISchematicCanvas {
 public:
  virtual ~ISchematicCanvas() = default;

  // The device rectangle drawn into, and the device.
  virtual DeviceRect Bounds() const = 0;
  virtual CanvasDevice Device() const = 0;
  // Fills the whole surface (within the clip rectangle).
  virtual void Clear(Colorref colour) = 0;
  // Lines from here on (width in pixels; 0 is the thinnest line the device draws).
  virtual void SetPen(Colorref colour, int width, PenStyle style = PenStyle::Solid) = 0;
  // No outlines from here on (fills only).
  virtual void SetNoPen() = 0;
  // The pen in force, as SetPen set it; false when there is none.
  virtual bool CurrentPen(Colorref& colour, int& width, PenStyle& style) const = 0;
  virtual void SetBrush(Colorref colour) = 0;
  // No fills from here on (outlines only).
  virtual void SetNoBrush() = 0;
  virtual void SetFont(const CanvasFont& font) = 0;
  virtual void SetTextColour(Colorref colour) = 0;

  virtual void Line(const DevicePoint& from, const DevicePoint& to) = 0;
  // Open: each point joined to the next.
  virtual void Polyline(const std::vector<DevicePoint>& points) = 0;
  // Closed, filled with the brush (winding rule) and outlined with the pen.
  virtual void Polygon(const std::vector<DevicePoint>& points) = 0;
  // Corners included; filled and outlined.
  virtual void Rectangle(const DeviceRect& rect) = 0;
  // The ellipse inside the rectangle; filled and outlined.
  virtual void Ellipse(const DeviceRect& rect) = 0;
  // The text in the current font and text colour, its reference point (by align) at `at`.
  virtual void Text(const DevicePoint& at, const std::string& text, unsigned align) = 0;
  // The width and height of the text in the current font, unturned.
  virtual DevicePoint TextExtent(const std::string& text) = 0;
  // Drawing from here on only inside the rectangle; none: the whole surface.
  virtual void SetClip(const DeviceRect& rect) = 0;
  virtual void ClearClip() = 0;

  // The parts of the device this paint draws into (it is clipped to them), so that what lies
  // wholly elsewhere may be left out; none: all of Bounds().
  virtual std::vector<DeviceRect> PaintedParts() const { return {}; }

  // A paint of only the parts that came into view beside a picture moved by whole pixels: the
  // mapping the picture was painted with before it moved; null for any other paint. A paint
  // that draws a text or figure (Text, Rectangle, Ellipse) the moved picture left out (its
  // reference point or corners came into the window) or leaves out one it drew (they left the
  // window) tells the canvas, which paints what that covers again.
  virtual const WorldTransform* MovedFrom() const { return nullptr; }
  // The text, in the current font, at `at` by align.
  virtual void RepaintText(const DevicePoint& /*at*/, const std::string& /*text*/,
                           unsigned /*align*/) {}
  // The rectangle or ellipse within rect, with the current pen.
  virtual void RepaintFigure(const DeviceRect& /*rect*/) {}
};

}  // namespace galv
