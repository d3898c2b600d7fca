// The listing parser's line loop: the header tests, the time steps, the statements and the
// reference values (the blocks of rows are in listing_blocks.cpp).
#include "fire/listing_parser.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fire/fire_time_steps.h"
#include "fire/listing_parser_state.h"
#include "fire/listing_tokens.h"
#include "fire/sorva_listing_sets.h"
#include "platform/text/number_text.h"

namespace galv {

namespace listing_detail {

namespace {

// The most characters of a time step's unit word that are kept.
constexpr std::size_t kUnitWordLength = 27;

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// A number of minutes as a whole number the tables hold (out-of-range values are cut to the
// ends, what is not a number is 0).
int WholeMinutes(double minutes) {
  if (!(minutes == minutes)) return 0;
  if (minutes >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (minutes <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(minutes);
}

// The text after `marker` in the line, up to its end.
std::string_view After(std::string_view line, std::string_view marker) {
  const std::size_t at = line.find(marker);
  return at == std::string_view::npos ? std::string_view() : line.substr(at + marker.size());
}

// The line without its blanks at either end.
std::string_view Trimmed(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::string_view();
  return line.substr(first, line.find_last_not_of(' ') + 1 - first);
}

bool BeginsWith(std::string_view line, std::string_view words) {
  return Trimmed(line).substr(0, words.size()) == words;
}

// The kernel's own lines that say it stops early.
constexpr std::string_view kStatementHeader = "*** ATTENTION ***";
constexpr std::string_view kOmittedLine = "OMITTED DUE TO";
constexpr std::string_view kHourWord = "HOUR";
constexpr std::string_view kErrorReport = "* ERROR *";
constexpr std::string_view kTermination = "RUN TERMINATED";
// The widest value a column of the listing holds: the most hours a statement may name.
constexpr double kMostHours = 99999.9;

}  // namespace

// In the order they are tested; the first that a line holds decides.
const ListingParser::Header ListingParser::kHeaders[] = {
    {"ATTENTION", &ListingParser::Statement},
    {"REF.TEMP.(TR):", &ListingParser::Reference},
    {"NETWORK CALCULATION RESULTS", &ListingParser::NetworkResults},
    {"BASIC DATA", &ListingParser::BasicData},
    {"FANS", &ListingParser::Fans},
    {"REVERSAL", &ListingParser::Reversals},
    {"CONCENTRATION AND TEMP", &ListingParser::ConcentrationAndTemperature},
    {"HEAT/CONTAMI.", &ListingParser::HeatAndContaminants},
    {"QUASI-EQUILIBRIUM", &ListingParser::QuasiEquilibrium},
    {"OUTPUT OF THE TEMPERATURE PART", &ListingParser::FirstTemperatures},
    {"TEMP. AND CONCENTRA.", &ListingParser::Temperatures},
    {"DATA FOR HEAT", &ListingParser::HeatSources},
    {"TERS OF AIR IN JUN", &ListingParser::JunctionAir},
    {"RECIRCULATION PATH(S)", &ListingParser::Recirculation},
    {"CRITICAL CONDITIONS", &ListingParser::CriticalConditions},
    {"FUME FRONT IN AIR", &ListingParser::FumeFronts},
    {"TIME AT", &ListingParser::TimeStep},
};

ListingParseResult ListingParser::Parse() {
  try {
    // 1. Every line between blocks is tested against the headers in order; a block reads its own
    //    lines, and the line after it is tested next.
    ListingLine line;
    bool have = NextMainLine(line);
    while (have && !parseEnded_) {
      for (const Header& header : kHeaders) {
        if (!line.Holds(header.text)) continue;
        (this->*header.block)(line);
        break;
      }
      if (parseEnded_) break;
      have = NextMainLine(line);
    }
    // 2. A listing cut in the middle of its last line stops part-way.
    if (atEnd_ && !last_.newline && !IsBlank(last_.text))
      Refuse(ListingParseResult::kLastLineCut, lines_.Number(), last_.text);
    // 3. Without the airways' basic data the file is no listing of the kernel.
    if (basicRows_ == 0) Refuse(ListingParseResult::kNotAListing, 0, std::string_view());
    // 4. Every step the run asked for, with every airway of the mine.
    RequireWhole();
  } catch (const ListingRefused& refused) {
    return refused.result;
  }
  // 5. Where the results end, and whether that is before the last step the run asked for (only
  //    the kernel's own word lets a listing end there).
  ListingParseResult result;
  if (!stepTimes_.empty()) {
    const auto& [step, time] = *stepTimes_.rbegin();
    result.lastStep = step;
    result.lastTime = time.time;
    result.lastTimeUnits = time.units;
  }
  result.stoppedEarly =
      run_.maxTimeIndex >= 0 && !run_.airways.empty() && result.lastStep < run_.maxTimeIndex;
  return result;
}

bool ListingParser::Read(ListingLine& line, bool slice) {
  if (!(slice ? lines_.NextSlice(line) : lines_.Next(line))) {
    if (lines_.Stopped()) Refuse(ListingParseResult::kStopped, lines_.Number(), std::string_view());
    atEnd_ = true;
    return false;
  }
  last_ = line;
  // The kernel's error report, and next to it the line that it ended the run.
  if (errorReport_ && Trimmed(line.text) == kTermination) {
    terminated_ = true;
    terminatedAt_ = timeIndex_;
  }
  errorReport_ = BeginsWith(line.text, kErrorReport);
  return true;
}

bool ListingParser::NextMainLine(ListingLine& line) {
  while (Read(line, true))
    if (line.LengthWithNewline() >= 2) return true;
  return false;
}

ListingLine ListingParser::Require(bool slice) {
  ListingLine line;
  if (!Read(line, slice)) Refuse(ListingParseResult::kEndsInsideBlock, blockStart_, blockHeader_);
  return line;
}

void ListingParser::BeginBlock(const ListingLine& header) {
  blockStart_ = lines_.Number();
  blockHeader_.assign(header.text);
}

ListingLine ListingParser::ReadToBlockLine(int n) {
  ListingLine line = last_;
  while (BlockLine() < n) line = Require();
  return line;
}

void ListingParser::Refuse(ListingParseResult::Problem problem, int line, std::string_view text,
                           int airway, int step) {
  ListingParseResult result;
  result.problem = problem;
  result.line = line;
  result.text.assign(text);
  result.airway = airway;
  result.step = step;
  throw ListingRefused{result};
}

int ListingParser::Checked(std::string_view row, int answer) {
  if (fault_.spoilt) {
    ListingParseResult result;
    result.problem = ListingParseResult::kUnreadableRow;
    result.line = lines_.Number();
    result.text.assign(row);
    result.fault = std::move(fault_);
    throw ListingRefused{std::move(result)};
  }
  return answer;
}

void ListingParser::MarkStepAirway(int airway) {
  if (stepTimes_.count(timeIndex_) == 0) stepTimes_[timeIndex_] = {timeValue_, timeUnits_};
  if (!RunHasAirway(airway)) return;
  std::vector<bool>& seen = stepAirways_[timeIndex_];
  if (seen.empty()) seen.resize(run_.airways.size());
  seen[static_cast<std::size_t>(airway) - 1] = true;
}

// 1. The basic data of every airway of the mine.
// 2. The steps: 0 to the last asked for; or, when the kernel said in its own words, after the
//    last step the listing holds, that it stopped early: to the step before the hour from which
//    it left the later steps out, or to the last step the listing holds when its error report
//    ended the run. None of them may be missing.
// 3. In every step the listing holds, the state of every airway of the mine.
void ListingParser::RequireWhole() {
  if (run_.maxTimeIndex < 0 || run_.airways.empty()) return;
  const auto refuseMissing = [this](int step, const std::vector<bool>* seen) {
    int first = 0, missing = 0;
    for (int airway = 1; airway <= static_cast<int>(run_.airways.size()); ++airway) {
      if (EndsAtAtmosphere(airway)) continue;
      const bool there = seen != nullptr ? (*seen)[static_cast<std::size_t>(airway) - 1]
                                         : common_.count(static_cast<std::uint16_t>(airway)) > 0;
      if (there) continue;
      if (first == 0) first = airway;
      ++missing;
    }
    if (missing == 0) return;
    ListingParseResult result;
    result.problem = ListingParseResult::kAirwaysMissing;
    result.step = step;
    result.airway = first;
    result.missing = missing;
    throw ListingRefused{std::move(result)};
  };
  refuseMissing(ListingParseResult::kBasicDataStep, nullptr);
  int last = run_.maxTimeIndex;
  const int highest = stepAirways_.empty() ? -1 : stepAirways_.rbegin()->first;
  // A statement or report followed by steps says nothing of where the listing ends; an hour at
  // or before a step the listing holds excuses nothing either.
  if (terminated_ && terminatedAt_ >= highest) last = std::min(last, highest);
  if (omittedFrom_ > highest) last = std::min(last, omittedFrom_ - 1);
  for (int step = 0; step <= last; ++step) {
    if (stepAirways_.count(step) == 0) {
      ListingParseResult result;
      result.problem = ListingParseResult::kStepMissing;
      result.step = step;
      result.steps = run_.maxTimeIndex;
      throw ListingRefused{std::move(result)};
    }
  }
  for (const auto& [step, seen] : stepAirways_) refuseMissing(step, &seen);
}

void ListingParser::RequireRunAirway(int airway, std::string_view row) {
  if (run_.airways.empty() || RunHasAirway(airway)) return;
  Refuse(ListingParseResult::kAirwayNotInRun, lines_.Number(), row, airway);
}

bool ListingParser::RunHasAirway(int airway) const {
  return airway >= 1 && static_cast<std::size_t>(airway) <= run_.airways.size();
}

bool ListingParser::EndsAtAtmosphere(int airway) const {
  if (!RunHasAirway(airway)) return false;
  const ListingRun::Airway& ends = run_.airways[static_cast<std::size_t>(airway) - 1];
  return ends.from == run_.atmosphereJunction || ends.to == run_.atmosphereJunction;
}

// ---- statements and reference values --------------------------------------------------------

void ListingParser::Statement(const ListingLine& header) {
  BeginBlock(header);
  ShowProgress(lines_.Number());
  // The text after the word holding ATTENTION and the word after it.
  int pos = static_cast<int>(header.text.find("ATTENTION"));
  std::string word;
  NextToken(header.text, word, pos);
  NextToken(header.text, word, pos);
  std::string statement(header.text.substr(static_cast<std::size_t>(pos)));

  ListingLine current = header;
  auto append = [&](const ListingLine& line) { statement.append(line.text); };
  // The kernel's own statement that it left steps out: a header that begins "*** ATTENTION ***"
  // and, right after it, the line that begins "OMITTED DUE TO".
  bool ownForm = BeginsWith(header.text, kStatementHeader);
  // The statement's lines are read as the lines between blocks are, in slices.
  constexpr bool kSlice = true;
  do {
    if (current.Holds("ATMOSPHERE.")) {
      Require(kSlice);
      ownForm = false;
    }
    current = Require(kSlice);
    append(current);
    if (current.Holds("FOLLOWS:")) {
      Require(kSlice);
      append(Require(kSlice));
      append(Require(kSlice));
      Require(kSlice);
      append(Require(kSlice));
      current = Require(kSlice);
      ownForm = false;
    }
    if (current.Holds("OMITTED DUE TO"))
      current = OmittedSteps(ownForm && BeginsWith(current.text, kOmittedLine), statement);
    ownForm = false;
  } while (current.LengthWithNewline() > 3);

  names_.push_back("Statement");
  values_.push_back(std::move(statement));
  tables_.statements->AddFromParser(names_, values_);
}

// 1. The statement's lines up to its hour's: two kept, two dropped (the rules between them).
// 2. The hour, the hour line's last word, read whole (a number that cannot be read refuses the
//    listing): the last step's rows stand for the next one too, at that hour.
// 3. In the kernel's own form (the word HOUR before the hours, the statement ending with the
//    next line) the steps from that hour on were left out.
ListingLine ListingParser::OmittedSteps(bool ownForm, std::string& statement) {
  omittedLine_ = lines_.Number();
  omittedText_.assign(last_.text);
  constexpr bool kSlice = true;
  statement.append(Require(kSlice).text);
  Require(kSlice);
  statement.append(Require(kSlice).text);
  Require(kSlice);
  const ListingLine time = Require(kSlice);
  const int timeLine = lines_.Number();
  int minutes = -1;
  if (time.newline) {
    int pos = 0;
    std::string word, before, hoursWord;
    for (NextToken(time.text, word, pos); !word.empty(); NextToken(time.text, word, pos)) {
      before = std::move(hoursWord);
      hoursWord = std::move(word);
    }
    double hours = 0.0;
    const ListingNumber read = ReadListingDouble(hoursWord, hours, 0.0, kMostHours);
    if (read != ListingNumber::kRead) {
      ListingParseResult result;
      result.problem = ListingParseResult::kUnreadableHour;
      result.line = timeLine;
      result.text.assign(time.text);
      result.fault.spoilt = true;
      result.fault.why = read;
      result.fault.word = hoursWord;
      throw ListingRefused{std::move(result)};
    }
    minutes = WholeMinutes(hours * 60.0);
    StampPhaseElapsedTime(*tables_.phases, timeIndex_, minutes);
    // The stamped copy is a step the results hold.
    if (const auto step = stepTimes_.find(timeIndex_); step != stepTimes_.end()) {
      const int next = timeIndex_ == std::numeric_limits<int>::max() ? timeIndex_ : timeIndex_ + 1;
      stepTimes_[next] = {minutes, step->second.units};
    }
    ownForm = ownForm && before == kHourWord;
  }
  statement.append(time.text);
  const ListingLine next = Require(kSlice);
  if (ownForm && minutes >= 0 && next.LengthWithNewline() <= 3) omittedFrom_ = StepOf(minutes);
  return next;
}

void ListingParser::Reference(const ListingLine& header) {
  ShowProgress(lines_.Number());
  if (!header.Holds("(DR):")) Refuse(ListingParseResult::kNoDensity, lines_.Number(), header.text);
  names_.push_back("RefTemp");
  values_.emplace_back(After(header.text, "(TR):"));
  names_.push_back("RefDensity");
  values_.emplace_back(After(header.text, "(DR):"));
  tables_.references->AddFromParser(names_, values_);
}

void ListingParser::QuasiEquilibrium(const ListingLine&) {
  ShowProgress(lines_.Number());
  quasi_ = true;
}

// ---- time steps -----------------------------------------------------------------------------

int ListingParser::ReadTimeAt(std::string_view line, std::string* unitWord) {
  const std::string_view rest = After(line, "TIME AT");
  int pos = 0;
  std::string word;
  NextToken(rest, word, pos);
  timeValue_ = Atol(word);
  if (unitWord != nullptr) {
    NextToken(rest, word, pos);
    unitWord->assign(word, 0, kUnitWordLength);
  }
  return timeValue_;
}

int ListingParser::StepOf(int timeValue) const {
  return timeValue / (run_.timeIncrement < 1 ? 1 : run_.timeIncrement);
}

void ListingParser::TimeStep(const ListingLine& header) {
  const int value = ReadTimeAt(header.text, &timeUnits_);
  // A time of 0 starts no step: the rows after it belong to the step they are in.
  if (value == 0) {
    BeginStep(timeIndex_);
    return;
  }
  if (value != lastTimeValue_) {
    lastTimeValue_ = value;
    if (quasi_)
      BeginStep(timeIndex_ == std::numeric_limits<int>::max() ? timeIndex_ : timeIndex_ + 1);
    else
      BeginStep(StepOf(value));
    return;
  }
  // The step once more: its lines are passed over, unread, up to the next step.
  ListingLine line;
  while (Read(line, true)) {
    if (line.Holds("QUASI-EQUILIBRIUM")) {
      quasi_ = true;
      BeginStep(StepOf(value));
      return;
    }
    if (line.Holds("TIME AT") && ReadTimeAt(line.text, nullptr) != lastTimeValue_) {
      lastTimeValue_ = timeValue_;
      BeginStep(StepOf(timeValue_));
      return;
    }
  }
  parseEnded_ = true;
}

// The kernel says that it left the later steps out after its last step only: a step after the
// statement means the statement is out of place (its copy of a step would stand beside the step's
// own rows), and the listing is refused. Every line that sets the step the rows go to comes here
// (a time, a time of 0, a repeated step ending at quasi-equilibrium, the temperature part).
void ListingParser::BeginStep(int index) {
  if (omittedLine_ > 0)
    Refuse(ListingParseResult::kOmittedTooSoon, omittedLine_, omittedText_, 0, index);
  timeIndex_ = index;
}

}  // namespace listing_detail

ListingParseResult ParseListing(std::string_view listing, const ListingRun& run,
                                const ListingTables& tables, SorvaCommonMap& common,
                                const ListingProgress& progress) {
  return listing_detail::ListingParser(listing, run, tables, common, progress).Parse();
}

ListingParseResult ParseListing(ListingFill fill, const ListingRun& run,
                                const ListingTables& tables, SorvaCommonMap& common,
                                const ListingProgress& progress) {
  return listing_detail::ListingParser(std::move(fill), run, tables, common, progress).Parse();
}

}  // namespace galv
