#include "app/file_drop_target.h"

#include <filesystem>

#include "app/galvwin_app.h"

namespace galv {

bool CFileDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) {
  for (const wxString& file : files) {
    const std::filesystem::path path(file.utf8_string());
    std::string extension = path.extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    TheApp().OpenDocumentFile(path, extension);
  }
  return true;
}

}  // namespace galv
