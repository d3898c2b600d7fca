// The model document: opening a file, and the importers' hooks.
#include <string_view>
#include <system_error>
#include <utility>

#include "document/document_strings.h"
#include "platform/text/format_string.h"
#include "document/fan_curve_area.h"
#include "document/fire_area.h"
#include "document/galvwin_doc.h"
#include "document/main_frame_services.h"
#include "document/model_file/model_file_strings.h"
#include "document/model_file/model_importers.h"
#include "document/model_file/model_file_check.h"
#include "document/model_tables.h"
#include "document/model_file/working_copy.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/junction_data_set.h"
#include "platform/dao/dao.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"

namespace galv {

namespace {

// The last four characters of the path, compared as they stand (case included).
std::string_view Ending(const std::filesystem::path& path) {
  const std::string& text = path.native();
  return text.size() < 4 ? std::string_view(text) : std::string_view(text).substr(text.size() - 4);
}

void ShowRefusal(const std::filesystem::path& path, const ModelFileRefusal& refusal) {
  Host().MessageBox(FormatString2(LoadResString(refusal.stringId), path.string(), refusal.detail),
                    MB_OK | MB_ICONEXCLAMATION, refusal.stringId);
}

}  // namespace

bool CGalvwinDoc::OnOpenDocument(const std::filesystem::path& path) {
  const std::string_view ending = Ending(path);
  if (ending == ".glw" || ending == ".okv" || ending == ".GLW")
    return ImportTextFile(path, ending == ".okv");
  if (ending == ".dxf") return ImportDXF(path, true);
  if (ending != ".gmd") {
    AfxMessageBox(IDS_FILE_TYPE_UNKNOWN, MB_OK);
    return false;
  }
  return OpenModelFile(path);
}

// The steps of opening a model file:
//   1. the access test (a regular file of a database's size that opens for reading and
//      writing), and the file must be a database;
//   2. the model folder: the file's folder, for the fire front end's files;
//   3. the working copy, checked (sound structure, the model tables) before it is opened
//      exclusively; the modified flag is cleared;
//   4. in one transaction: the fire tables, the upgrade, the check that every table and column
//      of the current schema is there, then the conversions and the validation
//      (PrepareOpenedModel);
//   5. an empty undo history; the document's path is the file's; a curve header that names
//      another curve's point table is reported.
// A refusal at any step is shown and leaves nothing behind: the file is only ever read.
bool CGalvwinDoc::OpenModelFile(const std::filesystem::path& path) {
  if (!CheckDatabaseFileAccess(path)) return false;
  if (!HasDatabaseHeader(path)) {
    ShowRefusal(path, {IDS_NOT_A_MODEL_FILE, {}});
    return false;
  }
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  m_modelFolder = (ec ? path : absolute).parent_path();
  MainFrame().SetModelFolder(m_modelFolder);

  bool opened = CreateWorkingCopy(path, true);
  if (opened) {
    if (ModelFileRefusal refusal = CheckModelFile(m_workingCopyPath)) {
      refusal.detail = NamingTheUsersFile(std::move(refusal.detail), m_workingCopyPath, path);
      ShowRefusal(path, refusal);
      opened = false;
    }
  }
  opened = opened && OpenDatabase(m_workingCopyPath, false, path);
  SetModifiedFlag(false);
  opened = opened && PrepareOpenedModel(path);
  if (!opened) DiscardWorkingCopy();
  m_pUndoRedo = std::make_unique<CKTRUndoRedo>();
  if (opened) {
    SetPathName(path);
    FanCurves().ReportCurvesNamingOtherTables();
  }
  return opened;
}

bool CGalvwinDoc::PrepareOpenedModel(const std::filesystem::path& path) {
  try {
    m_pDatabase->BeginTrans();
    Fire().CreateSorvaTables();
    UpgradeDatabase();
    if (const ModelFileRefusal refusal = CheckCurrentSchema(*m_pDatabase)) {
      ShowRefusal(path, refusal);
      return false;
    }
    ConvertOldFireResults();
    // The common data of the model's last fire run, which the views' fire input shows.
    if (Fire().GetSorvaCommonMap().empty()) Fire().LoadSorvaCommonData();
    DeriveInAtmosphereFlags();
    LoadRecalcResistances();
    ValidateJunctionCounts();
    if (MainFrame().IsSetDefaultsCommandLine()) {
      if (CJunctionDataSet* junctions = Tables().GetJunctionDataSet())
        junctions->DefaultTemperatures(GetUnits());
      if (CBranchInputDataSet* branches = Tables().GetBranchInputDataSet()) branches->Validate();
    }
    m_pDatabase->CommitTrans();
  } catch (const CDaoException& e) {
    ShowRefusal(path, {IDS_MODEL_NOT_UPGRADED,
                       NamingTheUsersFile(e.GetErrorMessage(), m_workingCopyPath, path)});
    return false;
  }
  return true;
}

void CGalvwinDoc::DiscardWorkingCopy() {
  CloseDatabase();
  m_workingCopyPath.clear();
  m_workingFolder.Remove();
  SetModifiedFlag(false);
}

bool CGalvwinDoc::ImportTextFile(const std::filesystem::path& path, bool siteVariant) {
  return RunImporter(ModelImportKind::kTextModel, path, siteVariant, true);
}

bool CGalvwinDoc::ImportDXF(const std::filesystem::path& path, bool newModel) {
  // A drawing imported into the open model leaves that model as it is after a failure.
  return RunImporter(ModelImportKind::kDxfDrawing, path, newModel, newModel);
}

bool CGalvwinDoc::RunImporter(ModelImportKind kind, const std::filesystem::path& path, bool option,
                              bool discardOnFailure) {
  const ModelImporter& importer = FindModelImporter(kind);
  if (!importer) {
    Host().MessageBox(FormatString1(LoadResString(IDS_IMPORTER_NOT_AVAILABLE), path.string()),
                      MB_OK | MB_ICONEXCLAMATION, IDS_IMPORTER_NOT_AVAILABLE);
    return false;
  }
  const bool imported =
      importer(*this, path, option, [this](int units) { return NewModelForImport(units); });
  if (!imported && discardOnFailure) DiscardWorkingCopy();
  return imported;
}

}  // namespace galv
