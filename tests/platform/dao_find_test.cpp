/*
 * Exercises searching an open recordset: criteria strings, typed column-and-value finds, and bulk
 * reads of rows by value. The fixture fills one sample table through a recordset, and the tests
 * move that set with finds and then check the key it stands on, its member values, or both. Where
 * a result can be reached two ways, both are run and compared: forward against backward, key
 * look-up against range search, bulk read against a filtered set or single finds. Some tests call
 * the criteria compiler directly to see which SQL, parameters and row key it derives.
 */
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dao/criteria.h"
#include "platform/dao/dao.h"
#include "platform/text/number_text.h"
#include "tests/platform/dao_test_tables.h"

namespace galv::test {
namespace {

// Each test starts with the same six rows, whose keys 1 to 6 follow the order of insertion.
// Expected key lists throughout the tests are read off the small table in SetUp, so changing a
// value there changes many expectations.
class DaoFindTest : public DaoTest {
 protected:
  // The base SetUp has to run first, since the set opens its table through db_.
  void SetUp() override {
    DaoTest::SetUp();
    set_.Open();
    // Key:  1    2    3    4    5    6
    // Row:  1    2    3    4    5    6
    // From: 10   10   -1   20   10   30
    // To:   20   30   10   10   20   -5
    const int from[] = {10, 10, -1, 20, 10, 30};
    const int to[] = {20, 30, 10, 10, 20, -5};
    const char* names[] = {"Velocity", "Fan's Duty", "velocity", "Quantity", "", "x"};
    // AddRow leaves the set on the row it added, so Edit reopens that same row to fill the two
    // columns AddRow takes no argument for. Cost of Power rises by 0.5 per row: key 2 holds 0.5,
    // key 4 holds 1.5 and key 5 holds 2.0, which the decimal criteria rely on.
    for (int i = 0; i < 6; ++i) {
      AddRow(set_, i + 1, from[i], to[i], names[i]);
      set_.Edit();
      set_.m_ItemName = names[i];
      set_.m_CostOfPower = 0.5 * i;
      set_.Update();
    }
    // Takes the rows afresh from the table, so the tests start from a queried set and not from one
    // that still carries its own additions.
    set_.Requery();
  }

