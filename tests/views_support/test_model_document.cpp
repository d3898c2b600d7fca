#include "tests/views_support/test_model_document.h"

#include <string>

#include <gtest/gtest.h>

#include "modeldb/junction_constants.h"
#include "modeldb/junction_data_set.h"
#include "document/model_tables.h"

namespace galv::test {

TestModelDocument::TestModelDocument(int units) {
  path_ = dir_ / "model.gmd";
  {
    // A new model in the given units, saved, then opened by File Open.
    CGalvwinDoc maker;
    EXPECT_TRUE(maker.NewModelForImport(units));
    EXPECT_TRUE(maker.OnSaveDocument(path_));
  }
  EXPECT_TRUE(doc_.OnOpenDocument(path_));
}

void TestModelDocument::AddJunctions(std::int32_t first, std::int32_t last) {
  // One statement: a test of the largest table needs its thousands of rows at once.
  doc_.GetDatabase()->Execute(
      "WITH RECURSIVE n(i) AS (SELECT " + std::to_string(first) +
      " UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(last) +
      ") INSERT INTO [JunctionData] ([Junction Number], [X Coord], [Y Coord], [Z Coord],"
      " [GroupID], [Junction Flag], [Row]) SELECT i, 10.0 * i, 20.0 * i, 0, -1, " +
      std::to_string(JUNCTION_X_KNOWN | JUNCTION_Y_KNOWN) + ", i FROM n");
  CJunctionDataSet* set = doc_.Tables().GetJunctionDataSet();
  ASSERT_NE(set, nullptr);
  set->Rescan();
}

}  // namespace galv::test
