/*
 * Imposes file system faults for the lifetime of an object: constructors save the earlier state
 * and apply the fault, destructors put that state back. WorkingCopyFaultOn holds exactly one of
 * the other two, chosen by its argument.
 */
#include "tests/support/file_faults.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace galv::test {

ReadOnlyPath::ReadOnlyPath(const std::filesystem::path& path)
    : path_(path), before_(std::filesystem::status(path).permissions()) {
  std::filesystem::permissions(path_,
                               std::filesystem::perms::owner_write |
                                   std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  // Root ignores permission bits, so for it only the immutable flag counts, and Active depends on
  // whether setting it worked.
  if (geteuid() == 0) immutable_ = SetImmutable(true);
  active_ = geteuid() != 0 || immutable_;
}

ReadOnlyPath::~ReadOnlyPath() {
  // The flag must go first, since an immutable file refuses a change of permissions.
  if (immutable_) SetImmutable(false);
  std::filesystem::permissions(path_, before_, std::filesystem::perm_options::replace);
}

bool ReadOnlyPath::SetImmutable(bool on) {
  int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (ok) {
    // Changes one bit of the flags just read, so the file's others survive.
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return ok;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  ::getrlimit(RLIMIT_FSIZE, &previous_);
  rlimit limit = previous_;
  // Only the soft limit is lowered; with the hard limit untouched, an unprivileged process can
  // raise it again.
  limit.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &previous_); }

WorkingCopyFaultOn::WorkingCopyFaultOn(WorkingCopyFault fault,
                                       const std::filesystem::path& workingCopy) {
  if (fault == WorkingCopyFault::kFileSizeLimit)
    limit_.emplace(0);
  else
    readOnly_.emplace(workingCopy);
}

}  // namespace galv::test
