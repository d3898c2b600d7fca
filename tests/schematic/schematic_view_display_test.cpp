// The schematic's display commands: their enabling and ticks in each state of the model and the
// view, what each stores and what the paint draws after it, the colour-range editor of each
// parameter, the status text of the shown parameter, the view's bars, and the two model commands
// of its menus.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/galvwin_doc.h"
#include "document/library_area.h"
#include "document/model_tables.h"
#include "document/undo_action.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/label_set.h"
#include "platform/resources/command_ids.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "networkviews/branch_values.h"
#include "schematic/parameter_status.h"
#include "schematic/recording_canvas.h"
#include "networkviews/view_dialog_data.h"
#include "schematic/schematic_strings.h"
#include "tests/schematic/schematic_fixture.h"
#include "tests/views_support/forwarding_main_frame.h"

namespace galv::test {
namespace {

using Kind = RecordingCanvas::Kind;

// The fire feature as the test sets it, the colour table as indices the tests can tell apart,
// and the catalogue's decimals.
class DisplayMainFrame : public ForwardingMainFrame {
 public:
  bool IsSorvaEnabled() override { return fireFeature; }
  int GetColumnPrecision(const std::string& column, int) override {
    return column == "Resistance" ? 3 : 2;
  }
  std::uint32_t GetColorRef(std::uint32_t index) override {
    return index < 16 ? Rgb(static_cast<int>(index), 100, 200) : index;
  }
  bool fireFeature = true;
};

class SchematicDisplayTest : public SchematicViewTest {
 protected:
  // The view on another model's document, opened as OpenView opens it.
  CSchematicView& OpenOn(CGalvwinDoc& doc) {
    view_ = std::make_unique<CSchematicView>(doc);
    view_->SetWindow(&window_);
    view_->OnClientResized(800, 600);
    view_->OnInitialUpdate();
    return *view_;
  }
  SchematicCommandState State(unsigned id) {
    SchematicCommandState state;
    EXPECT_TRUE(view_->OnUpdateCommand(id, state)) << id;
    return state;
  }
  RecordingCanvas Painted() {
    RecordingCanvas canvas(DeviceRect{0, 0, 800, 600});
    view_->Paint(canvas);
    return canvas;
  }
  static bool HasText(const RecordingCanvas& canvas, const std::string& text) {
    for (const auto& t : canvas.OfKind(Kind::Text))
      if (t.text == text) return true;
    return false;
  }
  static bool HasLineOf(const RecordingCanvas& canvas, Colorref colour) {
    for (const auto& line : canvas.lines)
      if (line.pen.colour == colour) return true;
    return false;
  }
  void SetBranchField(std::int32_t branch, const std::string& field, const std::string& value) {
    Doc().GetDatabase()->Execute("UPDATE BranchData SET [" + field + "] = " + value +
                                 " WHERE BranchID = " + FormatInt(branch));
  }

