#pragma once
// A model database whose junction table has every column of the current schema, and the
// junction recordset open on it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modeldb/junction_data_set.h"
#include "platform/dao/dao.h"
#include "tests/support/temp_dir.h"

namespace galv::test {

// Creates [JunctionData] as a new model has it, then adds the columns the upgrade adds.
void CreateCurrentJunctionTable(CDaoDatabase& db);

class JunctionTableTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // Adds a junction with that number and the known coordinates given (COORD_UNSET: unknown).
  void Add(std::int32_t number, double x = COORD_UNSET, double y = COORD_UNSET,
           double z = COORD_UNSET);
  // Adds junctions first..last, every coordinate unknown.
  void AddRange(std::int32_t first, std::int32_t last);
  // A new recordset object on the same database, as after a save.
  void ReopenSet();
  std::string Scalar(const std::string& sql);
  // Every column of a junction as "name=value", values in their exact text; empty when the
  // junction is missing.
  std::vector<std::string> Snapshot(std::int32_t number);
  // Groups 1 ("Intake", 100.5), 2 ("Return", -20) and 3 ("Shaft", 0) with ids 11, 12 and 13;
  // the active group is 12.
  void SetThreeGroups();

  TempDir dir_;
  CDaoDatabase db_;
  std::unique_ptr<CJunctionDataSet> set_;
};

}  // namespace galv::test
