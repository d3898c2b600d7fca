/*
 * Builds the text of a simulated listing from a deck and, alongside it, the number of rows each
 * result table should receive from that text. A single writer object sorts the airways once, then
 * appends block after block to one text and adds to one map of counts, so each block and its count
 * must change together. Control runs from the opening blocks through the time steps to the closing
 * blocks, and the mode may end it early or insert a line. The figures are simple functions of the
 * deck, the airway or junction number and the step, so equal input gives equal output.
 */
#include "tests/fire_kernel/standin_listing.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <set>
#include <vector>

namespace standin {

namespace {

// The most time steps the stand-in writes, whatever the span.
constexpr int kMostSteps = 24;

// The column ranges of the listing: values are kept inside them.
double Within(double value, double low, double high) { return std::clamp(value, low, high); }

// Good for one listing: text_ and rows_ only grow, and steps_ may be lowered during the run, so a
// second Write() on the same object would append to the first.
class ListingWriter {
 public:
  // Sorts the airways into groups and fixes the number of steps before anything is written. The
  // body calls Of(), which reads deck_, so deck_ must already be set by the initialiser list.
  ListingWriter(const Deck& deck, Mode mode) : deck_(deck), mode_(mode) {
    for (const Airway& a : deck.airways) {
      if (deck.IsAtmosphereAirway(a))
        atmosphereAirways_.push_back(a.number);
      else
        mineAirways_.push_back(a.number);
    }
    // Several sources may share an airway, but its rows and flags are wanted once. Sources on
    // airways 5, 3 and 5 give the fire airways 5, 3, in order of first appearance; sources on
    // atmosphere airways are left out because their rows are not stored.
    std::set<int> seen;
    for (const Source& s : deck.sources)
      if (!deck.IsAtmosphereAirway(Of(s.airway)) && seen.insert(s.airway).second)
        fireAirways_.push_back(s.airway);
    // Without a usable source the first mine airway stands in, so that the fire blocks still have
    // a row to show and to count.
    if (fireAirways_.empty() && !mineAirways_.empty()) fireAirways_.push_back(mineAirways_[0]);
    // At least one minute, since the next line divides by it.
    increment_ = std::max(deck.timeIncrement, 1);
    // The span is taken in hours and the increment in minutes. A span of 2 with an increment of 15
    // gives 120 / 15 = 8 steps; a span of 10 with 5 gives 120, cut to 24. A remainder is dropped,
    // so a span shorter than one increment gives no steps.
    steps_ = std::min(deck.timeSpan * 60 / increment_, kMostSteps);
  }

  Listing Write() {
    try {
      return WriteAll();
    } catch (const Stopped&) {
      // Text and counts live in members, so whatever was gathered before the throw is still
      // returned.
      return Done();
    }
  }

 private:
  // Thrown where the listing stops part-way.
  struct Stopped {};

  // Sets the order of the whole listing. Each early return goes through Done(), which hands over
  // the text and the counts as they stand at that point.
  Listing WriteAll() {
    Opening();
    if (mode_ == Mode::kHang || mode_ == Mode::kCrash) return Done();
    TemperaturePart();
    // Outside the quasi mode this is -1, which no step equals, as steps start at 1. With no steps
    // at all it is 0, which matches none either.
    const int quasiAfter = mode_ == Mode::kQuasi ? std::min(1, steps_) : -1;
    int lastTime = 0;
    for (int step = 1; step <= steps_; ++step) {
      lastTime = step * increment_;
      TimeStep(step, lastTime);
      // Once, a step written twice under the same time, before the next step's time.
      if (step == 1 && steps_ > 1) RepeatedTimeStep(lastTime);
      // Comes after TimeStep(), so the second step is complete and counted, while the closing
      // blocks are left out. A deck giving fewer than two steps does not reach this and ends as a
      // full listing does.
      if (mode_ == Mode::kError && step == 2) {
        Put(" * ERROR * AIRWAY %d: THE AIR TEMPERATURE LEFT THE TABLES", fireAirways_[0]);
        Put(" RUN TERMINATED");
        return Done();
      }
      if (mode_ == Mode::kCtrlZ && step == 1) text_ += "\x1A\n";
      // The loop reads steps_ afresh on each pass, so lowering it here shortens the run: of 8
      // steps, steps 2 and 3 still follow the line and are counted, and then the closing blocks
      // come.
      if (step == quasiAfter) {
        Put(" QUASI-EQUILIBRIUM REACHED");
        Blank();
        if (steps_ > 3) steps_ = 3;
      }
    }
    Closing(lastTime);
    return Done();
  }

