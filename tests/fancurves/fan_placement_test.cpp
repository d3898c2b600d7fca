// The fan placement dialogs' data and button rules: the junction dialog's defaults, the choice
// of element for a branch, and the fan data dialog's curve editor, OK and delete.
#include "fantables/fan_placement_dialog_data.h"
#include "fantables/fan_placement_dialog_rules.h"

#include <gtest/gtest.h>

#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_curve_editor.h"
#include "fantables/fan_curve_strings.h"
#include "modeldb/fan_result_strings.h"
#include "platform/resources/resource_strings.h"
#include "tests/support/scripted_host.h"

namespace galv::test {
namespace {

// Checks the placement dialogs' rules without opening a window. A test registers a callback with
// ScriptedHost; when the code under test opens that dialog, the callback receives its data, may
// change it and returns the button pressed. The host also records message boxes and supplies
// scripted answers. For the fan data dialog, a session carries the state between calls:
// EditFanDataCurve sets or clears curve.hasCurve, and AcceptFanData refuses while no curve has
// been accepted.
TEST(AddFanDialog, OpensAtTheWholeRangeOfJunctions) {
  const AddFanDialogData dialog;
  EXPECT_EQ(dialog.from, 1);
  EXPECT_EQ(dialog.to, 10000);
  EXPECT_EQ(dialog.captionId, 135u);
  EXPECT_FALSE(dialog.showOption);
  for (int number : {0, -1, 10001}) EXPECT_FALSE(AddFanDialogData::IsJunctionNumber(number));
  for (int number : {1, 10000}) EXPECT_TRUE(AddFanDialogData::IsJunctionNumber(number));
}

TEST(FanOrFixedQuantityDialog, TheChosenLineGivesItsElement) {
  ScriptedHost host;
  struct Case {
    int answer;
    int line;
    int element;
  };
  // OK with no line selected (-1) gives no element, and so does Cancel with a valid line: the
  // button counts before the selection.
  for (const Case& c :
       {Case{IDOK, 0, BRANCH_ELEMENT_FAN}, Case{IDOK, 1, BRANCH_ELEMENT_FIXED_QUANTITY},
        Case{IDOK, 2, BRANCH_ELEMENT_FIRE_SOURCE}, Case{IDOK, -1, BRANCH_ELEMENT_NONE},
        Case{IDCANCEL, 1, BRANCH_ELEMENT_NONE}}) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> offered;
    // Capturing c and offered by reference works because ChooseBranchElement runs the callback
    // within the same pass of the loop.
    host.ExpectDialog<FanOrFixedQuantityDialogData>(
        IDD_FAN_OR_FIXED_QUANTITY, [&](FanOrFixedQuantityDialogData& data) {
          offered = data.choices;
          EXPECT_EQ(data.chosenIndex, 0);  // line 0 is selected when it opens
          data.chosenIndex = c.line;
          return c.answer;
        });
    EXPECT_EQ(ChooseBranchElement(), c.element);
    // The lines must stay in this order, since the chosen index alone decides the element.
    EXPECT_EQ(offered, (std::vector<std::string>{LoadResString(IDS_CHOICE_FAN),
                                                 LoadResString(IDS_CHOICE_FIXED_QUANTITY),
                                                 LoadResString(IDS_CHOICE_FIRE_SOURCE)}));
  }
}

class FanDataDialogTest : public ::testing::Test {
 protected:
  // Scripts one opening of the curve editor. The callback runs after this function has returned,
  // so it captures the answer and the quantity by copy.
  void ExpectEditor(int answer, const std::string& quantity) {
    host_.ExpectDialog<FanCurveDialogData>(IDD_FAN_CURVE, [=](FanCurveDialogData& data) {
      EXPECT_TRUE(data.fanFileMode);
      // Holds even for a fan that came with a curve: EditFanDataCurve clears the flag before the
      // editor opens.
      EXPECT_FALSE(data.hasCurve);
      EXPECT_EQ(data.units, 1);
      // Written on Cancel as well, so a cancelled run has an edit that must be discarded.
      data.points.rows[0] = {quantity, "1", "70", "", ""};
      if (answer == IDOK) {
        EXPECT_TRUE(AcceptFanCurveEditor(data));
      }
      return answer;
    });
  }
  ScriptedHost host_;
};

TEST_F(FanDataDialogTest, ANewFanIsStoredOnlyOnceItsCurveWasAccepted) {
  FanDataDialogSession session;
  session.fan.units = 1;
  EXPECT_FALSE(AcceptFanData(session));
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FAN_NEEDS_CURVE});
  EXPECT_EQ(host_.messages[0].type, static_cast<unsigned>(MB_OK));  // a plain box, no icon

  ExpectEditor(IDCANCEL, "5");
  EXPECT_FALSE(EditFanDataCurve(session));
  // The cancelled editor left no curve, so OK is refused again. This adds a second message, which
  // is why the list is cleared before the last check.
  EXPECT_FALSE(AcceptFanData(session));

  ExpectEditor(IDOK, "10");
  EXPECT_TRUE(EditFanDataCurve(session));
  EXPECT_TRUE(session.curve.hasCurve);
  EXPECT_EQ(session.fan.curveText, LoadResString(IDS_FAN_CURVE_DEFINED));
  EXPECT_EQ(session.curve.points.rows[0][FanCurvePointGrid::kQuantity], "10");
  host_.messages.clear();
  EXPECT_TRUE(AcceptFanData(session));
  EXPECT_TRUE(host_.messages.empty());
}

