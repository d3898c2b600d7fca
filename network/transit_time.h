#pragma once
// Transit times: how long air takes to travel along a path through the network, given as a list
// of junction numbers ("3,7,12"). Each step between two consecutive junctions goes through the
// branch joining them; its time is the branch's volume (area x length) divided by its airflow
// from the last simulation, taken in the direction of the path. Nothing is written to the model.
//
// The transit-time dialog's calculate button runs CalculateTransitTimes over the model
// (ITransitTimeModel, which the document provides) and shows the rows and the total it answers.
// The data of the transit-time dialogs is in transit_time_dialog_data.h.
//
// Tests: tests/network/transit_time_test.cpp.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace galv {

// Why a step of the path has no time.
enum TransitTimeStatus : std::uint8_t {
  TT_COMPUTED = 0,
  TT_NO_BRANCH = 1,        // no branch joins the two junctions
  TT_WRONG_DIRECTION = 2,  // the air flows against the path
  TT_FLOW_TOO_SMALL = 3,   // the airflow is below 1 (m³/s or kcfm)
  TT_NO_RESULT = 4,        // the branch has no simulation result
};

// One step of the path.
class CTTCalc {
 public:
  // Quantity below 0: TT_WRONG_DIRECTION; below 1: TT_FLOW_TOO_SMALL; otherwise the time in
  // seconds, area x length / quantity (in an imperial model, units other than 1, the quotient is
  // in thousandths of a minute: / 1000 x 60). The status is left as it is on success. True.
  bool Calc(int units);
  // The text of one results-grid column: 1 From, 2 To ("%d"); 3 the quantity ("%.2f") or, for a
  // step without a time, its status text; 4 length ("%.1f"), 5 area ("%.2f"), 6 time ("%.0f"),
  // each only for a computed step. Any other column: empty.
  std::string GetStatusText(int column) const;

  int m_nFrom = 0;
  int m_nTo = 0;
  double m_dQuantity = 0.0;  // signed in the direction From -> To
  double m_dLength = 0.0;
  double m_dArea = 0.0;
  double m_dTime = 0.0;  // seconds
  std::uint8_t m_byStatus = TT_COMPUTED;
};

// Reads a junction list: numbers separated by commas, each one or more decimal digits without a
// sign, blanks or leading zeros ("0" alone passes); a comma as the last character ends the list.
// An invalid list, or one of fewer than two numbers, is reported in a message box and answers
// false (junctions then holds what was read before the fault). Numbers a junction cannot have
// (beyond the range of an int) make the list invalid.
bool ParseJunctionList(std::string_view text, std::vector<int>& junctions);

// What the calculation reads of the model.
class ITransitTimeModel {
 public:
  virtual ~ITransitTimeModel() = default;
  virtual bool JunctionExists(int number) = 0;
  // 1 a branch runs from `from` to `to`, 2 one runs the other way, 0 none; its id in *branch.
  virtual int FindBranchBetween(int from, int to, std::int32_t* branch) = 0;
  // Area and length of the branch and its quantity from the last run into calc: 1, or 2 when
  // the branch has no simulation result.
  virtual int GetBranchFlowData(std::int32_t branch, CTTCalc* calc) = 0;
  // 1 metric, 0 imperial.
  virtual int GetUnits() = 0;
};

struct TransitTimeResult {
  enum Outcome {
    kInvalidList,       // the list was refused (its message was shown); nothing changes
    kMissingJunctions,  // some numbers are no junction (the dialog listed them); nothing changes
    kCalculated,        // rows and total hold the calculation
  };
  Outcome outcome = kInvalidList;
  std::string missingJunctions;  // "9,12"
  std::vector<CTTCalc> rows;     // one per step, in path order
  bool failed = false;           // a step has no time
  long long totalSeconds = 0;    // the sum of the steps' times, each rounded to whole seconds
  std::string totalText;         // "Error" when a step failed, else FormatTransitTime
};

// The calculation behind the transit-time dialog's calculate button: the list is read
// (ParseJunctionList); numbers that are no junction are listed in the missing-junctions dialog
// (IDD_JUNCTIONS_NOT_FOUND) and stop it; otherwise every step gets its branch, flow and time.
// A step that fails shows its status and makes the total "Error"; the other steps are still
// computed.
TransitTimeResult CalculateTransitTimes(ITransitTimeModel& model, std::string_view sequence);

// One branch of a path as the air runs through it: from junction `from` to junction `to`.
struct PathBranch {
  int from = 0;
  int to = 0;
};

// The junction list ("3,7,12") of branches that make one path: an unbranched chain with two
// ends, each junction on it met by at most two of the branches. The list runs from the end at
// which more of the branches are passed in their own direction (a tie: from the end of the lower
// number). Empty when there are no branches, or when they make no single path (two separate
// pieces, a junction met by three of them, a loop, two branches joining the same junctions).
std::string JunctionListOfPath(const std::vector<PathBranch>& branches);

// Whole seconds as hours, minutes and seconds ("01:30:05"); the hours are not cut at a day, so
// a path of more than a day reads as such ("25:00:00").
std::string FormatTransitTime(long long seconds);

}  // namespace galv