  // Airway n sits at index n - 1, so the number must lie between 1 and the count of airways.
  const Airway& Of(int number) const { return deck_.airways[static_cast<std::size_t>(number - 1)]; }
  // Only the blocks fed by FlaggedAirways() ask this. The tables that run over all airways keep
  // the atmosphere's rows in every mode.
  bool Listed(int airway) const {
    return mode_ != Mode::kNoAtmosphere || !deck_.IsAtmosphereAirway(Of(airway));
  }
  // A deck airflow of zero is replaced by a figure that tells airways apart: airway 7 gets 10000 +
  // 70 = 10070.
  double Airflow(const Airway& a) const {
    const double q = a.airflow != 0.0 ? a.airflow : 10000.0 + 10.0 * a.number;
    return Within(q, -99999.0, 99999.0);
  }
  double Headloss(const Airway& a) const { return Within(0.001 * a.number, 0.0, 99999.0); }
  bool OnFire(int airway) const {
    return std::find(fireAirways_.begin(), fireAirways_.end(), airway) != fireAirways_.end();
  }
  // Step 0 gives the plain rock temperature. With rock at 60, step 3 gives 60 + 15 = 75 on a fire
  // airway and 60.3 elsewhere.
  double AverageTemperature(const Airway& a, int step) const {
    return Within(a.rockTemperature + (OnFire(a.number) ? 5.0 : 0.1) * step, -99999.0, 99999.0);
  }
  double Fumes(const Airway& a, int step) const {
    return OnFire(a.number) ? Within(0.01 * step, 0.0, 100.0) : 0.0;
  }
  // The airways a block names: one of the atmosphere (whose rows the parser must pass over) and
  // the fire's.
  std::vector<int> FlaggedAirways() const {
    // The atmosphere's airway goes first, so that a passed-over row stands before the rows that
    // count. Callers therefore count fireAirways_.size() and not the length of this list.
    std::vector<int> airways;
    if (!atmosphereAirways_.empty() && Listed(atmosphereAirways_[0]))
      airways.push_back(atmosphereAirways_[0]);
    airways.insert(airways.end(), fireAirways_.begin(), fireAirways_.end());
    return airways;
  }

  // Appends one line and its line end, so formats carry none. The text is cut at 511 characters,
  // and a literal percent sign must be written as %%. The attribute's numbers are 2 and 3 because
  // the hidden object pointer is argument 1.
  void Put(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    text_ += buffer;
    text_ += '\n';
  }

  // The empty line that ends a block.
  void Blank() { text_ += '\n'; }

  Listing Done() { return Listing{text_, rows_}; }
  // Adds to what is there, as most tables gain rows at several places. A count of 0 still enters
  // the name in the map, with the value 0.
  void Count(const char* table, long rows) { rows_[table] += rows; }
  // The phase rows of a time step, and the flags the step's blocks set on them.
  void CountStep(long recirculating) {
    // Each flag falls on the phase rows of the fire airways, once per step, since the blocks that
    // set them name those airways besides the atmosphere's.
    const long fire = static_cast<long>(fireAirways_.size());
    Count("SorvaPhaseData", static_cast<long>(deck_.airways.size()));
    for (const char* flag :
         {"Airway Backflow", "Airway Critical Condition", "Is Fume Front", "Is Heat Source"})
      Count(flag, fire);
    Count("Airway Recirculation", recirculating);
  }

