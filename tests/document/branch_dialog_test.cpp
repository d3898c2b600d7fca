// The branch data dialog through the document: what it is filled with, what OK stores as one
// undo action, and the junction through which the branch opens to the atmosphere.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/model_dialog_data.h"
#include "document/model_tables.h"
#include "document/settings_names.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/group_data_set.h"
#include "modeldb/junction_data_set.h"
#include "platform/dao/fault_reports.h"
#include "platform/text/number_text.h"
#include "tests/support/file_faults.h"
#include "tests/document/network_edit_fixture.h"

namespace galv::test {
namespace {

class BranchDialogTest : public NetworkEditTest {
 protected:
  // A branch whose dialog the test answers with change(dialog).
  bool Edit(int branch, const std::function<void(CBranchDataDlgData&)>& change) {
    host_.ExpectDialog<CBranchDataDlgData>(IDD_BRANCH_DATA, [change](CBranchDataDlgData& d) {
      change(d);
      return IDOK;
    });
    return doc_.Branches().EditBranchData(branch);
  }
  void SetInAtmosphere(int junction, bool value) {
    doc_.Tables().GetJunctionDataSet()->SetInAtmosphere(junction, value);
  }
  std::string InAtmosphere(int junction) { return JunctionValue(junction, "In Atmosphere"); }
};

TEST_F(BranchDialogTest, ACancelledDialogLeavesTheBranchAsItWas) {
  PlaceJunction(1, 0, 0, 0);
  PlaceJunction(2, 3, 4, 12);
  const int branch = doc_.Branches().AddBranch(1, 2);
  doc_.GetDatabase()->Execute(
      "INSERT INTO GroupData (GroupID, [Group Number], [Group Name], [Default ZCoord]) VALUES "
      "(3, 2, 'Main', -12.75)");
  doc_.Tables().GetGroupDataSet()->Requery();
  ClearEvents();
  const int undoCount = UndoCount();
  host_.ExpectDialog<CBranchDataDlgData>(IDD_BRANCH_DATA, [&](CBranchDataDlgData& d) {
    EXPECT_EQ(d.branchID, branch);
    EXPECT_EQ(d.from, 1);
    EXPECT_EQ(d.length, 13.0);
    EXPECT_EQ(d.groupDefaultZTexts, (std::vector<std::string>{"0.0", "-12.8"}));
    d.description = "not stored";
    d.to = 5;
    return IDCANCEL;
  });
  EXPECT_FALSE(doc_.Branches().EditBranchData(branch));
  EXPECT_EQ(Ends(branch), "1-2");
  EXPECT_EQ(BranchValue(branch, "Description"), "");
  EXPECT_EQ(UndoCount(), undoCount);
  EXPECT_TRUE(view_.events.empty());
  // The entry mode the dialog took was missing: it is stored with the dialog's own value as the
  // dialog opens, also when it is cancelled.
  EXPECT_EQ(Scalar("SELECT [Item Value] FROM MiscData WHERE [Item Name] = 'TTEntryMode'"), "0");
  EXPECT_FALSE(
      doc_.Branches().EditBranchData(99999));  // no dialog for a branch that does not exist
}

TEST_F(BranchDialogTest, OkStoresTheValuesAndMovesTheEndsAsOneUndoAction) {
  PlaceJunction(1, 0, 0, 0);
  PlaceJunction(2, 3, 4, 12);
  PlaceJunction(3, 0, 0, 20);
  const int branch = doc_.Branches().AddBranch(1, 2);
  const std::int32_t fan = PlaceFan(branch);
  doc_.Tables().GetFanInputDataSet()->MoveToBranch(fan, branch, 1, 2, nullptr);
  const int undoCount = UndoCount();
  EXPECT_TRUE(Edit(branch, [](CBranchDataDlgData& d) {
    d.description = "Return airway";
    d.to = 3;
  }));
  EXPECT_EQ(Ends(branch), "1-3");
  EXPECT_EQ(BranchValue(branch, "Description"), "Return airway");
  EXPECT_EQ(BranchValue(branch, "Length"), "20.0");
  EXPECT_EQ(Attached(2), -1);
  EXPECT_EQ(Attached(3), 1);
  EXPECT_EQ(Scalar("SELECT [From] || '-' || [To] FROM FanData"), "1-3");
  EXPECT_EQ(UndoCount(), undoCount + 1);

  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Ends(branch), "1-2");
  EXPECT_EQ(BranchValue(branch, "Description"), "");
  EXPECT_EQ(BranchValue(branch, "Length"), "13.0");
  EXPECT_EQ(Attached(2), 1);
  EXPECT_EQ(Attached(3), 0);
  EXPECT_EQ(Scalar("SELECT [From] || '-' || [To] FROM FanData"), "1-2");
  // Confirmed without a change: nothing recorded.
  EXPECT_FALSE(Edit(branch, [](CBranchDataDlgData&) {}));
  EXPECT_EQ(UndoCount(), undoCount);
}

// Used to: values confirmed while the model could not be written were lost with the dialog
// (once a message named them, the dialog was gone all the same).
TEST_F(BranchDialogTest, OkTheModelCannotWriteShowsTheDialogAgainUntilItIsStored) {
  PlaceJunction(1, 0, 0, 0);
  PlaceJunction(2, 3, 4, 12);
  PlaceJunction(3, 0, 0, 20);
  const int branch = doc_.Branches().AddBranch(1, 2);
  const int undoCount = UndoCount();
  std::optional<FileSizeLimit> nothing;
  host_.ExpectDialog<CBranchDataDlgData>(IDD_BRANCH_DATA, [&](CBranchDataDlgData& d) {
    d.description = "Return airway";
    d.to = 3;
    nothing.emplace(0);
    return IDOK;
  });
  host_.ExpectDialog<CBranchDataDlgData>(IDD_BRANCH_DATA, [&](CBranchDataDlgData& d) {
    // What was typed.
    EXPECT_EQ(d.description, "Return airway");
    EXPECT_EQ(d.to, 3);
    nothing.reset();
    return IDOK;
  });
  {
    // The command, as a menu runs it: one action of the user's.
    FaultReportAction command;
    EXPECT_TRUE(doc_.Branches().EditBranchData(branch));
  }
  ASSERT_EQ(host_.messages.size(), 1u);
  const std::string& message = host_.messages[0].text;
  EXPECT_EQ(message.rfind("Branch " + FormatInt(branch) +
                              " (junctions 1 to 2) was not changed to To 3, Description Return "
                              "airway",
                          0),
            0u)
      << message;
  EXPECT_NE(message.find("disk I/O error"), std::string::npos) << message;
  EXPECT_EQ(Ends(branch), "1-3");
  EXPECT_EQ(BranchValue(branch, "Description"), "Return airway");
  EXPECT_EQ(Attached(2), -1);
  EXPECT_EQ(Attached(3), 1);
  EXPECT_EQ(UndoCount(), undoCount + 1);
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(Ends(branch), "1-2");
}

// The in-atmosphere flag is the junction's, and the dialog's choice sets it at both ends on every
// OK: open, the branch's dead end (or its less used end) opens and the other end closes; not open,
// both ends close, also a junction that another branch uses.
TEST_F(BranchDialogTest, EveryOkSetsBothEndsFromTheBranchsChoice) {
  // Two intakes meet the surface at junction 2.
  const int intake = doc_.Branches().AddBranch(1, 2);
  doc_.Branches().AddBranch(3, 2);
  doc_.Branches().AddBranch(1, 4);
  SetInAtmosphere(1, true);
  SetInAtmosphere(2, true);
  doc_.Tables().GetBranchInputDataSet()->SetInAtmosphere(intake, 1);
  // Confirmed open with another value: as many branches at both ends, the To end opens.
  EXPECT_TRUE(Edit(intake, [](CBranchDataDlgData& d) { d.description = "Intake 1"; }));
  EXPECT_EQ(InAtmosphere(2), "1");
  EXPECT_EQ(InAtmosphere(1), "0");
  EXPECT_EQ(BranchValue(intake, "Surface State"), "2");
  // Confirmed closed: both ends close, junction 2 although branch 3-2 ends there too.
  EXPECT_TRUE(Edit(intake, [](CBranchDataDlgData& d) { d.inAtmosphere = 0; }));
  EXPECT_EQ(InAtmosphere(2), "0");
  EXPECT_EQ(InAtmosphere(1), "0");
  EXPECT_EQ(BranchValue(intake, "Surface State"), "0");
}

TEST_F(BranchDialogTest, OpeningABranchOpensItsDeadEndOrItsLessUsedEnd) {
  const struct {
    int from, to;
    std::vector<std::pair<int, int>> others;  // branches sharing the ends
    int open;                                 // the junction opened
    int surfaceState;
  } cases[] = {
      {10, 11, {{11, 12}}, 10, 1},                      // From is a dead end
      {20, 21, {{20, 22}}, 21, 2},                      // To is a dead end
      {30, 31, {{30, 32}, {31, 33}, {31, 34}}, 30, 1},  // From has fewer branches
      {40, 41, {{40, 42}, {40, 43}, {41, 44}}, 41, 2},  // To has fewer
  };
  for (const auto& c : cases) {
    const int branch = doc_.Branches().AddBranch(c.from, c.to);
    for (const auto& [from, to] : c.others) doc_.Branches().AddBranch(from, to);
    EXPECT_TRUE(Edit(branch, [](CBranchDataDlgData& d) { d.inAtmosphere = 1; })) << c.from;
    const int closed = c.open == c.from ? c.to : c.from;
    EXPECT_EQ(InAtmosphere(c.open), "1") << c.from;
    EXPECT_EQ(InAtmosphere(closed), "0") << c.from;
    EXPECT_EQ(BranchValue(branch, "Surface State"), FormatInt(c.surfaceState)) << c.from;
    EXPECT_EQ(BranchValue(branch, "In Atmosphere"), "1") << c.from;
  }
}

TEST_F(BranchDialogTest, TheOpenEndIsUndoneWithTheDialog) {
  // A lone branch: both ends are its own, the To end was open before.
  const int branch = doc_.Branches().AddBranch(50, 51);
  SetInAtmosphere(51, true);
  EXPECT_TRUE(Edit(branch, [](CBranchDataDlgData& d) { d.inAtmosphere = 1; }));
  EXPECT_EQ(InAtmosphere(50), "1");
  EXPECT_EQ(InAtmosphere(51), "0");
  EXPECT_EQ(BranchValue(branch, "Surface State"), "1");
  EXPECT_TRUE(Edit(branch, [](CBranchDataDlgData& d) { d.inAtmosphere = 0; }));
  EXPECT_EQ(InAtmosphere(50), "0");
  EXPECT_EQ(BranchValue(branch, "Surface State"), "0");

  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(InAtmosphere(50), "1");
  EXPECT_EQ(BranchValue(branch, "Surface State"), "1");
  ASSERT_TRUE(doc_.UndoLast());
  EXPECT_EQ(InAtmosphere(50), "0");
  EXPECT_EQ(InAtmosphere(51), "1");
  EXPECT_EQ(BranchValue(branch, "Surface State"), "0");
  EXPECT_EQ(BranchValue(branch, "In Atmosphere"), "0");
}

}  // namespace
}  // namespace galv::test
