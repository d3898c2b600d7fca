#pragma once
// A whole model as rows of text (see tests/support/table_snapshot.h), with the model's keyed
// tables, the columns that refer to them and the curve point tables named after their curves.
// Add a table here when an operation comes to re-create its rows under new keys.
#include "tests/support/table_snapshot.h"

namespace galv::test {

const SnapshotPlan& ModelSnapshotPlan();

inline TablesText SnapshotModel(CDaoDatabase& db) {
  return SnapshotTables(db, ModelSnapshotPlan());
}

}  // namespace galv::test