  // db_ is inherited, so it is constructed before this member and destroyed after it; the pointer
  // handed over here stays valid for the set's whole life.
  SampleSet set_{&db_};
};

struct CriteriaCase {
  const char* criteria;
  std::vector<int32_t> matches;  // keys in the set's order
};

// The set has no sort here, so matches come in key order. The forms cover bracketed and bare
// names, a minus sign set apart from its digit, doubled quotes, a literal on the left, nested
// parentheses and keywords in lower case.
TEST_F(DaoFindTest, EveryCriteriaFormFindsItsRows) {
  const CriteriaCase cases[] = {
      {"ID = 4", {4}},
      {"[ID] = 4", {4}},
      {"[From] = 10", {1, 2, 5}},
      {"From = 10", {1, 2, 5}},
      {"[From] = -1", {3}},
      {"[From] = - 1", {3}},
      {"[To] = -5", {6}},
      {"([From] = 10) AND ([To] = 20) ", {1, 5}},
      {"([From] = 10) OR ([To] = 10) ", {1, 2, 3, 4, 5}},
      {"[From] = 10 AND [To] = 30", {2}},
      {"([Row] = 3)", {3}},
      {"[Item Name] = 'Velocity'", {1, 3}},  // text compares without regard to case
      {"[Item Name] = 'Fan''s Duty'", {2}},
      {"[Item Name] = ''", {5}},
      {"[Description] = 'Quantity'   ", {4}},
      {"[Cost of Power] = 1.5", {4}},
      {"[Cost of Power] >= 1.5 AND [Cost of Power] < 2.5", {4, 5}},
      {"[Cost of Power] = .5", {2}},
      {"[From] <> 10", {3, 4, 6}},
      {"[From] > 10 OR [To] <= -5", {4, 6}},
      {"NOT ([From] = 10)", {3, 4, 6}},
      {"((([From] = 10)) and ([To] = 20 or [To] = 30))", {1, 2, 5}},
      {"10 = [From]", {1, 2, 5}},
      {"[Type] = 0 AND [Excluded] = 0 AND [Visible] = 1", {1, 2, 3, 4, 5, 6}},
      {"[ID] = 99", {}},
      {"[Item Name] = 'nothing'", {}},
  };
  for (const CriteriaCase& c : cases) {
    SCOPED_TRACE(c.criteria);
    std::vector<int32_t> found;
    for (bool ok = set_.FindFirst(c.criteria); ok; ok = set_.FindNext(c.criteria))
      found.push_back(set_.m_ID);
    EXPECT_EQ(found, c.matches);
    std::vector<int32_t> backwards;
    // The same criterion walked from the far end must visit the same rows in reverse. Reversing
    // the list lets one expected list serve both directions, and shows up a FindPrev that skips or
    // repeats a row.
    for (bool ok = set_.FindLast(c.criteria); ok; ok = set_.FindPrev(c.criteria))
      backwards.push_back(set_.m_ID);
    std::reverse(backwards.begin(), backwards.end());
    EXPECT_EQ(backwards, c.matches);
  }
}

// Keys 1, 2 and 5 have From 10, with To values 20, 30 and 20. Descending To puts key 2 first, and
// the tie between 1 and 5 is settled by ID, giving 2, 1, 5 where key order would give 1, 2, 5.
TEST_F(DaoFindTest, FindsFollowTheSetsOrder) {
  set_.m_strSort = "[To] DESC, [ID]";
  set_.Requery();
  std::vector<int32_t> found;
  for (bool ok = set_.FindFirst("[From] = 10"); ok; ok = set_.FindNext("[From] = 10"))
    found.push_back(set_.m_ID);
  EXPECT_EQ(found, (std::vector<int32_t>{2, 1, 5}));
}

TEST_F(DaoFindTest, FindNextStartsAfterTheCurrentRecord) {
  set_.SetBookmark(2);
  ASSERT_TRUE(set_.FindNext("[From] = 10"));
  EXPECT_EQ(set_.m_ID, 5);
  set_.SetBookmark(2);
  // Key 1 exists but lies before record 2, so a look-up that ignored the position would wrongly
  // succeed. The failed find leaves the set on 2, which is why the next line can reach 3 from
  // there.
  EXPECT_FALSE(set_.FindNext("[ID] = 1"));  // the key path honours "after the current" too
  EXPECT_TRUE(set_.FindNext("[ID] = 3"));
  EXPECT_TRUE(set_.FindPrev("[ID] = 1"));
  EXPECT_EQ(set_.m_ID, 1);
}

// Covers a failed search on an ordinary column, a failed look-up by key, and a FindNext whose only
// match is the current record. After each one the set must still stand on key 4 with that record's
// values in its members.
TEST_F(DaoFindTest, AFailedFindLeavesThePositionAlone) {
  set_.SetBookmark(4);
  EXPECT_FALSE(set_.FindFirst("[From] = 12345"));
  EXPECT_EQ(set_.GetBookmark(), 4);
  EXPECT_EQ(set_.m_ID, 4);
  EXPECT_FALSE(set_.FindFirst("[ID] = 12345"));
  EXPECT_EQ(set_.m_ID, 4);
  EXPECT_FALSE(set_.FindNext("[From] = 20"));  // row 4 itself is not "next"
  EXPECT_EQ(set_.m_ID, 4);
}

TEST_F(DaoFindTest, FindsSkipDeletedRows) {
  set_.SetBookmark(1);
  set_.Delete();
  EXPECT_FALSE(set_.FindFirst("[ID] = 1"));
  ASSERT_TRUE(set_.FindFirst("[From] = 10"));
  EXPECT_EQ(set_.m_ID, 2);
}

// The new row has Row 0 and From 10 and is not requeried, so it comes after key 5 however low its
// Row is. The last line checks that the look-up by key knows the added row as well.
TEST_F(DaoFindTest, RowsAddedThroughTheSetAreFoundAtItsEnd) {
  int32_t k = AddRow(set_, 0, 10, 0);
  std::vector<int32_t> found;
  for (bool ok = set_.FindFirst("[From] = 10"); ok; ok = set_.FindNext("[From] = 10"))
    found.push_back(set_.m_ID);
  EXPECT_EQ(found, (std::vector<int32_t>{1, 2, 5, k}));
  EXPECT_TRUE(set_.FindFirst("[ID] = " + std::to_string(k)));
}

TEST_F(DaoFindTest, TypedFindsGiveTheSameAnswers) {
  ASSERT_TRUE(set_.FindFirstEqual("[From]", 10));
  EXPECT_EQ(set_.m_ID, 1);
  ASSERT_TRUE(set_.FindNextEqual("From", 10));
  EXPECT_EQ(set_.m_ID, 2);
  // The value is passed as it is, so its apostrophe needs no doubling, and text still compares
  // without regard to case: the stored name is Fan's Duty.
  ASSERT_TRUE(set_.FindFirstEqual("[Item Name]", std::string_view("FAN'S DUTY")));
  EXPECT_EQ(set_.m_ID, 2);
  ASSERT_TRUE(set_.FindFirstEqual("[ID]", 6));
  EXPECT_EQ(set_.m_ID, 6);
  // The set stands on key 6 by now and the only matching row is key 2, so nothing lies ahead.
  EXPECT_FALSE(set_.FindNextEqual("[Item Name]", std::string_view("Fan's Duty")));
}

TEST_F(DaoFindTest, QuotedUserTextIsAValueNeverSql) {
  const std::string hostile = "x' OR '1'='1";
  // The text bound as it stands finds nothing, and the table is intact.
  EXPECT_FALSE(set_.FindFirstEqual("[Item Name]", std::string_view(hostile)));
  // Spliced unescaped into a criterion it stays a text comparison or is refused.
  EXPECT_FALSE(set_.FindFirst("[Item Name] = 'x'' OR ''1''=''1'"));
  try {
    // The text closes the quote early, leaving a complete comparison, then a semicolon and a
    // second statement. The call must raise a syntax error, and the row count below shows that no
    // row was deleted.
    set_.FindFirst("[Item Name] = '" + hostile + "'; DELETE FROM [Sample Data]");
    FAIL() << "a second statement is no criterion";
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kSyntaxError);
  }
  EXPECT_EQ(Scalar("SELECT count(*) FROM \"Sample Data\""), "6");
  // The compiler needs only a schema, so one column described by hand is enough. The doubled
  // quotes collapse to single ones, which makes the bound parameter equal to the hostile string,
  // while the SQL text holds just a placeholder and the NOCASE comparison.
  TableSchema schema;
  schema.name = "T";
  schema.columns.resize(1);
  schema.columns[0].name = "Item Name";
  schema.columns[0].daoType = dbText;
  CompiledCriteria compiled = CompileCriteria("[Item Name] = 'x'' OR ''1''=''1'", schema);
  EXPECT_EQ(compiled.sql, "(\"Item Name\" = ? COLLATE NOCASE)");
  ASSERT_EQ(compiled.params.size(), 1u);
  EXPECT_EQ(std::get<std::string>(compiled.params[0]), hostile);
}

TEST_F(DaoFindTest, BadCriteriaAreRefusedWithTheEnginesErrors) {
  struct BadCase {
    const char* criteria;
    int code;
  };
  const BadCase cases[] = {
      {"[Nope] = 1", dao_error::kUnknownField},
      {"Nope = 1", dao_error::kUnknownField},
      {"[From] = ", dao_error::kSyntaxError},
      {"[From] 10", dao_error::kSyntaxError},
      {"[From] = 'open", dao_error::kSyntaxError},
      {"[From = 1", dao_error::kSyntaxError},
      {"([From] = 1", dao_error::kSyntaxError},
      {"[From] = 1)", dao_error::kSyntaxError},
      {"[From] = 1 AND", dao_error::kSyntaxError},
      {"[From] == 1", dao_error::kSyntaxError},
      {"[From] = 1; DROP TABLE x", dao_error::kSyntaxError},
      {"[From] = 12abc", dao_error::kSyntaxError},
      {"", dao_error::kSyntaxError},
  };
  // Standing on key 3 makes an unwanted move visible: every refused criterion must leave the set
  // on that record as well as raise its code.
  set_.SetBookmark(3);
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.criteria);
    try {
      set_.FindFirst(c.criteria);
      ADD_FAILURE() << "accepted";
    } catch (const CDaoException& e) {
      EXPECT_EQ(e.GetErrorCode(), c.code);
      EXPECT_FALSE(e.GetErrorMessage().empty());
    }
    EXPECT_EQ(set_.m_ID, 3);
  }
}

