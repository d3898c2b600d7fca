// The schematic's commands that open its display dialogs: what each hands the dialog from the
// view's settings, what it stores after OK (only what changed, where that is the rule), what
// Cancel leaves, when the view repaints, the colour ranges of every colour-range command, and the
// two parameters shown at once.
#include <array>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "document/galvwin_doc.h"
#include "document/label_dialog_data.h"
#include "document/library_area.h"
#include "platform/resources/command_ids.h"
#include "platform/resources/resource_strings.h"
#include "networkviews/branch_values.h"
#include "networkviews/view_dialog_data.h"
#include "schematic/schematic_display_strings.h"
#include "tests/schematic/schematic_fixture.h"
#include "tests/views_support/forwarding_main_frame.h"

namespace galv::test {
namespace {

// Sixteen colours named "Colour 0" to "Colour 15", and the fire feature as the test sets it.
class NamedColoursFrame : public ForwardingMainFrame {
 public:
  // The flag is read at each call, so a test can switch the feature off while the view is open and
  // see the next command state follow it.
  bool IsSorvaEnabled() override { return sorvaEnabled; }
  std::string GetColorName(int index) override { return "Colour " + std::to_string(index); }
  // Reverses GetColorName: "Colour 12" has seven characters cut off and gives 12. A name without
  // the prefix gives 0, the same as "Colour 0", and a prefix with no number after it makes
  // std::stoi throw.
  int GetColorIndex(const std::string& name) override {
    return name.rfind("Colour ", 0) == 0 ? std::stoi(name.substr(7)) : 0;
  }
  bool sorvaEnabled = true;
};

// Opens each dialog through a scripted host: a test queues the expected dialog with a handler that
// checks and edits its data and returns the button pressed, then runs the command and looks at the
// settings, the model and the repaints.
class SchematicViewDialogsTest : public SchematicViewTest {
 protected:
  // Asks the view afresh at each call. The EXPECT fails the test for a command the view does not
  // know, but the default state is still returned and the test goes on.
  SchematicCommandState State(unsigned id) {
    SchematicCommandState state;
    EXPECT_TRUE(view_->OnUpdateCommand(id, state)) << id;
    return state;
  }
  // Runs a command; the repaints it asked for.
  int Run(unsigned id) {
    // The view's counter only matters as a difference here: opening the view or an earlier command
    // may already have asked for repaints.
    const int before = view_->RepaintRequests();
    EXPECT_TRUE(view_->OnCommand(id)) << id;
    // A dialog still queued after the command means that the command never opened it, so its
    // handler and the checks inside never ran.
    EXPECT_EQ(host_.UnusedDialogs(), 0u) << id;
    return view_->RepaintRequests() - before;
  }
  // Built after the base fixture and before the test body, so it is in place when OpenView runs,
  // and it is destroyed before the base fixture.
  NamedColoursFrame frame_;
};

// Walks the dialog commands in two groups, those with a dialog of their own and the colour ranges
// that share one, and cancels each.
TEST_F(SchematicViewDialogsTest, EveryDialogCommandIsOnAndRoutedToItsDialog) {
  OpenView();
  // Each dialog is expected with its own data, and cancelled.
  auto cancel = [this](auto typed, unsigned dialog) {
    using Data = decltype(typed);
    // The argument `typed` serves only for its type. The result is a closure that queues the
    // dialog when called, not when the table is built, so just one dialog is waiting at a time.
    return [this, dialog] { host_.ExpectDialog<Data>(dialog, [](Data&) { return IDCANCEL; }); };
  };
  struct Case {
    unsigned command;
    // Each closure has a type of its own, as each is made for another data type; std::function
    // lets them share one table.
    std::function<void()> expect;
  };
  const Case cases[] = {
      {ID_JUNCTION_RANGE, cancel(JunctionRangeDialogData{}, IDD_JUNCTION_RANGE)},
      {ID_LETTER_SIZE, cancel(LetterSizeDialogData{}, IDD_LETTER_SIZE)},
      {ID_LABEL_POSITIONS, cancel(LabelPositionsDialogData{}, IDD_LABEL_POSITIONS)},
      {ID_LABEL_FONT, cancel(FontDialogData{}, IDD_CHOOSE_FONT)},
      {ID_BACKGROUND_COLORS, cancel(BackgroundColorsDialogData{}, IDD_BACKGROUND_COLORS)},
      {ID_JUNCTION_COLORS, cancel(JunctionColorsDialogData{}, IDD_JUNCTION_COLORS)},
      {ID_LINE_HIGHLIGHT, cancel(LineHighlightDialogData{}, IDD_LINE_HIGHLIGHT)},
      {ID_GRID_SETTINGS, cancel(GridDialogData{}, IDD_GRID_SETTINGS)},
      {ID_ZOOM_WINDOW, cancel(ZoomWindowDialogData{}, IDD_ZOOM_WINDOW)}};
  // Taken before the loop, so the comparison after it covers all the cancelled commands together,
  // the zoom window among them.
  const SlotGeometry window = view_->Geometry().Current();
  for (const Case& c : cases) {
    EXPECT_TRUE(State(c.command).enabled) << c.command;
    // Cancelled: nothing stored, nothing drawn again.
    const bool modified = Doc().IsModified();
    // Must come before Run, since the command opens its dialog at once and the handler has to be
    // waiting.
    c.expect();
    EXPECT_EQ(Run(c.command), 0) << c.command;
    // Compared with the flag as it was, not with false. The label positions command adds its
    // missing items even when cancelled, and that must leave the flag alone.
    EXPECT_EQ(Doc().IsModified(), modified) << c.command;
  }
  EXPECT_EQ(view_->Geometry().Current(), window);
  for (unsigned id :
       {ID_COLOR_RANGE_QUANTITY, ID_COLOR_RANGE_VELOCITY, ID_COLOR_RANGE_PRESSURE_DROP,
        ID_COLOR_RANGE_AIR_POWER_LOSS, ID_COLOR_RANGE_OPERATING_COST, ID_COLOR_RANGE_RESISTANCE,
        ID_COLOR_RANGE_GAS_FLOW, ID_COLOR_RANGE_GAS_CONCENTRATION, ID_COLOR_RANGE_AIRFLOW,
        ID_COLOR_RANGE_AVG_TEMP, ID_COLOR_RANGE_TEMP_AT_END, ID_COLOR_RANGE_FUMES,
        ID_COLOR_RANGE_METHANE, ID_COLOR_RANGE_HEADLOSS}) {
    EXPECT_TRUE(State(id).enabled) << id;
    // The second pair of parentheses calls the closure straight away, queuing the shared dialog
    // for the next Run.
    cancel(ColorRangesDialogData{}, IDD_COLOR_RANGES)();
    EXPECT_EQ(Run(id), 0) << id;
  }
  // The fumes' ranges belong to the fire simulation.
  frame_.sorvaEnabled = false;
  // No new OpenView is needed: the command's state is worked out from the main frame when it is
  // asked for.
  EXPECT_FALSE(State(ID_COLOR_RANGE_FUMES).enabled);
  EXPECT_TRUE(State(ID_COLOR_RANGE_METHANE).enabled);
}

// A repaint is expected only where the changed value shows on the screen, so the counts tell the
// two kinds of change apart.
TEST_F(SchematicViewDialogsTest, JunctionRangeAndLetterSizesStoreOnlyWhatChanged) {
  CSchematicView& view = OpenView();
  host_.ExpectDialog<JunctionRangeDialogData>(IDD_JUNCTION_RANGE, [](JunctionRangeDialogData& d) {
    EXPECT_EQ(d.maximum, 10000);
    EXPECT_EQ(d.minimum, 1);
    EXPECT_EQ(d.ignoreRange, 0);
    // The maximum stays as it was, so the change of one field alone must be enough to store and
    // repaint.
    d.minimum = 20;
    return IDOK;
  });
  EXPECT_EQ(Run(ID_JUNCTION_RANGE), 1);
  EXPECT_EQ(view.Settings().jRangeMin, 20);
  EXPECT_EQ(Stored("JRangeMin"), "20");
  // 19 is the highest junction number below the new minimum of 20, so this checks the limit itself
  // and that the view uses it without being reopened.
  EXPECT_FALSE(view.Settings().InJunctionRange(19));
  // OK without a change draws nothing again.
  host_.ExpectDialog<JunctionRangeDialogData>(IDD_JUNCTION_RANGE,
                                              [](JunctionRangeDialogData&) { return IDOK; });
  EXPECT_EQ(Run(ID_JUNCTION_RANGE), 0);

  // A new print height is stored without a repaint; a new screen height repaints.
  host_.ExpectDialog<LetterSizeDialogData>(IDD_LETTER_SIZE, [](LetterSizeDialogData& d) {
    EXPECT_EQ(d.screen, 10);
    EXPECT_EQ(d.print, 8);
    EXPECT_EQ(d.dxf, 8);
    // Both heights change in one dialog and neither is the screen's, so 0 repaints are expected
    // although two items are stored.
    d.print = 12;
    d.dxf = 150;
    return IDOK;
  });
  EXPECT_EQ(Run(ID_LETTER_SIZE), 0);
  EXPECT_EQ(Stored("LetterHeightPrint"), "12");
  EXPECT_EQ(Stored("LetterHeightDxf"), "150");
  EXPECT_EQ(view.Settings().letterHeightDxf, 150);
  host_.ExpectDialog<LetterSizeDialogData>(IDD_LETTER_SIZE, [](LetterSizeDialogData& d) {
    // The print and DXF heights keep the 12 and 150 given before, so the single repaint comes from
    // the screen height.
    d.screen = 16;
    return IDOK;
  });
  EXPECT_EQ(Run(ID_LETTER_SIZE), 1);
  EXPECT_EQ(view.Settings().letterHeightScreen, 16);
  EXPECT_EQ(Stored("LetterHeightScreen"), "16");
}

// The two positions are followed through a Cancel and then an OK, one of them stored beforehand
// and the other missing.
TEST_F(SchematicViewDialogsTest, LabelPositionsAreReadFromTheModelAndStoredWithoutARepaint) {
  CSchematicView& view = OpenView();
  // Opening the view reads neither position; the command reads them as the model holds them,
  // storing a missing one with its default even when the dialog is cancelled.
  EXPECT_EQ(Stored("TitlePosition"), "(missing)");
  EXPECT_EQ(Stored("LegendPosition"), "(missing)");
  // With one item present and one missing, the dialog must show the stored 2 for the legend and
  // the default 1 for the title.
  ASSERT_TRUE(Doc().SetMiscInt("LegendPosition", 2, true));
  host_.ExpectDialog<LabelPositionsDialogData>(IDD_LABEL_POSITIONS,
                                               [](LabelPositionsDialogData& d) {
                                                 EXPECT_EQ(d.legend, 2);
                                                 EXPECT_EQ(d.title, 1);
                                                 // Differs from the default on purpose: after Cancel
                                                 // the model must hold 1, the default added on
                                                 // opening, and not this 4.
                                                 d.title = 4;
                                                 return IDCANCEL;
                                               });
  EXPECT_EQ(Run(ID_LABEL_POSITIONS), 0);
  EXPECT_EQ(Stored("TitlePosition"), "1");
  EXPECT_EQ(Stored("LegendPosition"), "2");
  host_.ExpectDialog<LabelPositionsDialogData>(IDD_LABEL_POSITIONS,
                                               [](LabelPositionsDialogData& d) {
                                                 EXPECT_EQ(d.legend, 2);
                                                 // Still 1: the 4 entered before Cancel reached
                                                 // neither the model nor the next dialog.
                                                 EXPECT_EQ(d.title, 1);
                                                 d.title = 5;
                                                 return IDOK;
                                               });
  // The title position has changed from 1 to 5, yet no repaint is asked for; the setting and the
  // stored item are what OK updates.
  EXPECT_EQ(Run(ID_LABEL_POSITIONS), 0);
  EXPECT_EQ(view.Settings().titlePosition, 5);
  EXPECT_EQ(Stored("TitlePosition"), "5");
  EXPECT_EQ(Stored("LegendPosition"), "2");
}

TEST_F(SchematicViewDialogsTest, ColoursOfTheBackgroundAndOfTheJunctionsShowAtOnce) {
  CSchematicView& view = OpenView();
  host_.ExpectDialog<BackgroundColorsDialogData>(IDD_BACKGROUND_COLORS,
                                                 [](BackgroundColorsDialogData& d) {
                                                   EXPECT_EQ(d.background, 0);
                                                   d.background = 3;
                                                   d.foreground = 1;
                                                   return IDOK;
                                                 });
  // Two colours changed in one dialog give one repaint, not one for each colour.
  EXPECT_EQ(Run(ID_BACKGROUND_COLORS), 1);
  EXPECT_EQ(view.Settings().bgColor, 3);
  EXPECT_EQ(Stored("BGColor"), "3");
  EXPECT_EQ(Stored("FGColor"), "1");

  // The junction colours: the stored codes as positions in the names, each chosen name stored
  // back as its index; a missing code starts at the first colour by itself.
  Doc().SetMiscString("JunctionColorCode", "9", true);
  host_.ExpectDialog<JunctionColorsDialogData>(IDD_JUNCTION_COLORS,
                                               [](JunctionColorsDialogData& d) {
                                                 EXPECT_EQ(d.names.size(), 16u);
                                                 EXPECT_EQ(d.names[4], "Colour 4");
                                                 // The frame names colour 9 "Colour 9" and the list
                                                 // is in index order, so stored code and list
                                                 // position are the same number here.
                                                 EXPECT_EQ(d.junction, 9);
                                                 // Loading the settings works differently: there a
                                                 // missing code repeats the one read before it, which
                                                 // would give 9 here. The dialog must start at 0.
                                                 EXPECT_EQ(d.relativePressure, 0);
                                                 EXPECT_EQ(d.critical, 0);
                                                 // Goes to the model by way of the name: position 12
                                                 // is "Colour 12", which GetColorIndex turns back
                                                 // into 12.
                                                 d.relativePressure = 12;
                                                 d.critical = 4;
                                                 return IDOK;
                                               });
  EXPECT_EQ(Run(ID_JUNCTION_COLORS), 1);
  // The view was opened before the 9 was put into the model, so its settings have it from the
  // dialog's OK and not from opening.
  EXPECT_EQ(view.Settings().junctionColorCode, 9);
  EXPECT_EQ(view.Settings().relPressureColorCode, 12);
  EXPECT_EQ(view.Settings().junctionCriticalColorCode, 4);
  EXPECT_EQ(Stored("RelPressureColorCode"), "12");
  EXPECT_EQ(Stored("JunctionCriticalColorCode"), "4");
}

TEST_F(SchematicViewDialogsTest, TheHighlightIsAppliedToTheSelectionAndTheWidthsStored) {
  CSchematicView& view = OpenView();
  // Sets both flags on all the records, so that a flag left standing on a single branch shows in
  // the sums below.
  view.Branches().ForEach(
      [](BranchRecord& record) { record.view.selected = record.view.marked = true; });
  host_.ExpectDialog<LineHighlightDialogData>(IDD_LINE_HIGHLIGHT, [](LineHighlightDialogData& d) {
    EXPECT_EQ(d.highlightWidth, 2);
    EXPECT_EQ(d.type, 0);
    d.type = -1;
    return IDOK;
  });
  EXPECT_EQ(Run(ID_LINE_HIGHLIGHT), 1);
  // Type -1 clears the selection and the marks (the marks used to stay).
  int selected = 0, marked = 0;
  view.Branches().ForEach([&](const BranchRecord& record) {
    // Adds each flag as 0 or 1, so a sum of 0 proves that no branch kept it.
    selected += record.view.selected;
    marked += record.view.marked;
  });
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(marked, 0);
  EXPECT_EQ(Stored("HiLightType"), "-1");
  // Type 0 leaves the selection; a new width alone repaints.
  view.Branches().Find(model_->east)->view.selected = true;
  host_.ExpectDialog<LineHighlightDialogData>(IDD_LINE_HIGHLIGHT, [](LineHighlightDialogData& d) {
    // Goes from the stored -1 back to 0. The east branch was selected just before, so it shows
    // that type 0 does not clear the selection as -1 did.
    d.type = 0;
    d.screenWidth = 3;
    return IDOK;
  });
  EXPECT_EQ(Run(ID_LINE_HIGHLIGHT), 1);
  EXPECT_TRUE(view.Branches().Find(model_->east)->view.selected);
  EXPECT_EQ(view.Settings().penWidthScreen, 3);
  EXPECT_EQ(Stored("PenWidthScreen"), "3");
  EXPECT_EQ(Stored("HiLightType"), "0");
  host_.ExpectDialog<LineHighlightDialogData>(IDD_LINE_HIGHLIGHT,
                                              [](LineHighlightDialogData&) { return IDOK; });
  // The type is 0 and the widths are as stored, so OK has nothing to apply and nothing to draw
  // again.
  EXPECT_EQ(Run(ID_LINE_HIGHLIGHT), 0);
}

TEST_F(SchematicViewDialogsTest, TheGridDialogGetsTheViewsExtentsAndStoresItsSettings) {
  CSchematicView& view = OpenView();
  // The plan is the current slot and the cross section is not: the dialog needs the extents of
  // slots that are not on view as well.
  const LogicalPoint plan = view.Geometry().Slot(ViewSlot::Plan).extent;
  const LogicalPoint cross = view.Geometry().Slot(ViewSlot::CrossSection).extent;
  host_.ExpectDialog<GridDialogData>(IDD_GRID_SETTINGS, [&](GridDialogData& d) {
    EXPECT_EQ(d.planX, plan.x);
    EXPECT_EQ(d.planY, plan.y);
    // The cross section has Y across and Z up, so its extent in Z is the y of its logical point.
    EXPECT_EQ(d.crossZ, cross.y);
    EXPECT_EQ(d.xSpacing, 1000);
    d.showX = 1;
    d.xSpacing = 50;
    d.xOrigin = 7;
    d.snapToGrid = 1;
    return IDOK;
  });
  // Four settings change and the view is drawn again once.
  EXPECT_EQ(Run(ID_GRID_SETTINGS), 1);
  EXPECT_EQ(view.Settings().xGridSpacing, 50);
  EXPECT_EQ(Stored("ShowXGridlines"), "1");
  EXPECT_EQ(Stored("XGridSpacing"), "50");
  EXPECT_EQ(Stored("XGridOrigin"), "7");
  EXPECT_EQ(Stored("SnapToGrid"), "1");
}

// The dialog deals in minimum and maximum, the view in origin and extent; the test checks the
// conversion both ways.
TEST_F(SchematicViewDialogsTest, TheZoomWindowShowsTheWindowAndZoomsToANewOne) {
  CSchematicView& view = OpenView();
  // In the long section the first axis is X and the second Z, so the dialog's second pair of
  // limits is a range of heights and may be negative.
  view.OnCommand(ID_AXIS_LONG);
  // A copy, so it keeps the old window while the view zooms and can be compared with the previous
  // extent at the end.
  const SlotGeometry before = view.Geometry().Current();
  host_.ExpectDialog<ZoomWindowDialogData>(IDD_ZOOM_WINDOW, [&](ZoomWindowDialogData& d) {
    EXPECT_EQ(d.axisView, -1);
    EXPECT_EQ(d.firstMinimum, before.origin.x);
    // The origin is the lower corner, so the upper limit is origin plus extent.
    EXPECT_EQ(d.secondMaximum, before.origin.y + before.extent.y);
    return IDOK;  // unchanged: nothing happens
  });
  // The repaint count is left unused here; what matters is that the window stays the same.
  Run(ID_ZOOM_WINDOW);
  EXPECT_EQ(view.Geometry().Current(), before);
  host_.ExpectDialog<ZoomWindowDialogData>(IDD_ZOOM_WINDOW, [](ZoomWindowDialogData& d) {
    // The limits give an extent of 200 - 0 = 200 by 0 - (-150) = 150. That is 4 to 3, the shape of
    // the 800 x 600 pixel window, so fitting to the window has nothing to widen.
    d.firstMinimum = 0;
    d.firstMaximum = 200;
    d.secondMinimum = -150;
    d.secondMaximum = 0;
    return IDOK;
  });
  Run(ID_ZOOM_WINDOW);
  EXPECT_EQ(view.Geometry().Current().extent, (LogicalPoint{200, 150}));
  EXPECT_EQ(view.Geometry().Current().origin, (LogicalPoint{0, -150}));
  // The previous extent is the one from before this zoom. The OK without a change in between must
  // not have put anything else there.
  EXPECT_EQ(view.Geometry().Current().prevExtent, before.extent);
}

TEST_F(SchematicViewDialogsTest, TheDefaultLabelFontIsChosenThroughTheFontDialog) {
  OpenView();
  host_.ExpectDialog<FontDialogData>(IDD_CHOOSE_FONT, [](FontDialogData& d) {
    // The size is in tenths of a point, so 140 is 14 points.
    d.pointSizeTenths = 140;
    d.font.faceName = "Liberation Serif";
    return IDOK;
  });
  Run(ID_LABEL_FONT);
  // Opening the dialog again is how the choice is checked: it must start from the font and size
  // confirmed before.
  host_.ExpectDialog<FontDialogData>(IDD_CHOOSE_FONT, [&](FontDialogData& d) {
    EXPECT_EQ(d.pointSizeTenths, 140);
    EXPECT_EQ(d.font.faceName, "Liberation Serif");
    return IDCANCEL;
  });
  Run(ID_LABEL_FONT);
}

TEST_F(SchematicViewDialogsTest, EachColourRangeCommandEditsItsParametersRanges) {
  OpenView();
  // `name` is the key under which the ranges are stored and `title` is what the user reads. They
  // can differ, as "Headloss" and "Head Loss" do.
  struct Case {
    unsigned command;
    const char* name;
    const char* title;  // the caption's string, on one line
    // Compared byte for byte. \xC2\xB3 is the raised 3 in UTF-8, and the escape ends at the slash
    // because that is no hexadecimal digit.
    const char* rangeText;
    int decimals;
  };
  // The model is metric.
  const Case cases[] = {
      {ID_COLOR_RANGE_QUANTITY, "Quantity", "Quantity", "0 - 10000 m\xC2\xB3/s", 2},
      {ID_COLOR_RANGE_PRESSURE_DROP, "Pressure Drop", "Pressure Drop", "0 - 32000 Pa", 1},
      {ID_COLOR_RANGE_OPERATING_COST, "Operating Cost", "Operating Cost", "0 - 100000000 $/yr", 0},
      {ID_COLOR_RANGE_VELOCITY, "Velocity", "Velocity", "0 - 10000 m/s", 2},
      {ID_COLOR_RANGE_FUMES, "Fumes", "Fumes", "0 - 100 %", 4},
      {ID_COLOR_RANGE_HEADLOSS, "Headloss", "Head Loss", "0 - 100 %", 3},
  };
  for (const Case& c : cases) {
    // Adds the parameter's name to a failure message, since all the cases share the same lines.
    SCOPED_TRACE(c.name);
    // Rising values up to 60 lie within even the narrowest range of the table, 0 to 100 %, so one
    // set serves all the cases.
    const std::array<double, 6> thresholds = {1, 2, 3, 40, 50, 60};
    host_.ExpectDialog<ColorRangesDialogData>(IDD_COLOR_RANGES, [&](ColorRangesDialogData& d) {
      EXPECT_EQ(d.title, c.title);
      EXPECT_EQ(d.rangeText, c.rangeText);
      EXPECT_EQ(d.decimals, c.decimals);
      EXPECT_EQ(d.units, 1);
      d.thresholds = thresholds;
      // Six different colours, so a swapped or shifted entry would be noticed.
      d.colours = {3, 9, 5, 7, 8, 2};
      return IDOK;
    });
    EXPECT_EQ(Run(c.command), 1);
    // Both arrays start at zero, so the values compared below can only have come from
    // OpenColorRanges.
    std::array<double, 6> maxima{};
    std::array<std::uint8_t, 6> colours{};
    // Stops the whole test if the ranges cannot be read, as the comparisons after it would mean
    // nothing.
    ASSERT_TRUE(Doc().Libraries().OpenColorRanges(c.name, maxima, colours));
    // Exact comparison of doubles is sound here because whole numbers of this size have exact
    // values.
    EXPECT_EQ(maxima, thresholds);
    EXPECT_EQ(colours, (std::array<std::uint8_t, 6>{3, 9, 5, 7, 8, 2}));
    // The stored ranges come back into the dialog.
    host_.ExpectDialog<ColorRangesDialogData>(IDD_COLOR_RANGES, [&](ColorRangesDialogData& d) {
      EXPECT_EQ(d.thresholds, thresholds);
      EXPECT_EQ(d.colours[1], 9);
      return IDCANCEL;
    });
    EXPECT_EQ(Run(c.command), 0);
  }
}

TEST_F(SchematicViewDialogsTest, TwoParametersAreChosenInTheirDialogAndShownWhenConfirmed) {
  CSchematicView& view = OpenView();
  // Gives Cancel something to keep: the quantities must still be the parameter shown afterwards.
  ASSERT_TRUE(view.OnCommand(ID_SHOW_QUANTITY));
  EXPECT_TRUE(State(ID_SHOW_DUAL_PARAMETERS).enabled);
  EXPECT_FALSE(*State(ID_SHOW_DUAL_PARAMETERS).checked);

  // A model without the four items: the dialog gets the view's own choice (quantity and
  // velocity, black and red), and the four are added with them as it opens, also when it is
  // then cancelled (the model used to stay without them). Cancel keeps the quantities.
  Doc().SetModifiedFlag(false);
  host_.ExpectDialog<DualParametersDialogData>(IDD_DUAL_PARAMETERS,
                                               [](DualParametersDialogData& d) {
                                                 EXPECT_EQ(d.names.size(), 16u);
                                                 EXPECT_EQ(d.names[9], "Colour 9");
                                                 // These are positions in the dialog's list, not
                                                 // parameter codes: quantity is position 1 here,
                                                 // while CurrentParam stores it as 0.
                                                 EXPECT_EQ(d.parameter1, 1);
                                                 EXPECT_EQ(d.parameter2, 2);
                                                 EXPECT_EQ(d.colour1, 0);
                                                 EXPECT_EQ(d.colour2, 3);
                                                 d.parameter1 = 4;
                                                 return IDCANCEL;
                                               });
  EXPECT_EQ(Run(ID_SHOW_DUAL_PARAMETERS), 0);
  EXPECT_EQ(view.Settings().currentParam, ParamQuantity);
  EXPECT_EQ(Stored("CurrentParam"), "0");
  // The default from opening is stored, not the 4 entered before Cancel.
  EXPECT_EQ(Stored("DualParam1"), "1");
  EXPECT_EQ(Stored("DualParam2"), "2");
  EXPECT_EQ(Stored("DualColor1"), "0");
  EXPECT_EQ(Stored("DualColor2"), "3");
  EXPECT_EQ(view.Settings().dualPosition1, 1);
  // The flag was cleared before the dialog opened, so this shows that adding the four missing
  // items does not count as a change of the model.
  EXPECT_FALSE(Doc().IsModified());
  EXPECT_FALSE(*State(ID_SHOW_DUAL_PARAMETERS).checked);
  EXPECT_TRUE(*State(ID_SHOW_QUANTITY).checked);

  // OK: the positions and colours stored, the parameters of the positions taken over, and the
  // two parameters shown and named in the status pane.
  Doc().SetMiscInt("DualColor1", 5, true);
  host_.ExpectDialog<DualParametersDialogData>(IDD_DUAL_PARAMETERS,
                                               [](DualParametersDialogData& d) {
                                                 // The 5 was written straight into the model after
                                                 // the view had its own value, so the command must
                                                 // read the items again each time it opens the
                                                 // dialog.
                                                 EXPECT_EQ(d.colour1, 5);
                                                 d.parameter1 = 3;  // pressure drop
                                                 d.parameter2 = 7;  // branch number
                                                 d.colour1 = 9;
                                                 d.colour2 = 12;
                                                 return IDOK;
                                               });
  // At least one repaint is required and the exact number is left open, unlike in the other checks
  // of this test.
  EXPECT_GE(Run(ID_SHOW_DUAL_PARAMETERS), 1);
  const SchematicSettings& s = view.Settings();
  EXPECT_EQ(s.currentParam, ParamDual);
  // The position 3 is turned into its parameter for drawing, while the model keeps the position
  // itself, "3".
  EXPECT_EQ(s.dualParam1, ParamPressureDrop);
  EXPECT_EQ(s.dualParam2, ParamBranchNumber);
  EXPECT_EQ(s.dualColor1, 9);
  EXPECT_EQ(s.dualColor2, 12);
  EXPECT_EQ(Stored("CurrentParam"), "11");
  EXPECT_EQ(Stored("DualParam1"), "3");
  EXPECT_EQ(Stored("DualParam2"), "7");
  EXPECT_EQ(Stored("DualColor1"), "9");
  EXPECT_EQ(Stored("DualColor2"), "12");
  EXPECT_TRUE(*State(ID_SHOW_DUAL_PARAMETERS).checked);
  EXPECT_FALSE(*State(ID_SHOW_QUANTITY).checked);
  // Guards the next line: back() on an empty vector is undefined, so the test stops here if no
  // status was set.
  ASSERT_FALSE(window_.parameterStatus.empty());
  EXPECT_EQ(window_.parameterStatus.back(), LoadResString(IDS_STATUS_DUAL_PARAMETERS));

  // Chosen again, the dialog shows the choice; Cancel leaves the two parameters shown.
  host_.ExpectDialog<DualParametersDialogData>(IDD_DUAL_PARAMETERS,
                                               [](DualParametersDialogData& d) {
                                                 EXPECT_EQ(d.parameter1, 3);
                                                 EXPECT_EQ(d.parameter2, 7);
                                                 EXPECT_EQ(d.colour2, 12);
                                                 return IDCANCEL;
                                               });
  EXPECT_EQ(Run(ID_SHOW_DUAL_PARAMETERS), 0);
  EXPECT_EQ(view.Settings().currentParam, ParamDual);
  EXPECT_EQ(view.Settings().dualParam2, ParamBranchNumber);

  // A position outside the dialog's list is never taken for a parameter.
  host_.ExpectDialog<DualParametersDialogData>(IDD_DUAL_PARAMETERS,
                                               [](DualParametersDialogData& d) {
                                                 d.parameter1 = 10;
                                                 return IDOK;
                                               });
  // OK with position 10 acts like Cancel: no repaint, and both the stored position 3 and the
  // parameter taken from it stay.
  EXPECT_EQ(Run(ID_SHOW_DUAL_PARAMETERS), 0);
  EXPECT_EQ(Stored("DualParam1"), "3");
  EXPECT_EQ(view.Settings().dualParam1, ParamPressureDrop);
}

}  // namespace
}  // namespace galv::test
