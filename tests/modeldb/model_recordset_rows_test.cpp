// Row renumbering and reordering.
#include <gtest/gtest.h>

#include "tests/modeldb/sample_table.h"

namespace galv::test {
namespace {

TEST_F(ModelRecordsetTest, RenumberRowsOnAnEmptyTableEmptiesTheKeys) {
  std::vector<std::int32_t> keys = {7, 8};
  EXPECT_EQ(set_.RenumberRows(keys), 1);
  EXPECT_TRUE(keys.empty());
}

TEST_F(ModelRecordsetTest, RenumberRowsNumbersInSortOrderAndReportsTheKeys) {
  const std::int32_t a = Add(5, 1);
  const std::int32_t b = Add(-1, 2);  // not numbered yet: sorts first
  const std::int32_t c = Add(5, 3);   // a tie with a: the key decides
  std::vector<std::int32_t> keys;
  ASSERT_EQ(set_.RenumberRows(keys), 1);
  EXPECT_EQ(keys, (std::vector<std::int32_t>{b, a, c}));
  EXPECT_EQ(Scalar("SELECT group_concat([Row]) FROM (SELECT [Row] FROM [Sample Data] "
                   "ORDER BY SampleID)"),
            "2,1,3");
}

// Renumbering reads only the key and the row: a record's other columns keep their values (an
// update that wrote the members a narrow read leaves behind would give a record the columns of
// the one read before it), and the set reads whole records again afterwards.
TEST_F(ModelRecordsetTest, RenumberRowsChangesNothingButTheRow) {
  const std::int32_t a = Add(5, 10, "first", 1.5);
  const std::int32_t b = Add(-1, 20, "second", 2.5);
  const std::int32_t c = Add(9, 30, "third", 3.5);
  std::vector<std::int32_t> keys;
  ASSERT_EQ(set_.RenumberRows(keys), 1);
  EXPECT_EQ(keys, (std::vector<std::int32_t>{b, a, c}));
  EXPECT_EQ(Scalar("SELECT group_concat(x, ';') FROM (SELECT [Row] || ' ' || [From] || ' ' || "
                   "Description || ' ' || Length AS x FROM [Sample Data] ORDER BY SampleID)"),
            "2 10 first 1.5;1 20 second 2.5;3 30 third 3.5");
  set_.MoveFirst();
  EXPECT_EQ(set_.m_nSampleID, b);
  EXPECT_EQ(set_.m_strDescription, "second");
  EXPECT_EQ(set_.m_dLength, 2.5);
}

TEST_F(ModelRecordsetTest, ReorderRowsGivesAbsentKeysTheRowBeforeThem) {
  const std::int32_t a = Add(1, 1);
  const std::int32_t b = Add(2, 2);
  const std::int32_t c = Add(3, 3);
  ASSERT_EQ(set_.ReorderRows({c, a, c}), 1);  // the first position of c wins; b is absent
  EXPECT_EQ(Scalar("SELECT [Row] FROM [Sample Data] WHERE SampleID = " + std::to_string(a)), "2");
  EXPECT_EQ(Scalar("SELECT [Row] FROM [Sample Data] WHERE SampleID = " + std::to_string(b)), "2");
  EXPECT_EQ(Scalar("SELECT [Row] FROM [Sample Data] WHERE SampleID = " + std::to_string(c)), "1");
}

TEST_F(ModelRecordsetTest, ReorderRowsRefusesAnEmptyArgumentOrTable) {
  EXPECT_EQ(set_.ReorderRows({1}), 0);
  Add(1, 1);
  EXPECT_EQ(set_.ReorderRows({}), 0);
}

TEST_F(ModelRecordsetTest, ReorderRowsGivesAnUnlistedFirstRecordZero) {
  const std::int32_t a = Add(1, 1);
  const std::int32_t b = Add(2, 2);
  ASSERT_EQ(set_.ReorderRows({b}), 1);
  EXPECT_EQ(Scalar("SELECT [Row] FROM [Sample Data] WHERE SampleID = " + std::to_string(a)), "0");
}

}  // namespace
}  // namespace galv::test
