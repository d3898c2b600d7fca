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

namespace id = schematic_dialog_ids;

// A plan 100 wide and 200 high, a long section 100 by 40, a cross section 0 (unknown) by 1000.
GridDialogData GridOn() {
  GridDialogData grid;
  grid.showX = grid.showY = grid.showZ = 1;
  grid.xSpacing = grid.ySpacing = grid.zSpacing = 100;
  grid.planX = 100;
  grid.planY = 200;
  grid.longX = 100;
  grid.longZ = 40;
  grid.crossY = 0;
  grid.crossZ = 1000;
  return grid;
}

struct TypedCase {
  const char* what;
  std::function<std::unique_ptr<CDialogForm>()> make;
  std::vector<std::pair<unsigned, std::string>> typed;
  bool accepted;
  unsigned refused;        // the control the focus goes back to
  std::string messageHas;  // a part of the message shown
};

template <class Form, class Data>
std::function<std::unique_ptr<CDialogForm>()> Make(Data data = {}) {
  return [data] { return std::make_unique<Form>(data); };
}

TEST(SchematicDialogRanges, WhatOkTakesAndWhatItRefuses) {
  ScriptedHost host;
  const auto zoom = Make<CZoomWindowForm, ZoomWindowDialogData>();
  const auto letters = Make<CLetterSizeForm, LetterSizeDialogData>();
  const auto range = Make<CJunctionRangeForm, JunctionRangeDialogData>();
  const auto grid = Make<CGridSettingsForm>(GridOn());
  const auto lines = Make<CLineHighlightForm, LineHighlightDialogData>();
  const auto label = Make<CLabelDataForm, LabelDialogData>();
  const std::string order = LoadResString(IDS_ZOOM_WINDOW_ORDER);
  const TypedCase cases[] = {
      // The zoom window: spans of 50 up to 2000000000, each minimum below its maximum.
      {"zoom 0 to 49",
       zoom,
       {{id::kFirstMinimum, "0"}, {id::kFirstMaximum, "49"}},
       false,
       id::kFirstMaximum,
       "50"},
      {"zoom 0 to 50", zoom, {{id::kFirstMinimum, "0"}, {id::kFirstMaximum, "50"}}, true, 0, ""},
      {"zoom high 0 to 49",
       zoom,
       {{id::kSecondMinimum, "0"}, {id::kSecondMaximum, "49"}},
       false,
       id::kSecondMaximum,
       "50"},
      {"zoom the whole range",
       zoom,
       {{id::kFirstMinimum, "-1000000000"}, {id::kFirstMaximum, "1000000000"}},
       true,
       0,
       ""},
      {"zoom beyond the coordinates",
       zoom,
       {{id::kFirstMaximum, "1000000001"}},
       false,
       id::kFirstMaximum,
       ""},
      {"zoom reversed",
       zoom,
       {{id::kSecondMinimum, "500"}, {id::kSecondMaximum, "100"}},
       false,
       id::kSecondMinimum,
       order},
      {"zoom equal",
       zoom,
       {{id::kFirstMinimum, "7"}, {id::kFirstMaximum, "7"}},
       false,
       id::kFirstMinimum,
       order},
      {"zoom no number", zoom, {{id::kFirstMinimum, "west"}}, false, id::kFirstMinimum, ""},
      // The letter heights.
      {"screen 3", letters, {{id::kScreenHeight, "3"}}, false, id::kScreenHeight, "4"},
      {"screen 19", letters, {{id::kScreenHeight, "19"}}, false, id::kScreenHeight, "18"},
      {"screen 18", letters, {{id::kScreenHeight, "18"}}, true, 0, ""},
      {"print 15", letters, {{id::kPrintHeight, "15"}}, false, id::kPrintHeight, "14"},
      {"DXF 200", letters, {{id::kDxfHeight, "200"}}, true, 0, ""},
      {"DXF 201", letters, {{id::kDxfHeight, "201"}}, false, id::kDxfHeight, "200"},
      // The junction range: the minimum strictly below the maximum.
      {"range 10 to 10",
       range,
       {{id::kMinimum, "10"}, {id::kMaximum, "10"}},
       false,
       id::kMinimum,
       LoadResString(IDS_JUNCTION_RANGE_ORDER)},
      {"range 9 to 10", range, {{id::kMinimum, "9"}, {id::kMaximum, "10"}}, true, 0, ""},
      {"range 1 to 10001", range, {{id::kMaximum, "10001"}}, false, id::kMaximum, "10000"},
      // The grid: at most twenty lines across a view that shows the axis.
      {"X spacing 4 in a plan 100 wide", grid, {{id::kXSpacing, "4"}}, false, id::kXSpacing, "X"},
      {"X spacing 5 in a plan 100 wide", grid, {{id::kXSpacing, "5"}}, true, 0, ""},
      {"Y spacing 9 in a plan 200 high", grid, {{id::kYSpacing, "9"}}, false, id::kYSpacing, "Y"},
      {"Z spacing 1 in a long section 40 high",
       grid,
       {{id::kZSpacing, "1"}},
       false,
       id::kZSpacing,
       "long section"},
      {"Z spacing 19 in a cross section 1000 high",
       grid,
       {{id::kZSpacing, "19"}},
       false,
       id::kZSpacing,
       "cross section"},
      {"Y spacing 10 against a cross section of no extent",
       grid,
       {{id::kYSpacing, "10"}},
       true,
       0,
       ""},
      {"a spacing that is no number", grid, {{id::kXSpacing, "wide"}}, false, id::kXSpacing, ""},
      // The pen widths.
      {"screen pen 20", lines, {{id::kScreenWidth, "20"}}, true, 0, ""},
      {"screen pen 21", lines, {{id::kScreenWidth, "21"}}, false, id::kScreenWidth, "20"},
      {"print pen -1", lines, {{id::kPrintWidth, "-1"}}, false, id::kPrintWidth, "0"},
      {"highlight pen 21", lines, {{id::kHighlightWidth, "21"}}, false, id::kHighlightWidth, ""},
      // The label's angle.
      {"angle 359.9", label, {{id::kLabelAngle, "359.9"}}, true, 0, ""},
      {"angle 360", label, {{id::kLabelAngle, "360"}}, false, id::kLabelAngle, "359.9"},
      {"angle -1", label, {{id::kLabelAngle, "-1"}}, false, id::kLabelAngle, ""},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.what);
    host.messages.clear();
    std::unique_ptr<CDialogForm> form = c.make();
    form->Initialise();
    for (const auto& [control, text] : c.typed) form->UserText(control, text);
    EXPECT_EQ(form->OnOK(), c.accepted);
    EXPECT_EQ(form->RefusedControl(), c.refused);
    ASSERT_EQ(host.messages.size(), c.accepted ? 0u : 1u);
    if (!c.accepted) {
      EXPECT_NE(host.messages[0].text.find(c.messageHas), std::string::npos)
          << host.messages[0].text;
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
  for (const Case& c : {Case{0, "X:", "Y:"}, Case{-1, "X:", "Z:"}, Case{-2, "Y:", "Z:"}}) {
    ZoomWindowDialogData data;
    data.axisView = c.axisView;
    data.firstMinimum = -20;
    CZoomWindowForm form(data);
    form.Initialise();
    EXPECT_EQ(form.State(id::kFirstMinimumLabel).text, c.first) << c.axisView;
    EXPECT_EQ(form.State(id::kFirstMaximumLabel).text, c.first) << c.axisView;
    EXPECT_EQ(form.State(id::kSecondMinimumLabel).text, c.second) << c.axisView;
    EXPECT_EQ(form.State(id::kSecondMaximumLabel).text, c.second) << c.axisView;
    EXPECT_EQ(form.State(id::kFirstMinimum).text, "-20");
    EXPECT_EQ(form.State(id::kSecondMaximum).text, "1000000000");
  }
}

TEST(SchematicDialogRanges, AGridAxisIsEditedOnlyWhileItsLinesShow) {
  ScriptedHost host;
  GridDialogData data;
  data.showY = 1;
  data.xSpacing = 1;  // far too dense, but its lines are off: never checked
  data.planX = 1000;
  CGridSettingsForm form(data);
  form.Initialise();
  EXPECT_FALSE(form.State(id::kXSpacing).enabled);
  EXPECT_FALSE(form.State(id::kXOrigin).enabled);
  EXPECT_TRUE(form.State(id::kYSpacing).enabled);
  EXPECT_FALSE(form.State(id::kZOrigin).enabled);
  form.UserCheck(id::kShowX, true);
  EXPECT_TRUE(form.State(id::kXSpacing).enabled);
  EXPECT_TRUE(form.State(id::kXOrigin).enabled);
  form.UserCheck(id::kShowX, false);
  form.UserCheck(id::kSnapToGrid, true);
  form.UserText(id::kYOrigin, "-35");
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
  const Case cases[] = {{0, 1, false}, {4, 0, false}, {1, 1, true},
                        {0, 0, true},  {4, 1, true},  {2, 0, true}};
  for (const Case& c : cases) {
    host.messages.clear();
    CBackgroundColorsForm form(BackgroundColorsDialogData{});
    form.Initialise();
    ASSERT_EQ(form.State(id::kBackground).items.size(), 5u);
    ASSERT_EQ(form.State(id::kForeground).items.size(), 2u);
    form.UserSelect(id::kBackground, c.background);
    form.UserSelect(id::kForeground, c.foreground);
    // Each choice shows in the sample at once.
    EXPECT_TRUE(form.TakeRepaint());
    EXPECT_EQ(form.GetData().background, c.background);
    EXPECT_EQ(form.OnOK(), c.accepted) << c.background << "/" << c.foreground;
    EXPECT_EQ(host.messages.size(), c.accepted ? 0u : 1u);
  }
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
    data.names = {"Black", "Red", "Blue"};
    CDualParametersForm form(data);
    form.Initialise();
    ASSERT_EQ(form.State(id::kParameter1).items.size(), 10u);
    EXPECT_EQ(form.State(id::kParameter2).items[1], "Quantity");
    form.UserSelect(id::kParameter1, c.parameter1);
    form.UserSelect(id::kParameter2, c.parameter2);
    form.UserSelect(id::kColor1, c.colour1);
    form.UserSelect(id::kColor2, c.colour2);
    const bool accepted = form.OnOK();
    EXPECT_EQ(accepted, *c.message == '\0') << c.message;
    if (accepted) {
      EXPECT_EQ(form.GetData().parameter2, 3);
      EXPECT_EQ(kDualParameterOfPosition[form.GetData().parameter2], 2);  // pressure drop
    } else {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0].text, c.message);
    }
  }
}

