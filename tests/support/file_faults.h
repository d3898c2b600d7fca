#pragma once
// Faults of the file system for the tests of saving and opening: a file or folder that may not
// be written, and a disk that is full.
#include <sys/resource.h>

#include <filesystem>
#include <optional>

namespace galv::test {

// A file or folder that may not be written while the object lives (in a folder no file may be
// created, renamed or removed): its write permissions taken away, and for a process that
// ignores permissions (root) the file system's immutable flag set.
class ReadOnlyPath {
 public:
  explicit ReadOnlyPath(const std::filesystem::path& path);
  ~ReadOnlyPath();
  ReadOnlyPath(const ReadOnlyPath&) = delete;
  ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;

  // Whether the path really is read-only for this process.
  bool Active() const { return active_; }

 private:
  bool SetImmutable(bool on);

  std::filesystem::path path_;
  std::filesystem::perms before_;
  bool immutable_ = false;
  bool active_ = false;
};

// Files may not grow beyond `bytes` while the object lives: a write that would extend one fails
// as on a full disk (the process ignores SIGXFSZ from its start, as the program does).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
};

// The faults a window test puts a model's working copy under: the working copy made immutable,
// and a file-size limit of nothing on the process (as a full disk).
enum class WorkingCopyFault { kImmutable, kFileSizeLimit };

// One of them for the extent of a scope.
class WorkingCopyFaultOn {
 public:
  WorkingCopyFaultOn(WorkingCopyFault fault, const std::filesystem::path& workingCopy);
  // Whether writes of the working copy really fail (a process that ignores permissions needs the
  // file system's immutable flag).
  bool Active() const { return !readOnly_ || readOnly_->Active(); }

 private:
  std::optional<FileSizeLimit> limit_;
  std::optional<ReadOnlyPath> readOnly_;
};

}  // namespace galv::test
