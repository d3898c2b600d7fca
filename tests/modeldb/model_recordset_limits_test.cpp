// Values a column cannot hold are refused with the engine's range message wherever they come
// from (a typed cell, a field list, an undo element), and the record is left as it was. Each
// case used to be stored wrapped, saturated, infinite or as NULL.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/modeldb/sample_table.h"

namespace galv::test {
namespace {

TEST_F(ModelRecordsetTest, ANumberTheColumnCannotHoldIsRefusedAndChangesNothing) {
  struct Case {
    const char* column;
    const char* text;
    bool refused;
  };
  const Case cases[] = {
      {"From", "99999999999", true},   // used to be stored as 2147483647
      {"From", "-99999999999", true},  // used to be stored as -2147483648
      {"From", "2147483647", false},
      {"From", "-2147483648", false},
      {"Width", "70000", true},  // an Integer column: used to wrap to 4464
      {"Width", "-32768", false},
      {"Length", "1e999", true},  // used to store an infinity
      {"Length", "inf", true},
      {"Length", "-infinity", true},
      {"Length", "nan", true},  // used to store NULL (SQLite's NaN)
      {"Length", "-1.7976931348623157e308", false},
  };
  const std::int32_t key = Add(1, 7, "kept", 2.5);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.column) + " " + c.text);
    FieldValueLists log;
    CellEdit edit{.log = &log};
    int code = 0;
    try {
      set_.SetCellText(c.column, key, c.text, edit);
    } catch (const CDaoException& e) {
      code = e.GetErrorCode();
      EXPECT_EQ(e.GetErrorMessage(), "Numeric field overflow.");
    }
    EXPECT_EQ(code, c.refused ? dao_error::kNumericOverflow : 0);
    EXPECT_EQ(set_.GetEditMode(), dbEditNone);
    if (!c.refused) {
      const std::string column = c.column;
      set_.SetCellText(c.column, key, column == "Length" ? "2.5" : column == "Width" ? "0" : "7");
      continue;
    }
    EXPECT_TRUE(log.IsEmpty());
    EXPECT_EQ(Scalar("SELECT [From] || '/' || Width || '/' || Length || '/' || typeof(Length) "
                     "FROM [Sample Data]"),
              "7/0/2.5/real");
  }
}

TEST_F(ModelRecordsetTest, FieldListsAndUndoElementsAreRefusedTheSameWay) {
  const std::int32_t key = Add(1, 7, "kept", 2.5);
  EXPECT_THROW(set_.UpdateFromFieldList(key, {"From"}, {"4294967297"}, nullptr), CDaoException);
  FieldValueLists element;
  element.Append("Length", "nan", "3");
  EXPECT_THROW(set_.ApplyElementValues(key, element, true), CDaoException);
  EXPECT_EQ(set_.GetEditMode(), dbEditNone);
  EXPECT_EQ(Scalar("SELECT [From] || '/' || Length FROM [Sample Data]"), "7/2.5");
}

}  // namespace
}  // namespace galv::test
