// The model document's fan-curve point tables, one per curve inside the model file; the fan
// curves' area (fan_curve_area.h): their creation, and the removal and re-creation of whole
// curves.
#include <memory>

#include "document/fan_curve_area.h"
#include "platform/text/format_string.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "fantables/fan_curve_point_table.h"
#include "platform/dao/sql_names.h"
#include "platform/dao/table_helpers.h"
#include "fantables/fan_curve_dialog_data.h"
#include "fantables/fan_curve_point_table_set.h"
#include "fantables/fan_curve_point_tables.h"
#include "fantables/fan_curve_set.h"
#include "fantables/fan_curve_strings.h"
#include "modeldb/fan_input_data_set.h"
#include "network/fan_record.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

bool FanCurveArea::CreateFanCurvePointTable(std::string_view tableName) {
  CDaoDatabase* db = doc_.GetDatabase();
  if (db == nullptr || !CheckPointTableName(tableName)) return false;
  if (!galv::CreateFanCurvePointTable(*db, tableName)) return false;
  doc_.SetModifiedFlag(true);
  return true;
}

bool FanCurveArea::GetFanCurveNames(std::int32_t curveId, std::string& name, std::string& setting,
                                    std::string& comments) {
  CFanCurveSet* curves = doc_.Tables().GetFanCurveSet();
  return curves != nullptr && curves->GetCurveNames(curveId, name, setting, comments);
}

std::unique_ptr<CFanCurvePointTableSet> FanCurveArea::OpenCurvePoints(std::int32_t curveId) {
  CFanCurveSet* curves = doc_.Tables().GetFanCurveSet();
  if (curves == nullptr) return nullptr;
  // An unknown curve gives an empty name, which opens nothing.
  return doc_.GetFanCurvePointSet(curves->GetPointTableName(curveId));
}

std::int32_t FanCurveArea::GetFanCurvePointCount(std::int32_t curveId) {
  std::unique_ptr<CFanCurvePointTableSet> points = OpenCurvePoints(curveId);
  return points ? static_cast<std::int32_t>(points->GetRecordCount()) : 0;
}

int FanCurveArea::LoadFanCurvePoints(std::int32_t curveId, CFan& fan) {
  std::unique_ptr<CFanCurvePointTableSet> points = OpenCurvePoints(curveId);
  if (!points) return 0;
  points->LoadIntoFan(fan);
  return 1;
}

bool FanCurveArea::LoadFanCurveIntoDlg(std::int32_t curveId, FanCurveDialogData& dialog) {
  const int units = doc_.GetUnits();
  dialog.units = units;
  if (curveId < 1) {
    dialog.hasCurve = false;
    return true;
  }
  dialog.hasCurve = true;
  if (CFanCurveSet* curves = doc_.Tables().GetFanCurveSet())
    curves->LoadHeaderIntoDlg(curveId, dialog);
  if (std::unique_ptr<CFanCurvePointTableSet> points = OpenCurvePoints(curveId)) {
    points->m_nUnits = units;
    points->FillGrid(dialog.points);
  }
  return true;
}

bool FanCurveArea::DropFanCurve(std::int32_t curveId, std::int32_t fanId,
                                FieldValueLists* element) {
  CFanCurveSet* curves = doc_.Tables().GetFanCurveSet();
  if (curves == nullptr || !curves->FindCurve(curveId)) return false;
  // The point table the header names goes first, whatever its name; a missing one (or an empty
  // name) is reported and the header goes all the same. The name comes from the file: a name the
  // database would read as another, a table that is no point table (a model table) or a table
  // another curve's header names would lose what it holds, and stays; then the table of the
  // curve's usual name goes instead, when it is a point table that no other header names.
  CDaoDatabase& db = *doc_.GetDatabase();
  const std::string named = curves->GetPointTableName(curveId);
  const bool spared =
      !named.empty() &&
      (!CheckPointTableName(named) || curves->IsNamedByAnotherCurve(curveId, named) ||
       (TableExists(db, named) && !HasPointTableColumns(db, named)));
  if (!spared) {
    DeleteTableDef(db, named);
  } else {
    const std::string own = FanCurvePointTableName(curveId);
    if (!SameName(own, named) && TableExists(db, own) && HasPointTableColumns(db, own) &&
        !curves->IsNamedByAnotherCurve(curveId, own))
      DeleteTableDef(db, own);
  }
  const bool deleted = element != nullptr ? curves->DeleteCurveLogged(curveId, *element)
                                          : curves->DeleteCurve(curveId);
  if (!deleted) return false;
  CFanInputDataSet* fans = doc_.Tables().GetFanInputDataSet();
  if (fanId > 0 && fans != nullptr && fans->GetFanCurveID(fanId) == curveId)
    fans->SetFanCurveID(fanId, -1);
  doc_.SetModifiedFlag(true);
  return true;
}

void FanCurveArea::ReportCurvesNamingOtherTables() {
  // A file without curve headers (one the schema upgrade has yet to complete) has none to check.
  CDaoDatabase* db = doc_.GetDatabase();
  if (db == nullptr || !TableExists(*db, "FanCurveData")) return;
  CFanCurveSet* curves = doc_.Tables().GetFanCurveSet();
  if (curves == nullptr) return;
  for (const auto& [curve, table] : curves->CurvesNamingOtherTables())
    Host().MessageBox(
        FormatString2(LoadResString(IDS_CURVE_NAMES_OTHER_TABLE), FormatInt(curve), table),
        MB_OK | MB_ICONEXCLAMATION, IDS_CURVE_NAMES_OTHER_TABLE);
}

std::int32_t FanCurveArea::RecreateFanCurve(const std::vector<std::string>& names,
                                            const std::vector<std::string>& values,
                                            const CFan* points, std::int32_t fanId) {
  CFanCurveSet* curves = doc_.Tables().GetFanCurveSet();
  if (curves == nullptr) return -1;
  std::string table;
  const std::int32_t curveId = curves->AddCurveFromFieldList(table, names, values);
  if (!CreateFanCurvePointTable(table)) {
    // No header without its point table.
    curves->DeleteCurve(curveId);
    return -1;
  }
  if (points != nullptr && !points->m_points.empty()) {
    if (std::unique_ptr<CFanCurvePointTableSet> set = doc_.GetFanCurvePointSet(table))
      set->ReplaceWithFanPoints(*points);
  }
  CFanInputDataSet* fans = doc_.Tables().GetFanInputDataSet();
  if (fanId > 0 && fans != nullptr) fans->SetFanCurveID(fanId, curveId);
  doc_.SetModifiedFlag(true);
  return curveId;
}

}  // namespace galv
