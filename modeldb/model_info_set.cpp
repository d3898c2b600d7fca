/*
 * Reads and edits the single [ModelInfo] record through its bound members. Writers first make the
 * row current with OnRow, then open an edit, assign members and end with Update, or with
 * FinishEdit where there may be nothing to write. StoreEdits and SetCommentsLogged record old and
 * new texts under bracketed names, and ApplyUndoElement matches those same names to put either
 * side back. A change of units with conversion takes two calls, SwitchUnits for the unit byte and
 * ConvertUnits for the density, whereas SetUnits does both by resetting the density.
 */
#include "modeldb/model_info_set.h"

#include <algorithm>

#include "modeldb/field_text.h"
#include "modeldb/modeldb_strings.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/c_locale.h"
#include "platform/text/number_helpers.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// Multiplied by on the way to metric and divided by on the way to imperial.
constexpr double kDensityFactor = 16.0185;  // lb/ft³ to kg/m³
constexpr double kMinDensity = 0.01;
constexpr double kMaxDensity = 2.0;

// The buffer is never read past what was written: strftime_l answers 0 when the text does not fit,
// which gives an empty string.
std::string FormatLocalTime(std::time_t time, const char* format) {
  std::tm local{};
  if (localtime_r(&time, &local) == nullptr) return std::string();
  char buffer[128];
  const size_t n = strftime_l(buffer, sizeof buffer, format, &local, CLocale());
  return std::string(buffer, n);
}

// Compares a view value with the bound member; on a difference logs it under its bracketed name
// (when a log is given) and sets it. Answers whether it changed.
template <class T, class Text>
bool StoreField(T& member, const T& value, const char* name, FieldValueLists* log, Text text) {
  if (member == value) return false;
  // The log entry must come before the assignment, since text(member) is the old value.
  if (log != nullptr) log->Append(name, text(member), text(value));
  member = value;
  return true;
}

// StoreField takes its text function as an argument, so each number type gets a plain function to
// pass; whole numbers are widened to 64 bits first.
std::string AsLogDouble(double value) { return LogText(value); }
std::string AsLogWhole(std::int32_t value) { return LogText(std::int64_t{value}); }

}  // namespace

// ReadAll matches these names as they stand, and the undo log uses them in brackets, so a renamed
// column must be changed in all three places. No column is flagged as key, so the key operations
// of the base raise an error on this table.
CModelInfoSet::CModelInfoSet(CDaoDatabase* pDatabase) : CModelRecordset(pDatabase, "ModelInfo") {
  Column("Title", m_strTitle);
  Column("Avg Fan Efficiency", m_dAvgFanEfficiency);
  Column("Cost of Power", m_dCostOfPower);
  Column("Avg Air Density", m_dAvgAirDensity);
  Column("Reference Junction", m_nReferenceJunction);
  Column("Units", m_byUnits);
  Column("Execute Date", m_strExecuteDate);
  Column("Execute Time", m_strExecuteTime);
  Column("Modified", m_byModified);
  Column("Number of Iterations", m_nNumberOfIterations);
  MemoColumn("Comments", m_strComments);
}

// A live current record is kept as it is. Otherwise, for example after a move past the end, it
// goes to the first record and checks again that this one is live.
bool CModelInfoSet::OnRow() {
  if (IsOnLiveRecord()) return true;
  if (!IsOpen() || IsEmptySet()) return false;
  MoveFirst();
  return IsOnLiveRecord();
}

bool CModelInfoSet::SetUnits(int units) {
  // Only the low byte counts, so 256 compares and stores as 0.
  const std::uint8_t value = static_cast<std::uint8_t>(units);
  if (!OnRow() || value == m_byUnits) return false;
  Edit();
  m_byUnits = value;
  // The old density is dropped, not converted: any nonzero unit value gives the metric default.
  m_dAvgAirDensity = value != 0 ? kMetricAirDensity : kImperialAirDensity;
  Update();
  return true;
}

