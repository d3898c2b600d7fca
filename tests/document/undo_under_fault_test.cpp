// Undo and Redo when the model cannot be written (a file-size limit of nothing, as a full disk):
// the step is not done, one message says which, and the model and both undo lists stay exactly as
// they were; once there is room the same command does the step, and the history goes on as if
// the failure had never been.
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/document_strings.h"
#include "document/settings_names.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "platform/text/number_text.h"
#include "tests/document/network_edit_fixture.h"
#include "tests/document/user_edits.h"
#include "tests/support/file_faults.h"
#include "tests/support/model_snapshot.h"

namespace galv::test {
namespace {

// The newer of the two steps the user takes (the older one types 0.0888 into the first branch's
// resistance).
enum class Step {
  kTypedValue,  // 0.0555 typed into the second branch's resistance
  kDeletion,    // the second branch deleted with its fan: its undo re-creates both under new keys
  kAddition,    // a branch drawn: its redo re-creates it under a new key
};

struct FailedReplayCase {
  const char* name;
  Step newer;
  // The newer step undone first, then Redo fails; else Undo fails.
  bool redo;
  // The failed step's menu text.
  unsigned action;
};

const FailedReplayCase kFailedReplays[] = {
    {"UndoOfATypedValue", Step::kTypedValue, false, IDS_UNDO_CHANGE_BRANCH},
    {"RedoOfATypedValue", Step::kTypedValue, true, IDS_UNDO_CHANGE_BRANCH},
    {"UndoOfADeletionThatReCreatesTheBranchAndItsFan", Step::kDeletion, false,
     IDS_UNDO_DELETE_BRANCH},
    {"RedoOfAnAdditionThatReCreatesTheBranch", Step::kAddition, true, IDS_UNDO_ADD_BRANCH},
};

// Both lists as text: every action with its texts and ids, every element with its ids and logged
// columns, the undo list first, the newest last.
std::string HistoryText(CKTRUndoRedo& stacks) {
  std::string text = "undo " + FormatInt(stacks.GetUndoCount()) + ", redo " +
                     FormatInt(stacks.GetRedoCount()) + "\n";
  stacks.ForEachAction([&](CKTRUndoAction& action) {
    text += action.m_strUndoText + " (" + FormatInt(action.m_nID1) + ", " +
            FormatInt(action.m_nID2) + ")\n";
    for (const std::unique_ptr<CKTRElement>& element : action.m_elements) {
      text += "  " + FormatInt(element->m_nKind) + " (" + FormatInt(element->m_nID1) + ", " +
              FormatInt(element->m_nID2) + ")";
      for (std::size_t i = 0; i < element->names.size(); ++i)
        text += " " + element->names[i] + "=" +
                (i < element->oldValues.size() ? element->oldValues[i] : "") + ">" +
                (i < element->newValues.size() ? element->newValues[i] : "");
      text += "\n";
    }
  });
  return text;
}

class FailedReplayTest : public NetworkEditTest,
                         public ::testing::WithParamInterface<FailedReplayCase> {
 protected:
  void SetUp() override {
    NetworkEditTest::SetUp();
    PlaceJunction(1, 0, 0, 0);
    PlaceJunction(2, 10, 0, 0);
    PlaceJunction(3, 20, 0, 0);
    first_ = AddBranch(1, 2);
    second_ = AddBranch(2, 3, BRANCH_FLAG_FAN);
    PlaceFan(second_);
    // The setting a drawn branch reads (added when missing), there from the start: the history
    // does not hold it.
    int autoLength = 1;
    doc_.GetMiscInt(settings::kEnableAutoLength, autoLength, true);
    doc_.SetModifiedFlag(false);
    ForgetHostRecords();
  }
  TablesText Model() { return SnapshotModel(*doc_.GetDatabase()); }
  void TakeNewerStep(Step step) {
    switch (step) {
      case Step::kTypedValue:
        ASSERT_GT(doc_.Branches().SetBranchCellText("Resistance", second_, "0.0555"), 0);
        break;
      case Step::kDeletion: ASSERT_TRUE(doc_.Branches().DeleteBranch(second_)); break;
      case Step::kAddition: ASSERT_GT(AddNamedBranch(doc_, 3, 1, "Drawn"), 0); break;
    }
  }
  bool Replay(bool redo) { return redo ? doc_.RedoLast() : doc_.UndoLast(); }

  std::int32_t first_ = 0;
  std::int32_t second_ = 0;
};

// Used to: the step that could not be written moved to the other list all the same (Undo: undo
// 1, redo 1), with the keys of the rows its rollback took away written into every action, and the
// message said only the engine's "disk I/O error"; once there was room Undo took back the older
// step, and the newer one was never undone.
TEST_P(FailedReplayTest, LeavesTheModelAndBothListsAsTheyWereAndIsDoneOnceThereIsRoom) {
  const FailedReplayCase& c = GetParam();
  const TablesText initial = Model();
  ASSERT_GT(doc_.Branches().SetBranchCellText("Resistance", first_, "0.0888"), 0);
  const TablesText afterOlder = Model();
  TakeNewerStep(c.newer);
  const TablesText afterNewer = Model();
  ASSERT_EQ(Stacks().GetUndoCount(), 2);
  if (c.redo) {
    ASSERT_TRUE(doc_.UndoLast());
  }
  const TablesText before = Model();
  const std::string history = HistoryText(Stacks());
  const bool modified = doc_.IsModified();
  ForgetHostRecords();
  ClearEvents();

  {
    FileSizeLimit nothing(0);
    EXPECT_TRUE(Replay(c.redo));
  }
  EXPECT_EQ(Stacks().m_nMode, UNDO_MODE_IDLE);
  EXPECT_EQ(HistoryText(Stacks()), history);
  EXPECT_EQ(DescribeDifferences(before, Model()), "");
  EXPECT_EQ(doc_.IsModified(), modified);
  ASSERT_EQ(host_.messages.size(), 1u);
  const std::string step = LoadResString(c.redo ? IDS_REDO_FORMAT : IDS_UNDO_FORMAT);
  const std::string lead =
      FormatString1(LoadResString(IDS_STEP_NOT_DONE), FormatString1(step, LoadResString(c.action)));
  EXPECT_EQ(host_.messages[0].text.rfind(lead + "\n\n", 0), 0u) << host_.messages[0].text;
  EXPECT_NE(host_.messages[0].text.find("disk I/O error"), std::string::npos);

  // Room again: the same command does the step, and the rest of the history follows it.
  ForgetHostRecords();
  ASSERT_TRUE(Replay(c.redo));
  EXPECT_EQ(DescribeDifferences(c.redo ? afterNewer : afterOlder, Model()), "");
  while (doc_.UndoLast()) {
  }
  EXPECT_EQ(DescribeDifferences(initial, Model()), "");
  while (doc_.RedoLast()) {
  }
  EXPECT_EQ(DescribeDifferences(afterNewer, Model()), "");
  EXPECT_EQ(Stacks().GetUndoCount(), 2);
  EXPECT_TRUE(host_.messages.empty()) << host_.messages[0].text;
}

void PrintTo(const FailedReplayCase& c, std::ostream* out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(EachStep, FailedReplayTest, ::testing::ValuesIn(kFailedReplays),
                         [](const ::testing::TestParamInfo<FailedReplayCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace galv::test
