#include "platform/dao/fault_reports.h"

#include "platform/host/host.h"

namespace galv {

namespace {

struct FaultReportState {
  int actionDepth = 0;
  int quietDepth = 0;
  // The action under way has shown a fault.
  bool shownInAction = false;
  FaultReportCounts counts;
};

FaultReportState& State() {
  static FaultReportState state;
  return state;
}

}  // namespace

void ReportDatabaseFault(const std::string& message) {
  FaultReportState& state = State();
  ++state.counts.reported;
  state.counts.lastMessage = message;
  if (state.quietDepth > 0) return;
  if (state.actionDepth > 0) {
    if (state.shownInAction) return;
    // Marked before the box shows: what its event loop reports belongs to this action too.
    state.shownInAction = true;
  }
  ++state.counts.shown;
  AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
}

FaultReportAction::FaultReportAction() {
  FaultReportState& state = State();
  if (state.actionDepth++ == 0) state.shownInAction = false;
}

FaultReportAction::~FaultReportAction() {
  FaultReportState& state = State();
  if (--state.actionDepth == 0) state.shownInAction = false;
}

QuietFaultReports::QuietFaultReports() { ++State().quietDepth; }

QuietFaultReports::~QuietFaultReports() { --State().quietDepth; }

FaultReportCounts FaultReportsSoFar() { return State().counts; }

}  // namespace galv
