/*
 * Builds the kernel's input deck by walking a template: ordinary text is copied, and a piece with
 * a "$##" marker is replaced by the cards its word names. WriteKernelDeck first checks that the
 * model fits the kernel's numbers, then cuts the template into pieces and hands the marker words
 * to DeckWriter, which appends to the same deck text. Airways are numbered by their place in the
 * input, starting at 1, and fans, sources and events are translated to those numbers through two
 * lookup maps. Problems gather in the deck beside the text, so a caller must look at them before
 * using it.
 */
#include "fire/kernel_deck.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "network/branch_ends_key.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// A template line is read in pieces of at most this many characters.
constexpr std::size_t kTemplatePiece = 239;

// The event types of the time table.
enum SorvaEventType : int {
  // The code on the deck's card is the type plus one, so type 0 is written as 1 and type 6 as 7.
  // The first four types are the ones that name an airway, and Event tests for them as a range, so
  // their order matters.
  EVENT_RESISTANCE = 0,
  EVENT_FAN_CURVE = 1,
  EVENT_SOURCE = 2,
  EVENT_AIRWAY = 3,
  EVENT_TIME_INCREMENT = 4,
  EVENT_TIME_INTERVAL = 5,
  EVENT_JUNCTION = 6,
};

// Model values in the kernel's imperial units.
class KernelUnits {
 public:
  // Units 1 means metric. For other values the conversions pass the number through, except the two
  // fan flows, which still multiply by 1000.
  explicit KernelUnits(int units) : metric_(units == 1) {}

  // 20 degrees Celsius goes out as 68.0. This suits temperatures, not differences between them,
  // which must not get the offset of 32.
  double Temperature(double t) const { return metric_ ? t * 1.8 + 32.0 : t; }
  // The temperature accuracy: a metric model holds it as 1.8 times the kernel's.
  double TemperatureAccuracy(double t) const { return metric_ ? t / 1.8 : t; }
  double Length(double x) const { return metric_ ? x / 0.3048 : x; }
  double Area(double x) const { return metric_ ? x / 0.0929 : x; }
  double Density(double x) const { return metric_ ? x / 16.0185 : x; }
  double Resistance(double x) const { return metric_ ? x / 1.1183 : x; }
  // The airway card's airflow: the record's value as is, or divided by 0.472 on a metric model.
  double AirwayFlow(double x) const { return metric_ ? x / 0.472 : x; }
  // A fan curve's airflow (thousands of ft³/min or m³/s) in ft³/min.
  double FanFlow(double x) const { return metric_ ? x * 1000.0 / 0.472 : x * 1000.0; }
  // An event's fan airflow in ft³/min.
  double EventFanFlow(double x) const { return metric_ ? x * 2118.88 : x * 1000.0; }
  double Pressure(double x) const { return metric_ ? x / 0.249089 : x; }
  double Diffusivity(double x) const { return metric_ ? x / 0.000025806 : x; }
  // This factor leads from the model's unit to the kernel's, so it multiplies where its neighbours
  // divide: 2.0 becomes about 1.156.
  double Conductivity(double x) const { return metric_ ? x * 0.577789319 : x; }
  double MethaneVolume(double x) const { return metric_ ? x / 0.02832 : x; }
  // A source's flow (m³/s or ft³/min) in ft³/min.
  double SourceFlow(double x) const { return metric_ ? x * 2118.88 : x; }
  double HeatTransfer(double x) const { return metric_ ? x / 0.0175842 : x; }
  double HeatProduction(double x) const { return metric_ ? x / 54.757 : x; }
  double FrictionFactor(double x) const { return metric_ ? x / 5.39e-7 : x; }

 private:
  bool metric_;
};

class DeckWriter {
 public:
  // Numbers the airways before any card is written. try_emplace keeps the first entry, so of
  // several airways with the same ends or the same branch id the lowest number answers. Branch id
  // -1 is shared by the atmosphere branches and identifies none of them, so it stays out of the
  // branch map. The input and the deck are held by reference and must outlive the writer.
  DeckWriter(const KernelDeckInput& input, KernelDeck& deck)
      : in_(input), deck_(deck), out_(deck.text), units_(input.units) {
    byEnds_.reserve(input.airways.size());
    byBranch_.reserve(input.airways.size());
    for (std::size_t i = 0; i < input.airways.size(); ++i) {
      const CBranch& airway = input.airways[i];
      const auto number = static_cast<std::int32_t>(i + 1);
      byEnds_.try_emplace(EndsKey(airway.m_nFrom, airway.m_nTo), number);
      if (airway.m_nBranchID != -1) byBranch_.try_emplace(airway.m_nBranchID, number);
    }
  }

