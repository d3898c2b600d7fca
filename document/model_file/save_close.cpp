// The model document: save, save as, and closing a model.
#include <utility>

#include "document/galvwin_doc.h"
#include "document/main_frame_services.h"
#include "document/model_file/model_file_messages.h"

namespace galv {

bool CGalvwinDoc::OnSaveDocument(const std::filesystem::path& path) {
  // A batch's changes are not whole until its end; the working copy is saved between batches.
  if (m_changeSet.BatchDepth() > 0 || !m_pDatabase || !m_pDatabase->IsOpen() || path.empty())
    return false;
  // A printer item still pending is recorded first: the file holds what the open would have
  // stored.
  RecordGridPrinter();
  // The model's file holds its tables alone: the indexes the working copy keeps for its
  // look-ups stay behind.
  return SaveWorkingCopy(
      *this, *m_pDatabase, path, kModelFileMessages, [this] { recordsets_.Clear(); },
      CompactCopy::kWithoutIndexes);
}

bool CGalvwinDoc::DoSave(std::filesystem::path target) {
  return SaveDocumentTo(*this, std::move(target),
                        [this](const std::filesystem::path& path) { return OnSaveDocument(path); });
}

bool CGalvwinDoc::OnFileSave() {
  return RunSaveCommand(*this, false,
                        [this](const std::filesystem::path& path) { return OnSaveDocument(path); });
}

bool CGalvwinDoc::OnFileSaveAs() {
  return RunSaveCommand(*this, true,
                        [this](const std::filesystem::path& path) { return OnSaveDocument(path); });
}

bool CGalvwinDoc::SaveModified() {
  return AskToSaveModified(*this, kModelFileMessages, [this] { return DoSave(GetPathName()); });
}

void CGalvwinDoc::OnCloseDocument() {
  MainFrame().SwitchToolbar(IDR_MAINFRAME, false);
  SetModifiedFlag(false);
}

}  // namespace galv
