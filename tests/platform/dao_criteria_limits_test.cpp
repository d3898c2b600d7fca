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
  // At the most comparisons a criterion may hold, the chain is compiled.
  std::string longest = "[From] = 1";
  for (int i = 1; i < 10000; ++i) longest += " AND [To] <> 2";
  const CompiledCriteria compiled =
      CompileCriteria(longest, LoadTableSchema(db_.Connection(), kSampleTable));
  EXPECT_LE(ParenthesisDepth(compiled.sql), 20);
  EXPECT_LT(compiled.sql.size(), longest.size() * 2);
}

// Used to: a long OR chain went to the engine as it stood, whose code for it took minutes
// (10,000 terms 0.8 s, 50,000 terms 16 s, 200,000 never ended).
TEST_F(DaoCriteriaLimitsTest, ALongOrChainUsedToTakeTheEngineMinutes) {
  std::string equalities = "[From] = 1";
  for (int i = 0; i < 200000; ++i)
    equalities += " OR [From] = " + std::to_string(i % 1000 == 0 ? 40 + 100000LL * i : 100LL + i);
  equalities += " OR [From] = 40";
  // As a find: the chain's equalities are one list, found at once.
  set_.SetBookmark(2);
  EXPECT_EQ(FindError(equalities), 0);
  EXPECT_EQ(set_.m_ID, 4);
  const CompiledCriteria compiled =
      CompileCriteria(equalities, LoadTableSchema(db_.Connection(), kSampleTable));
  EXPECT_EQ(compiled.params.size(), 200002u);
  EXPECT_LE(ParenthesisDepth(compiled.sql), 3);
  // As a filter: the set holds the rows it lets through.
  SampleSet filtered(&db_);
  filtered.m_strFilter = equalities;
  filtered.Open();
  EXPECT_EQ(Keys(filtered), std::vector<int32_t>{4});
  // Comparisons that make no list are refused past the limit, at once.
  std::string ranges = "[From] < 1";
  for (int i = 0; i < 200000; ++i) ranges += " OR [From] < " + std::to_string(-i);
  EXPECT_EQ(FindError(ranges), dao_error::kQueryTooComplex);
  EXPECT_EQ(set_.m_ID, 4);
  std::string values = "[From] = 1";
  for (int i = 0; i < 250000; ++i) values += " OR [From] = " + std::to_string(100 + i);
  EXPECT_EQ(FindError(values), dao_error::kQueryTooComplex);
}

// A chain whose equalities become lists finds what the terms one by one find: texts ignoring
// case, every column on its own, unknown (NULL) values as before, under NOT and parentheses.
TEST_F(DaoCriteriaLimitsTest, EqualitiesJoinedIntoListsFindWhatTheTermsFind) {
  for (const char* sql : {"UPDATE [Sample Data] SET [Item Name] = 'Fan' WHERE ID = 1",
                          "UPDATE [Sample Data] SET [Item Name] = 'Wall' WHERE ID IN (2, 4)",
                          "UPDATE [Sample Data] SET [Item Name] = 'Door' WHERE ID = 3",
                          "UPDATE [Sample Data] SET [Item Name] = NULL WHERE ID = 5",
                          "UPDATE [Sample Data] SET [Item Name] = '' WHERE ID = 6"})
    db_.Execute(sql);
  const struct {
    const char* criteria;
    std::vector<int32_t> keys;
  } cases[] = {
      {"[From] = 20 OR [From] = 50 OR [From] = 99", {2, 5}},
      {"[From] = 20 OR [To] = 31 OR [From] = 50 OR [To] = 61", {2, 3, 5, 6}},
      {"[From] = 20 OR [From] > 45 OR 30 = [From]", {2, 3, 5, 6}},
      {"[Item Name] = 'fan' OR [Item Name] = 'DOOR'", {1, 3}},
      {"[Item Name] = 'fan' OR [Item Name] = 'nothing'", {1}},
      {"NOT ([Item Name] = 'fan' OR [Item Name] = 'door')", {2, 4, 6}},
      {"NOT ([From] = 10 OR [From] = 20) AND [To] < 50", {3, 4}},
      {"([From] = 10 OR [From] = 20) AND ([To] = 21 OR [To] = 11)", {1, 2}},
      {"[From] = 10 OR ([From] = 20) OR [ID] = 6", {1, 2, 6}},
      {"[ID] = 2 OR [ID] = 4", {2, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.criteria);
    SampleSet filtered(&db_);
    filtered.m_strFilter = c.criteria;
    filtered.Open();
    EXPECT_EQ(Keys(filtered), c.keys);
  }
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
