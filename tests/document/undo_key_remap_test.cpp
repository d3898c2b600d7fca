// Rows that an undo or redo re-creates get new keys; every action on both stacks must then find
// them under the new key. Each test used to lose the row (or act on a row that is gone), since
// only the replayed action learnt the new key.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "document/branch_area.h"
#include "document/fan_area.h"
#include "document/model_tables.h"
#include "platform/text/number_text.h"
#include "tests/document/fan_document_fixture.h"
#include "tests/document/user_edits.h"
#include "tests/support/file_faults.h"
#include "tests/support/model_snapshot.h"
#include "tests/support/sql_query.h"

namespace galv::test {
namespace {

class UndoKeyRemapTest : public FanDocumentTest {
 protected:
  void UndoTimes(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(doc_.UndoLast());
  }
  void RedoTimes(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(doc_.RedoLast());
  }
  std::string Fans() {
    return Scalar("SELECT group_concat(BranchID || ':' || [Fan Pressure], ',') FROM FanData");
  }
  std::string FixedQs() {
    return Scalar("SELECT group_concat(BranchID || ':' || [Fixed Quantity], ',') FROM FixedQData");
  }
};

// Used to: the redo re-created the fan, and the redo of its edit missed it (the edit was gone).
TEST_F(UndoKeyRemapTest, AnEditOfAFanIsRedoneOnTheFanItsAdditionReCreated) {
  const std::int32_t branch = AddBranch(1, 2);
  const std::int32_t fan = AddFanInDialog(doc_, branch);
  ASSERT_TRUE(EditFanInDialog(doc_, fan, [](FanDataDialogData& d) { d.fanPressure = 0.75; }));
  UndoTimes(2);
  EXPECT_EQ(Fans(), "");
  RedoTimes(2);
  EXPECT_EQ(Fans(), FormatInt(branch) + ":0.75");
  UndoTimes(1);
  EXPECT_EQ(Fans(), FormatInt(branch) + ":0.0");
}

// Used to: undoing the addition missed the fan its deletion's undo brought back, which stayed
// with its branch flag set.
TEST_F(UndoKeyRemapTest, UndoingTheAdditionOfADeletedAndRestoredFanRemovesIt) {
  const std::int32_t branch = AddBranch(1, 2);
  const std::int32_t fan = AddFanInDialog(doc_, branch);
  ASSERT_TRUE(doc_.Fans().DeleteFan(fan));
  UndoTimes(2);
  EXPECT_EQ(Fans(), "");
  EXPECT_EQ(Flag(branch), 0);
  RedoTimes(2);
  EXPECT_EQ(Fans(), "");
  EXPECT_EQ(Flag(branch), 0);
}

// Used to: the same two faults with fixed quantities.
TEST_F(UndoKeyRemapTest, FixedQuantitiesReCreatedByUndoOrRedoAreFoundByTheOtherActions) {
  const std::int32_t branch = AddBranch(1, 2);
  const std::int32_t id = AddFixedQInDialog(doc_, branch, [](FixedQDialogData& d) {
    d.fixedQuantity = 12.5;
    d.irOption = 1;
  });
  ASSERT_TRUE(EditFixedQInDialog(doc_, id, [](FixedQDialogData& d) { d.fixedQuantity = 20; }));
  ASSERT_TRUE(doc_.Fans().DeleteFixedQ(id));
  UndoTimes(3);
  EXPECT_EQ(FixedQs(), "");
  EXPECT_EQ(Flag(branch), 0);
  RedoTimes(2);
  EXPECT_EQ(FixedQs(), FormatInt(branch) + ":20.0");
  EXPECT_EQ(Flag(branch), kFixedQBits);
  RedoTimes(1);
  EXPECT_EQ(FixedQs(), "");
  EXPECT_EQ(Flag(branch), 0);
}

// Used to: after the addition's redo, the redo of the move missed the fan, which stayed on the
// first branch.
TEST_F(UndoKeyRemapTest, AMoveIsRedoneOnTheFanItsAdditionReCreated) {
  const std::int32_t first = AddBranch(1, 2);
  const std::int32_t second = AddBranch(2, 3);
  AddFanInDialog(doc_, first);
  ASSERT_TRUE(doc_.Fans().MoveFanToBranch(Atol(Scalar("SELECT FanID FROM FanData")), second));
  UndoTimes(2);
  RedoTimes(2);
  EXPECT_EQ(Fans(), FormatInt(second) + ":0.0");
  EXPECT_EQ(Flag(first), 0);
  EXPECT_EQ(Flag(second), BRANCH_FLAG_FAN);
}

// Used to: undoing the move sent the fan to the deleted branch's old key, a branch that no longer
// exists, since the logged branch key kept the old value.
TEST_F(UndoKeyRemapTest, ALoggedBranchKeyFollowsTheBranchItsDeletionsUndoReCreated) {
  const std::int32_t first = AddBranch(1, 2);
  const std::int32_t second = AddNamedBranch(doc_, 2, 3, "second");
  const std::int32_t fan = AddFanInDialog(doc_, first);
  ASSERT_TRUE(doc_.Fans().MoveFanToBranch(fan, second));
  ASSERT_TRUE(doc_.Fans().MoveFanToBranch(fan, first));
  ASSERT_TRUE(doc_.Branches().DeleteBranch(second));
  UndoTimes(2);  // the deletion, then the move back
  const std::int32_t restored =
      Atol(Scalar("SELECT BranchID FROM BranchData WHERE "
                  "Description = 'second'"));
  ASSERT_NE(restored, second);
  EXPECT_EQ(Fans(), FormatInt(restored) + ":0.0");
  EXPECT_EQ(Flag(restored), BRANCH_FLAG_FAN);
  EXPECT_EQ(Flag(first), 0);
}

// Used to: the curve re-created by undoing its deletion was missed by the undo of its edit and
// of its addition, which left the edited curve in place.
TEST_F(UndoKeyRemapTest, ACurveReCreatedByUndoIsFoundByTheEarlierCurveActions) {
  const std::int32_t fan = PlaceFan(AddBranch(1, 2));
  ASSERT_GT(DrawFanCurve(doc_, fan, {{"10", "2.5", "70", "", "a"}, {"20", "1.5", "75", "", "b"}},
                         "Drawn"),
            0);
  ASSERT_TRUE(EditFanCurve(doc_, fan, [](FanCurveDialogData& editor) {
    editor.points.rows = {{"5", "3", "60", "", "c"}, {"30", "1", "70", "", "d"}};
  }));
  ASSERT_TRUE(RemoveFanCurve(doc_, fan));
  UndoTimes(2);  // the curve comes back edited, then loses its edit
  const std::int32_t curve = doc_.Tables().GetFanInputDataSet()->GetFanCurveID(fan);
  ASSERT_GT(curve, 0);
  EXPECT_EQ(CurvePoints(curve), "10@2.5/70 20@1.5/75");
  UndoTimes(2);  // a curve drawn for a fan without one: its points, then the curve made
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FanCurveData"), "0");
  EXPECT_EQ(doc_.Tables().GetFanInputDataSet()->GetFanCurveID(fan), -1);
  RedoTimes(4);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM FanCurveData"), "0");
  UndoTimes(1);
  EXPECT_EQ(CurvePoints(doc_.Tables().GetFanInputDataSet()->GetFanCurveID(fan)), "5@3/60 30@1/70");
}

// Both lists as text: every action with its ids, every element with its kind, ids and logged
// columns, the undo list first, the newest last; the replayed action (whose handlers write ids
// and columns of their own) by its name alone.
std::string Lists(CKTRUndoRedo& stacks, const CKTRUndoAction* replayed) {
  std::string text = "undo " + FormatInt(stacks.GetUndoCount()) + ", redo " +
                     FormatInt(stacks.GetRedoCount()) + "\n";
  stacks.ForEachAction([&](CKTRUndoAction& action) {
    if (&action == replayed) {
      text += action.m_strUndoText + " (replayed)\n";
      return;
    }
    text += action.m_strUndoText + " (" + FormatInt(action.m_nID1) + ", " +
            FormatInt(action.m_nID2) + ")\n";
    for (const std::unique_ptr<CKTRElement>& element : action.m_elements) {
      text += "  kind" + FormatInt(element->m_nKind) + " (" + FormatInt(element->m_nID1) + ", " +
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

using KeyMap = std::map<std::string, std::string>;

// The text with every number that is a key of `renamed` replaced by the key it became.
std::string Renamed(const std::string& text, const KeyMap& renamed) {
  static const std::regex number("\\b[0-9]+\\b");
  std::string out;
  std::size_t last = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
       it != std::sregex_iterator(); ++it) {
    out += text.substr(last, static_cast<std::size_t>(it->position()) - last);
    const auto found = renamed.find(it->str());
    out += found != renamed.end() ? found->second : it->str();
    last = static_cast<std::size_t>(it->position() + it->length());
  }
  return out + text.substr(last);
}

// Steps on both lists around deletions and insertions of many rows. The tables count their keys
// from numbers apart (branches from 1001, fans from 5001, fixed quantities from 7001, junctions
// 101 to 110), so that each number in the lists says which row it names.
class ManyRowsRenamedTest : public UndoKeyRemapTest {
 protected:
  void SetUp() override {
    UndoKeyRemapTest::SetUp();
    CDaoDatabase& db = *doc_.GetDatabase();
    for (const auto& [table, start] :
         {std::pair{"BranchData", 1000}, {"FanData", 5000}, {"FixedQData", 7000}}) {
      db.Execute("DELETE FROM sqlite_sequence WHERE name = '" + std::string(table) + "'");
      db.Execute("INSERT INTO sqlite_sequence (name, seq) VALUES ('" + std::string(table) + "', " +
                 FormatInt(start) + ")");
    }
    for (int i = 1; i <= 8; ++i)
      branches_.push_back(AddNamedBranch(doc_, 100 + i, 101 + i, "B" + FormatInt(i)));
    AddFanInDialog(doc_, branches_[1]);
    AddFanInDialog(doc_, branches_[4]);
    fixedQ_ =
        AddFixedQInDialog(doc_, branches_[2], [](FixedQDialogData& d) { d.fixedQuantity = 12.5; });
    ASSERT_EQ(branches_[0], 1001);
    ASSERT_EQ(fixedQ_, 7001);
    Stacks().Clear();
  }

  // Each row's key by what it is: a branch by its description, a fan and a fixed quantity by
  // their branch's.
  std::map<std::string, std::string> Keys() {
    std::map<std::string, std::string> keys;
    CDaoDatabase& db = *doc_.GetDatabase();
    for (const auto& [what, sql] :
         {std::pair{"branch ", "SELECT Description || '=' || BranchID FROM BranchData"},
          {"fan on ",
           "SELECT b.Description || '=' || f.FanID FROM FanData f JOIN BranchData b "
           "ON b.BranchID = f.BranchID"},
          {"fixed quantity on ",
           "SELECT b.Description || '=' || q.FixedQID FROM FixedQData q "
           "JOIN BranchData b ON b.BranchID = q.BranchID"}}) {
      for (const std::string& row : QueryColumn(db, sql)) {
        const std::size_t equals = row.rfind('=');
        keys[what + row.substr(0, equals)] = row.substr(equals + 1);
      }
    }
    return keys;
  }

  // The keys of the rows of `before` that have another now.
  KeyMap Moved(const std::map<std::string, std::string>& before) {
    KeyMap moved;
    for (const auto& [what, key] : Keys())
      if (const auto was = before.find(what); was != before.end() && was->second != key)
        moved[was->second] = key;
    return moved;
  }

  TablesText Model() { return SnapshotModel(*doc_.GetDatabase()); }

  std::vector<std::int32_t> branches_;
  std::int32_t fixedQ_ = 0;
};

// The rows a replay brings back come back under new keys: afterwards the other actions on both
// lists must name exactly what they named before, each old key replaced by the new key of its
// row and nothing else changed, whether the replayed step is an undo of a deletion or a redo of
// an insertion and whether the actions that name the rows are on the undo list or on the redo
// list; an undo that cannot be written leaves both lists as they were; and every step undone and
// redone gives the model it gave before.
TEST_F(ManyRowsRenamedTest, BothListsNameTheRowsAReplayBroughtBackByTheirNewKeys) {
  const TablesText initial = Model();
  ASSERT_GT(doc_.Branches().SetBranchCellText("Resistance", branches_[1], "0.0222"), 0);
  ASSERT_TRUE(doc_.Fans().MoveFanToBranch(Atol(Scalar("SELECT FanID FROM FanData WHERE "
                                                      "BranchID = " +
                                                      FormatInt(branches_[1]))),
                                          branches_[3]));
  ASSERT_TRUE(EditFixedQInDialog(doc_, fixedQ_, [](FixedQDialogData& d) { d.fixedQuantity = 20; }));
  const std::map<std::string, std::string> present = Keys();
  ASSERT_TRUE(
      doc_.Branches().DeleteBranches({branches_[1], branches_[2], branches_[3], branches_[4]}));
  ASSERT_GT(doc_.Branches().SetBranchCellText("Resistance", branches_[6], "0.0777"), 0);
  UndoTimes(1);
  const TablesText deleted = Model();
  const CKTRUndoAction* deletion = Stacks().PeekUndo();
  const std::string whole = Lists(Stacks(), nullptr);
  const std::string lists = Lists(Stacks(), deletion);

  // Under a fault the undo of the deletion is not done, and nothing changes.
  {
    FileSizeLimit nothing(0);
    ASSERT_TRUE(doc_.UndoLast());
  }
  EXPECT_EQ(Lists(Stacks(), nullptr), whole);
  EXPECT_EQ(DescribeDifferences(deleted, Model()), "");
  ASSERT_EQ(host_.messages.size(), 1u);
  host_.messages.clear();

  // Undone: the branches, their fans and fixed quantity are back, each under a new key; redone:
  // gone again, and both lists name the new keys wherever they named the old ones.
  UndoTimes(1);
  const KeyMap renamed = Moved(present);
  EXPECT_EQ(renamed.size(), 7u) << Lists(Stacks(), nullptr);
  RedoTimes(1);
  ASSERT_EQ(Stacks().PeekUndo(), deletion);
  EXPECT_EQ(Lists(Stacks(), deletion), Renamed(lists, renamed));
  EXPECT_EQ(DescribeDifferences(deleted, Model()), "");

  // Three branches inserted and each given a description, every step undone: the redo of the
  // insertion brings them back under new keys, which the descriptions' steps on the redo list
  // then name.
  RedoTimes(1);
  std::vector<std::int32_t> inserted;
  ASSERT_GT(doc_.Branches().InsertBranches(2, 3, &inserted), 0);
  ASSERT_EQ(inserted.size(), 3u);
  for (std::size_t i = 0; i < inserted.size(); ++i)
    ASSERT_GT(doc_.Branches().SetBranchCellText("Description", inserted[i], "N" + FormatInt(i)), 0);
  const TablesText withInserted = Model();
  UndoTimes(4);
  const CKTRUndoAction* insertion = Stacks().PeekRedo();
  const std::string undone = Lists(Stacks(), insertion);
  // The redo walks the insertion forwards: the branches come back in its order, each under the
  // next key.
  const std::string highest = Scalar("SELECT seq FROM sqlite_sequence WHERE name = 'BranchData'");
  RedoTimes(1);
  const std::vector<std::string> back =
      QueryColumn(*doc_.GetDatabase(), "SELECT BranchID FROM BranchData WHERE BranchID > " +
                                           highest + " ORDER BY BranchID");
  ASSERT_EQ(back.size(), inserted.size());
  KeyMap reinserted;
  for (std::size_t i = 0; i < inserted.size(); ++i) reinserted[FormatInt(inserted[i])] = back[i];
  UndoTimes(1);
  ASSERT_EQ(Stacks().PeekRedo(), insertion);
  EXPECT_EQ(Lists(Stacks(), insertion), Renamed(undone, reinserted));
  RedoTimes(4);
  EXPECT_EQ(DescribeDifferences(withInserted, Model()), "");

  // All the way back and forward again, every step on the rows it named.
  while (doc_.UndoLast()) {
  }
  EXPECT_EQ(DescribeDifferences(initial, Model()), "");
  while (doc_.RedoLast()) {
  }
  EXPECT_EQ(DescribeDifferences(withInserted, Model()), "");
  EXPECT_TRUE(host_.messages.empty()) << host_.messages[0].text;
}

}  // namespace
}  // namespace galv::test
