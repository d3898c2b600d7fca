#pragma once
// Pressing a dialog's button by the resource id it carries, as a user presses it.
#include "tests/ui/shell_fixture.h"
#include "windowkit/wx_ids.h"

class wxDialog;

namespace galv::test {

inline void PressResourceButton(wxDialog* dialog, unsigned id) { PressButton(*dialog, WxId(id)); }

}  // namespace galv::test
