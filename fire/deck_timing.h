#pragma once
// The timing of a fire run read back from the deck it wrote: the time increment and the time
// span of the deck's first card (control card 1), and the number of time steps they make.
//
// Tests: tests/fire/deck_timing_test.cpp.
#include <string_view>

namespace galv {

struct DeckTiming {
  int timeIncrement = 0;  // minutes
  int timeSpan = 0;       // hours
};

// The first card is the first line that is neither blank nor a comment line ("$" after its
// leading blanks); its tenth and eleventh fields (fields are separated by blanks and commas) are
// the increment and the span, each a number from 0 to 999999.9 cut to a whole number (0 for
// anything else). False when the deck has no card.
bool ReadDeckTiming(std::string_view deck, DeckTiming& timing);

// The index of the last time step: the span in minutes over the increment (an increment below 1
// counts as 1), whole steps only.
int MaxTimeIndex(int timeSpan, int timeIncrement);

}  // namespace galv