// Cancelling the editor puts its points back; OK of the fan data dialog is then refused until the
// editor has been accepted once more, also for a fan that had a curve.
TEST_F(FanDataDialogTest, CancellingTheEditorKeepsItsPointsAndAsksForTheCurveAgain) {
  FanDataDialogSession session;
  session.fan.units = 1;
  session.fan.curveId = 7;
  session.fan.curveText = LoadResString(IDS_FAN_CURVE_DEFINED);
  session.curve.hasCurve = true;
  // One row with a description, so the checks below can tell restored points from the 99 that the
  // cancelled editor writes into the same row.
  session.curve.points.rows.assign(1, {"20", "2", "60", "", "kept"});
  ExpectEditor(IDCANCEL, "99");
  EXPECT_FALSE(EditFanDataCurve(session));
  // The points come back but the flag does not, and the refusal below follows from the flag
  // although the fan still has a curve id and its text.
  EXPECT_FALSE(session.curve.hasCurve);
  EXPECT_EQ(session.curve.points.rows.size(), 1u);
  EXPECT_EQ(session.curve.points.rows[0][FanCurvePointGrid::kQuantity], "20");
  EXPECT_EQ(session.curve.points.rows[0][FanCurvePointGrid::kDescription], "kept");
  EXPECT_FALSE(AcceptFanData(session));
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FAN_NEEDS_CURVE});

  host_.messages.clear();
  // Accepting the same quantity is enough; the points need not change for the curve to count
  // again.
  ExpectEditor(IDOK, "20");
  EXPECT_TRUE(EditFanDataCurve(session));
  EXPECT_TRUE(AcceptFanData(session));
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(FanDataDialogTest, DeletingAsksFirst) {
  // The reply has to be scripted before the call, because the question is answered while
  // ConfirmDeleteFan runs.
  host_.Answer(IDNO);
  EXPECT_FALSE(ConfirmDeleteFan());
  host_.Answer(IDYES);
  EXPECT_TRUE(ConfirmDeleteFan());
  // One question per call, whether the answer was No or Yes.
  EXPECT_EQ(host_.MessageIds(),
            (std::vector<unsigned>{IDS_DELETE_FAN_QUESTION, IDS_DELETE_FAN_QUESTION}));
}

}  // namespace
}  // namespace galv::test
