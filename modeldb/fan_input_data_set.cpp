// The fan table: columns, finders, accessors, rows, model records and maintenance.
#include "modeldb/fan_input_data_set.h"

#include "modeldb/branch_copy_rows.h"
#include "modeldb/fan_result_strings.h"
#include "modeldb/logged_field.h"
#include "modeldb/record_snapshot.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// Going to metric multiplies by this factor and going to imperial divides by it. A pressure of 4
// becomes 0.996 at 3 places, and 0.996 comes back as 3.999, so a round trip need not restore the
// exact value.
constexpr double kFanPressureFactor = 0.249089;  // in. water gauge to kPa
constexpr double kMaxFanPressure = 100.0;

}  // namespace

// Each Column call ties a database column to a bound member, so finding a row fills the members
// that the methods below read. The status texts are listed by stored value, on for 0 and off for
// 1, so their order must not change.
CFanInputDataSet::CFanInputDataSet(CDaoDatabase* pDatabase)
    : CModelRecordset(pDatabase, "FanData", "[Row]"),
      m_statusChoices(ChoiceList::FromResources({IDS_FAN_ON, IDS_FAN_OFF})) {
  // The junctions are copies of the branch's: they follow it, never a cell.
  Column("From", m_nFrom).Flags(kColumnReadOnly);
  Column("To", m_nTo).Flags(kColumnReadOnly);
  Column("Fan Pressure", m_dFanPressure)
      .Units(UnitRule::Factor(kFanPressureFactor, 3, 3))
      .Limit(UnitLimit::UpTo(kMaxFanPressure));
  Column("Motor Power", m_dMotorPower).Upgrade(kUpgradeMotorPowerAndStatus, 0.0);
  Column("FanCurveID", m_nFanCurveID).Grid("Fan Curve").Flags(kColumnReadOnly | kColumnNoUndo);
  Column("Fans in Parallel", m_nFansInParallel);
  Column("Fans in Series", m_nFansInSeries);
  Column("Description", m_strDescription);
  // The upgrade writes 0 to older rows, which makes their fans run, whereas the member itself
  // starts at 1, which is off.
  Column("Fan Status", m_nFanStatus)
      .Choices(m_statusChoices)
      .Upgrade(kUpgradeMotorPowerAndStatus, std::int64_t{0});
  Column("FanID", m_nFanID).Flags(kColumnKey);
  Column("BranchID", m_nBranchID).Grid("Branch ID").Flags(kColumnReadOnly | kColumnNoUndo);
  Column("Row", m_nRow).Flags(kColumnRow | kColumnNoUndo | kColumnReadOnly);
}

std::int32_t CFanInputDataSet::FindFanByBranch(std::int32_t branchId) {
  // A closed table gives the same -1 as a branch without a fan. After a match the found row is
  // current, so the member holds its key.
  if (!IsOpen() || !FindFirstEqual("BranchID", std::int64_t{branchId})) return -1;
  return m_nFanID;
}

// A stored link of -1 looks the same as a missing fan here; call FindFan first where the
// difference matters.
std::int32_t CFanInputDataSet::GetFanCurveID(std::int32_t fanId) {
  return FindFan(fanId) ? m_nFanCurveID : -1;
}

std::int32_t CFanInputDataSet::GetFanStatus(std::int32_t fanId) {
  return FindFan(fanId) ? m_nFanStatus : -1;
}

std::int32_t CFanInputDataSet::GetBranchID(std::int32_t fanId) {
  return FindFan(fanId) ? m_nBranchID : -1;
}

bool CFanInputDataSet::GetParallelSeries(std::int32_t fanId, std::int32_t& parallel,
                                         std::int32_t& series) {
  // A missing fan leaves both outputs as the caller set them, so test the answer before using
  // them.
  if (!FindFan(fanId)) return false;
  parallel = m_nFansInParallel;
  series = m_nFansInSeries;
  return true;
}

bool CFanInputDataSet::SetFanCurveID(std::int32_t fanId, std::int32_t curveId) {
  if (!FindFan(fanId)) return false;
  // The link is written without comparing it to the old one, so true means the fan was found, not
  // that anything changed.
  Edit();
  m_nFanCurveID = curveId;
  Update();
  return true;
}

bool CFanInputDataSet::SetParallelSeries(std::int32_t fanId, std::int32_t parallel,
                                         std::int32_t series) {
  if (!FindFan(fanId)) return false;
  // This check comes before Edit, so a count below 1 raises while no edit of the row has begun.
  RequireFansInParallel(parallel);
  Edit();
  bool changed = StoreLoggedField(m_nFansInParallel, parallel, "Fans in Parallel", nullptr);
  // The store stands left of the || so that it runs even when the parallel count has changed. With
  // the operands swapped, going from 2 and 1 to 3 and 2 would store the 3 and skip the series
  // count.
  changed = StoreLoggedField(m_nFansInSeries, series, "Fans in Series", nullptr) || changed;
  return FinishEdit(changed);
}

