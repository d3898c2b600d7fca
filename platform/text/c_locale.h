#pragma once
// The C library's number forms without regard to the process locale. GTK may switch the
// process to a desktop locale with a decimal comma; every number the program writes or reads
// (files, decks, listings, settings, cells) must keep the point.
#include <clocale>
#include <locale.h>

namespace galv {

// The "C" locale object, created once.
locale_t CLocale();

// Switches the calling thread to the "C" locale for the scope's lifetime.
class CLocaleScope {
 public:
  CLocaleScope() : previous_(uselocale(CLocale())) {}
  ~CLocaleScope() { uselocale(previous_); }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t previous_;
};

}  // namespace galv
