#pragma once
// The program's settings file: a wxFileConfig that keeps what others write into the file while
// the program runs (the user adding the fire kernel's folder by hand, a second copy of the
// program). The file is written only when the program changed something, and then read again
// first: every entry the program did not write, remove or rename since the file was last written
// takes the file's value (or goes, when the file no longer has it); the program's own changes
// are written over it.
//
// Tests: tests/ui/settings_file_test.cpp.
#include <filesystem>
#include <set>

#include <wx/fileconf.h>

namespace galv {

class SettingsFile : public wxFileConfig {
 public:
  // The settings of appName in file (read when it exists).
  SettingsFile(const wxString& appName, const std::filesystem::path& file);
  // Writes what the program changed, as Flush does.
  ~SettingsFile() override;

  // Merges the file as it is now with the program's changes and writes the result; nothing when
  // the program changed nothing since the last write.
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
  // The absolute name ("/Group/name") of a key given absolute or relative to the current path.
  wxString FullKey(const wxString& key) const;
  // Whether the program changed the entry since the last write (or a group holding it whole).
  bool Changed(const wxString& fullKey) const;
  // Takes the file's entries that the program did not change into the settings held.
  void MergeTheFile();

  std::filesystem::path file_;
  // The entries the program wrote or removed, and the groups it removed or renamed whole.
  std::set<wxString> changedEntries_;
  std::set<wxString> changedGroups_;
};

}  // namespace galv
