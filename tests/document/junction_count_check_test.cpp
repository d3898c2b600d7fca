// The recount of the junctions' branches on File Open, answered in SQL when it would store
// nothing (document/junction_count_check.h): for each kind of table the answer and the open's
// outcome (the counts stored, the status texts, the modified flag) are those of the recount
// reading every record.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/model_file/junction_count_check.h"
#include "tests/document/document_test_support.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;

const Strings kComplete = {"Validating database.", "Database validation complete."};
const Strings kRepaired = {"Validating database.", "Database modified, 'Save' needed."};

class JunctionCountCheckTest : public DocumentTest {
 protected:
  void Rewrite(const std::string& sql) {
    CDaoDatabase db;
    db.Open(model_, true);
    db.Execute(sql);
    db.Close();
  }
  // The SQL's answer on the file as it stands.
  bool AllMatch() {
    CDaoDatabase db;
    db.Open(model_, false, true);
    const bool match = BranchesAttachedAllMatch(db);
    db.Close();
    return match;
  }
};

TEST_F(JunctionCountCheckTest, TheCountsFoundInSqlAreThoseTheRecountStores) {
  const struct {
    const char* name;
    const char* junctions;  // VALUES of ([Junction Number], [Branches Attached])
    const char* branches;   // VALUES of ([From], [To])
    bool match;             // the SQL's answer: nothing to store
    Strings stored;         // number:count of every junction after the open, by row
    bool repaired;          // the status bar says the model was repaired
  } cases[] = {
      {"right counts",
       "(1, 1), (2, 2), (3, 1)",
       "(1, 2), (2, 3)",
       true,
       {"1:1", "2:2", "3:1"},
       false},
      {"a branch from a junction to itself counts twice",
       "(1, 1), (2, 3)",
       "(1, 2), (2, 2)",
       true,
       {"1:1", "2:3"},
       false},
      {"a loop counted once", "(1, 1), (2, 2)", "(1, 2), (2, 2)", false, {"1:1", "2:3"}, true},
      {"a stale count", "(1, 4), (2, 1)", "(1, 2)", false, {"1:1", "2:1"}, true},
      {"a junction no branch uses keeps its row at 0",
       "(1, 1), (2, 1), (5, 2)",
       "(1, 2)",
       false,
       {"1:1", "2:1", "5:0"},
       true},
      {"an end at no junction", "(1, 1)", "(1, 9)", true, {"1:1"}, false},
      // Numbers stored as text or fractions are read as whole numbers by the recordsets: the
      // SQL leaves them to the recount.
      {"ends written as text and as a fraction, read as whole numbers",
       "(1, 1), (2, 3)",
       "(1, '2x'), ('2y', 2.75)",
       false,
       {"1:1", "2:3"},
       false},
      {"the same ends miscounted",
       "(1, 1), (2, 2)",
       "(1, '2x'), ('2y', 2.75)",
       false,
       {"1:1", "2:3"},
       true},
      {"a count written as a fraction",
       "(1, 1.5), (2, 1)",
       "(1, 2)",
       false,
       {"1:1.5", "2:1"},
       false},
      // The recount compares the last row of a number and stores into the first, which holds
      // the count already: it stores nothing. The SQL leaves such a table to it.
      {"a number written twice, one row stale",
       "(1, 1), (2, 1), (1, 5)",
       "(1, 2)",
       false,
       {"1:1", "2:1", "1:5"},
       false},
      {"no junctions", "", "(1, 2)", true, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    model_ = dir_ / "case.gmd";
    WriteNewModel(model_);
    std::string sql = "DELETE FROM JunctionData; DELETE FROM BranchData;";
    if (*c.junctions)
      sql +=
          std::string("INSERT INTO JunctionData ([Junction Number], [Branches Attached]) VALUES ") +
          c.junctions + ";";
    sql += std::string(
               "INSERT INTO BranchData ([From], [To], GroupID) SELECT column1, column2, 1"
               " FROM (VALUES ") +
           c.branches + ")";
    Rewrite(sql);
    EXPECT_EQ(AllMatch(), c.match);
    host_.statusTexts.clear();
    CGalvwinDoc doc;
    ASSERT_TRUE(OpenModel(doc, model_));
    EXPECT_EQ(QueryColumn(*doc.GetDatabase(),
                          "SELECT [Junction Number] || ':' || [Branches Attached] FROM JunctionData"
                          " ORDER BY rowid"),
              c.stored);
    EXPECT_EQ(host_.statusTexts, c.repaired ? kRepaired : kComplete);
    EXPECT_FALSE(doc.IsModified());
  }
}

// A value beyond a whole number of 32 bits is left to the recount's road, whatever it makes of it
// (here the branch recordset cannot read the row and says so).
TEST_F(JunctionCountCheckTest, AnEndBeyondAWholeNumberOf32BitsIsLeftToTheRecount) {
  Rewrite(
      "DELETE FROM JunctionData; DELETE FROM BranchData;"
      "INSERT INTO JunctionData ([Junction Number], [Branches Attached]) VALUES (1, 1);"
      "INSERT INTO BranchData ([From], [To], GroupID) VALUES (1, 3000000000.5, 1)");
  EXPECT_FALSE(AllMatch());
  CGalvwinDoc doc;
  ASSERT_TRUE(OpenModel(doc, model_));
  EXPECT_EQ(QueryText(*doc.GetDatabase(), "SELECT [Branches Attached] FROM JunctionData"), "1");
}

// A branch without a group is given one by the first opening of the branch and junction
// recordsets on the recount's road: the open still gives it when the counts all hold.
TEST_F(JunctionCountCheckTest, ABranchWithoutAGroupStillGetsOneOnOpening) {
  Rewrite(
      "DELETE FROM JunctionData; DELETE FROM BranchData;"
      "INSERT INTO JunctionData ([Junction Number], [Branches Attached]) VALUES (1, 1), (2, 1);"
      "INSERT INTO BranchData ([From], [To], GroupID) VALUES (1, 2, -1)");
  ASSERT_TRUE(AllMatch());
  CGalvwinDoc doc;
  ASSERT_TRUE(OpenModel(doc, model_));
  EXPECT_EQ(QueryText(*doc.GetDatabase(), "SELECT GroupID < 0 FROM BranchData"), "0");
}

}  // namespace
}  // namespace galv::test
