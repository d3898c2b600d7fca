#include "tests/support/model_snapshot.h"

namespace galv::test {

const SnapshotPlan& ModelSnapshotPlan() {
  static const SnapshotPlan plan{
      .keyed = {{"BranchData", "BranchID"},
                {"FanCurveData", "FanCurveID"},
                {"FanData", "FanID"},
                {"FixedQData", "FixedQID"},
                {"BranchTemplateData", "BranchID"},
                {"LabelData", "LabelID"},
                {"Sorvanta Contaminants", "RecordID"}},
      .references = {{"FanData", "BranchID", "BranchData"},
                     {"FanData", "FanCurveID", "FanCurveData"},
                     {"FixedQData", "BranchID", "BranchData"},
                     {"BranchResults", "BranchID", "BranchData"},
                     {"FanResults", "FanID", "FanData"},
                     {"Contaminants", "BranchID", "BranchData"},
                     {"Sorvanta Contaminants", "BranchID", "BranchData"}},
      .namedTables = {{"FanCurvePointTable", "FanCurveData", "FanCurvePointTableName"}},
      // Points are written anew whenever a curve is; the status byte says whether results are
      // stale, which an undo rightly leaves so.
      .ignored = {{"FanCurvePointTable", "FanPointID"}, {"ModelInfo", "Modified"}},
  };
  return plan;
}

}  // namespace galv::test
