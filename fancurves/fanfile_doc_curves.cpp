// The fan-curve file document: curves for the view, for printing and for the curve editor.
#include "fancurves/database_step.h"
#include "fantables/fan_curve_dialog_data.h"
#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_curve_editor.h"
#include "fantables/fan_curve_point_table_set.h"
#include "fantables/fan_curve_point_tables.h"
#include "fantables/fan_curve_set.h"
#include "fancurves/fanfile_doc.h"
#include "fantables/fan_curve_strings.h"
#include "platform/dao/confirmed_entries.h"
#include "platform/host/dialogs.h"
#include "platform/resources/resource_strings.h"

namespace galv {

// Creates, changes, reorders and deletes fan curves, and carries one curve between the database
// and the curve editor. A curve is a header row in the curve set and a point table found through
// the name that belongs to the header. Each change runs inside RunDatabaseStep, and only a step
// that succeeded marks the document modified. For the editor, LoadCurveIntoDlg fills the dialog
// data and RunEditor stores it through StoreCurveFromDlg; NewCurve and EditCurve differ in the id
// they start with and in the presets.
std::int32_t CFanfileDoc::AddCurve() {
  CFanCurveSet* curves = GetFanCurveSet();
  if (curves == nullptr) return -1;
  std::int32_t id = -1;
  // A header without its point table is never left behind: both or neither.
  const bool added = RunDatabaseStep(*m_pDatabase, [&] {
    std::string table;
    id = curves->AddCurve(table);
    return CreatePointTable(table);
  });
  if (!added) return -1;
  SetModifiedFlag(true);
  return id;
}

bool CFanfileDoc::DeleteCurve(std::int32_t curveId) {
  CFanCurveSet* curves = GetFanCurveSet();
  if (curves == nullptr || !curves->FindCurve(curveId)) return false;
  const bool deleted = RunDatabaseStep(*m_pDatabase, [&] {
    // The curve's point table goes with it. The name comes from the file: a table that is no
    // point table (the curves' own, the settings) or that another curve names as well would
    // lose what it holds, and stays.
    const std::string table = curves->GetPointTableName(curveId);
    const bool drop = IsUsablePointTableName(table) && m_pDatabase->TableExists(table) &&
                      HasPointTableColumns(*m_pDatabase, table) &&
                      !curves->IsNamedByAnotherCurve(curveId, table);
    // A failed drop ends the step before the header row is touched. A table that has to stay does
    // not keep the curve itself from being deleted.
    if (drop && !DropTable(table)) return false;
    return curves->DeleteCurve(curveId);
  });
  if (deleted) SetModifiedFlag(true);
  return deleted;
}

bool CFanfileDoc::SetCurveField(std::string_view column, std::int32_t curveId,
                                std::string_view text) {
  CFanCurveSet* curves = GetFanCurveSet();
  if (curves == nullptr) return false;
  const bool stored =
      RunDatabaseStep(*m_pDatabase, [&] { return curves->SetCurveField(column, curveId, text); });
  if (stored) SetModifiedFlag(true);
  return stored;
}

// The list is emptied first, so without a curve set the caller is left with no ids rather than
// with its old ones.
bool CFanfileDoc::GetCurveIDs(std::vector<std::int32_t>& ids) {
  CFanCurveSet* curves = GetFanCurveSet();
  ids.clear();
  return curves != nullptr &&
         RunDatabaseStep(*m_pDatabase, [&] { return curves->GetCurveIDs(ids) != 0; });
}

bool CFanfileDoc::SetCurveOrder(const std::vector<std::int32_t>& ids) {
  std::vector<std::int32_t> current;
  // An order equal to the stored one returns false without a write, so a move that changes nothing
  // does not mark the file modified. False therefore does not always mean a failure.
  if (!GetCurveIDs(current) || current == ids) return false;
  CFanCurveSet* curves = GetFanCurveSet();
  const bool stored = RunDatabaseStep(*m_pDatabase, [&] { return curves->SetRowOrder(ids) != 0; });
  if (stored) SetModifiedFlag(true);
  return stored;
}

bool CFanfileDoc::GetCurveNames(std::int32_t curveId, std::string& name, std::string& setting,
                                std::string& comments) {
  CFanCurveSet* curves = GetFanCurveSet();
  return curves != nullptr && curves->GetCurveNames(curveId, name, setting, comments);
}

// A result of 0 stands both for an empty point table and for one that cannot be opened.
std::int32_t CFanfileDoc::GetPointCount(std::int32_t curveId) {
  std::unique_ptr<CFanCurvePointTableSet> points = OpenCurvePoints(curveId);
  return points ? static_cast<std::int32_t>(points->GetRecordCount()) : 0;
}

bool CFanfileDoc::GetPointStrings(std::int32_t curveId, std::vector<std::string>& pressures,
                                  std::vector<std::string>& quantities,
                                  std::vector<std::string>& efficiencies,
                                  std::vector<std::string>& descriptions) {
  // If the point table cannot be opened, the four lists are left as the caller passed them.
  std::unique_ptr<CFanCurvePointTableSet> points = OpenCurvePoints(curveId);
  return points && points->GetPointStrings(pressures, quantities, efficiencies, descriptions);
}

// ---- the curve editor -----------------------------------------------------------------------

bool CFanfileDoc::LoadCurveIntoDlg(std::int32_t curveId, FanCurveDialogData& dialog) {
  dialog.units = m_nUnits;
  dialog.hasCurve = false;
  dialog.fanFileMode = true;
  // Ids below 1 mean a curve that is not in the file yet: the dialog gets the units and flags
  // only, and NewCurve adds its presets afterwards.
  if (curveId < 1) return true;
  if (CFanCurveSet* curves = GetFanCurveSet()) curves->LoadHeaderIntoDlg(curveId, dialog);
  if (std::unique_ptr<CFanCurvePointTableSet> points = OpenCurvePoints(curveId)) {
    points->m_nUnits = m_nUnits;
    points->FillGrid(dialog.points);
  }
  return true;
}

bool CFanfileDoc::StoreCurveFromDlg(std::int32_t& curveId, const FanCurveDialogData& dialog) {
  // An unedited dialog counts as success but writes nothing. For a new curve the id then stays -1
  // and no empty curve is added.
  if (dialog.changed != FAN_CURVE_EDITED) return true;
  CFanCurveSet* curves = GetFanCurveSet();
  if (curves == nullptr) return false;
  // The step works on a copy of the id. The caller's curveId changes only after success, so when a
  // failed new curve is stored again it still starts from -1 and is added afresh, not looked up
  // under an id that was never kept.
  std::int32_t id = curveId;
  const bool stored = RunDatabaseStep(*m_pDatabase, [&] {
    if (id == -1) {
      std::string table;
      id = curves->AddCurve(table);
      if (!CreatePointTable(table)) return false;
    }
    // This covers both cases: an existing curve that has since gone, and a new one that AddCurve
    // did not really add. Either ends the step before the header or points are written.
    if (!curves->FindCurve(id)) return false;
    curves->UpdateHeader(id, dialog);
    std::unique_ptr<CFanCurvePointTableSet> points = OpenCurvePoints(id);
    return points && points->StoreFromGrid(dialog.points);
  });
  if (!stored) return false;
  curveId = id;
  SetModifiedFlag(true);
  return true;
}

bool CFanfileDoc::RunEditor(std::int32_t& curveId, FanCurveDialogData& dialog) {
  // A curve the file cannot take is not lost: the editor shows it again.
  return StoreConfirmedEntries(IDD_FAN_CURVE, dialog, LoadResString(IDS_FAN_CURVE_NOT_STORED),
                               [&] { return StoreCurveFromDlg(curveId, dialog); });
}

std::int32_t CFanfileDoc::NewCurve() {
  FanCurveDialogData dialog;
  LoadCurveIntoDlg(-1, dialog);
  // Units 1 are metric. With other units, density and frequency keep the values that the dialog
  // data starts with.
  if (m_nUnits == 1) {
    dialog.originalDensity = dialog.actualDensity = CFanCurveSet::kMetricDensity;
    dialog.originalFrequency = dialog.actualFrequency = CFanCurveSet::kDefaultFrequency;
  }
  PrepareFanCurveEditor(dialog);
  std::int32_t id = -1;
  // Success alone does not prove that a curve was added: id is still -1 if the dialog was
  // confirmed unedited, and that is what the caller gets.
  return RunEditor(id, dialog) ? id : -1;
}

bool CFanfileDoc::EditCurve(std::int32_t curveId) {
  FanCurveDialogData dialog;
  LoadCurveIntoDlg(curveId, dialog);
  PrepareFanCurveEditor(dialog);
  // curveId is this method's own copy here. An existing id keeps StoreCurveFromDlg out of its
  // adding branch, so the header found under that id is updated.
  return RunEditor(curveId, dialog);
}

}  // namespace galv
