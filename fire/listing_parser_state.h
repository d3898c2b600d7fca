#pragma once
// The listing parser's working state, shared by its two source files (listing_parser.cpp: the
// line loop, headers, time steps, statements and reference values; listing_blocks.cpp: the
// blocks of rows). Not for use elsewhere.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fire/listing_lines.h"
#include "fire/listing_parser.h"
#include "fire/listing_readers.h"

namespace galv::listing_detail {

// Thrown inside the parse to refuse the listing.
struct ListingRefused {
  ListingParseResult result;
};

class ListingParser {
 public:
  ListingParser(std::string_view listing, const ListingRun& run, const ListingTables& tables,
                SorvaCommonMap& common, const ListingProgress& progress)
      : lines_(listing), run_(run), tables_(tables), common_(common), progress_(progress) {}
  ListingParser(ListingFill fill, const ListingRun& run, const ListingTables& tables,
                SorvaCommonMap& common, const ListingProgress& progress)
      : lines_(std::move(fill)), run_(run), tables_(tables), common_(common), progress_(progress) {}

  ListingParseResult Parse();

 private:
  using Block = void (ListingParser::*)(const ListingLine& header);
  struct Header {
    std::string_view text;
    Block block;
  };
  static const Header kHeaders[];

  // ---- lines (listing_parser.cpp) ----------------------------------------------------------
  // Any line, whole (a row) or, with slice, at most the 239 characters a line buffer takes (the
  // lines between blocks, of statements and of repeated steps); false at the end of the listing.
  bool Read(ListingLine& line, bool slice = false);
  // The next line the main loop tests, a slice: lines shorter than two characters (with their
  // newline) are passed over. False at the end.
  bool NextMainLine(ListingLine& line);
  // A line inside a block, whole or a slice: the end of the listing there refuses it.
  ListingLine Require(bool slice = false);
  void BeginBlock(const ListingLine& header);
  // The lines of the block after its header read so far (the header is line 0).
  int BlockLine() const { return lines_.Number() - blockStart_; }
  // Reads the block's lines up to line n (which must come later) and answers it.
  ListingLine ReadToBlockLine(int n);
  // Whether the block's line n holds the text.
  bool FramingHolds(int n, std::string_view text) { return ReadToBlockLine(n).Holds(text); }
  void ShowProgress(int line) {
    if (progress_) progress_(line);
  }
  [[noreturn]] void Refuse(ListingParseResult::Problem problem, int line, std::string_view text,
                           int airway = 0, int step = 0);

  // ---- the run's airways (listing_parser.cpp) ----------------------------------------------
  // A row that names an airway the run does not have refuses the listing.
  void RequireRunAirway(int airway, std::string_view row);
  bool RunHasAirway(int airway) const;
  bool EndsAtAtmosphere(int airway) const;
  // After a row reader: a spoilt row refuses the listing; answers the reader's answer.
  int Checked(std::string_view row, int answer);
  // The airway's state read at the current time index.
  void MarkStepAirway(int airway);
  // The statement that the kernel left the later steps out, from the line holding "OMITTED DUE
  // TO" on; ownForm: the statement so far is in the kernel's own form. Answers the line after
  // the statement's hour.
  ListingLine OmittedSteps(bool ownForm, std::string& statement);
  // What the run asked for is all there (ListingRun::maxTimeIndex).
  void RequireWhole();
  // The time index of the rows the time-step blocks read.
  int TimeIndex() const { return timeIndex_; }

  // ---- header blocks (listing_parser.cpp) --------------------------------------------------
  void Statement(const ListingLine& header);
  void Reference(const ListingLine& header);
  void QuasiEquilibrium(const ListingLine& header);
  void TimeStep(const ListingLine& header);
  // The value of a "TIME AT" line (the current time value), and its unit word.
  int ReadTimeAt(std::string_view line, std::string* unitWord);
  int StepOf(int timeValue) const;
  // The time index the rows read next go to, set by a line that begins a step (not the same step
  // once more) or keeps the one it is in; refuses the listing after the statement that the later
  // steps were left out.
  void BeginStep(int index);

  // ---- blocks of rows (listing_blocks.cpp) -------------------------------------------------
  // Reads the block's rows from line firstRow: row(text) for each, until an empty line or a
  // row answers false.
  template <class Row>
  void Rows(int firstRow, Row&& row);
  void NetworkResults(const ListingLine& header);
  void BasicData(const ListingLine& header);
  void Fans(const ListingLine& header);
  void Reversals(const ListingLine& header);
  void ConcentrationAndTemperature(const ListingLine& header);
  void HeatAndContaminants(const ListingLine& header);
  void FirstTemperatures(const ListingLine& header);
  void Temperatures(const ListingLine& header);
  void TemperatureRows(int firstRow, bool deltaQ);
  void HeatSources(const ListingLine& header);
  void JunctionAir(const ListingLine& header);
  void Recirculation(const ListingLine& header);
  void CriticalConditions(const ListingLine& header);
  void AirwayCriticalConditions(const ListingLine& header);
  void JunctionCriticalConditions(const ListingLine& header);
  void FumeFronts(const ListingLine& header);
  // Rows of groups side by side: read(row, start) reads a group into the pairs and answers
  // where the next starts (0 when it failed), store(row) stores it; the block ends at the first
  // group that fails.
  template <class ReadGroup, class Store>
  void GroupRows(int firstRow, int groupsPerRow, ReadGroup&& read, Store&& store);
  // The airway a pair reader read (its "AirwayID" pair), 0 when none.
  int PairAirway() const;

  ListingLines lines_;
  const ListingRun& run_;
  const ListingTables& tables_;
  SorvaCommonMap& common_;
  const ListingProgress& progress_;

  ListingLine last_;  // the last line read
  bool atEnd_ = false;
  int blockStart_ = 0;
  std::string blockHeader_;

  int timeIndex_ = -1;
  int lastTimeValue_ = 0;
  int timeValue_ = 0;
  std::string timeUnits_;
  bool quasi_ = false;
  bool parseEnded_ = false;  // a repeated time step ran to the end of the listing
  int basicRows_ = 0;
  ListingPairs names_;
  ListingPairs values_;
  ListingRowFault fault_;
  // Per time index (from -1), which of the run's airways have their state read.
  std::map<int, std::vector<bool>> stepAirways_;
  // The first step the kernel's own statement says it left out (-1 without such a statement).
  int omittedFrom_ = -1;
  // The "OMITTED DUE TO" line of the last statement that steps were left out (0: none yet), and
  // its text: a time step after it refuses the listing.
  int omittedLine_ = 0;
  std::string omittedText_;
  // The kernel's own error report ended the run, at that time index.
  bool terminated_ = false;
  int terminatedAt_ = -1;
  bool errorReport_ = false;  // the last line read begins the kernel's error report
  // The time steps whose airways' state the results hold: each step's time and unit word.
  struct StepTime {
    int time = 0;
    std::string units;
  };
  std::map<int, StepTime> stepTimes_;
};

}  // namespace galv::listing_detail
