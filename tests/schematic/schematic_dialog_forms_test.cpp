// The rules of the schematic's small dialogs without their windows: the junction range, the
// letter sizes, the list of branches and the template notice.
#include <gtest/gtest.h>

#include "schematic/schematic_dialog_forms.h"
#include "tests/support/scripted_host.h"

namespace galv::test {
namespace {

namespace sid = schematic_dialog_ids;

TEST(SchematicDialogForms, TheJunctionRangesMinimumMustBeBelowItsMaximum) {
  ScriptedHost host;
  struct Case {
    const char* minimum;
    const char* maximum;
    bool accepted;
    // Zero means that no control was refused.
    unsigned refused;  // the control refused
  };
  // The rows reach two separate rules. A minimum of 10 or 11 against 10 breaks the order, while 0
  // is below 10 and is refused by the field's own lower limit. In the last two rows the maximum
  // itself is at fault, once too large and once no number.
  const Case cases[] = {{"9", "10", true, 0},
                        {"10", "10", false, sid::kMinimum},
                        {"11", "10", false, sid::kMinimum},
                        {"0", "10", false, sid::kMinimum},
                        {"1", "10001", false, sid::kMaximum},
                        {"1", "x", false, sid::kMaximum}};
  for (const Case& c : cases) {
    // The host gathers messages across rows, so it is emptied for the count below to belong to
    // this row alone.
    host.messages.clear();
    CJunctionRangeForm form(JunctionRangeDialogData{});
    form.Initialise();
    EXPECT_EQ(form.State(sid::kMaximum).text, "10000");
    form.UserText(sid::kMinimum, c.minimum);
    form.UserText(sid::kMaximum, c.maximum);
    // The box is ticked in every row, which also shows that ignoring the range does not switch off
    // its checks: the bad ranges are still refused.
    form.UserCheck(sid::kIgnoreRange, true);
    EXPECT_EQ(form.OnOK(), c.accepted) << c.minimum << " " << c.maximum;
    EXPECT_EQ(form.RefusedControl(), c.refused) << c.minimum << " " << c.maximum;
    EXPECT_EQ(host.messages.size(), c.accepted ? 0u : 1u);
    if (c.accepted) {
      // Only the first row is accepted, so the values it typed can be written out here.
      EXPECT_EQ(form.GetData().minimum, 9);
      EXPECT_EQ(form.GetData().ignoreRange, 1);
    }
  }
  // The order's message.
  CJunctionRangeForm form(JunctionRangeDialogData{});
  form.Initialise();
  // The maximum keeps its starting 10000, so this minimum is within its own limit and equal to the
  // maximum; the order rule is what refuses it.
  form.UserText(sid::kMinimum, "10000");
  host.messages.clear();
  EXPECT_FALSE(form.OnOK());
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text,
            "The minimum junction number must be less than the maximum junction number.");
}

TEST(SchematicDialogForms, LetterSizesStayWithinTheirRanges) {
  ScriptedHost host;
  struct Case {
    unsigned control;
    const char* text;
    bool accepted;
  };
  // The rows sit at or next to the limits: 18 is the tallest screen letter and 200 is still taken
  // for DXF.
  const Case cases[] = {{sid::kScreenHeight, "3", false}, {sid::kScreenHeight, "19", false},
                        {sid::kScreenHeight, "18", true}, {sid::kPrintHeight, "15", false},
                        {sid::kPrintHeight, "4", true},   {sid::kDxfHeight, "200", true},
                        {sid::kDxfHeight, "0", false}};
  for (const Case& c : cases) {
    host.messages.clear();
    CLetterSizeForm form(LetterSizeDialogData{});
    form.Initialise();
    // One field is typed per row and the others keep their starting values, so an accepted row
    // also shows that those values pass.
    form.UserText(c.control, c.text);
    EXPECT_EQ(form.OnOK(), c.accepted) << c.control << " " << c.text;
    EXPECT_EQ(form.RefusedControl(), c.accepted ? 0u : c.control);
  }
}

TEST(SchematicDialogForms, TheBranchListShowsOneLinePerBranchInColumns) {
  BranchListDialogData data;
  data.rows = {{"12", "3", "4", "Level 1"}, {"7", "10", "11", "None"}};
  CBranchListForm form(data);
  form.Initialise();
  // The first three columns are filled with spaces to nine characters, so "12" is followed by
  // seven and "3" by eight. The last column is not filled.
  EXPECT_EQ(form.State(sid::kBranchList).items,
            (std::vector<std::string>{"12       3        4        Level 1",
                                      "7        10       11       None"}));
  EXPECT_EQ(form.State(sid::kBranchCount).text, "2");
  EXPECT_TRUE(form.OnOK());
}

TEST(SchematicDialogForms, TheTemplateNoticeCanBeTurnedOff) {
  CTemplateWarningForm form(TemplateWarningDialogData{});
  form.Initialise();
  EXPECT_FALSE(form.State(sid::kNotice).text.empty());
  EXPECT_FALSE(form.State(sid::kDoNotShowAgain).checked);
  // The tick comes back in the data as the integer 1.
  form.UserCheck(sid::kDoNotShowAgain, true);
  EXPECT_TRUE(form.OnOK());
  EXPECT_EQ(form.GetData().doNotShowAgain, 1);
}

}  // namespace
}  // namespace galv::test
