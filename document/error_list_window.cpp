/*
 * Holds one program-wide pointer to the error list window, aimed at a do-nothing object until
 * another is installed, so callers always get a usable reference.
 */
#include "document/error_list_window.h"

namespace galv {

namespace {

class NeutralErrorListWindow final : public IErrorListWindow {
 public:
  void OpenErrorList(CGalvwinDoc&, const ErrorListContents&) override {}
};

NeutralErrorListWindow g_neutral;
IErrorListWindow* g_window = &g_neutral;

}  // namespace

IErrorListWindow& ErrorListWindow() { return *g_window; }

IErrorListWindow* SetErrorListWindow(IErrorListWindow* window) {
  // Null stands for the neutral window in both directions, so passing the answer back later
  // restores the earlier state.
  IErrorListWindow* before = g_window == &g_neutral ? nullptr : g_window;
  g_window = window ? window : &g_neutral;
  return before;
}

}  // namespace galv
