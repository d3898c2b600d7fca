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

namespace id = airway_ids;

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
       {id::kResistance},
       {id::kPressureDrop, id::kKFactor, id::kRPerL, id::kQuantity, id::kEquivalentLength,
        id::kSelectKFactor, id::kSelectRPerL, id::kSecondCaption, id::kSecondUnit},
       "Resistance",
       "(Ns\u00b2/m\u2078)",
       id::kResistance,
       "0.12346"},
      {1,
       1,
       {id::kPressureDrop, id::kQuantity, id::kSecondCaption, id::kSecondUnit},
       {id::kResistance, id::kKFactor, id::kRPerL, id::kEquivalentLength, id::kSelectKFactor,
        id::kSelectRPerL},
       "Pressure drop",
       "(Pa)",
       id::kPressureDrop,
       "0.3"},
      {2,
       1,
       {id::kKFactor, id::kEquivalentLength, id::kSelectKFactor, id::kTypeUnit},
       {id::kResistance, id::kPressureDrop, id::kRPerL, id::kQuantity, id::kSelectRPerL},
       "K factor",
       "(kg/m\u00b3)",
       id::kKFactor,
       "0.0123"},
      // The imperial K factor shows one decimal.
      {2,
       0,
       {id::kKFactor},
       {id::kRPerL},
       "K factor",
       "(lb min\u00b2/ft\u2074 \u00d7 10\u00b9\u2070)",
       id::kKFactor,
       "0.0"},
      {3,
       1,
       {id::kRPerL, id::kEquivalentLength, id::kSelectRPerL},
       {id::kResistance, id::kPressureDrop, id::kKFactor, id::kQuantity, id::kSelectKFactor},
       "R per L",
       "(Ns\u00b2/m\u2079)",
       id::kRPerL,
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
    EXPECT_EQ(TextOf(id::kTypeCaption), c.caption) << c.type;
    EXPECT_EQ(TextOf(id::kTypeUnit), c.unit) << c.type;
    EXPECT_EQ(TextOf(c.valueEdit), c.valueText) << c.type;
  }
}

TEST_F(BranchFormTest, TypeFourKeepsTheEditsOfTheTypeBeforeAndHidesOnlyTheLibraryButtons) {
  CBranchDataDlgData data = BranchData();
  data.type = 2;
  Open(data);
  ASSERT_TRUE(Shown(id::kKFactor));
  Form().UserSelect(id::kType, 4);
  EXPECT_TRUE(Shown(id::kKFactor));
  EXPECT_TRUE(Shown(id::kEquivalentLength));
  EXPECT_FALSE(Shown(id::kSelectKFactor));
  EXPECT_FALSE(Shown(id::kSelectRPerL));
  EXPECT_EQ(Form().GetData().type, 4);
}

TEST_F(BranchFormTest, ATypedTypeValueGoesToItsMemberAndSurvivesATypeChange) {
  Open(BranchData());
  Form().UserText(id::kResistance, "2.5");
  Form().UserSelect(id::kType, 3);
  Form().UserText(id::kRPerL, "0.75");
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
  Form().UserText(id::kWidth, "4");
  Form().UserText(id::kRectangleHeight, "3");
  EXPECT_EQ(TextOf(id::kArea), "12.00");
  EXPECT_EQ(TextOf(id::kPerimeter), "14.00");
  Form().UserText(id::kParallelFactor, "2");
  EXPECT_EQ(TextOf(id::kArea), "24.00");
  EXPECT_EQ(TextOf(id::kPerimeter), "28.00");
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
  EXPECT_TRUE(Enabled(id::kArea));
  Form().UserText(id::kArea, "10.25");
  // On: computed from the rectangle; off: the values that stood before that computation.
  Form().UserCheck(id::kAutoArea, true);
  EXPECT_EQ(TextOf(id::kArea), "12.00");
  EXPECT_FALSE(Enabled(id::kArea));
  Form().UserCheck(id::kAutoArea, false);
  EXPECT_EQ(TextOf(id::kArea), "10.25");
  EXPECT_EQ(TextOf(id::kPerimeter), "12.50");
  EXPECT_TRUE(Enabled(id::kArea));
}

TEST_F(BranchFormTest, AnArchWithAutoRibHeightAndNoFactorStartsAtNinetyThree) {
  CBranchDataDlgData data = BranchData();
  data.airwayProfile = AIRWAY_PROFILE_ARCHED;
  data.archFactor = 0;
  data.ribHeight = 0;
  Open(data);
  EXPECT_EQ(Form().GetData().archFactor, 93.0);
  EXPECT_EQ(TextOf(id::kRibHeight), "2.34");
  EXPECT_FALSE(Enabled(id::kRibHeight));
  EXPECT_TRUE(Enabled(id::kArchFactor));
  EXPECT_TRUE(Shown(id::kArchHeight));
  EXPECT_FALSE(Shown(id::kRectangleHeight));
  EXPECT_EQ(TextOf(1937), "Arch factor");
}

