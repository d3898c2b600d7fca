#pragma once
// One label of the schematic in memory (CLabel): a text with its own font and colour at a point
// of one axis view, optionally tied to a group. The table row ([LabelData]) is the lasting
// label; a CLabel is a short-lived value through which the document, the schematic and the
// importers pass one label. Its id is not a member: callers keep ids beside it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace galv {

// A font as the label rows store it, field by field (a Windows LOGFONT), except that the height
// holds the size in points.
struct LogFont {
  // The longest face name a font keeps.
  static constexpr size_t kFaceNameLength = 31;

  std::int32_t height = 0;  // points
  std::int32_t width = 0;
  std::int32_t escapement = 0;
  std::int32_t orientation = 0;  // the angle, in tenths of a degree
  std::int32_t weight = 0;
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strikeOut = 0;
  std::uint8_t charSet = 0;
  std::uint8_t outPrecision = 0;
  std::uint8_t clipPrecision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitchAndFamily = 0;
  std::string faceName;  // at most kFaceNameLength characters

  bool operator==(const LogFont&) const = default;
};

struct LabelPoint {
  int x = 0;
  int y = 0;
  bool operator==(const LabelPoint&) const = default;
};

class CLabel {
 public:
  void SetStartPoint(int x, int y) { start = {x, y}; }
  void SetFarCorner(int x, int y) { farCorner = {x, y}; }
  void SetBoxCorners(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3) {
    boxCorners = {LabelPoint{x0, y0}, LabelPoint{x1, y1}, LabelPoint{x2, y2}, LabelPoint{x3, y3}};
  }
  // The smallest and largest x and y over the four box corners: the bounding rectangle of the
  // turned text box.
  LabelPoint GetBoxMin() const {
    LabelPoint low = boxCorners[0];
    for (const LabelPoint& p : boxCorners) low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    return low;
  }
  LabelPoint GetBoxMax() const {
    LabelPoint high = boxCorners[0];
    for (const LabelPoint& p : boxCorners) high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    return high;
  }

  // [StartX], [StartY]: the anchor in the world units of its axis view (COORD_UNSET: not placed).
  LabelPoint start;
  // Written by the drawing and the hit test: the unturned text box's far corner and the four
  // corners of the turned box, in logical units.
  LabelPoint farCorner;
  std::array<LabelPoint, 4> boxCorners{};
  std::int32_t group = 0;  // [GroupID]; -1 for none
  std::int32_t view = 0;   // [View]: 0 plan, -1 long section, -2 cross section
  std::string text;        // [Label Text]
  LogFont font;
  std::int32_t color = 0;  // [Color]: the text's colour (COLORREF)
};

}  // namespace galv
