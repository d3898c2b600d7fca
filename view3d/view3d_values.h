#pragma once
// The value a branch of the three-dimensional view shows beside itself and is coloured by: the
// parameter's name (which selects its colour ranges and its column's decimals) and the label
// text of a branch for the parameter shown.
//
// Cases: tests/view3d/view3d_values_test.cpp.
#include <string>
#include <unordered_map>

namespace galv {

struct BranchRecord;

// `BranchDisplayParameter` values the view names.
enum VisualParameter : int {
  kVisualQuantity = 0,
  kVisualVelocity = 1,
  kVisualBranchNumber = 6,
  kVisualLinePlot = 7,
  kVisualDualParameters = 11,
  kVisualParameter12 = 12,
  kVisualNone = 13,
  kVisualAirway = 14,
  kVisualFumes = 25,
};

// The colour-range and column name of a parameter: 0 "Quantity", 1 "Velocity", 2 "Pressure
// Drop", 3 "Air Power Loss", 4 "Operating Cost", 5 and 15 "Resistance", 6 "Branch Number", 7
// "Line Plot", 8 "Gas Flow Result", 9 "Gas Concentration", 13 "None", 14 "Airway", 16
// "Airflow", 17 "Headloss", 18 "Rock Temp.", 19 "Methane Prod.", 20 "Conductivity", 21
// "Diffusivity", 22 "DeltaQ", 23 "Avg Temp", 24 "End Temp", 25 "Fumes"; empty for any other.
std::string GetVisualParameterName(int parameter);

// The decimals of the grid's columns in the model's unit system, each asked of the column
// catalogue once (a pass over every branch asks for one column).
class ColumnDecimals {
 public:
  explicit ColumnDecimals(int units) : units_(units) {}
  int Of(const std::string& column);

 private:
  int units_;
  std::unordered_map<std::string, int> known_;
};

// The label text of a branch for a parameter ("%.*f" with the column's decimals unless the
// table of the scene says otherwise); empty when the parameter shows nothing for the branch.
// The gas values and the fire values of the time step loaded (none: all 0) are the record's;
// the airway (14) is the branch's place in [Row] order as the records were read (none for a
// branch added since).
std::string FormatVisualBranchValue(int parameter, const BranchRecord& record,
                                    ColumnDecimals& decimals);

}  // namespace galv
