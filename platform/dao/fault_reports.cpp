#include "platform/dao/fault_reports.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "platform/host/host.h"

namespace galv {

namespace {

// What the action under way has told: nothing; a notice that what was typed on the way to the
// command was not stored (the command's own failure may still follow); a failure (nothing more
// follows).
enum Told : int { kToldNothing = 0, kToldTypedNotice = 1, kToldFailure = 2 };

// What a message tells of: a failure (a command not done, a fault met on its way), or that what
// was typed on the way to the command was not stored.
enum class Tells { kFailure, kTypedNotStored };

struct FaultReportState {
  int actionDepth = 0;
  int quietDepth = 0;
  int holdDepth = 0;
  // The first fault reported while a window was being made, with its string id and what it tells
  // of, and how many were held since the program started.
  struct Held {
    std::string message;
    unsigned stringId;
    Tells tells;
  };
  std::optional<Held> held;
  int heldCount = 0;
  int told = kToldNothing;
  // The innermost store of what the user typed, if any.
  FaultReportStore* store = nullptr;
  // The innermost notice of the stores on the way to a command, if any.
  TypedValuesNotice* notice = nullptr;
  FaultReportCounts counts;
};

FaultReportState& State() {
  static FaultReportState state;
  return state;
}

// Shows a fault as the scopes under way have it.
void Deliver(const std::string& message, unsigned stringId, Tells tells) {
  FaultReportState& state = State();
  if (state.quietDepth > 0) return;
  if (state.holdDepth > 0) {
    ++state.heldCount;
    if (!state.held) state.held.emplace(FaultReportState::Held{message, stringId, tells});
    return;
  }
  if (state.actionDepth > 0) {
    // The command's own failure follows a notice of what was typed on its way; nothing follows a
    // failure.
    if (tells == Tells::kTypedNotStored ? state.told != kToldNothing : state.told == kToldFailure)
      return;
    // Marked before the box shows: what its event loop reports belongs to this action too.
    state.told = tells == Tells::kTypedNotStored ? kToldTypedNotice : kToldFailure;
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
    Deliver(message, stringId, Tells::kFailure);
    return;
  }
  // A store inside another is part of it: the outer one met the fault too.
  for (FaultReportStore* met = store; met != nullptr; met = met->outer_) met->met_ = true;
  // A store on the way to a command inside a notice is told with the others, as the notice ends:
  // its words once, whatever else its store met on the way (a rollback, a window that could not
  // read the model again).
  if (store->onTheWay_ && store->notice_ != nullptr) {
    if (!store->collected_) store->notice_->Collect(store->notStored_, message, stringId);
    store->collected_ = true;
    return;
  }
  Deliver(store->notStored_ + "\n\n" + message, stringId,
          store->onTheWay_ ? Tells::kTypedNotStored : Tells::kFailure);
}

HeldFaultReports::HeldFaultReports() : heldBefore_(State().heldCount) { ++State().holdDepth; }

HeldFaultReports::~HeldFaultReports() { --State().holdDepth; }

bool HeldFaultReports::FaultHeld() const { return State().heldCount != heldBefore_; }

void ShowHeldFault(const std::string& notDone) {
  FaultReportState& state = State();
  if (state.holdDepth > 0 || !state.held) return;
  const FaultReportState::Held held = *state.held;
  state.held.reset();
  Deliver(notDone.empty() ? held.message : notDone + "\n\n" + held.message, held.stringId,
          notDone.empty() ? held.tells : Tells::kFailure);
}

FaultReportAction::FaultReportAction() {
  FaultReportState& state = State();
  if (state.actionDepth++ == 0) state.told = kToldNothing;
}

FaultReportAction::~FaultReportAction() {
  FaultReportState& state = State();
  if (--state.actionDepth == 0) state.told = kToldNothing;
}

FaultReportStore::FaultReportStore(std::string notStored, bool answeredAgain)
    : notStored_(std::move(notStored)),
      outer_(State().store),
      notice_(State().notice),
      toldBefore_(State().told) {
  FaultReportState& state = State();
  if (state.actionDepth++ == 0 || answeredAgain) state.told = kToldNothing;
  state.store = this;
}

FaultReportStore::FaultReportStore(std::string notStored, OnTheWay)
    : FaultReportStore(std::move(notStored)) {
  onTheWay_ = true;
}

FaultReportStore::~FaultReportStore() {
  FaultReportState& state = State();
  state.store = outer_;
  // The action around it has told what either told.
  state.told = --state.actionDepth > 0 ? std::max(state.told, toldBefore_) : kToldNothing;
}

TypedValuesNotice::TypedValuesNotice(Join join, bool tell)
    : join_(std::move(join)), tell_(tell), outer_(State().notice) {
  FaultReportState& state = State();
  if (state.actionDepth++ == 0) state.told = kToldNothing;
  state.notice = this;
}

TypedValuesNotice::~TypedValuesNotice() {
  FaultReportState& state = State();
  state.notice = outer_;
  if (tell_ && !words_.empty()) {
    std::string words;
    if (join_) {
      words = join_(words_);
    } else {
      for (const std::string& part : words_) words += (words.empty() ? "" : " ") + part;
    }
    if (outer_ != nullptr)
      outer_->Collect(words, message_, stringId_);
    else
      Deliver(words + "\n\n" + message_, stringId_, Tells::kTypedNotStored);
  }
  if (--state.actionDepth == 0) state.told = kToldNothing;
}

void TypedValuesNotice::Collect(const std::string& words, const std::string& message,
                                unsigned stringId) {
  if (words_.empty()) {
    message_ = message;
    stringId_ = stringId;
  }
  words_.push_back(words);
}

QuietFaultReports::QuietFaultReports() { ++State().quietDepth; }

QuietFaultReports::~QuietFaultReports() { --State().quietDepth; }

FaultReportCounts FaultReportsSoFar() { return State().counts; }

}  // namespace galv
