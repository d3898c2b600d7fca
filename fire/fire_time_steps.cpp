/*
 * Carries fire results from the kernel's records into the branch records, converting imperial
 * values when units is 1, and copies one time step on to the next index. Branches and rows meet by
 * airway number, not by position. Rows already in an array are indexed by airway and looked up per
 * branch; rows that come one at a time go through StepRowApplier, which indexes the branches
 * instead. Both ways let the first row of an airway decide, so they must be changed together to
 * keep giving the same result.
 */
#include "fire/fire_time_steps.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "fire/kernel_units.h"
#include "fire/sorva_phase_data_set.h"

namespace galv {

namespace ku = kernel_units;

namespace {

// A factor applied in a metric model only.
double Metric(double value, double factor, bool metric) { return metric ? value * factor : value; }
// Kept apart from Metric because the Fahrenheit scale has an offset as well as a factor: 212 must
// become 100, which no single multiplication gives for other temperatures too.
double MetricTemperature(double fahrenheit, bool metric) {
  return metric ? ku::Celsius(fahrenheit) : fahrenheit;
}

// Zeroes the flags a time step sets, so that a branch given its basic data no longer shows
// conditions from an earlier step. The fume front's position and the critical values stay as they
// were.
void ClearFireFlags(CBranch& branch) {
  branch.m_nBackflow = 0;
  branch.m_nCriticalCondition = 0;
  branch.m_nRecirculation = 0;
  branch.m_nFumeFront = 0;
  branch.m_nHeatSource = 0;
}

void ApplyCommon(CBranch& branch, const CSorvantaData& data, bool metric) {
  branch.m_dCalculatedResistance = Metric(data.m_dResistance, ku::kResistance, metric);
  branch.m_dQuantity = Metric(data.m_dAirflow, ku::kCubicMetresPerSecondPerKcfm, metric);
  branch.m_dRockTemperature = MetricTemperature(data.m_dRockTemp, metric);
  branch.m_dCH4Production = data.m_dCH4Prod;
  branch.m_dConductivity = Metric(data.m_dConductivity, ku::kConductivity, metric);
  branch.m_dDiffusivity = Metric(data.m_dDiffusivity, ku::kDiffusivity, metric);
  // As the kernel wrote it, in both unit systems (a time step's headloss is converted).
  branch.m_dHeadloss = data.m_dHeadloss;
  branch.m_dElevationDifference = Metric(data.m_dElevDiff, ku::kMetresPerFoot, metric);
  ClearFireFlags(branch);
}

// The values it reads are those CSorvaPhaseDataSet::ReadViewValues reads.
void ApplyPhase(CBranch& branch, const CSRPhaseData& row, bool metric) {
  branch.m_dQuantity = Metric(row.m_dAirflow, ku::kCubicMetresPerSecondPerKcfm, metric);
  branch.m_dCH4Production = row.m_dMethane;
  branch.m_dHeadloss = Metric(row.m_dHeadloss, ku::kKPaPerInchWater, metric);
  // On a fume-front row the fume value comes from the front's own field, otherwise from the
  // airway's general one.
  branch.m_dFumes = row.m_nIsFumeFront ? row.m_dFFDFume : row.m_dFumes;
  branch.m_dAverageTemperature = MetricTemperature(row.m_dAverageTemp, metric);
  branch.m_dTemperatureAtEnd = MetricTemperature(row.m_dTempAtEnd, metric);
  branch.m_dDeltaQ = Metric(row.m_dDeltaQ, ku::kCubicMetresPerSecondPerKcfm, metric);
  branch.m_nBackflow = row.m_nAirwayBackflow;
  branch.m_nCriticalCondition = row.m_nAirwayCriticalCondition;
  branch.m_nRecirculation = row.m_nAirwayRecirculation;
  branch.m_nFumeFront = row.m_nIsFumeFront;
  branch.m_nFumeFrontFrom = row.m_nFFDFromID;
  branch.m_dFumeFrontPosition = Metric(row.m_dFFDPosition, ku::kMetresPerFoot, metric);
  branch.m_nHeatSource = row.m_nIsHeatSource;
  branch.m_dCriticalCH4Pct = row.m_dACCCH4Pct;
  branch.m_dCriticalTemperature = MetricTemperature(row.m_dACCTemperature, metric);
  branch.m_dCriticalFumesPct = row.m_dACCFumesPct;
  branch.m_dCriticalHeadloss = row.m_dACCHeadloss;
}

// The rows of one step applied to the branches as they come, each airway's first row deciding.
// The branches by their airway: the first of each airway found through a table by the airway's
// number where the numbers are the usual 0 .. a few times the branches, else a map; the others
// of the same airway chained behind it (by place in the branches).
class StepRowApplier {
 public:
  // Builds the index once, before any row arrives. The table is used when no airway is negative
  // and the highest is at most 8 times the branch count plus 64: with 10 branches, 144 still gets
  // a table and 145 goes to the map. This bounds the memory a stray large number could claim. The
  // lowest is tested first, so the cast of the highest never sees a negative value.
  StepRowApplier(const std::vector<CBranch*>& branches, int units)
      : branches_(branches), metric_(units == 1), next_(branches.size(), kNone) {
    int lowest = std::numeric_limits<int>::max(), highest = std::numeric_limits<int>::min();
    for (const CBranch* branch : branches) {
      lowest = std::min(lowest, branch->fireAirway_);
      highest = std::max(highest, branch->fireAirway_);
    }
    table_ = branches.empty() ||
             (lowest >= 0 && static_cast<std::size_t>(highest) <= 8 * branches.size() + 64);
    if (table_ && !branches.empty()) byNumber_.resize(static_cast<std::size_t>(highest) + 1);
    // Branches sharing an airway form a chain in input order. If places 0, 2 and 5 have airway 7,
    // its slot holds first 0 and last 5, while next_ leads from 0 to 2 to 5 and then to kNone.
    for (std::size_t i = 0; i < branches.size(); ++i) {
      Slot& s = *SlotOf(branches[i]->fireAirway_, true);
      if (s.first == kNone)
        s.first = i;
      else
        next_[s.last] = i;
      s.last = i;
    }
  }

