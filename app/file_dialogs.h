#pragma once
// The file dialogs of the shell: the program's open dialog (model files first, then fan-curve
// files, then all files) and the save dialog of a document. The application holds one set; tests
// install their own to answer without a window.
#include <filesystem>
#include <string>

namespace galv {

class IFileDialogs {
 public:
  virtual ~IFileDialogs() = default;
  // On OK sets path to the chosen file (absolute) and answers true.
  virtual bool AskOpenPath(std::filesystem::path& path) = 0;
  // Starts from path (empty for an untitled document), offering files of one kind: filter is
  // its caption ("GalvPC 2009 Files (*.gmd)"), extension its extension with the dot. On OK sets
  // path, with the extension added when the name has none, and answers true.
  virtual bool AskSavePath(std::filesystem::path& path, const std::string& filter,
                           const std::string& extension) = 0;
};

// The dialogs of the window system.
class CWxFileDialogs final : public IFileDialogs {
 public:
  bool AskOpenPath(std::filesystem::path& path) override;
  bool AskSavePath(std::filesystem::path& path, const std::string& filter,
                   const std::string& extension) override;
};

// The name with the extension added when it has none.
std::filesystem::path WithDefaultExtension(std::filesystem::path path,
                                           const std::string& extension);

}  // namespace galv
