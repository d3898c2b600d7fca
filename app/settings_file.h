#pragma once
// The program's settings file: a wxFileConfig that keeps what others write into the file while
// the program runs (the user adding the fire kernel's folder by hand, a second copy of the
// program). The file is written only when the program changed something, and then read again
// first: every entry the program did not write, remove or rename since the file was last written
// takes the file's value (or goes, when the file no longer has it); the program's own changes
// are written over it.
//
// The file is read, at the start and before each write, as every file the user may name is: only
// when it is a regular file of at most kMaxSettingsFileBytes (platform/fs/regular_file.h). A FIFO,
// a device or a folder at its name is never waited on nor written over, and neither is a file
// larger than any settings file: the settings held stand and the file is left as it is, with the
// reason in ReadError() or WriteError() for the program to show; nor are settings written that
// would make the file larger than that. A symbolic link at the name (a folder of dotfiles) stays
// one: the file it leads to is read and written (made, when the link leads to no file yet), by a
// new file beside that file renamed over it (platform/fs/replace_file.h).
//
// Tests: tests/ui/settings_file_test.cpp.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include <wx/fileconf.h>

namespace galv {

// No settings file comes near this; a larger one is not the program's.
inline constexpr std::uintmax_t kMaxSettingsFileBytes = std::uintmax_t{4} << 20;

class SettingsFile : public wxFileConfig {
 public:
  // The settings of appName in file (read when it exists).
  SettingsFile(const wxString& appName, const std::filesystem::path& file);
  // Writes what the program changed, as Flush does.
  ~SettingsFile() override;

  const std::filesystem::path& File() const { return file_; }
  // Why the file was not read at the start: empty when it was read or when there was none.
  const std::string& ReadError() const { return readError_; }
  // Why the last Flush wrote nothing: empty after a Flush that succeeded.
  const std::string& WriteError() const { return writeError_; }

  // Merges the file as it is now with the program's changes and writes the result; nothing when
  // the program changed nothing since the last write. False, with WriteError() set, when the
  // file could not be read or written: it is then left as it was, and the changes are kept for
  // the next Flush.
  bool Flush(bool currentOnly = false) override;

  bool RenameEntry(const wxString& oldName, const wxString& newName) override;
  bool RenameGroup(const wxString& oldName, const wxString& newName) override;
  bool DeleteEntry(const wxString& key, bool groupIfEmptyAlso = true) override;
  bool DeleteGroup(const wxString& key) override;
  bool DeleteAll() override;

 protected:
  bool DoWriteString(const wxString& key, const wxString& value) override;
  bool DoWriteLong(const wxString& key, long value) override;
  bool DoWriteBinary(const wxString& key, const wxMemoryBuffer& buffer) override;

 private:
  // The file's bytes as read at the start, and why they were not.
  struct FileText {
    std::string bytes;
    std::string error;
  };
  SettingsFile(const wxString& appName, const std::filesystem::path& file, const FileText& text);

  // The absolute name ("/Group/name") of a key given absolute or relative to the current path.
  wxString FullKey(const wxString& key) const;
  // Whether the program changed the entry since the last write (or a group holding it whole).
  bool Changed(const wxString& fullKey) const;
  // Takes the file's entries (bytes, as the file holds them now) that the program did not
  // change into the settings held.
  void MergeTheFile(const std::string& bytes);

  std::filesystem::path file_;
  std::string readError_;
  std::string writeError_;
  // The entries the program wrote or removed, and the groups it removed or renamed whole.
  std::set<wxString> changedEntries_;
  std::set<wxString> changedGroups_;
};

}  // namespace galv
