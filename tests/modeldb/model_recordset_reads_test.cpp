// Passes that read only some columns, one inside another on the same set.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/modeldb/sample_table.h"

namespace galv::test {

namespace {

// An inner pass used to leave the set reading whole rows (or, had it kept its own list, reading
// too few columns) for the rest of the outer pass; each pass now gets the reads it asked for,
// an empty list being every column.
TEST_F(ModelRecordsetTest, ANestedPassGivesTheOuterPassItsReadsBack) {
  Add(1, 10, "one", 1.5);
  Add(2, 20, "two", 2.5);
  std::vector<std::string> seen;
  set_.WithReadColumns({"Row", "From"}, [&] {
    set_.ForEachRecordReading({"Row"}, [] {});
    set_.ForEachRecordReading({}, [&] { seen.push_back(set_.m_strDescription); });
    set_.m_strDescription = "left";
    set_.m_dLength = -1.0;
    set_.ForEachRecord([&] {
      seen.push_back(std::to_string(set_.m_nFrom) + " " + set_.m_strDescription + " " +
                     std::to_string(set_.m_dLength));
    });
  });
  EXPECT_EQ(seen,
            (std::vector<std::string>{"one", "two", "10 left -1.000000", "20 left -1.000000"}));
  // Whole again after the outer pass.
  set_.MoveFirst();
  EXPECT_EQ(set_.m_strDescription, "one");
}

}  // namespace
}  // namespace galv::test