  // ---- before the time steps ----------------------------------------------------------------

  void Opening() {
    Put(" STAND-IN FIRE KERNEL LISTING");
    Put(" REF.TEMP.(TR): %6.1f   REF.DENSITY (DR): %7.4f", deck_.refTemperature, deck_.refDensity);
    Count("SorvaRefData", 1);
    Blank();
    if (mode_ != Mode::kNoAtmosphere) {
      Count("SorvaStatementData", 1);
      Put(" *** ATTENTION *** JUNCTION %d IS OPEN TO THE ATMOSPHERE.", deck_.atmosphere);
      Put(" THE OPENINGS OF THE MINE ARE JOINED TO IT");
      Put(" BY %d AIRWAYS OF THEIR OWN", static_cast<int>(atmosphereAirways_.size()));
      Blank();
    }
    Count("SorvaStatementData", 1);
    Put(" *** ATTENTION *** FIRE ZONE");
    Put(" THE AIRWAYS OF THE FIRE ZONE ARE LISTED AS FOLLOWS:");
    Put(" ------------------------------");
    std::string airways;
    for (const int a : fireAirways_) airways += " " + std::to_string(a);
    Put(" AIRWAYS%s", airways.c_str());
    Put(" SOURCES %d", static_cast<int>(deck_.sources.size()));
    Put(" ------------------------------");
    Put(" END OF THE LIST");
    Blank();
    BasicData();
    // Counted here and not inside BasicData(), because Closing() writes that block again and its
    // rows must not be counted twice.
    Count("SorvaCommonData", static_cast<long>(deck_.airways.size()));
    NetworkResults();
    Fans();
    ConcentrationAndTemperature();
    HeatAndContaminants();
  }

  void BasicData() {
    Put(" BASIC DATA");
    Put(" INPUT OF THE AIRWAYS");
    Put(" AIRWAY  FROM    TO     AIRFLOW TYPE   LENGTH    AREA    RESIST.   PERI.");
    Put("                        (CFM)          (FT)      (SQFT)  (PU X 10) (FT)");
    // The deck marks a fixed quantity as -1 but the listing shows it as 2; kinds 0 and 1 pass
    // unchanged. The limits keep each figure within its column, so that neighbours do not run
    // together.
    for (const Airway& a : deck_.airways)
      Put("%5d%6d%5d%12.1f%3d%9.1f%8.1f%11.1f%8.1f", a.number, a.from, a.to, Airflow(a),
          a.kind < 0 ? 2 : a.kind, Within(a.length, 0.0, 99999.0), Within(a.area, 0.0, 99999.0),
          Within(a.resistance10, -999999.0, 999999.0), Within(a.perimeter, 0.0, 99999.0));
    Blank();
  }

  void NetworkResults() {
    Put(" NETWORK CALCULATION RESULTS");
    Put(" AIRFLOW DISTRIBUTION OF THE NETWORK");
    Put(" AIRWAY  FROM    TO TYPE   RESIST.     AIRFLOW  HEADLOSS");
    Put("                          (PU X 10)    (CFM)    (IN. W.G.)");
    for (const Airway& a : deck_.airways)
      Put("%5d%6d%5d%3d%10.1f%12.1f%10.3f", a.number, a.from, a.to, a.kind < 0 ? 2 : a.kind,
          Within(a.resistance10, -99999.0, 99999.0), Airflow(a), Headloss(a));
    Blank();
  }

