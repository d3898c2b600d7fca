#include "document/schema/model_indexes.h"

#include "platform/dao/dao.h"
#include "platform/host/host.h"

namespace galv {

namespace {

struct ModelIndex {
  const char* table;
  const char* statement;
};

// One statement per index, grouped by table.
const ModelIndex kIndexes[] = {
    // Branches by their ends: the branch between two junctions, the branches at a junction.
    {"BranchData", "CREATE INDEX IF NOT EXISTS [BranchData From To] ON [BranchData] ([From], [To])"},
    {"BranchData", "CREATE INDEX IF NOT EXISTS [BranchData To] ON [BranchData] ([To])"},
};

}  // namespace

bool CreateModelIndexes(CDaoDatabase& db) {
  try {
    for (const ModelIndex& index : kIndexes)
      if (db.TableExists(index.table)) db.Execute(index.statement);
  } catch (const CDaoException& e) {
    AfxMessageBox(e.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  return true;
}

}  // namespace galv
