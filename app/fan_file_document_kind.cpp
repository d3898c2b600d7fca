#include "app/fan_file_document_kind.h"

#include <wx/event.h>
#include <wx/window.h>

#include "windowkit/file_dialogs.h"
#include "app/galvwin_app.h"
#include "windowkit/wx_ids.h"
#include "platform/resources/command_ids.h"

namespace galv {

bool CFanFileDocumentKind::BrowseFanDatabase(std::filesystem::path& path) {
  // The older databases carry the ending of today's fan-curve files.
  const FilePrompt prompt{"Specify Fan Database File", "Fan Files (*.fdb)|*.fdb", ".fdb", false};
  return TheApp().PromptForFile(prompt, path);
}

bool CFanFileDocumentKind::OnImportFanDatabase(CFanfileDoc& doc) {
  wxWindow* focus = wxWindow::FindFocus();
  std::filesystem::path path;
  // A file that cannot be read is refused by the import, naming it.
  if (!BrowseFanDatabase(path) || !doc.ImportFanDatabase(path)) return false;
  if (focus) focus->SetFocus();
  return true;
}

bool CFanFileDocumentKind::OnCommand(CDocumentBase& document, int command) {
  if (command != WxId(ID_IMPORT_FAN_DATABASE)) return false;
  OnImportFanDatabase(Of(document));
  return true;
}

bool CFanFileDocumentKind::OnUpdateCommand(CDocumentBase&, wxUpdateUIEvent& event) {
  if (event.GetId() != WxId(ID_IMPORT_FAN_DATABASE)) return false;
  event.Enable(true);
  return true;
}

}  // namespace galv