// A table whose id column is a plain Long (as in a results table): its values may repeat, so a
// find on it is a search, never a key look-up.
TEST_F(DaoFindTest, DuplicatesOfANonKeyIdColumnAreAllFound) {
  db_.Execute(
      "CREATE TABLE \"Results\" (\"FanID\" LONG NOT NULL DEFAULT (0), "
      "\"Value\" DOUBLE)");
  db_.Execute("INSERT INTO Results VALUES (7, 1.0), (8, 2.0), (7, 3.0), (7, 4.0)");
  // A minimal recordset over the new table: GetDefaultSQL names the table to open, and
  // DoFieldExchange ties each column to the member that receives its value.
  struct ResultSet : CDaoRecordset {
    using CDaoRecordset::CDaoRecordset;
    std::string GetDefaultSQL() override { return "[Results]"; }
    void DoFieldExchange(CDaoFieldExchange* pFX) override {
      DFX_Long(pFX, "[FanID]", m_FanID);
      DFX_Double(pFX, "[Value]", m_Value);
    }
    int32_t m_FanID = 0;
    double m_Value = 0.0;
  } results(&db_);
  results.Open();
  std::vector<double> values;
  for (bool ok = results.FindFirst("[FanID] = 7"); ok; ok = results.FindNext("[FanID] = 7"))
    values.push_back(results.m_Value);
  // The row holding 8 is passed over, and all three rows holding 7 are found in stored order. A
  // key look-up could give one row at most.
  EXPECT_EQ(values, (std::vector<double>{1.0, 3.0, 4.0}));
  TableSchema schema = LoadTableSchema(db_.Connection(), "Results");
  // rowKeyEquals is set only when the whole criterion is one equality on the table's key.
  // Enclosing parentheses do not matter, but a further AND term or another operator leaves it
  // empty, as does an equality on a column that is not the key.
  EXPECT_FALSE(CompileCriteria("[FanID] = 7", schema).rowKeyEquals.has_value());
  TableSchema keyed = LoadTableSchema(db_.Connection(), kSampleTable);
  EXPECT_EQ(CompileCriteria("([ID] = 7)", keyed).rowKeyEquals, 7);
  EXPECT_FALSE(CompileCriteria("[ID] = 7 AND [From] = 1", keyed).rowKeyEquals.has_value());
  EXPECT_FALSE(CompileCriteria("[ID] <> 7", keyed).rowKeyEquals.has_value());
}

