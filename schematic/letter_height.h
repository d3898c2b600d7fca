#pragma once
// The size of the schematic's letters: on the screen they grow as the window shows less of the
// drawing, and a size in points becomes pixels of a device by its vertical resolution.
//
// Cases: tests/schematic/schematic_labels_test.cpp.
#include <cstdint>

namespace galv {

// 3 when the window's width is at most a quarter of the drawing's full width (truncated), 2 at
// most a half, 1 at most 1/1.33, else 0.
inline int LetterZoomBonus(std::int64_t windowWidth, std::int64_t fullWidth) {
  if (windowWidth <= static_cast<std::int64_t>(fullWidth * 0.25)) return 3;
  if (windowWidth <= fullWidth * 0.5) return 2;
  if (windowWidth <= fullWidth / 1.33) return 1;
  return 0;
}

// (points x pixels per inch x 10 / 72 + 5) / 10, in whole numbers.
inline int PointsToPixels(int points, int pixelsPerInch) {
  return (points * pixelsPerInch * 10 / 72 + 5) / 10;
}

}  // namespace galv
