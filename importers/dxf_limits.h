#pragma once
// What a DXF file may ask of the reader. Each limit passed refuses the file with a message that
// names the limit; nothing of the drawing is imported. The defaults lie far above any mine plan
// and far below what would exhaust the machine; tests pass smaller ones.
#include <cstddef>
#include <cstdint>

namespace galv {

struct DxfLimits {
  // The longest line, line end left out (DXF itself keeps values to 2049 characters).
  std::size_t maxLineLength = 4096;
  // Entities in the drawing's ENTITIES section.
  std::size_t maxEntities = 2000000;
  // Vertices of one polyline, also as an LWPOLYLINE declares them.
  std::int64_t maxPolylineVertices = 100000;
  // Line segments and texts collected from the chosen layer (a model takes at most 10,000
  // branches in any case).
  std::size_t maxLayerSegments = 200000;
  std::size_t maxLayerTexts = 200000;
  // Distinct layer names offered to choose from.
  std::size_t maxLayers = 10000;
};

// The largest DXF file the import reads into memory.
inline constexpr std::uintmax_t kDxfMaxFileBytes = std::uintmax_t{256} << 20;

}  // namespace galv
