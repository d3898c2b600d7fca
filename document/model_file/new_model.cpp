// The model document: a new model, and the compaction tool hidden behind File New.
#include <system_error>

#include "document/document_strings.h"
#include "platform/text/format_string.h"
#include "document/fire_area.h"
#include "document/galvwin_doc.h"
#include "document/main_frame_services.h"
#include "document/model_file/model_file_strings.h"
#include "document/model_tables.h"
#include "document/schema/later_columns.h"
#include "document/schema/model_tables.h"
#include "document/select_units_dialog_data.h"
#include "modeldb/branch_code_set.h"
#include "modeldb/color_ranges_set.h"
#include "modeldb/group_data_set.h"
#include "modeldb/model_info_set.h"
#include "platform/dao/dao.h"
#include "platform/host/dialogs.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/dao/fault_reports.h"

namespace galv {

namespace {

constexpr const char* kCompactQuestion =
    "This is the Compact Database function. The database must be closed and NOT in use. Select "
    "the gmd file to be compacted.\n\nDo you wish to continue?";

// The folder a new model's fire files go to until it is saved: the current folder.
std::filesystem::path CurrentFolder() {
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::current_path(ec);
  return ec ? std::filesystem::path() : folder;
}

}  // namespace

bool CGalvwinDoc::OnNewDocument() {
  const ModifierKeys keys = Host().GetModifierKeys();
  if (keys.shift && keys.ctrl) return RunCompactionTool();
  // The new model stores no setting of its own: "SetInAtmosphere" and "RecalcResistances" are
  // the open road's, written when the saved model is first opened. The recalculation is on, as
  // an opened model without the setting has it.
  return CreateNewModel(kAskForUnits);
}

bool CGalvwinDoc::NewModelForImport(int units, NewTables tables) {
  return CreateNewModel(units, tables);
}

bool CGalvwinDoc::RunCompactionTool() {
  if (AfxMessageBox(kCompactQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
  std::filesystem::path chosen;
  std::string fileName;
  if (!MainFrame().PromptForOpenFile(chosen, fileName)) {
    AfxMessageBox("Select file cancelled", MB_OK);
    return false;
  }
  // The chosen file itself is not changed: the compacted copy goes beside it.
  std::filesystem::path compacted = chosen;
  compacted += ".tmp";
  try {
    CDaoWorkspace::CompactDatabase(chosen, compacted, dbLangGeneral, 0);
  } catch (const CDaoException& e) {
    ReportDatabaseFault(
        FormatString2(LoadResString(IDS_COMPACT_FAILED), chosen.string(), e.GetErrorMessage()),
        IDS_COMPACT_FAILED);
    return false;
  }
  AfxMessageBox("Compacted file name = " + compacted.string(), MB_OK | MB_ICONINFORMATION);
  return false;
}

// The steps of a new model:
//   1. a new, empty working copy, opened exclusively;
//   2. the tables, each with its current columns (or, with kFirstThenUpgraded, as first
//      defined), with the ModelInfo row (every column at its default);
//   3. the units: given, or asked (a cancelled question leaves imperial; with the document's
//      skip-units flag the default stays for the importer to set);
//   4. the default branch codes, group and colour ranges, the remaining fire tables (whose
//      parameters record takes the defaults of those units), the template table (current
//      columns; with kFirstThenUpgraded the upgrade makes it), and the upgrade, which adds the
//      later columns still missing (the fan curves', whose defaults depend on the units) and
//      the transit-time tables;
//   5. an empty undo history; the main frame's model folder is the current folder.
// One transaction; on any failure (shown) the working copy and its folder are removed.
bool CGalvwinDoc::CreateNewModel(int units, NewTables tables) {
  const bool current = tables == NewTables::kCurrent;
  ClearPathName();
  SetModifiedFlag(false);
  bool ready = CreateWorkingCopy({}, false) && OpenDatabase(m_workingCopyPath, true);
  if (ready) {
    try {
      m_pDatabase->BeginTrans();
      ready = current ? CreateCurrentModelTables(*m_pDatabase) : CreateModelTables(*m_pDatabase);
      CModelInfoSet* info = ready ? Tables().GetModelInfoSet() : nullptr;
      ready = info != nullptr;
      if (ready) {
        SetModifiedFlag(true);
        info->AddNew();
        info->Update();
        info->MoveFirst();
        if (units != kAskForUnits) {
          info->SetUnits(units);
        } else if (!m_nSkipUnitsDialog) {
          SelectUnitsDialogData choice;
          choice.units = 0;
          DoModalDialog(IDD_SELECT_UNITS, choice);
          info->SetUnits(choice.units);
        }
        CBranchCodeSet* codes = Tables().GetBranchCodeSet();
        CGroupDataSet* groups = Tables().GetGroupDataSet();
        CColorRangesSet* ranges = Tables().GetColorRangesSet();
        ready = codes != nullptr && groups != nullptr && ranges != nullptr;
        if (ready) {
          codes->CreateDefaultCodes();
          groups->AddDefaultGroup();
          ranges->WriteDefaultRanges();
          Fire().CreateSorvaTables();
          if (current) CreateCurrentBranchTemplateDataTable(*m_pDatabase);
          UpgradeDatabase();
        }
      }
      if (ready) m_pDatabase->CommitTrans();
    } catch (const CDaoException& e) {
      ReportDatabaseFault(e);
      ready = false;
    }
  }
  if (!ready) DiscardWorkingCopy();
  m_pUndoRedo = std::make_unique<CKTRUndoRedo>();
  MainFrame().SetModelFolder(CurrentFolder());
  return ready;
}

}  // namespace galv