TEST_F(DaoFindTest, TheKeyMapAgreesWithTheSqlSearch) {
  // The fixed seed makes every run use the same rows, deletions and starting points, so a failure
  // can be repeated.
  std::mt19937 random(12345);
  // Build a larger set with holes (deleted rows) and rows added after the last requery.
  for (int i = 0; i < 300; ++i) AddRow(set_, static_cast<int32_t>(random() % 50), i, 0);
  set_.Requery();
  for (int i = 0; i < 40; ++i) {
    // A number drawn twice finds nothing the second time, so up to 40 rows go. Keys above 300 are
    // not drawn and survive.
    if (set_.FindFirst("[ID] = " + std::to_string(1 + random() % 300))) set_.Delete();
  }
  for (int i = 0; i < 20; ++i) AddRow(set_, 0, 1000 + i, 0);
  // "[ID] = n" goes to the map; "[ID] >= n AND [ID] <= n" asks SQLite for the same rows.
  for (int n = 0; n < 340; ++n) {
    SCOPED_TRACE(n);
    std::string key = "[ID] = " + std::to_string(n);
    std::string range = "[ID] >= " + std::to_string(n) + " AND [ID] <= " + std::to_string(n);
    set_.MoveFirst();
    for (int step = static_cast<int>(random() % 200); step > 0 && !set_.IsEOF(); --step)
      set_.MoveNext();
    int32_t start = set_.IsEOF() ? -1 : set_.m_ID;
    bool byMap = set_.FindNext(key);
    int32_t mapAt = set_.IsEOF() ? -1 : set_.m_ID;
    // The first find may have moved the set, so it is put back; otherwise the second search would
    // begin from another record and the comparison would mean nothing.
    if (start >= 0)
      set_.SetBookmark(start);
    else
      set_.MoveLast(), set_.MoveNext();
    bool bySql = set_.FindNext(range);
    int32_t sqlAt = set_.IsEOF() ? -1 : set_.m_ID;
    EXPECT_EQ(byMap, bySql);
    EXPECT_EQ(mapAt, sqlAt);
    EXPECT_EQ(set_.FindFirst(key), set_.FindFirst(range));
  }
}

