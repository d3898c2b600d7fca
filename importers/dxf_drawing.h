#pragma once
// The upper layer of the DXF reader: what the import takes from a drawing. ScanDxfLayers lists
// the layers to choose from; ReadDxfLayer collects the line segments and texts of the chosen
// layer. Both read only the drawing's ENTITIES section (dxf_entity_reader.h); coordinates stay
// in the drawing's units.
//
// What is taken from the entities of the chosen layer (layer names compared exactly, case
// included; an entity's type as written, so " LINE" is no LINE):
// - LINE: one segment from its first point (10/20/30) to its second (11/21/31), when it names
//   a layer (8) and every layer it names is the chosen one.
// - POLYLINE with its VERTEX entities, up to SEQEND or any other entity: a segment from each
//   vertex (10/20/30) to the next. The POLYLINE's own layer is not looked at: the on-layer mark
//   starts clear, a vertex naming the chosen layer sets it, a segment is taken while it is set
//   (one made before is kept for the extent only); a vertex naming another layer is dropped and
//   ends the polyline there. A closed polyline (70, bit value 1) that ran to its end also closes
//   from its last vertex back to its first.
// - LWPOLYLINE: the header up to its first vertex (10): the layer (any 8 naming the chosen
//   one), the vertex count (90; 1 or less gives nothing), the flags (70, bit value 1 closed; its
//   other bits do not matter) and the elevation (38). Then the first vertex and vertices 2 to
//   the count (just the first without a count), as many as the file holds, each a 10 with the
//   first 20 after it, at the elevation. Each vertex joins the next; a closed one also joins
//   the last to the first (a lone vertex to itself).
// - TEXT: its start point (10/20; its Z is not used), its rotation (50, degrees) and its text
//   (1), taken as UTF-8 in a drawing of version AC1021 or later or one that begins with the
//   UTF-8 byte-order mark, and as Windows-1252 otherwise; its \U+XXXX escapes decoded, and cut
//   at a NUL character (dxf_text_codec.h). Layer names are shown to the user the same way.
// A coordinate the entity does not give is 0 (an LWPOLYLINE's Z: its elevation). A value of a
// group the import reads that is not a number refuses the file.
// Cases: tests/importers/dxf_reader_test.cpp.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "importers/dxf_pair_reader.h"

namespace galv {

struct DxfPoint {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  bool operator==(const DxfPoint&) const = default;
};

struct DxfLineSegment {
  DxfPoint from;
  DxfPoint to;
};

struct DxfText {
  double x = 0.0;
  double y = 0.0;
  double rotation = 0.0;  // degrees
  std::string text;       // UTF-8
};

struct DxfLayer {
  std::string name;   // as the file writes it: what the entities are compared with
  std::string shown;  // the same as UTF-8, for the user to choose from
};

struct DxfLayerScan {
  std::optional<DxfRefusal> refusal;
  // The layers of the LINE, POLYLINE and LWPOLYLINE entities (each entity's last layer group;
  // a POLYLINE by its own, not its vertices'), in the order of first appearance, each once;
  // empty when the drawing has none (the layer dialog then offers nothing to choose).
  std::vector<DxfLayer> layers;
};

struct DxfLayerDrawing {
  std::optional<DxfRefusal> refusal;
  std::vector<DxfLineSegment> segments;  // in file order
  // The segments of a POLYLINE made before its vertices named the chosen layer: not taken, but
  // part of the drawing's extent when the layer gives segments.
  std::vector<DxfLineSegment> extentOnly;
  std::vector<DxfText> texts;  // in file order
};

DxfLayerScan ScanDxfLayers(std::string_view bytes, const DxfLimits& limits = {});
DxfLayerDrawing ReadDxfLayer(std::string_view bytes, std::string_view layer,
                             const DxfLimits& limits = {});

}  // namespace galv
