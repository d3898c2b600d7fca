#pragma once
// The layers of the schematic's paint besides the network: the dotted gridlines of the axis
// view (drawn first), the labels (after the network), and on a printed page the title block
// and the colour legend in the corners or the middle of the page's top or bottom edge.
//
// Cases: tests/schematic/paint_layers_test.cpp.
#include <cstdint>

#include "schematic/paint_state.h"
#include "schematic/world_painter.h"

namespace galv {

// The first value origin + k x spacing at or beyond `from` (spacing above 0).
std::int64_t FirstGridValue(std::int64_t origin, std::int64_t spacing, double from);

// The gridlines of the axis view shown by the settings, across the visible window: x in the
// plan and the long section, y in the plan (level lines) and the cross section (upright
// lines), z in both sections (level lines). Dotted, light grey in a colour mode, else black.
void DrawGridlines(WorldPainter& painter, const PaintState& state);

// The labels of the axis view (group filter applied), each in its own font and colour at its
// point; the current label's text box outlined (its box corners are kept in the label).
void DrawLabels(WorldPainter& painter, const PaintState& state);

// Printing: the title block's lines and the legend's rows at their positions on the page.
void DrawTitle(WorldPainter& painter, const PaintState& state);
void DrawLegend(WorldPainter& painter, const PaintState& state);

}  // namespace galv
