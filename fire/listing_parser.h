#pragma once
// The reader of the fire kernel's listing: one pass over the listing's lines from the first to
// the last, recognising its blocks by their header texts and turning their rows into rows of the
// fire result tables, flags on the phase rows of each time step, and the common data of every
// airway. Which header starts which block, the framing lines each block must have, the time-step
// bookkeeping and the row readers (listing_readers.h) are those the kernel's listing follows.
//
// The parse either reads the whole listing or refuses it, with the line and the reason:
// - a listing that ends inside a block (its header's framing, a statement, or a row loop not
//   ended by its empty line), or whose last line is cut off (no line end);
// - a reference line without its density;
// - a row that names an airway the run does not have;
// - a row of a block (a line whose first column holds a number) with a column that is not read
//   whole as a number within its range ("nan", "1e999", "1X010.0"), or of a length out of bounds:
//   the parse never goes on past a number it could not read;
// - a file that holds no basic data of the airways: not a listing of the kernel;
// - when the run says how many time steps it asked for: a listing that lacks the basic data of
//   one of the mine's airways, a time step up to the last asked for (unless the kernel wrote that
//   it stopped early: the later steps left out for a steady state, or an error report), or the
//   state of one of the mine's airways in a step it holds. The airways to the atmosphere are not
//   asked for: the kernel may leave them out.
// The caller reads into a transaction and a common map of its own, and keeps them only when the
// parse is complete: a refused listing leaves the previous results as they were.
//
// Tests: tests/fire/listing_parser_test.cpp, tests/document/fire_listing_fuzz_test.cpp.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fire/fire_result_containers.h"
#include "fire/listing_lines.h"
#include "fire/listing_readers.h"

namespace galv {

class CSorvaAttDataSet;
class CSorvaRefDataSet;
class CSorvaFanDataSet;
class CSorvaHcpDataSet;
class CSorvaHsdDataSet;
class CSorvaAjpDataSet;
class CSorvaRcpDataSet;
class CSorvaJccDataSet;
class CSorvaFfdDataSet;
class CSorvaPhaseDataSet;

// What the parse knows of the run whose listing it reads.
struct ListingRun {
  struct Airway {
    int from = 0;
    int to = 0;
  };
  // Airway n of the run's deck at n - 1; empty when the run is not known (any airway number the
  // readers accept is then taken).
  std::vector<Airway> airways;
  // The junction the run joined to the atmosphere; airways ending there get no flags.
  int atmosphereJunction = -1;
  // Minutes per time step ("Sorva Time Incr"); 0 or less counts as 1.
  int timeIncrement = 0;
  // The last time step the deck asked for ("Max Time Index"); negative when not known, and then
  // nothing is required of the steps and the airways the listing holds.
  int maxTimeIndex = -1;
};

// The tables the listing fills, open.
struct ListingTables {
  CSorvaAttDataSet* statements = nullptr;
  CSorvaRefDataSet* references = nullptr;
  CSorvaFanDataSet* fans = nullptr;
  CSorvaHcpDataSet* sources = nullptr;
  CSorvaHsdDataSet* heatSources = nullptr;
  CSorvaAjpDataSet* junctionAir = nullptr;
  CSorvaRcpDataSet* recirculation = nullptr;
  CSorvaJccDataSet* junctionCritical = nullptr;
  CSorvaFfdDataSet* fumeFronts = nullptr;
  CSorvaPhaseDataSet* phases = nullptr;
};

struct ListingParseResult {
  enum Problem {
    kComplete,
    kEndsInsideBlock,  // line: the block's header line; text: its header
    kLastLineCut,      // line and text: the last line
    kNoDensity,        // line and text: the reference line
    kAirwayNotInRun,   // line and text: the row; airway
    kNotAListing,      // no basic data row
    kUnreadableRow,    // line and text: the row; fault: the word and why
    kStepMissing,      // step: the first step without rows; steps: the last asked for
    kAirwaysMissing,   // step (kBasicDataStep for the basic data); airway: the first missing;
                       // missing: how many
    kStopped,          // the fill stopped the reading (its caller knows why); line: the last read
  };
  static constexpr int kBasicDataStep = -2;
  Problem problem = kComplete;
  int line = 0;
  std::string text;
  int airway = 0;
  ListingRowFault fault;
  int step = 0;
  int steps = 0;
  int missing = 0;

  bool Complete() const { return problem == kComplete; }
};

// The parse's progress: the number of the line it reads (headers of statements, reference values
// and quasi-equilibrium, and every row of a block).
using ListingProgress = std::function<void(int line)>;

// Reads the listing into the tables (every table the caller has emptied) and common (filled from
// the basic data; the other blocks change records already there). The tables' database errors
// pass to the caller as exceptions.
ListingParseResult ParseListing(std::string_view listing, const ListingRun& run,
                                const ListingTables& tables, SorvaCommonMap& common,
                                const ListingProgress& progress);
// The same, the listing read a piece at a time from fill (listing_lines.h): the memory it takes
// is one piece and one line, whatever the listing's size.
ListingParseResult ParseListing(ListingFill fill, const ListingRun& run,
                                const ListingTables& tables, SorvaCommonMap& common,
                                const ListingProgress& progress);

}  // namespace galv
