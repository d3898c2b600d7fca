// A simulation run: the check of its records before it solves.
#include "platform/text/format_string.h"
#include "document/simulation_run.h"
#include "document/simulation_strings.h"
#include "fantables/fan_curve_set.h"
#include "network/solver_input_check.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

bool SimulationRun::CheckRecords() {
  const std::optional<SolverInputFault> fault =
      FindSolverInputFault(records_.branches, records_.fans);
  if (!fault) return true;
  // The id for kCurve, the one case below that does not set it.
  unsigned id = IDS_RUN_FAN_CURVE;
  std::string first, second;
  const auto ends = [&](int from, int to) {
    first = FormatInt(from);
    second = FormatInt(to);
  };
  // The index counts in records_.branches for the first three kinds and in records_.fans for the
  // others, so a new kind must read the list its index belongs to.
  switch (fault->kind) {
    case SolverInputFault::kBranchResistance:
    case SolverInputFault::kFixedQuantity:
    case SolverInputFault::kStartQuantity: {
      const CBranch& branch = records_.branches[fault->index];
      // A kFixedQuantity fault on a branch from 12 to 15 gives IDS_RUN_FIXED_QUANTITY with 12 and
      // 15 as its two arguments.
      id = fault->kind == SolverInputFault::kBranchResistance ? IDS_RUN_BRANCH_RESISTANCE
           : fault->kind == SolverInputFault::kFixedQuantity  ? IDS_RUN_FIXED_QUANTITY
                                                              : IDS_RUN_START_QUANTITY;
      ends(branch.m_nFrom, branch.m_nTo);
      break;
    }
    case SolverInputFault::kFanPressure:
    case SolverInputFault::kFansInParallel: {
      const CFan& fan = records_.fans[fault->index];
      id = fault->kind == SolverInputFault::kFanPressure ? IDS_RUN_FAN_PRESSURE
                                                         : IDS_RUN_FANS_IN_PARALLEL;
      ends(fan.m_nFrom, fan.m_nTo);
      break;
    }
    case SolverInputFault::kCurve: {
      // The index names a fan that uses the curve, not the curve itself, so the curve's number
      // comes from that fan.
      const std::int32_t curve = records_.fans[fault->index].m_nFanCurveID;
      std::string setting, comments;
      // Without the curve table the first argument stays empty, and the message still carries the
      // curve's number.
      if (CFanCurveSet* curves = model_->GetFanCurveSet())
        curves->GetCurveNames(curve, first, setting, comments);
      second = FormatInt(curve);
      break;
    }
  }
  Host().MessageBox(FormatString2(LoadResString(id), first, second), MB_OK | MB_ICONSTOP, id);
  return false;
}

}  // namespace galv
