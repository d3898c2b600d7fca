#pragma once
// One report of a solver run, kept by the document until the next run for the error list.

namespace galv {

class CError {
 public:
  int m_nKind = 0;  // SolverErrorKind
  int m_nID = 0;    // FanID (kind 1), BranchID (kinds 2-4) or the reported count (kinds 5-7)
  int m_nFrom = 0;
  int m_nTo = 0;
};

}  // namespace galv
