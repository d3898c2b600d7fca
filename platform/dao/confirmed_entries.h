#pragma once
// A dialog whose entries are stored once the user confirms them, without losing what was typed:
// a store that meets a database fault (a full disk, a file-size limit, a working copy that may
// not be written) stores nothing, says so once in words that tell what was not stored, and shows
// the dialog again with what was typed, to be confirmed again once the model can be written, or
// cancelled. What the dialog shows is read first, and a model that cannot be read opens none.
//
// Tests: tests/platform/fault_reports_test.cpp; on the user's road,
// tests/ui/write_fault_messages_test.cpp.
#include <string>
#include <utility>

#include "platform/dao/dao_exception.h"
#include "platform/dao/fault_reports.h"
#include "platform/host/dialogs.h"

namespace galv {

// Reads what a command needs before it acts, or what its dialog is to show (read(), false when
// there is nothing to act on): a model that cannot be read stops the command (opens no dialog),
// and the fault is told as the command's own, led by notDone, the words that say what was not
// done or shown. False then, or when read() answered false.
template <class Read>
bool ReadForCommand(const std::string& notDone, Read&& read) {
  FaultReportStore report(notDone);
  bool done = false;
  try {
    done = read();
  } catch (const CDaoException& e) {
    ReportDatabaseFault(e);
  }
  return done && !report.FaultMet();
}

// Shows dialog dialogId over data until it is left without a confirming answer (false) or
// store(), run after an answer confirmed(answer) takes, met no database fault (then its answer).
// notStored: the words the fault's message begins with.
template <class Data, class Confirmed, class Store>
bool StoreConfirmedEntriesOn(unsigned dialogId, Data& data, const std::string& notStored,
                             Confirmed&& confirmed, Store&& store) {
  for (bool again = false;; again = true) {
    if (!confirmed(DoModalDialog(dialogId, data))) return false;
    FaultReportStore report(notStored, again);
    bool stored = false;
    try {
      stored = store();
    } catch (const CDaoException& e) {
      ReportDatabaseFault(e);
    }
    if (!report.FaultMet()) return stored;
  }
}

// The same, the dialog's OK the one confirming answer.
template <class Data, class Store>
bool StoreConfirmedEntries(unsigned dialogId, Data& data, const std::string& notStored,
                           Store&& store) {
  return StoreConfirmedEntriesOn(
      dialogId, data, notStored, [](int answer) { return answer == IDOK; },
      std::forward<Store>(store));
}

}  // namespace galv
