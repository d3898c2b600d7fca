// The model document: the working copy and the database connection.
#include "document/galvwin_doc.h"
#include "document/model_file/model_file_messages.h"
#include "document/schema/model_indexes.h"
#include "platform/dao/dao.h"

namespace galv {

namespace {

// The working copy's name inside the document's private folder.
constexpr std::string_view kWorkingCopyName = "~GP-working-copy.gmd";

}  // namespace

bool CGalvwinDoc::CreateWorkingCopy(const std::filesystem::path& sourcePath, bool copySource) {
  m_workingCopyPath = MakeWorkingCopy(m_workingFolder, kWorkingCopyName, sourcePath, copySource,
                                      kModelFileMessages);
  return !m_workingCopyPath.empty();
}

bool CGalvwinDoc::OpenDatabase(const std::filesystem::path& path, bool create,
                               const std::filesystem::path& shownAs) {
  CloseDatabase();
  m_pDatabase = OpenWorkingDatabase(path, create, shownAs);
  if (!m_pDatabase) return false;
  // The user knows the model file, never its working copy: every error of the copy names the
  // file the model was opened from, or the one it was last saved to (none for a new model not
  // yet saved).
  ShowFileInErrorsAs(path, [this, shownAs]() -> std::filesystem::path {
    return GetPathName().empty() ? shownAs : GetPathName();
  });
  // The working copy of a model file (which holds no indexes) gets its look-up indexes here; a
  // copy that cannot take them (shown) still opens: the indexes only make finds faster.
  // Making them reads the indexed tables whole; those pages are let go again, so that the model's
  // commands read the copy itself as they need it and meet whatever damage it has taken since
  // (the exclusive connection would answer them from memory until a save).
  if (!create) {
    CreateModelIndexes(*m_pDatabase);
    m_pDatabase->ForgetReadPages();
  }
  return true;
}

void CGalvwinDoc::CloseDatabase() {
  recordsets_.Clear();
  if (m_pDatabase) {
    ShowFileInErrorsAs(m_pDatabase->GetName(), nullptr);
    m_pDatabase->Close();
  }
  m_pDatabase.reset();
  // Closing rolled back an open transaction: the open batch levels no longer hold one.
  m_changeSet.ForgetTransactions();
}

}  // namespace galv
