#pragma once
// The records of the model that a drawing view keeps in memory: one branch record per branch,
// one junction record per junction and the on/off status of every group. The drawing and the
// hit tests work on these, never on the database; the view refreshes them from the document's
// change batches.
//
// Branch records are kept in the order they were loaded ([Row] order, records added later at
// the end) and found by BranchID: that order decides among several branches under the pointer,
// and a new branch whose id equals the position of another is kept like any other. A record
// keeps its position in [Row] order as it was loaded as its Sequence (a record read again alone
// keeps the one it had), and its airway number as its fire airway: the branch's airway in the
// fire run whose results the model keeps (0 for a branch without one;
// FireArea::MergeSorvaCommonData), else its Sequence.
// Junction records are kept in number order.
//
// Cases: tests/schematic/schematic_records_test.cpp.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "modeldb/junction_constants.h"
#include "network/branch_record.h"
#include "network/junction_record.h"
#include "networkviews/logical_point.h"

namespace galv {

// What the view keeps beside a branch's model values: the selection and the marks, and where
// the last layout of the network put the branch (logical units, From end first).
struct BranchViewState {
  bool marked = false;
  bool selected = false;
  bool drawn = false;
  bool visible = false;
  std::int64_t x1 = COORD_UNSET, y1 = COORD_UNSET, x2 = COORD_UNSET, y2 = COORD_UNSET;
  // What the paint writes beside the branch, formatted when the values change: the value of
  // the parameter shown, and the value of its fixed quantity.
  std::string valueText;
  std::string elementText;
};

// The values of the fire time step shown (all 0 and off while none is shown).
struct BranchFireValues {
  double airflow = 0.0;
  double headloss = 0.0;
  double fumes = 0.0;
  double averageTemperature = 0.0;
  double endTemperature = 0.0;
  double deltaQ = 0.0;
  bool backflow = false;           // [Airway Backflow]: the air runs from To to From
  bool recirculation = false;      // [Airway Recirculation]
  bool fumeFront = false;          // [Is Fume Front]
  int fumeFrontFrom = -1;          // [FFD FromID]: the junction the front's position counts from
  double fumeFrontPosition = 0.0;  // [FFD Position], as stored (feet)
  bool heatSource = false;         // [Is Heat Source]

  bool operator==(const BranchFireValues&) const = default;
};

struct BranchRecord {
  CBranch data;
  BranchViewState view;
  // The contaminant calculation's results of the branch ([Gas Flow Result], [Gas
  // Concentration]); 0 when it has none.
  double gasFlow = 0.0;
  double gasConcentration = 0.0;
  BranchFireValues fire;
};

class BranchRecordMap {
 public:
  void Clear();
  // Stores a record under its BranchID at the end of the order; null (nothing stored) when
  // the id has a record.
  BranchRecord* Add(CBranch branch);
  BranchRecord* Find(int branchId);
  const BranchRecord* Find(int branchId) const;
  bool Contains(int branchId) const { return index_.count(branchId) != 0; }
  // False when the id has no record.
  bool Remove(int branchId);
  std::size_t Size() const { return index_.size(); }
  bool Empty() const { return index_.empty(); }

  // The records by place: places run 0..PlaceCount()-1 in map order; a removed record leaves
  // an empty place (null) until the places are packed again.
  std::size_t PlaceCount() const { return places_.size(); }
  BranchRecord* AtPlace(std::size_t place) { return places_[place].get(); }
  const BranchRecord* AtPlace(std::size_t place) const { return places_[place].get(); }
  // The place of a record; PlaceCount() when the id has none.
  std::size_t PlaceOf(int branchId) const;

  // Visits every record in map order.
  template <class Visit>
  void ForEach(Visit&& visit) {
    for (auto& record : places_)
      if (record) visit(*record);
  }
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (const auto& record : places_)
      if (record) visit(*record);
  }

 private:
  void Pack();

  std::vector<std::unique_ptr<BranchRecord>> places_;
  std::unordered_map<int, std::size_t> index_;
};

// What the view keeps beside a junction's model values: whether a branch at it was laid out,
// and the junction's point in the current view (when it has one).
struct JunctionRecord {
  CJunction data;
  bool branchDrawn = false;
  std::optional<LogicalPoint> point;
  // The fire time step shown: the junction's fume value and its critical-condition mark.
  double fireFumes = 0.0;
  bool fireCritical = false;
};

using JunctionRecordMap = std::map<int, JunctionRecord>;
// [GroupID] to [Status] (non-zero: switched on).
using GroupStatusMap = std::unordered_map<std::int32_t, std::uint8_t>;

// Whether a group counts as switched on: a group missing from the map does.
inline bool IsGroupOn(const GroupStatusMap& groups, std::int32_t group) {
  const auto found = groups.find(group);
  return found == groups.end() || found->second != 0;
}

// The junction's two coordinates shown in an axis view (plan X and Y, long section X and Z,
// cross section Y and Z), each made whole by adding 0.5 and cutting toward zero (so -2.5 gives
// -2 and -100 gives -99); none when either is unknown or is the unset value.
std::optional<LogicalPoint> JunctionAxisPoint(const CJunction& junction, int axisView);

}  // namespace galv
