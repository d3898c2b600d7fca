// Junction values as text: logged cell edits replayed both ways, deletion snapshots, value
// texts, cell values, choice lists, the group lists and the junction dialog.
#include <clocale>
#include <cstdlib>

#include <gtest/gtest.h>

#include "modeldb/junction_strings.h"
#include "modeldb/modeldb_strings.h"
#include "platform/resources/resource_strings.h"
#include "tests/modeldb/junction_fixture.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;

// A test starts with an empty table and no group lists; AddSample supplies both the junctions and
// the lists.
class JunctionTextTest : public JunctionTableTest {
 protected:
  // Junction 7: X 1/3 known, Y unknown (2.5 stored), Z -12.25 known, group 11 ("Intake", number
  // 1), two branches, pressure 1e-7, temperature 75.123456789, methane 0.3, not in the
  // atmosphere, visible, row 4; junction 8 beside it. The three groups are set.
  void AddSample() {
    // The flags are a sum: 1 for X known, 2 for Y and 4 for Z. Junction 7 has 5, so its stored Y
    // of 2.5 counts as unknown; junction 8 has 7, all three known.
    db_.Execute(
        "INSERT INTO [JunctionData] ([Junction Number], [X Coord], [Y Coord], [Z Coord], "
        "[GroupID], [Branches Attached], [Relative Pressure], [Junction Flag], [Temperature], "
        "[Methane], [In Atmosphere], [Visible], [Row]) VALUES "
        "(7, 0.33333333333333331, 2.5, -12.25, 11, 2, 1e-7, 5, 75.123456789, 0.3, 0, 1, 4), "
        "(8, 0, 0, 0, 12, 1, 0, 7, 75, 0, 0, 1, 5)");
    // The rows were inserted past the recordset, so it is renewed. The group lists belong to the
    // recordset object and have to be set after that, or the renewal would drop them.
    ReopenSet();
    SetThreeGroups();
  }
  void RemoveAll() {
    db_.Execute("DELETE FROM [JunctionData]");
    ReopenSet();
  }
};

// ---- every editable column, logged and replayed -------------------------------------------------

