#pragma once
// Lines one pixel wide and small pictures written straight into a picture's pixels: the branch
// lines of the schematic's window, many thousands to a frame, where the toolkit's stroking costs
// several microseconds a line, and its texts and junction marks, drawn once each into a picture
// of their own and then put down wherever they show. A line from the centre of one pixel to the
// centre of another takes the pixels whose centres lie within half a pixel of it (across the
// line), the two end pixels included, as a stroke one pixel wide without smoothing takes them. A line is the same set of
// pixels whatever the clip: a picture painted in parts (a strip that came into view beside a
// moved picture) joins without a seam. A dotted line takes those pixels in runs counted along
// the axis the line runs further along from its first end, whatever the clip too (a stroke of
// the toolkit starts its dots afresh at the edge of a clip).
//
// Cases: tests/schematic/pixel_lines_test.cpp, tests/ui/pixel_stamp_test.cpp (against the
// toolkit's compositing).
#include <cstddef>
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

// A small picture to put down: rows of 32-bit pixels, stride pixels apart, each pixel's colour
// premultiplied by its alpha (the top byte).
struct PixelStamp {
  const std::uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  int stride = 0;
};

// Puts the stamp down with its top left pixel at topLeft, over what the picture holds, in the
// parts that lie in one of the clip rectangles (right and bottom excluded) and in the picture:
// each channel becomes the stamp's plus the picture's times (255 - the stamp's alpha) / 255,
// rounded (and capped) as the toolkit's compositing rounds, so that the pixels are exactly those
// of the toolkit drawing the stamp over the picture; a pixel of full alpha is copied, one of no
// colour at all leaves the picture's.
void DrawPixelStamp(const PixelPicture& picture, const std::vector<DeviceRect>& clips,
                    const PixelStamp& stamp, const DevicePoint& topLeft);

// A stamp kept for putting down many times: only the runs of its rows' pixels that hold colour
// (a turned text's picture is mostly empty), a run of full alpha copied whole.
struct PixelSprite {
  struct Run {
    int x = 0, y = 0, length = 0;
    std::size_t first = 0;  // its pixels' place in pixels
    bool opaque = false;
  };
  int width = 0, height = 0;
  std::vector<Run> runs;
  std::vector<std::uint32_t> pixels;
};
PixelSprite MakePixelSprite(const PixelStamp& stamp);

// Puts the sprite down as DrawPixelStamp puts down the stamp it was made of: the same pixels.
void DrawPixelSprite(const PixelPicture& picture, const std::vector<DeviceRect>& clips,
                     const PixelSprite& sprite, const DevicePoint& topLeft);

}  // namespace galv
