// The branch grid's cells: values, choice lists and edits by column name.
#include <gtest/gtest.h>

#include "modeldb/branch_strings.h"
#include "modeldb/modeldb_strings.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/fault_reports.h"
#include "platform/resources/resource_strings.h"
#include "tests/modeldb/branch_test_support.h"

namespace galv::test {
namespace {

// Holds one branch with known values, together with the group and code lists that the cells need
// to turn stored numbers into texts and back.
class BranchCellsTest : public BranchTableTest {
 protected:
  void SetUp() override {
    BranchTableTest::SetUp();
    // Both lists have to be set before the branch is added: the default code 12 of the new branch
    // comes from the code lists.
    set_.SetChoiceLists(SampleGroups());
    set_.SetBranchCodeLists(SampleCodes());
    id_ = Add(1, 2, 1);
    // A rectangular branch with an entered cross-section.
    Write(id_, "[Auto Area] = 0, [Area] = 12, [Perimeter] = 14, [Width] = 4, [Height] = 3");
  }
  // Uses EXPECT because an ASSERT cannot be used in a function that returns a value. When the
  // lookup fails the test goes on with an empty cell.
  CellValue Cell(const char* column) {
    CellValue cell;
    EXPECT_TRUE(set_.GetCellValue(column, id_, cell)) << column;
    return cell;
  }
  // Passes no place for the old junction. The log is added to and not cleared, so several edits
  // through one log build a single list.
  int Logged(const char* column, const std::string& text, FieldValueLists& log) {
    return set_.SetCellTextLogged(column, id_, text, nullptr, 1, &log);
  }

