#pragma once
// Every value a fire time step gives a branch record, in one list (its branch's results and the
// critical values), so that two records can be compared whole in one assertion.
#include <vector>

#include "network/branch_record.h"

namespace galv::test {

inline std::vector<double> BranchStepValues(const CBranch& b) {
  return {b.m_dQuantity,
          b.m_dCH4Production,
          b.m_dHeadloss,
          b.m_dFumes,
          b.m_dAverageTemperature,
          b.m_dTemperatureAtEnd,
          b.m_dDeltaQ,
          double(b.m_nBackflow),
          double(b.m_nCriticalCondition),
          double(b.m_nRecirculation),
          double(b.m_nFumeFront),
          double(b.m_nFumeFrontFrom),
          b.m_dFumeFrontPosition,
          double(b.m_nHeatSource),
          b.m_dCriticalCH4Pct,
          b.m_dCriticalTemperature,
          b.m_dCriticalFumesPct,
          b.m_dCriticalHeadloss};
}

}  // namespace galv::test