  void Fans() {
    // Leaves out the block and its count together, so the table is not named in the counts.
    if (deck_.fans.empty()) return;
    Count("SorvaFanData", static_cast<long>(deck_.fans.size()));
    Put(" FANS");
    Put(" OPERATING POINTS");
    Put(" AIRWAY  FROM    TO     AIRFLOW  PRESSURE");
    Put("                        (CFM)    (IN. W.G.)");
    for (const Fan& fan : deck_.fans) {
      const Airway& a = Of(fan.airway);
      // Pairs hold airflow then pressure, so index 1 is the pressure of the first point.
      const double pressure = fan.pairs.size() > 1 ? fan.pairs[1] : 0.0;
      Put("%5d%6d%5d%12.1f%10.2f", a.number, a.from, a.to, Airflow(a),
          Within(pressure, -99999.0, 99999.0));
    }
    Blank();
  }

  void ConcentrationAndTemperature() {
    Put(" CONCENTRATION AND TEMPERATURE PARAMETERS");
    Put(" ROCK AND GAS OF THE AIRWAYS");
    Put(" AIRWAY  FROM    TO  ELEV.DIFF  ROCK T   CH4 PROD    COND     DIFF");
    Put("                        (FT)     (F)     (CFM)");
    for (const Airway& a : deck_.airways) {
      // End minus start: from a junction at 100 to one at 120 the rise is 20. The lookup throws
      // for an unknown junction, and Write() does not catch that, so the deck must hold both ends
      // of each airway.
      const double rise = deck_.junctionByNumber.at(a.to)->z - deck_.junctionByNumber.at(a.from)->z;
      Put("%5d%6d%5d%11.1f%9.2f%10.3f%9.3f%9.4f", a.number, a.from, a.to,
          Within(rise, -99999.0, 99999.0), Within(a.rockTemperature, -99999.0, 99999.0),
          Within(a.methaneRate, -99999.0, 99999.0), Within(a.conductivity, -99999.0, 99999.0),
          Within(a.diffusivity, -99999.0, 99999.0));
    }
    Blank();
  }

  void HeatAndContaminants() {
    if (deck_.sources.empty()) return;
    Count("SorvaHeatContamParamData", static_cast<long>(deck_.sources.size()));
    Put(" HEAT/CONTAMI. SOURCE PARAMETERS");
    Put(" SOURCES GIVEN IN THE INPUT");
    Put("         FIXED   FIXED   FIXED   O2 RICH  FUEL RICH  FUEL RICH  LEADING");
    Put(" AIRWAY  FLUX    PCT     HEAT    PCT O2   FUMES      HEAT       TIME     REF Q");
    Put("         (CFM)           (BTU/MIN)                                      (CFM)");
    // One row per source, repeats and atmosphere airways included, unlike the fire airways; the
    // count above follows the same rule.
    for (const Source& s : deck_.sources)
      Put("%5d%11.1f%8.2f%10.1f%8.2f%10.2f%11.1f%9.1f%11.1f", s.airway,
          Within(s.flowRate, -99999.0, 999999.0), Within(s.concentration, -99999.0, 99999.0),
          Within(s.heatTransfer, -99999.0, 99999.0), Within(s.o2, -99999.0, 99999.0),
          Within(s.contaminant, -99999.0, 99999.0), Within(s.heat, -99999.0, 99999.0),
          Within(static_cast<double>(s.leadTime), -99999.0, 99999.0),
          Within(s.referenceQ, -99999.0, 99999.0));
    Blank();
  }

  // The rows of the airways at time 0, with the change of airflow.
  void TemperaturePart() {
    Count("SorvaPhaseData", static_cast<long>(deck_.airways.size()));
    Put(" OUTPUT OF THE TEMPERATURE PART");
    Put(" INITIAL STATE OF THE NETWORK");
    Put(" TEMP. AND CONCENTRA. OF AIR IN AIRWAYS");
    Put(" BEFORE THE FIRE");
    Put(" AIRWAY  FROM    TO DELTA Q    AIRFLOW AVG TEMP T AT END   FUMES   CH4 HEADLOSS");
    Put("                     (CFM)      (CFM)     (F)     (F)      (PCT)  (PCT) (IN. W.G.)");
    for (const Airway& a : deck_.airways)
      Put("%5d%6d%5d%8.1f%11.1f%8.2f%8.2f%8.4f%6.3f%8.4f", a.number, a.from, a.to, 0.0, Airflow(a),
          AverageTemperature(a, 0), AverageTemperature(a, 0), 0.0, 0.0, Headloss(a));
    Blank();
  }