  DisplayMainFrame frame_;
};

// ---- enabling and ticks ------------------------------------------------------------------------

enum class Results { None, Current, Stale };

// One state of the model and the view: the results, the fire feature, the fire-result mode, and
// the commands chosen to get there.
struct DisplayState {
  const char* name;
  Results results;
  bool fireFeature;
  int fireResultMode;
  std::vector<unsigned> chosen;
};

// What the update rule of a command gives in a state: enabled, and the tick (-1: none given).
struct Rule {
  unsigned id;
  bool enabled;
  int ticked;
};

struct RuleCase {
  DisplayState state;
  std::vector<Rule> rules;
};

const std::vector<RuleCase>& RuleCases() {
  static const std::vector<RuleCase> cases = {
      {{"no results, plan, fire feature on", Results::None, true, 0, {}},
       {{ID_SHOW_NO_PARAMETER, true, 1},
        {ID_SHOW_QUANTITY, true, 0},
        {ID_SHOW_BRANCH_NUMBER, true, 0},
        {ID_SHOW_DELTA_Q, false, 0},
        {ID_SHOW_METHANE_PROD, false, 0},
        {ID_SHOW_ROCK_TEMP, true, 0},
        {ID_SHOW_METHANE_PROD2, true, 0},
        {ID_SHOW_AIRFLOW, true, 0},
        {ID_COLOR_MODE0, true, 1},
        {ID_COLOR_MODE1, true, 0},
        {ID_COLOR_MODE2, true, 0},
        {ID_COLOR_MODE3, true, 0},
        {ID_SHOW_JUNCTION_NUMBERS, true, 1},
        {ID_SHOW_JUNCTION_NODES, true, 1},
        {ID_SHOW_REL_PRESSURES, true, 1},
        {ID_SHOW_SYMBOLS, true, 1},
        {ID_SHOW_IR_BRANCHES, true, 1},
        {ID_DISPLAY_LABELS, true, 1},
        {ID_SHOW_SPLIT_BRANCH_WARNING, true, 1},
        {ID_COLOR_RANGE_QUANTITY, true, -1},
        {ID_COLOR_RANGE_HEADLOSS, true, -1},
        {ID_COLOR_RANGE_FUMES, true, -1},
        {ID_VIEW_SCHEMATIC_TOOLBAR, true, 1},
        {ID_VIEW_SCHEMATIC_LEVELBAR, true, 1},
        {ID_VIEW_SCHEMATIC_TOOLBAR2, true, 1},
        {ID_AXIS_PLAN, true, 1},
        {ID_TOGGLE_3D_MODE, true, 0},
        {ID_REVERSE_NEGATIVE_BRANCHES, true, -1},
        {ID_CALCULATE_CONTAMINANTS, false, -1},
        {ID_INDICATOR_MODIFIED, true, -1}}},
      {{"results current, fire feature off", Results::Current, false, 0, {ID_SHOW_QUANTITY}},
       {{ID_SHOW_QUANTITY, true, 1},
        {ID_SHOW_NO_PARAMETER, true, 0},
        {ID_REVERSE_NEGATIVE_BRANCHES, true, -1},
        {ID_CALCULATE_CONTAMINANTS, true, -1},
        {ID_INDICATOR_MODIFIED, false, -1},
        {ID_COLOR_RANGE_FUMES, false, -1},
        {ID_COLOR_RANGE_QUANTITY, true, -1}}},
      {{"results current, fire feature on", Results::Current, true, 0, {}},
       {{ID_REVERSE_NEGATIVE_BRANCHES, true, -1},
        {ID_CALCULATE_CONTAMINANTS, false, -1},
        {ID_INDICATOR_MODIFIED, false, -1},
        {ID_COLOR_RANGE_FUMES, true, -1}}},
      {{"results stale, 3-D mode", Results::Stale, false, 0, {ID_TOGGLE_3D_MODE}},
       {{ID_REVERSE_NEGATIVE_BRANCHES, true, -1},
        {ID_CALCULATE_CONTAMINANTS, false, -1},
        {ID_INDICATOR_MODIFIED, true, -1},
        {ID_AXIS_PLAN, true, 0},
        {ID_AXIS_LONG, true, 0},
        {ID_TOGGLE_3D_MODE, true, 1},
        {ID_SHOW_JUNCTION_NUMBERS, true, 1}}},
      {{"results current, 3-D mode left for the long section",
        Results::Current,
        true,
        0,
        {ID_TOGGLE_3D_MODE, ID_AXIS_LONG}},
       {{ID_AXIS_LONG, true, 1}, {ID_TOGGLE_3D_MODE, true, 0}}},
      {{"fire results by time step, branch numbers",
        Results::Current,
        true,
        1,
        {ID_SHOW_BRANCH_NUMBER}},
       {{ID_SHOW_BRANCH_NUMBER, true, 1},
        {ID_SHOW_SYMBOLS, false, 0},
        {ID_SHOW_DELTA_Q, true, 0},
        {ID_SHOW_AVG_TEMP, true, 0},
        {ID_SHOW_TEMP_AT_END, true, 0},
        {ID_SHOW_FUMES, true, 0},
        {ID_SHOW_METHANE_PROD, true, 0},
        {ID_SHOW_RESISTANCE2, false, 0},
        {ID_SHOW_ROCK_TEMP, false, 0},
        {ID_SHOW_METHANE_PROD2, false, 0},
        {ID_SHOW_CONDUCTIVITY, false, 0},
        {ID_SHOW_DIFFUSIVITY, false, 0},
        {ID_SHOW_HEADLOSS, true, 0}}},
      {{"fire results by time step, delta Q", Results::Current, true, 1, {ID_SHOW_DELTA_Q}},
       {{ID_SHOW_DELTA_Q, true, 1}, {ID_SHOW_SYMBOLS, true, 1}, {ID_SHOW_NO_PARAMETER, true, 0}}},
      {{"fire input, rock temperature", Results::Stale, true, 0, {ID_SHOW_ROCK_TEMP}},
       {{ID_SHOW_ROCK_TEMP, true, 1}, {ID_SHOW_DELTA_Q, false, 0}}},
      {{"colour ranges without values, then switches off",
        Results::None,
        true,
        0,
        {ID_COLOR_MODE2, ID_SHOW_JUNCTION_NUMBERS, ID_SHOW_IR_BRANCHES, ID_DISPLAY_LABELS,
         ID_SHOW_SPLIT_BRANCH_WARNING, ID_VIEW_SCHEMATIC_LEVELBAR}},
       {{ID_COLOR_MODE0, true, 0},
        {ID_COLOR_MODE1, true, 0},
        {ID_COLOR_MODE2, true, 1},
        {ID_COLOR_MODE3, true, 0},
        {ID_SHOW_JUNCTION_NUMBERS, true, 0},
        {ID_SHOW_IR_BRANCHES, true, 0},
        {ID_DISPLAY_LABELS, true, 0},
        {ID_SHOW_SPLIT_BRANCH_WARNING, true, 0},
        {ID_SHOW_JUNCTION_NODES, true, 1},
        {ID_VIEW_SCHEMATIC_LEVELBAR, true, 0},
        {ID_VIEW_SCHEMATIC_TOOLBAR, true, 1}}},
      {{"colour by branch code", Results::None, true, 0, {ID_COLOR_MODE2, ID_COLOR_MODE3}},
       {{ID_COLOR_MODE1, true, 0}, {ID_COLOR_MODE2, true, 0}, {ID_COLOR_MODE3, true, 1}}},
  };
  return cases;
}

TEST_F(SchematicDisplayTest, EnableAndCheckRulesInEachState) {
  for (const RuleCase& c : RuleCases()) {
    SCOPED_TRACE(c.state.name);
    view_.reset();
    window_ = RecordingSchematicWindow{};
    BranchTestModel model;
    const BranchTestModel::Loop loop = model.AddFanLoop();
    if (c.state.results != Results::None) model.doc().OnExecuteSimulation();
    if (c.state.results == Results::Stale) model.SetCell(loop.middle, "Resistance", "2");
    frame_.fireFeature = c.state.fireFeature;
    CSchematicView& view = OpenOn(model.doc());
    view.FireBrowsing().SetFireResultMode(c.state.fireResultMode);
    for (unsigned id : c.state.chosen) ASSERT_TRUE(view.OnCommand(id)) << id;
    for (const Rule& rule : c.rules) {
      const SchematicCommandState state = State(rule.id);
      EXPECT_EQ(state.enabled, rule.enabled) << rule.id;
      if (rule.ticked < 0) {
        EXPECT_FALSE(state.checked.has_value()) << rule.id;
      } else {
        ASSERT_TRUE(state.checked.has_value()) << rule.id;
        EXPECT_EQ(*state.checked, rule.ticked == 1) << rule.id;
      }
    }
    view_.reset();
  }
}

TEST_F(SchematicDisplayTest, CommandsThatAreOffChangeNothingWhenTheyArriveAnyway) {
  CSchematicView& view = OpenView();
  // Outside the results by time step, the result parameters; with branch numbers, the symbols.
  view.OnCommand(ID_SHOW_DELTA_Q);
  EXPECT_EQ(view.Settings().currentParam, kParameterNone);
  view.OnCommand(ID_SHOW_BRANCH_NUMBER);
  view.OnCommand(ID_SHOW_SYMBOLS);
  EXPECT_EQ(view.Settings().showSymbols, 1);
  EXPECT_EQ(Stored("ShowSymbols"), "1");
}

// ---- what each command stores and what is painted after it -----------------------------------

struct EffectCase {
  unsigned id;
  const char* item;
  const char* stored;  // the item's text after the command
  // How much of what the command shows or hides the paint draws: less after the command than
  // before it (null: the command changes nothing drawn).
  std::function<std::size_t(SchematicDisplayTest&, const RecordingCanvas&)> drawn;
};

TEST_F(SchematicDisplayTest, EachCommandStoresItsSettingAndChangesWhatIsPainted) {
  const auto texts = [](std::function<bool(const std::string&)> match) {
    return [match](SchematicDisplayTest&, const RecordingCanvas& canvas) {
      std::size_t count = 0;
      for (const auto& t : canvas.OfKind(Kind::Text)) count += match(t.text) ? 1 : 0;
      return count;
    };
  };
  const std::vector<EffectCase> cases = {
      {ID_SHOW_JUNCTION_NUMBERS, "ShowJNums", "0",
       texts([](const std::string& t) { return t == "4"; })},
      {ID_SHOW_REL_PRESSURES, "ShowRelPress", "0",
       texts([](const std::string& t) { return !t.empty() && t[0] == '['; })},
      {ID_SHOW_JUNCTION_NODES, "ShowJNodes", "0",
       [](SchematicDisplayTest&, const RecordingCanvas& c) {
         return c.OfKind(Kind::Ellipse).size() + c.OfKind(Kind::Rectangle).size();
       }},
      {ID_DISPLAY_LABELS, "DisplayLabels", "0",
       texts([](const std::string& t) { return t == "Intake"; })},
      {ID_SHOW_IR_BRANCHES, "ShowIRBranches", "0",
       [](SchematicDisplayTest& t, const RecordingCanvas&) {
         return std::size_t{t.view_->Branches().Find(t.model_->north)->view.drawn ? 1u : 0u};
       }},
      // The door on the east drift: its outline's six strokes.
      {ID_SHOW_SYMBOLS, "ShowSymbols", "0",
       [](SchematicDisplayTest&, const RecordingCanvas& c) { return c.lines.size(); }},
      {ID_SHOW_BRANCH_NUMBER, "CurrentParam", "6", nullptr},
      {ID_SHOW_SPLIT_BRANCH_WARNING, "ShowSplitBranchWarning", "0", nullptr},
      {ID_COLOR_MODE3, "ColorMode", "2", nullptr},
  };
  // The north drift holds a fixed quantity shown as an IR branch; the east drift a door; a label
  // stands at the shaft.
  SetBranchField(model_->north, "Flag", "4");
  SetBranchField(model_->east, "Symbol", "1");
  CLabel label;
  label.text = "Intake";
  label.group = 0;
  label.font.height = 10;
  label.SetStartPoint(10, 20);
  Doc().Tables().GetLabelSet()->AddLabel(label);
  for (const EffectCase& c : cases) {
    SCOPED_TRACE(c.id);
    CSchematicView& view = OpenView();
    const std::size_t before = c.drawn ? c.drawn(*this, Painted()) : 0;
    const int repaints = view.RepaintRequests();
    ASSERT_TRUE(view.OnCommand(c.id));
    EXPECT_EQ(Stored(c.item), c.stored);
    if (c.drawn) {
      EXPECT_GT(view.RepaintRequests(), repaints);
      EXPECT_GT(before, 0u);
      EXPECT_LT(c.drawn(*this, Painted()), before);
    } else if (c.id == ID_SHOW_SPLIT_BRANCH_WARNING) {
      EXPECT_EQ(view.RepaintRequests(), repaints) << "a warning's switch draws nothing";
    }
    // Each setting is the model's: a view opened again starts with it (but for a parameter of
    // the results, which a view opens without).
    Reopen();
    CSchematicView& again = OpenView();
    SchematicCommandState state;
    ASSERT_TRUE(again.OnUpdateCommand(c.id, state));
    EXPECT_EQ(state.checked.value_or(true), c.id == ID_COLOR_MODE3);
    NewModel();
    SetBranchField(model_->north, "Flag", "4");
    SetBranchField(model_->east, "Symbol", "1");
    Doc().Tables().GetLabelSet()->AddLabel(label);
  }
}

TEST_F(SchematicDisplayTest, ColourModesColourTheBranchesAndShowOrHideTheirValues) {
  SetBranchField(model_->east, "Calculated Resistance", "0.25");
  SetBranchField(model_->east, "Branch Code", "3");
  const double maxima[6] = {0.1, 0.3, 0.5, 1, 2, 3};
  const std::uint8_t colours[6] = {3, 4, 5, 6, 7, 8};
  ASSERT_TRUE(Doc().Libraries().OpenColorRanges2("Resistance", maxima, colours));
  CSchematicView& view = OpenView();
  view.OnCommand(ID_SHOW_RESISTANCE);
  const Colorref rangeColour = Rgb(4, 100, 200);
  RecordingCanvas plain = Painted();
  EXPECT_TRUE(HasText(plain, "0.250"));
  EXPECT_FALSE(HasLineOf(plain, rangeColour));
  // Each mode: the item stored, whether the east drift takes the colour of 0.1 - 0.3, whether
  // its value is written.
  struct Case {
    unsigned id;
    const char* stored;
    bool ranged, valueShown;
  };
  for (const Case& c :
       {Case{ID_COLOR_MODE1, "1", true, true}, Case{ID_COLOR_MODE2, "1", true, false},
        Case{ID_COLOR_MODE3, "2", false, true}, Case{ID_COLOR_MODE0, "0", false, true}}) {
    SCOPED_TRACE(c.id);
    view.OnCommand(c.id);
    EXPECT_EQ(Stored("ColorMode"), c.stored);
    EXPECT_EQ(view.Marks().showValues, c.valueShown);
    const RecordingCanvas canvas = Painted();
    EXPECT_EQ(HasLineOf(canvas, rangeColour), c.ranged);
    EXPECT_EQ(HasText(canvas, "0.250"), c.valueShown);
  }
}

// ---- colour ranges ---------------------------------------------------------------------------

TEST_F(SchematicDisplayTest, EachColourRangeCommandEditsTheRangesOfItsParameter) {
  struct Case {
    unsigned id;
    const char* name;
    const char* rangeText;
    double maximum;
    int decimals;
  };
  const Case cases[] = {
      {ID_COLOR_RANGE_QUANTITY, "Quantity", "0 - 10000 m\xC2\xB3/s", 10000, 2},
      {ID_COLOR_RANGE_PRESSURE_DROP, "Pressure Drop", "0 - 32000 Pa", 32000, 1},
      {ID_COLOR_RANGE_AIR_POWER_LOSS, "Air Power Loss", "0 - 100000 kW", 100000, 2},
      {ID_COLOR_RANGE_OPERATING_COST, "Operating Cost", "0 - 100000000 $/yr", 100000000, 0},
      {ID_COLOR_RANGE_GAS_FLOW, "Gas Flow Result", "0 - 1000 m\xC2\xB3/s", 1000, 6},
      {ID_COLOR_RANGE_GAS_CONCENTRATION, "Gas Concentration", "0 - 100 %", 100, 5},
      {ID_COLOR_RANGE_RESISTANCE, "Resistance", "0 - 100000 Ns\xC2\xB2/m^8", 100000, 5},
      {ID_COLOR_RANGE_VELOCITY, "Velocity", "0 - 10000 m/s", 10000, 2},
      {ID_COLOR_RANGE_AIRFLOW, "Airflow", "0 - 100 %", 100, 1},
      {ID_COLOR_RANGE_AVG_TEMP, "Avg Temp", "0 - 100 %", 100, 2},
      {ID_COLOR_RANGE_TEMP_AT_END, "Temp at End", "0 - 100 %", 100, 2},
      {ID_COLOR_RANGE_FUMES, "Fumes", "0 - 100 %", 100, 4},
      {ID_COLOR_RANGE_METHANE, "Methane", "0 - 100 %", 100, 2},
      {ID_COLOR_RANGE_HEADLOSS, "Headloss", "0 - 100 %", 100, 3},
  };
  CSchematicView& view = OpenView();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cancel changes nothing.
    host_.ExpectDialog<ColorRangesDialogData>(IDD_COLOR_RANGES,
                                              [](ColorRangesDialogData&) { return IDCANCEL; });
    const int repaints = view.RepaintRequests();
    ASSERT_TRUE(view.OnCommand(c.id));
    EXPECT_EQ(view.RepaintRequests(), repaints);
    // OK with six new limits and colours: stored under the parameter's name, drawn again.
    host_.ExpectDialog<ColorRangesDialogData>(IDD_COLOR_RANGES, [&](ColorRangesDialogData& d) {
      EXPECT_EQ(d.rangeText, c.rangeText);
      EXPECT_EQ(d.maximum, c.maximum);
      EXPECT_EQ(d.decimals, c.decimals);
      EXPECT_EQ(d.units, 1);
      EXPECT_FALSE(d.title.empty());
      for (int i = 0; i < 6; ++i) {
        d.thresholds[static_cast<std::size_t>(i)] = i + 1;
        d.colours[static_cast<std::size_t>(i)] = 9 + i;
      }
      return IDOK;
    });
    ASSERT_TRUE(view.OnCommand(c.id));
    EXPECT_GT(view.RepaintRequests(), repaints);
    double maxima[6] = {};
    std::uint8_t colours[6] = {};
    ASSERT_TRUE(Doc().Libraries().OpenColorRanges(c.name, maxima, colours));
    EXPECT_EQ(maxima[5], 6.0);
    EXPECT_EQ(colours[0], 9);
    // Opened again: the dialog starts from the stored ranges.
    host_.ExpectDialog<ColorRangesDialogData>(IDD_COLOR_RANGES, [](ColorRangesDialogData& d) {
      EXPECT_EQ(d.thresholds[2], 3.0);
      EXPECT_EQ(d.colours[2], 11);
      return IDCANCEL;
    });
    ASSERT_TRUE(view.OnCommand(c.id));
  }
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
}

TEST_F(SchematicDisplayTest, AnImperialModelsVelocityRangesHaveNoDecimals) {
  BranchTestModel imperial(0);
  CSchematicView& view = OpenOn(imperial.doc());
  host_.ExpectDialog<ColorRangesDialogData>(IDD_COLOR_RANGES, [](ColorRangesDialogData& d) {
    EXPECT_EQ(d.rangeText, "0 - 10000 ft/min");
    EXPECT_EQ(d.decimals, 0);
    EXPECT_EQ(d.units, 0);
    return IDCANCEL;
  });
  view.OnCommand(ID_COLOR_RANGE_VELOCITY);
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
  view_.reset();
}

// ---- the status text -----------------------------------------------------------------------

TEST_F(SchematicDisplayTest, TheStatusTextNamesTheParameterItsUnitAndTheTimeStep) {
  struct Case {
    int parameter, units, timeIndex;
    std::string expected;
  };
  const auto s = [](unsigned id) { return LoadResString(id); };
  const Case cases[] = {
      {23, 1, 4,
       s(IDS_STATUS_AVG_TEMPERATURE) + " " + s(IDS_STATUS_UNIT_TEMPERATURE_METRIC) +
           " TimeIndex : 4"},
      {23, 0, 0, s(IDS_STATUS_AVG_TEMPERATURE) + " " + s(IDS_STATUS_UNIT_TEMPERATURE_IMPERIAL)},
      {0, 1, 0, s(IDS_TITLE_QUANTITY) + " " + s(IDS_TITLE_UNIT_QUANTITY_METRIC)},
      {4, 0, 2, s(IDS_TITLE_OPERATING_COST) + " " + s(IDS_TITLE_UNIT_COST) + " TimeIndex : 2"},
      {6, 1, 0, s(IDS_TITLE_BRANCH_NUMBER)},
      {11, 1, 3, s(IDS_STATUS_DUAL_PARAMETERS) + " TimeIndex : 3"},
      {15, 0, 0, s(IDS_STATUS_FIRE_RESISTANCE) + " " + s(IDS_TITLE_UNIT_RESISTANCE_IMPERIAL)},
      {25, 1, 0, s(IDS_STATUS_FUMES)},
      // Parameters without a name: nothing, not even the time step.
      {13, 1, 4, ""},
      {18, 1, 4, ""},
      {10, 1, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParameterStatusText(c.parameter, c.units, c.timeIndex), c.expected)
        << c.parameter << " " << c.units << " " << c.timeIndex;
    EXPECT_FALSE(c.expected.empty() && c.parameter != 13 && c.parameter != 18 && c.parameter != 10);
  }
  // Every name the table refers to has its text.
  for (int parameter : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 15, 16, 17, 19, 22, 23, 24, 25})
    EXPECT_FALSE(ParameterNameAndUnit(parameter, 1).empty()) << parameter;
  // The view's: a new parameter shown, its status at once.
  CSchematicView& view = OpenView();
  window_.parameterStatus.clear();
  view.OnCommand(ID_SHOW_VELOCITY);
  ASSERT_EQ(window_.parameterStatus.size(), 1u);
  EXPECT_EQ(window_.parameterStatus.back(),
            s(IDS_TITLE_VELOCITY) + " " + s(IDS_TITLE_UNIT_VELOCITY_METRIC));
  // The time index whenever it is above 0, in every result mode ("Airflow (m³/s)" under the
  // final results at time index 1 used to name no step).
  const std::string velocity = s(IDS_TITLE_VELOCITY) + " " + s(IDS_TITLE_UNIT_VELOCITY_METRIC);
  const struct {
    int mode, index;
    std::string expected;
  } steps[] = {{1, 7, velocity + " TimeIndex : 7"},
               {0, 7, velocity + " TimeIndex : 7"},
               {2, 1, velocity + " TimeIndex : 1"},
               {2, 0, velocity},
               {1, 0, velocity}};
  for (const auto& step : steps) {
    view.SetFireStepForTest(step.mode, step.index);
    view.Display().ShowParameterStatus();
    EXPECT_EQ(window_.parameterStatus.back(), step.expected)
        << "mode " << step.mode << " index " << step.index;
  }
  const size_t shown = window_.parameterStatus.size();
  // The same parameter again: nothing to say.
  view.OnCommand(ID_SHOW_VELOCITY);
  EXPECT_EQ(window_.parameterStatus.size(), shown);
}

