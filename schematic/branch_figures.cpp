/*
 * Works out how a branch line lies and draws the figures that stand on it: texts, flow arrow,
 * door, wall, curtain, fan and fixed quantity marks, and fire markers. BranchAngle and
 * DirectionClass describe the line from From to To, while GetSymbolDirection also turns it round
 * under backflow and picks one of eight classes for the symbols. Most figures are built round the
 * record's anchor from steps that scale with its h; the fire markers take end points instead.
 * Drawing goes through p_, with pens and brushes set on its canvas, and fills must leave the pen
 * as they found it.
 */
#include "schematic/branch_figures.h"

#include <cmath>
#include <cstdlib>

#include "platform/text/number_helpers.h"

namespace galv {

namespace {

constexpr double kHalfPi = 1.570796327;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kThirtyDegrees = 0.523598775;
// Slightly less than a right angle, used for the two strokes that cross the arrow's tip under
// backflow.
constexpr double kBarAngle = 1.57075;

// Rounded by adding 0.5 and cutting toward zero, as the fan figure and the fire markers round.
std::int64_t AddHalfAndCut(double value) { return static_cast<std::int64_t>(value + 0.5); }

LPoint operator+(const LPoint& a, const LPoint& b) { return {a.x + b.x, a.y + b.y}; }
LPoint operator-(const LPoint& a, const LPoint& b) { return {a.x - b.x, a.y - b.y}; }
LPoint operator*(std::int64_t k, const LPoint& a) { return {k * a.x, k * a.y}; }

// The two steps of the door and regulator figures: u along the branch pointing upstream, v
// across it. False for a class outside 1 to 8.
bool SymbolSteps(int direction, int h, double angle, LPoint& u, LPoint& v) {
  // The sine and cosine are taken of the angle's absolute value, so sigma and kappa are not
  // negative and the signs come from the class alone. With h 20 and a slope of 45 degrees, s is 5
  // and sigma and kappa are both 4. Classes four apart are opposite flows on the same slope: u
  // changes sign and v stays.
  const std::int64_t s = h / 4;
  const std::int64_t sigma = RoundToInt(h / 4.0 * std::sin(std::fabs(angle)));
  const std::int64_t kappa = RoundToInt(h / 4.0 * std::cos(std::fabs(angle)));
  switch (direction) {
    case 1: u = {s, 0}, v = {0, s}; return true;
    case 5: u = {-s, 0}, v = {0, s}; return true;
    case 3: u = {0, -s}, v = {-s, 0}; return true;
    case 7: u = {0, s}, v = {-s, 0}; return true;
    case 2: u = {kappa, -sigma}, v = {sigma, kappa}; return true;
    case 6: u = {-kappa, sigma}, v = {sigma, kappa}; return true;
    case 4: u = {-kappa, -sigma}, v = {-sigma, kappa}; return true;
    case 8: u = {kappa, sigma}, v = {-sigma, kappa}; return true;
    default: return false;
  }
}

// Keeps the pen in force across fills drawn without an outline, as a filled path leaves the
// pen selected: what is stroked after a fill is stroked with the pen it had before.
class KeepPen {
 public:
  // The pen is read here, so the object has to be made before the pen is changed.
  explicit KeepPen(ISchematicCanvas& canvas)
      : canvas_(canvas), had_(canvas.CurrentPen(colour_, width_, style_)) {}
  ~KeepPen() {
    if (had_)
      canvas_.SetPen(colour_, width_, style_);
    else
      canvas_.SetNoPen();
  }
  // A copy would put the pen back a second time, at the end of its own scope.
  KeepPen(const KeepPen&) = delete;
  KeepPen& operator=(const KeepPen&) = delete;

