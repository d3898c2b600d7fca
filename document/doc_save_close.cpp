// The model document: save, save as, and closing a model.
#include "document/document_strings.h"
#include "document/format_string.h"
#include "document/galvwin_doc.h"
#include "document/main_frame_services.h"
#include "platform/dao/dao.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"

namespace galv {

bool CGalvwinDoc::OnSaveDocument(const std::filesystem::path& path) {
  // A batch's changes are not whole until its end; the working copy is saved between batches.
  if (m_nBatchDepth > 0 || !m_pDatabase || !m_pDatabase->IsOpen() || path.empty()) return false;
  CWaitCursor wait;
  UpdateAllViews(nullptr, HINT_DATABASE_CLOSING, nullptr);
  // The recordsets go and come back as after a reopening; the connection itself stays open, so
  // that the model is saved from it and stays open whatever happens to the save or to the
  // working copy's file (which a cleaner of the temporary folder may have removed).
  m_recordsets.clear();
  std::string failure;
  try {
    // A new, compacted file beside the target replaces it only once it is complete.
    m_pDatabase->CompactInto(path);
  } catch (const CDaoException& e) {
    failure = e.GetErrorMessage();
  }
  if (failure.empty())
    SetModifiedFlag(false);
  else
    Host().MessageBox(FormatString2(LoadResString(IDS_SAVE_FAILED), path.string(), failure),
                      MB_OK | MB_ICONEXCLAMATION, IDS_SAVE_FAILED);
  UpdateAllViews(nullptr, HINT_DATABASE_REOPENED, nullptr);
  return failure.empty();
}

bool CGalvwinDoc::DoSave(std::filesystem::path target) {
  if (target.empty() && !MainFrame().PromptForSaveFile(target)) return false;
  if (target.empty() || !OnSaveDocument(target)) return false;
  SetPathName(target);
  return true;
}

bool CGalvwinDoc::OnFileSave() {
  const bool saved = DoSave(GetPathName());
  UpdateAllViews(nullptr, HINT_CHANGES, nullptr);
  return saved;
}

bool CGalvwinDoc::OnFileSaveAs() {
  std::filesystem::path target = GetPathName();
  const bool saved = MainFrame().PromptForSaveFile(target) && DoSave(target);
  UpdateAllViews(nullptr, HINT_CHANGES, nullptr);
  return saved;
}

bool CGalvwinDoc::SaveModified() {
  if (!IsModified()) return true;
  const std::string name = GetTitle().empty() ? GetPathName().filename().string() : GetTitle();
  const int answer =
      Host().MessageBox(FormatString1(LoadResString(IDS_SAVE_CHANGES_QUESTION), name),
                        MB_YESNOCANCEL | MB_ICONQUESTION, IDS_SAVE_CHANGES_QUESTION);
  if (answer == IDCANCEL) return false;
  if (answer == IDNO) return true;
  return DoSave(GetPathName());
}

bool CGalvwinDoc::OnFileClose() {
  if (!SaveModified()) return false;
  OnCloseDocument();
  return true;
}

void CGalvwinDoc::OnCloseDocument() {
  MainFrame().SwitchToolbar(IDR_MAINFRAME, false);
  SetModifiedFlag(false);
}

}  // namespace galv