  // Writes the cards of the marker's word (the text after "$##", compared by its start); a word
  // that names no card writes nothing.
  void Section(std::string_view word) {
    // The word still carries the rest of its template line, line end included, hence the
    // comparison by prefix. It also makes the order matter: "JUNCTIONII" begins with "JUNCTION"
    // and has to be tested before it.
    const auto is = [&](std::string_view name) { return word.substr(0, name.size()) == name; };
    if (is("CC1"))
      ControlCard1();
    else if (is("CC2"))
      ControlCard2();
    else if (is("AIRWAY"))
      Airways();
    else if (is("JUNCTIONII"))
      out_ += "     1\n";
    else if (is("JUNCTION"))
      Junctions();
    else if (is("FANS"))
      Fans();
    else if (is("CONTAMINATION"))
      ;  // the sources go with the time table
    else if (is("AVGVALUE"))
      AverageValues();
    else if (is("TIMETABLE"))
      TimeTable();
    else if (is("COMMENT"))
      Comment();
  }

  // Ends the deck with the time span plus one and no line end. The number comes from control card
  // 1, so this must run after the template is done; a template without that card leaves it at 1.
  void FinalLine() { out_ += StringPrintf("%d", timeSpanPlusOne_); }

 private:
  // A result of 0 means no airway has these ends; it cannot be mistaken for a number, as those
  // start at 1.
  std::int32_t AirwayOfEnds(std::int32_t from, std::int32_t to) const {
    const auto found = byEnds_.find(EndsKey(from, to));
    return found == byEnds_.end() ? 0 : found->second;
  }
  std::int32_t AirwayOfBranch(std::int32_t branchId) const {
    const auto found = byBranch_.find(branchId);
    return found == byBranch_.end() ? 0 : found->second;
  }

  void ControlCard1() {
    const SRControlCard1Data& c = in_.card1;
    // One selection is spread over three separate fields, of which at most one is 1: a calcSel of
    // 2 writes 0, 1 and 0 in the places for 1, 2 and 3. The airway and fan counts come from the
    // same vectors the later cards are written from, so they agree with them.
    out_ += StringPrintf("  %d %d %d 0 %d %5.1f %d %d %d %d %d %d %d %d %6.3f\n",
                         static_cast<int>(in_.airways.size()), static_cast<int>(in_.fans.size()), 0,
                         c.calcSel == 1 ? 1 : 0, units_.Temperature(c.refTemp), c.itersInTempPart,
                         c.itersInDynPart, c.calcSel == 2 ? 1 : 0, c.timeIncr, c.timeSpan, -1,
                         c.timeInt, c.calcSel == 3 ? 1 : 0, units_.Density(c.refDensity));
    // Kept for FinalLine: a span of 120 makes the deck end with 121.
    timeSpanPlusOne_ = c.timeSpan + 1;
  }

  void ControlCard2() {
    const SRControlCard2Data& c = in_.card2;
    // The first field announces whether average values follow. It tests the same flag as
    // AverageValues, and the two must stay in step, or the card would be announced and missing, or
    // present without notice.
    out_ += StringPrintf("  %d %d %5.1f %5.1f %5.3f %5.2f %5.2f %5.2f %5.2f %5.1f %5.1f\n",
                         in_.averages.useAvgValues != 0 ? 1 : 0, in_.atmosphereJunction,
                         units_.Temperature(c.startTemp), c.timeSpanToQuasi, c.fumeAccuracy,
                         c.methaneAccuracy, units_.TemperatureAccuracy(c.tempAccuracy),
                         c.pressureDropCriteria, c.methaneCriteria, c.fumeCriteria,
                         units_.Temperature(c.highTempCriteria));
  }

