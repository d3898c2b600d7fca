// The branch table: resistance, airway geometry, rib height and shock resistance of the current
// record.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "modeldb/airway_geometry.h"
#include "modeldb/branch_column_sets.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_resistance.h"
#include "modeldb/branch_shared_values.h"
#include "modeldb/column_names.h"
#include "modeldb/field_text.h"

namespace galv {

namespace {

// Whether Update would count a double as unchanged: the same number with the same sign, or NaN
// for NaN.
bool SameStoredValue(double a, double b) {
  return a == b ? std::signbit(a) == std::signbit(b) : (std::isnan(a) && std::isnan(b));
}

}  // namespace

std::optional<double> CBranchInputDataSet::ProfileRibHeight() const {
  if (m_nAirwayProfile != AIRWAY_PROFILE_ARCHED || m_byAutoRibHeight == 0) return m_dRibHeight;
  if (!(m_dArchFactor > 0.0)) return std::nullopt;
  return RibHeightFromArchFactor(m_dWidth, m_dHeight, m_dArchFactor);
}

std::optional<AreaPerimeter> CBranchInputDataSet::ProfileGeometry() const {
  const std::optional<double> ribHeight = ProfileRibHeight();
  if (!ribHeight) return std::nullopt;
  AirwayDimensions airway;
  static_cast<AirwayProfileFields&>(airway) = ProfileFieldsOf(*this);
  airway.ribHeight = *ribHeight;
  airway.parallelFactor = m_dParallelFactor;
  return ProfileAreaPerimeter(airway);
}

bool CBranchInputDataSet::AssignGeometry() {
  const std::optional<double> ribHeight = ProfileRibHeight();
  if (!ribHeight) return false;
  // The rib height found from the arch factor is kept even when the arch it gives is not usable.
  m_dRibHeight = *ribHeight;
  const std::optional<AreaPerimeter> geometry = ProfileGeometry();
  if (!geometry) return false;
  m_dArea = geometry->area;
  m_dPerimeter = geometry->perimeter;
  return true;
}

void CBranchInputDataSet::CalcResistance(int units) {
  // From the stored cross-section: after a unit conversion an auto-area branch keeps the area
  // and perimeter converted from the other system until its profile is worked out again.
  BranchResistanceInputs in = ResistanceInputsOf(*this);
  in.shockResistance = m_dShockResistance;
  in.shockEntry = m_byShockResistanceEntry != 0;
  in.autoArea = m_byAutoArea != 0;
  m_dCalculatedResistance = CalculateResistance(in, units);
}

bool CBranchInputDataSet::RecomputeAfter(const std::vector<std::string_view>& changed, int units) {
  bool derived = false;
  bool ribHeight = false;
  bool geometry = false;
  for (std::string_view name : changed) {
    derived = derived || branch_columns::IsDerivedInput(name);
    ribHeight = ribHeight || IsOneOf(name, branch_columns::kRibHeightInputs);
    geometry = geometry || IsOneOf(name, branch_columns::kGeometryInputs);
  }
  if (!derived) return false;
  if (ribHeight && m_byAutoRibHeight == 1 && m_nAirwayProfile == AIRWAY_PROFILE_ARCHED)
    CalcRibHeight();
  // A changed profile gives an auto-area branch its cross-section first, so that the resistance
  // is that of the airway as it now is.
  if (geometry && m_byAutoArea == 1) AssignGeometry();
  CalcResistance(units);
  return true;
}

int CBranchInputDataSet::RecalcAllResistances(int units) {
  if (IsEmptySet()) return 1;
  if (!Rescan()) return 0;
  // Only the columns the resistance follows from and those it sets are read; a record whose
  // values come out as stored is not written.
  static const std::vector<std::string_view> kRead = [] {
    std::vector<std::string_view> read(branch_columns::kResistanceInputs.begin(),
                                       branch_columns::kResistanceInputs.end());
    read.insert(read.end(), branch_columns::kGeometryInputs.begin(),
                branch_columns::kGeometryInputs.end());
    read.push_back(column::kCalculatedResistance);
    return read;
  }();
  ForEachRecordReading(kRead, [&] { RecalcCurrentResistance(units); });
  return 1;
}

int CBranchInputDataSet::RecalcResistancesOfRows(std::span<const std::int64_t> rowIds, int units) {
  if (!IsOpen()) return 1;
  for (const std::int64_t rowId : rowIds) {
    const std::optional<std::int32_t> key = KeyOfRow(rowId);
    if (!key || !FindBranch(*key)) continue;
    // The row as stored now (the set may have been on it before it was written).
    SetBookmark(GetBookmark());
    RecalcCurrentResistance(units);
  }
  return 1;
}

void CBranchInputDataSet::RecalcCurrentResistance(int units) {
  // Worked out on the members first: a record that comes out as stored needs no edit.
  const double stored[] = {m_dRibHeight, m_dArea, m_dPerimeter, m_dCalculatedResistance};
  CalcResistance(units);
  const double worked[] = {m_dRibHeight, m_dArea, m_dPerimeter, m_dCalculatedResistance};
  if (std::equal(std::begin(stored), std::end(stored), std::begin(worked), SameStoredValue)) return;
  m_dRibHeight = stored[0];
  m_dArea = stored[1];
  m_dPerimeter = stored[2];
  m_dCalculatedResistance = stored[3];
  Edit();
  CalcResistance(units);
  Update();
}

int CBranchInputDataSet::RecalcGeometry(std::int32_t id, bool edit) {
  if (!FindBranch(id)) return 1;
  if (!edit) return AssignGeometry() ? 1 : 0;
  // The row is read again first: values computed earlier in the members only would otherwise
  // count as already stored.
  if (GetEditMode() == dbEditNone) SetBookmark(GetBookmark());
  Edit();
  const bool usable = AssignGeometry();
  FinishEdit(usable);
  return usable ? 1 : 0;
}

int CBranchInputDataSet::CalcRibHeight() {
  const std::optional<double> rib = RibHeightFromArchFactor(m_dWidth, m_dHeight, m_dArchFactor);
  if (!rib) return 0;
  m_dRibHeight = *rib;
  return 1;
}

int CBranchInputDataSet::CalcAreaPerimeterFromProfile(double& area, double& perimeter) {
  const std::optional<AreaPerimeter> arched =
      ArchedAreaPerimeter(m_dWidth, m_dHeight, m_dRibHeight);
  if (!arched) return 0;
  area = arched->area;
  perimeter = arched->perimeter;
  return 1;
}

bool CBranchInputDataSet::CalcShockResistance(int units, double airDensity) {
  const std::optional<double> shock =
      ShockResistance(m_dShockLossFactor, airDensity, m_dArea, units);
  if (!shock) return false;
  m_dShockResistance = *shock;
  return true;
}

bool CBranchInputDataSet::RecalcShockResistanceLogged(std::int32_t id, double airDensity, int units,
                                                      FieldValueLists& log) {
  if (!FindBranch(id)) return false;
  const Derived before = CurrentDerived();
  const double oldShock = m_dShockResistance;
  Edit();
  // An airway without a cross-section has no shock loss.
  m_dShockResistance =
      ShockResistance(m_dShockLossFactor, airDensity, m_dArea, units).value_or(0.0);
  CalcResistance(units);
  const bool changed = m_dShockResistance != oldShock ||
                       CurrentDerived().calculatedResistance != before.calculatedResistance ||
                       CurrentDerived().area != before.area ||
                       CurrentDerived().perimeter != before.perimeter;
  if (m_dShockResistance != oldShock)
    log.Append("Shock Resistance", LogText(oldShock), LogText(m_dShockResistance));
  LogDerivedChanges(before, log);
  return FinishEdit(changed);
}

}  // namespace galv
