// The model document: the working copy and the database connection.
#include <system_error>

#include "document/document_strings.h"
#include "document/format_string.h"
#include "document/galvwin_doc.h"
#include "document/schema/model_indexes.h"
#include "platform/dao/dao.h"
#include "platform/dao/database_copy.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"

namespace galv {

namespace {

// The working copy's name inside the document's private folder.
constexpr const char* kWorkingCopyName = "~GP-working-copy.gmd";

void ReportWorkingCopyFailure(const std::string& reason) {
  Host().MessageBox(FormatString1(LoadResString(IDS_WORKING_COPY_FAILED), reason), MB_OK,
                    IDS_WORKING_COPY_FAILED);
}

}  // namespace

bool CGalvwinDoc::CreateWorkingCopy(const std::filesystem::path& sourcePath, bool copySource) {
  m_workingCopyPath.clear();
  std::string reason;
  if (!m_workingFolder.Create(reason)) {
    ReportWorkingCopyFailure(reason);
    return false;
  }
  const std::filesystem::path copy = m_workingFolder.Path() / kWorkingCopyName;
  if (copySource) {
    // Through SQLite: rows still in the model's write-ahead log come along.
    std::string error;
    std::error_code ec;
    if (CopyDatabaseFile(sourcePath, copy, error)) {
      // The copy is the program's scratch file, whatever the rights of the model file.
      std::filesystem::permissions(
          copy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
          std::filesystem::perm_options::replace, ec);
      if (ec) error = ec.message();
    }
    if (!error.empty()) {
      m_workingFolder.Remove();
      ReportWorkingCopyFailure(sourcePath.string() + ": " + error + ".");
      return false;
    }
  }
  m_workingCopyPath = copy;
  return true;
}

bool CGalvwinDoc::OpenDatabase(const std::filesystem::path& path, bool create) {
  CloseDatabase();
  auto database = std::make_unique<CDaoDatabase>();
  try {
    if (create)
      database->Create(path, dbLangGeneral, 0);
    else
      database->Open(path, true, false, "");
  } catch (const CDaoException& e) {
    AfxMessageBox(e.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  m_pDatabase = std::move(database);
  // Files written before the look-up indexes existed get them here; a file that cannot take
  // them (shown) still opens: the indexes only make finds faster.
  if (!create) {
    CreateModelIndexes(*m_pDatabase);
    ReportCurvesNamingOtherTables();
  }
  return true;
}

void CGalvwinDoc::CloseDatabase() {
  m_recordsets.clear();
  if (m_pDatabase) m_pDatabase->Close();
  m_pDatabase.reset();
  // Closing rolled back an open transaction: the open batch levels no longer hold one.
  for (BatchLevel& level : m_batchLevels) level.transaction = false;
}

}  // namespace galv
