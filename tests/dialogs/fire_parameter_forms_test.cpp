// The fire run's parameter dialogs without windows: the control cards and the average values,
// their exchange, unit labels and default buttons.
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "dialogs/fire_parameter_forms.h"
#include "tests/support/scripted_host.h"

namespace galv::test {
namespace {

namespace fid = fire_ids;

// Runs the two fire parameter forms the way a user would, with no window open. Each test fills a
// dialog data record, builds a form from it and calls Initialise, which turns the record into
// control texts, selections and unit labels. It then plays user actions and reads the result from
// State, or from GetData once OnOK has accepted the texts. The fixture's host collects the
// messages that refusals raise, for all forms of one test together.
class FireParameterFormTest : public ::testing::Test {
 protected:
  ScriptedHost host_;
};

// Sets just the fields that the tests look at. The error bound is left out on purpose for the
// 0.0002 check, and 60 differs from the 100.0 that the default button writes, so a test can tell
// the stored criterion from the default one.
SRControlCardsDialogData Cards(int units) {
  SRControlCardsDialogData data;
  data.units = units;
  data.card1.refTemp = 21.5;
  data.card1.timeSpan = 40;
  data.card1.calcSel = 2;
  data.card2.highTempCriteria = 60;
  data.card2.fanPlot = 1;
  data.card2.juncStartID = 7;
  return data;
}

TEST_F(FireParameterFormTest, TheCardsShowTheRecordAndTakeWhatIsTyped) {
  CSRControlCardsForm form(Cards(1));
  form.Initialise();
  EXPECT_EQ(form.State(fid::kRefTemp).text, "21.5");
  EXPECT_EQ(form.State(fid::kTimeSpan).text, "40");
  EXPECT_EQ(form.State(fid::kCalcSel).selection, 2);
  // Cards never sets this choice, so the 1 comes from a default and not from the record.
  EXPECT_EQ(form.State(fid::kOutputSel).selection, 1);
  EXPECT_EQ(form.State(fid::kFanPlot).selection, 1);
  EXPECT_EQ(form.State(fid::kHighTempCriteria).text, "60");
  // A stored error bound of nothing is shown as the usual bound.
  EXPECT_EQ(form.State(fid::kAllowableError).text, "0.0002");
  form.UserText(fid::kTimeSpan, "90");
  form.UserSelect(fid::kCalcSel, 3);
  form.UserText(fid::kAllowableError, "0.001");
  // OnOK both checks the texts and moves them into the data. The assertion stops the test on a
  // refusal, because the lines below would then compare the old record.
  ASSERT_TRUE(form.OnOK());
  EXPECT_EQ(form.GetData().card1.timeSpan, 90);
  EXPECT_EQ(form.GetData().card1.calcSel, 3);
  EXPECT_EQ(form.GetData().card1.allowableError, 0.001);
  EXPECT_EQ(form.GetData().card2.juncStartID, 7);  // no control: kept as given
  // A text that is no number keeps the dialog open.
  form.UserText(fid::kFumeAccuracy, "abc");
  EXPECT_FALSE(form.OnOK());
  EXPECT_EQ(form.RefusedControl(), fid::kFumeAccuracy);
}

// Each number shows as a decimal number's exchange gives it, up to 15 significant digits (the
// metric defaults, conversions from degrees Fahrenheit, in full).
TEST_F(FireParameterFormTest, EachNumberIsShownWithItsSignificantDigits) {
  SRControlCardsDialogData data = Cards(1);
  // 43 / 1.8 is 23.888... without end. Fifteen significant digits leave two before the point and
  // thirteen after it, the last one rounded up to 9.
  data.card1.refTemp = (75.0 - 32.0) / 1.8;
  data.card1.refDensity = 1.181886738285;
  data.card1.allowableError = 0.00012;
  data.card2.startTemp = (75.0 - 32.0) / 1.8;
  data.card2.timeSpanToQuasi = 10;
  data.card2.fumeAccuracy = 0.005;
  data.card2.methaneAccuracy = 0.01;
  data.card2.tempAccuracy = 0.1;
  data.card2.pressureDropCriteria = 0.01;
  data.card2.methaneCriteria = 1;
  data.card2.fumeCriteria = 0.05;
  data.card2.highTempCriteria = (100.0 - 32.0) / 1.8;
  CSRControlCardsForm form(data);
  form.Initialise();
  const std::pair<unsigned, const char*> shown[] = {
      {fid::kRefTemp, "23.8888888888889"},  {fid::kRefDensity, "1.181886738285"},
      {fid::kAllowableError, "0.00012"},    {fid::kStartTemp, "23.8888888888889"},
      {fid::kTimeSpanToQuasi, "10"},        {fid::kFumeAccuracy, "0.005"},
      {fid::kMethaneAccuracy, "0.01"},      {fid::kTempAccuracy, "0.1"},
      {fid::kPressureDropCriteria, "0.01"}, {fid::kMethaneCriteria, "1"},
      {fid::kFumeCriteria, "0.05"},         {fid::kHighTempCriteria, "37.7777777777778"},
  };
  for (const auto& [edit, text] : shown) EXPECT_EQ(form.State(edit).text, text) << edit;

  // OK over the texts as shown stores the values whole; a typed value is taken as typed.
  form.UserText(fid::kStartTemp, "25.0");
  ASSERT_TRUE(form.OnOK());
  // The comparison is exact on purpose. Reading "23.8888888888889" back would give a slightly
  // larger double than 43 / 1.8, so equality shows that an untouched text does not overwrite the
  // value it was made from.
  EXPECT_EQ(form.GetData().card1.refTemp, data.card1.refTemp);
  EXPECT_EQ(form.GetData().card1.allowableError, 0.00012);
  EXPECT_EQ(form.GetData().card2.highTempCriteria, data.card2.highTempCriteria);
  EXPECT_EQ(form.GetData().card2.startTemp, 25.0);

  SRAvgValuesDialogData values;
  values.units = 1;
  // The quotient is 8.602e-07, small enough for the exponent form, while 0.00012 above still shows
  // as a plain decimal. This is where printf's %.15g changes over as well.
  values.values.thermalDiffRock = 2.5806e-6 / 3.0;
  values.values.thermalCondRock = 10.0 / 3.0;
  values.values.lengthAirway = 1000.0 / 3.0;
  CSRAvgValuesForm avg(values);
  avg.Initialise();
  EXPECT_EQ(avg.State(fid::kThermalDiffRock).text, "8.602e-07");
  EXPECT_EQ(avg.State(fid::kThermalCondRock).text, "3.33333333333333");
  EXPECT_EQ(avg.State(fid::kLengthAirway).text, "333.333333333333");
  ASSERT_TRUE(avg.OnOK());
  // Same rule as for the cards: the fifteen digits shown are fewer than the double holds, yet OK
  // must keep the full value.
  EXPECT_EQ(avg.GetData().values.lengthAirway, 1000.0 / 3.0);
}

TEST_F(FireParameterFormTest, TheUnitLabelsFollowTheModel) {
  struct Case {
    int units;
    unsigned label;
    const char* text;
  };
  // Units 1 is the metric system and 0 the other one. Most labels appear under both values, so a
  // label fixed to one system would fail.
  const Case cases[] = {
      {1, fid::kRefTempUnit, "(\u00b0C)"},  {0, fid::kRefTempUnit, "(\u00b0F)"},
      {1, fid::kHighTempUnit, "(\u00b0C)"}, {0, fid::kPressureDropUnit, "(in. w.g.)"},
      {1, fid::kPressureDropUnit, "(kPa)"},
  };
  for (const Case& c : cases) {
    CSRControlCardsForm form(Cards(c.units));
    form.Initialise();
    EXPECT_EQ(form.State(c.label).text, c.text) << c.label << " units " << c.units;
  }
  SRAvgValuesDialogData values;
  values.units = 0;
  CSRAvgValuesForm avg(values);
  avg.Initialise();
  EXPECT_EQ(avg.State(fid::kConductivityUnit).text, "(Btu/h ft \u00b0F)");
  // Pins only that the label is filled in, not its wording.
  EXPECT_FALSE(avg.State(fid::kLengthUnit).text.empty());
}

TEST_F(FireParameterFormTest, TheDefaultButtonsWriteTheTextsOfTheUnitSystem) {
  struct Case {
    int units;
    unsigned button;
    unsigned edit;
    const char* text;
  };
  // The texts are compared with their leading blanks: " 75.0" and " 23.9" are padded to five
  // characters. Changing the width or the number of decimals in the form breaks these cases even
  // though the value stays the same.
  const Case cases[] = {
      {0, fid::kCard1Defaults, fid::kRefTemp, " 75.0"},
      {0, fid::kCard1Defaults, fid::kRefDensity, "0.074"},
      {1, fid::kCard1Defaults, fid::kRefTemp, " 23.9"},
      {1, fid::kCard1Defaults, fid::kRefDensity, "1.182"},
      {1, fid::kCard1Defaults, fid::kTimeIncr, "30"},
      {1, fid::kCard1Defaults, fid::kAllowableError, "0.0002"},
      {0, fid::kCard2Defaults, fid::kFumeAccuracy, "0.005"},
      {0, fid::kCard2Defaults, fid::kTimeSpanToQuasi, "10.00"},
      {0, fid::kCard2Defaults, fid::kHighTempCriteria, "100.0"},
      // The criterion's default text is 100 in either unit system.
      {1, fid::kCard2Defaults, fid::kHighTempCriteria, "100.0"},
  };
  for (const Case& c : cases) {
    CSRControlCardsForm form(Cards(c.units));
    form.Initialise();
    form.UserClick(c.button);
    EXPECT_EQ(form.State(c.edit).text, c.text) << c.edit << " units " << c.units;
    // The data hold the values only after OK.
    EXPECT_EQ(form.GetData().card2.highTempCriteria, 60);
  }
  // A default button over a text that is no number refuses it and writes nothing.
  CSRControlCardsForm form(Cards(0));
  form.Initialise();
  // The time increment belongs to card 1, but the button clicked next is the one of card 2. The
  // refusal therefore depends on the texts of the whole dialog, not just on the card being filled.
  form.UserText(fid::kTimeIncr, "x");
  form.UserClick(fid::kCard2Defaults);
  EXPECT_EQ(form.RefusedControl(), fid::kTimeIncr);
  EXPECT_EQ(form.State(fid::kHighTempCriteria).text, "60");
  // The host also served every form in the loop above, so a count of one shows that the earlier
  // clicks raised no message either.
  ASSERT_EQ(host_.messages.size(), 1u);
}

TEST_F(FireParameterFormTest, TheAverageValuesAndTheirDefaults) {
  struct Case {
    int units;
    unsigned edit;
    const char* text;
  };
  // Again the padding counts: "  0.1", "  500" and "   40" are each five characters wide, while
  // the other texts carry no blanks.
  const Case cases[] = {
      {1, fid::kThermalDiffRock, "2.58e-06"}, {0, fid::kThermalDiffRock, "  0.1"},
      {1, fid::kThermalCondRock, "3.000"},    {0, fid::kFrictionFactor, "100"},
      {0, fid::kLengthAirway, "  500"},       {1, fid::kPerimeter, "   40"},
  };
  for (const Case& c : cases) {
    SRAvgValuesDialogData data;
    data.units = c.units;
    // Starts the box checked, so that clearing it below has to turn a stored 1 into 0.
    data.values.useAvgValues = 1;
    CSRAvgValuesForm form(data);
    form.Initialise();
    EXPECT_TRUE(form.State(fid::kUseAvgValues).checked);
    form.UserClick(fid::kAvgDefaults);
    EXPECT_EQ(form.State(c.edit).text, c.text) << c.edit << " units " << c.units;
    form.UserCheck(fid::kUseAvgValues, false);
    // The edits now hold the default texts, so OK must also accept numbers with leading blanks.
    ASSERT_TRUE(form.OnOK());
    EXPECT_EQ(form.GetData().values.useAvgValues, 0);
  }
}

}  // namespace
}  // namespace galv::test