  void Airways() {
    for (std::size_t i = 0; i < in_.airways.size(); ++i) {
      const CBranch& a = in_.airways[i];
      const bool fan = (a.m_nFlag & BRANCH_FLAG_FAN) != 0;
      const bool fixed = (a.m_nFlag & BRANCH_FLAG_FIXED_QUANTITY) != 0;
      // A fan outranks a fixed quantity: a branch with both flags is written as kind 1 and keeps
      // its own airflow below.
      const int kind = fan ? 1 : fixed ? -1 : 0;
      double airflow = a.m_dQuantity;
      // The fixed quantity is looked up by branch id and scaled by 1000 before the unit
      // conversion, so an imperial 12.5 is written as 12500.0. A branch without an entry keeps the
      // airflow of its record.
      if (fixed && !fan) {
        const auto quantity = in_.fixedQuantities.find(a.m_nBranchID);
        if (quantity != in_.fixedQuantities.end()) airflow = quantity->second * 1000.0;
      }
      // The resistance is written at ten times its imperial value, so 1.25 goes out as 12.500. The
      // number in front is the one the lookup maps give, i + 1, so the loop must follow the
      // input's order.
      out_ += StringPrintf(
          " %d,%d,%d,%d,%5.3f,%.1f,0,%.0f,%.0f,%.0f,%.3f,%.2f,%.2f,%.2f,%.1f\n",
          static_cast<int>(i + 1), a.m_nFrom, a.m_nTo, kind,
          units_.Resistance(a.m_dCalculatedResistance) * 10.0, units_.AirwayFlow(airflow),
          units_.Length(a.m_dLength), units_.Area(a.m_dArea), units_.Length(a.m_dPerimeter),
          units_.Diffusivity(a.m_dDiffusivity), units_.Conductivity(a.m_dConductivity),
          units_.MethaneVolume(a.m_dCH4EmissionRate), units_.Length(a.m_dCH4EmissionPerUnitArea),
          units_.Temperature(a.m_dRockTemperature));
    }
  }

  void Junctions() {
    // Sorts pointers, so the cards come in ascending junction number while the input stays
    // untouched and no record is copied.
    std::vector<const CJunction*> ordered;
    ordered.reserve(in_.junctions.size());
    for (const CJunction& junction : in_.junctions) ordered.push_back(&junction);
    std::sort(ordered.begin(), ordered.end(), [](const CJunction* a, const CJunction* b) {
      return a->m_nJunctionNumber < b->m_nJunctionNumber;
    });
    for (const CJunction* j : ordered) {
      // A height the model does not know goes out as 0, not as the number that marks it unknown.
      const double z = (j->m_byJunctionFlag & JUNCTION_Z_KNOWN) != 0 ? j->m_dZCoord : 0.0;
      out_ += StringPrintf("  %d,  %6.2f,  %9.0f, %5.2f\n", j->m_nJunctionNumber,
                           units_.Temperature(j->m_dTemperature), units_.Length(z), j->m_dMethane);
    }
  }

  // Writes the points from first up to, but not including, last on one line.
  void FanPairs(const std::vector<CFanCurvePoint>& points, std::size_t first, std::size_t last) {
    out_ += "  ";
    for (std::size_t p = first; p < last; ++p)
      out_ += StringPrintf("%6.0f %5.2f ", units_.FanFlow(points[p].m_dQuantity),
                           units_.Pressure(points[p].m_dPressure));
    out_ += "\n";
  }

  void Fans() {
    // Without fans the section is left out whole, the closing plot line included.
    if (in_.fans.empty()) return;
    for (const CFan& fan : in_.fans) {
      const std::int32_t airway = AirwayOfEnds(fan.m_nFrom, fan.m_nTo);
      const std::size_t count = fan.m_points.size();
      out_ += StringPrintf("  %d %d 2\n", airway, count == 0 ? 2 : static_cast<int>(count));
      // A fan without a curve gets one of two points: zero flow at zero pressure, then the flow
      // and pressure of its last result as absolute values, since the sign is of no use on a
      // curve. The count written above is 2 to match.
      if (count == 0) {
        FanRunResult result;
        const auto found = in_.fanResults.find(fan.m_nFanID);
        if (found != in_.fanResults.end()) result = found->second;
        out_ += StringPrintf("  0.0 0.0 %6.0f %5.2f \n", units_.FanFlow(std::fabs(result.quantity)),
                             units_.Pressure(std::fabs(result.pressure)));
        continue;
      }
      // The first line takes up to five points and a second line takes the remainder: 7 points are
      // written as 5 and 2, 12 points as 5 and 7.
      FanPairs(fan.m_points, 0, std::min<std::size_t>(count, 5));
      if (count > 5) FanPairs(fan.m_points, 5, count);
    }
    // Written once, after the last fan; the stored choice counts from 0 and the card from 1.
    out_ += StringPrintf("  %d\n", in_.card2.fanPlot + 1);
  }

