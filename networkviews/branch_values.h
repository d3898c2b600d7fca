#pragma once
// What the schematic writes beside a branch and how it colours it: the name of each shown
// parameter (`BranchDisplayParameter`), the value text of a branch and whether it is coloured
// by its colour ranges (networkviews/color_classes.h classifies).
//
// Cases: tests/schematic/branch_values_test.cpp.
#include <array>
#include <cstdint>
#include <string>

#include "networkviews/color_classes.h"
#include "networkviews/network_records.h"

namespace galv {

// `BranchDisplayParameter`: the value a branch shows ("CurrentParam").
enum BranchDisplayParameter : int {
  ParamQuantity = 0,
  ParamVelocity = 1,
  ParamPressureDrop = 2,
  ParamAirPowerLoss = 3,
  ParamOperatingCost = 4,
  ParamResistance = 5,
  ParamBranchNumber = 6,
  ParamLinePlot = 7,
  ParamGasFlow = 8,
  ParamGasConcentration = 9,
  ParamUnused10 = 10,
  ParamDual = 11,
  ParamFixedQuantities = 12,
  ParamNone = 13,
  ParamAirway = 14,
  ParamFireResistance = 15,
  ParamAirflow = 16,
  ParamHeadloss = 17,
  ParamRockTemperature = 18,
  ParamMethaneProduction = 19,
  ParamConductivity = 20,
  ParamDiffusivity = 21,
  ParamDeltaQ = 22,
  ParamAverageTemperature = 23,
  ParamEndTemperature = 24,
  ParamFumes = 25,
};

// The parameter's name ("Quantity" ... "Fumes"; "Line Plot", "None"); empty for a value that
// names none. It selects the parameter's colour ranges and titles the printed legend.
std::string GetParameterName(int parameter);

// The catalogue column whose decimals the parameter's values take; empty for the whole numbers
// (branch and airway numbers) and the parameters without values.
std::string ValueColumnName(int parameter);

// What a value text needs besides the record: the decimals of the parameter's column in the
// model's units (-1 when the catalogue has none: six places, as "%.*f" gives them) and the
// smallest gas concentration shown.
struct ValueFormat {
  int decimals = -1;
  double contaminantThreshold = 0.005;
};

// The text of the parameter for one branch; false, with the text emptied, when the branch shows
// no value of it (a velocity without an area, a gas flow below 1e-6, a concentration below the
// threshold, an average temperature of 0, a branch number or a position in [Row] order below
// 1, and the parameters that show none). The airway (14) is the record's position in [Row]
// order as it was loaded (its Sequence).
bool FormatBranchValue(const BranchRecord& record, int parameter, const ValueFormat& format,
                       std::string& text);

// Whether branches showing the parameter are coloured by its colour ranges in colour mode 1
// (the results and fire values with ranges; the others take the foreground colour).
bool UsesColourRanges(int parameter);

}  // namespace galv
