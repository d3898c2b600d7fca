/*
 * Collects the texts of message boxes in one process-wide list, which the display reporter empties
 * at each report. A host wrapped around the silent one records a text, then passes the box on for
 * its answer. String numbers on a second list are left out while their ExpectedBenchMessage lives.
 */
#include "bench/bench_messages.h"

#include <algorithm>
#include <utility>

#include "platform/host/host.h"

namespace galv {

namespace {

std::vector<std::string>& Kept() {
  static std::vector<std::string> kept;
  return kept;
}

std::vector<unsigned>& Expected() {
  static std::vector<unsigned> expected;
  return expected;
}

// The silent host, which answers the box, with every message kept.
class MessageKeepingHost final : public IHost {
 public:
  explicit MessageKeepingHost(IHost& silent) : silent_(silent) {}
  int MessageBox(const std::string& text, unsigned type, unsigned stringId) override {
    KeepBenchMessage(text, stringId);
    return silent_.MessageBox(text, type, stringId);
  }
  void SetStatusText(const std::string& text) override { silent_.SetStatusText(text); }
  void BeginWaitCursor() override { silent_.BeginWaitCursor(); }
  void EndWaitCursor() override { silent_.EndWaitCursor(); }

 private:
  IHost& silent_;
};

}  // namespace

void InstallMessageKeepingHost() {
  // The reset comes first so that Host() gives the silent host for the wrapper to keep.
  SetHost(nullptr);
  static MessageKeepingHost host(Host());
  SetHost(&host);
}

bool KeepBenchMessage(const std::string& text, unsigned stringId) {
  const std::vector<unsigned>& expected = Expected();
  // Number 0 marks a text without a resource string, so it is kept whatever is expected.
  if (stringId != 0 && std::find(expected.begin(), expected.end(), stringId) != expected.end())
    return false;
  // Without the program's texts (a benchmark that did not load them) the string's number says
  // which message it was.
  Kept().push_back(text.empty() ? "string " + std::to_string(stringId) : text);
  return true;
}

// Leaves the list empty, so a message is charged to one report only.
std::vector<std::string> TakeBenchMessages() { return std::exchange(Kept(), {}); }

ExpectedBenchMessage::ExpectedBenchMessage(unsigned stringId) : stringId_(stringId) {
  Expected().push_back(stringId);
}

ExpectedBenchMessage::~ExpectedBenchMessage() {
  std::vector<unsigned>& expected = Expected();
  // Removes a single entry: with two objects alive for string 5, ending one leaves the message
  // expected.
  if (const auto found = std::find(expected.begin(), expected.end(), stringId_);
      found != expected.end())
    expected.erase(found);
}

}  // namespace galv
