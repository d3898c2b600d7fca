// Values that would reach the solver as infinities, NaN or a curve without slope are refused
// where they are typed: a cell, a dialog or the curve editor's grid. Each refusal raises the
// engine's error with its message and changes nothing; each used to be stored.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "document/branch_area.h"
#include "document/junction_area.h"
#include "document/model_tables.h"
#include "modeldb/branch_data_dialog_data.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/junction_data_set.h"
#include "tests/document/fan_document_fixture.h"
#include "tests/support/model_snapshot.h"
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

struct RefusedCase {
  const char* name;
  int code;
  std::function<void(CGalvwinDoc&, std::int32_t branch, std::int32_t fan, std::int32_t fixedQ)>
      enter;
};

TEST_F(RefusedInputTest, EveryEntryRefusesWhatTheSolverCannotUseAndChangesNothing) {
  const RefusedCase cases[] = {
      {"fan pressure NaN in the dialog", dao_error::kNumericOverflow,
       [](CGalvwinDoc& doc, std::int32_t, std::int32_t fan, std::int32_t) {
         EditFanInDialog(doc, fan, [](FanDataDialogData& d) { d.fanPressure = kNaN; });
       }},
      {"no fan in parallel in the dialog", dao_error::kInvalidArgument,
       [](CGalvwinDoc& doc, std::int32_t, std::int32_t fan, std::int32_t) {
         EditFanInDialog(doc, fan, [](FanDataDialogData& d) { d.fansInParallel = 0; });
       }},
      {"no fan in parallel in a cell", dao_error::kInvalidArgument,
       [](CGalvwinDoc& doc, std::int32_t, std::int32_t fan, std::int32_t) {
         doc.Tables().GetFanInputDataSet()->SetCellText("Fans in Parallel", fan, "0");
       }},
      {"fan pressure typed inf", dao_error::kNumericOverflow,
       [](CGalvwinDoc& doc, std::int32_t, std::int32_t fan, std::int32_t) {
         doc.Tables().GetFanInputDataSet()->SetCellText("Fan Pressure", fan, "inf");
       }},
      {"fixed quantity infinite in the dialog", dao_error::kNumericOverflow,
       [](CGalvwinDoc& doc, std::int32_t, std::int32_t, std::int32_t fixedQ) {
         EditFixedQInDialog(doc, fixedQ, [](FixedQDialogData& d) { d.fixedQuantity = kInfinity; });
       }},
      {"fixed quantity typed 1e999", dao_error::kNumericOverflow,
       [](CGalvwinDoc& doc, std::int32_t, std::int32_t, std::int32_t fixedQ) {
         doc.Tables().GetFixedQDataSet()->SetCellText("Fixed Quantity", fixedQ, "1e999");
       }},
      {"resistance typed nan", dao_error::kNumericOverflow,
       [](CGalvwinDoc& doc, std::int32_t branch, std::int32_t, std::int32_t) {
         doc.Branches().SetBranchCellText("Resistance", branch, "nan");
       }},
      {"resistance infinite in the branch dialog", dao_error::kNumericOverflow,
       [](CGalvwinDoc& doc, std::int32_t branch, std::int32_t, std::int32_t) {
         CBranchInputDataSet& branches = *doc.Tables().GetBranchInputDataSet();
         CBranchDataDlgData dialog;
         branches.FillDialog(branch, dialog);
         dialog.resistance = kInfinity;
         branches.UpdateFromDialog(branch, dialog, doc.GetUnits(), nullptr);
       }},
      {"two curve points of one quantity", dao_error::kInvalidArgument,
       [](CGalvwinDoc& doc, std::int32_t, std::int32_t fan, std::int32_t) {
         EditFanCurve(doc, fan, [](FanCurveDialogData& editor) {
           editor.points.rows = {{"10", "2", "70", "", ""}, {"10.00", "1", "70", "", ""}};
         });
       }},
      {"a curve point typed nan", dao_error::kNumericOverflow,
       [](CGalvwinDoc& doc, std::int32_t, std::int32_t fan, std::int32_t) {
         EditFanCurve(doc, fan, [](FanCurveDialogData& editor) {
           editor.points.rows = {{"10", "2", "70", "", ""}, {"20", "nan", "70", "", ""}};
         });
       }},
      {"a junction number beyond 32 bits", dao_error::kNumericOverflow,
       [](CGalvwinDoc& doc, std::int32_t, std::int32_t, std::int32_t) {
         doc.Junctions().SetJunctionCellText("Junction Number", 1, "99999999999");
       }},
      {"a junction coordinate typed -inf", dao_error::kNumericOverflow,
       [](CGalvwinDoc& doc, std::int32_t, std::int32_t, std::int32_t) {
         doc.Junctions().SetJunctionCellText("X Coord", 1, "-inf");
       }},
  };
  const TablesText before = SnapshotModel(*doc_.GetDatabase());
  const int actions = Stacks().GetUndoCount();
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    int code = 0;
    try {
      c.enter(doc_, branch_, fan_, fixedQ_);
    } catch (const CDaoException& e) {
      code = e.GetErrorCode();
      EXPECT_FALSE(e.GetErrorMessage().empty());
    }
    EXPECT_EQ(code, c.code);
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
