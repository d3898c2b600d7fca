/*
 * Paints a junction's marks through the world painter and remembers, as bits, which of them each
 * junction has had. The short Draw takes the bits from a table that lives as long as the object;
 * the long one does the drawing with bits from its caller. The plain node and the highlighted
 * square have separate bits, so one junction can get both, while the merge square, number and
 * value share one bit and belong to the first call that gets that far.
 */
#include "schematic/junction_marks.h"

#include <algorithm>

#include "platform/text/number_helpers.h"
#include "platform/text/number_text.h"

namespace galv {

std::string JunctionValueText(const JunctionRecord& junction, const JunctionMarkStyle& style) {
  const CJunction& data = junction.data;
  double value = 0.0;
  int decimals = -1;
  // Relative pressure takes precedence: while it is shown, junctionValueKind is not looked at.
  if (style.showRelPress) {
    value = data.m_dRelativePressure;
    decimals = style.pressureDecimals;
  } else if (style.junctionValueKind == 1) {
    value = data.m_dTemperature;
    decimals = style.temperatureDecimals;
  } else if (style.junctionValueKind == 2) {
    value = junction.fireFumes;
    decimals = style.fumesDecimals;
  } else if (style.junctionValueKind == 3) {
    value = data.m_dMethane;
    decimals = style.methaneDecimals;
  } else {
    return std::string();
  }
  if (value > 99999) return style.tooLargeText;
  return "[" + FormatFixed(value, decimals) + "]";
}

void JunctionMarks::Draw(const JunctionRecord& junction, bool highlighted) {
  // Tested here as well as in the other Draw, so that the table gains no entry for a junction that
  // is not drawn.
  if (!junction.point || junction.data.m_nVisible == 0) return;
  Draw(junction, highlighted, drawn_[junction.data.m_nJunctionNumber]);
}

void JunctionMarks::Draw(const JunctionRecord& junction, bool highlighted, unsigned& done) {
  if (!junction.point || junction.data.m_nVisible == 0) return;
  const int number = junction.data.m_nJunctionNumber;
  const double x = static_cast<double>(junction.point->x);
  const double y = static_cast<double>(junction.point->y);
  const int h = style_.h;
  // At least 1, so that a node keeps a size at small letter heights: h = 10 gives a circle of
  // radius 2 and squares 8 wide, h = 1 a radius of 1.
  const std::int64_t r = std::max(RoundToInt(h / 5.0), 1);
  ISchematicCanvas& canvas = p_.Canvas();
  // The pen and text colour: in a colour mode the junction colour, black for the current
  // junction and the critical colour for a junction in a critical condition.
  Colorref pen = style_.foreground, text = style_.foreground;
  int width = style_.penWidth;
  if (style_.colourMode) {
    width = 0;
    pen = text = style_.junctionColour;
    if (highlighted) pen = Rgb(0, 0, 0);
    // Comes after the highlight, so a critical junction keeps the critical colour even when it is
    // the current one.
    if (junction.fireCritical) pen = text = style_.criticalColour;
  }
  // The node.
  const unsigned figure = highlighted ? kHighlight : kNode;
  if (style_.showNodes && (done & figure) == 0) {
    canvas.SetPen(pen, width);
    canvas.SetNoBrush();
    const double r2 = static_cast<double>(2 * r);
    if (highlighted) {
      p_.Rectangle(x - r2, y + r2, x + r2, y - r2);
    } else if (junction.data.m_nBranchesAttached == 1) {
      const auto ix = static_cast<std::int64_t>(x), iy = static_cast<std::int64_t>(y);
      p_.Lines({{ix, iy}, {ix - 2 * r, iy + 2 * r}, {ix + 2 * r, iy + 2 * r}}, true);
    } else {
      const double rr = static_cast<double>(r);
      p_.Ellipse(x - rr, y + rr, x + rr, y - rr);
    }
  }
  // Set even with nodes switched off: the bit means handled, not painted.
  done |= figure;
  if ((done & kTexts) != 0) return;
  done |= kTexts;
  // The first junction of a merge.
  if (number == style_.mergeFirstJunction) {
    const double r2 = static_cast<double>(2 * r);
    canvas.SetNoPen();
    canvas.SetBrush(Rgb(255, 0, 255));
    p_.Rectangle(x - r2, y + r2, x + r2, y - r2);
    canvas.SetNoBrush();
  }
  // The number and the value.
  const std::string value = JunctionValueText(junction, style_);
  if (!style_.showNumbers && value.empty()) return;
  p_.SetFontPixels(style_.font, style_.letterPixels, 0);
  if (style_.showNumbers) {
    canvas.SetTextColour(text);
    // Whole-number division: h = 16 moves the text 2 right and 1 down, and below 8 it stays on the
    // point.
    p_.Text(x + h / 8, y - h / 10, FormatInt(number), AlignLeft | AlignTop);
  }
  if (!value.empty()) {
    Colorref colour = text;
    if (style_.colourMode) colour = style_.showRelPress ? style_.relPressureColour : Rgb(0, 0, 0);
    canvas.SetTextColour(colour);
    p_.Text(x - h / 8, y + h / 8, value, AlignRight | AlignBottom);
  }
}

}  // namespace galv
