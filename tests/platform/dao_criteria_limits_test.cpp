// Criteria at and past the limits of what can be read: deep nesting, long chains, huge numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/dao/criteria.h"
#include "platform/dao/dao.h"
#include "platform/dao/table_schema.h"
#include "tests/platform/dao_test_tables.h"

namespace galv::test {
namespace {

class DaoCriteriaLimitsTest : public DaoTest {
 protected:
  void SetUp() override {
    DaoTest::SetUp();
    set_.Open();
    for (int i = 1; i <= 6; ++i) AddRow(set_, i, 10 * i, 10 * i + 1);
    set_.Requery();
  }

  // The error number a find with the criterion raises, 0 when it raises none.
  int FindError(const std::string& criteria) {
    try {
      set_.FindFirst(criteria);
      return 0;
    } catch (const CDaoException& e) {
      return e.GetErrorCode();
    }
  }

  static std::string Repeat(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
  }

  // The deepest nesting of parentheses in a text.
  static int ParenthesisDepth(const std::string& sql) {
    int depth = 0, deepest = 0;
    for (char c : sql) {
      if (c == '(') deepest = std::max(deepest, ++depth);
      if (c == ')') --depth;
    }
    return deepest;
  }

  SampleSet set_{&db_};
};

// Used to: the recursive descent overflowed the stack (the program crashed) at about 10,000
// parentheses or 20,000 NOTs.
TEST_F(DaoCriteriaLimitsTest, NestingDeeperThanTheLimitIsRefusedAndTheLimitItselfIsRead) {
  struct Case {
    std::string criteria;
    int error;
  };
  const Case cases[] = {
      {Repeat("(", 32) + "[From] = 40" + Repeat(")", 32), 0},
      {Repeat("NOT ", 32) + "[From] = 40", 0},
      {Repeat("(NOT ", 16) + "[From] = 40" + Repeat(")", 16), 0},
      {Repeat("(", 33) + "[From] = 40" + Repeat(")", 33), dao_error::kSyntaxError},
      {Repeat("NOT ", 33) + "[From] = 40", dao_error::kSyntaxError},
      {Repeat("(", 10000) + "[From] = 40" + Repeat(")", 10000), dao_error::kSyntaxError},
      {Repeat("NOT ", 20000) + "[From] = 40", dao_error::kSyntaxError},
      {Repeat("(", 10000), dao_error::kSyntaxError},
  };
  set_.SetBookmark(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.criteria.substr(0, 40));
    EXPECT_EQ(FindError(c.criteria), c.error);
    // A criterion that is read finds row 4 (32 NOTs cancel out); a refused one moves nothing.
    EXPECT_EQ(set_.m_ID, c.error == 0 ? 4 : 2);
    set_.SetBookmark(2);
  }
}

// Used to: a chain was compiled into left-deep parentheses, which SQLite refused ("parser stack
// overflow") from about 90 terms, and whose building took quadratic time.
TEST_F(DaoCriteriaLimitsTest, LongChainsAreReadAndNestOnlyLogarithmically) {
  for (const int terms : {2, 90, 1000}) {
    SCOPED_TRACE(terms);
    std::string criteria = "[From] = 60";
    for (int i = 1; i < terms; ++i) criteria += " OR [From] = " + std::to_string(1000 + i);
    criteria += " AND [To] = 61";
    EXPECT_EQ(FindError(criteria), 0);
    EXPECT_EQ(set_.m_ID, 6);
    const CompiledCriteria compiled =
        CompileCriteria(criteria, LoadTableSchema(db_.Connection(), kSampleTable));
    EXPECT_LE(ParenthesisDepth(compiled.sql), 17);
    EXPECT_EQ(compiled.params.size(), static_cast<size_t>(terms + 1));
  }
  // Past what SQLite binds (its limit on parameters), the chain is still compiled.
  std::string huge = "[From] = 1";
  for (int i = 0; i < 200000; ++i) huge += " AND [To] <> 2";
  const CompiledCriteria compiled =
      CompileCriteria(huge, LoadTableSchema(db_.Connection(), kSampleTable));
  EXPECT_LE(ParenthesisDepth(compiled.sql), 20);
  EXPECT_LT(compiled.sql.size(), huge.size() * 2);
}

// Used to: a number beyond the range of a double became 0 and found the rows of 0.
TEST_F(DaoCriteriaLimitsTest, ANumberBeyondTheRangeOfADoubleIsRefused) {
  const std::string huge = "1" + std::string(400, '0');
  EXPECT_EQ(FindError("[Cost of Power] < " + huge), dao_error::kSyntaxError);
  EXPECT_EQ(FindError("[Cost of Power] > -" + huge + ".5"), dao_error::kSyntaxError);
  // A number too small for a double is 0, as the engine reads it.
  EXPECT_EQ(FindError("[Cost of Power] > 0." + std::string(400, '0') + "1"), 0);
  EXPECT_EQ(FindError("[ID] = 99999999999999999999"), 0);
}

}  // namespace
}  // namespace galv::test