TEST_F(BranchFormTest, AnArchFactorBelowTheSmallestShowsItsConflict) {
  CBranchDataDlgData data = BranchData();
  data.airwayProfile = AIRWAY_PROFILE_ARCHED;
  data.archFactor = 93;
  Open(data);
  Form().UserText(id::kArchFactor, "85");
  EXPECT_NEAR(Form().GetData().ribHeight, 1.0005, 1e-9);
  EXPECT_TRUE(Shown(id::kConflict));
  EXPECT_EQ(TextOf(id::kConflict),
            "Conflict: Arch Factor is too low for an ideal arch with given dimensions; the "
            "minimum possible value is: 85.69.");
}

// An arch factor that no arch can reach used to start a search that never ended; it is refused
// with its range message, and nothing is searched.
TEST_F(BranchFormTest, AnArchFactorOfAHundredIsRefusedAndNotSearched) {
  CBranchDataDlgData data = BranchData();
  data.airwayProfile = AIRWAY_PROFILE_ARCHED;
  Open(data);
  const double rib = Form().GetData().ribHeight;
  Form().UserText(id::kArchFactor, "100");
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].text, "Please enter a number between 70 and 99.99.");
  EXPECT_EQ(Form().GetData().ribHeight, rib);
  const auto focus = Form().TakeFocusRequest();
  ASSERT_TRUE(focus);
  EXPECT_EQ(focus->id, id::kArchFactor);
}

TEST_F(BranchFormTest, AutoRibHeightOffShowsTheKeptRibHeightWithTwoDecimals) {
  CBranchDataDlgData data = BranchData();
  data.airwayProfile = AIRWAY_PROFILE_ARCHED;
  data.autoRibHeight = 0;
  data.ribHeight = 1.25;
  Open(data);
  EXPECT_EQ(TextOf(id::kArchFactor), "85.98");
  Form().UserCheck(id::kAutoRibHeight, true);
  EXPECT_EQ(TextOf(id::kRibHeight), "2.34");
  // Off again: the rib height typed before; OK reads it back as it was (it used to be shown, and
  // so read back, without decimals).
  Form().UserCheck(id::kAutoRibHeight, false);
  EXPECT_EQ(TextOf(id::kRibHeight), "1.25");
  ASSERT_TRUE(Form().OnOK());
  EXPECT_EQ(Form().GetData().ribHeight, 1.25);
}

TEST_F(BranchFormTest, ChangingTheProfileLaysOutItsEditsAndComputes) {
  Open(BranchData());
  Form().UserSelect(id::kProfile, AIRWAY_PROFILE_CIRCULAR);
  EXPECT_TRUE(Shown(id::kDiameter));
  EXPECT_TRUE(Shown(id::kInvertHeight));
  EXPECT_FALSE(Shown(id::kWidth));
  EXPECT_EQ(TextOf(1934), "Diameter");
  Form().UserText(id::kDiameter, "4");
  EXPECT_EQ(TextOf(id::kArea), "12.57");
  Form().UserText(id::kInvertHeight, "4");
  EXPECT_TRUE(Shown(id::kConflict));
  EXPECT_EQ(TextOf(id::kConflict), "Conflict: Invert Height >= Diameter.");
}

// ---- OK ----------------------------------------------------------------------------------------

TEST_F(BranchFormTest, AnAreaAboveSixHundredIsRefusedAtOkWithItsTextSelected) {
  CBranchDataDlgData data = BranchData();
  data.autoArea = 0;
  Open(data);
  Form().TakeFocusRequest();
  Form().UserText(id::kArea, "601");
  EXPECT_FALSE(Form().OnOK());
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].text, "Please enter a number between 0 and 600.");
  const auto focus = Form().TakeFocusRequest();
  ASSERT_TRUE(focus);
  EXPECT_EQ(focus->id, id::kArea);
  EXPECT_TRUE(focus->selectAll);
  // The imperial limit is 2000.
  CBranchDataDlgData imperial = BranchData(0);
  imperial.autoArea = 0;
  Open(imperial);
  Form().UserText(id::kArea, "601");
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
    Form().UserText(id::kFrom, c.from);
    Form().UserText(id::kTo, c.to);
    EXPECT_EQ(Form().OnOK(), !c.refused) << c.what;
    if (!c.refused) continue;
    ASSERT_EQ(host_.MessageIds(), (std::vector<unsigned>{IDS_BRANCH_PAIR_TAKEN})) << c.what;
    EXPECT_EQ(Form().GetData().from, 12) << c.what;
    EXPECT_EQ(Form().GetData().to, 15) << c.what;
    EXPECT_EQ(TextOf(id::kFrom), "12") << c.what;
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
    Form().UserText(id::kTo, typed);
    EXPECT_FALSE(Form().OnOK()) << typed;
    ASSERT_EQ(host_.messages.size(), 1u) << typed;
  }
  EXPECT_EQ(host_.messages[0].text, "Please enter a whole number.");
}

