/*
 * Reads the installed module's resources by id. The entry is fetched anew on each call, so a newly
 * installed module takes effect at once. A null entry gives an empty span or a null pointer, which
 * callers see just as they see an unknown id.
 */
#include "platform/resources/resource_tables.h"

namespace galv {
namespace {
template <class Entry>
std::span<const Entry> Table(const Entry* (*lookup)(unsigned, unsigned*), unsigned id) {
  if (lookup == nullptr) return {};
  unsigned count = 0;
  const Entry* entries = lookup(id, &count);
  // A null table gives an empty span whatever count was set to.
  return entries ? std::span<const Entry>(entries, count) : std::span<const Entry>();
}
}  // namespace

std::span<const GalvResMenuItem> LoadResMenu(unsigned id) {
  return Table(InstalledResourceModule().menu, id);
}

std::span<const GalvResAccelerator> LoadResAccelerators(unsigned id) {
  return Table(InstalledResourceModule().accelerators, id);
}

std::span<const GalvResButton> LoadResToolbar(unsigned id) {
  return Table(InstalledResourceModule().toolbar, id);
}

const char* const* LoadResBitmap(unsigned id) {
  auto lookup = InstalledResourceModule().bitmap;
  return lookup ? lookup(id) : nullptr;
}

const char* LoadResLayout(unsigned id) {
  auto lookup = InstalledResourceModule().layout;
  return lookup ? lookup(id) : nullptr;
}

}  // namespace galv
