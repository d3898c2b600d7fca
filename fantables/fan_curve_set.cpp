/*
 * Keeps the rows that describe fan curves: the constructor binds the table's columns to members,
 * and the methods make a row current by its key, then read or change those members. That current
 * record is shared state, since a look-up or a walk over the rows replaces what the members hold.
 * Writes go between Edit and Update or FinishEdit. A curve's point table is named from the row's
 * key, so adding a curve first creates the row and then edits the name into it. Deletions and
 * edits can be logged to field lists, from which curves are added again or changes replayed.
 */
#include "fantables/fan_curve_set.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include "fantables/fan_curve_point_table.h"
#include "fantables/fan_curve_units.h"
#include "modeldb/logged_field.h"
#include "modeldb/record_snapshot.h"
#include "platform/dao/sql_names.h"
#include "platform/text/number_text.h"

namespace galv {

CFanCurveSet::CFanCurveSet(CDaoDatabase* pDatabase)
    : CModelRecordset(pDatabase, "FanCurveData", "[Row]") {
  // One rule serves both convertible densities, so they round alike: 0.075 to metric is 0.075 x
  // 16.0185 = 1.2013875, stored as 1.201, and 1.201 / 16.0185 = 0.07498 goes back to 0.075.
  const UnitRule density = UnitRule::Factor(fan_units::kDensityFactor, 3, 3);
  Column("FanCurveID", m_nFanCurveID).Flags(kColumnKey);
  Column("Name", m_strName).Grid("Fan Name");
  Column("Setting", m_strSetting).Grid("Fan Setting");
  Column("Comments", m_strComments);
  // Follows the key: never taken from a list or an undo element.
  Column("FanCurvePointTableName", m_strFanCurvePointTableName)
      .Flags(kColumnNoFieldList | kColumnNoUndo | kColumnReadOnly);
  Column("Row", m_nRow).Flags(kColumnRow);
  // The grid heading differs from the column name, so a grid cell is asked for as "Air Density"
  // while field lists and logged changes use "Original Air Density".
  Column("Original Air Density", m_dOriginalAirDensity).Grid("Air Density").Units(density);
  Column("Actual Air Density", m_dActualAirDensity).Units(density);
  Column("Original Frequency", m_nOriginalFrequency).Grid("Frequency");
  Column("Actual Frequency", m_nActualFrequency);
  // The saved density is left as it is by a conversion of the densities.
  Column("Saved Air Density", m_dSavedAirDensity);
  Column("Saved Frequency", m_nSavedFrequency);
}

// An empty table and a failed requery both give an empty list, so a caller cannot tell the two
// apart from the result.
std::vector<std::int32_t> CFanCurveSet::CurveIDs() {
  std::vector<std::int32_t> ids;
  if (IsEmptySet() || !Rescan()) return ids;
  ForEachRecord([&] { ids.push_back(m_nFanCurveID); });
  return ids;
}

// Works from the key of the current record, so the row must already exist and be in Edit. For key
// 7, both the member and tableName become "FanCurvePointTable7".
void CFanCurveSet::NamePointTable(std::string& tableName) {
  m_strFanCurvePointTableName = FanCurvePointTableName(m_nFanCurveID);
  tableName = m_strFanCurvePointTableName;
}

std::int32_t CFanCurveSet::AddCurve(std::string& tableName) {
  // The row is added before anything is filled in because the table name needs the new key; the
  // Edit that follows relies on the added row being current.
  const std::int32_t id = AddRecord([] {});
  Edit();
  NamePointTable(tableName);
  Update();
  return id;
}

std::int32_t CFanCurveSet::AddNamedCurve(std::string& tableName, const std::string& comments,
                                         const std::string& setting, const std::string& name) {
  const std::int32_t id = AddRecord([] {});
  Edit();
  NamePointTable(tableName);
  m_strComments = comments;
  m_strSetting = setting;
  m_strName = name;
  Update();
  return id;
}

std::int32_t CFanCurveSet::AddCurveFromFieldList(std::string& tableName,
                                                 const std::vector<std::string>& names,
                                                 const std::vector<std::string>& values) {
  const std::int32_t id = AddRecord([] {});
  Edit();
  NamePointTable(tableName);
  // The list may carry any header column, but the table name set just above survives it, because
  // that column is bound with kColumnNoFieldList. A curve brought back from a deletion thus names
  // the table of its new key, not that of its old one.
  AssignFieldList(names, values);
  Update();
  return id;
}

// The row holds the name of the curve's point table, so a caller that also drops the table has to
// read the name before this call.
bool CFanCurveSet::DeleteCurve(std::int32_t curveId) {
  if (!FindCurve(curveId)) return false;
  Delete();
  return true;
}

bool CFanCurveSet::DeleteCurveLogged(std::int32_t curveId, FieldValueLists& element) {
  if (!FindCurve(curveId)) return false;
  // The snapshot reads the current row and so has to come before Delete. The key and the point
  // table's name are left out, as a curve added from this list gets new ones.
  AppendSnapshot(
      *this,
      {"Comments", "Setting", "Name", "Row", "Original Air Density", "Actual Air Density",
       "Saved Air Density", "Original Frequency", "Actual Frequency", "Saved Frequency"},
      element);
  Delete();
  return true;
}

std::vector<std::pair<std::int32_t, std::string>> CFanCurveSet::CurvesNamingOtherTables() {
  // Own names are collected for the whole set before any header is judged, since a row may name
  // the table of a curve that comes later in the walk.
  std::unordered_map<std::string, std::int32_t> owners;
  std::vector<std::pair<std::int32_t, std::string>> headers;
  ForEachRecord([&] {
    owners.emplace(FanCurvePointTableName(m_nFanCurveID), m_nFanCurveID);
    headers.emplace_back(m_nFanCurveID, m_strFanCurvePointTableName);
  });
  std::vector<std::pair<std::int32_t, std::string>> found;
  for (const auto& [curve, table] : headers) {
    const auto owner = owners.find(table);
    // With curves 3 and 5, a row 3 naming "FanCurvePointTable5" is found with owner 5 and reported
    // as (3, "FanCurvePointTable5"). A name that is no curve's own in this set is not reported.
    if (owner != owners.end() && owner->second != curve) found.emplace_back(curve, table);
  }
  return found;
}

std::string CFanCurveSet::GetPointTableName(std::int32_t curveId) {
  return FindCurve(curveId) ? m_strFanCurvePointTableName : std::string();
}

bool CFanCurveSet::IsNamedByAnotherCurve(std::int32_t curveId, std::string_view table) {
  bool named = false;
  ForEachRecord([&] {
    if (m_nFanCurveID != curveId && SameName(m_strFanCurvePointTableName, table)) named = true;
  });
  return named;
}

bool CFanCurveSet::GetCurveNames(std::int32_t curveId, std::string& name, std::string& setting,
                                 std::string& comments) {
  if (!FindCurve(curveId)) return false;
  name = m_strName;
  setting = m_strSetting;
  comments = m_strComments;
  return true;
}

bool CFanCurveSet::GetCurveHeader(std::int32_t curveId, std::string& name, std::string& setting,
                                  std::string& comments, double& originalDensity,
                                  std::int32_t& originalFrequency, double& actualDensity,
                                  std::int32_t& actualFrequency) {
  // GetCurveNames leaves the found row current, which is why the members can be read below without
  // another look-up. When it fails, none of the output arguments has been written.
  if (!GetCurveNames(curveId, name, setting, comments)) return false;
  originalDensity = m_dOriginalAirDensity;
  originalFrequency = m_nOriginalFrequency;
  actualDensity = m_dActualAirDensity;
  actualFrequency = m_nActualFrequency;
  return true;
}

bool CFanCurveSet::LoadHeaderIntoDlg(std::int32_t curveId, FanCurveDialogData& dialog) {
  if (!FindCurve(curveId)) return false;
  dialog.comments = m_strComments;
  dialog.name = m_strName;
  dialog.setting = m_strSetting;
  dialog.originalDensity = m_dOriginalAirDensity;
  dialog.actualDensity = m_dActualAirDensity;
  dialog.originalFrequency = m_nOriginalFrequency;
  dialog.actualFrequency = m_nActualFrequency;
  dialog.savedDensity = m_dSavedAirDensity;
  dialog.savedFrequency = m_nSavedFrequency;
  return true;
}

// Works on the current record, so callers find the curve first. A null element stores the fields
// without logging them.
bool CFanCurveSet::StoreHeader(const FanCurveDialogData& dialog, FieldValueLists* element) {
  Edit();
  // Results are joined with |= rather than ||, which would skip the remaining fields once one had
  // changed. The order of these calls is also the order of the logged entries.
  bool changed = StoreLoggedField(m_strComments, dialog.comments, "Comments", element);
  changed |= StoreLoggedField(m_strName, dialog.name, "Name", element);
  changed |= StoreLoggedField(m_strSetting, dialog.setting, "Setting", element);
  changed |= StoreLoggedField(m_dOriginalAirDensity, dialog.originalDensity, "Original Air Density",
                              element);
  changed |= StoreLoggedField(m_nOriginalFrequency, dialog.originalFrequency, "Original Frequency",
                              element);
  changed |=
      StoreLoggedField(m_dActualAirDensity, dialog.actualDensity, "Actual Air Density", element);
  changed |=
      StoreLoggedField(m_nActualFrequency, dialog.actualFrequency, "Actual Frequency", element);
  changed |=
      StoreLoggedField(m_dSavedAirDensity, dialog.savedDensity, "Saved Air Density", element);
  changed |= StoreLoggedField(m_nSavedFrequency, dialog.savedFrequency, "Saved Frequency", element);
  return FinishEdit(changed);
}

bool CFanCurveSet::UpdateHeader(std::int32_t curveId, const FanCurveDialogData& dialog) {
  return FindCurve(curveId) && StoreHeader(dialog, nullptr);
}

bool CFanCurveSet::UpdateHeaderLogged(std::int32_t curveId, const FanCurveDialogData& dialog,
                                      FieldValueLists& element) {
  return FindCurve(curveId) && StoreHeader(dialog, &element);
}

// Filters the element down to the replayable columns and leaves the writing to ApplyElementValues.
// An element naming "Name", "Row" and "Saved Air Density" is reduced to "Name".
bool CFanCurveSet::UpdateFromFieldList(std::int32_t curveId, const FieldValueLists& element,
                                       bool useOldValues) {
  // The names, settings and comments, the original and actual densities and frequencies; the
  // saved ones and any other column are passed over.
  static constexpr std::string_view kReplayed[] = {
      "Comments",           "Setting",         "Name", "Original Air Density", "Actual Air Density",
      "Original Frequency", "Actual Frequency"};
  FieldValueLists replayed;
  for (std::size_t i = 0; i < element.names.size(); ++i) {
    if (std::find(std::begin(kReplayed), std::end(kReplayed), element.names[i]) ==
        std::end(kReplayed))
      continue;
    // The value lists may be shorter than the names; a missing value is replayed as an empty text,
    // which keeps names and values paired by position.
    replayed.Append(element.names[i], i < element.oldValues.size() ? element.oldValues[i] : "",
                    i < element.newValues.size() ? element.newValues[i] : "");
  }
  // Null marks pass the same filter as the names, so a column that is not replayed cannot come in
  // through this list.
  for (const std::string& column : element.nullColumns)
    if (std::find(std::begin(kReplayed), std::end(kReplayed), column) != std::end(kReplayed))
      replayed.NoteNull(column);
  return ApplyElementValues(curveId, replayed, useOldValues);
}

bool CFanCurveSet::SetCurveField(std::string_view column, std::int32_t curveId,
                                 std::string_view text) {
  struct Field {
    std::string_view column;
    const char* name;
  };
  // Maps the caller's column names to the table's. The right-hand names must be spelled as the
  // constructor binds them, because MutableColumn looks them up and its result is used directly.
  static constexpr Field kFields[] = {
      {"Fan Name", "Name"},
      {"Fan Setting", "Setting"},
      {"Comments", "Comments"},
      {"Original Density", "Original Air Density"},
      {"Actual Density", "Actual Air Density"},
  };
  for (const Field& field : kFields) {
    if (field.column != column) continue;
    // The row is looked up after the name has matched, so an unknown column name returns false
    // without moving the current record.
    if (!FindCurve(curveId)) return false;
    Edit();
    MutableColumn(field.name)->SetFromFieldText(text);
    Update();
    return true;
  }
  return false;
}

// Overwrites whatever the chosen columns hold in the whole table, so it is meant for columns just
// added. An empty table counts as success.
bool CFanCurveSet::FillDensityDefaults(int units, unsigned flags) {
  if (IsEmptySet()) return true;
  if (!Rescan()) return false;
  // Any units value other than 1 is taken as imperial. Units 1 with flags 3 sets all three
  // densities to 1.2 and all three frequencies to 60.
  const double density = units == 1 ? kMetricDensity : kImperialDensity;
  if ((flags & (kDensityDefaultsMeasured | kDensityDefaultsSaved)) == 0) return true;
  ForEachRecord([&] {
    Edit();
    if (flags & kDensityDefaultsMeasured) {
      m_dOriginalAirDensity = m_dActualAirDensity = density;
      m_nOriginalFrequency = m_nActualFrequency = kDefaultFrequency;
    }
    if (flags & kDensityDefaultsSaved) {
      m_dSavedAirDensity = density;
      m_nSavedFrequency = kDefaultFrequency;
    }
    Update();
  });
  return true;
}

}  // namespace galv
