/*
 * Turns one oriented branch segment into text and line entities for the writer. Each entry point
 * takes a point at a fixed fraction of the branch from DxfPointAt and shifts from it by multiples
 * of the segment's dx and dy, so one set of formulas serves every branch direction. The octant,
 * directly or through DxfFlipped, picks the side or the variant of a formula. Nothing is kept
 * between calls, but the segment's orientation must be set beforehand.
 */
#include "importers/dxf_branch_symbols.h"

#include <array>

namespace galv {

namespace {

// Where the pieces sit along the branch.
constexpr double kSymbolAt = 0.2;
constexpr double kArrowAt = 0.4;
constexpr double kValueAt = 0.5;
constexpr double kCodeAt = 0.8;
// The fan's and the booster's size in offsets.
constexpr double kFanSize = 0.6;
// The factor scales the square, its flare and the distance of the value text alike.
constexpr double kBoosterSize = 0.4;

DxfXyz Offset(const DxfXyz& p, double x, double y) { return {p.x + x, p.y + y, p.z}; }

// A text of the branch's pieces: the letter height (unless given), the branch's angle.
DxfTextEntity PieceText(const DxfSegment& s, const DxfXyz& at, std::string_view text,
                        double height) {
  DxfTextEntity entity;
  entity.layer = s.layer;
  entity.at = at;
  entity.height = height;
  entity.angle = s.angle;
  entity.text = text;
  return entity;
}

// Octants 4, 5 and 8 put the letters and the arrow on the other side of the point.
bool LeftOfPoint(const DxfSegment& s) { return s.octant == 4 || s.octant == 5 || s.octant == 8; }

void WriteLetter(DxfWriter& out, const DxfSegment& s, const DxfXyz& p, std::string_view letter) {
  // Only the shift in x changes sign with the octant: with dx 10 and dy 5 the letter moves by (4,
  // -2), or by (-4, -2) in octants 4, 5 and 8.
  const double across = LeftOfPoint(s) ? -0.4 * s.dx : 0.4 * s.dx;
  DxfTextEntity entity = PieceText(s, Offset(p, across, -0.4 * s.dy), letter, s.height);
  entity.letterGroup = true;
  // "D", "DD" and "R" read the right way round only when drawn backwards in these octants.
  const bool turned = s.octant <= 3 || s.octant == 8;
  // "|" and "||" look the same mirrored, so they are left out.
  entity.backwards = turned && (letter == "D" || letter == "DD" || letter == "R");
  out.WriteText(entity);
}

// Three strokes through four points that are symmetric about p, so the middle stroke crosses p.
// Unflipped with dx 4 and dy 0, the points lie at (-2, 0), (-1, -1), (1, 1) and (2, 0) from p.
void WriteZigzag(DxfWriter& out, const DxfSegment& s, const DxfXyz& p) {
  const double dx = s.dx, dy = s.dy;
  std::array<DxfXyz, 4> points;
  if (DxfFlipped(s))
    points = {Offset(p, dx / 2, dy / 2), Offset(p, dx / 4 - dy / 4, dx / 4 + dy / 4),
              Offset(p, -dx / 4 + dy / 4, -dx / 4 - dy / 4), Offset(p, -dx / 2, -dy / 2)};
  else
    points = {Offset(p, -dx / 2, dy / 2), Offset(p, -dx / 4 - dy / 4, -dx / 4 + dy / 4),
              Offset(p, dx / 4 + dy / 4, dx / 4 - dy / 4), Offset(p, dx / 2, -dy / 2)};
  for (std::size_t i = 1; i < points.size(); ++i) out.WriteLine(s.layer, points[i - 1], points[i]);
}

}  // namespace

void DxfWriteValueText(DxfWriter& out, const DxfSegment& s, std::string_view text) {
  const DxfXyz p = DxfPointAt(s, kValueAt);
  const double across = DxfFlipped(s) ? -1.25 * s.dx : 1.25 * s.dx;
  out.WriteText(PieceText(s, Offset(p, across, -1.25 * s.dy), text, s.height));
}

void DxfWriteArrow(DxfWriter& out, const DxfSegment& s) {
  const DxfXyz p = DxfPointAt(s, kArrowAt);
  const double across = LeftOfPoint(s) ? -0.4 * s.dx : 0.4 * s.dx;
  const bool forward = s.octant <= 3 || s.octant == 8;
  out.WriteText(PieceText(s, Offset(p, across, -0.4 * s.dy), forward ? ">" : "<", 0.8 * s.height));
}

void DxfWriteFanSymbol(DxfWriter& out, const DxfSegment& s, std::string_view text, bool booster) {
  const DxfXyz p = DxfPointAt(s, kSymbolAt);
  const double k = booster ? kBoosterSize : kFanSize;
  const double a = k * s.dx, b = k * s.dy;
  // The corners relative to the centre.
  struct Corner {
    double x, y;
  };
  // Unflipped with dx 10, dy 0 and factor 0.6, a is 6 and the corners are (-6, 6), (-6, -6), (6,
  // -6) and (6, 6). They must stay in order round the square: the loop below joins neighbours and
  // the flare picks its side by index.
  std::array<Corner, 4> q;
  if (DxfFlipped(s))
    q = {Corner{a - b, a + b}, Corner{-a - b, a - b}, Corner{-a + b, -a - b},
         Corner{a + b, -a + b}};
  else
    q = {Corner{-a + b, a + b}, Corner{-a - b, -a + b}, Corner{a - b, -a - b},
         Corner{a + b, a - b}};
  const auto corner = [&](const Corner& c, double scale) {
    return Offset(p, scale * c.x, scale * c.y);
  };
  for (std::size_t i = 0; i < q.size(); ++i)
    out.WriteLine(s.layer, corner(q[i], 1.0), corner(q[(i + 1) % q.size()], 1.0));
  // The flare on the side the air leaves by.
  const Corner* qa = &q[0];
  const Corner* qb = &q[3];
  if (s.octant >= 5 && s.octant <= 7) {
    qa = &q[1];
    qb = &q[2];
  } else if (s.octant == 4) {
    qa = &q[0];
    qb = &q[1];
  } else if (s.octant == 8) {
    qa = &q[3];
    qb = &q[2];
  }
  // Doubling a corner's offset moves it straight out from the centre, so the side (-6, 6) to (6,
  // 6) opens to (-12, 12) to (12, 12). The flare's fourth side is the square's own.
  out.WriteLine(s.layer, corner(*qa, 1.0), corner(*qa, 2.0));
  out.WriteLine(s.layer, corner(*qa, 2.0), corner(*qb, 2.0));
  out.WriteLine(s.layer, corner(*qb, 2.0), corner(*qb, 1.0));
  // Three times corner 0 when flipped and corner 1 otherwise, which clears the flare's factor of
  // 2.
  const DxfXyz at = DxfFlipped(s) ? Offset(p, 3 * a - 3 * b, 3 * a + 3 * b)
                                  : Offset(p, -3 * a - 3 * b, -3 * a + 3 * b);
  out.WriteText(PieceText(s, at, text, s.height));
}

void DxfWriteRegulator(DxfWriter& out, const DxfSegment& s, std::string_view text) {
  const DxfXyz p = DxfPointAt(s, kSymbolAt);
  WriteLetter(out, s, p, "R");
  const DxfXyz at =
      DxfFlipped(s) ? Offset(p, s.dx - s.dy, s.dx + s.dy) : Offset(p, -s.dx - s.dy, -s.dx + s.dy);
  out.WriteText(PieceText(s, at, text, s.height));
}

void DxfWriteSymbol(DxfWriter& out, const DxfSegment& s, int code) {
  // Indexed by code. The blank at 5 only keeps "R" at 6, since the zigzag takes that code first;
  // the range test below keeps other codes from indexing outside the table.
  static constexpr std::string_view kLetters[] = {"", "D", "DD", "|", "||", "", "R"};
  const DxfXyz p = DxfPointAt(s, kCodeAt);
  if (code == 5)
    WriteZigzag(out, s, p);
  else if (code >= 1 && code <= 6)
    WriteLetter(out, s, p, kLetters[code]);
}

}  // namespace galv
