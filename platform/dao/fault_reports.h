#pragma once
// How the user hears of the database's faults (a working copy that can be neither written nor
// read: a full disk, a file-size limit, a file made read-only): once for each action of theirs.
//
// An action is what the user asks for with a click, a key or a command, for as long as the
// program answers it, with the message boxes and dialogs it shows meanwhile. The first fault
// reported inside an action is shown; the later ones are not, so that a change that could not be
// written, the rollback that follows it and the views that then cannot read say so once. Work the
// user did not ask for at that moment (a paint, the idle pass, a timer's tick, a window brought
// forward) shows no fault at all: the picture it could not draw stays as it was, and the action
// that met the fault, or the next one that meets it, says so. A fault reported outside both is
// shown, each time.
//
// One fault never hides a command's own failure. What the user typed into a window is stored on
// the way to the command they chose (TypedValueStore); a store that fails says what was not kept
// and the command goes on. Its notice is told once for the action, and it does not stand for the
// command: the first failure the command then reports ("The model could not be saved ...", "The
// simulation was not run: ...") is told after it.
//
// The drawing views run their handlers through RunUserAction and RunQuietly, which end the
// handler at a fault; the model side reports through ReportDatabaseFault where it shows the
// engine's message and goes on.
//
// Tests: tests/platform/fault_reports_test.cpp.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/dao/dao_exception.h"

namespace galv {

class TypedValuesNotice;

// Shows the engine's message of a database fault in a message box, unless the action under way
// has told a failure already or the fault came in work the user did not ask for (see above). A
// message of the caller's own that tells of the fault (a save that failed, with the engine's
// description in it) is reported the same way, with its string id (0: none).
void ReportDatabaseFault(const std::string& message, unsigned stringId = 0);
inline void ReportDatabaseFault(const CDaoException& e) {
  ReportDatabaseFault(e.GetErrorMessage());
}

// A user's action for the extent of a scope. An action begun inside another is part of it.
class FaultReportAction {
 public:
  FaultReportAction();
  ~FaultReportAction();
  FaultReportAction(const FaultReportAction&) = delete;
  FaultReportAction& operator=(const FaultReportAction&) = delete;
};

// Work the user did not ask for, for the extent of a scope: a fault reported inside is not shown.
class QuietFaultReports {
 public:
  QuietFaultReports();
  ~QuietFaultReports();
  QuietFaultReports(const QuietFaultReports&) = delete;
  QuietFaultReports& operator=(const QuietFaultReports&) = delete;
};

// Work that makes a window (a view's frame made, filled and shown), for the extent of a scope: a
// fault reported inside is held, not shown. ShowHeldFault shows the first one held once the
// window is made or given up.
class HeldFaultReports {
 public:
  HeldFaultReports();
  ~HeldFaultReports();
  HeldFaultReports(const HeldFaultReports&) = delete;
  HeldFaultReports& operator=(const HeldFaultReports&) = delete;

  // Whether a fault was reported inside (none in work the user did not ask for).
  bool FaultHeld() const;

 private:
  int heldBefore_;
};

// Shows the first fault held since the last call, as the action under way has it, led by
// `notDone` (the words that say what was not done; none when empty). Nothing when none was held,
// or while a HeldFaultReports still lives.
void ShowHeldFault(const std::string& notDone);

// What the user typed or confirmed being stored (a cell's value, a dialog's entries), for the
// extent of a scope: an action of its own, or part of the one it runs in. A fault reported inside
// is shown led by `notStored`, the words that say what was not kept, once for the action as any
// other. A store `answeredAgain` is the user's new answer inside the action (a dialog shown again
// with what was typed after a store that met a fault, confirmed again): its fault is told though
// the action has told one before.
class FaultReportStore {
 public:
  explicit FaultReportStore(std::string notStored, bool answeredAgain = false);
  ~FaultReportStore();
  FaultReportStore(const FaultReportStore&) = delete;
  FaultReportStore& operator=(const FaultReportStore&) = delete;

  // Whether a fault was reported inside (shown or not, in its words or in those of a store
  // inside it; none in work the user did not ask for).
  bool FaultMet() const { return met_; }

 protected:
  // A store of what was typed on the way to a command (TypedValueStore).
  struct OnTheWay {};
  FaultReportStore(std::string notStored, OnTheWay);

