// The branch data dialog's rules without its window: driven as the user drives the dialog
// (typing, ticking, choosing, clicking), checked by what its controls show and what OK hands
// back.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogs/branch_data_form.h"
#include "dialogs/dialog_strings.h"
#include "tests/dialogs/airway_form_support.h"
#include "tests/support/scripted_host.h"

namespace galv::test {
namespace {

namespace aid = airway_ids;

class BranchFormTest : public ::testing::Test {
 protected:
  // A form over data, initialised as the dialog opens.
  CBranchDataForm& Open(CBranchDataDlgData data, bool withDocument = true) {
    if (withDocument) data.document = &document_;
    form_ = std::make_unique<CBranchDataForm>(data);
    form_->Initialise();
    return *form_;
  }
  CBranchDataForm& Form() { return *form_; }
  const std::string& TextOf(unsigned control) { return form_->State(control).text; }
  bool Shown(unsigned control) { return form_->State(control).shown; }
  bool Enabled(unsigned control) { return form_->State(control).enabled; }

  ScriptedHost host_;
  RecordingDialogDocument document_;
  std::unique_ptr<CBranchDataForm> form_;
};

// ---- the layout by type ------------------------------------------------------------------------

TEST_F(BranchFormTest, EachTypeShowsItsValueEditsCaptionsAndUnits) {
  struct Case {
    int type;
    int units;
    std::vector<unsigned> shown;
    std::vector<unsigned> hidden;
    const char* caption;
    const char* unit;
    unsigned valueEdit;
    const char* valueText;
  };
  const Case cases[] = {
      {0,
       1,
       {aid::kResistance},
       {aid::kPressureDrop, aid::kKFactor, aid::kRPerL, aid::kQuantity, aid::kEquivalentLength,
        aid::kSelectKFactor, aid::kSelectRPerL, aid::kSecondCaption, aid::kSecondUnit},
       "Resistance",
       "(Ns\u00b2/m\u2078)",
       aid::kResistance,
       "0.12346"},
      {1,
       1,
       {aid::kPressureDrop, aid::kQuantity, aid::kSecondCaption, aid::kSecondUnit},
       {aid::kResistance, aid::kKFactor, aid::kRPerL, aid::kEquivalentLength, aid::kSelectKFactor,
        aid::kSelectRPerL},
       "Pressure drop",
       "(Pa)",
       aid::kPressureDrop,
       "0.3"},
      {2,
       1,
       {aid::kKFactor, aid::kEquivalentLength, aid::kSelectKFactor, aid::kTypeUnit},
       {aid::kResistance, aid::kPressureDrop, aid::kRPerL, aid::kQuantity, aid::kSelectRPerL},
       "K factor",
       "(kg/m\u00b3)",
       aid::kKFactor,
       "0.0123"},
      // The imperial K factor shows one decimal.
      {2,
       0,
       {aid::kKFactor},
       {aid::kRPerL},
       "K factor",
       "(lb min\u00b2/ft\u2074 \u00d7 10\u00b9\u2070)",
       aid::kKFactor,
       "0.0"},
      {3,
       1,
       {aid::kRPerL, aid::kEquivalentLength, aid::kSelectRPerL},
       {aid::kResistance, aid::kPressureDrop, aid::kKFactor, aid::kQuantity, aid::kSelectKFactor},
       "R per L",
       "(Ns\u00b2/m\u2079)",
       aid::kRPerL,
       "0.50000"},
  };
  for (const Case& c : cases) {
    CBranchDataDlgData data = BranchData(c.units);
    data.type = c.type;
    data.resistance = 0.123456;
    data.pressureDrop = 0.26;
    data.kFactor = 0.0123;
    data.rPerL = 0.5;
    Open(data);
    for (unsigned control : c.shown) EXPECT_TRUE(Shown(control)) << c.type << " " << control;
    for (unsigned control : c.hidden) EXPECT_FALSE(Shown(control)) << c.type << " " << control;
    EXPECT_EQ(TextOf(aid::kTypeCaption), c.caption) << c.type;
    EXPECT_EQ(TextOf(aid::kTypeUnit), c.unit) << c.type;
    EXPECT_EQ(TextOf(c.valueEdit), c.valueText) << c.type;
  }
}

TEST_F(BranchFormTest, TypeFourKeepsTheEditsOfTheTypeBeforeAndHidesOnlyTheLibraryButtons) {
  CBranchDataDlgData data = BranchData();
  data.type = 2;
  Open(data);
  ASSERT_TRUE(Shown(aid::kKFactor));
  Form().UserSelect(aid::kType, 4);
  EXPECT_TRUE(Shown(aid::kKFactor));
  EXPECT_TRUE(Shown(aid::kEquivalentLength));
  EXPECT_FALSE(Shown(aid::kSelectKFactor));
  EXPECT_FALSE(Shown(aid::kSelectRPerL));
  EXPECT_EQ(Form().GetData().type, 4);
}

TEST_F(BranchFormTest, ATypedTypeValueGoesToItsMemberAndSurvivesATypeChange) {
  Open(BranchData());
  Form().UserText(aid::kResistance, "2.5");
  Form().UserSelect(aid::kType, 3);
  Form().UserText(aid::kRPerL, "0.75");
  ASSERT_TRUE(Form().OnOK());
  EXPECT_EQ(Form().GetData().resistance, 2.5);
  EXPECT_EQ(Form().GetData().rPerL, 0.75);
  EXPECT_EQ(Form().GetData().type, 3);
}

// ---- the profile -------------------------------------------------------------------------------

TEST_F(BranchFormTest, TypedDimensionsGiveAreaAndPerimeterWithTheParallelFactor) {
  CBranchDataDlgData data = BranchData();
  data.width = 0;
  data.height = 0;
  Open(data);
  Form().UserText(aid::kWidth, "4");
  Form().UserText(aid::kRectangleHeight, "3");
  EXPECT_EQ(TextOf(aid::kArea), "12.00");
  EXPECT_EQ(TextOf(aid::kPerimeter), "14.00");
  Form().UserText(aid::kParallelFactor, "2");
  EXPECT_EQ(TextOf(aid::kArea), "24.00");
  EXPECT_EQ(TextOf(aid::kPerimeter), "28.00");
  ASSERT_TRUE(Form().OnOK());
  EXPECT_EQ(Form().GetData().area, 24.0);
  EXPECT_EQ(Form().GetData().perimeter, 28.0);
  EXPECT_EQ(Form().GetData().parallelFactor, 2.0);
}

TEST_F(BranchFormTest, SwitchingAutoAreaOffRestoresTheValuesBeforeTheLastComputation) {
  CBranchDataDlgData data = BranchData();
  data.autoArea = 0;
  data.area = 9.5;
  data.perimeter = 12.5;
  Open(data);
  EXPECT_TRUE(Enabled(aid::kArea));
  Form().UserText(aid::kArea, "10.25");
  // On: computed from the rectangle; off: the values that stood before that computation.
  Form().UserCheck(aid::kAutoArea, true);
  EXPECT_EQ(TextOf(aid::kArea), "12.00");
  EXPECT_FALSE(Enabled(aid::kArea));
  Form().UserCheck(aid::kAutoArea, false);
  EXPECT_EQ(TextOf(aid::kArea), "10.25");
  EXPECT_EQ(TextOf(aid::kPerimeter), "12.50");
  EXPECT_TRUE(Enabled(aid::kArea));
}

TEST_F(BranchFormTest, AnArchWithAutoRibHeightAndNoFactorStartsAtNinetyThree) {
  CBranchDataDlgData data = BranchData();
  data.airwayProfile = AIRWAY_PROFILE_ARCHED;
  data.archFactor = 0;
  data.ribHeight = 0;
  Open(data);
  EXPECT_EQ(Form().GetData().archFactor, 93.0);
  EXPECT_EQ(TextOf(aid::kRibHeight), "2.34");
  EXPECT_FALSE(Enabled(aid::kRibHeight));
  EXPECT_TRUE(Enabled(aid::kArchFactor));
  EXPECT_TRUE(Shown(aid::kArchHeight));
  EXPECT_FALSE(Shown(aid::kRectangleHeight));
  EXPECT_EQ(TextOf(1937), "Arch factor");
}

TEST_F(BranchFormTest, AnArchFactorBelowTheSmallestShowsItsConflict) {
  CBranchDataDlgData data = BranchData();
  data.airwayProfile = AIRWAY_PROFILE_ARCHED;
  data.archFactor = 93;
  Open(data);
  Form().UserText(aid::kArchFactor, "85");
  EXPECT_NEAR(Form().GetData().ribHeight, 1.0005, 1e-9);
  EXPECT_TRUE(Shown(aid::kConflict));
  EXPECT_EQ(TextOf(aid::kConflict),
            "Conflict: Arch Factor is too low for an ideal arch with given dimensions; the "
            "minimum possible value is: 85.69.");
}

// With auto area, an arch whose rib height reaches its height has area and perimeter 0: the
// edits show "0.0", the arch factor edit "90.0", and a template made from the branch takes 0.
TEST_F(BranchFormTest, AnArchWhoseRibsReachItsHeightHasNoArea) {
  CBranchDataDlgData data = BranchData();
  data.airwayProfile = AIRWAY_PROFILE_ARCHED;
  data.autoRibHeight = 0;
  data.ribHeight = 1;
  Open(data);
  EXPECT_EQ(TextOf(aid::kArea), "10.28");  // 2 pi + 4, a half circle over ribs of 1
  Form().UserText(aid::kRibHeight, "3");
  EXPECT_EQ(TextOf(aid::kArea), "0.0");
  EXPECT_EQ(TextOf(aid::kPerimeter), "0.0");
  EXPECT_EQ(TextOf(aid::kArchFactor), "90.0");
  EXPECT_EQ(Form().GetData().area, 0.0);
  EXPECT_EQ(Form().GetData().perimeter, 0.0);
  Form().UserClick(aid::kMakeTemplate);
  EXPECT_EQ(document_.addedTemplate.m_dArea, 0.0);
  EXPECT_EQ(document_.addedTemplate.m_dPerimeter, 0.0);
}

// An arch factor that no arch can reach used to start a search that never ended; it is refused
// with its range message, and nothing is searched.
TEST_F(BranchFormTest, AnArchFactorOfAHundredIsRefusedAndNotSearched) {
  CBranchDataDlgData data = BranchData();
  data.airwayProfile = AIRWAY_PROFILE_ARCHED;
  Open(data);
  const double rib = Form().GetData().ribHeight;
  Form().UserText(aid::kArchFactor, "100");
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].text, "Please enter a number between 70 and 99.99.");
  EXPECT_EQ(Form().GetData().ribHeight, rib);
  const auto focus = Form().TakeFocusRequest();
  ASSERT_TRUE(focus);
  EXPECT_EQ(focus->id, aid::kArchFactor);
}