TEST(SchematicDialogRanges, JunctionColoursListEveryNameAndSelectTheStoredOnes) {
  JunctionColorsDialogData data;
  data.names = {"Black", "Red", "Blue", "Lime"};
  data.junction = 3;
  data.relativePressure = 17;  // no such colour: the first
  data.critical = 1;
  CJunctionColorsForm form(data);
  form.Initialise();
  for (unsigned list : {id::kJunctionColor, id::kRelativePressureColor, id::kCriticalColor})
    EXPECT_EQ(form.State(list).items, data.names);
  EXPECT_EQ(form.State(id::kJunctionColor).selection, 3);
  EXPECT_EQ(form.State(id::kRelativePressureColor).selection, 0);
  EXPECT_EQ(form.State(id::kCriticalColor).selection, 1);
  form.UserSelect(id::kCriticalColor, 2);
  ASSERT_TRUE(form.OnOK());
  EXPECT_EQ(form.GetData().critical, 2);
  EXPECT_EQ(form.GetData().junction, 3);
}

TEST(SchematicDialogRanges, TheLabelsGroupListsFollowEachOther) {
  LabelDialogData data;
  data.text = "Main level";
  data.angle = 45;
  data.groupNumbers = {"1", "2", "5"};
  data.groupNames = {"Surface", "Level 1", "Level 2"};
  data.initialIndex = 1;  // the second group
  CLabelDataForm form(data);
  form.Initialise();
  EXPECT_EQ(form.Caption(), "");  // an existing label keeps the layout's caption
  EXPECT_EQ(
      form.State(id::kGroupNames).items,
      (std::vector<std::string>{LoadResString(IDS_NO_GROUP), "Surface", "Level 1", "Level 2"}));
  EXPECT_EQ(form.State(id::kGroupNumbers).selection, 2);
  EXPECT_EQ(form.State(id::kGroupNames).selection, 2);
  EXPECT_EQ(form.State(id::kLabelAngle).text, "45");
  form.UserSelect(id::kGroupNumbers, 3);
  EXPECT_EQ(form.State(id::kGroupNames).selection, 3);
  form.UserSelect(id::kGroupNames, 0);
  EXPECT_EQ(form.State(id::kGroupNumbers).selection, 0);
  form.UserText(id::kLabelText, "Return");
  ASSERT_TRUE(form.OnOK());
  EXPECT_EQ(form.GetData().groupSelection, 0);
  EXPECT_EQ(form.GetData().text, "Return");

  // A new label: its own caption, no group, whatever the initial index.
  data.newLabel = true;
  data.initialIndex = 2;
  CLabelDataForm added(data);
  added.Initialise();
  EXPECT_EQ(added.Caption(), LoadResString(IDS_ADD_LABEL_CAPTION));
  EXPECT_EQ(added.State(id::kGroupNames).selection, 0);
  // An edited label without a group (-1) selects no group.
  data.newLabel = false;
  data.initialIndex = -1;
  CLabelDataForm ungrouped(data);
  ungrouped.Initialise();
  EXPECT_EQ(ungrouped.State(id::kGroupNumbers).selection, 0);
}