// ---- bars ------------------------------------------------------------------------------------

TEST_F(SchematicDisplayTest, TheBarCommandsShowAndHideTheViewsBars) {
  CSchematicView& view = OpenView();
  struct Case {
    unsigned id, bar;
  };
  for (const Case& c : {Case{ID_VIEW_SCHEMATIC_TOOLBAR, IDR_SCHEMATIC_TOOLBAR},
                        Case{ID_VIEW_SCHEMATIC_LEVELBAR, IDR_SCHEMATIC_LEVELBAR},
                        Case{ID_VIEW_SCHEMATIC_TOOLBAR2, IDR_SCHEMATIC_TOOLBAR2}}) {
    EXPECT_TRUE(*State(c.id).checked) << c.id;
    view.OnCommand(c.id);
    EXPECT_EQ(window_.hiddenBars.count(c.bar), 1u) << c.id;
    EXPECT_FALSE(*State(c.id).checked) << c.id;
    view.OnCommand(c.id);
    EXPECT_TRUE(*State(c.id).checked) << c.id;
  }
}

// ---- model commands ----------------------------------------------------------------------------

// The schematic's reversal of the branches with negative flow opens no undo action and records
// no change; the results stay as the run wrote them, so the command stays on and a second pass
// turns the same branches back. The view draws the reversed ends once every view has reloaded.
// (It was one undoable change, off until the next run.)
TEST_F(SchematicDisplayTest, ReversingNegativeBranchesRecordsNoUndoStep) {
  BranchTestModel model;
  const BranchTestModel::Loop loop = model.AddFanLoop();
  model.doc().OnExecuteSimulation();
  CSchematicView& view = OpenOn(model.doc());
  ASSERT_EQ(view.Branches().Find(loop.reversed)->data.m_nFrom, 1);
  CKTRUndoRedo& stacks = *model.doc().GetUndoRedo();
  stacks.Clear();
  ASSERT_TRUE(State(ID_REVERSE_NEGATIVE_BRANCHES).enabled);
  view.OnCommand(ID_REVERSE_NEGATIVE_BRANCHES);
  EXPECT_EQ(model.Field(loop.reversed, "From"), "3");
  EXPECT_EQ(model.Field(loop.reversed, "To"), "1");
  EXPECT_EQ(model.Field(loop.middle, "From"), "2");
  EXPECT_EQ(view.Branches().Find(loop.reversed)->data.m_nFrom, 3) << "the view reloaded";
  EXPECT_FALSE(stacks.CanUndo());
  EXPECT_FALSE(State(ID_EDIT_UNDO).enabled);
  EXPECT_EQ(model.doc().IsModifiedSinceSimulation(), 0);
  EXPECT_TRUE(State(ID_REVERSE_NEGATIVE_BRANCHES).enabled);
  view.OnCommand(ID_REVERSE_NEGATIVE_BRANCHES);
  EXPECT_EQ(model.Field(loop.reversed, "From"), "1");
  EXPECT_EQ(view.Branches().Find(loop.reversed)->data.m_nFrom, 1);
  view_.reset();
}

TEST_F(SchematicDisplayTest, TheContaminantCalculationRunsFromCurrentResultsWithoutTheFireFeature) {
  BranchTestModel model;
  model.AddFanLoop();
  model.doc().OnExecuteSimulation();
  frame_.fireFeature = false;
  CSchematicView& view = OpenOn(model.doc());
  ASSERT_TRUE(State(ID_CALCULATE_CONTAMINANTS).enabled);
  // The loop has no branch open to the atmosphere: the document says so.
  view.OnCommand(ID_CALCULATE_CONTAMINANTS);
  EXPECT_FALSE(host_.MessageIds().empty());
  view_.reset();
}

}  // namespace
}  // namespace galv::test