// ReadRowsEqual: the rows of one value, read in the sort given, against the same rows through a
// filter and a requery of a second set; the first set's filter, rows and position stay.
TEST_F(DaoFindTest, ReadingTheRowsOfOneValueGivesTheFilteredSetsRowsInItsOrder) {
  // Rows of one value with equal sort keys keep their stored order; a row deleted is not read.
  AddRow(set_, 9, 10, 40, "late");
  // Keys 7 and 8 tie on To at 40, and keys 7 and 9 tie on Row at 9. Sorting by Row therefore reads
  // 8, 1, 5, 7, 9, with the tied pair in stored order.
  AddRow(set_, 0, 10, 40, "early");
  AddRow(set_, 9, 10, 50, "late too");
  set_.Requery();
  ASSERT_TRUE(set_.FindFirst("[To] = 30"));
  set_.Delete();
  struct Case {
    int64_t from;
    const char* sort;
  };
  for (const Case& c : {Case{10, "[To]"}, Case{10, "[Row]"}, Case{10, ""}, Case{20, "[To] DESC"},
                        Case{99, "[To]"}}) {
    SCOPED_TRACE(std::to_string(c.from) + " by " + c.sort);
    // The expected rows come from a separate set, so that set_ keeps its own empty filter and its
    // rows for the checks that follow.
    SampleSet filtered(&db_);
    filtered.m_strFilter = "[From] = " + std::to_string(c.from);
    filtered.m_strSort = c.sort;
    filtered.Open();
    std::vector<std::string> expected;
    for (; !filtered.IsEOF(); filtered.MoveNext())
      expected.push_back(std::to_string(filtered.m_ID) + ":" + filtered.m_Description);

    ASSERT_TRUE(set_.FindFirst("[ID] = 4"));
    std::vector<std::string> read;
    // The callback takes no row argument: each row is loaded into the set's own members before the
    // call. That is why the record's values have to be put back afterwards, as checked below.
    const long count = set_.ReadRowsEqual("[From]", c.from, c.sort, [&] {
      read.push_back(std::to_string(set_.m_ID) + ":" + set_.m_Description);
    });
    EXPECT_EQ(read, expected);
    EXPECT_EQ(count, static_cast<long>(expected.size()));
    // The set itself: unfiltered, on its record, with that record's values.
    EXPECT_TRUE(set_.m_strFilter.empty());
    EXPECT_EQ(set_.m_ID, 4);
    EXPECT_EQ(set_.m_From, 20);
    EXPECT_EQ(set_.m_Description, "Quantity");
    // Nine rows were stored and key 2 was deleted, which leaves eight.
    EXPECT_EQ(Keys(set_).size(), 8u) << "the set's rows are the rows it had";
  }
}

