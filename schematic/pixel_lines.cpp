#include "schematic/pixel_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace galv {

void DrawPixelLine(const PixelPicture& picture, const std::vector<DeviceRect>& clips,
                   const DevicePoint& a, const DevicePoint& b, std::uint32_t pixel,
                   PixelDots dots) {
  // 1. Along the major axis (the one the line runs further along), from its lower end, one step
  //    a pixel: run steps along, rise across (|rise| <= run).
  const bool xMajor = std::abs(b.x - a.x) >= std::abs(b.y - a.y);
  auto major = [xMajor](const DevicePoint& p) { return xMajor ? p.x : p.y; };
  auto minor = [xMajor](const DevicePoint& p) { return xMajor ? p.y : p.x; };
  DevicePoint from = a, to = b;
  if (major(from) > major(to)) std::swap(from, to);
  const std::int64_t run = std::int64_t{major(to)} - major(from);
  const std::int64_t rise = std::int64_t{minor(to)} - minor(from);
  // 2. At a step the line lies across at minor(from) + q + r / run (0 <= r < run). A pixel is
  //    taken when its centre lies within half a pixel of the line, measured square to it:
  //    |distance along the minor axis| * run <= length / 2, in whole numbers
  //    4 (distance * run)^2 <= run^2 + rise^2. Only the pixels at q and q + 1 can be that near.
  const std::int64_t reach = run * run + rise * rise;
  const std::int64_t stride = picture.stride;
  for (const DeviceRect& clip : clips) {
    // 3. The clip within the picture, on the two axes.
    const int left = std::max(clip.left, 0), right = std::min(clip.right, picture.width);
    const int top = std::max(clip.top, 0), bottom = std::min(clip.bottom, picture.height);
    if (left >= right || top >= bottom) continue;
    const std::int64_t minorLow = xMajor ? top : left, minorHigh = xMajor ? bottom : right;
    int first = std::max(major(from), xMajor ? left : top);
    int last = std::min(major(to), (xMajor ? right : bottom) - 1);
    // Only the steps where the line lies across the clip (a step to spare each way): a clip
    // narrow across the line (a strip beside a moved picture) costs the steps that cross it.
    if (rise != 0) {
      const double perStep = static_cast<double>(rise) / static_cast<double>(run);
      const double low = (static_cast<double>(minorLow) - 1.0 - minor(from)) / perStep;
      const double high = (static_cast<double>(minorHigh) - minor(from)) / perStep;
      const double along1 = std::floor(std::min(low, high)) - 2.0;
      const double along2 = std::ceil(std::max(low, high)) + 2.0;
      if (along1 > static_cast<double>(first - major(from)))
        first = static_cast<int>(std::min<double>(major(from) + along1, last + 1.0));
      if (along2 < static_cast<double>(last - major(from)))
        last = static_cast<int>(std::max<double>(major(from) + along2, first - 1.0));
    }
    if (first > last) continue;
    // 4. The place at the first step, worked out from the line's end whatever the clip, so that
    //    parts join; then one step at a time.
    std::int64_t q = 0, r = 0;
    if (run > 0) {
      const __int128 along = static_cast<__int128>(first - major(from)) * rise;
      __int128 whole = along / run;
      if (along % run < 0) --whole;
      q = static_cast<std::int64_t>(whole);
      r = static_cast<std::int64_t>(along - whole * run);
    }
    for (int m = first; m <= last; ++m) {
      const std::int64_t n = minor(from) + q;
      // 5. A dotted line's steps between its dots take nothing (counted from the first end).
      const bool dot =
          dots.on <= 0 || std::abs(std::int64_t{m} - major(a)) % (dots.on + dots.off) < dots.on;
      if (dot && 4 * r * r <= reach && n >= minorLow && n < minorHigh)
        picture.pixels[xMajor ? n * stride + m : m * stride + n] = pixel;
      const std::int64_t beyond = run - r;
      if (dot && r > 0 && 4 * beyond * beyond <= reach && n + 1 >= minorLow && n + 1 < minorHigh)
        picture.pixels[xMajor ? (n + 1) * stride + m : m * stride + n + 1] = pixel;
      r += rise;
      if (r >= run && run > 0) {
        r -= run;
        ++q;
      } else if (r < 0) {
        r += run;
        --q;
      }
    }
  }
}

}  // namespace galv