  // Marks the slot as taken before applying, so later rows of the same airway are ignored. A table
  // slot whose number belongs to no branch has first equal to kNone, and the loop does nothing.
  void Apply(const CSRPhaseData& row) {
    Slot* s = SlotOf(row.m_nAirwayID, false);
    if (s == nullptr || s->taken) return;
    s->taken = true;
    for (std::size_t i = s->first; i != kNone; i = next_[i])
      ApplyPhase(*branches_[i], row, metric_);
  }

 private:
  static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  struct Slot {
    std::size_t first = kNone, last = kNone;
    bool taken = false;
  };

  // With add set the result is not null: the table reaches the highest airway and the map creates
  // the entry. Without it, an unknown airway gives null and the map does not grow.
  Slot* SlotOf(int airway, bool add) {
    if (table_) {
      return airway >= 0 && static_cast<std::size_t>(airway) < byNumber_.size()
                 ? &byNumber_[static_cast<std::size_t>(airway)]
                 : nullptr;
    }
    if (add) return &byMap_[airway];
    const auto found = byMap_.find(airway);
    return found == byMap_.end() ? nullptr : &found->second;
  }

  // Held by reference: the caller's vector must outlive the applier and keep its order, because
  // the chains store places in it.
  const std::vector<CBranch*>& branches_;
  bool metric_;
  bool table_ = true;
  std::vector<Slot> byNumber_;
  std::unordered_map<int, Slot> byMap_;
  std::vector<std::size_t> next_;
};

}  // namespace

int ApplySorvaBasicData(const std::vector<CBranch*>& branches, const SorvaCommonMap& common,
                        int units) {
  int every = 1;
  for (CBranch* branch : branches) {
    const int airway = branch->fireAirway_;
    // The range test comes before the narrowing cast: airway 65537 would otherwise wrap to 1 and
    // take another airway's data. An entry with a null pointer counts as not found.
    const auto found = airway >= 1 && airway <= std::numeric_limits<std::uint16_t>::max()
                           ? common.find(static_cast<std::uint16_t>(airway))
                           : common.end();
    if (found == common.end() || !found->second) {
      every = 0;
      continue;
    }
    ApplyCommon(*branch, *found->second, units == 1);
  }
  return every;
}

void ApplySorvaTimeStep(const std::vector<CBranch*>& branches, const SorvaPhaseArray& rows,
                        int units) {
  // The rows by their airway: a missing row shifts nothing.
  std::unordered_map<int, const CSRPhaseData*> byAirway;
  byAirway.reserve(rows.size());
  // Element 0 is the blank one, so the rows start at 1. emplace leaves an existing entry alone,
  // which is what makes the first row win.
  for (std::size_t i = 1; i < rows.size(); ++i)
    if (rows[i]) byAirway.emplace(rows[i]->m_nAirwayID, rows[i].get());
  if (byAirway.empty()) return;
  for (CBranch* branch : branches) {
    const auto found = byAirway.find(branch->fireAirway_);
    if (found != byAirway.end()) ApplyPhase(*branch, *found->second, units == 1);
  }
}

void ApplySorvaTimeStep(const std::vector<CBranch*>& branches, CSorvaPhaseDataSet& phases,
                        int timeIndex, int units) {
  StepRowApplier applier(branches, units);
  phases.ReadViewValues(timeIndex, [&](const CSRPhaseData& row) { applier.Apply(row); });
}

void ApplySorvaStepRows(const std::vector<CBranch*>& branches, std::span<const CSRPhaseData> rows,
                        int units) {
  if (rows.empty()) return;
  StepRowApplier applier(branches, units);
  for (const CSRPhaseData& row : rows) applier.Apply(row);
}

int StampPhaseElapsedTime(CSorvaPhaseDataSet& phases, int timeIndex, int minutes) {
  SorvaPhaseArray rows;
  const int loaded = phases.LoadByTimeIndex(rows, timeIndex);
  // The largest int has no successor, and adding 1 would overflow, so in that case the index
  // stays.
  const int next = timeIndex == std::numeric_limits<int>::max() ? timeIndex : timeIndex + 1;
  // The step is fully loaded before the first record is added, so the copies cannot turn up among
  // the rows being copied.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    CSRPhaseData copy = *rows[i];
    copy.m_nTimeIndex = next;
    copy.m_nElapsedTime = minutes;
    phases.AddRecord(copy);
  }
  return loaded;
}

}  // namespace galv