bool CFanInputDataSet::SetParallelSeriesLogged(std::int32_t fanId, std::int32_t parallel,
                                               std::int32_t series, FieldValueLists& element) {
  if (!FindFan(fanId)) return false;
  RequireFansInParallel(parallel);
  Edit();
  // Going from 2 in parallel and 1 in series to 3 and 1 logs one entry, "Fans in Parallel" with 2
  // and 3. The element is not emptied here, unlike in DeleteFanLogged.
  bool changed = StoreLoggedField(m_nFansInParallel, parallel, "Fans in Parallel", &element);
  changed = StoreLoggedField(m_nFansInSeries, series, "Fans in Series", &element) || changed;
  return FinishEdit(changed);
}

bool CFanInputDataSet::DeleteFan(std::int32_t fanId, std::int32_t& branchId) {
  if (!FindFan(fanId)) return false;
  // The branch is read while the row is still current, because the caller needs it after the row
  // is gone.
  branchId = m_nBranchID;
  Delete();
  return true;
}

std::int32_t CFanInputDataSet::MoveToBranch(std::int32_t fanId, std::int32_t branchId,
                                            std::int32_t from, std::int32_t to,
                                            FieldValueLists* element) {
  if (!FindFan(fanId)) return -1;
  // The helper works on the current row, which is why FindFan has to succeed first.
  return MoveCurrentToBranch(*this, Copies(), branchId, from, to, element);
}

std::int32_t CFanInputDataSet::AddFan(std::int32_t branchId) {
  // Only the branch is set here; the junction copies keep the table's defaults until another call
  // fills them.
  return AddRecord([&] { m_nBranchID = branchId; });
}

std::int32_t CFanInputDataSet::AddFromFieldList(const std::vector<std::string>& names,
                                                const std::vector<std::string>& values,
                                                std::int32_t branchId, std::int32_t row) {
  return AddFromFieldListOnBranch(*this, Copies(), names, values, branchId, row);
}

bool CFanInputDataSet::DeleteFanLogged(std::int32_t fanId, std::int32_t& branchId,
                                       FieldValueLists& element) {
  if (!FindFan(fanId)) return false;
  branchId = m_nBranchID;
  element.Clear();
  // The snapshot has to be taken before Delete. It holds the key and branch too, but
  // AddFromFieldList skips both, so a fan re-created from it does not get its old key back from
  // the lists.
  AppendSnapshot(*this,
                 {"Fan Pressure", "From", "To", "FanCurveID", "Fans in Parallel", "Fans in Series",
                  "FanID", "BranchID", "Description", "Fan Status", "Motor Power", "Row"},
                 element);
  Delete();
  return true;
}

bool CFanInputDataSet::UpdateFromFieldList(std::int32_t fanId, const FieldValueLists& element,
                                           bool useOldValues) {
  return ApplyElementValues(fanId, element, useOldValues);
}

int CFanInputDataSet::LoadFans(std::vector<CFan>& fans) {
  // An empty table is a normal case: the vector stays as it was.
  if (IsEmptySet()) return 1;
  if (!Rescan()) return 1;
  // The lambda runs for each row while the members hold that row's values. It copies input only;
  // the result fields that CFanResultsSet::AddResult reads are not set here.
  return LoadRecords(fans, [&](CFan& fan) {
    fan.m_nFanID = m_nFanID;
    fan.m_nFanCurveID = m_nFanCurveID;
    fan.m_nFrom = m_nFrom;
    fan.m_nTo = m_nTo;
    fan.m_dFanPressure = m_dFanPressure;
    fan.m_strDescription = m_strDescription;
    fan.m_nFansInParallel = m_nFansInParallel;
    fan.m_nFansInSeries = m_nFansInSeries;
    fan.m_nRow = m_nRow;
    fan.m_nFanStatus = m_nFanStatus;
    fan.m_nBranchID = m_nBranchID;
    fan.m_dMotorPower = m_dMotorPower;
  });
}

bool CFanInputDataSet::RenumberJunction(std::int32_t oldNumber, std::int32_t newNumber,
                                        MovedEnds* moved) {
  return RenumberJunctionCopies(*this, Copies(), oldNumber, newNumber, moved);
}

bool CFanInputDataSet::SetJunctionEnd(std::int32_t id, bool fromEnd, std::int32_t number) {
  return SetJunctionCopy(*this, Copies(), id, fromEnd, number);
}

bool CFanInputDataSet::ReverseBranch(std::int32_t from, std::int32_t to, std::int32_t branchId) {
  return ReverseJunctionCopies(*this, Copies(), from, to, branchId);
}

}  // namespace galv
