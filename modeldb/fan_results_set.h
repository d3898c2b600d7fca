#pragma once
// The fan results of the last simulation run ([FanResults]): one row per fan with its operating
// point, air and input power, yearly operating cost and whether the operating point lies on the
// fan's curve, with copies of the fan's input as it was then. The simulation empties and
// rewrites the table; everything else reads it.
#include <cstdint>
#include <string>
#include <string_view>

#include "modeldb/choice_list.h"
#include "modeldb/fan_dialog_data.h"
#include "modeldb/model_recordset.h"
#include "network/fan_record.h"

namespace galv {

// [Curve Status]: where the operating point lies.
enum FanCurveStatus : std::uint8_t {
  FAN_CURVE_STATUS_NONE = 0,     // the fan has no curve: it works at its fixed pressure
  FAN_CURVE_STATUS_ON = 1,       // the operating quantity lies within the curve's points
  FAN_CURVE_STATUS_OUTSIDE = 2,  // it lies outside them
};

class CFanResultsSet : public CModelRecordset {
 public:
  // The upgrade step that added [Input Power], [BranchID] and [Fan Status].
  static constexpr unsigned kUpgradeInputPower = 1;

  explicit CFanResultsSet(CDaoDatabase* pDatabase);

  // ---- finders and accessors (false when the fan has no row) ---------------------------------
  bool FindFan(std::int32_t fanId) { return FindByKey(fanId); }
  bool GetFanPressure(std::int32_t fanId, double& pressure);
  bool GetFanQuantity(std::int32_t fanId, double& quantity);
  // The operating point for the curve editor.
  bool GetResultRecord(std::int32_t fanId, FanOperatingPoint& point);
  // The fan data dialog's result texts: pressure (3 places), quantity, input and air power (2),
  // operating cost (0) and the curve status text.
  bool FillDialog(std::int32_t fanId, FanDataDialogData& dialog);
  // The text of a curve status: "None", on or off the curve; empty for another value.
  static std::string CurveStatusText(int status);
  // Grid cells: every column read-only; "Input Power" reads "N/A" for a fan off its curve,
  // "Curve Status" and "Fan Status" show their texts (GetCellValue of the base).

  // ---- writers -------------------------------------------------------------------------------
  bool DeleteAll();
  // Appends the row of a solved fan (an empty row for null) and answers its [FanID]. The curve
  // status follows the fan's curve link and on-curve flag; the input power is kept only for a
  // fan on its curve.
  std::int32_t AddResult(const CFan* fan);
  // The upgrade step that added [Input Power], [BranchID] and [Fan Status]: 0, -1 and 0 (the
  // fans of an older run were all running).
  using CModelRecordset::SetDefaultsForNewFields;
  int SetDefaultsForNewFields() { return SetDefaultsForNewFields(kUpgradeInputPower); }

  // Bound members, in table order.
  std::int32_t m_nFrom = 0;
  std::int32_t m_nTo = 0;
  double m_dFanPressure = 0.0;
  double m_dFanQuantity = 0.0;
  double m_dAirPower = 0.0;
  double m_dInputPower = 0.0;
  std::int32_t m_nFanStatus = 1;
  double m_dOperatingCost = 0.0;
  std::uint8_t m_byCurveStatus = FAN_CURVE_STATUS_NONE;
  std::int32_t m_nFansInParallel = 1;
  std::int32_t m_nFansInSeries = 1;
  std::string m_strDescription;
  std::int32_t m_nFanID = -1;
  std::int32_t m_nFanCurveID = -1;
  std::int32_t m_nBranchID = -1;
  std::int32_t m_nRow = -1;

 protected:
  bool FillCell(std::string_view column, CellValue& cell) override;

 private:
  ChoiceList m_statusChoices;  // [Fan Status] 0 and 1
};

}  // namespace galv
