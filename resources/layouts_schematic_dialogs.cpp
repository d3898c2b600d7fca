// Layouts of the schematic's small dialogs: the junction range, the letter sizes, the list of
// branches an operation acts on, the notices shown before a template is applied and before a
// branch is split, the zoom window, the label positions, the drawing grid, the pen widths and
// highlight, the junction and background colours, the two parameters, the label's data and the
// colour ranges.
#include "document/label_dialog_data.h"
#include "resources/layout_builder.h"
#include "schematic/colour_dialog_forms.h"
#include "schematic/display_dialog_forms.h"
#include "schematic/label_data_form.h"
#include "schematic/schematic_dialog_forms.h"

namespace galvres {
namespace {

using namespace xrc;
using namespace galv;
namespace id = galv::schematic_dialog_ids;

// The maximum comes before the minimum, and the Tab key follows that order too, since it goes by
// the order in which controls are created. The box overrides both numbers, so they need not be
// cleared to show every junction.
const ComposedLayout kJunctionRange(
    IDD_JUNCTION_RANGE,
    Dialog(IDD_JUNCTION_RANGE, "Junction Range",
           VBox({Item(Columns(2, {Item(Label(0, "Maximum junction number")),
                                  Item(Text(id::kMaximum, 90)),
                                  Item(Label(0, "Minimum junction number")),
                                  Item(Text(id::kMinimum, 90))}),
                      kAll, 6),
                 Item(Check(id::kIgnoreRange, "Ignore the range (show every junction)"), kAll, 6),
                 Item(OkCancelRow({}), kGrow, 6)})));

// Nine cells make three rows of caption, edit and limits. The limits are only text here; a changed
// limit has to change both in this text and in the code that checks the number.
const ComposedLayout kLetterSize(
    IDD_LETTER_SIZE,
    Dialog(IDD_LETTER_SIZE, "Letter Size",
           VBox({Item(Columns(3,
                              {Item(Label(0, "Screen")), Item(Text(id::kScreenHeight, 70)),
                               Item(Label(0, "points (4 to 18)")), Item(Label(0, "Print")),
                               Item(Text(id::kPrintHeight, 70)), Item(Label(0, "points (4 to 14)")),
                               Item(Label(0, "DXF")), Item(Text(id::kDxfHeight, 70)),
                               Item(Label(0, "units (1 to 200)"))}),
                      kAll, 6),
                 Item(OkCancelRow({}), kGrow, 6)})));

// The header is a single label whose columns are made with spaces: Branch, From, To and Group
// start at characters 0, 9, 18 and 27. The rows of the list need the same columns of 9 characters
// to stand under it, and line up only in a font of fixed width. The label of the count starts
// empty and is 60 wide to leave room for the number.
const ComposedLayout kBranchList(
    IDD_BRANCH_LIST,
    Dialog(IDD_BRANCH_LIST, "Branches",
           VBox({Item(HBox({Item(Label(0, "Branches:")), Item(Label(id::kBranchCount, "", 60))}),
                      kAll, 6),
                 Item(Label(id::kBranchListHeader, "Branch   From     To       Group"), kAll, 6),
                 Item(ListBox(id::kBranchList, 380, 200), kGrow, 6, 1),
                 Item(OkCancelRow({}), kGrow, 6)}),
           true));

// A notice: its text, the box that stops it being shown again, OK and Cancel.
std::string Notice(unsigned dialogId, const char* caption) {
  // The text is not passed in: the label starts empty, 360 wide, and has to be filled before the
  // dialog shows. Both notices use the same control ids, so the same code can fill and read either
  // of them.
  return Dialog(dialogId, caption,
                VBox({Item(Label(id::kNotice, "", 360), kAll, 10),
                      Item(Check(id::kDoNotShowAgain, "Do not show this message again"), kAll, 10),
                      Item(OkCancelRow({}), kGrow, 6)}));
}

const ComposedLayout kTemplateWarning(IDD_SHOW_TEMPLATE_WARNING,
                                      Notice(IDD_SHOW_TEMPLATE_WARNING, "Apply Template"));
// Despite its general name, this id belongs to the notice about splitting a branch; the template's
// notice has its own.
const ComposedLayout kSplitWarning(IDD_SHOW_WARNING, Notice(IDD_SHOW_WARNING, "Split Branch"));

// One row of the zoom window: the axis label, the edit of the minimum, "to", the maximum.
std::string ZoomRow(unsigned minimumLabel, unsigned minimum, unsigned maximumLabel,
                    unsigned maximum) {
  // Returns a finished item, border included, so it goes straight into a VBox and must not be
  // wrapped in Item again. Both labels start as "X:" in either row; they have ids so that the name
  // of the axis can be written in at run time.
  return Item(HBox({Item(Label(minimumLabel, "X:", 24)), Item(Text(minimum, 110)),
                    Item(Label(0, "to"), kLeftGap, 8),
                    Item(Label(maximumLabel, "X:", 24), kLeftGap, 8), Item(Text(maximum, 110))}),
              kAll, 4);
}

// ZoomRow takes four ids of the same type, in the order minimum label, minimum, maximum label,
// maximum. The compiler cannot notice a swapped pair, which would give an edit the id of a label.
const ComposedLayout kZoomWindow(
    IDD_ZOOM_WINDOW,
    Dialog(IDD_ZOOM_WINDOW, "Zoom Window",
           VBox({Item(Label(0, "Show the drawing between these coordinates:"), kAll, 6),
                 ZoomRow(id::kFirstMinimumLabel, id::kFirstMinimum, id::kFirstMaximumLabel,
                         id::kFirstMaximum),
                 ZoomRow(id::kSecondMinimumLabel, id::kSecondMinimum, id::kSecondMaximumLabel,
                         id::kSecondMaximum),
                 Item(OkCancelRow({}), kGrow, 6)})));

// Seven radio buttons: no place, then the six places of the page.
std::string PositionGroup(const std::string& heading, unsigned first) {
  // The index here is also the offset of the button's id from first: first + 0 is None and first +
  // 5 is Bottom centre. A changed order therefore changes what a chosen button means.
  const char* places[] = {"None",        "Top left",      "Top centre",  "Top right",
                          "Bottom left", "Bottom centre", "Bottom right"};
  Parts buttons;
  // places[i] is read without a check, so kPositionCount must not exceed the seven entries above.
  // Only None gets true, as the first button of its set.
  for (int i = 0; i < id::kPositionCount; ++i)
    buttons.push_back(Item(Radio(first + i, places[i], i == 0), kAll, 2));
  // A finished item, like the result of ZoomRow. The share of 1 lets the two groups side by side
  // divide the width between them.
  return Item(Framed(heading, buttons), kGrow, 6, 1);
}

// The two positions are the first ids of two runs, so they have to lie at least kPositionCount
// apart; otherwise buttons of the title and the legend would share ids.
const ComposedLayout kLabelPositions(
    IDD_LABEL_POSITIONS,
    Dialog(IDD_LABEL_POSITIONS, "Label Positions",
           VBox({Item(HBox({PositionGroup("Title", id::kTitlePosition),
                            PositionGroup("Legend", id::kLegendPosition)}),
                      kGrow, 4),
                 Item(Label(0, "The title and the legend are drawn on printed pages."), kAll, 6),
                 Item(OkCancelRow({}), kGrow, 6)})));

// One axis of the drawing grid: its box, its origin and its spacing.
Parts GridAxis(unsigned show, const std::string& label, unsigned origin, unsigned spacing) {
  // The box carries the name of the axis itself, so the row needs no caption and comes to three
  // cells, as many as the row of captions in GridRows.
  return {Item(Check(show, label)), Item(Text(origin, 90)), Item(Text(spacing, 90))};
}

// Starts with the row of captions and adds a row for each axis, 4 rows of 3 cells in all. The
// empty label fills the corner above the boxes; without it "Origin" would stand over the boxes and
// each later cell would move back by one.
Parts GridRows() {
  // The captions name the unit of the model when the dialog shows (the form sets them).
  Parts rows = {Item(Label(0, "")), Item(Label(id::kOriginCaption, "Origin", 90)),
                Item(Label(id::kSpacingCaption, "Spacing", 90))};
  // The list in braces lives until the loop ends, so the reference to each temporary row stays
  // valid. The order of the list is the order of the rows on screen.
  for (const Parts& axis : {GridAxis(id::kShowX, "X gridlines", id::kXOrigin, id::kXSpacing),
                            GridAxis(id::kShowY, "Y gridlines", id::kYOrigin, id::kYSpacing),
                            GridAxis(id::kShowZ, "Z gridlines", id::kZOrigin, id::kZSpacing)})
    rows.insert(rows.end(), axis.begin(), axis.end());
  return rows;
}

const ComposedLayout kGridSettings(
    IDD_GRID_SETTINGS,
    Dialog(IDD_GRID_SETTINGS, "Drawing Grid",
           VBox({Item(GappedColumns(3, GridRows()), kAll, 8),
                 Item(Check(id::kSnapToGrid, "Snap new junctions to the grid"), kAll, 8),
                 Item(OkCancelRow({}), kGrow, 6)})));

// The ids of the three highlight buttons follow each other, so the offset from kHighlightType
// tells the choice: 0 keeps the selection, 1 takes the active group, 2 the contaminated branches.
// The pen widths stand in pairs of caption and edit, and the "0 to 20" above them is text that
// does not limit what can be typed.
const ComposedLayout kLineHighlight(
    IDD_LINE_HIGHLIGHT,
    Dialog(
        IDD_LINE_HIGHLIGHT, "Line Width",
        VBox({Item(Framed("Pen widths (0 to 20)",
                          {Item(Columns(2,
                                        {Item(Label(0, "Screen")), Item(Text(id::kScreenWidth, 70)),
                                         Item(Label(0, "Print")), Item(Text(id::kPrintWidth, 70)),
                                         Item(Label(0, "Highlighted branches")),
                                         Item(Text(id::kHighlightWidth, 70))}),
                                kAll)}),
                   kGrow, 6),
              Item(Framed("Highlight",
                          {Item(Radio(id::kHighlightType, "Keep the selection", true), kAll, 2),
                           Item(Radio(id::kHighlightType + 1,
                                      "Select the branches of the active group", false),
                                kAll, 2),
                           Item(Radio(id::kHighlightType + 2, "Select the contaminated branches",
                                      false),
                                kAll, 2)}),
                   kGrow, 6),
              Item(OkCancelRow({}), kGrow, 6)})));

// The lists are given a width but no entries, unlike the list of units in the model form, so the
// colours have to be filled in at run time.
const ComposedLayout kJunctionColors(
    IDD_JUNCTION_COLORS,
    Dialog(IDD_JUNCTION_COLORS, "Junction Colours",
           VBox({Item(Columns(2,
                              {Item(Label(0, "Junctions")), Item(Choice(id::kJunctionColor, 150)),
                               Item(Label(0, "Relative pressures")),
                               Item(Choice(id::kRelativePressureColor, 150)),
                               Item(Label(0, "Critical junctions")),
                               Item(Choice(id::kCriticalColor, 150))}),
                      kAll, 6),
                 Item(OkCancelRow({}), kGrow, 6)})));

// The sample has an id so that it can be redrawn when a colour changes. Without a share of the
// spare height it can widen but stays 50 high.
const ComposedLayout kBackgroundColors(
    IDD_BACKGROUND_COLORS,
    Dialog(IDD_BACKGROUND_COLORS, "Background Colours",
           VBox({Item(Columns(2, {Item(Label(0, "Background")), Item(Choice(id::kBackground, 150)),
                                  Item(Label(0, "Text")), Item(Choice(id::kForeground, 150))}),
                      kAll, 6),
                 Item(Canvas(id::kColorSample, 250, 50), kGrow, 8),
                 Item(OkCancelRow({}), kGrow, 6)})));

// Three rows of three cells: an empty corner with two headings, then the first and the second
// parameter. Each parameter stands beside its own colour, kParameter1 with kColor1 and kParameter2
// with kColor2, so a moved cell would break the pairing.
const ComposedLayout kDualParameters(
    IDD_DUAL_PARAMETERS,
    Dialog(IDD_DUAL_PARAMETERS, "Two Parameters",
           VBox({Item(GappedColumns(3, {Item(Label(0, "")), Item(Label(0, "Parameter")),
                                        Item(Label(0, "Colour")), Item(Label(0, "First")),
                                        Item(Choice(id::kParameter1, 190)),
                                        Item(Choice(id::kColor1, 120)), Item(Label(0, "Second")),
                                        Item(Choice(id::kParameter2, 190)),
                                        Item(Choice(id::kColor2, 120))}),
                      kAll, 8),
                 Item(OkCancelRow({}), kGrow, 6)})));

// The group can be picked by number or by name. These are two lists for one setting, so a choice
// in one has to be carried over to the other at run time. The text is the only edit that grows
// with the dialog.
const ComposedLayout kLabelData(
    IDD_LABEL_DATA,
    Dialog(IDD_LABEL_DATA, "Label",
           VBox({Item(Columns(2,
                              {Item(Label(0, "Text")), Item(Text(id::kLabelText, 300), kGrow),
                               Item(Label(0, "Angle (degrees)")), Item(Text(id::kLabelAngle, 80)),
                               Item(Label(0, "Group number")), Item(Choice(id::kGroupNumbers, 120)),
                               Item(Label(0, "Group name")), Item(Choice(id::kGroupNames, 220))},
                              1),
                      kGrow, 6),
                 Item(OkCancelRow({}), kGrow, 6)})));

// The ids are written as plain numbers here and have to stay equal to those used by the code that
// fills the dialog. Labels 1111 and 1102 start empty, with widths of 300 and 240 for their later
// text. Placeholder 1112 keeps 400 by 185 for the control that takes its place, and the share of 1
// gives it the spare height.
const ComposedLayout kColorRanges(
    IDD_COLOR_RANGES,
    Dialog(
        IDD_COLOR_RANGES, "Colour Ranges",
        VBox({Item(Label(1111, "", 300), kAll, 6),
              Item(HBox({Item(Label(0, "Range of values:")), Item(Label(1102, "", 240))}), kAll, 6),
              Item(Placeholder(1112, 400, 185), kGrow, 6, 1), Item(OkCancelRow({}), kGrow, 6)})));

}  // namespace
}  // namespace galvres
