#pragma once
// A colour as the model stores it and the drawing views draw it: a COLORREF value (0x00BBGGRR).
#include <cstdint>

namespace galv {

using Colorref = std::uint32_t;

constexpr Colorref Rgb(int r, int g, int b) {
  return static_cast<Colorref>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

}  // namespace galv
