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

class MessageKeepingHost final : public IHost {
 public:
  int MessageBox(const std::string& text, unsigned type, unsigned stringId) override {
    KeepBenchMessage(text, stringId);
    switch (type & MB_TYPEMASK) {
      case MB_YESNO:
      case MB_YESNOCANCEL: return IDYES;
      default: return IDOK;
    }
  }
  void SetStatusText(const std::string&) override {}
  void BeginWaitCursor() override {}
  void EndWaitCursor() override {}
};

}  // namespace

void InstallMessageKeepingHost() {
  static MessageKeepingHost host;
  SetHost(&host);
}

void KeepBenchMessage(const std::string& text, unsigned stringId) {
  const std::vector<unsigned>& expected = Expected();
  if (stringId != 0 && std::find(expected.begin(), expected.end(), stringId) != expected.end())
    return;
  // Without the program's texts (a benchmark that did not load them) the string's number says
  // which message it was.
  Kept().push_back(text.empty() ? "string " + std::to_string(stringId) : text);
}

std::vector<std::string> TakeBenchMessages() { return std::exchange(Kept(), {}); }

ExpectedBenchMessage::ExpectedBenchMessage(unsigned stringId) : stringId_(stringId) {
  Expected().push_back(stringId);
}

ExpectedBenchMessage::~ExpectedBenchMessage() {
  std::vector<unsigned>& expected = Expected();
  if (const auto found = std::find(expected.begin(), expected.end(), stringId_);
      found != expected.end())
    expected.erase(found);
}

}  // namespace galv
