// Grid cells: values, choice lists and logged edits.
#include <gtest/gtest.h>

#include "modeldb/modeldb_strings.h"
#include "platform/resources/resource_strings.h"
#include "tests/modeldb/sample_table.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;

// Adds one record and reads its cells by grid column name. A stored Type of 1 is an index into the
// list No, Yes and so shows Yes, while 1/3 in Length is cut to 13 decimals.
TEST_F(ModelRecordsetTest, CellsShowNumbersChoicesAndTexts) {
  const std::int32_t key = set_.AddRecord([&] {
    set_.m_nFrom = 42;
    set_.m_byType = 1;
    set_.m_dLength = 1.0 / 3.0;
    set_.m_strDescription = "Return";
  });
  struct Case {
    const char* column;
    std::string text;
    CellKind kind;
  };
  const Case cases[] = {
      {"From", "42", CellKind::kEdit},
      {"Type", LoadResString(IDS_CHOICE_YES), CellKind::kEdit},
      {"Length", "0.3333333333333", CellKind::kEdit},
      {"Description", "Return", CellKind::kEdit},
      {"Sample ID", std::to_string(key), CellKind::kStatic},  // the key, by its grid name
  };
  for (const Case& c : cases) {
    // A new cell for each column, so that no text or kind is carried over from the previous case.
    CellValue cell;
    ASSERT_TRUE(set_.GetCellValue(c.column, key, cell)) << c.column;
    EXPECT_EQ(cell.text, c.text) << c.column;
    EXPECT_EQ(cell.kind, c.kind) << c.column;
  }
  CellValue type;
  ASSERT_TRUE(set_.GetCellValue("Type", key, type));
  // The list is held through a pointer that can be empty, so it is tested before it is
  // dereferenced.
  ASSERT_TRUE(type.choices);
  EXPECT_EQ(*type.choices, (Strings{LoadResString(IDS_CHOICE_NO), LoadResString(IDS_CHOICE_YES)}));
}

// Index 255 has no entry in a list of two. The cell is empty but stays editable, so a valid choice
// can still be made.
TEST_F(ModelRecordsetTest, AChoiceValueOutsideItsListShowsAnEmptyCell) {
  const std::int32_t key = set_.AddRecord([&] { set_.m_byType = 255; });
  CellValue cell;
  ASSERT_TRUE(set_.GetCellValue("Type", key, cell));
  EXPECT_EQ(cell.text, "");
  EXPECT_TRUE(cell.IsEditable());
}

TEST_F(ModelRecordsetTest, UnknownKeysAndColumnsHaveNoCell) {
  const std::int32_t key = Add(1, 3);
  CellValue cell;
  // Only one record exists, so key + 1 names none.
  EXPECT_FALSE(set_.GetCellValue("From", key + 1, cell));
  EXPECT_FALSE(set_.GetCellValue("Colour", key, cell));
}

// The record holds an Area of 12.0 and is marked excluded, yet its cell comes back empty and
// read-only: the table can override what the column would show.
TEST_F(ModelRecordsetTest, ATableDepartureReplacesACell) {
  const std::int32_t key = set_.AddRecord([&] {
    set_.m_dArea = 12.0;
    set_.m_bExcluded = true;
  });
  CellValue cell;
  ASSERT_TRUE(set_.GetCellValue("Area", key, cell));
  EXPECT_EQ(cell.kind, CellKind::kReadOnlyEmpty);
  EXPECT_EQ(cell.text, "");
}

TEST_F(ModelRecordsetTest, ChoiceListsJoinTheirEntries) {
  // Entries are separated by a line break, with none after the last. A column without choices and
  // an unknown column both give an empty text.
  EXPECT_EQ(set_.GetChoiceList("Type"),
            LoadResString(IDS_CHOICE_NO) + "\n" + LoadResString(IDS_CHOICE_YES));
  EXPECT_EQ(set_.GetChoiceList("Length"), "");
  EXPECT_EQ(set_.GetChoiceList("Unknown"), "");
}

// The answers are -1 for a missing record, 0 for nothing stored, 1 for stored and 2 for stored in
// a column that calls for recomputing. An unknown or uneditable column also gives 0, not an error.
TEST_F(ModelRecordsetTest, CellEditsAnswerNotFoundUnchangedStoredAndRecomputed) {
  const std::int32_t key = Add(1, 3, "a", 10.0);
  EXPECT_EQ(set_.SetCellText("From", key + 1, "4"), -1);
  EXPECT_EQ(set_.SetCellText("From", key, "3"), 0);
  EXPECT_EQ(set_.SetCellText("Unknown", key, "3"), 0);
  EXPECT_EQ(set_.SetCellText("Sample ID", key, "99"), 0);  // the key is not editable
  EXPECT_EQ(set_.GetEditMode(), dbEditNone);
  // The change counter is untouched too, so callers are not told of edits that stored nothing.
  EXPECT_EQ(set_.cellChanges, 0);
  EXPECT_EQ(set_.SetCellText("From", key, "4"), 1);
  EXPECT_EQ(set_.SetCellText("Length", key, "11"), 2);
  // SQLite turns a floating-point 11 into the text 11.0.
  EXPECT_EQ(Scalar("SELECT [From] || '/' || Length FROM [Sample Data]"), "4/11.0");
}

TEST_F(ModelRecordsetTest, AChoiceTextInNoEntryStores255) {
  const std::int32_t key = Add(1, 3);
  // An unmatched text is not refused: it is stored as 255, the value that shows as an empty cell.
  EXPECT_EQ(set_.SetCellText("Type", key, "Maybe"), 1);
  EXPECT_EQ(Scalar("SELECT Type FROM [Sample Data]"), "255");
  EXPECT_EQ(set_.SetCellText("Type", key, LoadResString(IDS_CHOICE_YES)), 1);
  EXPECT_EQ(Scalar("SELECT Type FROM [Sample Data]"), "1");
}

TEST_F(ModelRecordsetTest, LoggedCellEditsRecordNameOldValueAndTypedText) {
  const std::int32_t key = Add(1, 3, "a", 10.0);
  FieldValueLists log;
  std::string old;
  CellEdit edit{.units = 1, .log = &log, .oldValue = &old};
  // The log keeps the typed "12.50" as the new value, while the old value 10.0 is formatted from
  // the number and reads "10".
  EXPECT_EQ(set_.SetCellText("Length", key, "12.50", edit), 2);
  EXPECT_EQ(old, "");  // Length does not report its old value
  EXPECT_EQ(set_.SetCellText("From", key, "8", edit), 1);
  EXPECT_EQ(old, "3");
  // Answers 1 like a logged edit, so the return value does not tell whether undo can reach the
  // change.
  EXPECT_EQ(set_.SetCellText("Width", key, "5", edit), 1);  // stored, not logged
  EXPECT_EQ(log.names, (Strings{"Length", "From"}));
  EXPECT_EQ(log.oldValues, (Strings{"10", "3"}));
  EXPECT_EQ(log.newValues, (Strings{"12.50", "8"}));
}

}  // namespace
}  // namespace galv::test
