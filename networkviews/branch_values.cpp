/*
 * Turns one branch record into the text drawn beside it and tells whether a parameter is coloured
 * by ranges. A static table gives each parameter its name and decimals column. Formatting handles
 * the two whole-number parameters itself and sends the rest through RealValue, which both picks
 * the value and decides whether the branch shows it.
 */
#include "networkviews/branch_values.h"

#include <cmath>

#include "platform/text/number_text.h"

namespace galv {

namespace {

struct ParameterEntry {
  int parameter;
  const char* name;
  const char* column;  // the catalogue column of its decimals; "" for whole numbers
};

// Searched by parameter number, so the order of entries is free. A parameter without an entry,
// such as ParamDual, gets an empty name and column. Name and column are separate because they can
// differ, as with "Temp at End" and "End Temp"; the two resistance parameters share both.
constexpr ParameterEntry kParameters[] = {
    {ParamQuantity, "Quantity", "Quantity"},
    {ParamVelocity, "Velocity", "Velocity"},
    {ParamPressureDrop, "Pressure Drop", "Pressure Drop"},
    {ParamAirPowerLoss, "Air Power Loss", "Air Power Loss"},
    {ParamOperatingCost, "Operating Cost", "Operating Cost"},
    {ParamResistance, "Resistance", "Resistance"},
    {ParamBranchNumber, "Branch Number", ""},
    {ParamLinePlot, "Line Plot", ""},
    {ParamGasFlow, "Gas Flow Result", "Gas Flow Result"},
    {ParamGasConcentration, "Gas Concentration", "Gas Concentration"},
    {ParamNone, "None", ""},
    {ParamAirway, "Airway", ""},
    {ParamFireResistance, "Resistance", "Resistance"},
    {ParamAirflow, "Airflow", "Airflow"},
    {ParamHeadloss, "Headloss", "Headloss"},
    {ParamRockTemperature, "Rock Temp.", "RockTemp"},
    {ParamMethaneProduction, "Methane Prod.", "CH4Prod"},
    {ParamConductivity, "Conductivity", "Conductivity"},
    {ParamDiffusivity, "Diffusivity", "Diffusivity"},
    {ParamDeltaQ, "DeltaQ", "DeltaQ"},
    {ParamAverageTemperature, "Avg Temp", "Avg Temp"},
    {ParamEndTemperature, "Temp at End", "End Temp"},
    {ParamFumes, "Fumes", "Fumes"},
};

const ParameterEntry* FindParameter(int parameter) {
  for (const ParameterEntry& entry : kParameters)
    if (entry.parameter == parameter) return &entry;
  return nullptr;
}

// The real value of a parameter with decimals, and whether the branch shows it.
bool RealValue(const BranchRecord& record, int parameter, double threshold, double& value) {
  const CBranch& b = record.data;
  const BranchFireValues& fire = record.fire;
  switch (parameter) {
    // The sign is dropped here but kept for ParamAirflow: after TakeFireValues a quantity of -12.5
    // reads 12.5 as Quantity and -12.5 as Airflow.
    case ParamQuantity: value = std::fabs(b.m_dQuantity); return true;
    case ParamVelocity: value = std::fabs(b.m_dVelocity); return b.m_dArea > 0;
    case ParamPressureDrop: value = std::fabs(b.m_dPressureDrop); return true;
    case ParamAirPowerLoss: value = std::fabs(b.m_dAirPowerLoss); return true;
    case ParamOperatingCost: value = std::fabs(b.m_dOperatingCost); return true;
    case ParamResistance:
    case ParamFireResistance: value = b.m_dCalculatedResistance; return true;
    case ParamGasFlow: value = std::fabs(record.gasFlow); return value >= 1e-6;
    // The magnitude is tested but the sign is kept: with a threshold of 0.005, 0.004 is hidden and
    // -0.01 is shown as -0.01.
    case ParamGasConcentration:
      value = record.gasConcentration;
      return std::fabs(value) >= threshold;
    case ParamAirflow: value = fire.airflow; return true;
    case ParamHeadloss: value = fire.headloss; return true;
    case ParamRockTemperature: value = b.m_dRockTemperature; return true;
    case ParamMethaneProduction: value = b.m_dCH4Production; return true;
    case ParamConductivity: value = b.m_dConductivity; return true;
    case ParamDiffusivity: value = b.m_dDiffusivity; return true;
    case ParamDeltaQ: value = fire.deltaQ; return true;
    // An exact zero counts as no value, whereas an end temperature of 0 is shown.
    case ParamAverageTemperature: value = fire.averageTemperature; return value != 0.0;
    case ParamEndTemperature: value = fire.endTemperature; return true;
    case ParamFumes: value = fire.fumes; return true;
    default: return false;
  }
}

}  // namespace

std::string GetParameterName(int parameter) {
  const ParameterEntry* entry = FindParameter(parameter);
  return entry != nullptr ? entry->name : std::string();
}

std::string ValueColumnName(int parameter) {
  const ParameterEntry* entry = FindParameter(parameter);
  return entry != nullptr ? entry->column : std::string();
}

bool FormatBranchValue(const BranchRecord& record, int parameter, const ValueFormat& format,
                       std::string& text) {
  // Cleared first so that a refusal never leaves the previous branch's text with the caller.
  text.clear();
  // The whole numbers: "%.d".
  int whole = 0;
  if (parameter == ParamBranchNumber) whole = record.data.m_nBranchID;
  if (parameter == ParamAirway) whole = record.data.m_nSequence;
  // Answered before RealValue, which refuses both of these parameters.
  if (parameter == ParamBranchNumber || parameter == ParamAirway) {
    if (whole <= 0) return false;
    text = StringPrintf("%.d", whole);
    return true;
  }
  double value = 0.0;
  if (!RealValue(record, parameter, format.contaminantThreshold, value)) return false;
  text = FormatFixed(value, format.decimals);
  return true;
}

// The last comparison has no upper bound, so 23 and every higher number count as coloured. Fire
// resistance, rock temperature, conductivity, diffusivity and DeltaQ fall between the tests and
// answer false, although they have value texts.
bool UsesColourRanges(int parameter) {
  return (parameter >= ParamQuantity && parameter <= ParamResistance) ||
         parameter == ParamGasFlow || parameter == ParamGasConcentration ||
         parameter == ParamUnused10 || parameter == ParamFixedQuantities ||
         parameter == ParamAirflow || parameter == ParamHeadloss ||
         parameter == ParamMethaneProduction || parameter >= ParamAverageTemperature;
}

}  // namespace galv