  void AverageValues() {
    const SRAvgValuesData& v = in_.averages;
    if (v.useAvgValues == 0) return;
    out_ += StringPrintf(
        "  %5.1f %5.1f %5.0f %.0f %.0f %.0f\n", units_.Diffusivity(v.thermalDiffRock),
        units_.Conductivity(v.thermalCondRock), units_.FrictionFactor(v.frictionFactor),
        units_.Length(v.lengthAirway), units_.Area(v.areaAirway), units_.Length(v.perimeter));
  }

  // A source's values after the event time, code and airway.
  void SourceValues(double flowRate, double concentration, double heatTransfer, double o2,
                    double contaminant, double heat, double referenceQ, int leadTime) {
    out_ +=
        StringPrintf("%6.0f,%4.1f,%6.0f,%4.1f,%6.0f,%6.0f,%6.0f,%d\n", units_.SourceFlow(flowRate),
                     concentration, units_.HeatTransfer(heatTransfer), o2, contaminant,
                     units_.HeatProduction(heat), units_.SourceFlow(referenceQ), leadTime);
  }

  void TimeTable() {
    // The model's fixed sources are written as source events at time 0, with the same code 3 that
    // Event gives a source, and ahead of the table's own events. Those follow in the order of the
    // input; nothing sorts them by time here.
    for (const CSRContaminant& s : in_.sources) {
      const std::int32_t airway = AirwayOfEnds(s.m_nFrom, s.m_nTo);
      out_ += StringPrintf("0,3,%d,", airway);
      SourceValues(s.m_dFlowRate, s.m_dConcentration, s.m_dHeatTransfer, s.m_dO2Concentration,
                   s.m_dContaminantProduction, s.m_dHeatProduction, s.m_dReferenceQ, s.m_nLeadTime);
    }
    for (const CSRTimeTable& e : in_.events) Event(e);
  }

  void Event(const CSRTimeTable& e) {
    const bool onAirway = e.m_nEventType >= EVENT_RESISTANCE && e.m_nEventType <= EVENT_AIRWAY;
    const std::int32_t airway = onAirway ? AirwayOfBranch(e.m_nBranchID) : 0;
    // The refusal does not stop the writing: the card still goes out with airway 0 and the loop
    // carries on, so one pass collects the problems of the whole table.
    if (onAirway && airway == 0)
      Refuse({KernelDeckProblem::kEventOffNetwork, 0, e.m_nEventTime, e.m_nBranchID});
    switch (e.m_nEventType) {
      case EVENT_RESISTANCE:
        out_ += StringPrintf("%d,1,%d,%8.1f\n", e.m_nEventTime, airway, e.m_dResistance);
        break;
      case EVENT_FAN_CURVE: {
        // The count covers the pairs whose flow and pressure are both above zero, while five pairs
        // are written in any case: with three filled, the card says 3 and still carries five.
        int points = 0;
        for (int p = 0; p < 5; ++p)
          if (e.m_dQF[p] > 0.0 && e.m_dPF[p] > 0.0) ++points;
        out_ += StringPrintf("%d,2,%d,%d", e.m_nEventTime, airway, points);
        for (int p = 0; p < 5; ++p)
          out_ += StringPrintf(",%7.f,%6.2f", units_.EventFanFlow(e.m_dQF[p]),
                               units_.Pressure(e.m_dPF[p]));
        out_ += "\n";
        break;
      }
      case EVENT_SOURCE:
        // Of an event's source values only the heat transfer is converted.
        out_ += StringPrintf("%d,3,%d,%6.0f,%4.1f,%6.0f,%4.1f,%6.0f,%6.0f,%6.0f,%d\n",
                             e.m_nEventTime, airway, e.m_dFlowRate, e.m_dConcentration,
                             units_.HeatTransfer(e.m_dHeatTransfer), e.m_dO2Concentration,
                             e.m_dContaminantProduction, e.m_dHeatProduction, e.m_dReferenceQ,
                             e.m_nLeadTime);
        break;
      case EVENT_AIRWAY: out_ += StringPrintf("%d,4,%d\n", e.m_nEventTime, airway); break;
      // This type and the two after it act on the run or on a junction, so their cards have no
      // airway field.
      case EVENT_TIME_INCREMENT:
        out_ += StringPrintf("%d,5,%d\n", e.m_nEventTime, e.m_nTimeIncrement);
        break;
      case EVENT_TIME_INTERVAL:
        out_ += StringPrintf("%d,6,%d\n", e.m_nEventTime, e.m_nTimeInterval);
        break;
      case EVENT_JUNCTION: out_ += StringPrintf("%d,7,%d\n", e.m_nEventTime, e.m_nJunction); break;
      default: break;  // no card of its own
    }
  }

