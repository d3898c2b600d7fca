/*
 * Works out how long air takes to travel along a list of junctions. CalculateTransitTimes parses
 * the list, checks that its junctions exist, then looks up the branch between each neighbouring
 * pair and lets CTTCalc turn its flow, length and area into a time. A step that fails keeps its
 * row with a status, while the total becomes an error text. JunctionListOfPath goes the other way
 * and makes such a list from a set of branches.
 */
#include "network/transit_time.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "network/transit_time_dialog_data.h"
#include "platform/host/dialogs.h"
#include "platform/host/host.h"
#include "platform/text/number_helpers.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// The least airflow a time is computed for (m³/s or kcfm).
constexpr double kLeastQuantity = 1.0;
// Imperial volume over flow is in thousandths of a minute.
constexpr double kImperialToSeconds = 60.0 / 1000.0;

constexpr const char* kInvalidList =
    "The junction list is not valid.\nPlease enter positive integers separated by commas.";
constexpr const char* kTooFewJunctions = "The junction list must contain at least two junctions.\n";
constexpr const char* kTotalError = "Error";

void ShowListError(const char* text) { Host().MessageBox(text, MB_OK | MB_ICONSTOP, 0); }

// A token of the list as a junction number; false for one that is not a whole number without a
// sign and leading zeros, or that lies beyond the range of an int.
bool ReadJunctionNumber(std::string_view token, int& number) {
  if (!IsIntegerString(token, false)) return false;
  long long value = 0;
  for (char c : token) {
    value = value * 10 + (c - '0');
    // Checked after each digit, so the 64-bit value stays small enough not to overflow however
    // long the token is.
    if (value > std::numeric_limits<int>::max()) return false;
  }
  number = static_cast<int>(value);
  return true;
}

}  // namespace

// The outcome is in m_byStatus, not in the return value, which is true in every case. Success
// leaves the status as it was, so the step must come in as TT_COMPUTED to be shown as such.
bool CTTCalc::Calc(int units) {
  const double q = m_dQuantity;
  if (q < 0.0) {
    m_byStatus = TT_WRONG_DIRECTION;
  } else if (q < kLeastQuantity) {
    m_byStatus = TT_FLOW_TOO_SMALL;
  } else {
    // Volume over flow. Metric: area 10, length 300 and flow 50 give 60 s. Imperial: area 100,
    // length 500 and flow 50 give 1000, which the factor 0.06 turns into 60 s.
    m_dTime = m_dArea * m_dLength / q;
    if (units != 1) m_dTime *= kImperialToSeconds;
  }
  return true;
}

// Column 3 shows the error text in place of the flow when a step failed, and columns 4 to 6 then
// stay blank.
std::string CTTCalc::GetStatusText(int column) const {
  const bool computed = m_byStatus == TT_COMPUTED;
  switch (column) {
    case 1: return StringPrintf("%d", m_nFrom);
    case 2: return StringPrintf("%d", m_nTo);
    case 3:
      switch (m_byStatus) {
        case TT_COMPUTED: return StringPrintf("%.2f", m_dQuantity);
        case TT_NO_BRANCH: return "Error -- branch not found";
        case TT_WRONG_DIRECTION: return "Error -- airflow in wrong direction";
        case TT_FLOW_TOO_SMALL: return "Error -- airflow too small";
        case TT_NO_RESULT: return "Error -- airflow not available";
        default: return std::string();
      }
    case 4: return computed ? StringPrintf("%.1f", m_dLength) : std::string();
    case 5: return computed ? StringPrintf("%.2f", m_dArea) : std::string();
    case 6: return computed ? StringPrintf("%.0f", m_dTime) : std::string();
    default: return std::string();
  }
}

// Shows the message box itself on failure, so callers need not report again. After a bad token the
// output still holds the numbers read before it; an empty text fails as too short.
bool ParseJunctionList(std::string_view text, std::vector<int>& junctions) {
  junctions.clear();
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t comma = text.find(',', start);
    const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
    int number = 0;
    if (!ReadJunctionNumber(text.substr(start, end - start), number)) {
      ShowListError(kInvalidList);
      return false;
    }
    junctions.push_back(number);
    // A comma as the very last character ends the list without a further token.
    start = end + 1;
  }
  if (junctions.size() < 2) {
    ShowListError(kTooFewJunctions);
    return false;
  }
  return true;
}

