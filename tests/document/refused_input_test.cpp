// Values that would reach the solver as infinities, NaN or a curve without slope are refused
// where they are typed: a cell, a dialog or the curve editor's grid. Each refusal raises the
// engine's error with its message and changes nothing; each used to be stored. The fan data
// dialog and the curve editor tell the refusal themselves, after words that say the fan (its
// curve) was not changed, and show again what was typed, to be mended or cancelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "document/branch_area.h"
#include "document/fan_area.h"
#include "document/fan_curve_area.h"
#include "document/fan_document_strings.h"
#include "document/junction_area.h"
#include "document/model_tables.h"
#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_curve_editor.h"
#include "fantables/fan_curve_strings.h"
#include "fantables/fan_placement_dialog_data.h"
#include "modeldb/branch_data_dialog_data.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/fan_result_strings.h"
#include "modeldb/junction_data_set.h"
#include "platform/dao/dao_exception.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "platform/text/number_text.h"
#include "tests/document/fan_document_fixture.h"
#include "tests/support/model_snapshot.h"
#include "tests/document/scoped_answers.h"
#include "tests/document/user_edits.h"

namespace galv::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

class RefusedInputTest : public FanDocumentTest {
 protected:
  void SetUp() override {
    FanDocumentTest::SetUp();
    branch_ = AddNamedBranch(doc_, 1, 2, "with fan");
    fan_ = AddFanInDialog(doc_, branch_, [](FanDataDialogData& d) { d.fanPressure = 1.5; });
    ASSERT_GT(DrawFanCurve(doc_, fan_, {{"10", "2", "70", "", ""}, {"20", "1", "70", "", ""}}, "c"),
              0);
    other_ = AddNamedBranch(doc_, 2, 3, "with fixed quantity");
    fixedQ_ = AddFixedQInDialog(doc_, other_, [](FixedQDialogData& d) { d.fixedQuantity = 5; });
  }

  std::int32_t branch_ = 0, fan_ = 0, other_ = 0, fixedQ_ = 0;
};

// The dialog confirmed as a user confirms it: `type` on its values, then its answer (OK). When
// the refusal shows it again, `typed` says whether it shows what was typed, and it is cancelled.
// Whether the dialog was shown again with what was typed.
template <class Data>
bool ConfirmAndCancelWhenShownAgain(unsigned dialogId, const std::function<int(Data&)>& type,
                                    const std::function<bool(const Data&)>& typed,
                                    const std::function<void()>& open) {
  int shown = 0;
  bool keptTyping = false;
  DialogAnswer<Data> answer(dialogId, [&](Data& values) {
    if (++shown == 1) return type(values);
    keptTyping = typed(values);
    return static_cast<int>(IDCANCEL);
  });
  open();
  return shown == 2 && keptTyping;
}

bool EditFanAndCancelWhenShownAgain(CGalvwinDoc& doc, std::int32_t fan,
                                    const std::function<void(FanDataDialogData&)>& type,
                                    const std::function<bool(const FanDataDialogData&)>& typed) {
  return ConfirmAndCancelWhenShownAgain<FanDataDialogSession>(
      IDD_FAN_DATA,
      [&](FanDataDialogSession& session) {
        type(session.fan);
        return static_cast<int>(IDOK);
      },
      [&](const FanDataDialogSession& session) { return typed(session.fan); },
      [&] { doc.Fans().EditFanData(fan); });
}

bool EditCurveAndCancelWhenShownAgain(CGalvwinDoc& doc, std::int32_t fan,
                                      const std::vector<FanCurvePointGrid::Row>& rows) {
  std::vector<FanCurvePointGrid::Row> confirmed;
  return ConfirmAndCancelWhenShownAgain<FanCurveDialogData>(
      IDD_FAN_CURVE,
      [&](FanCurveDialogData& editor) {
        editor.points.rows = rows;
        const bool accepted = AcceptFanCurveEditor(editor);
        confirmed = editor.points.rows;
        return accepted ? static_cast<int>(IDOK) : static_cast<int>(IDCANCEL);
      },
      [&](const FanCurveDialogData& editor) { return editor.points.rows == confirmed; },
      [&] { doc.FanCurves().EditFanCurves(fan); });
}

