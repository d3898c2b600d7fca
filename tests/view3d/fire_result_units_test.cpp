// The fire result dialogs as a user reads them, opened through the schematic's and the 3-D
// view's own commands on a metric and on an imperial model: every temperature and length in the
// model's units, with one decimal and its unit beside it, whichever view opened the dialog; the
// stored results unchanged.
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
    Doc().SetMiscInt("Max Time Index", 2, true);
    Doc().SetMiscInt("Sorva Time Incr", 15, true);
  }
  void Execute(const std::string& sql) { Doc().GetDatabase()->Execute(sql); }
  // The stored values the dialogs show, as SQL reads them.
  std::string Stored() {
    CDaoDatabase& db = *Doc().GetDatabase();
    return QueryText(db,
                     "SELECT [ACC Temperature] FROM [SorvaPhaseData] WHERE [AirwayID] = 4 AND"
                     " [Time Index] = 1") +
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
};

enum class View { kSchematic, kThreeD };
enum class Dialog { kBranchCritical, kJunctionCritical, kFumeFront };

// The junction's critical conditions showed the stored Fahrenheit value ("33") on a metric model;
// a branch's showed Fahrenheit ("82") from the 3-D view and Celsius with every digit
// ("27.7777777777778") from the schematic; no temperature or length showed its unit.
TEST_F(FireResultUnitsTest, TemperaturesShowedInEitherSystemUnroundedAndWithoutAUnit) {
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
      {1, kSchematic, kBranch, frid::kBranchTemperature, frid::kBranchTemperatureUnit, "27.8",
       "(\u00b0C)"},
      {1, k3D, kBranch, frid::kBranchTemperature, frid::kBranchTemperatureUnit, "27.8",
       "(\u00b0C)"},
      {1, kSchematic, kJunction, frid::kJunctionTemperature, frid::kJunctionTemperatureUnit, "0.6",
       "(\u00b0C)"},
      {1, kSchematic, kFront, frid::kFumePosition, frid::kFumePositionUnit, "30.5", "(m)"},
      {1, k3D, kFront, frid::kFumePosition, frid::kFumePositionUnit, "30.5", "(m)"},
      {1, kSchematic, kFront, frid::kFumeTemperature, frid::kFumeTemperatureUnit, "100.0",
       "(\u00b0C)"},
      {1, k3D, kFront, frid::kFumeTemperature, frid::kFumeTemperatureUnit, "100.0", "(\u00b0C)"},
      {0, kSchematic, kBranch, frid::kBranchTemperature, frid::kBranchTemperatureUnit, "82.0",
       "(\u00b0F)"},
      {0, k3D, kBranch, frid::kBranchTemperature, frid::kBranchTemperatureUnit, "82.0",
       "(\u00b0F)"},
      {0, kSchematic, kJunction, frid::kJunctionTemperature, frid::kJunctionTemperatureUnit, "33.0",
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
    Doc().Tables().GetModelInfoSet()->SetUnits(c.units);
    ASSERT_EQ(Doc().GetUnits(), c.units) << what;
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
    // The view as a user leaves it: results by time step at step 1, the item's branch (the
    // raise, or the east drift for its fume front) or junction current or picked.
    const std::int32_t branch = c.dialog == kFront ? model_->east : model_->raise;
    if (c.view == kSchematic) {
      CSchematicView& view = OpenView();
      view.OnCommand(ID_FIRE_RESULT_MODE1);
      view.OnCommand(ID_TIME_INDEX_NEXT);
      view.currentBranch = c.dialog == kJunction ? -1 : branch;
      view.currentJunction = c.dialog == kJunction ? 3 : -1;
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
    EXPECT_EQ(shown, ShownMeasure(c.text, c.unitText)) << what;
  }
  // Only shown: the results keep the kernel's values.
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(before, "82.0 100.0 212.0 33.0 100.0 212.0");
}

}  // namespace
}  // namespace galv::test