  // ---- one time step ----------------------------------------------------------------------------

  void TimeStep(int step, int time) {
    Put(" TIME AT %5d MIN", time);
    AirwayRows(step);
    HeatSources(step);
    FumeFronts(step);
    Reversals();
    // Recirculation() writes its block while the argument is worked out, which keeps it in its
    // place after the reversals. In the cut mode AirwayRows() throws before this line, so the
    // unfinished second step adds nothing to the counts.
    CountStep(Recirculation());
    CriticalAirways(step);
    CriticalJunctions(step);
    JunctionAir(step);
  }

  // The step once more under the same time: the parser passes over it.
  void RepeatedTimeStep(int time) {
    Put(" TIME AT %5d MIN", time);
    // Calls only the airway rows and no counting method, as nothing of the repeat is to be stored.
    // The figures are those of step 1.
    AirwayRows(1);
  }

  void AirwayRows(int step) {
    // A kernel that stops writing part-way: in the middle of a block's rows.
    const bool cut = mode_ == Mode::kCut && step == 2;
    Put(" TEMP. AND CONCENTRA. IN AIRWAYS");
    Put(" STATE OF THE AIR AT THE END OF THE STEP");
    Put(" AIRWAY  FROM    TO    AIRFLOW  AVG TEMP  T AT END     FUMES    CH4   HEADLOSS");
    Put("                        (CFM)      (F)       (F)      (PCT)   (PCT)  (IN. W.G.)");
    for (const Airway& a : deck_.airways) {
      const double average = AverageTemperature(a, step);
      Put("%5d%6d%5d%10.1f%10.2f%10.2f%10.4f%7.3f%11.4f", a.number, a.from, a.to, Airflow(a),
          average, Within(average + 0.25, -99999.0, 99999.0), Fumes(a, step), 0.01, Headloss(a));
      // Thrown after the first row is in the text, so the listing ends with the block open and
      // without its empty line.
      if (cut) throw Stopped();
    }
    Blank();
  }

  void HeatSources(int step) {
    Put(" DATA FOR HEAT SOURCES");
    Put(" FIRES BURNING IN THE STEP");
    Put(" AIRWAY   AIRFLOW    TEMP.    FUMES  O2 LEFT HEAT INPUT");
    Put("          (CFM)      (F)      (PCT)  (PCT)   (BTU/MIN)");
    // Rows on an airway to the atmosphere are passed over.
    Count("SorvaHeatSourcesData", static_cast<long>(fireAirways_.size()));
    for (const int airway : FlaggedAirways()) {
      const Airway& a = Of(airway);
      Put("%5d%10.1f%9.2f%9.4f%8.2f%11.1f", airway, Airflow(a), AverageTemperature(a, step),
          Fumes(a, step), 20.0, 1000.0 * step);
    }
    Blank();
  }

  void FumeFronts(int step) {
    Put(" FUME FRONT IN AIRWAYS");
    Put(" WHERE THE FUMES HAVE GOT TO");
    Put(" POSITION FROM THE AIRWAY'S START");
    Put(" AIRWAY  POSITION  FROM    TEMP.    FUME    CH4");
    Put("          (FT)             (F)      (PCT)   (PCT)");
    Count("SorvaFumeFrontData", static_cast<long>(fireAirways_.size()));
    for (const int airway : FlaggedAirways()) {
      const Airway& a = Of(airway);
      Put("%5d%10.1f%6d%9.2f%8.4f%7.3f", airway, Within(10.0 * step, 0.0, 99999.0), a.from,
          AverageTemperature(a, step), Fumes(a, step), 0.01);
    }
    Blank();
  }

