/*
 * Stands in for the user: the constructor puts the object in place as both hosts, and calls from
 * the code under test are then recorded and answered from two queues, one for questions and one
 * for dialogs. An empty queue or a dialog out of order fails the test but still returns an answer,
 * so the code under test runs on.
 */
#include "tests/support/scripted_host.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace galv::test {

ScriptedHost::ScriptedHost() {
  previous_ = SetHost(this);
  previousDialogs_ = SetDialogHost(this);
}

ScriptedHost::~ScriptedHost() {
  // Puts back what the constructor replaced, so nested hosts must end in the reverse order of
  // their creation.
  SetDialogHost(previousDialogs_);
  SetHost(previous_);
}

int ScriptedHost::DoModal(unsigned dialogId, DialogDataRef data) {
  dialogsShown.push_back(dialogId);
  if (dialogs_.empty()) {
    ADD_FAILURE() << "unscripted dialog " << dialogId;
    return IDCANCEL;
  }
  // Taken off the queue before its answer runs, so an answer may itself open the next scripted
  // dialog.
  ScriptedDialog next = std::move(dialogs_.front());
  dialogs_.pop_front();
  if (next.id != dialogId) {
    ADD_FAILURE() << "dialog " << dialogId << " opened where dialog " << next.id << " was expected";
    return IDCANCEL;
  }
  return next.answer(data);
}

int ScriptedHost::MessageBox(const std::string& text, unsigned type, unsigned stringId) {
  messages.push_back({text, type, stringId});
  // Runs before the queue is looked at, so the callback can still script the answer to this very
  // message.
  if (onMessage) onMessage(messages.back());
  const unsigned kind = type & MB_TYPEMASK;
  // A plain OK box uses up no scripted answer.
  if (kind == MB_OK) return IDOK;
  if (answers_.empty()) {
    ADD_FAILURE() << "unscripted question " << stringId << ": " << text;
    return kind == MB_OKCANCEL ? IDCANCEL : IDNO;
  }
  int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void ScriptedHost::WaitForWorkOutside(const std::function<bool()>& finished,
                                      unsigned pollMilliseconds) {
  // Noted before the first poll, so a wait that is already over is recorded as well.
  outsideWaits.push_back({GetStatusText(), waitDepth});
  while (!finished()) std::this_thread::sleep_for(std::chrono::milliseconds(pollMilliseconds));
}

std::vector<unsigned> ScriptedHost::MessageIds() const {
  std::vector<unsigned> ids;
  for (const auto& m : messages) ids.push_back(m.stringId);
  return ids;
}

bool ScriptedHost::Showed(unsigned stringId) const {
  return std::any_of(messages.begin(), messages.end(),
                     [&](const RecordedMessage& m) { return m.stringId == stringId; });
}

}  // namespace galv::test
