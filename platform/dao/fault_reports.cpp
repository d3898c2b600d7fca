#include "platform/dao/fault_reports.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/host/host.h"

namespace galv {

namespace {

struct FaultReportState {
  int actionDepth = 0;
  int quietDepth = 0;
  int holdDepth = 0;
  // The first fault reported while a window was being made, with its string id, and how many
  // were held since the program started.
  std::optional<std::pair<std::string, unsigned>> held;
  int heldCount = 0;
  // The action under way has shown a fault.
  bool shownInAction = false;
  // The innermost store of what the user typed, if any.
  FaultReportStore* store = nullptr;
  FaultReportCounts counts;
};

FaultReportState& State() {
  static FaultReportState state;
  return state;
}

// Shows a fault as the scopes under way have it.
void Deliver(const std::string& message, unsigned stringId) {
  FaultReportState& state = State();
  if (state.quietDepth > 0) return;
  if (state.holdDepth > 0) {
    ++state.heldCount;
    if (!state.held) state.held.emplace(message, stringId);
    return;
  }
  if (state.actionDepth > 0) {
    if (state.shownInAction) return;
    // Marked before the box shows: what its event loop reports belongs to this action too.
    state.shownInAction = true;
  }
  ++state.counts.shown;
  Host().MessageBox(message, MB_OK | MB_ICONEXCLAMATION, stringId);
}

}  // namespace

void ReportDatabaseFault(const std::string& message, unsigned stringId) {
  FaultReportState& state = State();
  ++state.counts.reported;
  state.counts.lastMessage = message;
  // A store of what the user typed leads with the words of what was not kept.
  FaultReportStore* store = state.quietDepth > 0 ? nullptr : state.store;
  if (store == nullptr) {
    Deliver(message, stringId);
    return;
  }
  store->met_ = true;
  Deliver(store->notStored_ + "\n\n" + message, stringId);
}

HeldFaultReports::HeldFaultReports() : heldBefore_(State().heldCount) { ++State().holdDepth; }

HeldFaultReports::~HeldFaultReports() { --State().holdDepth; }

bool HeldFaultReports::FaultHeld() const { return State().heldCount != heldBefore_; }

void ShowHeldFault(const std::string& notDone) {
  FaultReportState& state = State();
  if (state.holdDepth > 0 || !state.held) return;
  const auto [message, stringId] = *state.held;
  state.held.reset();
  Deliver(notDone.empty() ? message : notDone + "\n\n" + message, stringId);
}

FaultReportAction::FaultReportAction() {
  FaultReportState& state = State();
  if (state.actionDepth++ == 0) state.shownInAction = false;
}

FaultReportAction::~FaultReportAction() {
  FaultReportState& state = State();
  if (--state.actionDepth == 0) state.shownInAction = false;
}

FaultReportStore::FaultReportStore(std::string notStored, bool answeredAgain)
    : notStored_(std::move(notStored)), outer_(State().store), shownBefore_(State().shownInAction) {
  FaultReportState& state = State();
  if (state.actionDepth++ == 0 || answeredAgain) state.shownInAction = false;
  state.store = this;
}

FaultReportStore::~FaultReportStore() {
  FaultReportState& state = State();
  state.store = outer_;
  // The action around it has told its fault when either did.
  state.shownInAction = --state.actionDepth > 0 && (state.shownInAction || shownBefore_);
}

QuietFaultReports::QuietFaultReports() { ++State().quietDepth; }

QuietFaultReports::~QuietFaultReports() { --State().quietDepth; }

FaultReportCounts FaultReportsSoFar() { return State().counts; }

}  // namespace galv
