#pragma once
// The window system's id of a resource id. Menu items, tool buttons and windows take ids below
// 32767, while command ids run to 59393: an id from 32768 on drops its top bit (32915 -> 147), a
// lower id stays as it is. Every binding and comparison of a command or control id on the
// window side goes through WxId:
//     Bind(wxEVT_MENU, &CJunctionView::OnAddJunction, this, WxId(ID_ADD_JUNCTION));
// The resource module's commands and controls stay distinct after the mapping (a test keeps it
// so: tests/ui/resource_ui_test.cpp).

namespace galv {

constexpr int WxId(unsigned resourceId) { return static_cast<int>(resourceId & 0x7FFFu); }

}  // namespace galv
