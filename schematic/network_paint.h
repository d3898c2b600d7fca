#pragma once
// The network layer of the schematic's paint: the branch lines in the pens of their colour
// class, then, branch by branch, the value texts, flow arrows, fixed-quantity marks, symbols
// and the junctions at the ends; and, after it, the fans with their values.
//
// Only what can show in the window is drawn: a branch whose line, figures and texts all lie
// outside it (its end points' box widened by a few letter heights) is passed over, and within
// a drawn branch a text whose reference point lies outside is left out.
//
// Cases: tests/schematic/network_paint_test.cpp.
#include <cstdint>

#include "schematic/paint_state.h"
#include "schematic/world_painter.h"

namespace galv {

// The colour class of a branch in the paint's colour mode: its range by its value text read as
// a number (mode 1), its code's colour (mode 2; code 5 for a recirculating branch while a fire
// time step is shown), else 0.
std::uint8_t BranchColourIndex(const BranchRecord& record, const PaintState& state);

// The colour a branch's class is drawn in: the class's colour when the paint has a pen for it
// (a colour of the ranges or codes in use), else the foreground colour.
Colorref BranchColour(std::uint8_t index, const PaintState& state);

// Pass 1 (lines and fire markers) and pass 2 (texts, arrows, marks, symbols, junctions).
void DrawNetwork(WorldPainter& painter, const PaintState& state);

// Every fan of the model on a drawn branch: the fan figure with its value, a fifth of the way
// along the branch from its left end.
void DrawFanValues(WorldPainter& painter, const PaintState& state);

}  // namespace galv
