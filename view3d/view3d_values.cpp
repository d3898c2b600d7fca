/*
 * Turns a parameter number into its name and, with a branch record, into the text of the branch's
 * label. Both switches use the same numbering, so a parameter added to one usually needs a case in
 * the other. The decimals come from a cache that asks the main frame once for each column.
 */
#include "view3d/view3d_values.h"

#include <cmath>

#include "document/main_frame_services.h"
#include "network/branch_record.h"
#include "networkviews/network_records.h"
#include "platform/text/number_text.h"

namespace galv {

// Unlisted numbers, such as 10 to 12, give an empty name. RunScenePass uses the name to ask for
// the parameter's colour ranges, so a changed text also changes which ranges are requested.
std::string GetVisualParameterName(int parameter) {
  switch (parameter) {
    case 0: return "Quantity";
    case 1: return "Velocity";
    case 2: return "Pressure Drop";
    case 3: return "Air Power Loss";
    case 4: return "Operating Cost";
    case 5:
    case 15: return "Resistance";
    case 6: return "Branch Number";
    case 7: return "Line Plot";
    case 8: return "Gas Flow Result";
    case 9: return "Gas Concentration";
    case 13: return "None";
    case 14: return "Airway";
    case 16: return "Airflow";
    case 17: return "Headloss";
    case 18: return "Rock Temp.";
    case 19: return "Methane Prod.";
    case 20: return "Conductivity";
    case 21: return "Diffusivity";
    case 22: return "DeltaQ";
    case 23: return "Avg Temp";
    case 24: return "End Temp";
    case 25: return "Fumes";
    default: return "";
  }
}

// An answer once stored is not asked for again, so a precision changed later goes unnoticed by
// this object.
int ColumnDecimals::Of(const std::string& column) {
  const auto found = known_.find(column);
  if (found != known_.end()) return found->second;
  const int decimals = MainFrame().GetColumnPrecision(column, units_);
  known_.emplace(column, decimals);
  return decimals;
}

// Parameters 0 to 5, 8, 9 and 15 drop the sign: a quantity of -12.5 with one decimal reads 12.5.
// The fire and rock values keep theirs.
std::string FormatVisualBranchValue(int parameter, const BranchRecord& record,
                                    ColumnDecimals& decimals) {
  const CBranch& b = record.data;
  const BranchFireValues& fire = record.fire;
  auto fixed = [&](double value, const char* column) {
    return FormatFixed(value, decimals.Of(column));
  };
  // Below 1 the text is empty. The zero precision would matter only for 0, which is already
  // excluded, so 7 prints as 7.
  auto number = [](int value) { return value < 1 ? std::string() : StringPrintf("%.d", value); };
  switch (parameter) {
    case 0: return fixed(std::fabs(b.m_dQuantity), "Quantity");
    // Without an area there is no velocity to show, so the label stays empty rather than reading
    // zero.
    case 1: return b.m_dArea > 0 ? fixed(std::fabs(b.m_dVelocity), "Velocity") : "";
    case 2: return fixed(std::fabs(b.m_dPressureDrop), "Pressure Drop");
    case 3: return fixed(std::fabs(b.m_dAirPowerLoss), "Air Power Loss");
    case 4: return fixed(std::fabs(b.m_dOperatingCost), "Operating Cost");
    case 5:
    case 15: return fixed(std::fabs(b.m_dCalculatedResistance), "Resistance");
    case 6: return number(b.m_nBranchID);
    case 8:
      return std::fabs(record.gasFlow) < 1e-6 ? ""
                                              : fixed(std::fabs(record.gasFlow), "Gas Flow Result");
    // Small concentrations give no label: 0.004 is blank, 0.02 is shown.
    case 9:
      return std::fabs(record.gasConcentration) < 0.005
                 ? ""
                 : fixed(std::fabs(record.gasConcentration), "Gas Concentration");
    case 14: return number(b.m_nSequence);
    case 16: return fixed(fire.airflow, "Airflow");
    case 17: return fixed(fire.headloss, "Headloss");
    // For 18 and 19 the column key differs from the displayed name, so GetVisualParameterName
    // cannot supply it.
    case 18: return fixed(b.m_dRockTemperature, "RockTemp");
    case 19: return fixed(b.m_dCH4Production, "CH4Prod");
    case 20: return fixed(b.m_dConductivity, "Conductivity");
    case 21: return fixed(b.m_dDiffusivity, "Diffusivity");
    case 22: return fixed(fire.deltaQ, "DeltaQ");
    case 23: return fire.averageTemperature == 0 ? "" : fixed(fire.averageTemperature, "Avg Temp");
    case 24: return fixed(fire.endTemperature, "End Temp");
    case 25: return fixed(fire.fumes, "Fumes");
    // Parameters 7 and 13 have names but no value, and end here.
    default: return "";
  }
}

}  // namespace galv
