// The ranges and checks of the schematic's dialogs, without their windows: one table of what a
// user types and whether OK takes it (the zoom window, the letter sizes, the junction range, the
// drawing grid, the pen widths, the label's angle), then the dialogs chosen from lists (the
// background, the two parameters, the junction colours, the label's group), the grid's axes
// and the axis labels of the zoom window.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/resources/resource_strings.h"
#include "schematic/colour_dialog_forms.h"
#include "schematic/display_dialog_forms.h"
#include "schematic/label_data_form.h"
#include "schematic/schematic_dialog_forms.h"
#include "schematic/schematic_dialog_strings.h"
#include "tests/support/scripted_host.h"

namespace galv::test {
namespace {

namespace sid = schematic_dialog_ids;

// A plan 100 wide and 200 high, a long section 100 by 40, a cross section 0 (unknown) by 1000.
GridDialogData GridOn() {
  GridDialogData grid;
  grid.showX = grid.showY = grid.showZ = 1;
  // A spacing of 100 passes for every extent here, the largest giving 1000 / 100 = 10 lines, so a
  // refusal in the table comes from the spacing typed in that row.
  grid.xSpacing = grid.ySpacing = grid.zSpacing = 100;
  grid.planX = 100;
  grid.planY = 200;
  grid.longX = 100;
  grid.longZ = 40;
  // With no known extent there is nothing to count lines across, so the cross section sets no
  // limit on the Y spacing; only the plan's 200 does.
  grid.crossY = 0;
  grid.crossZ = 1000;
  return grid;
}

// One row of the table: how to build a dialog, what to type into it and what OK must then do. Rows
// for quite different dialogs share the one loop because they meet it only through the base class
// CDialogForm.
struct TypedCase {
  const char* what;
  std::function<std::unique_ptr<CDialogForm>()> make;
  // Pairs of control and text, typed in this order. A control not named here keeps the value the
  // form started with.
  std::vector<std::pair<unsigned, std::string>> typed;
  bool accepted;
  unsigned refused;        // the control the focus goes back to
  // It is looked for inside the message, so a row can name just the limit or the axis without
  // fixing the whole wording.
  std::string messageHas;  // a part of the message shown
};

// Form is always named by the caller. Data is worked out from the argument when one is given, as
// with GridOn(), and has to be named when the default is used.
template <class Form, class Data>
std::function<std::unique_ptr<CDialogForm>()> Make(Data data = {}) {
  // The data is captured by value, so the factory does not depend on the caller's argument staying
  // alive, and each call builds a new form from the same starting data.
  return [data] { return std::make_unique<Form>(data); };
}

TEST(SchematicDialogRanges, WhatOkTakesAndWhatItRefuses) {
  // The forms are not handed the host, yet their messages arrive in it, so it has to stay alive
  // while OnOK runs.
  ScriptedHost host;
  // Order is judged before span: 7 to 7 has a span of 0, below 50, yet it is refused at the
  // minimum with the order message. 0 to 49 is in order, so it is refused at the maximum for its
  // span.
  const auto zoom = Make<CZoomWindowForm, ZoomWindowDialogData>();
  const auto letters = Make<CLetterSizeForm, LetterSizeDialogData>();
  const auto range = Make<CJunctionRangeForm, JunctionRangeDialogData>();
  // The limit is extent / spacing <= 20. In the plan, X spacing 4 gives 100 / 4 = 25 and is
  // refused, while 5 gives exactly 20 and passes; Y spacing 9 gives about 22. Z spacing 1 is too
  // dense for both sections, and the message names the long one. Z spacing 19 gives about 2 lines
  // in the long section but about 52 in the cross section, so that one is named.
  const auto grid = Make<CGridSettingsForm>(GridOn());
  const auto lines = Make<CLineHighlightForm, LineHighlightDialogData>();
  const auto label = Make<CLabelDataForm, LabelDialogData>();
  // Both pairs of the zoom window share this message: the rows use it once for the second pair and
  // once for the first.
  const std::string order = LoadResString(IDS_ZOOM_WINDOW_ORDER);
  // Limits are mostly tried in pairs, the last value taken beside the first one refused, such as
  // 20 and 21 for the screen pen. When a limit changes, both rows of its pair have to move with
  // it.
  const TypedCase cases[] = {
      // The zoom window: spans of 50 up to 2000000000, each minimum below its maximum.
      {"zoom 0 to 49",
       zoom,
       {{sid::kFirstMinimum, "0"}, {sid::kFirstMaximum, "49"}},
       false,
       sid::kFirstMaximum,
       "50"},
      {"zoom 0 to 50", zoom, {{sid::kFirstMinimum, "0"}, {sid::kFirstMaximum, "50"}}, true, 0, ""},
      {"zoom high 0 to 49",
       zoom,
       {{sid::kSecondMinimum, "0"}, {sid::kSecondMaximum, "49"}},
       false,
       sid::kSecondMaximum,
       "50"},
      {"zoom the whole range",
       zoom,
       {{sid::kFirstMinimum, "-1000000000"}, {sid::kFirstMaximum, "1000000000"}},
       true,
       0,
       ""},
      {"zoom beyond the coordinates",
       zoom,
       {{sid::kFirstMaximum, "1000000001"}},
       false,
       sid::kFirstMaximum,
       ""},
      {"zoom reversed",
       zoom,
       {{sid::kSecondMinimum, "500"}, {sid::kSecondMaximum, "100"}},
       false,
       sid::kSecondMinimum,
       order},
      {"zoom equal",
       zoom,
       {{sid::kFirstMinimum, "7"}, {sid::kFirstMaximum, "7"}},
       false,
       sid::kFirstMinimum,
       order},
      {"zoom no number", zoom, {{sid::kFirstMinimum, "west"}}, false, sid::kFirstMinimum, ""},
      // The letter heights.
      {"screen 3", letters, {{sid::kScreenHeight, "3"}}, false, sid::kScreenHeight, "4"},
      {"screen 19", letters, {{sid::kScreenHeight, "19"}}, false, sid::kScreenHeight, "18"},
      {"screen 18", letters, {{sid::kScreenHeight, "18"}}, true, 0, ""},
      {"print 15", letters, {{sid::kPrintHeight, "15"}}, false, sid::kPrintHeight, "14"},
      {"DXF 200", letters, {{sid::kDxfHeight, "200"}}, true, 0, ""},
      {"DXF 201", letters, {{sid::kDxfHeight, "201"}}, false, sid::kDxfHeight, "200"},
      // The junction range: the minimum strictly below the maximum.
      {"range 10 to 10",
       range,
       {{sid::kMinimum, "10"}, {sid::kMaximum, "10"}},
       false,
       sid::kMinimum,
       LoadResString(IDS_JUNCTION_RANGE_ORDER)},
      {"range 9 to 10", range, {{sid::kMinimum, "9"}, {sid::kMaximum, "10"}}, true, 0, ""},
      {"range 1 to 10001", range, {{sid::kMaximum, "10001"}}, false, sid::kMaximum, "10000"},
      // The grid: at most twenty lines across a view that shows the axis.
      {"X spacing 4 in a plan 100 wide", grid, {{sid::kXSpacing, "4"}}, false, sid::kXSpacing, "X"},
      {"X spacing 5 in a plan 100 wide", grid, {{sid::kXSpacing, "5"}}, true, 0, ""},
      {"Y spacing 9 in a plan 200 high", grid, {{sid::kYSpacing, "9"}}, false, sid::kYSpacing, "Y"},
      {"Z spacing 1 in a long section 40 high",
       grid,
       {{sid::kZSpacing, "1"}},
       false,
       sid::kZSpacing,
       "long section"},
      {"Z spacing 19 in a cross section 1000 high",
       grid,
       {{sid::kZSpacing, "19"}},
       false,
       sid::kZSpacing,
       "cross section"},
      {"Y spacing 10 against a cross section of no extent",
       grid,
       {{sid::kYSpacing, "10"}},
       true,
       0,
       ""},
      {"a spacing that is no number", grid, {{sid::kXSpacing, "wide"}}, false, sid::kXSpacing, ""},
      // The pen widths.
      {"screen pen 20", lines, {{sid::kScreenWidth, "20"}}, true, 0, ""},
      {"screen pen 21", lines, {{sid::kScreenWidth, "21"}}, false, sid::kScreenWidth, "20"},
      {"print pen -1", lines, {{sid::kPrintWidth, "-1"}}, false, sid::kPrintWidth, "0"},
      {"highlight pen 21", lines, {{sid::kHighlightWidth, "21"}}, false, sid::kHighlightWidth, ""},
      // The label's angle.
      {"angle 359.9", label, {{sid::kLabelAngle, "359.9"}}, true, 0, ""},
      {"angle 360", label, {{sid::kLabelAngle, "360"}}, false, sid::kLabelAngle, "359.9"},
      {"angle -1", label, {{sid::kLabelAngle, "-1"}}, false, sid::kLabelAngle, ""},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Messages pile up in the host, so they are dropped here for the count after OK to cover this
    // row only.
    host.messages.clear();
    std::unique_ptr<CDialogForm> form = c.make();
    // Initialise puts the starting values into the controls, so the typing has to come after it.
    form->Initialise();
    for (const auto& [control, text] : c.typed) form->UserText(control, text);
    EXPECT_EQ(form->OnOK(), c.accepted);
    EXPECT_EQ(form->RefusedControl(), c.refused);
    // A refusal shows exactly one message and an acceptance none. This is an assertion because the
    // first message is read below.
    ASSERT_EQ(host.messages.size(), c.accepted ? 0u : 1u);
    if (!c.accepted) {
      EXPECT_NE(host.messages[0].text.find(c.messageHas), std::string::npos)
          << host.messages[0].text;
      // A refusal also has to ask for the focus, and for the same control that RefusedControl
      // names.
      const auto focus = form->TakeFocusRequest();
      ASSERT_TRUE(focus.has_value());
      EXPECT_EQ(focus->id, c.refused);
    }
  }
}

TEST(SchematicDialogRanges, TheZoomWindowNamesTheAxesOfItsView) {
  struct Case {
    int axisView;
    const char* first;
    const char* second;
  };
  // The view numbers run downwards: 0 pairs X with Y, -1 pairs X with Z and -2 pairs Y with Z. The
  // minimum and maximum of a pair carry the same axis label.
  for (const Case& c : {Case{0, "X:", "Y:"}, Case{-1, "X:", "Z:"}, Case{-2, "Y:", "Z:"}}) {
    ZoomWindowDialogData data;
    data.axisView = c.axisView;
    // Only this limit is changed. The checks below find it in its control and find the untouched
    // second maximum still at its default of 1000000000.
    data.firstMinimum = -20;
    CZoomWindowForm form(data);
    form.Initialise();
    EXPECT_EQ(form.State(sid::kFirstMinimumLabel).text, c.first) << c.axisView;
    EXPECT_EQ(form.State(sid::kFirstMaximumLabel).text, c.first) << c.axisView;
    EXPECT_EQ(form.State(sid::kSecondMinimumLabel).text, c.second) << c.axisView;
    EXPECT_EQ(form.State(sid::kSecondMaximumLabel).text, c.second) << c.axisView;
    EXPECT_EQ(form.State(sid::kFirstMinimum).text, "-20");
    EXPECT_EQ(form.State(sid::kSecondMaximum).text, "1000000000");
  }
}

TEST(SchematicDialogRanges, AGridAxisIsEditedOnlyWhileItsLinesShow) {
  ScriptedHost host;
  GridDialogData data;
  data.showY = 1;
  data.xSpacing = 1;  // far too dense, but its lines are off: never checked
  // With spacing 1 this would be 1000 lines, far over the limit of twenty, so the test would fail
  // at OK if hidden axes were checked.
  data.planX = 1000;
  CGridSettingsForm form(data);
  form.Initialise();
  EXPECT_FALSE(form.State(sid::kXSpacing).enabled);
  EXPECT_FALSE(form.State(sid::kXOrigin).enabled);
  EXPECT_TRUE(form.State(sid::kYSpacing).enabled);
  EXPECT_FALSE(form.State(sid::kZOrigin).enabled);
  // Ticking the box enables the axis's fields at once, without waiting for OK.
  form.UserCheck(sid::kShowX, true);
  EXPECT_TRUE(form.State(sid::kXSpacing).enabled);
  EXPECT_TRUE(form.State(sid::kXOrigin).enabled);
  // X has to be hidden again before OK, or its spacing of 1 would be refused.
  form.UserCheck(sid::kShowX, false);
  form.UserCheck(sid::kSnapToGrid, true);
  // An origin may be negative; Y is the axis that shows, so its origin is open for editing.
  form.UserText(sid::kYOrigin, "-35");
  ASSERT_TRUE(form.OnOK());
  EXPECT_EQ(form.GetData().snapToGrid, 1);
  EXPECT_EQ(form.GetData().showX, 0);
  EXPECT_EQ(form.GetData().yOrigin, -35);
}

TEST(SchematicDialogRanges, BackgroundAndTextMayNotBeTheSameShade) {
  ScriptedHost host;
  struct Case {
    int background, foreground;
    bool accepted;
  };
  // The shades are compared, not the positions in the lists. Background 0 and text 1 are both
  // white, and background 4 and text 0 are both black, so those pairs are refused. 0 with 0 is
  // black text on white and passes.
  const Case cases[] = {{0, 1, false}, {4, 0, false}, {1, 1, true},
                        {0, 0, true},  {4, 1, true},  {2, 0, true}};
  for (const Case& c : cases) {
    host.messages.clear();
    CBackgroundColorsForm form(BackgroundColorsDialogData{});
    form.Initialise();
    ASSERT_EQ(form.State(sid::kBackground).items.size(), 5u);
    ASSERT_EQ(form.State(sid::kForeground).items.size(), 2u);
    form.UserSelect(sid::kBackground, c.background);
    form.UserSelect(sid::kForeground, c.foreground);
    // Each choice shows in the sample at once.
    EXPECT_TRUE(form.TakeRepaint());
    // The choice is already in the data before OK, so the sample can be painted from it.
    EXPECT_EQ(form.GetData().background, c.background);
    EXPECT_EQ(form.OnOK(), c.accepted) << c.background << "/" << c.foreground;
    EXPECT_EQ(host.messages.size(), c.accepted ? 0u : 1u);
  }
  // The greys and white have equal red, green and blue parts, so these values hold whatever the
  // byte order of a colour: 0xC0 is 192 and 0x50 is 80.
  EXPECT_EQ(BackgroundShade(1), 0xC0C0C0u);
  EXPECT_EQ(BackgroundShade(3), 0x505050u);
  EXPECT_EQ(ForegroundShade(1), 0xFFFFFFu);
}

TEST(SchematicDialogRanges, TwoParametersMustBeChosenApartEachWithAColour) {
  ScriptedHost host;
  struct Case {
    int parameter1, parameter2, colour1, colour2;
    const char* message;  // empty: accepted
  };
  // Position 0 in a parameter list counts as no choice, just like -1, whereas a colour is missing
  // only at -1 in these rows. Each refused row breaks a single rule, so the order of the checks is
  // not fixed here. The last row shows that both parameters may share one colour.
  const Case cases[] = {{0, 2, 1, 1, "Parameter 1 not selected !"},
                        {-1, 2, 1, 1, "Parameter 1 not selected !"},
                        {1, 0, 1, 1, "Parameter 2 not selected !"},
                        {1, 1, 1, 2, "Parameter 1 is the same as Parameter 2 !"},
                        {1, 3, -1, 2, "Color 1 not selected !"},
                        {1, 3, 2, -1, "Color 2 not selected !"},
                        {1, 3, 2, 2, ""}};
  for (const Case& c : cases) {
    host.messages.clear();
    DualParametersDialogData data;
    // Three names make the colour positions 0 to 2, so the 2 used in the rows is the last one.
    data.names = {"Black", "Red", "Blue"};
    CDualParametersForm form(data);
    form.Initialise();
    // Ten entries, of which the one at position 0 is not a parameter, so nine can be chosen.
    ASSERT_EQ(form.State(sid::kParameter1).items.size(), 10u);
    EXPECT_EQ(form.State(sid::kParameter2).items[1], "Quantity");
    form.UserSelect(sid::kParameter1, c.parameter1);
    form.UserSelect(sid::kParameter2, c.parameter2);
    form.UserSelect(sid::kColor1, c.colour1);
    form.UserSelect(sid::kColor2, c.colour2);
    const bool accepted = form.OnOK();
    EXPECT_EQ(accepted, *c.message == '\0') << c.message;
    if (accepted) {
      EXPECT_EQ(form.GetData().parameter2, 3);
      // The data holds the position in the list, not the parameter's own number. The table
      // translates it, here from 3 to 2, and using the position directly would pick another
      // parameter.
      EXPECT_EQ(kDualParameterOfPosition[form.GetData().parameter2], 2);  // pressure drop
    } else {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0].text, c.message);
      // A plain box: OK alone, no icon (it used to carry the exclamation mark).
      EXPECT_EQ(host.messages[0].type, static_cast<unsigned>(MB_OK)) << c.message;
    }
  }
}

