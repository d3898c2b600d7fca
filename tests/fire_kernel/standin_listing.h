#pragma once
// The stand-in fire kernel's listing: every block the program's listing parser reads, in the
// layout and row formats it requires, with values derived from the deck alone (so that a test
// can predict every table the parser fills). The mode decides the listing's course.
#include <string>

#include "tests/fire_kernel/standin_deck.h"

namespace standin {

enum class Mode {
  kFull,          // every block, time steps up to the span, quasi-equilibrium at the end
  kError,         // an error report and "TERMINATED" after the second time step
  kCtrlZ,         // as full, with Ctrl-Z characters inside (and, from the last stage, at the end)
  kHang,          // the opening blocks, then no end
  kNoListing,     // no listing at all
  kCrash,         // the opening blocks, then an exit status of 3
  kQuasi,         // quasi-equilibrium after the first time step
  kNoAtmosphere,  // as full, without the atmosphere's statement and without its airways' rows
};

bool ParseMode(const std::string& word, Mode& mode);

// The whole listing of a mode (for kHang and kCrash, what is written before the end).
std::string WriteListing(const Deck& deck, Mode mode);

}  // namespace standin
