#include "schematic/pixel_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace galv {

namespace {

// The largest t >= 0 with 4 t^2 <= reach.
std::int64_t HalfRoot(std::int64_t reach) {
  auto t = static_cast<std::int64_t>(std::sqrt(static_cast<double>(reach)) / 2.0);
  while (t > 0 && 4 * t * t > reach) --t;
  while (4 * (t + 1) * (t + 1) <= reach) ++t;
  return t;
}

// The steps first..last of a line (see DrawPixelLine), at the first step at minor place n with
// remainder r, the line going up across (rise >= 0) or down. The pixels of a step are chosen
// without a branch: one not taken is written aside, so that the choice, which a slope makes
// irregular, costs no mispredicted jump.
template <bool kDotted, bool kRising>
void WriteLineSteps(const PixelPicture& picture, bool xMajor, int first, int last, std::int64_t n,
                    std::int64_t r, std::int64_t run, std::int64_t rise, std::int64_t near,
                    std::int64_t minorLow, std::int64_t minorHigh, std::uint32_t pixel,
                    PixelDots dots, int dotsFrom) {
  const std::int64_t stride = picture.stride;
  const std::int64_t majorStep = xMajor ? 1 : stride, minorStep = xMajor ? stride : 1;
  // Where the step's pixel at n lies, as an offset from the picture's first pixel (not made a
  // pointer while it may lie outside the picture).
  std::int64_t at = xMajor ? n * stride + first : std::int64_t{first} * stride + n;
  // The remainders for which the pixel beyond, at n + 1, lies within half a pixel.
  const std::int64_t farFrom = std::max<std::int64_t>(run - near, 1);
  std::uint32_t aside = 0;
  for (int m = first; m <= last; ++m) {
    bool dot = true;
    if constexpr (kDotted)
      dot = std::abs(std::int64_t{m} - dotsFrom) % (dots.on + dots.off) < dots.on;
    const bool here = dot && r <= near && n >= minorLow && n < minorHigh;
    const bool beyond = dot && r >= farFrom && n + 1 >= minorLow && n + 1 < minorHigh;
    *(here ? picture.pixels + at : &aside) = pixel;
    *(beyond ? picture.pixels + at + minorStep : &aside) = pixel;
    at += majorStep;
    // On across when the remainder passes a whole step.
    r += rise;
    if constexpr (kRising) {
      const bool on = r >= run;
      r = on ? r - run : r;
      n = on ? n + 1 : n;
      at = on ? at + minorStep : at;
    } else {
      const bool on = r < 0;
      r = on ? r + run : r;
      n = on ? n - 1 : n;
      at = on ? at - minorStep : at;
    }
  }
}

}  // namespace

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
  //    4 (distance * run)^2 <= run^2 + rise^2. Only the pixels at q and q + 1 can be that near:
  //    the one at q when r <= near, the one at q + 1 when run - r <= near, with near the largest
  //    whole number whose square times four is at most run^2 + rise^2.
  const std::int64_t near = HalfRoot(run * run + rise * rise);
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
    //    parts join; then one step at a time. A dotted line's steps between its dots take
    //    nothing (counted from the first end).
    std::int64_t q = 0, r = 0;
    if (run > 0) {
      const __int128 along = static_cast<__int128>(first - major(from)) * rise;
      __int128 whole = along / run;
      if (along % run < 0) --whole;
      q = static_cast<std::int64_t>(whole);
      r = static_cast<std::int64_t>(along - whole * run);
    }
    const std::int64_t n = minor(from) + q;
    const auto write = [&]<bool kDotted, bool kRising>() {
      WriteLineSteps<kDotted, kRising>(picture, xMajor, first, last, n, r, run, rise, near,
                                       minorLow, minorHigh, pixel, dots, major(a));
    };
    if (dots.on > 0)
      rise >= 0 ? write.operator()<true, true>() : write.operator()<true, false>();
    else
      rise >= 0 ? write.operator()<false, true>() : write.operator()<false, false>();
  }
}

