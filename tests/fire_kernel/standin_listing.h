#pragma once
// The stand-in fire kernel's listing: every block the program's listing parser reads, in the
// layout and row formats it requires, with values derived from the deck alone. Beside the text
// it gives the rows the listing leads the program to store in each result table, and the flags
// on the phase rows, so that a test can hold the tables to them. The mode decides the listing's
// course.
#include <map>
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
  kCut,           // as full up to the middle of the second step's rows, where it stops
};

bool ParseMode(const std::string& word, Mode& mode);

struct Listing {
  std::string text;
  // Per result table (and "Airway Backflow", "Airway Recirculation", "Airway Critical
  // Condition", "Is Fume Front", "Is Heat Source": the phase rows so flagged), the rows the
  // listing holds for it; a table not named gets none.
  std::map<std::string, long> rows;
};

// The whole listing of a mode (for kHang and kCrash, what is written before the end).
Listing WriteListing(const Deck& deck, Mode mode);

// The counts as lines "<name> <rows>", for the file the stand-in leaves beside its listing.
std::string CountsText(const Listing& listing);

}  // namespace standin
