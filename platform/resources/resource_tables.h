#pragma once
// The resource module's menus, accelerator tables, tool bars, bitmaps and dialog layouts, read
// through the installed module (resource_strings.h). Each answers an empty result when the module
// has no such resource. The data belong to the module and stay valid while it is loaded.
#include <span>

#include "platform/resources/resource_strings.h"
#include "platform/resources/resource_module.h"

namespace galv {

std::span<const GalvResMenuItem> LoadResMenu(unsigned id);
std::span<const GalvResAccelerator> LoadResAccelerators(unsigned id);
std::span<const GalvResButton> LoadResToolbar(unsigned id);
// The XPM lines of a bitmap, or null.
const char* const* LoadResBitmap(unsigned id);
// The XRC text of a dialog layout, or null.
const char* LoadResLayout(unsigned id);

}  // namespace galv