 private:
  friend void ReportDatabaseFault(const std::string& message, unsigned stringId);
  std::string notStored_;
  FaultReportStore* outer_;
  // The notice the store is told in when it is on the way (null: told at once).
  TypedValuesNotice* notice_;
  int toldBefore_;
  bool onTheWay_ = false;
  bool met_ = false;
  // Its words are in its notice (a store on the way names its value once).
  bool collected_ = false;
};

// What the user typed into a window (a cell, a field of a form), stored as its own action or on
// the way to the command the user chose, for the extent of a scope: a fault reported inside is
// shown led by `notStored`, once for the action (a second store of the same typing on the same
// way says nothing more), and the command's own failure after it is still told.
class TypedValueStore : public FaultReportStore {
 public:
  explicit TypedValueStore(std::string notStored)
      : FaultReportStore(std::move(notStored), OnTheWay{}) {}
};

// The stores of what was typed on the way to one command, for the extent of a scope (the values
// kept in one table's cells, the windows of one model): the stores on the way inside it
// (TypedValueStore) that meet a fault are told as one notice as the scope ends, once for the
// action as any other: their words, joined by `join` (by default one after the other), then the
// engine's message of the first. A notice inside another hands its joined words to the outer one.
// The words each store would have shown are `join`'s, in the order the stores met the fault; the
// join may name the values otherwise (all those a table keeps unstored). A notice that does not
// `tell` keeps its stores' faults to itself: they met them (FaultMet), and nobody is told (values
// said not stored before, stored again on the way to another window).
class TypedValuesNotice {
 public:
  using Join = std::function<std::string(const std::vector<std::string>& words)>;
  explicit TypedValuesNotice(Join join = nullptr, bool tell = true);
  ~TypedValuesNotice();
  TypedValuesNotice(const TypedValuesNotice&) = delete;
  TypedValuesNotice& operator=(const TypedValuesNotice&) = delete;

  // Whether a store inside met a fault.
  bool FaultMet() const { return !words_.empty(); }

 private:
  friend void ReportDatabaseFault(const std::string& message, unsigned stringId);
  friend class FaultReportStore;
  void Collect(const std::string& words, const std::string& message, unsigned stringId);

  Join join_;
  bool tell_;
  TypedValuesNotice* outer_;
  std::vector<std::string> words_;
  std::string message_;
  unsigned stringId_ = 0;
};

// Runs work inside a Scope (FaultReportAction or QuietFaultReports): a database fault ends the
// work there, atFault runs (what must be undone before a message box shows), and the fault is
// reported as the scope has it. False when the work ended at a fault.
template <class Scope, class Work, class AtFault>
bool RunReportingFaults(Work&& work, AtFault&& atFault) {
  Scope scope;
  try {
    work();
    return true;
  } catch (const CDaoException& e) {
    atFault();
    ReportDatabaseFault(e);
    return false;
  }
}

// Runs what a user's action asks (a click, a key, a command) as that action: a database fault
// ends the work there and is reported, after atFault (a gesture ended, the pointer let go).
template <class Work, class AtFault>
bool RunUserAction(Work&& work, AtFault&& atFault) {
  return RunReportingFaults<FaultReportAction>(work, atFault);
}
template <class Work>
bool RunUserAction(Work&& work) {
  return RunUserAction(work, [] {});
}

// Runs what makes a window as the user's action (opening a view is one): the faults reported
// meanwhile are held. A window whose making met one is not whole (a view that could not read the
// model shows defaults in place of its records and settings): the work ends at a database fault
// it lets out, atFault runs (the half-made window given up), and the first fault held is shown
// once, led by `givenUp`, the words that name the window that was not made. False when the window
// was given up.
template <class Work, class AtFault>
bool RunMakingWindow(Work&& work, AtFault&& atFault, const std::string& givenUp) {
  FaultReportAction action;
  bool whole = false;
  {
    HeldFaultReports held;
    try {
      work();
      whole = !held.FaultHeld();
    } catch (const CDaoException& e) {
      ReportDatabaseFault(e);
    }
    if (!whole) atFault();
  }
  ShowHeldFault(givenUp);
  return whole;
}

// Runs work the user did not ask for at that moment: a database fault ends the work there, and
// nobody is shown it. False when it did.
template <class Work>
bool RunQuietly(Work&& work) {
  return RunReportingFaults<QuietFaultReports>(work, [] {});
}

// How many faults were reported and how many of them shown since the program started (the tests
// count them, and so does work that must tell whether a fault met it on the way: a print), and
// the message of the last one reported.
struct FaultReportCounts {
  int reported = 0;
  int shown = 0;
  std::string lastMessage;
};
FaultReportCounts FaultReportsSoFar();

}  // namespace galv