bool CModelInfoSet::SwitchUnits(int units) {
  const std::uint8_t value = static_cast<std::uint8_t>(units);
  if (!OnRow() || value == m_byUnits) return false;
  Edit();
  m_byUnits = value;
  Update();
  return true;
}

// The edit is opened before the comparison, so FinishEdit has one to cancel when the status is the
// same.
void CModelInfoSet::SetModified(std::uint8_t status) {
  if (!OnRow()) return;
  Edit();
  const bool changed = status != m_byModified;
  m_byModified = status;
  FinishEdit(changed);
}

int CModelInfoSet::SetNumberOfIterations(std::int32_t iterations) {
  if (!OnRow()) return 0;
  Edit();
  m_nNumberOfIterations = iterations;
  Update();
  return 1;
}

int CModelInfoSet::StampExecution(std::time_t time) {
  if (!OnRow()) return 0;
  Edit();
  m_strExecuteTime = FormatLocalTime(time, "%X");
  m_strExecuteDate = FormatLocalTime(time, "%x");
  Update();
  return 1;
}

int CModelInfoSet::ConvertUnits(int direction, int* clampCounter) {
  if (!OnRow()) return 0;
  Edit();
  if (direction == 1) {
    // The imperial default 0.075 gives 1.2013875, rounded to 1.2, the metric default.
    m_dAvgAirDensity = RoundToPlaces(m_dAvgAirDensity * kDensityFactor, 2);
  } else if (direction == 0) {
    // Back again, 1.2 gives about 0.0749, rounded to 0.075. The third decimal is needed here: two
    // would make it 0.07.
    m_dAvgAirDensity = RoundToPlaces(m_dAvgAirDensity / kDensityFactor, 3);
  } else {
    // The edit is already open at this point and must be cancelled before leaving.
    CancelUpdate();
    return 0;
  }
  // Runs after the rounding and uses the same bounds in both systems, so an imperial 0.5, about
  // 8.01 in metric, ends as 2.
  ClampToRange(m_dAvgAirDensity, kMinDensity, kMaxDensity, clampCounter);
  Update();
  return 1;
}

bool CModelInfoSet::StoreEdits(const ModelInfoFields& view, int& numbersChanged,
                               FieldValueLists* log) {
  // Reset before the row check, so the caller gets a defined value even when nothing is done.
  numbersChanged = 0;
  if (!OnRow()) return false;
  Edit();
  // The texts may hold NULL (older files); an undo gives them NULL again.
  bool changed = StoreLoggedField(m_strTitle, view.title, "[Title]", log);
  // The braces make all four calls run, in the written order, so each difference is stored and
  // logged; joining them with || would stop at the first change.
  const bool numbers[] = {
      StoreField(m_dAvgFanEfficiency, view.avgFanEfficiency, "[Avg Fan Efficiency]", log,
                 AsLogDouble),
      StoreField(m_dCostOfPower, view.costOfPower, "[Cost of Power]", log, AsLogDouble),
      StoreField(m_dAvgAirDensity, view.avgAirDensity, "[Avg Air Density]", log, AsLogDouble),
      StoreField(m_nReferenceJunction, view.referenceJunction, "[Reference Junction]", log,
                 AsLogWhole),
  };
  for (bool number : numbers) {
    if (!number) continue;
    changed = true;
    numbersChanged = 1;
  }
  if (StoreLoggedField(m_strComments, view.comments, "[Comments]", log)) changed = true;
  const std::uint8_t units = static_cast<std::uint8_t>(view.units);
  if (units != m_byUnits) {
    // Counts as a changed number but adds no log entry, so an undo of this edit leaves the units
    // as stored.
    m_byUnits = units;
    numbersChanged = 1;
    changed = true;
  }
  return FinishEdit(changed);
}

bool CModelInfoSet::SetCommentsLogged(std::string_view text, FieldValueLists* log) {
  // Equal text returns before Edit, so no log entry is made and Update below needs no check.
  if (!OnRow() || m_strComments == text) return false;
  Edit();
  StoreLoggedField(m_strComments, std::string(text), "[Comments]", log);
  Update();
  return true;
}