  std::int32_t id_ = 0;
};

// Expected texts are loaded by resource number, so the tests follow the wording of the resources.
std::string Text(unsigned id) { return LoadResString(id); }

struct CellCase {
  // Column assignments appended to a common beginning, so a case needs to name only what differs.
  const char* row;     // the branch's columns
  const char* column;  // the grid column
  std::string text;
  // kEdit can be typed into, kStatic shows a value that cannot be typed, and kReadOnlyEmpty is a
  // blank cell for a column that does not apply to the branch.
  CellKind kind;
};

TEST_F(BranchCellsTest, CellsShowWhatAppliesToTheBranch) {
  // The type, the profile and the entry switches decide the kind. Resistance, for example, is
  // editable for type 0 and blank for type 1, and the rib height of an arched profile is static
  // while it is automatic. A stored number with no list entry, such as code 99 or symbol 255,
  // shows as an empty text but stays editable, so the user can pick a proper one.
  const CellCase cases[] = {
      {"[Type] = 0, [Resistance] = 2.5", "Resistance", "2.5", CellKind::kEdit},
      {"[Type] = 1", "Resistance", "", CellKind::kReadOnlyEmpty},
      {"[Type] = 1, [Quantity] = 12", "Quantity", "12", CellKind::kEdit},
      {"[Type] = 0", "Pressure Drop", "", CellKind::kReadOnlyEmpty},
      {"[Type] = 0, [KFactor] = 0.01", "KFactor", "0.01", CellKind::kEdit},
      {"[Type] = 2", "RPerL", "", CellKind::kReadOnlyEmpty},
      {"[Type] = 3, [Equivelent Length] = 5", "Equivelent Length", "5", CellKind::kEdit},
      {"[Type] = 1", "Equivelent Length", "", CellKind::kReadOnlyEmpty},
      {"[Shock Resistance Entry] = 0, [Shock Resistance] = 0.5", "Shock Resistance", "0.5",
       CellKind::kStatic},
      {"[Shock Resistance Entry] = 1", "Shock Resistance", "0", CellKind::kEdit},
      {"[Airway Profile] = 0", "Diameter", "", CellKind::kReadOnlyEmpty},
      {"[Airway Profile] = 1, [Diameter] = 3", "Diameter", "3", CellKind::kEdit},
      {"[Airway Profile] = 1", "Width", "", CellKind::kReadOnlyEmpty},
      {"[Airway Profile] = 2", "Height", "3", CellKind::kEdit},
      {"[Airway Profile] = 0", "Rib Height", "", CellKind::kReadOnlyEmpty},
      {"[Airway Profile] = 2, [Auto Rib Height] = 1, [Rib Height] = 2", "Rib Height", "2",
       CellKind::kStatic},
      {"[Airway Profile] = 2, [Auto Rib Height] = 0, [Rib Height] = 2", "Rib Height", "2",
       CellKind::kEdit},
      {"[Airway Profile] = 0", "Arch Factor", "", CellKind::kReadOnlyEmpty},
      {"[Airway Profile] = 0", "Auto Rib Height", Text(IDS_CHOICE_ON), CellKind::kStatic},
      {"[Row] = 7", "Row", "7", CellKind::kStatic},
      {"[Calculated Resistance] = 0.125", "Calculated Resistance", "0.125", CellKind::kStatic},
      {"[Type] = 2", "Type", Text(IDS_TYPE_KFACTOR), CellKind::kEdit},
      {"[Branch Code] = 13", "Branch Code", "Code 3", CellKind::kEdit},
      {"[Branch Code] = 99", "Branch Code", "", CellKind::kEdit},
      {"[Symbol] = 255", "Symbol", "", CellKind::kEdit},  // a value outside its list
      {"[Description] = 'Return'", "Description", "Return", CellKind::kEdit},
      {"[GroupID] = 9", "Group Name", "West", CellKind::kEdit},
      {"[GroupID] = -1", "Group Number", "10", CellKind::kEdit},  // shown in the first group
      {"[Flag] = 6", "FQi", Text(IDS_FLAG_FIXED_QUANTITY_IR), CellKind::kStatic},
  };
  for (const CellCase& c : cases) {
    // Each case gets its own branch, so columns written for one case cannot affect the next.
    const std::int32_t id = Add(1, 2, 1);
    // The shared cross-section explains the "3" expected for Height. Auto Area is off so that the
    // cells do not recalculate and store the area.
    Write(id, std::string("[Auto Area] = 0, [Width] = 4, [Height] = 3, ") + c.row);
    CellValue cell;
    ASSERT_TRUE(set_.GetCellValue(c.column, id, cell)) << c.column << " " << c.row;
    EXPECT_EQ(cell.text, c.text) << c.column << " " << c.row;
    EXPECT_EQ(cell.kind, c.kind) << c.column << " " << c.row;
  }
  EXPECT_EQ(Stored(id_, "GroupID"), "-1");  // nothing was stored by showing the cells
}

TEST_F(BranchCellsTest, BranchIdIsReadOnlyAndAnAutoLengthIsDimmed) {
  CellValue id = Cell("Branch ID");
  EXPECT_EQ(id.text, std::to_string(id_));
  EXPECT_EQ(id.kind, CellKind::kStatic);
  // With Auto Length on, the stored length is shown but cannot be typed, and the dimmed mark sets
  // it apart from other static cells.
  Write(id_, "[Auto Length] = 1, [Length] = 52.5");
  CellValue length = Cell("Length");
  EXPECT_EQ(length.text, "52.5");
  EXPECT_EQ(length.kind, CellKind::kStatic);
  EXPECT_TRUE(length.dimmed);
}

// The cells used to show the profile's values while the file kept the old ones (shown 24 and 28,
// saved 1 and 14).
TEST_F(BranchCellsTest, AnAutoAreaIsShownFromTheProfileAndStoredAsShown) {
  Write(id_, "[Auto Area] = 1, [Area] = 1, [Parallel Factor] = 2");
  // Reading this one cell stores both columns: the perimeter is checked in the table before its
  // own cell is asked for. The values are 4 x 3 x 2 = 24 and 2 x (4 + 3) x 2 = 28.
  CellValue area = Cell("Area");
  EXPECT_EQ(area.text, "24");
  EXPECT_EQ(area.kind, CellKind::kStatic);
  EXPECT_EQ(Stored(id_, "Area"), "24.0");
  EXPECT_EQ(Stored(id_, "Perimeter"), "28.0");
  EXPECT_EQ(Cell("Perimeter").text, "28");
  // A profile that gives no cross-section shows "N/A" and stores nothing.
  Write(id_, "[Width] = 0");
  EXPECT_EQ(Cell("Area").text, "N/A");
  EXPECT_EQ(Cell("Area").kind, CellKind::kStatic);
  // The last good area of 24 stays stored when the width of 0 makes the profile unusable.
  EXPECT_EQ(Stored(id_, "Area"), "24.0");
}

// The store is made while a grid paints: a working copy that takes no write must not end the
// paint, and the cell still shows the cross-section.
TEST_F(BranchCellsTest, AnAutoAreaThatCannotBeStoredIsShownAndReported) {
  Write(id_, "[Auto Area] = 1, [Area] = 1");
  // Makes each later update of the table fail. It must come after the Write above, which is an
  // update itself.
  db_.Execute(
      "CREATE TRIGGER refuse BEFORE UPDATE ON BranchData BEGIN SELECT RAISE(ABORT, "
      "'disk full'); END");
  // The counts run on for the whole process, so the test compares with the value before the call
  // and not with a fixed number.
  const FaultReportCounts before = FaultReportsSoFar();
  CellValue area;
  ASSERT_NO_THROW(EXPECT_TRUE(set_.GetCellValue("Area", id_, area)));
  // 4 x 3 with the default parallel factor of 1, while the table keeps the old 1.0.
  EXPECT_EQ(area.text, "12");
  EXPECT_EQ(area.kind, CellKind::kStatic);
  // The failed store must not leave the set in the middle of an edit, or the calls after it would
  // work on a half-changed row.
  EXPECT_EQ(set_.GetEditMode(), dbEditNone);
  EXPECT_EQ(FaultReportsSoFar().reported, before.reported + 1);
  EXPECT_EQ(Stored(id_, "Area"), "1.0");
}

TEST_F(BranchCellsTest, FlagTextsInOrder) {
  // 97 = 1 + 32 + 64. The texts are joined without a separator, in the order of the bits.
  Write(id_, "[Flag] = 97");  // 0x61: fan, WR, WN
  EXPECT_EQ(Cell("FQi").text, Text(IDS_FLAG_FAN) + "WRWN");
  Write(id_, "[Flag] = 2");
  EXPECT_EQ(Cell("FQi").text, Text(IDS_FLAG_FIXED_QUANTITY));
  Write(id_, "[Flag] = 0");
  EXPECT_EQ(Cell("FQi").text, "");
}

TEST_F(BranchCellsTest, UnknownBranchOrColumn) {
  CellValue cell;
  // The branch is unknown while the column is good, and the next line is the reverse, so each
  // cause is shown to answer false by itself.
  EXPECT_FALSE(set_.GetCellValue("Resistance", id_ + 9, cell));
  EXPECT_FALSE(set_.GetCellValue("No Such Column", id_, cell));
}

TEST_F(BranchCellsTest, ChoiceListsByColumn) {
  EXPECT_EQ(set_.GetChoiceList("Type"), set_.m_typeChoices.Joined());
  // The entries are joined by line breaks, and their order matters because a position is what gets
  // stored: off is 0 and on is 1.
  EXPECT_EQ(set_.GetChoiceList("Auto Rib Height"),
            Text(IDS_CHOICE_OFF) + "\n" + Text(IDS_CHOICE_ON));
  EXPECT_EQ(set_.GetChoiceList("Excluded"), Text(IDS_CHOICE_NO) + "\n" + Text(IDS_CHOICE_YES));
  EXPECT_EQ(set_.GetChoiceList("Group Name"), "Main\nEast\nWest");
  EXPECT_EQ(set_.GetChoiceList("Group Number"), "10\n20\n30");
  // 13 characters cover the first two names and the line break between them, 6 + 1 + 6.
  EXPECT_EQ(set_.GetChoiceList("Branch Code").substr(0, 13), "Code 1\nCode 2");
  EXPECT_EQ(set_.GetChoiceList("Airway Profile"), set_.m_profileChoices.Joined());
  // A column without choices answers an empty text, not an error.
  EXPECT_EQ(set_.GetChoiceList("Length"), "");
  EXPECT_EQ(set_.m_symbolChoices.Size(), 7u);
  EXPECT_EQ(set_.m_surfaceStateChoices.Size(), 3u);
}

// ---- the plain edit ---------------------------------------------------------------------------

TEST_F(BranchCellsTest, PlainEditResultsAndTheOldJunction) {
  std::string old;
  // The results are -1 for a missing branch and 0 when nothing is stored, be it an equal value, a
  // calculated column or an unknown name. A stored edit answers 1 for an end or the description
  // and 2 for the type or Auto Length.
  EXPECT_EQ(set_.SetCellText("From", id_, "5", &old, 1), 1);
  EXPECT_EQ(old, "1");
  EXPECT_EQ(set_.SetCellText("From", id_, "5", &old, 1), 0);
  EXPECT_EQ(set_.SetCellText("From", id_ + 9, "6", &old, 1), -1);
  EXPECT_EQ(set_.SetCellText("Type", id_, Text(IDS_TYPE_R_PER_L), nullptr, 1), 2);
  EXPECT_EQ(Stored(id_, "Type"), "3");
  EXPECT_EQ(set_.SetCellText("Description", id_, "Fresh air", nullptr, 1), 1);
  EXPECT_EQ(set_.SetCellText("Auto Length", id_, Text(IDS_CHOICE_ON), nullptr, 1), 2);
  EXPECT_EQ(set_.SetCellText("Calculated Resistance", id_, "5", nullptr, 1), 0);
  EXPECT_EQ(set_.SetCellText("Nonsense", id_, "5", nullptr, 1), 0);
}

TEST_F(BranchCellsTest, PlainEditLeavesTheDialogOnlyColumnsAlone) {
  // "East" is a valid group name, so the refusal of Group Name comes from the column and not from
  // the text. The logged edit does accept Width and Group Name.
  for (const char* column : {"Shock Loss Factor", "Width", "Arch Factor", "Group Name"}) {
    EXPECT_EQ(set_.SetCellText(column, id_, "East", nullptr, 1), 0) << column;
  }
  EXPECT_EQ(Stored(id_, "Shock Loss Factor"), "0.0");
  EXPECT_EQ(Stored(id_, "Width"), "4.0");
}

TEST_F(BranchCellsTest, AChoiceTextInNoEntryStores255) {
  // 255 marks a choice that matches no entry. It shows as an empty cell when read back, and the
  // edit still counts as a change.
  EXPECT_EQ(set_.SetCellText("Symbol", id_, "no such symbol", nullptr, 1), 1);
  EXPECT_EQ(Stored(id_, "Symbol"), "255");
  EXPECT_EQ(set_.SetCellText("Type", id_, "no such type", nullptr, 1), 2);
  EXPECT_EQ(Stored(id_, "Type"), "255");
}

// ---- the logged edit --------------------------------------------------------------------------

TEST_F(BranchCellsTest, ALoggedResistanceEditLogsTheInputAndTheCalculatedResistance) {
  Write(id_, "[Type] = 0, [Resistance] = 0.1234567890123, [Calculated Resistance] = 0.12346");
  FieldValueLists log;
  // The typed text goes through a number, so "2.50" is logged as "2.5". With type 0, no shock
  // resistance and a parallel factor of 1, the calculated resistance is the same 2.5.
  EXPECT_EQ(Logged("Resistance", "2.50", log), 2);
  // The three lists of a log run in parallel: entry i of the names belongs to entry i of the old
  // and the new values.
  ASSERT_EQ(log.names, (std::vector<std::string>{"Resistance", "Calculated Resistance"}));
  EXPECT_EQ(log.oldValues[0], "0.1234567890123");  // exactly, not six decimals
  EXPECT_EQ(log.newValues[0], "2.5");
  EXPECT_EQ(log.oldValues[1], "0.12346");
  EXPECT_EQ(log.newValues[1], "2.5");
  EXPECT_EQ(Stored(id_, "Calculated Resistance"), "2.5");
}

TEST_F(BranchCellsTest, ChoicesAreLoggedAsPositions) {
  FieldValueLists log;
  EXPECT_EQ(Logged("Excluded", Text(IDS_CHOICE_YES), log), 1);
  EXPECT_EQ(Logged("Surface State", Text(IDS_SURFACE_TO_END), log), 1);
  EXPECT_EQ(Logged("Branch Code", "Code 5", log), 1);
  ASSERT_EQ(log.names, (std::vector<std::string>{"Excluded", "Surface State", "Branch Code"}));
  // The first two are positions in their choice lists. The branch code is logged as its code
  // number: "Code 5" is 15, not position 4.
  EXPECT_EQ(log.newValues, (std::vector<std::string>{"1", "2", "15"}));
  EXPECT_EQ(log.oldValues, (std::vector<std::string>{"0", "0", "12"}));  // 12: the default code
}

TEST_F(BranchCellsTest, GroupEditsLogTheGroupIdAndReportAChangeOfHeight) {
  Write(id_, "[GroupID] = 3");
  FieldValueLists log;
  // Main is group 3, the one already stored, so nothing is written or logged.
  EXPECT_EQ(Logged("Group Name", "Main", log), 0);  // the stored group
  EXPECT_TRUE(log.IsEmpty());
  EXPECT_EQ(Logged("Group Name", "East", log), 2);  // height -200.5, not the last one (0)
  // The set remembers the height of the group last chosen. Result 2 means the new group's height
  // differs from that remembered one, not from the height of the branch's former group.
  EXPECT_EQ(set_.GetLastGroupZ(), -200.5);
  ASSERT_EQ(log.names, (std::vector<std::string>{"GroupID"}));
  EXPECT_EQ(log.oldValues[0], "3");
  EXPECT_EQ(log.newValues[0], "5");
  // A text that names no group gives group 0, stored like any other (its height is 0).
  FieldValueLists nowhere;
  // Group 0 counts as height 0, which differs from the remembered -200.5, so the answer is again
  // 2.
  EXPECT_EQ(Logged("Group Name", "Nowhere", nowhere), 2);
  EXPECT_EQ(Stored(id_, "GroupID"), "0");
  EXPECT_EQ(set_.GetLastGroupZ(), 0.0);
  // Brings the remembered height back to -200.5, so that the move to group number 10 on the next
  // line is a change of height.
  EXPECT_EQ(Logged("Group Name", "East", nowhere), 2);
  EXPECT_EQ(Logged("Group Number", "10", log), 2);
  const std::int32_t other = Add(2, 3, 2);
  // This branch was in no group, yet the answer is 1: the edit before chose the same group, so the
  // remembered height already fits.
  EXPECT_EQ(set_.SetCellTextLogged("Group Number", other, "10", nullptr, 1, &log), 1);
  EXPECT_EQ(Stored(other, "GroupID"), "3");
}

TEST_F(BranchCellsTest, AProfileEditBringsTheCrossSectionAndResistanceAlong) {
  Write(id_, "[Auto Area] = 1, [Type] = 2, [Length] = 100, [KFactor] = 0.012");
  FieldValueLists log;
  // The new width gives 5 x 3 = 15 and 2 x (5 + 3) = 16, and the resistance follows from these.
  // The log lists the typed column first and then what it brought along, so that undoing it can
  // restore them all.
  EXPECT_EQ(Logged("Width", "5", log), 2);
  ASSERT_EQ(log.names,
            (std::vector<std::string>{"Width", "Area", "Perimeter", "Calculated Resistance"}));
  EXPECT_EQ(log.oldValues[1], "12");
  EXPECT_EQ(log.newValues[1], "15");
  EXPECT_EQ(log.newValues[2], "16");
  EXPECT_EQ(Stored(id_, "Area"), "15.0");
  // Area and perimeter follow from the profile: typing them is refused.
  EXPECT_EQ(Logged("Area", "99", log), 0);
}

TEST_F(BranchCellsTest, SwitchingAutoRibHeightOnFindsTheRibHeight) {
  Write(id_, "[Airway Profile] = 2, [Auto Rib Height] = 0, [Rib Height] = 1, [Arch Factor] = 93");
  FieldValueLists log;
  // The entered rib height of 1 is replaced by the one that factor 93 gives for a width of 4 and a
  // height of 3.
  EXPECT_EQ(Logged("Auto Rib Height", Text(IDS_CHOICE_ON), log), 2);
  // Further columns may follow in the log, so the test requires at least two entries, enough to
  // read index 1.
  ASSERT_GE(log.names.size(), 2u);
  EXPECT_EQ(log.names[1], "Rib Height");
  EXPECT_EQ(log.oldValues[1], "1");
  EXPECT_NEAR(std::stod(log.newValues[1]), 2.343, 1e-9);
}

TEST_F(BranchCellsTest, ATextTooLongIsRefusedAndLeavesTheElementUntouched) {
  FieldValueLists log;
  // The exception must come before anything is added to the log, otherwise an undo would list an
  // edit that was never stored. The short text afterwards shows that no half-done edit is left in
  // the set.
  EXPECT_THROW(Logged("Description", std::string(300, 'x'), log), CDaoException);
  EXPECT_TRUE(log.IsEmpty());
  EXPECT_EQ(Logged("Description", "short", log), 1);  // the set works on
  EXPECT_EQ(Stored(id_, "Description"), "short");
}

}  // namespace
}  // namespace galv::test
