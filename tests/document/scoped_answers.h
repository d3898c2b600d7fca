#pragma once
// Answers for the extent of a scope, for operations the undo/redo property test runs: the one
// dialog an operation opens, answered as the user would, and the plain messages an operation
// shows on success, which the user only closes.
#include <functional>
#include <string>
#include <utility>

#include "platform/host/dialogs.h"
#include "platform/host/host.h"

namespace galv::test {

template <class Data>
class DialogAnswer : public IDialogHost {
 public:
  DialogAnswer(unsigned dialogId, std::function<int(Data&)> answer)
      : dialogId_(dialogId), answer_(std::move(answer)), previous_(SetDialogHost(this)) {}
  ~DialogAnswer() override { SetDialogHost(previous_); }
  DialogAnswer(const DialogAnswer&) = delete;
  DialogAnswer& operator=(const DialogAnswer&) = delete;

  int DoModal(unsigned dialogId, DialogDataRef data) override {
    Data* fields = data.As<Data>();
    if (dialogId != dialogId_ || fields == nullptr) return previous_->DoModal(dialogId, data);
    return answer_(*fields);
  }

 private:
  unsigned dialogId_;
  std::function<int(Data&)> answer_;
  IDialogHost* previous_;
};

// OK boxes are closed unseen; questions go to the host installed before.
class ClosedMessages : public IHost {
 public:
  ClosedMessages() : previous_(SetHost(this)) {}
  ~ClosedMessages() override { SetHost(previous_); }
  ClosedMessages(const ClosedMessages&) = delete;
  ClosedMessages& operator=(const ClosedMessages&) = delete;

  int MessageBox(const std::string& text, unsigned type, unsigned stringId) override {
    if ((type & MB_TYPEMASK) == MB_OK) return IDOK;
    return previous_->MessageBox(text, type, stringId);
  }
  void SetStatusText(const std::string& text) override { previous_->SetStatusText(text); }
  void BeginWaitCursor() override { previous_->BeginWaitCursor(); }
  void EndWaitCursor() override { previous_->EndWaitCursor(); }
  ModifierKeys GetModifierKeys() override { return previous_->GetModifierKeys(); }
  void Pause(unsigned milliseconds) override { previous_->Pause(milliseconds); }

 private:
  IHost* previous_;
};

}  // namespace galv::test
