// The template data dialog's rules without its window: the apply boxes and masks, the layout
// by type, the notes' boxes and what OK hands back.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "dialogs/template_data_form.h"
#include "tests/dialogs/airway_form_support.h"
#include "tests/support/scripted_host.h"

namespace galv::test {
namespace {

namespace aid = airway_ids;

// The notes' apply boxes in the order of the note selector: index 2 there goes with 1985 here.
constexpr unsigned kNoteBoxes[] = {1983, 1984, 1985, 1986};

// The form is declared last, so it is destroyed before the document that its data points to.
class TemplateFormTest : public ::testing::Test {
 protected:
  // The data is taken by value, so the document can be set without changing the caller's copy. A
  // further call replaces the form, and references got earlier from Form() or State() are then no
  // longer valid.
  CTemplateDataForm& Open(CTemplateDataDlgData data) {
    data.document = &document_;
    form_ = std::make_unique<CTemplateDataForm>(data);
    form_->Initialise();
    return *form_;
  }
  CTemplateDataForm& Form() { return *form_; }
  const ControlState& State(unsigned control) { return form_->State(control); }
  // Read as unsigned, so that a mask with bit 31 set compares as a bit pattern and not as a
  // negative number.
  std::uint32_t Apply() { return static_cast<std::uint32_t>(form_->GetData().apply); }
  std::uint32_t Apply2() { return static_cast<std::uint32_t>(form_->GetData().apply2); }