  void Reversals() {
    Put(" AIRFLOW REVERSAL HAS OCCURRED IN AIRWAYS");
    Put(" THE AIR RUNS FROM ITS END TO ITS START");
    // The ends are swapped on purpose: an airway from 2 to 5 is reported as running from 5 to 2.
    for (const int airway : FlaggedAirways())
      Put("%5d   FROM %d TO %d", airway, Of(airway).to, Of(airway).from);
    Blank();
  }

  // Four groups of an airway and the junction where its path turns, per row; answers the groups.
  long Recirculation() {
    Put(" RECIRCULATION PATH(S)");
    Put(" AIR THAT COMES BACK TO WHERE IT WAS");
    Put(" GIVEN AS AIRWAY-JUNCTION");
    Put(" ------------------------");
    std::string row;
    int groups = 0;
    for (const int airway : mineAirways_) {
      // At most six groups. Nine mine airways give one row of four and one of two, and the answer
      // is 6. Closing() works out the same limit for itself, so change both together.
      if (groups == 6) break;
      char group[32];
      std::snprintf(group, sizeof group, "   %d-%d", airway, Of(airway).to);
      row += group;
      if (++groups % 4 == 0) {
        Put("%s", row.c_str());
        row.clear();
      }
    }
    // Writes a last row that is not full; after exactly four groups the row is empty and nothing
    // is added.
    if (!row.empty()) Put("%s", row.c_str());
    Blank();
    Count("SorvaRecircPathData", groups);
    return groups;
  }

  void CriticalAirways(int step) {
    Put(" CRITICAL CONDITIONS IN AIRWAYS");
    Put(" LIMITS PASSED IN THE STEP");
    Put(" AIRWAY   FROM    TO   CH4 %%  FUMES %%    TEMP.  HEADLOSS");
    Put("                                          (F)  (IN. W.G.)");
    Put(" ------------------------------------------------------");
    for (const int airway : FlaggedAirways()) {
      const Airway& a = Of(airway);
      Put("%5d%7d%5d%8.2f%8.2f%9.2f%10.4f", airway, a.from, a.to, 1.5, Fumes(a, step),
          AverageTemperature(a, step), Headloss(a));
    }
    Blank();
  }

  // Two junctions per row, each with its methane, fumes and temperature.
  void JunctionGroups(int step, int groupsPerRow, int most, bool critical) {
    std::string row;
    long groups = 0;
    for (const Junction& j : deck_.junctions) {
      // A limit of 0 means none. A number above 9999 ends the block, so junctions after it are
      // left out too, even those with smaller numbers.
      if (j.number > 9999 || (most > 0 && groups == most)) break;
      char group[64];
      if (critical)
        std::snprintf(group, sizeof group, "%9d%8.2f%8.2f%9.2f", j.number, 1.0, 0.01 * step,
                      Within(j.temperature + step, -99999.0, 99999.0));
      else
        std::snprintf(group, sizeof group, "%9d%9.2f%9.4f%8.3f", j.number,
                      Within(j.temperature + 0.1 * step, -99999.0, 99999.0), 0.001 * step,
                      Within(j.methane, -99999.0, 99999.0));
      row += group;
      // The count is of junctions, not of printed lines: three junctions at two per row make two
      // lines but count as 3.
      if (++groups % groupsPerRow == 0) {
        Put("%s", row.c_str());
        row.clear();
      }
    }
    if (!row.empty()) Put("%s", row.c_str());
    Blank();
    Count(critical ? "SorvaJunctionCritCondData" : "SorvaAirJunctionParamsData", groups);
  }

  void CriticalJunctions(int step) {
    Put(" CRITICAL CONDITIONS AT JUNCTIONS");
    Put(" LIMITS PASSED IN THE STEP");
    Put(" JUNCTION   CH4 %%  FUMES %%  TEMP. F JUNCTION   CH4 %%  FUMES %%  TEMP. F");
    Put("                                (F)                              (F)");
    Put(" ----------------------------------------------------------------------");
    JunctionGroups(step, 2, 3, true);
  }

