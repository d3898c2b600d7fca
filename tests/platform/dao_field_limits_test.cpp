// What a column can hold, checked where values cross between members and the file.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/dao/dao.h"
#include "platform/dao/field_values.h"
#include "platform/dao/range_check.h"
#include "tests/platform/dao_test_tables.h"

namespace galv::test {
namespace {

class DaoFieldLimitsTest : public DaoTest {
 protected:
  int UpdateError(SampleSet& set) {
    try {
      set.Update();
      return 0;
    } catch (const CDaoException& e) {
      return e.GetErrorCode();
    }
  }
};

// Used to: a Long of 2^40 + 1 in a file was read as 1, an Integer of 70000 as 4464 and a Byte of
// 300 as 44, silently.
TEST_F(DaoFieldLimitsTest, AWholeNumberItsMemberCannotHoldIsRefusedWhenRead) {
  SampleSet set(&db_);
  set.Open();
  const int32_t key = AddRow(set, 1, 1, 2);
  const struct {
    const char* column;
    const char* value;
  } cases[] = {{"From", "1099511627777"},
               {"From", "-2147483649"},
               {"Column Width", "70000"},
               {"Type", "300"},
               {"Type", "-1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.column) + " " + c.value);
    db_.Execute("UPDATE \"Sample Data\" SET \"" + std::string(c.column) + "\" = " + c.value);
    try {
      set.Requery();
      set.SetBookmark(key);
      ADD_FAILURE() << "read as " << set.m_From << "/" << set.m_ColumnWidth << "/"
                    << int{set.m_Type};
    } catch (const CDaoException& e) {
      EXPECT_EQ(e.GetErrorCode(), dao_error::kNumericOverflow);
    }
    db_.Execute("UPDATE \"Sample Data\" SET \"From\" = 1, \"Column Width\" = 100, Type = 0");
  }
  set.Requery();
  set.SetBookmark(key);
  EXPECT_EQ(set.m_From, 1);
}

// The look before the program reads a file: the first column holding a whole number its type
// cannot hold.
TEST_F(DaoFieldLimitsTest, AFilesNumbersBeyondTheirColumnsAreFoundBeforeAnyRead) {
  SampleSet set(&db_);
  set.Open();
  AddRow(set, 1, 1, 2);
  EXPECT_EQ(FindNumberBeyondItsColumn(db_), "");
  const struct {
    const char* update;
    const char* found;
  } cases[] = {
      {"\"From\" = 2147483648", "[Sample Data].[From]"},
      {"\"Column Width\" = -32769", "[Sample Data].[Column Width]"},
      {"Type = 256", "[Sample Data].[Type]"},
      {"ID = 4294967297", ""},  // the key is the engine's own row id
      {"\"From\" = 2147483647, \"Column Width\" = -32768, Type = 255", ""},
      {"\"From\" = 1e12", "[Sample Data].[From]"},  // stored as the whole number it is
      // Beyond the range but no whole number: a text and a fraction are no overflow.
      {"Type = 'many'", ""},
      {"Type = 300.5, \"From\" = -3000000000.5", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.update);
    db_.Execute(std::string("UPDATE \"Sample Data\" SET ") + c.update);
    EXPECT_EQ(FindNumberBeyondItsColumn(db_), c.found);
    db_.Execute("UPDATE \"Sample Data\" SET \"From\" = 1, \"Column Width\" = 100, Type = 0");
  }
}

// Used to: NaN was written as NULL (the value lost) and an infinity was stored as it stood.
TEST_F(DaoFieldLimitsTest, AnInfiniteOrNaNDoubleIsNotWritten) {
  SampleSet set(&db_);
  set.Open();
  const int32_t key = AddRow(set, 1, 1, 2);
  for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()}) {
    set.SetBookmark(key);
    set.Edit();
    set.m_ParallelFactor = bad;
    EXPECT_EQ(UpdateError(set), dao_error::kNumericOverflow);
    set.CancelUpdate();
    set.AddNew();
    set.m_CostOfPower = bad;
    EXPECT_EQ(UpdateError(set), dao_error::kNumericOverflow);
    set.CancelUpdate();
  }
  EXPECT_EQ(Scalar("SELECT COUNT(*) || '/' || \"Parallel Factor\" FROM \"Sample Data\""), "1/1.0");
}

// Used to: bytes that are not UTF-8 counted as nothing, so that a text of any length passed the
// 255-character limit.
TEST_F(DaoFieldLimitsTest, MalformedUtf8CountsEveryStrayByteAsACharacter) {
  struct Case {
    std::string text;
    size_t characters;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"\xC3\xA9t\xC3\xA9", 3},         // été
      {"\xE2\x82\xAC", 1},              // the euro sign
      {"\xF0\x9F\x98\x80", 1},          // a character beyond the first plane
      {std::string(300, '\x80'), 300},  // lone continuation bytes
      {"\xC3", 1},                      // a sequence cut short
      {"\xC3(", 2},                     // a lead byte followed by no continuation
      {"\xE2\x82", 2},                  // three-byte sequence cut after two
      {"\xC0\xAF", 2},                  // an overlong form
      {"\xED\xA0\x80", 3},              // a surrogate
      {"\xF5\x80\x80\x80", 4},          // beyond U+10FFFF
      {"\xFF\xFE", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8Length(c.text), c.characters) << c.text.size();

  SampleSet set(&db_);
  set.Open();
  const int32_t key = AddRow(set, 1, 1, 2);
  set.SetBookmark(key);
  set.Edit();
  set.m_Description = std::string(256, '\x80');
  EXPECT_EQ(UpdateError(set), dao_error::kFieldTooSmall);
  set.CancelUpdate();
  set.Edit();
  set.m_Description = std::string(255, '\x80');  // 255 characters, as the engine counts them
  EXPECT_EQ(UpdateError(set), 0);
  set.Edit();
  set.m_Description.clear();
  for (int i = 0; i < 255; ++i) set.m_Description += "\xC3\xA9";  // 255 characters in 510 bytes
  EXPECT_EQ(UpdateError(set), 0);
}

}  // namespace
}  // namespace galv::test
