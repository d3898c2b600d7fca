/*
 * Stores the operating points of solved fans and hands them to the dialog, the grid and the curve
 * editor. AddResult copies a solved fan into a new row and works out its curve status; the readers
 * then find the row by fan id, which loads the bound members they take their values from. That
 * status also decides whether input power is kept and how the grid shows it, so AddResult and
 * FillCell must agree on its meaning. AddResult does not remove earlier rows, so DeleteAll has to
 * run before a new run's results are added.
 */
#include "modeldb/fan_results_set.h"

#include "modeldb/fan_result_strings.h"
#include "modeldb/modeldb_strings.h"
#include "modeldb/table_rows.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

CFanResultsSet::CFanResultsSet(CDaoDatabase* pDatabase)
    : CModelRecordset(pDatabase, "FanResults", "[Row]"),
      m_statusChoices(ChoiceList::FromResources({IDS_FAN_ON, IDS_FAN_OFF})) {
  Column("From", m_nFrom);
  Column("To", m_nTo);
  Column("Fan Pressure", m_dFanPressure);
  Column("Fan Quantity", m_dFanQuantity);
  Column("Air Power", m_dAirPower);
  Column("Input Power", m_dInputPower).Upgrade(kUpgradeInputPower, 0.0);
  Column("Fan Status", m_nFanStatus)
      .Choices(m_statusChoices)
      .Upgrade(kUpgradeInputPower, std::int64_t{0});
  Column("Operating Cost", m_dOperatingCost);
  Column("Curve Status", m_byCurveStatus);
  Column("Fans in Parallel", m_nFansInParallel);
  Column("Fans in Series", m_nFansInSeries);
  Column("Description", m_strDescription);
  Column("FanID", m_nFanID).Flags(kColumnKey);
  Column("FanCurveID", m_nFanCurveID);
  Column("BranchID", m_nBranchID).Grid("Branch ID").Upgrade(kUpgradeInputPower, std::int64_t{-1});
  Column("Row", m_nRow).Flags(kColumnRow);
  // Results are shown, never edited.
  for (const ModelColumn& column : Columns()) MutableColumn(column.Name())->Flags(kColumnReadOnly);
}

bool CFanResultsSet::GetFanPressure(std::int32_t fanId, double& pressure) {
  if (!FindFan(fanId)) return false;
  pressure = m_dFanPressure;
  return true;
}

bool CFanResultsSet::GetFanQuantity(std::int32_t fanId, double& quantity) {
  if (!FindFan(fanId)) return false;
  quantity = m_dFanQuantity;
  return true;
}

bool CFanResultsSet::GetResultRecord(std::int32_t fanId, FanOperatingPoint& point) {
  if (!FindFan(fanId)) return false;
  point.fanPressure = m_dFanPressure;
  point.fanQuantity = m_dFanQuantity;
  point.inputPower = m_dInputPower;
  point.airPower = m_dAirPower;
  return true;
}

// The on and off texts of a fan's status serve here for on and off the curve. A value outside the
// three gives an empty text instead of failing, so the grid cell stays blank.
std::string CFanResultsSet::CurveStatusText(int status) {
  switch (status) {
    case FAN_CURVE_STATUS_NONE: return LoadResString(IDS_NONE);
    case FAN_CURVE_STATUS_ON: return LoadResString(IDS_FAN_ON);
    case FAN_CURVE_STATUS_OUTSIDE: return LoadResString(IDS_FAN_OFF);
    default: return std::string();
  }
}

bool CFanResultsSet::FillDialog(std::int32_t fanId, FanDataDialogData& dialog) {
  if (!FindFan(fanId)) return false;
  dialog.resultFanPressure = FormatFixed(m_dFanPressure, 3);
  dialog.resultFanQuantity = FormatFixed(m_dFanQuantity, 2);
  dialog.resultInputPower = FormatFixed(m_dInputPower, 2);
  dialog.resultAirPower = FormatFixed(m_dAirPower, 2);
  dialog.resultOperatingCost = FormatFixed(m_dOperatingCost, 0);
  dialog.resultCurveStatus = CurveStatusText(m_byCurveStatus);
  return true;
}

bool CFanResultsSet::FillCell(std::string_view column, CellValue& cell) {
  // Both special columns return before the base class is asked, since it would show the raw status
  // number or the stored 0 input power.
  if (column == "Curve Status") {
    cell.text = CurveStatusText(m_byCurveStatus);
    cell.kind = CellKind::kStatic;
    return true;
  }
  if (column == "Input Power" && m_byCurveStatus == FAN_CURVE_STATUS_OUTSIDE) {
    // Off its curve the fan's efficiency, and so its input power, is unknown.
    cell.text = "N/A";
    cell.kind = CellKind::kStatic;
    return true;
  }
  return CModelRecordset::FillCell(column, cell);
}

bool CFanResultsSet::DeleteAll() { return DeleteAllRecords(*this); }

std::int32_t CFanResultsSet::AddResult(const CFan* fan) {
  return AddRecord([&] {
    // With no fan the lambda sets nothing, yet AddRecord still adds the row.
    if (fan == nullptr) return;
    // The key is copied from the input fan, so the same id finds a fan in both tables.
    m_nFanID = fan->m_nFanID;
    m_nFanCurveID = fan->m_nFanCurveID;
    m_nFrom = fan->m_nFrom;
    m_nTo = fan->m_nTo;
    // This column takes the solved pressure, not the fan's input pressure.
    m_dFanPressure = fan->m_dResultPressure;
    m_dFanQuantity = fan->m_dResultQuantity;
    m_dAirPower = fan->m_dAirPower;
    m_dOperatingCost = fan->m_dOperatingCost;
    m_nFanStatus = fan->m_nFanStatus;
    m_nFansInParallel = fan->m_nFansInParallel;
    m_nFansInSeries = fan->m_nFansInSeries;
    m_strDescription = fan->m_strDescription;
    m_nRow = fan->m_nRow;
    m_nBranchID = fan->m_nBranchID;
    // A curve link below 1 names no curve.
    m_byCurveStatus = fan->m_nFanCurveID < 1 ? FAN_CURVE_STATUS_NONE
                      : fan->m_nOnCurve != 0 ? FAN_CURVE_STATUS_ON
                                             : FAN_CURVE_STATUS_OUTSIDE;
    // The status must be set first, as it decides this value. A fan with curve 7 and on-curve flag
    // 0 becomes OUTSIDE and stores 0, which the grid shows as "N/A"; with curve link -1 it becomes
    // NONE and stores 0 whatever the flag says.
    m_dInputPower = m_byCurveStatus == FAN_CURVE_STATUS_ON ? fan->m_dInputPower : 0.0;
  });
}

}  // namespace galv
