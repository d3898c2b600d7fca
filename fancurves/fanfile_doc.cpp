// The fan-curve file document: construction, recordsets, settings and point tables.
#include "fancurves/fanfile_doc.h"

#include "platform/dao/recordset_open.h"
#include "fantables/fan_curve_point_table.h"
#include "platform/dao/table_helpers.h"
#include "fancurves/fan_curve_header_upgrade.h"
#include "fantables/fan_curve_point_tables.h"
#include "fantables/fan_curve_set.h"
#include "modeldb/misc_data_set.h"
#include "modeldb/page_setup_set.h"
#include "platform/text/number_text.h"

namespace galv {

// Defined here rather than in the header, which only declares the recordset classes: the
// unique_ptr members need their full types to destroy them.
CFanfileDoc::CFanfileDoc() = default;

CFanfileDoc::~CFanfileDoc() { DiscardWorkingCopy(); }

void CFanfileDoc::DiscardWorkingCopy() {
  // Recordsets before their database, the database before its file.
  CloseDatabase();
  // Cleared so that GetWorkingCopyPath no longer names a file in a folder about to be removed.
  m_workingCopyPath.clear();
  m_workingFolder.Remove();
}

// Creates the set at first use and afterwards reopens the same object if it was closed. The slot
// keeps ownership, so callers must not delete the pointer or hold it once the recordsets are
// dropped.
template <class T>
T* CFanfileDoc::GetSet(std::unique_ptr<T>& slot) {
  if (!slot) {
    if (!m_pDatabase || !m_pDatabase->IsOpen()) return nullptr;
    slot = std::make_unique<T>(m_pDatabase.get());
  }
  if (!OpenRecordsetIfClosed(*slot)) {
    // A set that failed to open is not kept, so the next call starts again with a new one.
    slot.reset();
    return nullptr;
  }
  return slot.get();
}

CFanCurveSet* CFanfileDoc::GetFanCurveSet() { return GetSet(m_pFanCurveSet); }

CMiscDataSet* CFanfileDoc::GetMiscDataSet() { return GetSet(m_pMiscDataSet); }

CPageSetupSet* CFanfileDoc::GetPageSetupSet() { return GetSet(m_pPageSetupSet); }

int CFanfileDoc::GetPageSetup(std::string_view viewName, PageSettings& settings) {
  CPageSetupSet* pages = GetPageSetupSet();
  return pages != nullptr ? pages->GetForView(viewName, settings) : -1;
}

int CFanfileDoc::FillPageSetupDialog(std::string_view viewName, CPageSetupDlgData& dialog) {
  CPageSetupSet* pages = GetPageSetupSet();
  return pages != nullptr ? pages->FillDialog(viewName, dialog) : -1;
}

int CFanfileDoc::StorePageSetup(std::string_view viewName, const CPageSetupDlgData& dialog) {
  CPageSetupSet* pages = GetPageSetupSet();
  // The document is marked modified only after a successful update.
  if (pages == nullptr || pages->UpdateFromDialog(viewName, dialog) < 1) return -1;
  SetModifiedFlag(true);
  return 1;
}

bool CFanfileDoc::GetMiscInt(std::string_view name, int& value, bool addIfMissing) {
  CMiscDataSet* misc = GetMiscDataSet();
  if (misc == nullptr) return false;
  const std::string current = FormatInt(value);
  std::string text;
  // The null pointer tells GetItem not to add a missing item. On failure the caller's value is
  // left as it was.
  if (!misc->GetItem(name, text, addIfMissing ? &current : nullptr)) return false;
  value = Atoi(text);
  return true;
}

bool CFanfileDoc::SetMiscInt(std::string_view name, int value) {
  CMiscDataSet* misc = GetMiscDataSet();
  if (misc == nullptr || !misc->SetItem(name, FormatInt(value), true)) return false;
  SetModifiedFlag(true);
  return true;
}

bool CFanfileDoc::SetUnits(int units) {
  // The member takes the new units even when the result is false, as when the item already held
  // that text.
  m_nUnits = units;
  return SetMiscInt(kUnitsItem, units);
}

void CFanfileDoc::UpgradeFanCurveTable() {
  if (!m_pDatabase) return;
  // The set is fetched through a callback so that it is opened only after the columns exist.
  // m_nUnits must already hold the file's units, since they select the density defaults.
  UpgradeFanCurveHeaderTable(*m_pDatabase, m_nUnits, [this] { return GetFanCurveSet(); });
}

bool CFanfileDoc::CreatePointTable(std::string_view tableName) {
  // The name is checked before anything is created, so a refused name leaves the database and the
  // modified flag untouched.
  if (!m_pDatabase || !CheckPointTableName(tableName) ||
      !CreateFanCurvePointTable(*m_pDatabase, tableName))
    return false;
  SetModifiedFlag(true);
  return true;
}

bool CFanfileDoc::DropTable(std::string_view tableName) {
  if (!m_pDatabase || !DeleteTableDef(*m_pDatabase, tableName)) return false;
  SetModifiedFlag(true);
  return true;
}

std::unique_ptr<CFanCurvePointTableSet> CFanfileDoc::OpenPointTable(std::string_view tableName) {
  if (!m_pDatabase || !m_pDatabase->IsOpen()) return nullptr;
  return OpenFanCurvePointSet(*m_pDatabase, tableName);
}

std::unique_ptr<CFanCurvePointTableSet> CFanfileDoc::OpenCurvePoints(std::int32_t curveId) {
  CFanCurveSet* curves = GetFanCurveSet();
  if (curves == nullptr) return nullptr;
  // An unknown curve gives an empty name, which opens nothing.
  return OpenPointTable(curves->GetPointTableName(curveId));
}

void CFanfileDoc::MakeUntitledIfImported(const std::string& untitledTitle) {
  // Works once per import: the flag is cleared below, so a later call cannot take away a path the
  // user has since saved under.
  if (!m_bImported) return;
  ClearPathName();
  SetTitle(untitledTitle);
  m_bImported = false;
}

}  // namespace galv