struct RefusedCase {
  const char* name;
  int code;
  // The engine's reason where it is a text of the program's own (0: the error's own description).
  unsigned reason;
  // The words a dialog tells the refusal after (the fan's branch in them), before the engine's
  // reason; 0 where the refusal is raised to the caller.
  unsigned notChanged;
  // The entry; true when a dialog was shown again with what was typed.
  std::function<bool(CGalvwinDoc&, std::int32_t branch, std::int32_t fan, std::int32_t fixedQ)>
      enter;
};

// The engine's reason for a refusal, as its error gives it.
std::string Reason(const RefusedCase& c) {
  return c.reason != 0 ? LoadResString(c.reason) : DaoErrorDescription(c.code);
}

TEST_F(RefusedInputTest, EveryEntryRefusesWhatTheSolverCannotUseAndChangesNothing) {
  const RefusedCase cases[] = {
      {"fan pressure NaN in the dialog", dao_error::kNumericOverflow, 0, IDS_FAN_NOT_CHANGED,
       [](CGalvwinDoc& doc, std::int32_t, std::int32_t fan, std::int32_t) {
         return EditFanAndCancelWhenShownAgain(
             doc, fan, [](FanDataDialogData& d) { d.fanPressure = kNaN; },
             [](const FanDataDialogData& d) { return std::isnan(d.fanPressure); });
       }},
      {"no fan in parallel in the dialog", dao_error::kInvalidArgument,
       IDS_FANS_IN_PARALLEL_BELOW_ONE, IDS_FAN_NOT_CHANGED,
       [](CGalvwinDoc& doc, std::int32_t, std::int32_t fan, std::int32_t) {
         return EditFanAndCancelWhenShownAgain(
             doc, fan, [](FanDataDialogData& d) { d.fansInParallel = 0; },
             [](const FanDataDialogData& d) { return d.fansInParallel == 0; });
       }},
      {"no fan in parallel in a cell", dao_error::kInvalidArgument, IDS_FANS_IN_PARALLEL_BELOW_ONE,
       0,
       [](CGalvwinDoc& doc, std::int32_t, std::int32_t fan, std::int32_t) {
         doc.Tables().GetFanInputDataSet()->SetCellText("Fans in Parallel", fan, "0");
         return false;
       }},
      {"fan pressure typed inf", dao_error::kNumericOverflow, 0, 0,
       [](CGalvwinDoc& doc, std::int32_t, std::int32_t fan, std::int32_t) {
         doc.Tables().GetFanInputDataSet()->SetCellText("Fan Pressure", fan, "inf");
         return false;
       }},
      {"fixed quantity infinite in the dialog", dao_error::kNumericOverflow, 0, 0,
       [](CGalvwinDoc& doc, std::int32_t, std::int32_t, std::int32_t fixedQ) {
         EditFixedQInDialog(doc, fixedQ, [](FixedQDialogData& d) { d.fixedQuantity = kInfinity; });
         return false;
       }},
      {"fixed quantity typed 1e999", dao_error::kNumericOverflow, 0, 0,
       [](CGalvwinDoc& doc, std::int32_t, std::int32_t, std::int32_t fixedQ) {
         doc.Tables().GetFixedQDataSet()->SetCellText("Fixed Quantity", fixedQ, "1e999");
         return false;
       }},
      {"resistance typed nan", dao_error::kNumericOverflow, 0, 0,
       [](CGalvwinDoc& doc, std::int32_t branch, std::int32_t, std::int32_t) {
         doc.Branches().SetBranchCellText("Resistance", branch, "nan");
         return false;
       }},
      {"resistance infinite in the branch dialog", dao_error::kNumericOverflow, 0, 0,
       [](CGalvwinDoc& doc, std::int32_t branch, std::int32_t, std::int32_t) {
         CBranchInputDataSet& branches = *doc.Tables().GetBranchInputDataSet();
         CBranchDataDlgData dialog;
         branches.FillDialog(branch, dialog);
         dialog.resistance = kInfinity;
         branches.UpdateFromDialog(branch, dialog, doc.GetUnits(), nullptr);
         return false;
       }},
      {"two curve points of one quantity", dao_error::kInvalidArgument, IDS_DUPLICATE_QUANTITY,
       IDS_FAN_CURVE_NOT_CHANGED,
       [](CGalvwinDoc& doc, std::int32_t, std::int32_t fan, std::int32_t) {
         return EditCurveAndCancelWhenShownAgain(
             doc, fan, {{"10", "2", "70", "", ""}, {"10.00", "1", "70", "", ""}});
       }},
      {"a curve point typed nan", dao_error::kNumericOverflow, 0, IDS_FAN_CURVE_NOT_CHANGED,
       [](CGalvwinDoc& doc, std::int32_t, std::int32_t fan, std::int32_t) {
         return EditCurveAndCancelWhenShownAgain(
             doc, fan, {{"10", "2", "70", "", ""}, {"20", "nan", "70", "", ""}});
       }},
      {"a junction number beyond 32 bits", dao_error::kNumericOverflow, 0, 0,
       [](CGalvwinDoc& doc, std::int32_t, std::int32_t, std::int32_t) {
         doc.Junctions().SetJunctionCellText("Junction Number", 1, "99999999999");
         return false;
       }},
      {"a junction coordinate typed -inf", dao_error::kNumericOverflow, 0, 0,
       [](CGalvwinDoc& doc, std::int32_t, std::int32_t, std::int32_t) {
         doc.Junctions().SetJunctionCellText("X Coord", 1, "-inf");
         return false;
       }},
  };
  const TablesText before = SnapshotModel(*doc_.GetDatabase());
  const int actions = Stacks().GetUndoCount();
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    host_.messages.clear();
    int code = 0;
    bool shownAgain = false;
    try {
      shownAgain = c.enter(doc_, branch_, fan_, fixedQ_);
    } catch (const CDaoException& e) {
      code = e.GetErrorCode();
      EXPECT_EQ(e.GetErrorMessage(), Reason(c));
    }
    if (c.notChanged == 0) {
      EXPECT_EQ(code, c.code);
      EXPECT_FALSE(shownAgain);
    } else {
      // The dialog tells the refusal: what was not changed, then the engine's reason.
      EXPECT_EQ(code, 0);
      ASSERT_EQ(host_.messages.size(), 1u);
      const std::string& told = host_.messages[0].text;
      const std::string notChanged =
          FormatString2(LoadResString(c.notChanged), FormatInt(1), FormatInt(2));
      EXPECT_EQ(told.rfind(notChanged, 0), 0u) << told;
      EXPECT_NE(told.find(Reason(c), notChanged.size()), std::string::npos) << told;
      EXPECT_TRUE(shownAgain);
    }
    EXPECT_EQ(DescribeDifferences(before, SnapshotModel(*doc_.GetDatabase())), "");
    EXPECT_EQ(Stacks().GetUndoCount(), actions);
    EXPECT_EQ(doc_.GetChangeSet().BatchDepth(), 0);
    EXPECT_EQ(doc_.Tables().GetFanInputDataSet()->GetEditMode(), dbEditNone);
    EXPECT_EQ(doc_.Tables().GetFixedQDataSet()->GetEditMode(), dbEditNone);
    EXPECT_EQ(doc_.Tables().GetBranchInputDataSet()->GetEditMode(), dbEditNone);
    EXPECT_EQ(doc_.Tables().GetJunctionDataSet()->GetEditMode(), dbEditNone);
  }
}

}  // namespace
}  // namespace galv::test
