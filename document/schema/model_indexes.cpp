#include "document/schema/model_indexes.h"

#include <string>
#include <vector>

#include "platform/dao/dao.h"
#include "platform/dao/sql_names.h"
#include "platform/host/host.h"
#include "platform/dao/fault_reports.h"

namespace galv {

namespace {

struct ModelIndex {
  const char* name;
  const char* table;
  std::vector<const char*> columns;
};

const ModelIndex kIndexes[] = {
    // Branches by their ends: the branch between two junctions, the branches at a junction.
    {"BranchData From To", "BranchData", {"From", "To"}},
    {"BranchData To", "BranchData", {"To"}},
    // Fans, fixed quantities and results, found by branch or fan.
    {"FanDataBranch", "FanData", {"BranchID"}},
    {"FixedQDataBranch", "FixedQData", {"BranchID"}},
    {"BranchResultsBranch", "BranchResults", {"BranchID"}},
    {"FanResultsFan", "FanResults", {"FanID"}},
    {"ContaminantsBranch", "Contaminants", {"BranchID"}},
    // A fire run's airway states by time step, and one airway's state at a step: the listing's
    // flags set on them and the views' loads of a step.
    {"SorvaPhaseDataStep", "SorvaPhaseData", {"Time Index", "AirwayID"}},
    // The junctions' air and critical conditions of a step, as the views load them.
    {"SorvaAirJunctionParamsStep", "SorvaAirJunctionParamsData", {"Time Index", "JunctionID"}},
    {"SorvaJunctionCritCondStep", "SorvaJunctionCritCondData", {"Time Index", "JunctionID"}},
};

// Whether the file's table has every column of the index: an older file may lack one until the
// schema upgrade adds it (its look-ups then scan until the index is made at a later open).
bool HasColumns(CDaoDatabase& db, const ModelIndex& index) {
  if (!db.TableExists(index.table)) return false;
  for (const char* column : index.columns) {
    CDaoFieldInfo info;
    try {
      db.GetFieldInfo(index.table, column, info);
    } catch (const CDaoException&) {
      return false;
    }
  }
  return true;
}

std::string CreateStatement(const ModelIndex& index) {
  std::string sql = "CREATE INDEX IF NOT EXISTS " + QuoteIdentifier(index.name) + " ON " +
                    QuoteIdentifier(index.table) + " (";
  for (size_t i = 0; i < index.columns.size(); ++i) {
    if (i > 0) sql += ", ";
    sql += QuoteIdentifier(index.columns[i]);
  }
  return sql + ")";
}

}  // namespace

bool CreateModelIndexes(CDaoDatabase& db) {
  try {
    for (const ModelIndex& index : kIndexes)
      if (HasColumns(db, index)) db.Execute(CreateStatement(index));
  } catch (const CDaoException& e) {
    ReportDatabaseFault(e);
    return false;
  }
  return true;
}

}  // namespace galv
