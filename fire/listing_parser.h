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
// - a statement that the kernel left the later steps out whose hour is not read whole as a
//   number;
// - when the run says how many time steps it asked for: a listing that lacks the basic data of
//   one of the mine's airways, a time step up to the last asked for, or the state of one of the
//   mine's airways in a step it holds. The airways to the atmosphere are not asked for: the
//   kernel may leave them out.
// The kernel may stop early, and says so in lines of its own, in their exact form; nothing else
// excuses a missing step (a "TERMINATED" or an "OMITTED DUE TO" elsewhere, in other words):
// - its statement that it left the later steps out, after the last step the listing holds (a
//   time step after it refuses the listing: the kernel never writes one there):
//       *** ATTENTION *** <title>
//       OMITTED DUE TO <reason>
//       <text>
//       <rule>
//       <text>
//       <rule>
//       <words> HOUR <hours>
//   and then the statement's end (a line of at most 3 characters). The steps before that hour
//   must all be there; the last step's rows stand for the hour's step too (fire_time_steps.h).
// - its error report that ended the run, after the last step the listing holds: a line that
//   begins "* ERROR *" and, next to it, the line "RUN TERMINATED". The steps up to the last the
//   listing holds must all be there.
// Such a listing is read (Complete()), and stoppedEarly says that its results end before the
// last step the run asked for, and where.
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
    kUnreadableHour,   // line and text: the hour's line of a statement that steps were left
                       // out; fault: the word and why
    kOmittedTooSoon,   // line and text: the "OMITTED DUE TO" line of a statement that steps
                       // were left out; step: the time step that follows it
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
  // Of a complete parse: the last time step whose airways' state the results hold (-1 when
  // none), with its time and that time's unit word; and whether the kernel stopped early, its
  // results ending before the last step the run asked for.
  int lastStep = -1;
  int lastTime = 0;
  std::string lastTimeUnits;
  bool stoppedEarly = false;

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
