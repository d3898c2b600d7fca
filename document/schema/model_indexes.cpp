#include "document/schema/model_indexes.h"

#include "platform/dao/dao.h"
#include "platform/host/host.h"

namespace galv {

namespace {

// One statement per index, grouped by table.
const char* const kIndexStatements[] = {
    // Branches by their ends: the branch between two junctions, the branches at a junction.
    "CREATE INDEX IF NOT EXISTS [BranchData From To] ON [BranchData] ([From], [To])",
    "CREATE INDEX IF NOT EXISTS [BranchData To] ON [BranchData] ([To])",
};

}  // namespace

bool CreateModelIndexes(CDaoDatabase& db) {
  try {
    for (const char* statement : kIndexStatements) db.Execute(statement);
  } catch (const CDaoException& e) {
    AfxMessageBox(e.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  return true;
}

}  // namespace galv
