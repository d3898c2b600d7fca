// The fire result dialogs as a user reads them, opened through the schematic's and the 3-D
// view's own commands on a metric and on an imperial model: the fume front's position and
// temperature, and a branch's temperature opened from the schematic, in the model's units; every
// other value as the kernel wrote it; each with its unit beside it; the stored results
// unchanged.
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "dialogs/fire_record_forms.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "fire/fire_dialog_data.h"
#include "modeldb/model_info_set.h"
#include "platform/resources/command_ids.h"
#include "tests/support/sql_query.h"
#include "tests/view3d/view3d_fixture.h"

namespace galv::test {
namespace {

namespace frid = fire_record_ids;

// What a result dialog showed: a value's text and its unit's.
using ShownMeasure = std::pair<std::string, std::string>;

class FireResultUnitsTest : public VisualViewTest {
 protected:
  // A run of two time steps whose step 1 holds, as the kernel wrote them (°F, ft): the raise
  // (airway 4) critical at 82 °F, junction 3 critical at 33 °F, and the fume front in the east
  // drift (airway 2) 100 ft from junction 2 at 212 °F.
  void SetUp() override {
    Execute(
        "INSERT INTO [SorvaPhaseData] ([AirwayID], [Time Index], [Airflow], [Is Fume Front],"
        " [FFD FromID], [FFD Position], [FFD Temperature]) VALUES (2, 1, 10, 1, 2, 100, 212),"
        " (2, 2, 10, 0, 0, 0, 0)");
    Execute(
        "INSERT INTO [SorvaPhaseData] ([AirwayID], [Time Index], [Airflow],"
        " [Airway Critical Condition], [ACC FromID], [ACC ToID], [ACC CH4 Pct],"
        " [ACC Temperature], [ACC Headloss]) VALUES (4, 1, 10, 1, 3, 5, 1.5, 82, 0.5),"
        " (4, 2, 10, 0, 0, 0, 0, 0, 0)");
    Execute(
        "INSERT INTO [SorvaJunctionCritCondData] ([JunctionID], [Time Index], [CH4Pct],"
        " [FumesPct], [TempF]) VALUES (3, 1, 1.25, 0.5, 33)");
    Execute(
        "INSERT INTO [SorvaFumeFrontData] ([AirwayID], [From], [Time Index], [Position], [Temp])"
        " VALUES (2, 2, 1, 100, 212)");
    // The raise's source as the deck gave it to the kernel: 1 m³/s of fumes (2119 ft³/min),
    // 500 kW of heat transfer (28435 Btu/min), 46 of heat production (2518.8 kW), 0.5 m³/s of
    // reference airflow (1059 ft³/min).
    Execute(
        "INSERT INTO [SorvaHeatContamParamData] ([AirwayID], [FixedFlux], [FixedPctConc],"
        " [FixedHeat], [O2RichPctO2], [FuelRichFumes], [FuelRichHeat], [LeadingT], [RefQ])"
        " VALUES (4, 2119, 2.5, 28435, 21, 3, 46, 10, 1059)");
    Doc().SetMiscInt("Max Time Index", 2, true);
    Doc().SetMiscInt("Sorva Time Incr", 15, true);
  }
  void Execute(const std::string& sql) { Doc().GetDatabase()->Execute(sql); }
  // The stored values the dialogs show, as SQL reads them.
  std::string Stored() {
    CDaoDatabase& db = *Doc().GetDatabase();
    return QueryText(db,
                     "SELECT [ACC Temperature] || ' ' || [ACC Headloss] FROM [SorvaPhaseData]"
                     " WHERE [AirwayID] = 4 AND [Time Index] = 1") +
           " " +
           QueryText(db,
                     "SELECT [FixedFlux] || ' ' || [FixedHeat] || ' ' || [FuelRichFumes] || ' ' ||"
                     " [FuelRichHeat] || ' ' || [RefQ] FROM [SorvaHeatContamParamData]") +
           " " +
           QueryText(db,
                     "SELECT [FFD Position] || ' ' || [FFD Temperature] FROM [SorvaPhaseData]"
                     " WHERE [AirwayID] = 2 AND [Time Index] = 1") +
           " " + QueryText(db, "SELECT [TempF] FROM [SorvaJunctionCritCondData]") + " " +
           QueryText(db, "SELECT [Position] || ' ' || [Temp] FROM [SorvaFumeFrontData]");
  }
  // The next dialog is `dialog` with data of type Data: its form shows it as its window does,
  // and `shown` takes the text of one of its values and of that value's unit.
  template <class Form, class Data>
  void ReadNextDialog(unsigned dialog, unsigned value, unsigned unit, ShownMeasure& shown) {
    host_.ExpectDialog<Data>(dialog, [value, unit, &shown](Data& data) {
      Form form(data);
      form.Initialise();
      shown = {form.State(value).text, form.State(unit).text};
      return static_cast<int>(IDOK);
    });
  }
  // The model's units set as its information form sets them.
  void SetUnits(int units, const std::string& what) {
    Doc().Tables().GetModelInfoSet()->SetUnits(units);
    ASSERT_EQ(Doc().GetUnits(), units) << what;
  }
  // The view as a user leaves it: results by time step at step 1, the branch or the junction
  // (the other -1) current or picked; then the command chosen, which must be on.
  void ChooseOnStep1(bool schematic, unsigned command, std::int32_t branch, int junction,
                     const std::string& what) {
    if (schematic) {
      CSchematicView& view = OpenView();
      view.OnCommand(ID_FIRE_RESULT_MODE1);
      view.OnCommand(ID_TIME_INDEX_NEXT);
      view.SetCurrentItemsForTest(branch, junction);
      SchematicCommandState state;
      ASSERT_TRUE(view.OnUpdateCommand(command, state)) << what;
      ASSERT_TRUE(state.enabled) << what;
      ASSERT_TRUE(view.OnCommand(command)) << what;
    } else {
      CVisualView& view = OpenVisual();
      view.OnCommand(ID_FIRE_RESULT_MODE1);
      view.OnCommand(ID_TIME_INDEX_NEXT);
      ChangeState(view, [&](VisualViewState& s) { s.pickedBranch = branch; });
      ViewCommandState state;
      ASSERT_TRUE(view.OnUpdateCommand(command, state)) << what;
      ASSERT_TRUE(state.enabled) << what;
      ASSERT_TRUE(view.OnCommand(command)) << what;
    }
    ASSERT_EQ(host_.UnusedDialogs(), 0u) << what << ": the dialog did not open";
  }
};

enum class View { kSchematic, kThreeD };
enum class Dialog { kBranchCritical, kJunctionCritical, kFumeFront };

// The junction's critical conditions show the stored Fahrenheit value on a metric model; a
// branch's show Fahrenheit from the 3-D view (the stored row) and Celsius from the schematic (the
// branch's record of the step); the fume front shows its position and temperature in the model's
// units with one decimal.
TEST_F(FireResultUnitsTest, TemperaturesAndLengthsShowAsEachViewsRoadGivesThem) {
  const std::string before = Stored();
  struct Case {
    int units;  // 1 metric, 0 imperial
    View view;
    Dialog dialog;
    unsigned value, unit;  // the controls read
    const char* text;
    const char* unitText;
  };
  constexpr auto kSchematic = View::kSchematic, k3D = View::kThreeD;
  constexpr auto kBranch = Dialog::kBranchCritical, kJunction = Dialog::kJunctionCritical,
                 kFront = Dialog::kFumeFront;
  const Case cases[] = {
      {1, kSchematic, kBranch, frid::kBranchTemperature, frid::kBranchTemperatureUnit,
       "27.7777777777778", "(\u00b0C)"},
      {1, k3D, kBranch, frid::kBranchTemperature, frid::kBranchTemperatureUnit, "82", "(\u00b0F)"},
      {1, kSchematic, kJunction, frid::kJunctionTemperature, frid::kJunctionTemperatureUnit, "33",
       "(\u00b0F)"},
      {1, kSchematic, kFront, frid::kFumePosition, frid::kFumePositionUnit, "30.5", "(m)"},
      {1, k3D, kFront, frid::kFumePosition, frid::kFumePositionUnit, "30.5", "(m)"},
      {1, kSchematic, kFront, frid::kFumeTemperature, frid::kFumeTemperatureUnit, "100.0",
       "(\u00b0C)"},
      {1, k3D, kFront, frid::kFumeTemperature, frid::kFumeTemperatureUnit, "100.0", "(\u00b0C)"},
      {0, kSchematic, kBranch, frid::kBranchTemperature, frid::kBranchTemperatureUnit, "82",
       "(\u00b0F)"},
      {0, k3D, kBranch, frid::kBranchTemperature, frid::kBranchTemperatureUnit, "82", "(\u00b0F)"},
      {0, kSchematic, kJunction, frid::kJunctionTemperature, frid::kJunctionTemperatureUnit, "33",
       "(\u00b0F)"},
      {0, kSchematic, kFront, frid::kFumePosition, frid::kFumePositionUnit, "100.0", "(ft)"},
      {0, k3D, kFront, frid::kFumePosition, frid::kFumePositionUnit, "100.0", "(ft)"},
      {0, kSchematic, kFront, frid::kFumeTemperature, frid::kFumeTemperatureUnit, "212.0",
       "(\u00b0F)"},
      {0, k3D, kFront, frid::kFumeTemperature, frid::kFumeTemperatureUnit, "212.0", "(\u00b0F)"},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.units == 1 ? "metric" : "imperial") +
                             (c.view == kSchematic ? ", schematic, " : ", 3-D view, ") +
                             "control " + std::to_string(c.value);
    SetUnits(c.units, what);
    ShownMeasure shown;
    unsigned command = 0;
    switch (c.dialog) {
      case Dialog::kBranchCritical:
        command = ID_BRANCH_CRITICAL_CONDITIONS;
        ReadNextDialog<CBCritCondForm, BranchCriticalDialogData>(IDD_BRANCH_CRITICAL_DATA, c.value,
                                                                 c.unit, shown);
        break;
      case Dialog::kJunctionCritical:
        command = ID_JUNCTION_CRITICAL_CONDITIONS;
        ReadNextDialog<CJCritCondForm, JunctionCriticalDialogData>(IDD_JUNCTION_CRITICAL_DATA,
                                                                   c.value, c.unit, shown);
        break;
      case Dialog::kFumeFront:
        command = ID_SHOW_FUME_FRONT;
        ReadNextDialog<CFumeFrontForm, FumeFrontDialogData>(IDD_FUME_FRONT_DATA, c.value, c.unit,
                                                            shown);
        break;
    }
    // The item's branch: the raise, or the east drift for its fume front.
    const std::int32_t branch = c.dialog == kFront ? model_->east : model_->raise;
    ChooseOnStep1(c.view == kSchematic, command, c.dialog == kJunction ? -1 : branch,
                  c.dialog == kJunction ? 3 : -1, what);
    if (HasFatalFailure()) return;
    EXPECT_EQ(shown, ShownMeasure(c.text, c.unitText)) << what;
  }
  // Only shown: the results keep the kernel's values.
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(before, "82.0 0.5 2119.0 28435.0 3.0 46.0 1059.0 100.0 212.0 33.0 100.0 212.0");
}

// A branch's critical headloss and the heat and contaminant parameters show as the kernel wrote
// them (inches of water, ft³/min, Btu/min: "2119" for 1 m³/s, "28435" for 500 kW) on either
// model, from either view, with the kernel's unit beside them.
TEST_F(FireResultUnitsTest, HeadlossFlowsAndHeatsShowInTheKernelsUnits) {
  const std::string before = Stored();
  struct Case {
    int units;  // 1 metric, 0 imperial
    bool heat;  // the heat and contaminant parameters, else the critical conditions
    unsigned value, unit;
    const char* text;
    const char* unitText;
  };
  namespace f = frid;
  const unsigned first = f::kHeatFirst;
  const Case cases[] = {
      {1, false, f::kBranchHeadloss, f::kBranchHeadlossUnit, "0.5", "(in. w.g.)"},
      {1, true, first, f::kHeatFluxUnit, "2119", "(ft\u00b3/min)"},
      {1, true, first + 2, f::kHeatFixedHeatUnit, "28435", "(Btu/min)"},
      {1, true, first + 4, f::kHeatFuelRichFumesUnit, "3", "(ft\u00b3/min)"},
      {1, true, first + 5, f::kHeatFuelRichHeatUnit, "46", "(Btu/min)"},
      {1, true, first + 7, f::kHeatRefQUnit, "1059", "(ft\u00b3/min)"},
      {0, false, f::kBranchHeadloss, f::kBranchHeadlossUnit, "0.5", "(in. w.g.)"},
      {0, true, first, f::kHeatFluxUnit, "2119", "(ft\u00b3/min)"},
      {0, true, first + 2, f::kHeatFixedHeatUnit, "28435", "(Btu/min)"},
      {0, true, first + 4, f::kHeatFuelRichFumesUnit, "3", "(ft\u00b3/min)"},
      {0, true, first + 5, f::kHeatFuelRichHeatUnit, "46", "(Btu/min)"},
      {0, true, first + 7, f::kHeatRefQUnit, "1059", "(ft\u00b3/min)"},
  };
  for (const Case& c : cases) {
    for (const bool schematic : {true, false}) {
      const std::string what = std::string(c.units == 1 ? "metric" : "imperial") +
                               (schematic ? ", schematic, " : ", 3-D view, ") + "control " +
                               std::to_string(c.value);
      SetUnits(c.units, what);
      ShownMeasure shown;
      if (c.heat)
        ReadNextDialog<CHeatContamForm, HeatContamDialogData>(IDD_HEAT_CONTAM_DATA, c.value, c.unit,
                                                              shown);
      else
        ReadNextDialog<CBCritCondForm, BranchCriticalDialogData>(IDD_BRANCH_CRITICAL_DATA, c.value,
                                                                 c.unit, shown);
      ChooseOnStep1(schematic, c.heat ? ID_SHOW_HEAT_CONTAM : ID_BRANCH_CRITICAL_CONDITIONS,
                    model_->raise, -1, what);
      if (HasFatalFailure()) return;
      EXPECT_EQ(shown, ShownMeasure(c.text, c.unitText)) << what;
    }
  }
  EXPECT_EQ(Stored(), before);
}

}  // namespace
}  // namespace galv::test
