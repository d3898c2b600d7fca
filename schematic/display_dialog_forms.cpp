/*
 * Holds the rules of the schematic's display dialogs: zoom window, label positions, drawing grid,
 * line widths with highlight, and a notice. For each form, DoDataExchange pairs controls with
 * members of the dialog's data, and Initialise, where it is overridden, adds captions and enabled
 * states that depend on that data. The zoom and grid forms also override OnOK: they run the
 * exchange first, then test the values against one another, and a refusal names the control to
 * correct and keeps the dialog open.
 */
#include "schematic/display_dialog_forms.h"

#include "gridkit/grid_strings.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "platform/text/number_text.h"
#include "schematic/schematic_dialog_forms.h"
#include "schematic/schematic_dialog_strings.h"

namespace galv {

namespace sid = schematic_dialog_ids;

// ---- zoom window -------------------------------------------------------------------------------

namespace {

constexpr int kCoordinateLimit = 1000000000;
// The least accepted distance between minimum and maximum: 100 to 149 is refused, 100 to 150 is
// taken.
constexpr long long kLeastSpan = 50;
constexpr long long kLargestSpan = 2000000000;

}  // namespace

void CZoomWindowForm::Initialise() {
  // The first pair is X in the plan and the long section and Y in the cross section; the second
  // Y in the plan and Z in the sections.
  const bool section = m_.axisView == -1 || m_.axisView == -2;
  const char* first = m_.axisView == -2 ? "Y:" : "X:";
  const char* second = section ? "Z:" : "Y:";
  SetText(sid::kFirstMinimumLabel, first);
  SetText(sid::kFirstMaximumLabel, first);
  SetText(sid::kSecondMinimumLabel, second);
  SetText(sid::kSecondMaximumLabel, second);
  CDataForm::Initialise();
}

void CZoomWindowForm::DoDataExchange() {
  const std::pair<unsigned, std::int32_t*> edits[] = {{sid::kFirstMinimum, &m_.firstMinimum},
                                                      {sid::kFirstMaximum, &m_.firstMaximum},
                                                      {sid::kSecondMinimum, &m_.secondMinimum},
                                                      {sid::kSecondMaximum, &m_.secondMaximum}};
  for (const auto& [control, member] : edits) {
    // The exchange works on a local int, and the member takes the value only while nothing has
    // failed. A number that cannot be read or lies beyond the limits therefore never replaces the
    // stored coordinate.
    int value = *member;
    ExchangeInt(control, value);
    CheckIntRange(control, value, -kCoordinateLimit, kCoordinateLimit);
    if (!Failed()) *member = value;
  }
}

bool CZoomWindowForm::OnOK() {
  if (!Exchange(true)) return false;
  // Equal ends are refused too, since a window without width or height shows nothing. When both
  // pairs are wrong, the first is named, and the second gets its turn at the next OK.
  if (m_.firstMinimum >= m_.firstMaximum || m_.secondMinimum >= m_.secondMaximum) {
    Refuse(m_.firstMinimum >= m_.firstMaximum ? sid::kFirstMinimum : sid::kSecondMinimum,
           LoadResString(IDS_ZOOM_WINDOW_ORDER));
    return false;
  }
  // Widened before the subtraction, so that no pair of 32-bit coordinates can overflow.
  const long long first = static_cast<long long>(m_.firstMaximum) - m_.firstMinimum;
  const long long second = static_cast<long long>(m_.secondMaximum) - m_.secondMinimum;
  // Chosen before it is known whether either span is too small, so the value means something only
  // inside the test that follows. Spans of 30 and 10 name the first maximum, spans of 80 and 10
  // the second.
  const unsigned narrow = first < kLeastSpan ? sid::kFirstMaximum : sid::kSecondMaximum;
  if (first < kLeastSpan || second < kLeastSpan) {
    Refuse(narrow, FormatString1(LoadResString(IDS_ZOOM_WINDOW_TOO_SMALL), FormatInt(kLeastSpan)));
    return false;
  }
  const unsigned wide = first > kLargestSpan ? sid::kFirstMaximum : sid::kSecondMaximum;
  if (first > kLargestSpan || second > kLargestSpan) {
    Refuse(wide, FormatString1(LoadResString(IDS_ZOOM_WINDOW_TOO_LARGE), FormatInt(kLargestSpan)));
    return false;
  }
  return true;
}

// ---- label positions ---------------------------------------------------------------------------

void CLabelPositionsForm::DoDataExchange() {
  // Both settings are stored as the position in their list, so reordering a list's items would
  // change what stored values mean.
  ExchangeSelection(sid::kLegendPosition, m_.legend);
  ExchangeSelection(sid::kTitlePosition, m_.title);
}

// ---- drawing grid ------------------------------------------------------------------------------

void CGridSettingsForm::Initialise() {
  CDataForm::Initialise();
  // The origins and spacings are coordinates of the drawing: the model's lengths.
  const std::string unit =
      LoadResString(m_.units == 1 ? IDS_UNIT_LENGTH_METRIC : IDS_UNIT_LENGTH_IMPERIAL);
  SetText(sid::kOriginCaption, "Origin " + unit);
  SetText(sid::kSpacingCaption, "Spacing " + unit);
  // Has to follow the base call, because it reads the check boxes and not the data.
  EnableAxes();
}

void CGridSettingsForm::DoDataExchange() {
  ExchangeCheck(sid::kSnapToGrid, m_.snapToGrid);
  ExchangeCheck(sid::kShowX, m_.showX);
  ExchangeCheck(sid::kShowY, m_.showY);
  ExchangeCheck(sid::kShowZ, m_.showZ);
  ExchangeInt(sid::kXOrigin, m_.xOrigin);
  ExchangeInt(sid::kXSpacing, m_.xSpacing);
  ExchangeInt(sid::kYOrigin, m_.yOrigin);
  ExchangeInt(sid::kYSpacing, m_.ySpacing);
  ExchangeInt(sid::kZOrigin, m_.zOrigin);
  ExchangeInt(sid::kZSpacing, m_.zSpacing);
}

// The snap box is left out on purpose of the test: it has no fields that depend on it, whereas the
// three axis boxes do.
void CGridSettingsForm::OnClicked(unsigned control) {
  if (control == sid::kShowX || control == sid::kShowY || control == sid::kShowZ) EnableAxes();
}

void CGridSettingsForm::EnableAxes() {
  // Each row holds the check box of an axis, then its origin and spacing fields, which can be
  // edited only while the box is checked.
  const unsigned axes[3][3] = {{sid::kShowX, sid::kXOrigin, sid::kXSpacing},
                               {sid::kShowY, sid::kYOrigin, sid::kYSpacing},
                               {sid::kShowZ, sid::kZOrigin, sid::kZSpacing}};
  for (const auto& axis : axes) {
    Enable(axis[1], Checked(axis[0]));
    Enable(axis[2], Checked(axis[0]));
  }
}

bool CGridSettingsForm::OnOK() {
  if (!Exchange(true)) return false;
  // Each axis whose gridlines show, against the extents of both views that show it: more than
  // twenty lines across a view refuses (an extent of 0 never does).
  struct Check {
    int shown;
    int spacing;
    unsigned control;
    const char* letter;
    // The size of the drawing along the axis in one view, in the same unit as the spacing.
    int extent;
    unsigned message;
  };
  // Each axis is seen in two views and is tested against both. The order decides which message
  // appears when several fail: X before Y before Z, and the plan before a section.
  const Check checks[] = {
      {m_.showX, m_.xSpacing, sid::kXSpacing, "X", m_.planX, IDS_GRID_TOO_DENSE_PLAN},
      {m_.showX, m_.xSpacing, sid::kXSpacing, "X", m_.longX, IDS_GRID_TOO_DENSE_LONG},
      {m_.showY, m_.ySpacing, sid::kYSpacing, "Y", m_.planY, IDS_GRID_TOO_DENSE_PLAN},
      {m_.showY, m_.ySpacing, sid::kYSpacing, "Y", m_.crossY, IDS_GRID_TOO_DENSE_CROSS},
      {m_.showZ, m_.zSpacing, sid::kZSpacing, "Z", m_.longZ, IDS_GRID_TOO_DENSE_LONG},
      {m_.showZ, m_.zSpacing, sid::kZSpacing, "Z", m_.crossZ, IDS_GRID_TOO_DENSE_CROSS}};
  for (const Check& c : checks) {
    // Skipping an extent of 0 also keeps it out of the division below.
    if (c.shown == 0 || c.extent == 0) continue;
    // The cast matters: an integer division would give 0 for any spacing smaller than the extent
    // and refuse it. With an extent of 1000, a spacing of 50 gives exactly the limit and passes,
    // while 49 gives 0.049 and is refused. A spacing of 0 is refused as well for a positive
    // extent.
    if (static_cast<double>(c.spacing) / c.extent < 0.05) {
      Refuse(c.control, FormatString1(LoadResString(c.message), c.letter));
      return false;
    }
  }
  return true;
}

// ---- pen widths and highlight ------------------------------------------------------------------

void CLineHighlightForm::DoDataExchange() {
  // The three widths share one pair of limits, 0 and 20, so a further width needs just another row
  // here.
  const std::pair<unsigned, int*> widths[] = {{sid::kPrintWidth, &m_.printWidth},
                                              {sid::kScreenWidth, &m_.screenWidth},
                                              {sid::kHighlightWidth, &m_.highlightWidth}};
  for (const auto& [control, member] : widths) {
    ExchangeInt(control, *member);
    CheckIntRange(control, *member, 0, 20);
  }
  ExchangeSelection(sid::kHighlightType, m_.type);
}

// ---- notice ------------------------------------------------------------------------------------

void CWarningForm::Initialise() {
  // The text comes from the message id in the data, so one form serves different notices.
  SetText(sid::kNotice, LoadResString(m_.messageId));
  SetText(sid::kDoNotShowAgain, LoadResString(IDS_TEMPLATE_WARNING_AGAIN));
  CDataForm::Initialise();
}

// The check box is the one value this form exchanges; the caller finds the answer in the data.
void CWarningForm::DoDataExchange() { ExchangeCheck(sid::kDoNotShowAgain, m_.doNotShowAgain); }

}  // namespace galv