// Off again the kept rib height is shown without decimals; OK keeps the value the text was made
// from (taking the text used to store 1 for a rib height of 1.25 nobody changed).
TEST_F(BranchFormTest, AutoRibHeightOffShowsTheKeptRibHeightWithoutDecimalsAndOkKeepsIt) {
  CBranchDataDlgData data = BranchData();
  data.airwayProfile = AIRWAY_PROFILE_ARCHED;
  data.autoRibHeight = 0;
  data.ribHeight = 1.25;
  Open(data);
  EXPECT_EQ(TextOf(aid::kArchFactor), "85.98");
  Form().UserCheck(aid::kAutoRibHeight, true);
  EXPECT_EQ(TextOf(aid::kArchFactor), "93.00");
  EXPECT_EQ(TextOf(aid::kRibHeight), "2.34");
  Form().UserCheck(aid::kAutoRibHeight, false);
  EXPECT_EQ(TextOf(aid::kRibHeight), "1");
  EXPECT_TRUE(Enabled(aid::kRibHeight));
  EXPECT_FALSE(Enabled(aid::kArchFactor));
  // The arch factor of the rib height, as the computation shows it.
  EXPECT_EQ(TextOf(aid::kArchFactor), "85.98");
  ASSERT_TRUE(Form().OnOK());
  EXPECT_EQ(Form().GetData().ribHeight, 1.25);
  // A rib height typed over it is read as typed.
  Form().UserText(aid::kRibHeight, "1.5");
  ASSERT_TRUE(Form().OnOK());
  EXPECT_EQ(Form().GetData().ribHeight, 1.5);
}