TEST(SchematicDialogRanges, JunctionColoursListEveryNameAndSelectTheStoredOnes) {
  JunctionColorsDialogData data;
  data.names = {"Black", "Red", "Blue", "Lime"};
  data.junction = 3;
  // Four names give positions 0 to 3, so 17 is out of range and the list falls back to 0.
  data.relativePressure = 17;  // no such colour: the first
  data.critical = 1;
  CJunctionColorsForm form(data);
  form.Initialise();
  for (unsigned list : {sid::kJunctionColor, sid::kRelativePressureColor, sid::kCriticalColor})
    EXPECT_EQ(form.State(list).items, data.names);
  EXPECT_EQ(form.State(sid::kJunctionColor).selection, 3);
  EXPECT_EQ(form.State(sid::kRelativePressureColor).selection, 0);
  EXPECT_EQ(form.State(sid::kCriticalColor).selection, 1);
  form.UserSelect(sid::kCriticalColor, 2);
  ASSERT_TRUE(form.OnOK());
  EXPECT_EQ(form.GetData().critical, 2);
  // Changing one list leaves the choice of another as it was stored.
  EXPECT_EQ(form.GetData().junction, 3);
}

TEST(SchematicDialogRanges, TheLabelsGroupListsFollowEachOther) {
  LabelDialogData data;
  data.text = "Main level";
  data.angle = 45;
  // Numbers and names run in parallel: the same index in both is the same group, so 5 belongs to
  // "Level 2".
  data.groupNumbers = {"1", "2", "5"};
  data.groupNames = {"Surface", "Level 1", "Level 2"};
  // The index counts groups from 0, but both lists start with a row for no group. Index 1
  // therefore selects position 2, "Level 1".
  data.initialIndex = 1;  // the second group
  CLabelDataForm form(data);
  form.Initialise();
  EXPECT_EQ(form.Caption(), "");  // an existing label keeps the layout's caption
  EXPECT_EQ(
      form.State(sid::kGroupNames).items,
      (std::vector<std::string>{LoadResString(IDS_NO_GROUP), "Surface", "Level 1", "Level 2"}));
  EXPECT_EQ(form.State(sid::kGroupNumbers).selection, 2);
  EXPECT_EQ(form.State(sid::kGroupNames).selection, 2);
  EXPECT_EQ(form.State(sid::kLabelAngle).text, "45");
  // Choosing in either list moves the other to the same position, so number and name cannot drift
  // apart. Both directions are tried, first from the numbers and then from the names.
  form.UserSelect(sid::kGroupNumbers, 3);
  EXPECT_EQ(form.State(sid::kGroupNames).selection, 3);
  form.UserSelect(sid::kGroupNames, 0);
  EXPECT_EQ(form.State(sid::kGroupNumbers).selection, 0);
  form.UserText(sid::kLabelText, "Return");
  ASSERT_TRUE(form.OnOK());
  // The result is a position in the lists, where 0 means no group. The initial index uses another
  // base, with -1 for no group, so the two must not be exchanged without adding or taking 1.
  EXPECT_EQ(form.GetData().groupSelection, 0);
  EXPECT_EQ(form.GetData().text, "Return");

  // A new label: its own caption, no group, whatever the initial index.
  data.newLabel = true;
  // For an existing label this index would select position 3; a new one has to ignore it and start
  // at 0.
  data.initialIndex = 2;
  CLabelDataForm added(data);
  added.Initialise();
  EXPECT_EQ(added.Caption(), LoadResString(IDS_ADD_LABEL_CAPTION));
  EXPECT_EQ(added.State(sid::kGroupNames).selection, 0);
  // An edited label without a group (-1) selects no group.
  data.newLabel = false;
  // The same shift by one covers this case: -1 + 1 = 0, the row for no group.
  data.initialIndex = -1;
  CLabelDataForm ungrouped(data);
  ungrouped.Initialise();
  EXPECT_EQ(ungrouped.State(sid::kGroupNumbers).selection, 0);
}

