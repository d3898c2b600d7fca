#pragma once
// A private folder in the system's temporary folder (mode 0700, a unique name that carries the
// owning process's id: "galvwin-<pid>-XXXXXX"), removed with everything in it when the object
// ends. The model document keeps its working copy in one. A process that is killed cannot remove
// its folders; the next start of the program removes those whose process is gone.
//
// Tests: tests/document/doc_working_copy_test.cpp.
#include <filesystem>
#include <string>

namespace galv {

class WorkingFolder {
 public:
  WorkingFolder() = default;
  ~WorkingFolder() { Remove(); }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  // Creates a new folder (removing the one held before); false with the reason in error.
  bool Create(std::string& error);
  // Removes the folder and its contents; nothing when there is none.
  void Remove();

  bool Exists() const { return !path_.empty(); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Removes, from the system's temporary folder, the working folders of this program that belong
// to this user and whose process is no longer running (left by a run that was killed). Folders
// of running processes, of other users and of other programs are left alone. Answers how many
// were removed. The program calls it once at start-up.
int RemoveStaleWorkingFolders();

}  // namespace galv
