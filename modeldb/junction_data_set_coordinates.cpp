// The junction table: coordinates and their known-bits.
#include <algorithm>

#include "modeldb/field_text.h"
#include "modeldb/junction_data_set.h"

namespace galv {

// Keeps each junction coordinate in step with the bit of m_byJunctionFlag that marks it as known.
// Axes run 1, 2, 3 for X, Y, Z, and the work is done on the current record's members, so calls
// that take a junction number first move there with FindJunction. StoreCoordinate and
// ChangeCoordinate touch the members alone: their callers open the edit and finish it.
// CoordinateOf answers Z for an axis other than 1 or 2, which is why AxisBit is tested first where
// the axis comes from a caller.
double& CJunctionDataSet::CoordinateOf(int axis) {
  return axis == 1 ? m_dXCoord : axis == 2 ? m_dYCoord : m_dZCoord;
}

double CJunctionDataSet::CoordinateOf(int axis) const {
  return axis == 1 ? m_dXCoord : axis == 2 ? m_dYCoord : m_dZCoord;
}

// Refuses the unset value, so the known bit goes up only together with a real coordinate.
bool CJunctionDataSet::StoreCoordinate(int axis, double value) {
  const std::uint8_t bit = AxisBit(axis);
  if (bit == 0 || IsCoordUnset(value)) return false;
  CoordinateOf(axis) = value;
  m_byJunctionFlag |= bit;
  return true;
}

bool CJunctionDataSet::ChangeCoordinate(int axis, double value, FieldValueLists* log,
                                        bool logFlags) {
  const std::uint8_t bit = AxisBit(axis);
  if (bit == 0 || IsCoordUnset(value)) return false;
  // An equal value counts as no change only while the bit is up: 0.0 stored over an unknown 0.0
  // still makes the coordinate known and answers true.
  if ((m_byJunctionFlag & bit) != 0 && CoordinateOf(axis) == value) return false;
  const double oldValue = CoordinateOf(axis);
  const std::uint8_t oldFlags = m_byJunctionFlag;
  StoreCoordinate(axis, value);
  if (log != nullptr) {
    log->Append(CoordinateColumnName(axis), LogText(oldValue), LogText(value));
    // A caller that moves several axes passes logFlags as false and logs the flag byte once
    // itself, as UpdateFromDialog does.
    if (logFlags && oldFlags != m_byJunctionFlag)
      log->Append("Junction Flag", LogText(std::int64_t{oldFlags}),
                  LogText(std::int64_t{m_byJunctionFlag}));
  }
  return true;
}

int CJunctionDataSet::IsCoordinateSet(int axis) const {
  // Axis 0 asks for all three together and gives 1 or 0. A single axis gives the masked bit
  // itself, so test it against zero, not against 1.
  if (axis == 0) return (m_byJunctionFlag & JUNCTION_XYZ_KNOWN) == JUNCTION_XYZ_KNOWN ? 1 : 0;
  return m_byJunctionFlag & AxisBit(axis);
}

int CJunctionDataSet::IsJunctionCoordinateSet(std::int32_t number, int axis) {
  return FindJunction(number) ? IsCoordinateSet(axis) : 0;
}

int CJunctionDataSet::GetCoordinate(std::int32_t number, int axis, double& value) {
  const std::uint8_t bit = AxisBit(axis);
  if (bit == 0 || !FindJunction(number) || (m_byJunctionFlag & bit) == 0) return 0;
  value = CoordinateOf(axis);
  return 1;
}

// An unknown axis leaves its output as the caller set it; true means that at least one was
// written.
bool CJunctionDataSet::GetXYZ(std::int32_t number, double& x, double& y, double& z) {
  if (!FindJunction(number)) return false;
  double* outputs[] = {&x, &y, &z};
  bool any = false;
  for (int axis = 1; axis <= 3; ++axis) {
    if ((m_byJunctionFlag & AxisBit(axis)) == 0) continue;
    *outputs[axis - 1] = CoordinateOf(axis);
    any = true;
  }
  return any;
}

int CJunctionDataSet::SetCoordinate(std::int32_t number, int axis, double value) {
  if (AxisBit(axis) == 0 || IsCoordUnset(value) || !FindJunction(number)) return 0;
  Edit();
  return FinishEdit(ChangeCoordinate(axis, value, nullptr, false)) ? 1 : 0;
}

// Unlike SetCoordinate, this writes and logs both entries even when the value is already stored.
int CJunctionDataSet::SetCoordinateLogged(std::int32_t number, int axis, double value,
                                          FieldValueLists& element) {
  if (AxisBit(axis) == 0 || IsCoordUnset(value) || !FindJunction(number)) return 0;
  Edit();
  const double oldValue = CoordinateOf(axis);
  const std::uint8_t oldFlags = m_byJunctionFlag;
  StoreCoordinate(axis, value);
  Update();
  element.Append(CoordinateColumnName(axis), LogText(oldValue), LogText(CoordinateOf(axis)));
  element.Append("Junction Flag", LogText(std::int64_t{oldFlags}),
                 LogText(std::int64_t{m_byJunctionFlag}));
  return 1;
}

// Each axis is measured over the records that know it, and one known nowhere keeps the default of
// JunctionExtents. With X at 5 and then 2, the range starts as 5 to 5 and becomes 2 to 5.
int CJunctionDataSet::GetExtents(JunctionExtents& extents) {
  extents = JunctionExtents();
  double* lows[] = {&extents.minX, &extents.minY, &extents.minZ};
  double* highs[] = {&extents.maxX, &extents.maxY, &extents.maxZ};
  bool seen[3] = {false, false, false};
  ForEachRecord([&] {
    for (int axis = 1; axis <= 3; ++axis) {
      if ((m_byJunctionFlag & AxisBit(axis)) == 0) continue;
      const double value = CoordinateOf(axis);
      const int i = axis - 1;
      *lows[i] = seen[i] ? std::min(*lows[i], value) : value;
      *highs[i] = seen[i] ? std::max(*highs[i], value) : value;
      seen[i] = true;
    }
  });
  return 1;
}

std::int32_t CJunctionDataSet::FirstWithoutXY() {
  if (!IsOpen()) return -1;
  // In number order through the map: no requery, and it stops at the first one.
  std::int32_t found = -1;
  ForEachInNumberOrder([&] { found = -1; },
                       [&] {
                         constexpr std::uint8_t kPlan = JUNCTION_X_KNOWN | JUNCTION_Y_KNOWN;
                         if ((m_byJunctionFlag & kPlan) == kPlan) return true;
                         found = m_nJunctionNumber;
                         return false;
                       });
  return found;
}

}  // namespace galv