 private:
  ISchematicCanvas& canvas_;
  Colorref colour_ = 0;
  int width_ = 0;
  PenStyle style_ = PenStyle::Solid;
  // Has to stay the last member. Members are initialized in the order they are declared, and
  // CurrentPen fills the three above; if had_ came first, their default values would then
  // overwrite what it read.
  bool had_;
};

int SymbolDirectionOf(const BranchDrawingRecord& r) {
  return GetSymbolDirection(r.from.x, r.from.y, r.to.x, r.to.y, r.backflow);
}

}  // namespace

void BranchAngle(const LPoint& from, const LPoint& to, double& angle, int& escapement) {
  // Level and upright lines are settled first, so the division below never has a zero divisor. Two
  // equal points count as level.
  if (from.y == to.y) {
    angle = 0.0;
    escapement = 1;
    return;
  }
  if (from.x == to.x) {
    const bool falling = from.y > to.y;
    angle = falling ? -kHalfPi : kHalfPi;
    escapement = falling ? 899 : 2701;
    return;
  }
  angle = std::atan(static_cast<double>(to.y - from.y) / static_cast<double>(to.x - from.x));
  // Tenths of a degree, with negative angles moved up by a full turn. From (0,0) to (100,100) t is
  // 450 and the escapement 3150; to (100,-100) they are 3150 and 450. Values that round to exactly
  // upright are moved by one tenth, which gives the same 2701 and 899 as the upright lines above.
  int t = RoundToInt(angle * kDegreesPerRadian * 10.0 + (angle < 0 ? 3600.0 : 0.0));
  if (t == 900) t = 899;
  if (t == 2700) t = 2701;
  if (t == 0 || t == 1800) t = 1;
  escapement = 3600 - t;
}

int DirectionClass(const LPoint& from, const LPoint& to) {
  // An upright line counts as running to the right, so it falls in class 1 or 4. From (100,0) to
  // (0,50) is class 2.
  if (from.x <= to.x) return to.y < from.y ? 4 : 1;
  return to.y < from.y ? 3 : 2;
}

LPoint PointFromLeftEnd(const LPoint& from, const LPoint& to, int direction, double share) {
  // The share counts from the left end, whichever end that is. From (100,0) to (0,40) is class 2,
  // so a share of 0.25 starts at the To end and gives (25,30).
  const bool fromLeft = direction == 1 || direction == 4;
  const LPoint& left = fromLeft ? from : to;
  const LPoint& right = fromLeft ? to : from;
  return {RoundToInt((1.0 - share) * static_cast<double>(left.x) +
                     share * static_cast<double>(right.x)),
          RoundToInt((1.0 - share) * static_cast<double>(left.y) +
                     share * static_cast<double>(right.y))};
}

int GetSymbolDirection(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                       bool backflow) {
  std::int64_t dx = x2 - x1, dy = y2 - y1;
  if (backflow) dx = -dx, dy = -dy;
  // A difference below 10 counts as none, and dy is tested first, so a very short line is level.
  // From (0,0) to (100,50) is class 4, and 8 under backflow; from (0,0) to (100,5) is class 5, and
  // 1 under backflow.
  if (std::llabs(dy) < 10) return dx < 0 ? 1 : 5;
  if (std::llabs(dx) < 10) return dy > 0 ? 3 : 7;
  if (dx < 0) return dy > 0 ? 2 : 8;
  return dy > 0 ? 4 : 6;
}

// ---- texts -------------------------------------------------------------------------------------

void BranchFigures::Text(const BranchDrawingRecord& r, const LPoint& at, const std::string& text,
                         unsigned align, Colorref colour) {
  if (text.empty()) return;
  // Tested before the font is set, so a text that does not concern the current drawing costs no
  // font change.
  if (!p_.ConcernsText(static_cast<double>(at.x), static_cast<double>(at.y))) return;
  p_.SetFontPixels(style_.font, style_.letterPixels, r.escapement);
  p_.Canvas().SetTextColour(colour);
  p_.Text(static_cast<double>(at.x), static_cast<double>(at.y), text, align);
}

void BranchFigures::DrawTextAt(const BranchDrawingRecord& r, const std::string& text,
                               unsigned align) {
  Text(r, r.anchor, text, align, style_.foreground);
}

void BranchFigures::DrawTextAt(const BranchDrawingRecord& r, const std::string& text,
                               unsigned align, Colorref colour) {
  Text(r, r.anchor, text, align, colour);
}

// ---- arrow and symbols -----------------------------------------------------------------------

void BranchFigures::DrawFlowArrow(const BranchDrawingRecord& r) {
  if (!style_.showValues) return;
  const double length = r.h / 1.7;
  // The direction the air runs: From to To (the line's angle in classes 1 and 4, turned half
  // round in 2 and 3), the other way under backflow; the strokes leave the tip backwards.
  double flow = r.direction == 2 || r.direction == 3 ? r.angle + M_PI : r.angle;
  if (r.backflow) flow += M_PI;
  const double back = flow + M_PI;
  auto stroke = [&](double direction) {
    const LPoint end{r.anchor.x + RoundToInt(length * std::cos(direction)),
                     r.anchor.y + RoundToInt(length * std::sin(direction))};
    p_.Line(r.anchor, end);
  };
  // With h 34, angle 0 and the anchor at (100,100) in class 1, the strokes are 20 long and end at
  // (83,90) and (83,110), so the tip points toward the To end.
  stroke(back + kThirtyDegrees);
  stroke(back - kThirtyDegrees);
  if (r.backflow) {
    stroke(flow + kBarAngle);
    stroke(flow - kBarAngle);
  }
}

void BranchFigures::DrawDoorSymbol(const BranchDrawingRecord& r, bool twin) {
  const int direction = SymbolDirectionOf(r);
  LPoint u, v;
  if (!SymbolSteps(direction, r.h, r.angle, u, v)) return;
  auto outline = [&](const LPoint& a) {
    // The flat side lies across the branch through the anchor and the body reaches two steps
    // upstream. In class 5 with h 20 and the anchor at (0,0) the corners are (0,10), (-5,10),
    // (-10,5), (-10,-5), (-5,-10) and (0,-10).
    p_.Lines({a + 2 * v, a + 2 * v + u, a + v + 2 * u, a - v + 2 * u, a - 2 * v + u, a - 2 * v},
             true);
  };
  outline(r.anchor);
  if (!twin) return;
  const std::int64_t s = r.h / 4;
  const std::int64_t sigma = RoundToInt(r.h / 4.0 * std::sin(std::fabs(r.angle)));
  const std::int64_t kappa = RoundToInt(r.h / 4.0 * std::cos(std::fabs(r.angle)));
  LPoint shift;
  // Opposite classes share a shift, so the second figure stays on the same side of the anchor when
  // the flow turns, although both figures turn round. Three steps leave a gap of one, as each
  // figure is two steps deep. The default takes just 4 and 8, since SymbolSteps has refused
  // anything outside 1 to 8.
  switch (direction) {
    case 1:
    case 5: shift = {-3 * s, 0}; break;
    case 3:
    case 7: shift = {0, 3 * s}; break;
    case 2:
    case 6: shift = {3 * kappa, -3 * sigma}; break;
    default: shift = {3 * kappa, 3 * sigma}; break;
  }
  outline(r.anchor + shift);
}

void BranchFigures::DrawWallSymbol(const BranchDrawingRecord& r, bool twin) {
  const int direction = SymbolDirectionOf(r);
  const std::int64_t half = r.h / 2;
  const auto gamma = static_cast<std::int64_t>(r.h / 2.0 * std::sin(std::fabs(r.angle)));
  const auto eta = static_cast<std::int64_t>(r.h / 2.0 * std::cos(std::fabs(r.angle)));
  const LPoint a = r.anchor;
  LPoint b1, b2, shift;
  // A wall looks the same from both sides, so opposite classes share a case and backflow changes
  // nothing. With h 20 a level branch gets a stroke from y + 10 to y - 9. The second stroke's
  // shift is fixed and does not grow with h.
  switch (direction) {
    case 1:
    case 5: b1 = {a.x, a.y + half}, b2 = {a.x, a.y - half + 1}, shift = {-2, 0}; break;
    case 3:
    case 7: b1 = {a.x + half, a.y}, b2 = {a.x - half + 1, a.y}, shift = {0, -2}; break;
    case 2:
    case 6: b1 = {a.x + gamma, a.y + eta}, b2 = {a.x - gamma, a.y - eta}, shift = {-2, 2}; break;
    case 4:
    case 8: b1 = {a.x + gamma, a.y - eta}, b2 = {a.x - gamma, a.y + eta}, shift = {-2, -2}; break;
    default: return;
  }
  p_.Line(b1, b2);
  if (twin) p_.Line(b1 + shift, b2 + shift);
}

void BranchFigures::DrawCurtainSymbol(const BranchDrawingRecord& r) {
  const int direction = SymbolDirectionOf(r);
  const std::int64_t s = r.h / 4;
  const auto sg = static_cast<std::int64_t>(r.h / 4.0 * std::sin(std::fabs(r.angle)));
  const auto kp = static_cast<std::int64_t>(r.h / 4.0 * std::cos(std::fabs(r.angle)));
  const std::int64_t x = r.anchor.x, y = r.anchor.y;
  // An open zigzag across the branch, again the same for opposite flows. With h 20 on a level
  // branch it runs through (0,10), (5,5), (-5,-5) and (-1,-9), counted from the anchor.
  switch (direction) {
    case 1:
    case 5:
      p_.Lines({{x, y + 2 * s}, {x + s, y + s}, {x - s, y - s}, {x - 1, y - 2 * s + 1}}, false);
      return;
    case 3:
    case 7:
      p_.Lines({{x + 2 * s, y}, {x + s, y + s}, {x - s, y - s}, {x - 2 * s + 1, y - 1}}, false);
      return;
    case 2:
    case 6:
      p_.Lines({{x + 2 * sg, y + 2 * kp},
                {x + sg + kp, y + kp - sg},
                {x - sg - kp, y - kp + sg},
                {x - 2 * sg, y - 2 * kp}},
               false);
      return;
    case 4:
    case 8:
      p_.Lines({{x - 2 * sg, y + 2 * kp},
                {x + kp - sg, y + sg + kp},
                {x + sg - kp, y - sg - kp},
                {x + 2 * sg, y - 2 * kp}},
               false);
      return;
    default: return;
  }
}

void BranchFigures::DrawBranchSymbolText(const BranchDrawingRecord& r, const std::string& text) {
  const int direction = SymbolDirectionOf(r);
  LPoint u, v;
  if (!SymbolSteps(direction, r.h, r.angle, u, v)) return;
  const LPoint a = r.anchor;
  // A bar across the branch, then the outline of the half on the v side, closed back to the
  // anchor, and one slanting stroke for the other half.
  p_.Line(a - 2 * v, a + 2 * v);
  p_.Line(a + 2 * v, a + 2 * v + u);
  p_.Line(a + 2 * v + u, a + v + 2 * u);
  p_.Line(a + v + 2 * u, a + u);
  p_.Line(a + u, a);
  p_.Line(a - 2 * v + 2 * u, a + u);
  if (text.empty()) return;
  const std::int64_t h = r.h, s = r.h / 4;
  const double sinA = std::sin(std::fabs(r.angle)), cosA = std::cos(std::fabs(r.angle));
  const std::int64_t sigma = RoundToInt(h / 4.0 * sinA), kappa = RoundToInt(h / 4.0 * cosA);
  const std::int64_t bigSigma = RoundToInt(h * sinA), bigK = RoundToInt(h * cosA);
  // Classes 3 and 7 take lines that are nearly upright and may lean either way, so the order of
  // the ends decides where the text goes. What the two upright branches below do not take falls
  // through to the slanted formulas of 4 and 8.
  const bool fromRight = r.from.x > r.to.x;
  LPoint d;
  if (direction == 1) {
    d = {2 * s - h, h + 3 * s};
  } else if (direction == 5) {
    // With h 20 the text starts at (-20,35) from the anchor here, and at (-10,35) in class 1.
    d = {-h, h + 3 * s};
  } else if (direction == 3 && fromRight) {
    d = {h + 3 * s, h};
  } else if (direction == 7 && !fromRight) {
    d = {h + 3 * s, h + s};
  } else if (direction == 2) {
    d = {bigSigma + 3 * sigma + kappa - bigK, bigK + bigSigma + sigma + 3 * kappa};
  } else if (direction == 6) {
    d = {bigSigma + 3 * sigma - kappa - bigK, bigK + bigSigma + sigma + 3 * kappa};
  } else if (direction == 4 || direction == 3) {
    d = {-(bigK + bigSigma + 3 * sigma + kappa), bigK - bigSigma + sigma + 3 * kappa};
  } else {  // 8, and 7 with the From end right of the To end
    d = {kappa - bigK - bigSigma - 3 * sigma, bigK - bigSigma + sigma + 3 * kappa};
  }
  Text(r, a + d, text, AlignLeft | AlignTop, style_.foreground);
}

// ---- fans and fixed quantities ---------------------------------------------------------------

void BranchFigures::DrawOffsetText(const BranchDrawingRecord& r, const std::string& text,
                                   bool small, bool fanOff) {
  double c = r.h / 2.3;
  if (small) c /= 1.5;
  const double a = r.angle;
  // e and f turn the square with the line: its corners lie at distance c from the anchor. With h
  // 46, not small and angle 0, c is 20 and e and f are 14.14, so round (100,100) the corners fall
  // on 86 and 114.
  const double e = c * std::cos(M_PI / 4 - a), f = c * std::sin(M_PI / 4 - a);
  const double x = static_cast<double>(r.anchor.x), y = static_cast<double>(r.anchor.y);
  auto at = [](double px, double py) { return LPoint{AddHalfAndCut(px), AddHalfAndCut(py)}; };
  const std::vector<LPoint> square{at(x + e, y - f), at(x - f, y - e), at(x - e, y + f),
                                   at(x + f, y + e)};
  const bool fromLeft = r.direction == 1 || r.direction == 4;
  // The trapezoid shares one side of the square and doubles its width outward, on the side of the
  // To end. Backflow is not consulted, so it does not turn with the air.
  const std::vector<LPoint> trapezoid =
      fromLeft ? std::vector<LPoint>{at(x + e, y - f), at(x + 2 * e, y - 2 * f),
                                     at(x + 2 * f, y + 2 * e), at(x + f, y + e)}
               : std::vector<LPoint>{at(x - f, y - e), at(x - 2 * f, y - 2 * e),
                                     at(x - 2 * e, y + 2 * f), at(x - e, y + f)};
  if (fanOff) {
    p_.Lines(square, true);
    p_.Lines(trapezoid, true);
  } else {
    // A solid fill without an outline (the device has no fill that inverts what it covers).
    const KeepPen keep(p_.Canvas());
    p_.Canvas().SetNoPen();
    p_.Canvas().SetBrush(style_.fanFill);
    p_.Polygon(square);
    p_.Polygon(trapezoid);
    p_.Canvas().SetNoBrush();
  }
  // The sums cut toward zero, as a device context takes a point.
  const LPoint textAt{static_cast<std::int64_t>(x + 2 * f - RoundToInt(r.h * std::sin(a))),
                      static_cast<std::int64_t>(y + 2 * e + RoundToInt(r.h * std::cos(a)))};
  Text(r, textAt, text, AlignLeft | AlignTop, style_.foreground);
}

void BranchFigures::DrawFixedQuantityMark(const BranchDrawingRecord& r, const std::string& text,
                                          bool booster, bool fanOff) {
  // Taken before SetPen, so the caller's pen is back on return. When a running fan is filled, the
  // inner KeepPen in DrawOffsetText restores the foreground pen set here.
  const KeepPen keep(p_.Canvas());
  p_.Canvas().SetPen(style_.foreground, 0);
  if (booster)
    DrawOffsetText(r, text, true, fanOff);
  else
    DrawBranchSymbolText(r, text);
}

// ---- fire markers ----------------------------------------------------------------------------

void BranchFigures::DrawFumeFrontMarker(const LPoint& first, const LPoint& second, double share,
                                        int h) {
  const LPoint at{RoundToInt((1.0 - share) * static_cast<double>(first.x) +
                             share * static_cast<double>(second.x)),
                  RoundToInt((1.0 - share) * static_cast<double>(first.y) +
                             share * static_cast<double>(second.y))};
  // Stays 0 when both points coincide, which also keeps the division from a zero divisor.
  double a = 0.0;
  if (first.y != second.y) {
    if (first.x == second.x)
      a = second.y > first.y ? kHalfPi : -kHalfPi;
    else
      a = std::atan(static_cast<double>(second.y - first.y) /
                    static_cast<double>(second.x - first.x));
  }
  const double leg = 2.0 * (h / 2.3);
  auto end = [&](double direction) {
    return LPoint{AddHalfAndCut(static_cast<double>(at.x) + leg * std::cos(direction)),
                  AddHalfAndCut(static_cast<double>(at.y) + leg * std::sin(direction))};
  };
  const double quarter = M_PI / 4;
  const KeepPen keep(p_.Canvas());
  p_.Canvas().SetNoPen();
  p_.Canvas().SetBrush(Rgb(255, 0, 0));
  // Two triangles meet with their tips at the point, one on each side of the line. On a level line
  // with h 23 the leg is 20, so round (100,100) the first ends at (114,86) and (86,86), the second
  // at (114,114) and (86,114).
  p_.Polygon({at, end(a - quarter), end(a - 3 * quarter)});
  p_.Polygon({at, end(a + quarter), end(a + 3 * quarter)});
  p_.Canvas().SetNoBrush();
}

void BranchFigures::DrawHeatSourceMarker(const LPoint& from, const LPoint& to, int h) {
  const std::int64_t mx = RoundToInt((static_cast<double>(from.x) + static_cast<double>(to.x)) / 2);
  const std::int64_t my = RoundToInt((static_cast<double>(from.y) + static_cast<double>(to.y)) / 2);
  // At least 1, because r 0 would make w equal to -1 and turn the bars inside out.
  const std::int64_t r = std::max(RoundToInt(h / 5.0), 1);
  const std::int64_t u = 2 * r, w = u + u / 3 - 1;
  const Colorref fills[] = {Rgb(255, 0, 0), Rgb(255, 255, 0), Rgb(255, 127, 0)};
  // The three bars stand side by side, starting right of the middle. With h 20, r is 4, u is 8 and
  // w is 9, so they begin at mx + 2, mx + 11 and mx + 20 and reach 8 above and below. Only the
  // brush is set, so the outline takes the pen in force.
  std::int64_t left = mx + u / 3;
  for (Colorref fill : fills) {
    p_.Canvas().SetBrush(fill);
    p_.Rectangle(static_cast<double>(left), static_cast<double>(my + u),
                 static_cast<double>(left + w), static_cast<double>(my - u));
    left += w;
  }
  p_.Canvas().SetNoBrush();
}

}  // namespace galv