// The arch's unit label and the arch factor's decimals: " % " and no decimals at the start with
// auto rib height, "( % )" and no decimals after a change to the arch; without auto rib height
// the start shows two decimals. OK keeps a stored factor the user did not change (taking the
// text "93" used to store 93 for 92.6).
TEST_F(BranchFormTest, TheArchFactorShowsItsDecimalsAndUnitAsTheLayoutWritesThem) {
  CBranchDataDlgData data = BranchData();
  data.airwayProfile = AIRWAY_PROFILE_ARCHED;
  data.archFactor = 92.6;
  Open(data);
  EXPECT_EQ(TextOf(aid::kArchFactor), "93");
  EXPECT_EQ(TextOf(1941), " % ");
  EXPECT_FALSE(Enabled(aid::kRibHeight));
  EXPECT_TRUE(Enabled(aid::kArchFactor));
  ASSERT_TRUE(Form().OnOK());
  EXPECT_EQ(Form().GetData().archFactor, 92.6);
  // A typed factor is read as typed.
  Form().UserText(aid::kArchFactor, "94");
  ASSERT_TRUE(Form().OnOK());
  EXPECT_EQ(Form().GetData().archFactor, 94.0);

  // From a rectangle to the arch.
  data = BranchData();
  data.archFactor = 88.4;
  Open(data);
  Form().UserSelect(aid::kProfile, AIRWAY_PROFILE_ARCHED);
  EXPECT_EQ(TextOf(1941), "( % )");
  EXPECT_EQ(TextOf(aid::kArchFactor), "88");
  EXPECT_FALSE(Enabled(aid::kRibHeight));
  ASSERT_TRUE(Form().OnOK());
  EXPECT_EQ(Form().GetData().archFactor, 88.4);

  // Without auto rib height: two decimals at the start.
  data = BranchData();
  data.airwayProfile = AIRWAY_PROFILE_ARCHED;
  data.autoRibHeight = 0;
  data.ribHeight = 1.0;
  Open(data);
  EXPECT_EQ(TextOf(1941), " % ");
  EXPECT_EQ(TextOf(aid::kArchFactor), "85.69");
  EXPECT_TRUE(Enabled(aid::kRibHeight));
  EXPECT_FALSE(Enabled(aid::kArchFactor));
}

