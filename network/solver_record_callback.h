#pragma once
// The host side of the solver protocol over the records of a run: it reads branches and fans
// for the solver, scales fan pressures between fan-pressure units (kPa / in.wg) and the solver's
// branch-pressure units, rounds the results into the records, works out regulators and boosters
// and keeps the run's reports. The model document owns the records and forwards its callback
// here.
#include <vector>

#include "network/branch_record.h"
#include "network/error_record.h"
#include "network/fan_record.h"
#include "network/solver_protocol.h"

namespace galv {

// The record arrays of one simulation run. Branch and fan indices of the protocol are positions
// in these arrays plus one. The reports are kept after the run for the error list.
struct SolverRecords {
  std::vector<CBranch> branches;
  std::vector<CFan> fans;
  std::vector<CError> reports;
  int lastIterationCount = 0;
};

class SolverRecordCallback final : public ISolverCallback {
 public:
  // units: the model's units, 1 metric, 0 imperial.
  SolverRecordCallback(SolverRecords& records, int units) : records_(records), units_(units) {}

  // Serves one request; 0 for a null request, an unknown operation, or a branch, fan or curve
  // point index outside the records (nothing changes then).
  int SolverCallback(SolverRequest* request) override;

 private:
  CBranch* Branch(int index) const;
  CFan* Fan(int index) const;
  int GetBranch(SolverRequest& request) const;
  int GetFan(SolverRequest& request) const;
  int GetFanPoint(SolverRequest& request) const;
  int AddReport(const SolverRequest& request);
  int PutFanResult(const SolverRequest& request);
  int PutBranchResult(const SolverRequest& request);
  int PutFixedQuantityResult(const SolverRequest& request);

  SolverRecords& records_;
  int units_;
};

}  // namespace galv
