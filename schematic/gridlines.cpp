// The gridlines layer of the schematic's paint.
#include <cmath>

#include "schematic/paint_layers.h"
#include "schematic/view_geometry.h"

namespace galv {

std::int64_t FirstGridValue(std::int64_t origin, std::int64_t spacing, double from) {
  const double steps =
      std::ceil((from - static_cast<double>(origin)) / static_cast<double>(spacing));
  return origin + static_cast<std::int64_t>(steps) * spacing;
}

namespace {

// The dots of a dotted line repeat along it from its first end. A gridline runs between whole
// multiples of this many pixels on the world's grid of pixels (world_transform.h), from below
// the window to above it: its dots then lie on the same pixels of the world wherever the window
// lies, and a picture moved by whole pixels keeps them where a paint at the new place puts them.
constexpr double kDotAnchorPixels = 64.0;

double AnchorBelow(double value, double scale) {
  return (std::floor(value * scale / kDotAnchorPixels) - 1.0) * kDotAnchorPixels / scale;
}

double AnchorAbove(double value, double scale) {
  return (std::ceil(value * scale / kDotAnchorPixels) + 1.0) * kDotAnchorPixels / scale;
}

// Lines at origin + k x spacing across the window, upright (vertical) or level. Closer than a
// pixel apart they would cover the window whatever their number: every line a pixel or more
// from the last drawn is drawn then.
void DrawGrid(WorldPainter& painter, int origin, int spacing, bool vertical) {
  if (spacing <= 0) return;
  const WorldTransform& t = painter.Transform();
  const double from = vertical ? t.Left() : t.Bottom();
  const double to = vertical ? t.Right() : t.Top();
  // Where the lines start and end across the window.
  const double start = AnchorBelow(vertical ? t.Bottom() : t.Left(), t.Scale());
  const double end = AnchorAbove(vertical ? t.Top() : t.Right(), t.Scale());
  std::int64_t step = spacing;
  const double pixels = static_cast<double>(spacing) * t.Scale();
  if (pixels < 1.0) step *= static_cast<std::int64_t>(std::ceil(1.0 / pixels));
  for (std::int64_t g = FirstGridValue(origin, spacing, from); static_cast<double>(g) < to;
       g += step) {
    const double v = static_cast<double>(g);
    if (vertical)
      painter.Line(v, start, v, end);
    else
      painter.Line(start, v, end, v);
  }
}

}  // namespace

void DrawGridlines(WorldPainter& painter, const PaintState& state) {
  const SchematicSettings& s = state.settings;
  painter.Canvas().SetPen(state.colourMode != 0 ? Rgb(175, 175, 175) : Rgb(0, 0, 0), 0,
                          PenStyle::Dot);
  const int axis = state.axisView;
  const bool plan = axis != AxisLong && axis != AxisCross;
  if (s.showXGridlines != 0 && (plan || axis == AxisLong))
    DrawGrid(painter, s.xGridOrigin, s.xGridSpacing, true);
  if (s.showYGridlines != 0 && (plan || axis == AxisCross))
    DrawGrid(painter, s.yGridOrigin, s.yGridSpacing, !plan);
  if (s.showZGridlines != 0 && !plan) DrawGrid(painter, s.zGridOrigin, s.zGridSpacing, false);
}

}  // namespace galv
