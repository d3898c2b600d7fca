#include "document/schema/model_indexes.h"

#include "platform/dao/dao.h"

namespace galv {

namespace {

const char* const kIndexes[] = {
    // Fans, fixed quantities and results, found by branch or fan.
    "CREATE INDEX IF NOT EXISTS [FanDataBranch] ON [FanData] ([BranchID])",
    "CREATE INDEX IF NOT EXISTS [FixedQDataBranch] ON [FixedQData] ([BranchID])",
    "CREATE INDEX IF NOT EXISTS [BranchResultsBranch] ON [BranchResults] ([BranchID])",
    "CREATE INDEX IF NOT EXISTS [FanResultsFan] ON [FanResults] ([FanID])",
    "CREATE INDEX IF NOT EXISTS [ContaminantsBranch] ON [Contaminants] ([BranchID])",
};

}  // namespace

bool CreateModelIndexes(CDaoDatabase& db) {
  bool all = true;
  for (const char* sql : kIndexes) {
    try {
      db.Execute(sql);
    } catch (const CDaoException&) {
      all = false;  // an older table without the column: its look-ups scan
    }
  }
  return all;
}

}  // namespace galv
