// The fire dialogs of one record without windows: the fire source, the status list and the
// result dialogs.
#include <gtest/gtest.h>

#include "dialogs/fire_record_forms.h"
#include "tests/support/scripted_host.h"

namespace galv::test {
namespace {

namespace frid = fire_record_ids;

TEST(FireRecordForms, TheSourceShowsItsUnitsAndTakesItsValues) {
  ScriptedHost host;
  struct Case {
    int units;
    unsigned label;
    const char* text;
  };
  const Case cases[] = {{1, frid::kFlowRateUnit, "(m\u00b3/s)"},
                        {0, frid::kFlowRateUnit, "(ft\u00b3/min)"},
                        {1, frid::kHeatProductionUnit, "(kW)"},
                        {0, frid::kHeatTransferUnit, "(Btu/min)"},
                        {0, frid::kReferenceQUnit, "(ft\u00b3/min)"}};
  for (const Case& c : cases) {
    SRContaminantsDialog source;
    source.units = c.units;
    source.fields.from = 4;
    source.fields.leadTime = 12;
    CSRContaminantsForm form(source);
    form.Initialise();
    EXPECT_EQ(form.State(c.label).text, c.text);
    EXPECT_EQ(form.State(frid::kFrom).text, "4");
    form.UserText(frid::kHeatProduction, "2500");
    form.UserText(frid::kDescription, "belt fire");
    ASSERT_TRUE(form.OnOK());
    EXPECT_EQ(form.GetData().fields.heatProduction, 2500.0);
    EXPECT_EQ(form.GetData().fields.description, "belt fire");
    EXPECT_EQ(form.GetData().fields.leadTime, 12);
  }
}

TEST(FireRecordForms, TheStatusListsItsLinesWithItsButtonOff) {
  SorvaStatusDialogData status;
  status.lines = {"one", "two"};
  CSorvaStatusForm form(status);
  form.Initialise();
  EXPECT_EQ(form.State(frid::kStatusList).items, status.lines);
  EXPECT_FALSE(form.State(frid::kStatusButton).enabled);
}

TEST(FireRecordForms, TheResultDialogsShowTheirValues) {
  FumeFrontDialogData front;
  front.airway = 7;
  front.from = 3;
  front.position = 30.48;
  front.temperature = 100;
  front.fume = 0.25;
  front.units = 1;
  CFumeFrontForm fumes(front);
  fumes.Initialise();
  EXPECT_EQ(fumes.State(frid::kFumeAirway).text, "7");
  EXPECT_EQ(fumes.State(frid::kFumePosition).text, "30.5");
  EXPECT_EQ(fumes.State(frid::kFumePositionUnit).text, "(m)");
  EXPECT_EQ(fumes.State(frid::kFumeTemperature).text, "100.0");
  EXPECT_EQ(fumes.State(frid::kFumeTemperatureUnit).text, "(\u00b0C)");
  EXPECT_EQ(fumes.State(frid::kFume).text, "0.25");
  EXPECT_TRUE(fumes.OnOK());
  BranchCriticalDialogData branch;
  branch.airway = 2;
  branch.to = 9;
  branch.headloss = 0.125;
  branch.temperature = (100.0 - 32.0) / 1.8;  // in degrees Celsius, from a metric branch record
  branch.units = 1;
  CBCritCondForm conditions(branch);
  conditions.Initialise();
  EXPECT_EQ(conditions.State(frid::kBranchTo).text, "9");
  // The headloss as the kernel wrote it, in inches of water, whatever the model's units.
  EXPECT_EQ(conditions.State(frid::kBranchHeadloss).text, "0.125");
  EXPECT_EQ(conditions.State(frid::kBranchHeadlossUnit).text, "(in. w.g.)");
  // A temperature shows as a decimal number's exchange writes it.
  EXPECT_EQ(conditions.State(frid::kBranchTemperature).text, "37.7777777777778");
  EXPECT_EQ(conditions.State(frid::kBranchTemperatureUnit).text, "(\u00b0C)");
  EXPECT_TRUE(conditions.OnOK());
  HeatContamDialogData heat;
  heat.refQ = 42;
  heat.fixedPctConc = 2.25;
  heat.units = 1;  // a metric model: the parameters stay as the kernel wrote them
  CHeatContamForm parameters(heat);
  parameters.Initialise();
  EXPECT_EQ(parameters.State(frid::kHeatFirst + 7).text, "42");
  EXPECT_EQ(parameters.State(frid::kHeatRefQUnit).text, "(ft\u00b3/min)");
  EXPECT_EQ(parameters.State(frid::kHeatFirst + 1).text, "2.25");
  JunctionCriticalDialogData junction;
  junction.junction = 11;
  junction.temperature = 212;
  junction.units = 1;  // a metric model: the temperature stays in degrees Fahrenheit
  CJCritCondForm critical(junction);
  critical.Initialise();
  EXPECT_EQ(critical.State(frid::kJunction).text, "11");
  EXPECT_EQ(critical.State(frid::kJunctionTemperature).text, "212");
  EXPECT_EQ(critical.State(frid::kJunctionTemperatureUnit).text, "(\u00b0F)");
}

// OK reads the whole numbers and the numbers back: letters typed into one keep the dialog open
// with the exchange's message; the fume front's position and temperature are not read.
TEST(FireRecordForms, OkRefusesAResultTextThatIsNoNumber) {
  FumeFrontDialogData front;
  front.airway = 7;
  front.position = 30.48;
  struct Case {
    unsigned control;
    bool closes;
  };
  const Case cases[] = {{frid::kFume, false},
                        {frid::kFumeMethane, false},
                        {frid::kFumeAirway, false},
                        {frid::kFumePosition, true},
                        {frid::kFumeTemperature, true}};
  for (const Case& c : cases) {
    ScriptedHost host;
    CFumeFrontForm form(front);
    form.Initialise();
    form.UserText(c.control, "abc");
    EXPECT_EQ(form.OnOK(), c.closes) << c.control;
    EXPECT_EQ(host.messages.size(), c.closes ? 0u : 1u) << c.control;
    if (!c.closes) {
      EXPECT_EQ(form.RefusedControl(), c.control);
    }
  }
}

}  // namespace
}  // namespace galv::test