bool CModelInfoSet::ApplyUndoElement(int& numbersChanged, const FieldValueLists& element,
                                     bool useOldValues) {
  numbersChanged = 0;
  if (!OnRow()) return false;
  const std::vector<std::string>& values = useOldValues ? element.oldValues : element.newValues;
  // Names without a matching value are ignored when the lists differ in length.
  const size_t entries = std::min(element.names.size(), values.size());
  Edit();
  bool applied = false;
  for (size_t i = 0; i < entries; ++i) {
    const std::string& name = element.names[i];
    const std::string& value = values[i];
    if (name == "[Title]") {
      m_strTitle = value;
    } else if (name == "[Avg Fan Efficiency]") {
      m_dAvgFanEfficiency = Atof(value);
      // Set when the name is met, even if the number read equals the stored one.
      numbersChanged = 1;
    } else if (name == "[Cost of Power]") {
      m_dCostOfPower = Atof(value);
      numbersChanged = 1;
    } else if (name == "[Avg Air Density]") {
      m_dAvgAirDensity = Atof(value);
      numbersChanged = 1;
    } else if (name == "[Reference Junction]") {
      m_nReferenceJunction = Atol(value);
      numbersChanged = 1;
    } else if (name == "[Comments]") {
      m_strComments = value;
    } else {
      // Skips the applied mark, so an element with no known name ends in a cancelled edit and
      // answers false.
      continue;
    }
    applied = true;
  }
  // A text that was NULL before the change is NULL again.
  if (useOldValues && applied)
    for (const std::string& name : element.nullColumns) {
      // Has to follow the loop, which assigns the logged text to the same member. A redo skips
      // this and keeps the new text.
      if (name == "[Title]") SetFieldNull(&m_strTitle);
      if (name == "[Comments]") SetFieldNull(&m_strComments);
    }
  return FinishEdit(applied);
}

// Unlike undo, this takes [Units] as well and leaves the density as given, without conversion.
// Unknown names are passed over.
int CModelInfoSet::ReadAll(const std::vector<std::string>& names,
                           const std::vector<std::string>& values) {
  if (!OnRow()) return 0;
  Edit();
  const size_t pairs = std::min(names.size(), values.size());
  for (size_t i = 0; i < pairs; ++i) {
    const std::string& name = names[i];
    const std::string& value = values[i];
    if (name == "Title")
      m_strTitle = value;
    else if (name == "Avg Fan Efficiency")
      m_dAvgFanEfficiency = Atof(value);
    else if (name == "Cost of Power")
      m_dCostOfPower = Atof(value);
    else if (name == "Avg Air Density")
      m_dAvgAirDensity = Atof(value);
    else if (name == "Reference Junction")
      m_nReferenceJunction = Atol(value);
    else if (name == "Units")
      m_byUnits = static_cast<std::uint8_t>(Atoi(value));
    else if (name == "Comments")
      m_strComments = value;
  }
  // Assigned rather than combined, so other status bits are dropped. It happens even when no name
  // matched.
  m_byModified = MODEL_STATUS_RESULTS_STALE | MODEL_STATUS_STRUCTURE_CHANGED;
  Update();
  return 1;
}

// Being const, it cannot call OnRow and copies the bound members as they stand. The record counts
// in the view are left untouched.
int CModelInfoSet::GetSummary(ModelInfoFields& view) const {
  view.title = m_strTitle;
  view.avgFanEfficiency = m_dAvgFanEfficiency;
  view.costOfPower = m_dCostOfPower;
  view.avgAirDensity = m_dAvgAirDensity;
  view.referenceJunction = m_nReferenceJunction;
  view.comments = m_strComments;
  view.executeDate = m_strExecuteDate;
  view.executeTime = m_strExecuteTime;
  view.units = m_byUnits;
  view.iterations = FormatInt(m_nNumberOfIterations);
  // Depends on bit 1 of the status byte alone: a status of 2 or 3 shows Yes, 4 shows No.
  view.status = LoadResString(IsModifiedMask2() ? IDS_CHOICE_YES : IDS_CHOICE_NO);
  return 1;
}

}  // namespace galv
