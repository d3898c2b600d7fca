// The printed title block and colour legend of the schematic.
#include <algorithm>

#include "schematic/paint_layers.h"

namespace galv {

namespace {

// Where a block at a position (1 to 6) lies on the page: its x with the text's alignment, and
// whether it sits at the top.
struct BlockPlace {
  double x = 0.0;
  unsigned align = AlignLeft | AlignTop;
  bool top = true;
};

// The window on the page: origin (ox, oy), extent (ex, ey); the letter height, the line step L
// and the average character width cw.
struct PageMetrics {
  double ox, oy, ex, ey;
  int h, step;
  double cw;
};

PageMetrics Metrics(WorldPainter& painter, const PaintState& state) {
  const WorldTransform& t = painter.Transform();
  painter.SetFontPixels(state.figures.font, state.letterPixels, 0);
  const std::string sample = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const double cw = painter.TextExtent(sample).x / static_cast<double>(sample.size());
  return {t.Left(),
          t.Bottom(),
          t.Right() - t.Left(),
          t.Top() - t.Bottom(),
          state.h,
          state.h + state.h / 5,
          cw};
}

BlockPlace PlaceOf(int position, const PageMetrics& m) {
  BlockPlace place;
  place.top = position <= 3;
  switch (position) {
    case 1:
    case 4: place.x = m.ox + m.cw; break;
    case 2:
    case 5: place.x = m.ox + m.ex / 2, place.align = AlignCenter | AlignTop; break;
    default: place.x = m.ox + m.ex - m.cw, place.align = AlignRight | AlignTop; break;
  }
  return place;
}

}  // namespace

void DrawTitle(WorldPainter& painter, const PaintState& state) {
  const int position = state.settings.titlePosition;
  if (position < 1 || position > 6) return;
  const PageMetrics m = Metrics(painter, state);
  const BlockPlace place = PlaceOf(position, m);
  const int l = m.step;
  const double base = place.top ? m.oy + m.ey - 4 * l - l / 2 : m.oy + l / 2;
  // The text colour of the page as it stands: black.
  painter.Canvas().SetTextColour(Rgb(0, 0, 0));
  for (int line = 0; line < 4; ++line)
    painter.Text(place.x, base + (4 - line) * l, state.titleLines[line], place.align);
}

void DrawLegend(WorldPainter& painter, const PaintState& state) {
  const int position = state.settings.legendPosition;
  if (position < 1 || position > 6 || state.legendRows.empty()) return;
  const PageMetrics m = Metrics(painter, state);
  const BlockPlace place = PlaceOf(position, m);
  const int l = m.step;
  const int n = static_cast<int>(state.legendRows.size());
  const double y0 = place.top ? m.oy + m.ey - l / 2 : m.oy + n * l + l / 2;
  ISchematicCanvas& canvas = painter.Canvas();
  canvas.SetTextColour(Rgb(0, 0, 0));
  for (int i = 0; i < n; ++i) {
    const LegendRow& row = state.legendRows[static_cast<std::size_t>(i)];
    const double top = y0 - i * l, swatch = y0 - l / 2 - i * l;
    double from = place.x, to = place.x + 6 * m.cw, text = place.x + 7 * m.cw;
    if (position == 3 || position == 6) {
      to = place.x - 6 * m.cw;
      text = place.x - 7 * m.cw;
    } else if (position == 2 || position == 5) {
      from = place.x - m.cw;
      to = place.x - 6 * m.cw;
      text = place.x;
    }
    canvas.SetPen(state.colours[row.colourIndex], 0);
    painter.Line(from, swatch, to, swatch);
    const unsigned align =
        position == 3 || position == 6 ? AlignRight | AlignTop : AlignLeft | AlignTop;
    painter.Text(text, top, row.text, align);
  }
}

}  // namespace galv
