#include "schematic/pixel_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace galv {

void DrawPixelLine(const PixelPicture& picture, const std::vector<DeviceRect>& clips,
                   const DevicePoint& a, const DevicePoint& b, std::uint32_t pixel) {
  // 1. Along the major axis (the one the line runs further along), from its lower end: one
  //    step a pixel, the line's place across it at the step's centre.
  const bool xMajor = std::abs(b.x - a.x) >= std::abs(b.y - a.y);
  auto major = [xMajor](const DevicePoint& p) { return xMajor ? p.x : p.y; };
  auto minor = [xMajor](const DevicePoint& p) { return xMajor ? p.y : p.x; };
  DevicePoint from = a, to = b;
  if (major(from) > major(to)) std::swap(from, to);
  const int run = major(to) - major(from), rise = minor(to) - minor(from);
  const double slope = run == 0 ? 0.0 : static_cast<double>(rise) / run;
  // 2. Half a pixel across the line is this much along the minor axis.
  const double half = run == 0 ? 0.0 : 0.5 * std::hypot(run, rise) / run;
  for (const DeviceRect& clip : clips) {
    // 3. The clip within the picture, on the two axes.
    const int left = std::max(clip.left, 0), right = std::min(clip.right, picture.width);
    const int top = std::max(clip.top, 0), bottom = std::min(clip.bottom, picture.height);
    if (left >= right || top >= bottom) continue;
    const int majorLow = xMajor ? left : top, majorHigh = xMajor ? right : bottom;
    const int minorLow = xMajor ? top : left, minorHigh = xMajor ? bottom : right;
    const int first = std::max(major(from), majorLow);
    const int last = std::min(major(to), majorHigh - 1);
    for (int m = first; m <= last; ++m) {
      // 4. The pixels whose centres lie within half a pixel of the line, cut to the clip; the
      //    place is worked out from the line's end whatever the clip, so parts join.
      const double centre = minor(from) + (m - major(from)) * slope;
      const int low = std::max(static_cast<int>(std::ceil(centre - half)), minorLow);
      const int high = std::min(static_cast<int>(std::floor(centre + half)), minorHigh - 1);
      for (int n = low; n <= high; ++n) {
        const int x = xMajor ? m : n, y = xMajor ? n : m;
        picture.pixels[static_cast<std::size_t>(y) * picture.stride + x] = pixel;
      }
    }
  }
}

}  // namespace galv