TEST(SchematicDialogRanges, PositionsAndHighlightAreRadioIndexes) {
  CLabelPositionsForm positions(LabelPositionsDialogData{6, 1});
  positions.Initialise();
  EXPECT_EQ(positions.State(id::kLegendPosition).selection, 6);
  EXPECT_EQ(positions.State(id::kTitlePosition).selection, 1);
  positions.UserSelect(id::kTitlePosition, 0);
  ASSERT_TRUE(positions.OnOK());
  EXPECT_EQ(positions.GetData().title, 0);
  EXPECT_EQ(positions.GetData().legend, 6);

  LineHighlightDialogData lines;
  lines.type = -1;  // no button set
  CLineHighlightForm highlight(lines);
  highlight.Initialise();
  EXPECT_EQ(highlight.State(id::kHighlightType).selection, -1);
  highlight.UserSelect(id::kHighlightType, 2);
  ASSERT_TRUE(highlight.OnOK());
  EXPECT_EQ(highlight.GetData().type, 2);
}

TEST(SchematicDialogRanges, TheSplitNoticeShowsItsMessage) {
  CWarningForm form(WarningDialogData{0, IDS_SPLIT_BRANCH_WARNING});
  form.Initialise();
  EXPECT_EQ(form.State(id::kWarningText).text, LoadResString(IDS_SPLIT_BRANCH_WARNING));
  EXPECT_FALSE(form.State(id::kWarningAgain).checked);
  form.UserCheck(id::kWarningAgain, true);
  ASSERT_TRUE(form.OnOK());
  EXPECT_EQ(form.GetData().doNotShowAgain, 1);
}

}  // namespace
}  // namespace galv::test