TEST_F(JunctionTextTest, EveryEditableCellEditUndoesAndRedoesToTheExactValues) {
  // The answer is 2 when a coordinate or its known state changed and 1 when only something else
  // did. A group edit answers 2 here because it brings a new height. The typed values include ones
  // that need up to 17 digits, so a log that rounded them would fail the comparison after a
  // replay.
  struct Case {
    const char* column;
    std::string text;
    int result;
    std::int32_t numberAfter;
  };
  const Case cases[] = {
      {"X Coord", "1234.5678901234567", 2, 7},
      {"Y Coord", "2.5", 2, 7},  // the stored value, but unknown until now
      {"Z Coord", "-0.1", 2, 7},
      {"Group Number", "3", 2, 7},  // group 13, whose height 0 the junction takes
      {"Group Name", "Return", 2, 7},
      {"Branches Attached", "5", 1, 7},
      {"Relative Pressure", "0.30000000000000004", 1, 7},
      {"Temperature", "23.9", 1, 7},
      {"Methane", "1e-9", 1, 7},
      {"In Atmosphere", LoadResString(IDS_CHOICE_YES), 1, 7},
      {"Junction Number", "70", 1, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    // Every case starts from the same two rows. The old ones must go first, since AddSample
    // inserts 7 and 8 with SQL, which would otherwise add to them.
    RemoveAll();
    AddSample();
    const Strings before = Snapshot(7);
    FieldValueLists log;
    ASSERT_EQ(set_->SetCellText(c.column, 7, c.text, &log), c.result);
    const Strings after = Snapshot(c.numberAfter);
    ASSERT_FALSE(after.empty());
    EXPECT_NE(after, before);
    EXPECT_FALSE(log.IsEmpty());
    EXPECT_EQ(log.names.size(), log.newValues.size());
    EXPECT_EQ(Snapshot(8).size(), before.size()) << "the neighbour is untouched";

    CJunctionDataSet::Renumbering numbers;
    // True puts the old values back, false the new ones. Both calls name junction 7, even in the
    // last case, where the row carries 70 before the undo; the renumbering result tells which
    // number it has afterwards.
    ASSERT_TRUE(set_->UpdateFromFieldList(7, log, true, &numbers));
    EXPECT_EQ(numbers.after, 7);
    EXPECT_EQ(Snapshot(7), before);
    ASSERT_TRUE(set_->UpdateFromFieldList(7, log, false, &numbers));
    EXPECT_EQ(numbers.after, c.numberAfter);
    EXPECT_EQ(Snapshot(c.numberAfter), after);
  }
}

// Three kinds of edit end the same way: text that reads as the value already stored, text that is
// refused, such as number 8, which is in use, and columns that take no cell edit. Row, GroupID,
// Visible and Junction Flag are given values that differ from the stored ones, so the 0 there
// comes from the column, not from equality.
TEST_F(JunctionTextTest, CellEditsThatChangeNothingAnswer0AndLogNothing) {
  AddSample();
  const Strings before = Snapshot(7);
  struct Case {
    const char* column;
    std::string text;
  };
  const Case cases[] = {
      {"X Coord", "0.3333333333333333"},
      {"Y Coord", LoadResString(IDS_JUNCTION_COORD_UNKNOWN)},  // the unknown mark typed back
      {"Z Coord", "1000000001"},
      {"Group Name", "Intake"},  // its group already
      {"Group Number", "1"},
      {"In Atmosphere", LoadResString(IDS_CHOICE_NO)},
      {"Junction Number", "7"},
      {"Junction Number", "8"},  // in use
      {"Row", "1"},
      {"GroupID", "12"},
      {"Visible", "0"},
      {"Junction Flag", "0"},
      {"Bogus", "1"},
  };
  for (const Case& c : cases) {
    FieldValueLists log;
    EXPECT_EQ(set_->SetCellText(c.column, 7, c.text, &log), 0) << c.column << " " << c.text;
    EXPECT_TRUE(log.IsEmpty()) << c.column;
  }
  EXPECT_EQ(set_->SetCellText("X Coord", 99, "1"), 0);
  EXPECT_EQ(Snapshot(7), before);
}

// Unlike a coordinate or a group, these four columns are written and logged even when the text
// equals the stored value. The edit answers 1 and its log holds the same old and new text, so
// replaying it has no effect.
TEST_F(JunctionTextTest, TheCountPressureTemperatureAndMethaneAreStoredWithoutComparing) {
  AddSample();
  const Strings before = Snapshot(7);
  const std::pair<const char*, const char*> stored[] = {
      {"Branches Attached", "2"},
      {"Relative Pressure", "1e-7"},
      {"Temperature", "75.123456789"},
      {"Methane", "0.3"},
  };
  for (const auto& [column, text] : stored) {
    FieldValueLists log;
    EXPECT_EQ(set_->SetCellText(column, 7, text, &log), 1) << column;
    EXPECT_EQ(log.names, Strings{column});
    EXPECT_EQ(log.oldValues, log.newValues) << column;
  }
  EXPECT_EQ(Snapshot(7), before);
}

TEST_F(JunctionTextTest, AnyTextOtherThanTheNoChoicePutsTheJunctionInTheAtmosphere) {
  AddSample();
  FieldValueLists log;
  // There is no refusal for an unexpected text in this column: it counts as yes.
  EXPECT_EQ(set_->SetCellText("In Atmosphere", 7, "perhaps", &log), 1);
  int value = 0;
  ASSERT_TRUE(set_->GetInAtmosphere(7, value));
  EXPECT_EQ(value, 1);
  EXPECT_EQ(log.oldValues, Strings{"0"});
  EXPECT_EQ(log.newValues, Strings{"1"}) << "logged as the value, not the text typed";
}

TEST_F(JunctionTextTest, AGroupChangeLogsTheHeightAndFlagsItBrings) {
  AddSample();
  // Junction 8 is a member of group 12 and now lies at 999. Junction 7 must still take the group's
  // own height of -20, not that of a member.
  ASSERT_EQ(set_->SetCoordinate(8, 3, 999.0), 1);
  FieldValueLists log;
  ASSERT_EQ(set_->SetCellText("Group Name", 7, "Return", &log), 2);
  // The flags are missing from this log because Z was known before the move, so they stay at 5.
  EXPECT_EQ(log.names, (Strings{"GroupID", "Z Coord"}));
  EXPECT_EQ(log.newValues, (Strings{"12", "-20"}));

  // A junction with its Z unknown (0 stored) moved to a group of another height: the height
  // becomes known.
  ASSERT_EQ(set_->AddJunction(9, 1.0, 1.0, COORD_UNSET, 11), 9);
  FieldValueLists unknownZ;
  ASSERT_EQ(set_->SetCellText("Group Number", 9, "2", &unknownZ), 2);
  EXPECT_EQ(unknownZ.names, (Strings{"GroupID", "Z Coord", "Junction Flag"}));
  // X and Y known make 3; the height that came with the group adds 4 for Z.
  EXPECT_EQ(unknownZ.newValues.back(), "7");
  // The height already stored: only the group, and an unknown height stays unknown.
  FieldValueLists sameHeight;
  ASSERT_EQ(set_->AddJunction(10, 1.0, 1.0, 0.0, 11), 10);
  EXPECT_EQ(set_->SetCellText("Group Number", 10, "3", &sameHeight), 1);
  EXPECT_EQ(sameHeight.names, Strings{"GroupID"});
  // The stored 0 equals the height of group 13, and the comparison is made on the stored value.
  // Nothing is written to Z, so its known flag stays off.
  ASSERT_EQ(set_->AddJunction(14, 1.0, 1.0, COORD_UNSET, 11), 14);
  FieldValueLists stillUnknown;
  EXPECT_EQ(set_->SetCellText("Group Number", 14, "3", &stillUnknown), 1);
  EXPECT_EQ(stillUnknown.names, Strings{"GroupID"});
  EXPECT_EQ(set_->IsJunctionCoordinateSet(14, 3), 0);
  // A text that names no group gives group 0, whose height is 0.
  FieldValueLists nowhere;
  EXPECT_EQ(set_->SetCellText("Group Name", 7, "Nowhere", &nowhere), 2);
  EXPECT_EQ(nowhere.names, (Strings{"GroupID", "Z Coord"}));
  EXPECT_EQ(nowhere.newValues, (Strings{"0", "0"}));
  FieldValueLists again;
  // The number text is matched exactly, so "01" does not find group 1 and gives group 0, where the
  // junction already is.
  EXPECT_EQ(set_->SetCellText("Group Number", 7, "01", &again), 0);  // group 0 already
  EXPECT_TRUE(again.IsEmpty());
}

TEST_F(JunctionTextTest, CellTextsKeepTheirPointUnderADecimalCommaLocale) {
  AddSample();
  // The string is copied because a later setlocale call may overwrite the one returned here.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
    GTEST_FAIL() << "the test locale de_DE.UTF-8 is not available";
  FieldValueLists log;
  // Results are collected in variables and checked only after the locale is restored. A fatal
  // assertion in between would leave the test with the comma locale still set for the tests that
  // follow.
  const int result = set_->SetCellText("X Coord", 7, "1234.5", &log);
  CellValue cell;
  const bool filled = set_->GetCellValue("X Coord", 7, cell);
  std::string text;
  set_->GetFieldText("Temperature", 7, text);
  const bool replayed = set_->UpdateFromFieldList(7, log, true);
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(result, 2);
  EXPECT_EQ(log.newValues.front(), "1234.5");
  EXPECT_EQ(log.oldValues.front(), "0.3333333333333333");
  ASSERT_TRUE(filled);
  EXPECT_EQ(cell.text, "1234.5");
  EXPECT_EQ(text, "75.123456789");
  EXPECT_TRUE(replayed);
  ASSERT_TRUE(set_->FindJunction(7));
  // The logged text has 16 digits, enough to read back as exactly the same double as 1.0 / 3.0.
  EXPECT_EQ(set_->m_dXCoord, 1.0 / 3.0);
}

// ---- deletion snapshots ------------------------------------------------------------------------

TEST_F(JunctionTextTest, ADeletedJunctionComesBackWithEveryColumn) {
  AddSample();
  // These two edits move the junction away from the sample's values, to in the atmosphere and
  // hidden, so the snapshot has to carry the current state of both columns.
  ASSERT_EQ(set_->SetInAtmosphere(7, true), 1);
  ASSERT_EQ(set_->ToggleVisible(7), 1);
  const Strings before = Snapshot(7);
  FieldValueLists log;
  ASSERT_EQ(set_->DeleteJunctionLogged(7, log), 1);
  EXPECT_FALSE(set_->JunctionExists(7));
  EXPECT_TRUE(set_->IsDeletedNumber(7));
  EXPECT_TRUE(log.newValues.empty());
  // Adding from a list marks each coordinate it stores as known. Restoring Y 2.5 would turn the
  // flags from 5 into 7, so the logged flags have to come last to set them back to 5.
  EXPECT_EQ(log.names.back(), "Junction Flag") << "the flags after the coordinates";
  // A given-up number is no obstacle when the list names it; only a junction that exists is, as
  // the second attempt shows.
  EXPECT_EQ(set_->AddFromFieldList(log.names, log.oldValues), 7);
  EXPECT_EQ(Snapshot(7), before);
  EXPECT_EQ(set_->AddFromFieldList(log.names, log.oldValues), -1) << "not twice";
  EXPECT_EQ(set_->DeleteJunctionLogged(99, log), 0);
}

// No group lists are set here, yet group id 4 comes back: the snapshot carries the plain id and
// needs no lookup.
TEST_F(JunctionTextTest, ASnapshotRestoresTheExactFlagsOfAPartlyKnownJunction) {
  ASSERT_EQ(set_->AddJunction(12, 3.5, COORD_UNSET, COORD_UNSET, 4), 12);
  FieldValueLists log;
  ASSERT_EQ(set_->DeleteJunctionLogged(12, log), 1);
  ASSERT_EQ(set_->AddFromFieldList(log.names, log.oldValues), 12);
  ASSERT_TRUE(set_->FindJunction(12));
  EXPECT_EQ(set_->m_byJunctionFlag, JUNCTION_X_KNOWN);
  EXPECT_EQ(set_->m_dXCoord, 3.5);
  EXPECT_EQ(set_->m_nGroupID, 4);
}

TEST_F(JunctionTextTest, AFieldListIsReadUpToTheShorterListAndKnowsTheUnknownCoordinate) {
  SetThreeGroups();
  // Six names meet five values, so Temperature is left out and stays 0. The X value 1000000001
  // leaves X unknown, and only Y is marked as known. "Shaft" is looked up in the group lists and
  // gives id 13, while "1" is read as a value, not as a choice text.
  EXPECT_EQ(set_->AddFromFieldList({"Junction Number", "X Coord", "Y Coord", "Group Name",
                                    "In Atmosphere", "Temperature"},
                                   {"30", "1000000001", "-4.5", "Shaft", "1"}),
            30);
  ASSERT_TRUE(set_->FindJunction(30));
  EXPECT_EQ(set_->m_byJunctionFlag, JUNCTION_Y_KNOWN);
  EXPECT_EQ(set_->m_dYCoord, -4.5);
  EXPECT_EQ(set_->m_nGroupID, 13);
  EXPECT_TRUE(set_->m_bInAtmosphere);
  EXPECT_EQ(set_->m_dTemperature, 0.0);
}

// A cell edit to the group name "Nowhere" moves a junction to group 0, but a replay of that pair
// leaves it where it is and reports failure. Group changes are logged under GroupID with the id
// itself, and that form does replay, as the last part shows.
TEST_F(JunctionTextTest, AReplayWithoutAKnownNameChangesNothing) {
  AddSample();
  const Strings before = Snapshot(7);
  FieldValueLists element;
  element.Append("Group ID", "11", "13");  // not a column name
  element.Append("Group Name", "Nowhere", "Nowhere");
  EXPECT_FALSE(set_->UpdateFromFieldList(7, element, true));
  EXPECT_FALSE(set_->UpdateFromFieldList(99, element, true));
  EXPECT_EQ(Snapshot(7), before);
  FieldValueLists group;
  group.Append("GroupID", "11", "13");
  EXPECT_TRUE(set_->UpdateFromFieldList(7, group, false));
  ASSERT_TRUE(set_->FindJunction(7));
  EXPECT_EQ(set_->m_nGroupID, 13);
}

// ---- value texts and cells ---------------------------------------------------------------------

TEST_F(JunctionTextTest, EveryEditableColumnHasAValueText) {
  AddSample();
  const std::pair<const char*, const char*> expected[] = {
      {"Junction Number", "7"},
      {"X Coord", "0.3333333333333333"},
      {"Y Coord", "2.5"},
      {"Z Coord", "-12.25"},
      {"GroupID", "11"},
      {"Group Number", "1"},
      {"Group Name", "Intake"},
      {"Branches Attached", "2"},
      {"Relative Pressure", "1e-07"},
      {"Temperature", "75.123456789"},
      {"Methane", "0.3"},
      {"In Atmosphere", "0"},
  };
  for (const auto& [column, text] : expected) {
    std::string value = "?";
    EXPECT_EQ(set_->GetFieldText(column, 7, value), 1) << column;
    EXPECT_EQ(value, text) << column;
  }
  // A failed lookup leaves the caller's string as it was, so the return value has to be checked
  // before the text is used.
  std::string untouched = "?";
  EXPECT_EQ(set_->GetFieldText("Bogus", 7, untouched), 0);
  EXPECT_EQ(set_->GetFieldText("X Coord", 99, untouched), 0);
  EXPECT_EQ(untouched, "?");
}

// A cell is made for display: X has fewer digits than its value text, and the unknown Y shows the
// mark instead of 2.5. Only In Atmosphere comes with choices here.
TEST_F(JunctionTextTest, CellsShowNumbersTheUnknownMarkAndTheChoiceTexts) {
  AddSample();
  struct Case {
    const char* column;
    std::string text;
    CellKind kind;
    bool choices;
  };
  const Case cases[] = {
      {"Junction Number", "7", CellKind::kStatic, false},
      {"Row", "4", CellKind::kStatic, false},
      {"X Coord", "0.3333333333333", CellKind::kEdit, false},
      {"Y Coord", LoadResString(IDS_JUNCTION_COORD_UNKNOWN), CellKind::kEdit, false},
      {"Z Coord", "-12.25", CellKind::kEdit, false},
      {"Branches Attached", "2", CellKind::kEdit, false},
      {"Relative Pressure", "1e-07", CellKind::kEdit, false},
      {"Temperature", "75.123456789", CellKind::kEdit, false},
      {"Methane", "0.3", CellKind::kEdit, false},
      {"In Atmosphere", LoadResString(IDS_CHOICE_NO), CellKind::kEdit, true},
  };
  for (const Case& c : cases) {
    CellValue cell;
    ASSERT_TRUE(set_->GetCellValue(c.column, 7, cell)) << c.column;
    EXPECT_EQ(cell.text, c.text) << c.column;
    EXPECT_EQ(cell.kind, c.kind) << c.column;
    EXPECT_EQ(cell.choices != nullptr, c.choices) << c.column;
  }
  EXPECT_FALSE(LoadResString(IDS_JUNCTION_COORD_UNKNOWN).empty());
  CellValue cell;
  // The group columns have no cell here (their choice lists come from GetChoiceList).
  for (const char* column :
       {"GroupID", "Group Number", "Group Name", "Visible", "Junction Flag", "Bogus"})
    EXPECT_FALSE(set_->GetCellValue(column, 7, cell)) << column;
  EXPECT_FALSE(set_->GetCellValue("X Coord", 99, cell));
}

// Choices are joined by line breaks with none at the end, and a column without choices gives an
// empty string. The group lists are empty until they are set; In Atmosphere does not depend on
// them.
TEST_F(JunctionTextTest, ChoiceListsComeFromTheStringsAndTheGroupLists) {
  EXPECT_EQ(set_->GetChoiceList("Group Name"), "");
  EXPECT_EQ(set_->GetChoiceList("Group Number"), "");
  EXPECT_EQ(set_->GetChoiceList("In Atmosphere"),
            LoadResString(IDS_CHOICE_NO) + "\n" + LoadResString(IDS_CHOICE_YES));
  SetThreeGroups();
  EXPECT_EQ(set_->GetChoiceList("Group Name"), "Intake\nReturn\nShaft");
  EXPECT_EQ(set_->GetChoiceList("Group Number"), "1\n2\n3");
  EXPECT_EQ(set_->GetChoiceList("X Coord"), "");
}

// A lookup that finds nothing answers id 0, and an unknown id gives an empty name or height 0.
// Texts are compared exactly: "02" is not "2", and "shaft" is not "Shaft".
TEST_F(JunctionTextTest, GroupLookupsAreExactAndAnswerNothingForUnknownGroups) {
  EXPECT_EQ(set_->LookupGroupIDByName("Intake"), 0);
  SetThreeGroups();
  EXPECT_EQ(set_->LookupGroupID("2"), 12);
  EXPECT_EQ(set_->LookupGroupID("02"), 0);
  EXPECT_EQ(set_->LookupGroupIDByName("Shaft"), 13);
  EXPECT_EQ(set_->LookupGroupIDByName("shaft"), 0);
  EXPECT_EQ(set_->GetGroupNameByID(11), "Intake");
  EXPECT_EQ(set_->GetGroupNumberByID(13), "3");
  EXPECT_EQ(set_->GetGroupDefaultZByID(11), 100.5);
  EXPECT_EQ(set_->GetGroupDefaultZByID(99), 0.0);
  EXPECT_EQ(set_->GetGroupNameByID(99), "");
  // Lists of unequal length are used up to the shortest.
  set_->SetChoiceLists({1, 2}, {5}, {"A", "B"}, {}, 1, 0.0);
  // The single number limits the lists to one group. The empty list of heights does not cut them
  // to none: group 1 stays and gets height 0.
  EXPECT_EQ(set_->GetChoiceList("Group Name"), "A");
  EXPECT_EQ(set_->GetGroupDefaultZByID(1), 0.0);
}

// ---- the junction dialog -----------------------------------------------------------------------

TEST_F(JunctionTextTest, TheDialogIsFilledFromTheJunctionOrForANewOneFromTheActiveGroup) {
  AddSample();
  JunctionDialogFields dialog;
  EXPECT_EQ(set_->FillDialog(99, dialog, false), 0);
  ASSERT_EQ(set_->FillDialog(7, dialog, false), 1);
  EXPECT_EQ(dialog.junctionNumber, 7);
  EXPECT_EQ(dialog.x, 1.0 / 3.0);
  EXPECT_EQ(dialog.y, COORD_UNSET) << "unknown, not the stored 2.5";
  EXPECT_EQ(dialog.z, -12.25);
  EXPECT_EQ(dialog.temperature, 75.123456789);
  EXPECT_EQ(dialog.methane, 0.3);
  EXPECT_EQ(dialog.inAtmosphere, 0);
  EXPECT_EQ(dialog.groupName, "Intake");
  EXPECT_EQ(dialog.groupNumberText, "1");
  EXPECT_EQ(dialog.existingNumbers, (std::vector<std::int32_t>{7, 8}));

  JunctionDialogFields fresh;
  fresh.x = 10.0;
  fresh.y = 20.0;
  fresh.presetFromPoint = true;
  // With true as the last argument, junction 7 is not the source, which the temperature of 0
  // shows. Group and Z come from active group 12, while the point the caller preset is kept.
  ASSERT_EQ(set_->FillDialog(7, fresh, true), 1);
  EXPECT_EQ(fresh.z, -20.0);
  EXPECT_EQ(fresh.groupName, "Return");
  EXPECT_EQ(fresh.groupNumberText, "2");
  EXPECT_EQ(fresh.x, 10.0);
  EXPECT_EQ(fresh.temperature, 0.0);
}

TEST_F(JunctionTextTest, TheDialogLogsItsChangesInOrderAndReplaysExactly) {
  AddSample();
  const Strings before = Snapshot(7);
  JunctionDialogFields dialog;
  ASSERT_EQ(set_->FillDialog(7, dialog, false), 1);
  FieldValueLists unchanged;
  // The dialog holds COORD_UNSET for Y and the table holds 2.5 with the flag off. The two must
  // count as equal, or confirming an untouched dialog would log a change.
  EXPECT_EQ(set_->UpdateFromDialog(7, dialog, unchanged), 0) << "unknown Y stays unknown";
  EXPECT_TRUE(unchanged.IsEmpty());
  EXPECT_EQ(Snapshot(7), before);

  dialog.x = 5.125;
  dialog.temperature = 60.0;
  FieldValueLists log;
  EXPECT_EQ(set_->UpdateFromDialog(7, dialog, log), 2);
  // The flags are logged after the coordinate even though X was already known, and the replay then
  // ends on the recorded flags.
  EXPECT_EQ(log.names, (Strings{"X Coord", "Junction Flag", "Temperature"}));
  const Strings after = Snapshot(7);
  ASSERT_TRUE(set_->UpdateFromFieldList(7, log, true));
  EXPECT_EQ(Snapshot(7), before);
  ASSERT_TRUE(set_->UpdateFromFieldList(7, log, false));
  EXPECT_EQ(Snapshot(7), after);
  // A missing junction answers -1 here, apart from the 0 that means nothing changed; FillDialog
  // answers 0 for it.
  EXPECT_EQ(set_->UpdateFromDialog(99, dialog, log), -1);
}

TEST_F(JunctionTextTest, TheDialogStoresANewNumberTheGroupAndTheFlag) {
  AddSample();
  const Strings before = Snapshot(7);
  JunctionDialogFields dialog;
  ASSERT_EQ(set_->FillDialog(7, dialog, false), 1);
  dialog.junctionNumber = 40;
  dialog.y = 1.0;
  dialog.inAtmosphere = 1;
  dialog.groupNumberText = "3";
  dialog.groupName = "ignored while the number text names a group";
  FieldValueLists log;
  EXPECT_EQ(set_->UpdateFromDialog(7, dialog, log), 2);
  // Z Coord is not in the log: a group chosen in the dialog does not bring its height, unlike a
  // group edit in a cell. Junction 7 joins group 13, whose height is 0, and keeps its -12.25.
  EXPECT_EQ(log.names,
            (Strings{"Junction Number", "Y Coord", "Junction Flag", "In Atmosphere", "GroupID"}));
  EXPECT_FALSE(set_->JunctionExists(7));
  ASSERT_TRUE(set_->FindJunction(40));
  EXPECT_EQ(set_->m_nGroupID, 13);
  EXPECT_TRUE(set_->m_bInAtmosphere);
  EXPECT_EQ(set_->m_byJunctionFlag, JUNCTION_XYZ_KNOWN);
  const Strings after = Snapshot(40);

  CJunctionDataSet::Renumbering numbers;
  // The undo names 7 while the row still carries 40. The log's number entry leads to the row, and
  // the result reports 40 before and 7 after.
  ASSERT_TRUE(set_->UpdateFromFieldList(7, log, true, &numbers));
  EXPECT_EQ(numbers.before, 40);
  EXPECT_EQ(numbers.after, 7);
  EXPECT_EQ(Snapshot(7), before);
  ASSERT_TRUE(set_->UpdateFromFieldList(7, log, false, &numbers));
  EXPECT_EQ(Snapshot(40), after);
}

}  // namespace
}  // namespace galv::test