TEST_F(BranchFormTest, OkHandsBackNotesGroupAndChecks) {
  Open(BranchData());
  Form().UserSelect(id::kNoteSelector, 2);
  EXPECT_EQ(TextOf(id::kNote), "third");
  Form().UserText(id::kNote, "third, changed");
  // The group chosen by its number follows into the name combo and is what the table reads.
  Form().UserSelect(id::kGroupNumber, 2);
  EXPECT_EQ(Form().State(id::kGroupName).selection, 2);
  Form().UserCheck(id::kInAtmosphere, true);
  Form().UserText(id::kDescription, "Changed");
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
  Form().UserText(id::kDescription, std::string(51, 'x'));
  EXPECT_FALSE(Form().OnOK());
  EXPECT_EQ(host_.messages.back().text, "Please enter no more than 50 characters.");
  Open(BranchData());
  Form().UserText(id::kNote, std::string(256, 'n'));
  EXPECT_FALSE(Form().OnOK());
  EXPECT_EQ(host_.messages.back().text, "Please enter no more than 255 characters.");
}

// ---- the hand-over buttons ---------------------------------------------------------------------

TEST_F(BranchFormTest, ATemplateMadeFromTheBranchIsNamedAfterItsJunctions) {
  Open(BranchData());
  Form().UserSelect(id::kGroupName, 2);
  Form().UserClick(id::kMakeTemplate);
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
  Form().UserClick(id::kApplyTemplate);
  EXPECT_EQ(document_.calls,
            (std::vector<std::string>{"SelectTemplate(0)", "GetTemplateFieldValues(3)"}));
  EXPECT_EQ(TextOf(id::kDescription), "From the template");
  EXPECT_TRUE(Shown(id::kKFactor));
  EXPECT_EQ(Form().State(id::kType).selection, 2);
  // No template chosen: nothing changes.
  document_.calls.clear();
  document_.chosenTemplate = -1;
  Open(BranchData());
  Form().UserClick(id::kApplyTemplate);
  EXPECT_EQ(document_.calls, (std::vector<std::string>{"SelectTemplate(0)"}));
  EXPECT_EQ(TextOf(id::kDescription), "Main intake");
}

TEST_F(BranchFormTest, LibraryValuesGoIntoTheirEditsAndMembers) {
  CBranchDataDlgData data = BranchData();
  data.type = 2;
  Open(data);
  document_.chosenKFactor = "0.0185";
  Form().UserClick(id::kSelectKFactor);
  EXPECT_EQ(TextOf(id::kKFactor), "0.0185");
  EXPECT_EQ(Form().GetData().kFactor, 0.0185);
  // Nothing chosen: nothing changes.
  document_.chosenKFactor.clear();
  Form().UserClick(id::kSelectKFactor);
  EXPECT_EQ(TextOf(id::kKFactor), "0.0185");
}

TEST_F(BranchFormTest, ShockResistanceFollowsATypedAreaAndTheCalculator) {
  CBranchDataDlgData data = BranchData();
  data.autoArea = 0;
  data.shockLossFactor = 1.5;
  Open(data);
  Form().UserText(id::kArea, "10");
  EXPECT_EQ(TextOf(id::kShockResistance), "0.009000");
  document_.shockLossFactor = 3.0;
  Form().UserClick(id::kShockLoss);
  EXPECT_EQ(TextOf(id::kShockResistance), "0.018000");
  ASSERT_TRUE(Form().OnOK());
  EXPECT_EQ(Form().GetData().shockLossFactor, 3.0);
  EXPECT_DOUBLE_EQ(Form().GetData().shockResistance, 0.018);
  // An area of 0 leaves the calculator's button off.
  Form().UserText(id::kArea, "0");
  EXPECT_FALSE(Enabled(id::kShockLoss));
}

TEST_F(BranchFormTest, ReverseSwapsTheJunctions) {
  Open(BranchData());
  Form().UserClick(id::kReverse);
  EXPECT_EQ(document_.calls, (std::vector<std::string>{"ReverseBranch(44)"}));
  EXPECT_EQ(TextOf(id::kFrom), "15");
  EXPECT_EQ(TextOf(id::kTo), "12");
}

TEST_F(BranchFormTest, AutoLengthShowsTheJunctionDistanceAndGivesBackTheTypedLength) {
  document_.hasDistance = true;
  document_.distance = 123.456;
  Open(BranchData());
  EXPECT_TRUE(Enabled(id::kLength));
  Form().UserCheck(id::kAutoLength, true);
  EXPECT_EQ(TextOf(id::kLength), "123.46");
  EXPECT_FALSE(Enabled(id::kLength));
  Form().UserCheck(id::kAutoLength, false);
  EXPECT_EQ(TextOf(id::kLength), "250.00");
  EXPECT_TRUE(Enabled(id::kLength));
}

TEST_F(BranchFormTest, WithoutADocumentTheHandOverButtonsAreOff) {
  Open(BranchData(), false);
  for (unsigned button : {id::kMakeTemplate, id::kApplyTemplate, id::kFanOrFixedQ, id::kContaminant,
                          id::kReverse, id::kShockLoss})
    EXPECT_FALSE(Enabled(button)) << button;
  EXPECT_TRUE(Form().OnOK());
}

}  // namespace
}  // namespace galv::test