  // The comments as written, each line that does not begin (after blanks) with the comment
  // marker given one, and the last ended: no line of theirs is read as a card, and the card after
  // them starts a line of its own.
  void Comment() {
    // The view shrinks by one line per turn. Text that ends in a line end leaves nothing over, so
    // "a" with a line end gives one comment line and no empty one after it.
    std::string_view rest = in_.comments;
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      const std::string_view line = rest.substr(0, end);
      // An empty line or one of blanks finds no character and also gets the marker. That test has
      // to come first, because npos must not be used as an index.
      const std::size_t start = line.find_first_not_of(' ');
      if (start == std::string_view::npos || line[start] != kDeckCommentMarker)
        out_ += kDeckCommentMarker;
      out_.append(line);
      out_ += '\n';
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
  }

  void Refuse(const KernelDeckProblem& problem) { deck_.problems.push_back(problem); }

  const KernelDeckInput& in_;
  KernelDeck& deck_;
  // Refers to the deck's own text, the string WriteKernelDeck copies template pieces into, so
  // cards and copied lines land in template order.
  std::string& out_;
  KernelUnits units_;
  std::unordered_map<std::uint64_t, std::int32_t> byEnds_;
  std::unordered_map<std::int32_t, std::int32_t> byBranch_;
  int timeSpanPlusOne_ = 1;
};

bool BlankOnly(std::string_view text) {
  return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
}

}  // namespace

// A model too large for the kernel returns early with its problems and an empty text. Otherwise
// the text always gets at least the final line: an empty template yields just "1".
KernelDeck WriteKernelDeck(const KernelDeckInput& input, std::string_view templateText) {
  KernelDeck deck;
  if (input.airways.size() > static_cast<std::size_t>(kMaxKernelNumber))
    deck.problems.push_back({KernelDeckProblem::kTooManyAirways,
                             static_cast<std::int32_t>(input.airways.size()), 0, 0});
  for (const CJunction& junction : input.junctions)
    if (junction.m_nJunctionNumber > kMaxKernelNumber)
      deck.problems.push_back(
          {KernelDeckProblem::kJunctionNumberTooLarge, junction.m_nJunctionNumber, 0, 0});
  // The kernel cannot take such a model at all: the records need not be listed as well.
  if (!deck.problems.empty()) return deck;
  DeckWriter writer(input, deck);
  std::string_view rest = templateText;
  // Each turn removes at least one character, so the loop ends. When no line end is left, find
  // gives npos, the minimum picks the last position, and adding 1 takes the whole remainder.
  while (!rest.empty()) {
    // 1. The next piece: up to its line end, at most 239 characters.
    std::size_t length = std::min(rest.find('\n'), rest.size() - 1) + 1;
    // A line of 300 characters is handled as pieces of 239 and 61, and each is checked for blanks
    // and markers by itself.
    length = std::min(length, kTemplatePiece);
    std::string piece(rest.substr(0, length));
    rest.remove_prefix(length);
    // Drops the carriage return and keeps the line feed, so a template with either kind of line
    // end gives the same deck lines.
    if (piece.size() >= 2 && piece.compare(piece.size() - 2, 2, "\r\n") == 0)
      piece.erase(piece.size() - 2, 1);
    // 2. Blank pieces are dropped; a marker piece is replaced by its cards; the rest is copied.
    if (BlankOnly(piece)) continue;
    // A marker claims its whole piece: text before it is not copied, and what follows its three
    // characters is the word.
    const std::size_t marker = piece.find("$##");
    if (marker == std::string::npos)
      deck.text += piece;
    else
      writer.Section(std::string_view(piece).substr(marker + 3));
  }
  writer.FinalLine();
  return deck;
}

}  // namespace galv