TEST(SchematicDialogRanges, PositionsAndHighlightAreRadioIndexes) {
  // The first value is the legend's position and the second the title's. Only the title is changed
  // below, so the legend has to come back as 6.
  CLabelPositionsForm positions(LabelPositionsDialogData{6, 1});
  positions.Initialise();
  EXPECT_EQ(positions.State(sid::kLegendPosition).selection, 6);
  EXPECT_EQ(positions.State(sid::kTitlePosition).selection, 1);
  positions.UserSelect(sid::kTitlePosition, 0);
  ASSERT_TRUE(positions.OnOK());
  EXPECT_EQ(positions.GetData().title, 0);
  EXPECT_EQ(positions.GetData().legend, 6);

  LineHighlightDialogData lines;
  // The missing choice has to survive Initialise as -1 and not turn into the first button.
  lines.type = -1;  // no button set
  CLineHighlightForm highlight(lines);
  highlight.Initialise();
  EXPECT_EQ(highlight.State(sid::kHighlightType).selection, -1);
  highlight.UserSelect(sid::kHighlightType, 2);
  ASSERT_TRUE(highlight.OnOK());
  EXPECT_EQ(highlight.GetData().type, 2);
}

TEST(SchematicDialogRanges, TheSplitNoticeShowsItsMessage) {
  // The message is given by its resource id and loaded by the form, and the leading 0 leaves the
  // box unticked.
  CWarningForm form(WarningDialogData{0, IDS_SPLIT_BRANCH_WARNING});
  form.Initialise();
  EXPECT_EQ(form.State(sid::kNotice).text, LoadResString(IDS_SPLIT_BRANCH_WARNING));
  EXPECT_FALSE(form.State(sid::kDoNotShowAgain).checked);
  form.UserCheck(sid::kDoNotShowAgain, true);
  ASSERT_TRUE(form.OnOK());
  EXPECT_EQ(form.GetData().doNotShowAgain, 1);
}

}  // namespace
}  // namespace galv::test
