#pragma once
// Lines one pixel wide written straight into a picture's pixels: the branch lines of the
// schematic's window, many thousands to a frame, where the toolkit's stroking costs several
// microseconds a line. A line from the centre of one pixel to the centre of another takes the
// pixels whose centres lie within half a pixel of it (across the line), the two end pixels
// included, as a stroke one pixel wide without smoothing takes them. A line is the same set of
// pixels whatever the clip: a picture painted in parts (a strip that came into view beside a
// moved picture) joins without a seam. A dotted line takes those pixels in runs counted along
// the axis the line runs further along from its first end, whatever the clip too (a stroke of
// the toolkit starts its dots afresh at the edge of a clip).
//
// Cases: tests/schematic/pixel_lines_test.cpp.
#include <cstdint>
#include <vector>

#include "schematic/world_transform.h"

namespace galv {

// The pixels of a picture: rows of 32-bit pixels, stride pixels apart.
struct PixelPicture {
  std::uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  int stride = 0;
};

// The dots of a dotted line: `on` steps taken, then `off` steps left, from the first end; no
// `on`: a solid line.
struct PixelDots {
  int on = 0;
  int off = 0;
};

// Writes pixel into the pixels of the line from a to b that lie in one of the clip rectangles
// (device pixels, right and bottom excluded) and in the picture.
void DrawPixelLine(const PixelPicture& picture, const std::vector<DeviceRect>& clips,
                   const DevicePoint& a, const DevicePoint& b, std::uint32_t pixel,
                   PixelDots dots = {});

}  // namespace galv
