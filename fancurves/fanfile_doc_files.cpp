// The fan-curve file document: the working copy and the database, new, open, save and close.
#include <utility>

#include "document/change_records.h"
#include "document/document_strings.h"
#include "platform/text/format_string.h"
#include "document/main_frame_services.h"
#include "document/model_file/model_file_strings.h"
#include "document/model_file/model_file_check.h"
#include "document/schema/model_tables.h"
#include "platform/dao/table_helpers.h"
#include "document/select_units_dialog_data.h"
#include "document/model_file/working_copy.h"
#include "fantables/fan_curve_set.h"
#include "fantables/fan_curve_strings.h"
#include "fancurves/fanfile_doc.h"
#include "modeldb/misc_data_set.h"
#include "modeldb/page_setup_set.h"
#include "platform/dao/dao.h"
#include "platform/host/dialogs.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"

namespace galv {

namespace {

// Keeps the user's file apart from the one being worked on: the database runs on a working copy,
// and a save writes to the user's path. OnNewDocument and OnOpenDocument make the copy first, then
// open the database on it, and discard the copy if a later check fails. The recordsets depend on
// m_pDatabase and are dropped before it closes. Save, Save As and the question about unsaved
// changes all lead to OnSaveDocument.
constexpr std::string_view kWorkingCopyName = "~FN-working-copy.fdb";
constexpr WorkingCopyMessages kFanFileMessages{IDS_FANFILE_WORKING_COPY_FAILED,
                                               IDS_FANFILE_SAVE_FAILED, IDS_SAVE_CHANGES_QUESTION};

bool EndsWith(const std::filesystem::path& path, std::string_view ending) {
  const std::string& text = path.native();
  // The length test comes first because the subtraction would wrap around for a path shorter than
  // the ending. For "a.fdb" and ".fdb" it gives 5 - 4 = 1, and the text from there is compared
  // exactly, case included.
  return text.size() >= ending.size() &&
         std::string_view(text).substr(text.size() - ending.size()) == ending;
}

// A file that is no fan-curve file: the message names it.
void RefuseFile(unsigned id, const std::filesystem::path& path) {
  Host().MessageBox(FormatString1(LoadResString(id), path.string()), MB_OK | MB_ICONEXCLAMATION,
                    id);
}

}  // namespace

// ---- working copy and database ------------------------------------------------------------------

bool CFanfileDoc::CreateTempFile(const std::filesystem::path& source, bool copySource) {
  m_workingCopyPath =
      MakeWorkingCopy(m_workingFolder, kWorkingCopyName, source, copySource, kFanFileMessages);
  // An empty path is how MakeWorkingCopy reports failure.
  return !m_workingCopyPath.empty();
}

bool CFanfileDoc::OpenDatabase(const std::filesystem::path& path, bool create,
                               const std::filesystem::path& shownAs) {
  // The old database goes first, so after a failed open m_pDatabase is null and no recordset of
  // the former file is left.
  CloseDatabase();
  m_pDatabase = OpenWorkingDatabase(path, create, shownAs);
  return m_pDatabase != nullptr;
}

void CFanfileDoc::DropRecordsets() {
  m_pFanCurveSet.reset();
  m_pMiscDataSet.reset();
  m_pPageSetupSet.reset();
}

void CFanfileDoc::CloseDatabase() {
  // The recordsets must go while their database still exists. The rest copes with a null database,
  // so OpenDatabase can call this before anything was opened.
  DropRecordsets();
  if (m_pDatabase) m_pDatabase->Close();
  m_pDatabase.reset();
}

bool CFanfileDoc::CreateDatabase(const std::filesystem::path& path) {
  if (!OpenDatabase(path, true)) return false;
  // A file without one of its tables is no fan-curve file: nothing is left of a failure (it
  // was shown).
  if (!CreateFanCurveDataTable(*m_pDatabase) || !CreateMiscDataTable(*m_pDatabase) ||
      !CreatePageSetupDataTable(*m_pDatabase)) {
    CloseDatabase();
    // The database is closed by now, so the file is free to be removed. The error code keeps
    // remove from throwing; a file that stays behind does not change the result.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return false;
  }
  // A new file exists only as the working copy, so it counts as modified from the start.
  SetModifiedFlag(true);
  return true;
}

// ---- new and open -------------------------------------------------------------------------------

bool CFanfileDoc::OnNewDocument() {
  if (!CreateTempFile({}, false)) return false;
  if (!CreateDatabase(m_workingCopyPath)) {
    DiscardWorkingCopy();
    return false;
  }
  SelectUnitsDialogData units;
  units.units = 0;
  // A cancelled question leaves the preset.
  DoModalDialog(IDD_SELECT_UNITS, units);
  m_nUnits = units.units;
  // The units are kept in the file itself, where OnOpenDocument reads them back under the same
  // item.
  SetMiscInt(kUnitsItem, m_nUnits);
  return true;
}

bool CFanfileDoc::OnOpenDocument(const std::filesystem::path& path) {
  // The import makes its own new document through OnNewDocument, so none of the steps below apply
  // to it.
  if (EndsWith(path, ".fan")) return ImportFanFile(path);
  if (!EndsWith(path, ".fdb")) {
    AfxMessageBox(IDS_FILE_TYPE_UNKNOWN);
    return false;
  }
  // This check and the next look at the user's file before a copy is made, so their refusals have
  // nothing to discard.
  if (!CheckDatabaseFileAccess(path)) return false;
  if (!HasDatabaseHeader(path)) {
    RefuseFile(IDS_NOT_A_FAN_CURVE_DATABASE, path);
    return false;
  }
  if (!CreateTempFile(path, true)) return false;
  if (!OpenDatabase(m_workingCopyPath, false, path)) {
    DiscardWorkingCopy();
    return false;
  }
  // A damaged file would show some of its curves and save as if it were whole.
  if (const std::string damage = m_pDatabase->CheckIntegrity(); !damage.empty()) {
    Host().MessageBox(FormatString2(LoadResString(IDS_MODEL_FILE_DAMAGED), path.string(),
                                    NamingTheUsersFile(damage, m_workingCopyPath, path)),
                      MB_OK | MB_ICONEXCLAMATION, IDS_MODEL_FILE_DAMAGED);
    DiscardWorkingCopy();
    return false;
  }
  // A sound database of some other kind gets this far; the curve table tells the two apart.
  if (!TableExists(*m_pDatabase, "FanCurveData")) {
    RefuseFile(IDS_NOT_A_FAN_CURVE_FILE, path);
    DiscardWorkingCopy();
    return false;
  }
  GetMiscInt(kUnitsItem, m_nUnits, true);
  UpgradeFanCurveTable();
  // Cleared after the upgrade, so that changing an older table does not by itself make the file
  // count as modified.
  SetModifiedFlag(false);
  SetPathName(path);
  return true;
}

// ---- save and close -----------------------------------------------------------------------------

bool CFanfileDoc::OnSaveDocument(const std::filesystem::path& path) {
  if (!m_pDatabase || !m_pDatabase->IsOpen() || path.empty()) return false;
  // SaveWorkingCopy chooses the moment to drop the recordsets. A pointer got from GetFanCurveSet
  // must not be used across a save.
  return SaveWorkingCopy(*this, *m_pDatabase, path, kFanFileMessages, [this] { DropRecordsets(); });
}

bool CFanfileDoc::DoSave(std::filesystem::path target) {
  return SaveDocumentTo(*this, std::move(target),
                        [this](const std::filesystem::path& path) { return OnSaveDocument(path); });
}

bool CFanfileDoc::OnFileSave() {
  return RunSaveCommand(*this, false,
                        [this](const std::filesystem::path& path) { return OnSaveDocument(path); });
}

bool CFanfileDoc::OnFileSaveAs() {
  return RunSaveCommand(*this, true,
                        [this](const std::filesystem::path& path) { return OnSaveDocument(path); });
}

bool CFanfileDoc::SaveModified() {
  // The path is read when the save runs, not when the question is asked.
  return AskToSaveModified(*this, kFanFileMessages, [this] { return DoSave(GetPathName()); });
}

void CFanfileDoc::OnCloseDocument() {
  MainFrame().SwitchToolbar(IDR_MAINFRAME, false);
  // This gives up whatever is unsaved, so SaveModified has to have asked before.
  SetModifiedFlag(false);
}

}  // namespace galv
