#pragma once
// One report of a solver run, kept by the document until the next run for the error list.

namespace galv {

// The report the simulation makes itself, beside the solver's (SolverErrorKind 1-7): a branch
// left out of the run because one of its ends is not a junction (ID its BranchID).
inline constexpr int REPORT_BRANCH_LEFT_OUT = 8;

class CError {
 public:
  int m_nKind = 0;  // SolverErrorKind, or REPORT_BRANCH_LEFT_OUT
  int m_nID = 0;    // FanID (kind 1), BranchID (kinds 2-4 and 8) or the reported count (5-7)
  int m_nFrom = 0;
  int m_nTo = 0;
};

}  // namespace galv
