#include "platform/host/dialogs.h"

namespace galv {
namespace {

// Without a user interface no dialog can be answered: every one is cancelled, so an operation
// that needs the user's entries changes nothing.
class CancellingDialogHost final : public IDialogHost {
 public:
  int DoModal(unsigned, DialogDataRef) override { return IDCANCEL; }
};

CancellingDialogHost g_cancelling;
IDialogHost* g_dialogHost = &g_cancelling;

}  // namespace

IDialogHost& DialogHost() { return *g_dialogHost; }

IDialogHost* SetDialogHost(IDialogHost* host) {
  IDialogHost* before = g_dialogHost == &g_cancelling ? nullptr : g_dialogHost;
  g_dialogHost = host ? host : &g_cancelling;
  return before;
}

}  // namespace galv
