#pragma once
// Drawing in the schematic's logical units (world units of the axis view, or projected units,
// y rising upwards) onto a canvas in device pixels through the window's mapping. What lies
// outside the visible window is left out as the drawing's clipped primitives leave it out: a
// text when its reference point is outside, a rectangle or an ellipse when neither its first
// nor its opposite corner is inside. Lines and outlines that cross the window are given whole
// while their ends lie within a million pixels of it (a line is then the same pixels in every
// window it crosses); beyond that they are cut to the window with a margin of a few pixels, so
// that a cut end lies off the device and far-away coordinates stay away from it.
//
// On a canvas that paints only what came into view beside a moved picture
// (ISchematicCanvas::MovedFrom), a text or figure that this window shows and the former one
// left out, or the other way round, is handed to the canvas to be painted again.
//
// Texts take an escapement in tenths of a degree as the drawing computes it: with the logical
// y axis rising, an escapement E turns the text clockwise by E / 10 degrees, so that the text
// of a branch with escapement 3600 - t runs along the branch at t / 10 degrees.
//
// Cases: tests/schematic/world_painter_test.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "modeldb/label_record.h"
#include "schematic/schematic_canvas.h"
#include "schematic/world_transform.h"

namespace galv {

// A rectangle in logical units.
struct LogicalBox {
  double left = 0.0, bottom = 0.0, right = 0.0, top = 0.0;
};

// A point in logical units as the figures compute it (whole units).
struct LPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
  bool operator==(const LPoint&) const = default;
};

// The canvas angle (counter-clockwise tenths of a degree, 0 to 3599) of a text escapement.
int CanvasAngleOfEscapement(int escapement);

// The canvas font of a font description (face, weight, italic, underline) at a height in pixels
// and an escapement.
CanvasFont MakeCanvasFont(const LogFont& description, int pixelHeight, int escapement);

class WorldPainter {
 public:
  WorldPainter(ISchematicCanvas& canvas, const WorldTransform& transform);

  ISchematicCanvas& Canvas() const { return canvas_; }
  const WorldTransform& Transform() const { return transform_; }
  CanvasDevice Device() const { return device_; }

  // Whether a logical point lies in the visible window (edges included).
  bool IsVisible(double x, double y) const;
  // Whether a text at the logical point concerns this paint: it is drawn, or the picture moved
  // here from the former window held it (MovedFrom).
  bool ConcernsText(double x, double y) const { return IsVisible(x, y) || WasVisible(x, y); }
  // Whether a logical rectangle (any two corners) overlaps the visible window.
  bool Overlaps(double x1, double y1, double x2, double y2) const;
  // The parts of the window this paint concerns (a few pixels to spare): those it draws into
  // (ISchematicCanvas::PaintedParts, else the whole window), and in a paint of what came into
  // view beside a moved picture the parts of the former window that left the window (where
  // what the moved picture held by a reference point there is found).
  const std::vector<LogicalBox>& PaintedParts() const { return parts_; }
  // Whether a logical rectangle (any two corners) overlaps one of those parts.
  bool ConcernsBox(double x1, double y1, double x2, double y2) const;
  DevicePoint ToDevice(double x, double y) const { return transform_.ToDevice(x, y); }
  // The logical length of a device length, and the device length of a logical one (magnitudes).
  double LogicalLength(double pixels) const { return transform_.WorldLength(pixels); }
  double PixelLength(double logical) const;

  void Line(double x1, double y1, double x2, double y2);
  void Line(const LPoint& a, const LPoint& b) {
    Line(static_cast<double>(a.x), static_cast<double>(a.y), static_cast<double>(b.x),
         static_cast<double>(b.y));
  }
  // Each point joined to the next; with close, the last to the first too.
  void Lines(const std::vector<LPoint>& points, bool close);
  // A closed figure, filled with the brush and outlined with the pen, when any of it overlaps
  // the window.
  void Polygon(const std::vector<LPoint>& points);
  // The clipped primitives: drawn only when the first or the opposite corner is visible.
  void Rectangle(double x1, double y1, double x2, double y2);
  void Ellipse(double x1, double y1, double x2, double y2);
  // The text in the current font, its reference point at (x, y); only when that is visible.
  void Text(double x, double y, const std::string& text, unsigned align);

  // The font from here on: the description at a height in pixels (at least 1), turned by the
  // escapement.
  void SetFontPixels(const LogFont& description, int pixelHeight, int escapement);
  // The extent of a text in the current font, unturned, in logical units.
  WorldPoint TextExtent(const std::string& text);

 private:
  // Whether the point lay in the former window of a moved picture (none: false).
  bool WasVisible(double x, double y) const;
  // Whether a line's end lies near enough to the window for the line to be given whole.
  bool WithinReach(double x, double y) const;
  bool ShowsFigure(double x1, double y1, double x2, double y2, DeviceRect& rect);

  ISchematicCanvas& canvas_;
  WorldTransform transform_;
  CanvasDevice device_;
  double left_, bottom_, right_, top_;  // the visible window
  double margin_;                       // a few pixels beyond it, where cut lines end
  double reach_;                        // how far beyond it a line's end may lie, given whole
  // The window of the picture that moved here, when the canvas paints what came into view.
  bool moved_ = false;
  double formerLeft_ = 0.0, formerBottom_ = 0.0, formerRight_ = 0.0, formerTop_ = 0.0;
  std::vector<LogicalBox> parts_;
};

}  // namespace galv