TEST_F(BranchFormTest, ChangingTheProfileLaysOutItsEditsAndComputes) {
  Open(BranchData());
  Form().UserSelect(aid::kProfile, AIRWAY_PROFILE_CIRCULAR);
  EXPECT_TRUE(Shown(aid::kDiameter));
  EXPECT_TRUE(Shown(aid::kInvertHeight));
  EXPECT_FALSE(Shown(aid::kWidth));
  EXPECT_EQ(TextOf(1934), "Diameter");
  Form().UserText(aid::kDiameter, "4");
  EXPECT_EQ(TextOf(aid::kArea), "12.57");
  Form().UserText(aid::kInvertHeight, "4");
  EXPECT_TRUE(Shown(aid::kConflict));
  EXPECT_EQ(TextOf(aid::kConflict), "Conflict: Invert Height >= Diameter.");
}

// The shock resistance entry is read by the exchanges; ticking it lays out nothing (its edit
// used to be enabled and disabled as it was ticked).
TEST_F(BranchFormTest, TickingTheShockResistanceEntryIsReadAtOk) {
  CBranchDataDlgData data = BranchData();
  data.shockResistanceEntry = 0;
  Open(data);
  EXPECT_FALSE(Enabled(aid::kShockResistance));
  Form().UserCheck(aid::kShockResistanceEntry, true);
  EXPECT_FALSE(Enabled(aid::kShockResistance));
  ASSERT_TRUE(Form().OnOK());
  EXPECT_EQ(Form().GetData().shockResistanceEntry, 1);
}

// ---- OK ----------------------------------------------------------------------------------------

// A quantity shown with two decimals keeps its value at OK unless the user types over it (OK used
// to store the two decimals shown: 12.345 became 12.35).
TEST_F(BranchFormTest, OkKeepsAQuantityTheUserDidNotChange) {
  CBranchDataDlgData data = BranchData();
  data.type = 1;
  data.quantity = 12.345;
  data.pressureDrop = 100;
  Open(data);
  EXPECT_EQ(TextOf(aid::kQuantity), "12.35");
  Form().UserText(aid::kWidth, "5");  // an exchange on the way
  ASSERT_TRUE(Form().OnOK());
  EXPECT_EQ(Form().GetData().quantity, 12.345);
  Form().UserText(aid::kQuantity, "12.35");
  ASSERT_TRUE(Form().OnOK());
  EXPECT_EQ(Form().GetData().quantity, 12.35);
}

TEST_F(BranchFormTest, AnAreaAboveSixHundredIsRefusedAtOkWithItsTextSelected) {
  CBranchDataDlgData data = BranchData();
  data.autoArea = 0;
  Open(data);
  Form().TakeFocusRequest();
  Form().UserText(aid::kArea, "601");
  EXPECT_FALSE(Form().OnOK());
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].text, "Please enter a number between 0 and 600.");
  const auto focus = Form().TakeFocusRequest();
  ASSERT_TRUE(focus);
  EXPECT_EQ(focus->id, aid::kArea);
  EXPECT_TRUE(focus->selectAll);
  // The imperial limit is 2000.
  CBranchDataDlgData imperial = BranchData(0);
  imperial.autoArea = 0;
  Open(imperial);
  Form().UserText(aid::kArea, "601");
  EXPECT_TRUE(Form().OnOK());
}

