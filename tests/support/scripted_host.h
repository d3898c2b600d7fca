#pragma once
// A host for tests: records every message, status text and wait cursor, and answers questions
// from a script. A question with no scripted answer fails the test.
#include <deque>
#include <string>
#include <vector>

#include "platform/host/host.h"

namespace galv::test {

struct RecordedMessage {
  std::string text;
  unsigned type = 0;
  unsigned stringId = 0;
};

class ScriptedHost : public IHost {
 public:
  // Installs itself as the host for its lifetime.
  ScriptedHost();
  ~ScriptedHost() override;

  // The answers the next questions get, in order.
  void Answer(int answer) { answers_.push_back(answer); }

  int MessageBox(const std::string& text, unsigned type, unsigned stringId) override;
  void SetStatusText(const std::string& text) override { statusTexts.push_back(text); }
  void BeginWaitCursor() override { ++waitDepth; ++waitCursorCount; }
  void EndWaitCursor() override { --waitDepth; }

  // The string ids of the messages shown, in order (0 for texts of their own).
  std::vector<unsigned> MessageIds() const;
  bool Showed(unsigned stringId) const;
  size_t UnusedAnswers() const { return answers_.size(); }

  std::vector<RecordedMessage> messages;
  std::vector<std::string> statusTexts;
  int waitDepth = 0;
  int waitCursorCount = 0;

 private:
  std::deque<int> answers_;
  IHost* previous_ = nullptr;
};

}  // namespace galv::test
