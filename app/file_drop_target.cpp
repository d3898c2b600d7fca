#include "app/file_drop_target.h"

#include <filesystem>
#include <string>
#include <vector>

#include "app/galvwin_app.h"
#include "app/main_frame.h"
#include "platform/dao/fault_reports.h"
#include "windowkit/child_frame.h"
#include "windowkit/shell_view.h"

namespace galv {

namespace {

// The files dropped, opened as the user's action: what was typed into the window in front is
// stored first, as before any command (a value refused stops the opening, the window saying why
// with the focus on it; one the model cannot write is said not stored, once), and then each file
// opens, its messages after that notice.
void OpenDroppedFiles(const std::vector<std::filesystem::path>& paths) {
  FaultReportAction action;
  CMainFrame* main = TheApp().GetMainFrame();
  auto* active = main != nullptr ? dynamic_cast<CChildFrame*>(main->GetActiveChild()) : nullptr;
  if (active != nullptr && active->GetDocument() != nullptr && active->GetView() != nullptr) {
    bool stored = true;
    RunUserAction([&] { stored = active->StoreTypedEdits(); });
    if (!stored) return;
  }
  for (const std::filesystem::path& path : paths) {
    std::string extension = path.extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    TheApp().OpenDocumentFile(path, extension);
  }
}

}  // namespace

bool CFileDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) {
  std::vector<std::filesystem::path> paths;
  for (const wxString& file : files) paths.emplace_back(file.utf8_string());
  // The drop is answered at once; the files open once the window system is done with it, so
  // that the messages of the store and of the opening come one after the other, each in the
  // program's own loop, never inside the drop.
  TheApp().CallAfter([paths] { OpenDroppedFiles(paths); });
  return true;
}

}  // namespace galv
