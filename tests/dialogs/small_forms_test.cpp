// The small dialogs' rules without windows: the junction dialogs, the find dialogs, the fixed
// quantity, the contaminant, the options and the shock-loss factor.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogs/dialog_strings.h"
#include "dialogs/find_dialogs.h"
#include "dialogs/junction_forms.h"
#include "dialogs/record_forms.h"
#include "dialogs/shock_loss_help.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_dir.h"

namespace galv::test {
namespace {

// Checks the rules of the small dialogs by playing the user against their form classes, and calls
// the number parsing and the contaminant formulas directly. A form is built from a data record,
// Initialise fills its controls, user actions change them, and OnOK either refuses with a message
// or makes the new values available through GetData. Questions are answered and messages recorded
// by the fixture's host. Its message list grows over a whole test, so loops that look at single
// cases clear it first.
class SmallFormTest : public ::testing::Test {
 protected:
  ScriptedHost host_;
};

// ---- the data exchange -------------------------------------------------------------------------

TEST(ExchangeNumbers, WholeAndDecimalTexts) {
  struct Case {
    const char* text;
    bool whole;
    bool decimal;
  };
  // Blanks around a number and a leading sign are accepted, a comma as decimal point is not. "nan"
  // and "inf" are refused although the C library's strtod would take them. 99999999999 exceeds the
  // 32-bit limit of 2147483647, so it fails as a whole number but passes as a decimal one.
  const Case cases[] = {
      {"12", true, true},           {" 12 ", true, true},  {"+7", true, true},
      {"-3", true, true},           {"1.5", false, true},  {".5", false, true},
      {"1e3", false, true},         {"", false, false},    {"12a", false, false},
      {"1,5", false, false},        {"nan", false, false}, {"inf", false, false},
      {"99999999999", false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseWholeNumber(c.text).has_value(), c.whole) << c.text;
    EXPECT_EQ(ParseDecimalNumber(c.text).has_value(), c.decimal) << c.text;
  }
  EXPECT_EQ(ExchangeNumberText(0.1), "0.1");
  // A large round value is written out in full, without an exponent.
  EXPECT_EQ(ExchangeNumberText(1e9), "1000000000");
}

// ---- the junction dialog -----------------------------------------------------------------------

JunctionDialogFields Junction(std::int32_t number, bool atPoint) {
  JunctionDialogFields data;
  data.units = 1;
  data.junctionNumber = number;
  data.x = 100;
  data.y = 200;
  data.existingNumbers = {5, 12, 13, 40};
  data.presetFromPoint = atPoint;
  return data;
}

// The two modes apply opposite rules to the same list. When editing, a changed number must not be
// in it, so 13 is refused and 14 accepted; at a point the number must be in it, so 13 is accepted
// and 14 refused.
TEST_F(SmallFormTest, JunctionNumbersAreLookedUpOnlyWhenChanged) {
  struct Case {
    const char* what;
    bool atPoint;
    const char* typed;
    bool accepted;
    unsigned message;  // 0: none
  };
  // A refusal with message 0 stands for the range check, which is recognised by its text below
  // instead of by an identifier.
  const Case cases[] = {
      {"editing, number unchanged though it is in the list", false, "12", true, 0},
      {"editing, renumbered onto a junction", false, "13", false, IDS_JUNCTION_NUMBER_IN_USE},
      {"editing, renumbered onto a free number", false, "14", true, 0},
      {"at a point, naming an existing junction", true, "13", true, 0},
      {"at a point, naming no junction", true, "14", false, IDS_JUNCTION_NOT_FOUND},
      {"number 0", false, "0", false, 0},
      {"number 10001", true, "10001", false, 0},
  };
  for (const Case& c : cases) {
    // The host is shared by all cases; without clearing it, the checks below would also see the
    // messages of earlier cases.
    host_.messages.clear();
    CJunctionDataForm form(Junction(12, c.atPoint));
    form.Initialise();
    form.UserText(junction_ids::kNumber, c.typed);
    EXPECT_EQ(form.OnOK(), c.accepted) << c.what;
    if (c.message != 0) {
      EXPECT_EQ(host_.MessageIds(), (std::vector<unsigned>{c.message})) << c.what;
    } else if (!c.accepted) {
      // Must be an assertion, since the next line indexes the first message.
      ASSERT_EQ(host_.messages.size(), 1u) << c.what;
      EXPECT_EQ(host_.messages[0].text, "Please enter a whole number between 1 and 10000.");
    }
    if (!c.accepted) {
      // Whatever the reason for a refusal, the focus has to go back to the number edit.
      const auto focus = form.TakeFocusRequest();
      ASSERT_TRUE(focus) << c.what;
      EXPECT_EQ(focus->id, junction_ids::kNumber) << c.what;
    }
  }
}

TEST_F(SmallFormTest, TheJunctionDialogKeepsUnknownCoordinatesAndShowsItsUnits) {
  JunctionDialogFields data = Junction(12, false);
  // An unknown height appears as an empty edit. OK must turn the empty text back into the unset
  // marker, neither refusing it nor storing 0.
  data.z = COORD_UNSET;
  CJunctionDataForm form(data);
  form.Initialise();
  EXPECT_EQ(form.State(junction_ids::kZ).text, "");
  EXPECT_EQ(form.State(junction_ids::kX).text, "100");
  EXPECT_EQ(form.State(junction_ids::kXUnit).text, "(m)");
  EXPECT_EQ(form.State(junction_ids::kTemperatureUnit).text, "(\u00b0C)");
  EXPECT_TRUE(form.Caption().empty());
  form.UserText(junction_ids::kY, "-250.5");
  form.UserCheck(junction_ids::kInAtmosphere, true);
  ASSERT_TRUE(form.OnOK());
  EXPECT_TRUE(IsCoordUnset(form.GetData().z));
  EXPECT_EQ(form.GetData().y, -250.5);
  EXPECT_EQ(form.GetData().inAtmosphere, 1);
  // A typed Z becomes known; one beyond a billion is refused.
  form.UserText(junction_ids::kZ, "2e9");
  EXPECT_FALSE(form.OnOK());
  // The form that has just refused 2e9 takes the corrected text, so a refusal leaves it usable.
  form.UserText(junction_ids::kZ, "-12");
  ASSERT_TRUE(form.OnOK());
  EXPECT_EQ(form.GetData().z, -12.0);
  // At a point the caption says so.
  CJunctionDataForm atPoint(Junction(12, true));
  atPoint.Initialise();
  EXPECT_EQ(atPoint.Caption(), "Junction at the Point");
}

TEST_F(SmallFormTest, TheJunctionNumberingDialogChecksItsRange) {
  CJunctionCreationForm form(JunctionCreationFields{});
  form.Initialise();
  EXPECT_TRUE(form.State(junction_ids::kUseLeastNumber).checked);
  form.UserCheck(junction_ids::kUseLeastNumber, false);
  // One above the highest junction number is refused, then the same form accepts 250.
  form.UserText(junction_ids::kNextNumber, "10001");
  EXPECT_FALSE(form.OnOK());
  form.UserText(junction_ids::kNextNumber, "250");
  ASSERT_TRUE(form.OnOK());
  EXPECT_EQ(form.GetData().useLeastNumber, 0);
  EXPECT_EQ(form.GetData().junctionNumber, 250);
}

// ---- the find dialogs --------------------------------------------------------------------------

TEST_F(SmallFormTest, SearchingByTheFromJunctionAloneTurnsTheToEditOff) {
  CFindBranchForm form(FindBranchDialogData{});
  form.Initialise();
  EXPECT_EQ(form.State(find_ids::kTo).text, "10000");
  EXPECT_TRUE(form.State(find_ids::kTo).enabled);
  form.UserSelect(find_ids::kByBothJunctions, FindBranchDialogData::kJunction);
  EXPECT_FALSE(form.State(find_ids::kTo).enabled);
  EXPECT_FALSE(form.State(find_ids::kToLabel).enabled);
  // Choosing the same entry a second time must leave the edit off: its state follows the selection
  // and does not flip with each click.
  form.UserSelect(find_ids::kByBothJunctions, FindBranchDialogData::kJunction);
  EXPECT_FALSE(form.State(find_ids::kTo).enabled);
  form.UserSelect(find_ids::kByBothJunctions, FindBranchDialogData::kFromTo);
  EXPECT_TRUE(form.State(find_ids::kTo).enabled);
  form.UserText(find_ids::kFrom, "33");
  ASSERT_TRUE(form.OnOK());
  EXPECT_EQ(form.GetData().from, 33);
  EXPECT_EQ(form.GetData().mode, FindBranchDialogData::kFromTo);
}

TEST_F(SmallFormTest, FindDialogsTakeAnyWholeNumberAndRefuseOtherText) {
  CGoToBranchForm goTo(GoToBranchDialogData{});
  goTo.Initialise();
  // No upper limit applies here, unlike the junction number: the form checks only that the text is
  // a whole number.
  goTo.UserText(find_ids::kBranchNumber, "999999");
  ASSERT_TRUE(goTo.OnOK());
  EXPECT_EQ(goTo.GetData().branch, 999999);
  CFindBranchInSchematicForm schematic(FindBranchInSchematicDialogData{});
  schematic.Initialise();
  schematic.UserText(find_ids::kSchematicBranchNumber, "x");
  EXPECT_FALSE(schematic.OnOK());
  EXPECT_EQ(host_.messages.back().text, "Please enter a whole number.");
}

// ---- the fixed quantity ------------------------------------------------------------------------

TEST_F(SmallFormTest, TheFixedQuantityLiesBetweenATenthAndTenThousand) {
  FixedQDialogData data;
  data.fixedQuantity = 25;
  data.units = 1;
  // One value just below the range, one just above it and one that is no number; each must raise
  // exactly one message.
  for (const char* typed : {"0.09", "10000.5", "abc"}) {
    host_.messages.clear();
    CFixedQForm form(data);
    form.Initialise();
    form.UserText(record_ids::kFixedQuantity, typed);
    EXPECT_FALSE(form.OnOK()) << typed;
    EXPECT_EQ(host_.messages.size(), 1u) << typed;
  }
  // The loop clears the list before each case, so the message left over is the one for "abc", the
  // last text typed.
  EXPECT_EQ(host_.messages[0].text, "Please enter a number.");
  CFixedQForm form(data);
  form.Initialise();
  form.UserText(record_ids::kFixedQuantity, "0.1");
  // The quantity of 0.1 is valid, being the lower limit itself, so this refusal can come only from
  // the description of 51 characters.
  form.UserText(record_ids::kFixedQDescription, std::string(51, 'd'));
  EXPECT_FALSE(form.OnOK());
  form.UserText(record_ids::kFixedQDescription, "Booster");
  ASSERT_TRUE(form.OnOK());
  EXPECT_EQ(form.GetData().fixedQuantity, 0.1);
  EXPECT_EQ(form.GetData().description, "Booster");
}

TEST_F(SmallFormTest, DeletingAFixedQuantityAsksFirst) {
  FixedQDialogData data;
  data.existingRecord = 1;
  CFixedQForm form(data);
  form.Initialise();
  EXPECT_TRUE(form.State(record_ids::kDelete).enabled);
  EXPECT_FALSE(form.State(record_ids::kIrOption).shown);
  // The answer has to be in place before the click, because the question is asked while the click
  // is handled.
  host_.Answer(IDNO);
  form.UserClick(record_ids::kDelete);
  // After a No the dialog stays open: there is no end result to take.
  EXPECT_FALSE(form.TakeEndResult());
  host_.Answer(IDYES);
  form.UserClick(record_ids::kDelete);
  EXPECT_EQ(form.TakeEndResult(), kFixedQDialogDeleted);
  // Two clicks, two questions: the first No is not remembered.
  EXPECT_EQ(host_.MessageIds(), (std::vector<unsigned>{IDS_DELETE_FIXED_QUANTITY_QUESTION,
                                                       IDS_DELETE_FIXED_QUANTITY_QUESTION}));
  // A new fixed quantity cannot be deleted.
  CFixedQForm added{FixedQDialogData{}};
  added.Initialise();
  EXPECT_FALSE(added.State(record_ids::kDelete).enabled);
}

// ---- the contaminant ---------------------------------------------------------------------------

TEST(ContaminantRates, ConcentrationAndRateAreInverse) {
  struct Case {
    double rate;
    double quantity;
    double concentration;
  };
  // The expected values follow 100 x rate / (|quantity| + rate) to four decimals: 50 / 10.5 gives
  // 4.7619. A rate that is zero or negative gives 0, and with no quantity at all the contaminant
  // makes up the full 100.
  const Case cases[] = {
      {0.5, 10, 4.7619}, {0.5, -10, 4.7619},  // the quantity counts by its size
      {0, 10, 0},        {-1, 10, 0},        {2, 0, 100},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CContaminantForm::ConcentrationOf(c.rate, c.quantity), c.concentration) << c.rate;
  // The way back is |quantity| x concentration / (100 - concentration) to six decimals: 47.619 /
  // 95.2381 gives 0.499999 and not 0.5, because the concentration was already rounded. At 100 the
  // divisor would be zero, and the result is 0.
  EXPECT_EQ(CContaminantForm::RateOf(4.7619, 10), 0.499999);
  EXPECT_EQ(CContaminantForm::RateOf(4.7619, -10), 0.499999);
  EXPECT_EQ(CContaminantForm::RateOf(100, 10), 0.0);
  EXPECT_EQ(CContaminantForm::RateOf(0, 10), 0.0);
}

TEST_F(SmallFormTest, LeavingTheRateOrConcentrationComputesTheOther) {
  ContaminantDialogData data;
  data.quantity = 10;
  data.units = 1;
  CContaminantForm form(data);
  form.Initialise();
  EXPECT_EQ(form.State(1093).text, "(m\u00b3/s)");
  form.UserText(record_ids::kEmissionRate, "0.5");
  form.UserLeave(record_ids::kEmissionRate);
  EXPECT_EQ(form.State(record_ids::kEmissionConcentration).text, "4.7619");
  // Types the text that is already there. Computing the rate again would replace the user's 0.5
  // with 0.499999, the rounding loss seen in the test above.
  form.UserText(record_ids::kEmissionConcentration, "4.7619");
  form.UserLeave(record_ids::kEmissionConcentration);
  EXPECT_EQ(form.State(record_ids::kEmissionRate).text, "0.5");  // unchanged: nothing computed
  form.UserText(record_ids::kEmissionConcentration, "9.0909");
  ASSERT_TRUE(form.OnOK());  // typed just before OK: counts as left
  EXPECT_EQ(form.GetData().emissionConcentration, 9.0909);
  // 90.909 / 90.9091 is 0.9999989, rounded to six decimals. OK has to do this computation itself,
  // as no leave event came before it.
  EXPECT_EQ(form.GetData().emissionRate, 0.999999);
  // A rate above 10 is refused.
  form.UserText(record_ids::kEmissionRate, "11");
  EXPECT_FALSE(form.OnOK());
  EXPECT_EQ(host_.messages.back().text, "Please enter a number between 0 and 10.");
}

// ---- options and shock loss --------------------------------------------------------------------

TEST_F(SmallFormTest, OptionDialogsExchangeTheirTwoRadioGroups) {
  // The two groups start with different selections and are then set to different ones, so a form
  // that mixed them up would fail.
  COptionForm form(OptionChoice{0, 1});
  form.Initialise();
  EXPECT_EQ(form.State(record_ids::kAction).selection, 0);
  EXPECT_EQ(form.State(record_ids::kEnable).selection, 1);
  form.UserSelect(record_ids::kAction, 2);
  form.UserSelect(record_ids::kEnable, 0);
  ASSERT_TRUE(form.OnOK());
  EXPECT_EQ(form.GetData().action, 2);
  EXPECT_EQ(form.GetData().enable, 0);
}

TEST_F(SmallFormTest, TheShockLossFactorLiesBetweenZeroAndTwenty) {
  struct Case {
    const char* typed;
    bool accepted;
  };
  // Both ends of the range are allowed. Each case gets a new form, so a refused text cannot affect
  // the next one.
  for (const Case& c : {Case{"20", true}, Case{"0", true}, Case{"20.01", false},
                        Case{"-0.5", false}, Case{"x", false}}) {
    CShockLossForm form(1.5);
    form.Initialise();
    EXPECT_EQ(form.State(record_ids::kShockLossFactor).text, "1.5");
    form.UserText(record_ids::kShockLossFactor, c.typed);
    EXPECT_EQ(form.OnOK(), c.accepted) << c.typed;
  }
}

// The table of factors that cannot be opened: a beep and no message (there used to be a message
// box naming the file).
TEST_F(SmallFormTest, TheShockLossTableThatCannotBeOpenedOnlyBeeps) {
  TempDir folder;
  // The name has to match the one OpenShockLossTable looks for in the folder, since the launched
  // paths are compared with it at the end.
  const std::filesystem::path table = folder / "Tolvane A5 shock loss.pdf";
  int beeps = 0;
  bool launches = false;
  std::vector<std::filesystem::path> launched;
  // Stands in for the desktop: it records each document it is asked to open and answers with the
  // current value of the flag, which is captured by reference so that the test can switch it
  // later.
  const auto launch = [&](const std::filesystem::path& document) {
    launched.push_back(document);
    return launches;
  };
  const auto beep = [&] { ++beeps; };
  // Missing: a beep; the desktop is not asked.
  EXPECT_FALSE(OpenShockLossTable(folder.path(), launch, beep));
  EXPECT_EQ(beeps, 1);
  EXPECT_TRUE(launched.empty());
  // Installed, but the desktop cannot open it: a beep.
  std::ofstream(table) << "%PDF-1.4\n";
  EXPECT_FALSE(OpenShockLossTable(folder.path(), launch, beep));
  EXPECT_EQ(beeps, 2);
  // Opened: no beep.
  launches = true;
  EXPECT_TRUE(OpenShockLossTable(folder.path(), launch, beep));
  EXPECT_EQ(beeps, 2);
  // Two entries, from the failed and the successful launch; the call made while the file was
  // missing added none.
  EXPECT_EQ(launched, (std::vector<std::filesystem::path>{table, table}));
  EXPECT_TRUE(host_.messages.empty());
}

}  // namespace
}  // namespace galv::test