  void JunctionAir(int step) {
    Put(" PARAMETERS OF AIR IN JUNCTIONS");
    Put(" MIXED AIR LEAVING EACH JUNCTION");
    Put(" JUNCTION   TEMP.    FUMES     CH4 JUNCTION   TEMP.    FUMES     CH4");
    Put("             (F)     (PCT)   (PCT)             (F)     (PCT)   (PCT)");
    JunctionGroups(step, 2, 0, false);
  }

  // ---- after the time steps ---------------------------------------------------------------------

  // The steps left out: the parser copies the last step's rows, flags and all, to the next.
  void Closing(int lastTime) {
    Count("SorvaStatementData", 1);
    // Counts the copied step just as TimeStep() counted the last one, with the recirculation flags
    // worked out again. Without any step there are no flags to copy, so only the plain phase rows
    // are added.
    if (steps_ > 0)
      CountStep(std::min<long>(6, static_cast<long>(mineAirways_.size())));
    else
      Count("SorvaPhaseData", static_cast<long>(deck_.airways.size()));
    Put(" *** ATTENTION *** OUTPUT OF LATER STEPS");
    Put(" OMITTED DUE TO THE STEADY STATE OF THE NETWORK");
    Put(" THE AIR HAS SETTLED");
    Put(" ------------------");
    Put(" THE LAST STEP WRITTEN IS THE ONE ABOVE");
    Put(" ------------------");
    // The hour of the first step left out: after four steps of 15 minutes, (60 + 15) / 60.0 =
    // 1.25.
    Put(" STEADY FROM THE HOUR %.2f", (lastTime + increment_) / 60.0);
    Blank();
    // In the quasi mode the loop writes this line after step 1, so it is not repeated here.
    if (mode_ != Mode::kQuasi) {
      Put(" QUASI-EQUILIBRIUM REACHED");
      Blank();
    }
    BasicData();  // passed over in quasi-equilibrium
    Put(" HEAT/CONTAMI. SOURCES: NONE LEFT");
    Blank();
    Put(" END OF THE STAND-IN FIRE KERNEL LISTING");
  }

  // Held by reference, so the deck must outlive the writer.
  const Deck& deck_;
  Mode mode_;
  std::string text_;
  std::map<std::string, long> rows_;
  std::vector<int> atmosphereAirways_;
  std::vector<int> mineAirways_;
  std::vector<int> fireAirways_;
  int increment_ = 1;
  int steps_ = 0;
};

}  // namespace

// The word must match exactly, in lower case, and any suffix must be taken off beforehand. For an
// unknown word the answer is false and mode keeps its old value.
bool ParseMode(const std::string& word, Mode& mode) {
  static const std::pair<const char*, Mode> kModes[] = {
      {"full", Mode::kFull},   {"error", Mode::kError},         {"ctrlz", Mode::kCtrlZ},
      {"hang", Mode::kHang},   {"nolisting", Mode::kNoListing}, {"crash", Mode::kCrash},
      {"quasi", Mode::kQuasi}, {"noatm", Mode::kNoAtmosphere},  {"cut", Mode::kCut}};
  for (const auto& [name, value] : kModes)
    if (word == name) {
      mode = value;
      return true;
    }
  return false;
}

// Uses a fresh writer for each call, so text and counts start empty. The writer has no branch for
// kNoListing and would write a full listing, so the caller must return before this, as Stage1
// does.
Listing WriteListing(const Deck& deck, Mode mode) { return ListingWriter(deck, mode).Write(); }

// The map gives the lines in name order. Some names contain spaces, as in "Is Fume Front 8", so a
// reader must take the number after the last space.
std::string CountsText(const Listing& listing) {
  std::string text;
  for (const auto& [name, rows] : listing.rows) text += name + " " + std::to_string(rows) + "\n";
  return text;
}

}  // namespace standin
