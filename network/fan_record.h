#pragma once
// One fan with its characteristic curve, as the solver, the fan results and the curve editor's
// undo see it.
#include <string>
#include <vector>

#include "platform/docview/object.h"

namespace galv {

// A curve point table holds at most this many rows.
inline constexpr int FAN_CURVE_MAX_POINTS = 30;

// One point of a fan's characteristic, already combined for the fans in series (pressure) and in
// parallel (quantity). Pressure in fan-pressure units (kPa / in.wg), efficiency in percent.
struct CFanCurvePoint {
  double m_dPressure = 0.0;
  double m_dQuantity = 0.0;
  double m_dEfficiency = 0.0;
  std::string m_strText;
};

// Kept as a whole object by the undo of curve edits, hence a CObject.
class CFan : public CObject {
 public:
  int m_nFanID = -1;
  int m_nReserved1 = -1;   // reserved for the fire front end and the drawings
  int m_nFanCurveID = -1;  // -1: no curve
  int m_nFrom = 0;
  int m_nTo = 0;
  double m_dFanPressure = 0.0;  // fan-pressure units
  int m_nFansInParallel = 1;
  int m_nFansInSeries = 1;
  std::string m_strDescription;
  int m_nRow = 0;

  // Results: the operating point, 2 and 3 decimals.
  double m_dResultQuantity = 0.0;
  double m_dResultPressure = 0.0;
  double m_dAirPower = 0.0;
  double m_dOperatingCost = 0.0;
  int m_nOnCurve = 1;  // 0 when the operating quantity lies outside the curve's points

  int m_nFanStatus = 0;  // nonzero switches the fan off for the solver
  double m_dMotorPower = 0.0;
  double m_dInputPower = 0.0;
  int m_nBranchID = -1;

  // The curve, quantities ascending; its size is the point count.
  std::vector<CFanCurvePoint> m_points;
};

}  // namespace galv
