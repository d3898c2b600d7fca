#pragma once
// A private folder in the system's temporary folder (mode 0700, unique name), removed with
// everything in it when the object ends. The model document keeps its working copy in one.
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

}  // namespace galv