TEST_F(BranchFormTest, JunctionsAnotherBranchJoinsAreRefusedWithMessage852) {
  struct Case {
    const char* what;
    const char* from;
    const char* to;
    bool refused;
  };
  const Case cases[] = {
      {"a pair another branch joins", "12", "20", true},
      {"that pair the other way round", "20", "12", true},
      {"the branch's own junctions swapped", "15", "12", true},
      {"a free pair", "12", "21", false},
  };
  for (const Case& c : cases) {
    document_.joined = {{12, 15}, {20, 12}};
    host_.messages.clear();
    Open(BranchData());
    Form().UserText(aid::kFrom, c.from);
    Form().UserText(aid::kTo, c.to);
    EXPECT_EQ(Form().OnOK(), !c.refused) << c.what;
    if (!c.refused) continue;
    ASSERT_EQ(host_.MessageIds(), (std::vector<unsigned>{IDS_BRANCH_PAIR_TAKEN})) << c.what;
    EXPECT_EQ(Form().GetData().from, 12) << c.what;
    EXPECT_EQ(Form().GetData().to, 15) << c.what;
    EXPECT_EQ(TextOf(aid::kFrom), "12") << c.what;
  }
}

TEST_F(BranchFormTest, UnchangedJunctionsAreNotLookedUp) {
  document_.joined = {{12, 15}};
  Open(BranchData());
  EXPECT_TRUE(Form().OnOK());
  for (const std::string& call : document_.calls)
    EXPECT_EQ(call.find("BranchJoins"), std::string::npos);
}

TEST_F(BranchFormTest, JunctionNumbersOutsideTheirRangeAreRefused) {
  for (const char* typed : {"0", "10001", "12a", ""}) {
    host_.messages.clear();
    Open(BranchData());
    Form().UserText(aid::kTo, typed);
    EXPECT_FALSE(Form().OnOK()) << typed;
    ASSERT_EQ(host_.messages.size(), 1u) << typed;
  }
  EXPECT_EQ(host_.messages[0].text, "Please enter a whole number.");
}

TEST_F(BranchFormTest, OkHandsBackNotesGroupAndChecks) {
  Open(BranchData());
  Form().UserSelect(aid::kNoteSelector, 2);
  EXPECT_EQ(TextOf(aid::kNote), "third");
  Form().UserText(aid::kNote, "third, changed");
  // The group chosen by its number follows into the name combo and is what the table reads.
  Form().UserSelect(aid::kGroupNumber, 2);
  EXPECT_EQ(Form().State(aid::kGroupName).selection, 2);
  Form().UserCheck(aid::kInAtmosphere, true);
  Form().UserText(aid::kDescription, "Changed");
  ASSERT_TRUE(Form().OnOK());
  const CBranchDataDlgData& data = Form().GetData();
  EXPECT_EQ(data.note1, "first");
  EXPECT_EQ(data.note3, "third, changed");
  EXPECT_EQ(data.groupNumberText, "5");
  EXPECT_EQ(data.groupName, "Ramp");
  EXPECT_EQ(data.inAtmosphere, 1);
  EXPECT_EQ(data.description, "Changed");
}

TEST_F(BranchFormTest, ANoteOrDescriptionTooLongIsRefused) {
  Open(BranchData());
  Form().UserText(aid::kDescription, std::string(51, 'x'));
  EXPECT_FALSE(Form().OnOK());
  EXPECT_EQ(host_.messages.back().text, "Please enter no more than 50 characters.");
  Open(BranchData());
  Form().UserText(aid::kNote, std::string(256, 'n'));
  EXPECT_FALSE(Form().OnOK());
  EXPECT_EQ(host_.messages.back().text, "Please enter no more than 255 characters.");
}

// ---- the hand-over buttons ---------------------------------------------------------------------

TEST_F(BranchFormTest, ATemplateMadeFromTheBranchIsNamedAfterItsJunctions) {
  Open(BranchData());
  Form().UserSelect(aid::kGroupName, 2);
  Form().UserClick(aid::kMakeTemplate);
  EXPECT_EQ(document_.addedTemplate.m_strTemplateName, "Made from Branch 12/15");
  EXPECT_EQ(document_.addedTemplate.m_strDescription, "Main intake");
  EXPECT_EQ(document_.addedTemplate.m_strNote2, "second");
  EXPECT_EQ(document_.addedTemplateGroup, "5");
}

