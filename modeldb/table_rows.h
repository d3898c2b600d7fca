#pragma once
// Whole-table operations of the result tables, which each simulation run empties and rewrites.
#include "modeldb/model_recordset.h"

namespace galv {

// Deletes every row of the recordset's table in one statement and requeries the set (empty
// afterwards). True.
bool DeleteAllRecords(CModelRecordset& set);

}  // namespace galv
