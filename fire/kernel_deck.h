#pragma once
// The fire kernel's input deck: a copy of the deck template in which every marker line
// ("$##CC1$", "$##AIRWAY$" ...) is replaced by the cards the model gives, in the kernel's
// imperial units and the C locale's number forms, followed by the final line (the time span plus
// one, without a line end).
//
// Cards are written in fixed orders (airways by number, junctions by number), so that the same
// model gives the same deck; a junction whose height is unknown is written at height 0. The
// model's comments go in as the user wrote them, except that a line of theirs that does not begin
// with the comment marker "$" gets one in front, and the last one a line end: a comment can
// neither add a card nor run into the card after it. A fan or a fire source on junctions that no
// airway joins in its direction goes out on airway 0. An event on a branch that is not in the
// network (it names no airway at all) refuses the deck, with every such event listed. So does a
// model the kernel cannot number: its listing gives airway and junction numbers five digits, so
// more than kMaxKernelNumber airways (the branches and the atmosphere's) or a junction numbered
// above it would only be refused when the listing is read, after the whole run.
//
// Tests: tests/fire/kernel_deck_test.cpp.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fire/kernel_deck_input.h"

namespace galv {

// The template used when the kernel's folder has none: every card, in the kernel's order.
inline constexpr std::string_view kDefaultDeckTemplate =
    "$##COMMENT$\n$##CC1$\n$##AIRWAY$\n$##JUNCTION$\n$##JUNCTIONII$\n"
    "$##FANS$\n$##CONTAMINATION$\n$##CC2$\n$##AVGVALUE$\n$##TIMETABLE$\n";

// The marker that starts a comment line of the deck.
inline constexpr char kDeckCommentMarker = '$';

// The largest airway and junction number of the kernel's listing.
inline constexpr std::int32_t kMaxKernelNumber = 9999;

// An event the deck cannot name an airway for, or a model too large for the kernel's numbers.
struct KernelDeckProblem {
  enum Kind {
    kEventOffNetwork,
    kTooManyAirways,          // from: the airways the deck would number
    kJunctionNumberTooLarge,  // from: the junction's number
  };
  Kind kind = kEventOffNetwork;
  std::int32_t from = 0;       // see the kinds
  std::int32_t eventTime = 0;  // an event's time
  std::int32_t branchId = 0;   // the branch the event names
};

struct KernelDeck {
  std::string text;
  // Empty when the deck can be used; otherwise text is not to be given to the kernel.
  std::vector<KernelDeckProblem> problems;
};

// The deck from the template (text as read from the template file; a line end of "\r\n" counts
// as "\n").
KernelDeck WriteKernelDeck(const KernelDeckInput& input, std::string_view templateText);

}  // namespace galv
