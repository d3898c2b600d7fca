#pragma once
// The pieces the export draws along a branch, each on the branch's layer in the plane of its
// point (dxf_segment.h for where they sit): the value text, the flow arrow, the fan and booster
// symbol, the regulator, and the branch-code symbols (letters and the zigzag). Each takes a
// segment whose orientation is set.
// Cases: tests/importers/dxf_export_test.cpp.
#include <string_view>

#include "importers/dxf_segment.h"
#include "importers/dxf_writer.h"

namespace galv {

// At 0.5, moved by 1.25 dx across (the other way in octants 4 and 8) and 1.25 dy down.
void DxfWriteValueText(DxfWriter& out, const DxfSegment& segment, std::string_view text);
// ">" or "<" at 0.4, pointing from the reference end on, 0.8 h high.
void DxfWriteArrow(DxfWriter& out, const DxfSegment& segment);
// A square of corners k dx and k dy about the point at 0.2 with a flare on the flow side, and
// the value text beside it: k 0.6 for a fan, 0.4 for a booster.
void DxfWriteFanSymbol(DxfWriter& out, const DxfSegment& segment, std::string_view text,
                       bool booster);
// The letter "R" at 0.2 and the value text beside it.
void DxfWriteRegulator(DxfWriter& out, const DxfSegment& segment, std::string_view text);
// At 0.8: code 5 the zigzag; codes 1, 2, 3, 4 and 6 the letters "D", "DD", "|", "||" and "R";
// any other code nothing.
void DxfWriteSymbol(DxfWriter& out, const DxfSegment& segment, int code);

}  // namespace galv
