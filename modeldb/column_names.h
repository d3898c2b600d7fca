/*
 * Turns column names into compile-time constants, so a misspelt constant fails to compile where a
 * misspelt literal would only fail to match at run time. The constants are plain char arrays that
 * convert to std::string_view, the type in which the table code compares names, and IsOneOf tests
 * such a name against a fixed list. Each text has to equal the stored column name exactly. A name
 * used by several tables stands in the shared group, the others under the table they belong to.
 */
#pragma once
// The names of the model tables' columns that several files name: the table declarations, the
// loaders that read only some columns, the lists of columns a derived value follows from. Each
// name is written once, here.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace galv {

// Whether a column name is one of a list of names.
template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
  // Views are compared by content, so the name need not point at the same array as the list entry.
  // The match is exact in case and spaces: "area" does not find "Area". An empty list gives false.
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace galv

namespace galv::column {

// ---- shared by several tables --------------------------------------------------------------
inline constexpr char kBranchID[] = "BranchID";
// Being inline, each array has one definition across all the sources that include the header. Two
// of these arrays compared directly with == would compare addresses, so one side has to be a
// std::string_view, as kRate is in contaminants_data_set.cpp.
inline constexpr char kRow[] = "Row";
inline constexpr char kFrom[] = "From";
inline constexpr char kTo[] = "To";
inline constexpr char kFlag[] = "Flag";
inline constexpr char kType[] = "Type";
inline constexpr char kQuantity[] = "Quantity";
inline constexpr char kPressureDrop[] = "Pressure Drop";
inline constexpr char kDescription[] = "Description";
// CContaminantsDataSet::FillCell and AddFromFieldList compare with the literal text of this name,
// so a change here has to be made there too. The same holds for From, To and Description in
// AddFromFieldList.
inline constexpr char kSurfaceState[] = "Surface State";
inline constexpr char kGroupID[] = "GroupID";
inline constexpr char kInAtmosphere[] = "In Atmosphere";
inline constexpr char kOperatingCost[] = "Operating Cost";

// ---- the branch table (and its templates) --------------------------------------------------
inline constexpr char kResistance[] = "Resistance";
inline constexpr char kKFactor[] = "KFactor";
inline constexpr char kRPerL[] = "RPerL";
inline constexpr char kLength[] = "Length";
// A corrected spelling here would no longer name the stored column.
inline constexpr char kEquivalentLength[] = "Equivelent Length";  // spelt as stored
inline constexpr char kArea[] = "Area";
inline constexpr char kPerimeter[] = "Perimeter";
inline constexpr char kParallelFactor[] = "Parallel Factor";
inline constexpr char kCalculatedResistance[] = "Calculated Resistance";
inline constexpr char kAutoLength[] = "Auto Length";
// Names that contain one another, such as Area, Auto Area and Area Entry, stay apart in IsOneOf
// because it compares whole names, not prefixes.
inline constexpr char kAreaEntry[] = "Area Entry";
inline constexpr char kShockResistance[] = "Shock Resistance";
inline constexpr char kShockLossFactor[] = "Shock Loss Factor";
inline constexpr char kShockResistanceEntry[] = "Shock Resistance Entry";
inline constexpr char kBranchCode[] = "Branch Code";
inline constexpr char kSymbol[] = "Symbol";
inline constexpr char kConductivity[] = "Conductivity";
inline constexpr char kDiffusivity[] = "Diffusivity";
inline constexpr char kAvgRockTemperature[] = "Avg Rock Temperature";
inline constexpr char kCH4EmissionPerUnitArea[] = "CH4 Emission Per Unit Area";
inline constexpr char kCH4EmissionRate[] = "CH4 Emission Rate";
inline constexpr char kDisplayParameter[] = "Display Parameter";
inline constexpr char kAirwayProfile[] = "Airway Profile";
inline constexpr char kDiameter[] = "Diameter";
inline constexpr char kInvertHeight[] = "Invert Height";
inline constexpr char kWidth[] = "Width";
inline constexpr char kHeight[] = "Height";
inline constexpr char kRibHeight[] = "Rib Height";
inline constexpr char kArchFactor[] = "Arch Factor";
inline constexpr char kAutoRibHeight[] = "Auto Rib Height";
inline constexpr char kNote1[] = "Note 1";
inline constexpr char kNote2[] = "Note 2";
inline constexpr char kNote3[] = "Note 3";
inline constexpr char kNote4[] = "Note 4";
inline constexpr char kAutoArea[] = "Auto Area";
inline constexpr char kExcluded[] = "Excluded";

// ---- the branch results --------------------------------------------------------------------
inline constexpr char kTotalResistance[] = "Total Resistance";
inline constexpr char kVelocity[] = "Velocity";
inline constexpr char kAirPowerLoss[] = "Air Power Loss";

// ---- the contaminants ----------------------------------------------------------------------
inline constexpr char kEmissionRate[] = "Emission Rate";
inline constexpr char kEmissionConcentration[] = "Emission Concentration";
inline constexpr char kGasFlowResult[] = "Gas Flow Result";
inline constexpr char kGasConcentration[] = "Gas Concentration";

// ---- the junctions -------------------------------------------------------------------------
inline constexpr char kJunctionNumber[] = "Junction Number";
inline constexpr char kXCoord[] = "X Coord";
inline constexpr char kYCoord[] = "Y Coord";
inline constexpr char kZCoord[] = "Z Coord";
inline constexpr char kBranchesAttached[] = "Branches Attached";
inline constexpr char kRelativePressure[] = "Relative Pressure";
inline constexpr char kJunctionFlag[] = "Junction Flag";
inline constexpr char kTemperature[] = "Temperature";
inline constexpr char kMethane[] = "Methane";
inline constexpr char kVisible[] = "Visible";

}  // namespace galv::column
