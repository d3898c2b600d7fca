/*
 * Keeps the one installed host that the message box functions go through, with a silent one
 * standing in so that Host() has an object to answer with.
 */
#include "platform/host/host.h"

#include <chrono>
#include <thread>

#include "platform/resources/resource_strings.h"

namespace galv {
namespace {

// Answers the first button of every box: OK, Yes or Yes.
class SilentHost final : public IHost {
 public:
  int MessageBox(const std::string&, unsigned type, unsigned) override {
    // The mask drops the icon bits: MB_YESNO | MB_ICONQUESTION is 0x24 and leaves 0x4.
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

SilentHost g_silent;
IHost* g_host = &g_silent;

}  // namespace

void IHost::WaitForWorkOutside(const std::function<bool()>& finished, unsigned pollMilliseconds) {
  while (!finished()) std::this_thread::sleep_for(std::chrono::milliseconds(pollMilliseconds));
}

IHost& Host() { return *g_host; }

IHost* SetHost(IHost* host) {
  // The silent host is reported as null, so the answer can be handed back to SetHost to restore
  // it.
  IHost* before = g_host == &g_silent ? nullptr : g_host;
  g_host = host ? host : &g_silent;
  return before;
}

int AfxMessageBox(unsigned stringId, unsigned type) {
  return Host().MessageBox(LoadResString(stringId), type, stringId);
}

int AfxMessageBox(const std::string& text, unsigned type) {
  return Host().MessageBox(text, type, 0);
}

}  // namespace galv
