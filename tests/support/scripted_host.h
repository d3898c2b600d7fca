#pragma once
// A host for tests: records every message, status text, wait cursor and dialog, and answers
// questions and dialogs from a script. A question or a dialog with no scripted answer fails the
// test.
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/host/dialogs.h"
#include "platform/host/host.h"

namespace galv::test {

struct RecordedMessage {
  std::string text;
  unsigned type = 0;
  unsigned stringId = 0;
};

class ScriptedHost : public IHost, public IDialogHost {
 public:
  // Installs itself as the host and the dialog host for its lifetime.
  ScriptedHost();
  ~ScriptedHost() override;

  // The answers the next questions get, in order.
  void Answer(int answer) { answers_.push_back(answer); }

  // The next dialog must be dialogId with data of type T; answer fills the data as a user would
  // and answers IDOK or IDCANCEL. Dialogs are expected in the order they are scripted.
  template <class T>
  void ExpectDialog(unsigned dialogId, std::function<int(T&)> answer) {
    dialogs_.push_back({dialogId, [dialogId, answer](DialogDataRef ref) {
                          T* data = ref.As<T>();
                          if (!data) {
                            ADD_FAILURE() << "dialog " << dialogId << " opened with data of type "
                                          << ref.Type().name();
                            return static_cast<int>(IDCANCEL);
                          }
                          return answer(*data);
                        }});
  }

  int MessageBox(const std::string& text, unsigned type, unsigned stringId) override;
  int DoModal(unsigned dialogId, DialogDataRef data) override;
  void SetStatusText(const std::string& text) override { statusTexts.push_back(text); }
  std::string GetStatusText() override {
    return statusTexts.empty() ? std::string() : statusTexts.back();
  }
  void BeginWaitCursor() override {
    ++waitDepth;
    ++waitCursorCount;
  }
  void EndWaitCursor() override { --waitDepth; }
  ModifierKeys GetModifierKeys() override { return heldKeys; }
  void Pause(unsigned milliseconds) override { pauses.push_back(milliseconds); }
  // Polls as a window would (in real time: the work goes on outside), noting what the status
  // bar and the cursor showed.
  void WaitForWorkOutside(const std::function<bool()>& finished,
                          unsigned pollMilliseconds) override;
  void ShowText(const std::string& title, const std::string& text) override {
    shownTexts.push_back({title, text});
  }

  // The string ids of the messages shown, in order (0 for texts of their own).
  std::vector<unsigned> MessageIds() const;
  bool Showed(unsigned stringId) const;
  size_t UnusedAnswers() const { return answers_.size(); }
  size_t UnusedDialogs() const { return dialogs_.size(); }

  std::vector<RecordedMessage> messages;
  // Runs as each message is shown, before it is answered (to look at what the message is over).
  std::function<void(const RecordedMessage&)> onMessage;
  std::vector<std::string> statusTexts;
  int waitDepth = 0;
  int waitCursorCount = 0;
  // The ids of the dialogs opened, in order.
  std::vector<unsigned> dialogsShown;
  // The modifier keys the host reports as held down.
  ModifierKeys heldKeys;
  // The pauses asked for, in milliseconds (the scripted host does not wait).
  std::vector<unsigned> pauses;
  // The waits for work outside the program: the status text and the wait cursor's depth as
  // each began.
  struct OutsideWait {
    std::string status;
    int waitDepth = 0;
  };
  std::vector<OutsideWait> outsideWaits;
  // The texts shown to read: title and text.
  std::vector<std::pair<std::string, std::string>> shownTexts;

 private:
  struct ScriptedDialog {
    unsigned id;
    std::function<int(DialogDataRef)> answer;
  };
  std::deque<int> answers_;
  std::deque<ScriptedDialog> dialogs_;
  IHost* previous_ = nullptr;
  IDialogHost* previousDialogs_ = nullptr;
};

}  // namespace galv::test