TEST_F(BranchFormTest, AnAppliedTemplateLaysTheDialogOutAgain) {
  document_.chosenTemplate = 3;
  document_.templateDescription = "From the template";
  document_.templateType = 2;
  Open(BranchData());
  Form().UserClick(aid::kApplyTemplate);
  EXPECT_EQ(document_.calls,
            (std::vector<std::string>{"SelectTemplate(0)", "GetTemplateFieldValues(3)"}));
  EXPECT_EQ(TextOf(aid::kDescription), "From the template");
  EXPECT_TRUE(Shown(aid::kKFactor));
  EXPECT_EQ(Form().State(aid::kType).selection, 2);
  // No template chosen: nothing changes.
  document_.calls.clear();
  document_.chosenTemplate = -1;
  Open(BranchData());
  Form().UserClick(aid::kApplyTemplate);
  EXPECT_EQ(document_.calls, (std::vector<std::string>{"SelectTemplate(0)"}));
  EXPECT_EQ(TextOf(aid::kDescription), "Main intake");
}

TEST_F(BranchFormTest, LibraryValuesGoIntoTheirEditsAndMembers) {
  CBranchDataDlgData data = BranchData();
  data.type = 2;
  Open(data);
  document_.chosenKFactor = "0.0185";
  Form().UserClick(aid::kSelectKFactor);
  EXPECT_EQ(TextOf(aid::kKFactor), "0.0185");
  EXPECT_EQ(Form().GetData().kFactor, 0.0185);
  // Nothing chosen: nothing changes.
  document_.chosenKFactor.clear();
  Form().UserClick(aid::kSelectKFactor);
  EXPECT_EQ(TextOf(aid::kKFactor), "0.0185");
}

TEST_F(BranchFormTest, ShockResistanceFollowsATypedAreaAndTheCalculator) {
  CBranchDataDlgData data = BranchData();
  data.autoArea = 0;
  data.shockLossFactor = 1.5;
  Open(data);
  Form().UserText(aid::kArea, "10");
  EXPECT_EQ(TextOf(aid::kShockResistance), "0.009000");
  document_.shockLossFactor = 3.0;
  Form().UserClick(aid::kShockLoss);
  EXPECT_EQ(TextOf(aid::kShockResistance), "0.018000");
  ASSERT_TRUE(Form().OnOK());
  EXPECT_EQ(Form().GetData().shockLossFactor, 3.0);
  EXPECT_DOUBLE_EQ(Form().GetData().shockResistance, 0.018);
  // An area of 0 leaves the calculator's button off.
  Form().UserText(aid::kArea, "0");
  EXPECT_FALSE(Enabled(aid::kShockLoss));
}

TEST_F(BranchFormTest, ReverseSwapsTheJunctions) {
  Open(BranchData());
  Form().UserClick(aid::kReverse);
  EXPECT_EQ(document_.calls, (std::vector<std::string>{"ReverseBranch(44)"}));
  EXPECT_EQ(TextOf(aid::kFrom), "15");
  EXPECT_EQ(TextOf(aid::kTo), "12");
}

TEST_F(BranchFormTest, AutoLengthShowsTheJunctionDistanceAndGivesBackTheTypedLength) {
  document_.hasDistance = true;
  document_.distance = 123.456;
  Open(BranchData());
  EXPECT_TRUE(Enabled(aid::kLength));
  Form().UserCheck(aid::kAutoLength, true);
  EXPECT_EQ(TextOf(aid::kLength), "123.46");
  EXPECT_FALSE(Enabled(aid::kLength));
  Form().UserCheck(aid::kAutoLength, false);
  EXPECT_EQ(TextOf(aid::kLength), "250.00");
  EXPECT_TRUE(Enabled(aid::kLength));
}

TEST_F(BranchFormTest, WithoutADocumentTheHandOverButtonsAreOff) {
  Open(BranchData(), false);
  for (unsigned button : {aid::kMakeTemplate, aid::kApplyTemplate, aid::kFanOrFixedQ,
                          aid::kContaminant, aid::kReverse, aid::kShockLoss})
    EXPECT_FALSE(Enabled(button)) << button;
  EXPECT_TRUE(Form().OnOK());
}

}  // namespace
}  // namespace galv::test