  ScriptedHost host_;
  RecordingDialogDocument document_;
  std::unique_ptr<CTemplateDataForm> form_;
};

TEST_F(TemplateFormTest, EveryApplyBoxShowsItsBit) {
  CTemplateDataDlgData data = TemplateData();
  data.apply = 1 << 8;   // Length
  data.apply2 = 1 << 2;  // Avg Rock Temperature
  Open(data);
  // A box names its mask (0 for apply, 1 for apply2) and its bit there. Both masks were assigned
  // whole above, so exactly the boxes of those two bits may be checked.
  for (const ApplyBox& box : CTemplateDataForm::ApplyBoxes()) {
    const bool set = (box.mask == 0 && box.bit == 8) || (box.mask == 1 && box.bit == 2);
    EXPECT_EQ(State(box.control).checked, set) << box.control;
  }
}

TEST_F(TemplateFormTest, ApplyAllAndApplyNoneSetBothMasks) {
  Open(TemplateData());
  Form().UserClick(aid::kApplyAll);
  // Bits 1 to 29 of apply and, below, bits 0 to 4 of apply2. Bit 26 is set too although it has no
  // box, so the value can't be gathered from the boxes alone.
  EXPECT_EQ(Apply(), 0x3FFFFFFEu);
  EXPECT_EQ(Apply2(), 31u);
  for (const ApplyBox& box : CTemplateDataForm::ApplyBoxes())
    EXPECT_TRUE(State(box.control).checked) << box.control;
  ASSERT_TRUE(Form().OnOK());
  EXPECT_EQ(Apply(), 0x3FFFFFFEu);
  EXPECT_EQ(Apply2(), 31u);

  Open(TemplateData());
  Form().UserClick(aid::kApplyNone);
  ASSERT_TRUE(Form().OnOK());
  EXPECT_EQ(Apply(), 0u);
  EXPECT_EQ(Apply2(), 0u);
}

TEST_F(TemplateFormTest, BitsWithoutABoxSurviveOk) {
  CTemplateDataDlgData data = TemplateData();
  // Bits 0, 26, 30 and 31. With bit 1 added apply starts as 0xC4000003; the two clicks clear bit 1
  // and set bit 2, so OK must give 0xC4000005.
  const std::uint32_t boxless = 1u | (1u << 26) | (1u << 30) | (1u << 31);
  data.apply = static_cast<std::int32_t>(boxless | (1u << 1));
  data.apply2 = 1u << 7;
  Open(data);
  // Description off, Type on.
  Form().UserCheck(1974, false);
  Form().UserCheck(1976, true);
  ASSERT_TRUE(Form().OnOK());
  EXPECT_EQ(Apply(), boxless | (1u << 2));
  EXPECT_EQ(Apply2(), 1u << 7);
}

TEST_F(TemplateFormTest, OnlyTheSelectedNotesApplyBoxIsShown) {
  Open(TemplateData());
  EXPECT_TRUE(State(kNoteBoxes[0]).shown);
  Form().UserSelect(aid::kNoteSelector, 2);
  for (int note = 0; note < 4; ++note) EXPECT_EQ(State(kNoteBoxes[note]).shown, note == 2);
}

TEST_F(TemplateFormTest, TheLayoutByTypeShowsTheValueAndItsApplyBox) {
  struct Case {
    int type;
    unsigned shownEdit;  // 0: none
    unsigned shownBox;   // 0: none
    const char* caption;
  };
  // A 0 equals none of the control numbers tried below, so type 1 expects all three edits and all
  // three boxes hidden.
  const Case cases[] = {
      {0, aid::kResistance, 1994, "Resistance"},
      {1, 0, 0, ""},
      {2, aid::kKFactor, 1995, "K factor"},
      {3, aid::kRPerL, 1996, "R per L"},
  };
  for (const Case& c : cases) {
    CTemplateDataDlgData data = TemplateData();
    data.type = c.type;
    Open(data);
    for (unsigned edit : {aid::kResistance, aid::kKFactor, aid::kRPerL})
      EXPECT_EQ(State(edit).shown, edit == c.shownEdit) << c.type << " " << edit;
    for (unsigned box : {1994u, 1995u, 1996u})
      EXPECT_EQ(State(box).shown, box == c.shownBox) << c.type << " " << box;
    EXPECT_EQ(State(aid::kTypeCaption).text, c.caption) << c.type;
    // The length belongs to the K factor and R per L types.
    EXPECT_EQ(State(aid::kLength).enabled, c.type == 2 || c.type == 3) << c.type;
  }
}

TEST_F(TemplateFormTest, TheProfilesApplyBoxesFollowTheProfile) {
  Open(TemplateData());
  EXPECT_TRUE(State(1987).shown);
  EXPECT_FALSE(State(1988).shown);
  Form().UserSelect(aid::kProfile, AIRWAY_PROFILE_ARCHED);
  for (unsigned box : {1987u, 1989u, 1964u, 1965u, 1958u}) EXPECT_TRUE(State(box).shown) << box;
  for (unsigned box : {1988u, 1990u}) EXPECT_FALSE(State(box).shown) << box;
}

TEST_F(TemplateFormTest, ACircleAboveItsCentreGivesTheSegmentAsTheBranchDialogDoes) {
  CTemplateDataDlgData data = TemplateData();
  data.airwayProfile = AIRWAY_PROFILE_CIRCULAR;
  data.diameter = 4;
  data.invertHeight = 3;
  Open(data);
  // The radius is 2 and the invert height 3 lies 1 above the centre, so the area is the cap beyond
  // that level: 4 * acos(1/2) - 1 * sqrt(3) = 4.189 - 1.732 = 2.457.
  EXPECT_EQ(State(aid::kArea).text, "2.46");
}

TEST_F(TemplateFormTest, OkHandsBackNameValuesAndNotes) {
  Open(TemplateData());
  Form().UserText(aid::kTemplateName, "Drift 5 x 4");
  Form().UserText(aid::kWidth, "5");
  Form().UserText(aid::kRectangleHeight, "4");
  Form().UserCheck(aid::kDisplayParameter, false);
  // The note edit serves the selected note, so the selection comes before the text; index 1 is
  // note2.
  Form().UserSelect(aid::kNoteSelector, 1);
  Form().UserText(aid::kNote, "a note");
  ASSERT_TRUE(Form().OnOK());
  const CTemplateDataDlgData& data = Form().GetData();
  EXPECT_EQ(data.templateName, "Drift 5 x 4");
  EXPECT_EQ(data.width, 5.0);
  EXPECT_EQ(data.height, 4.0);
  // Area and perimeter are not typed: the form derives them as 5 * 4 and 2 * (5 + 4).
  EXPECT_EQ(data.area, 20.0);
  EXPECT_EQ(data.perimeter, 18.0);
  EXPECT_EQ(data.displayParameter, 0);
  EXPECT_EQ(data.note2, "a note");
}

TEST_F(TemplateFormTest, AHiddenValueOutOfRangeKeepsOkRefused) {
  CTemplateDataDlgData data = TemplateData();
  // No control is touched after opening, so the refusal comes from the value the dialog was opened
  // with.
  data.pressureDrop = 40000;
  Open(data);
  EXPECT_FALSE(Form().OnOK());
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].text, "Please enter a number between 0 and 32000.");
}

TEST_F(TemplateFormTest, AutoLengthKeepsTheTemplatesOwnLength) {
  Open(TemplateData());
  Form().UserCheck(aid::kAutoLength, true);
  EXPECT_EQ(State(aid::kLength).text, "100.00");
  EXPECT_FALSE(State(aid::kLength).enabled);
  // A template has no junctions: nothing is asked of the document.
  EXPECT_TRUE(document_.calls.empty());
}

}  // namespace
}  // namespace galv::test
