#pragma once
// The file dialogs of the shell: the program's open dialog (model files first, then fan-curve
// files, then all files), the save dialog of a document, and the pickers that commands and
// dialogs open for a file of their own. The application holds one set; tests install their own
// to answer without a window.
#include <filesystem>
#include <string>

namespace galv {

// A picker's question: the window's title, its kinds of file in the window system's form
// ("Fan Files (*.fdb)|*.fdb|All Files (*.*)|*"), the extension (with its dot) a name without one
// gets, and whether a file is chosen to save into (it may be new: the user is asked before it is
// made) or to read (it must exist). With confirmReplace a file saved into is written anew: a new
// one is made without a question and the user is asked before one that exists is replaced.
struct FilePrompt {
  std::string title;
  std::string filter;
  std::string extension;
  bool save = false;
  bool confirmReplace = false;
};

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
  // On OK sets path to the file chosen (absolute) and answers true.
  virtual bool AskFilePath(const FilePrompt& prompt, std::filesystem::path& path) = 0;
  // Whether the open dialog has added the file it answered with to the desktop's list of
  // recently used files itself (the window system's does).
  virtual bool AddsOpenedFileToRecentFiles() const { return false; }
};

// The dialogs of the window system.
class CWxFileDialogs final : public IFileDialogs {
 public:
  bool AskOpenPath(std::filesystem::path& path) override;
  bool AskSavePath(std::filesystem::path& path, const std::string& filter,
                   const std::string& extension) override;
  bool AskFilePath(const FilePrompt& prompt, std::filesystem::path& path) override;
  // The toolkit's open dialog adds each file it answers with to the desktop's list.
  bool AddsOpenedFileToRecentFiles() const override { return true; }
};

// The name with the extension added when it has none.
std::filesystem::path WithDefaultExtension(std::filesystem::path path,
                                           const std::string& extension);

}  // namespace galv
