#pragma once
// The surface the schematic draws on, in device pixels: the wx canvas of the window and the
// printer (schematic/ui), and a recording canvas for the tests (recording_canvas.h). Colours are
// COLORREF values (0x00BBGGRR), as the model stores them.
#include <cstdint>

#include "schematic/world_transform.h"

namespace galv {

using Colorref = std::uint32_t;

constexpr Colorref Rgb(int r, int g, int b) {
  return static_cast<Colorref>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

class ISchematicCanvas {
 public:
  virtual ~ISchematicCanvas() = default;

  // The device rectangle drawn into.
  virtual DeviceRect Bounds() const = 0;
  // Fills the whole surface.
  virtual void Clear(Colorref colour) = 0;
  // A solid pen; width 0 is the thinnest line the device draws.
  virtual void SetPen(Colorref colour, int width) = 0;
  virtual void Line(const DevicePoint& from, const DevicePoint& to) = 0;
};

}  // namespace galv