// Gives an empty string unless the branches form one open chain without forks. Branches 5 to 3 and
// 3 to 2 give "5,3,2".
std::string JunctionListOfPath(const std::vector<PathBranch>& branches) {
  if (branches.empty()) return std::string();
  // 1. The branches at each junction; a path meets each junction once or twice.
  std::unordered_map<int, std::vector<std::size_t>> at;
  for (std::size_t i = 0; i < branches.size(); ++i) {
    if (branches[i].from == branches[i].to) return std::string();
    at[branches[i].from].push_back(i);
    at[branches[i].to].push_back(i);
  }
  std::vector<int> ends;
  for (const auto& [junction, meeting] : at) {
    // Three or more branches at a junction make a fork, which has no single order.
    if (meeting.size() > 2) return std::string();
    if (meeting.size() == 1) ends.push_back(junction);
  }
  // 2. A chain has two ends (none: a loop).
  if (ends.size() != 2) return std::string();
  // 3. Walked from one end; it must take every branch (else the pieces are apart).
  const auto walk = [&](int start, int& forward) {
    std::vector<int> junctions{start};
    std::vector<bool> used(branches.size(), false);
    forward = 0;
    int current = start;
    for (std::size_t step = 0; step < branches.size(); ++step) {
      std::size_t next = branches.size();
      for (std::size_t i : at[current])
        if (!used[i]) next = i;
      if (next == branches.size()) break;
      used[next] = true;
      const PathBranch& b = branches[next];
      // Counts the branches walked in their own From to To direction, to pick the better end to
      // start from.
      forward += b.from == current ? 1 : 0;
      current = b.from == current ? b.to : b.from;
      junctions.push_back(current);
    }
    return junctions;
  };
  // The map's order is unspecified; sorting makes the result repeatable and lets the lower
  // junction win a tie.
  std::sort(ends.begin(), ends.end());
  int forwardFromFirst = 0, forwardFromSecond = 0;
  std::vector<int> path = walk(ends[0], forwardFromFirst);
  // Catches a separate closed loop, which adds no ends: chain 1-2 beside loop 3-4-5 has four
  // branches, but the walk lists two junctions, not five.
  if (path.size() != branches.size() + 1) return std::string();
  if (walk(ends[1], forwardFromSecond).size() == path.size() &&
      forwardFromSecond > forwardFromFirst)
    path = walk(ends[1], forwardFromSecond);
  std::string list;
  for (int junction : path) list += (list.empty() ? "" : ",") + FormatInt(junction);
  return list;
}

std::string FormatTransitTime(long long seconds) {
  if (seconds < 0) seconds = 0;
  // 3725 seconds give "01:02:05"; from 100 hours on, the first field grows wider.
  return StringPrintf("%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

TransitTimeResult CalculateTransitTimes(ITransitTimeModel& model, std::string_view sequence) {
  TransitTimeResult result;
  std::vector<int> junctions;
  // The result keeps its default outcome here, as the parser has already told the user.
  if (!ParseJunctionList(sequence, junctions)) return result;

  std::string missing;
  for (int number : junctions)
    if (!model.JunctionExists(number)) missing += StringPrintf("%d,", number);
  if (!missing.empty()) {
    missing.pop_back();  // the final comma
    JunctionsNotFoundDialogData dialog{missing};
    DoModalDialog(IDD_JUNCTIONS_NOT_FOUND, dialog);
    result.outcome = TransitTimeResult::kMissingJunctions;
    result.missingJunctions = std::move(missing);
    return result;
  }

  const int units = model.GetUnits();
  result.outcome = TransitTimeResult::kCalculated;
  // The parser guarantees two junctions or more, so the unsigned subtraction cannot wrap.
  result.rows.reserve(junctions.size() - 1);
  for (std::size_t i = 1; i < junctions.size(); ++i) {
    CTTCalc step;
    step.m_nFrom = junctions[i - 1];
    step.m_nTo = junctions[i];
    std::int32_t branch = -1;
    const int found = model.FindBranchBetween(step.m_nFrom, step.m_nTo, &branch);
    if (found == 0) {
      step.m_byStatus = TT_NO_BRANCH;
    } else if (model.GetBranchFlowData(branch, &step) == 2) {
      step.m_byStatus = TT_NO_RESULT;
    } else {
      // A branch stored the other way round: positive means air moving along the path.
      if (found == 2) step.m_dQuantity = -step.m_dQuantity;
      // Must follow the change of sign, because Calc takes a negative flow as air moving against
      // the path.
      step.Calc(units);
    }
    // The loop goes on after a failure, so that every step gets its row.
    if (step.m_byStatus != TT_COMPUTED) result.failed = true;
    // Each step is rounded before it is added: two steps of 10.4 s total 20, not 21.
    result.totalSeconds += static_cast<long long>(step.m_dTime + 0.5);
    result.rows.push_back(step);
  }
  result.totalText = result.failed ? kTotalError : FormatTransitTime(result.totalSeconds);
  return result;
}

}  // namespace galv
