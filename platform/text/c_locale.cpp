/*
 * Creates the shared "C" locale on first use, aborting if that fails; later calls reuse it.
 */
#include "platform/text/c_locale.h"

#include <cstdlib>

namespace galv {

locale_t CLocale() {
  static const locale_t c = [] {
    locale_t l = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (l == static_cast<locale_t>(0)) std::abort();
    return l;
  }();
  return c;
}

}  // namespace galv