namespace {

// The picture's pixel under a stamp's pixel of premultiplied colour: per channel
// d * (255 - alpha) / 255 rounded as x * a / 255 = (t + (t >> 8)) >> 8 with t = x * a + 128,
// then the stamp's channel added, capped at 255.
[[gnu::always_inline]] inline std::uint32_t Over(std::uint32_t stamp, std::uint32_t under) {
  const std::uint32_t alpha = stamp >> 24;
  if (alpha == 0xFFu) return stamp;
  if (stamp == 0) return under;
  const std::uint32_t keep = 255u - alpha;
  // Two channels at a time in 16-bit lanes: red and blue, then alpha and green.
  auto scale = [keep](std::uint32_t pair) {
    std::uint32_t t = pair * keep + 0x00800080u;
    t = ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    return t;
  };
  auto add = [](std::uint32_t pair, std::uint32_t other) {
    std::uint32_t t = pair + other;
    // A lane past 255 is capped.
    t |= 0x01000100u - ((t >> 8) & 0x00010001u);
    return t & 0x00FF00FFu;
  };
  const std::uint32_t low = add(scale(under & 0x00FF00FFu), stamp & 0x00FF00FFu);
  const std::uint32_t high = add(scale((under >> 8) & 0x00FF00FFu), (stamp >> 8) & 0x00FF00FFu);
  return low | (high << 8);
}

// A row of stamp pixels put down over the picture's, pixel by pixel as Over does; four at a time
// where the processor has the instructions (16-bit lanes hold every product exactly, and the
// capped add is the saturating one).
void OverRow(const std::uint32_t* stamp, std::uint32_t* under, int count) {
  int k = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi32(255);
  const __m128i half = _mm_set1_epi16(0x80);
  for (; k + 4 <= count; k += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(stamp + k));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(under + k));
    // 255 - alpha, in every 16-bit lane of its pixel.
    __m128i keep = _mm_sub_epi32(full, _mm_srli_epi32(s, 24));
    keep = _mm_or_si128(keep, _mm_slli_epi32(keep, 16));
    auto scale = [&](__m128i channels, __m128i by) {
      __m128i t = _mm_add_epi16(_mm_mullo_epi16(channels, by), half);
      return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    const __m128i low = scale(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(keep, keep));
    const __m128i high = scale(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(keep, keep));
    const __m128i out = _mm_adds_epu8(_mm_packus_epi16(low, high), s);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(under + k), out);
  }
#endif
  for (; k < count; ++k) under[k] = Over(stamp[k], under[k]);
}

// The part of the clip that lies in the picture and under a block of that size put down with
// its top left pixel at topLeft.
DeviceRect PartUnder(const PixelPicture& picture, const DeviceRect& clip,
                     const DevicePoint& topLeft, int width, int height) {
  return {std::max({clip.left, 0, topLeft.x}), std::max({clip.top, 0, topLeft.y}),
          std::min({clip.right, picture.width, topLeft.x + width}),
          std::min({clip.bottom, picture.height, topLeft.y + height})};
}

}  // namespace

void DrawPixelStamp(const PixelPicture& picture, const std::vector<DeviceRect>& clips,
                    const PixelStamp& stamp, const DevicePoint& topLeft) {
  for (const DeviceRect& clip : clips) {
    const auto [left, top, right, bottom] =
        PartUnder(picture, clip, topLeft, stamp.width, stamp.height);
    for (int y = top; y < bottom; ++y) {
      std::uint32_t* row = picture.pixels + static_cast<std::int64_t>(y) * picture.stride;
      const std::uint32_t* from =
          stamp.pixels + static_cast<std::int64_t>(y - topLeft.y) * stamp.stride - topLeft.x;
      if (left < right) OverRow(from + left, row + left, right - left);
    }
  }
}

PixelSprite MakePixelSprite(const PixelStamp& stamp) {
  PixelSprite sprite;
  sprite.width = stamp.width;
  sprite.height = stamp.height;
  // Counted first, so that each list is made at its size at once.
  std::size_t pixels = 0, runs = 0;
  for (int y = 0; y < stamp.height; ++y) {
    const std::uint32_t* row = stamp.pixels + static_cast<std::int64_t>(y) * stamp.stride;
    for (int x = 0; x < stamp.width; ++x) {
      pixels += row[x] != 0;
      runs += row[x] != 0 && (x == 0 || row[x - 1] == 0);
    }
  }
  sprite.pixels.reserve(pixels);
  sprite.runs.reserve(runs);
  for (int y = 0; y < stamp.height; ++y) {
    const std::uint32_t* row = stamp.pixels + static_cast<std::int64_t>(y) * stamp.stride;
    for (int x = 0; x < stamp.width;) {
      if (row[x] == 0) {
        ++x;
        continue;
      }
      PixelSprite::Run run;
      run.x = x;
      run.y = y;
      run.first = sprite.pixels.size();
      run.opaque = true;
      for (; x < stamp.width && row[x] != 0; ++x) {
        sprite.pixels.push_back(row[x]);
        run.opaque = run.opaque && (row[x] >> 24) == 0xFFu;
      }
      run.length = x - run.x;
      sprite.runs.push_back(run);
    }
  }
  return sprite;
}

void DrawPixelSprite(const PixelPicture& picture, const std::vector<DeviceRect>& clips,
                     const PixelSprite& sprite, const DevicePoint& topLeft) {
  for (const DeviceRect& clip : clips) {
    const auto [left, top, right, bottom] =
        PartUnder(picture, clip, topLeft, sprite.width, sprite.height);
    if (left >= right || top >= bottom) continue;
    for (const PixelSprite::Run& run : sprite.runs) {
      const int y = topLeft.y + run.y;
      if (y < top || y >= bottom) continue;
      const int x1 = std::max(topLeft.x + run.x, left);
      const int x2 = std::min(topLeft.x + run.x + run.length, right);
      if (x1 >= x2) continue;
      std::uint32_t* to = picture.pixels + static_cast<std::int64_t>(y) * picture.stride + x1;
      const std::uint32_t* from = sprite.pixels.data() + run.first + (x1 - topLeft.x - run.x);
      if (run.opaque) {
        std::copy(from, from + (x2 - x1), to);
        continue;
      }
      OverRow(from, to, x2 - x1);
    }
  }
}

}  // namespace galv