TEST_F(DaoFindTest, ReadingTheRowsOfOneValueKeepsToTheReadColumnsAndRefusesAnUnknownColumn) {
  set_.MoveFirst();
  // Only these two columns are loaded, though the search itself is on From. Description keeps the
  // Velocity it got from MoveFirst, while keys 5 and 2 hold other texts that would show if they
  // were read.
  set_.SetReadColumns({"[ID]", "[To]"});
  std::vector<int32_t> tos;
  set_.ReadRowsEqual("[From]", 10, "[ID] DESC", [&] {
    tos.push_back(set_.m_To);
    EXPECT_EQ(set_.m_Description, "Velocity") << "a column outside the read is not read";
  });
  EXPECT_EQ(tos, (std::vector<int32_t>{20, 30, 20}));
  set_.SetReadColumns({});
  // A pending addition is given up as by a move.
  set_.AddNew();
  // This gives the pending row a matching value, so a count of 4 in place of 3 would reveal that
  // it had been stored.
  set_.m_From = 10;
  long rows = set_.ReadRowsEqual("[From]", 10, "", [] {});
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(set_.GetEditMode(), dbEditNone);
  EXPECT_EQ(Scalar("SELECT count(*) FROM [Sample Data]"), "6");
  try {
    set_.ReadRowsEqual("[Nonsense]", 1, "", [] {});
    FAIL() << "no such column";
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kUnknownField);
  }
}

// ReadSetRowsIn: the set's rows of any of the values, in key order, against a find of each value
// in turn: a row the set does not hold (filtered out, added behind its back, deleted) is not
// read, as a find does not find it; the set's position and record stay.
TEST_F(DaoFindTest, ReadingTheSetsRowsOfSomeValuesGivesWhatTheFindsOfEachGive) {
  SampleSet filtered(&db_);
  filtered.m_strFilter = "[From] <> 30";
  filtered.m_strSort = "[To] DESC";
  filtered.Open();
  ASSERT_TRUE(filtered.FindFirst("[To] = 30"));
  filtered.Delete();
  // Written through the database and not through the set, this row matches From 10 but is unknown
  // to the open set. With key 6 filtered out and key 2 deleted, the set holds keys 1, 3, 4 and 5.
  db_.Execute("INSERT INTO [Sample Data] ([Row], [From], [To]) VALUES (7, 10, 99)");
  struct Case {
    const char* what;
    std::vector<int64_t> values;
  };
  const Case cases[] = {
      {"one value", {20}},
      {"several, one twice, one of no row", {20, 10, 99, 20, -1}},
      {"a value of the filtered-out row only", {30}},
      {"none", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int32_t> keys;
    for (const int64_t value : c.values) {
      const std::string criterion = "[From] = " + std::to_string(value);
      for (bool found = filtered.FindFirst(criterion); found; found = filtered.FindNext(criterion))
        keys.push_back(filtered.m_ID);
    }
    // The finds give keys value by value, and a value listed twice gives its rows twice. For the
    // second case they yield 4, the two rows of 10, 4 again and 3; sorted and made unique that is
    // 1, 3, 4, 5, the key order ReadSetRowsIn must follow despite the set's sort on To.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    std::vector<std::string> expected;
    for (const int32_t key : keys) {
      ASSERT_TRUE(filtered.FindFirst("[ID] = " + std::to_string(key)));
      expected.push_back(std::to_string(filtered.m_ID) + ":" + std::to_string(filtered.m_To) + ":" +
                         filtered.m_Description);
    }

    // Gives every case the same known record to return to, since the finds above have moved the
    // set.
    ASSERT_TRUE(filtered.FindFirst("[ID] = 4"));
    std::vector<std::string> read;
    const long count = filtered.ReadSetRowsIn("[From]", c.values, [&] {
      read.push_back(std::to_string(filtered.m_ID) + ":" + std::to_string(filtered.m_To) + ":" +
                     filtered.m_Description);
    });
    EXPECT_EQ(read, expected);
    EXPECT_EQ(count, static_cast<long>(expected.size()));
    EXPECT_EQ(filtered.m_ID, 4);
    EXPECT_EQ(filtered.m_Description, "Quantity");
  }
  try {
    filtered.ReadSetRowsIn("[Nonsense]", std::vector<int64_t>{1}, [] {});
    FAIL() << "no such column";
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kUnknownField);
  }
}

}  // namespace
}  // namespace galv::test
