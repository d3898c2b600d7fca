#include "platform/fs/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>
#include <system_error>

namespace galv {

namespace {

// The new file's name: short whatever the target's, and naming the process that wrote it.
constexpr std::string_view kTemporaryPrefix = ".galvwin-write-";

// A new file beside target, made with O_EXCL so that nothing else is overwritten; its
// descriptor, or -1 with errno set.
int CreateBeside(const std::filesystem::path& target, std::filesystem::path& created) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    created = target.parent_path() / (std::string(kTemporaryPrefix) + std::to_string(::getpid()) +
                                      "-" + std::to_string(random() % 1000000));
    const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

int WriteAllOrError(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// The new file's content, permissions and place on the disk; 0 or the error.
int Fill(int fd, const std::filesystem::path& target, std::string_view bytes) {
  if (const int error = WriteAllOrError(fd, bytes)) return error;
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0 && ::fchmod(fd, st.st_mode & 07777) != 0) return errno;
  if (::fsync(fd) != 0) return errno;
  return 0;
}

void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // best effort: not every file system lets a folder be opened
  ::fsync(fd);
  ::close(fd);
}

// As many symbolic links as the system follows in one name.
constexpr int kMostLinks = 40;

// The file the name leads to through its symbolic links, so that a link stays a link: also a
// link to a file that is not there yet, which writing through the link makes. False (errno
// ELOOP) for links that lead round in a circle or on too long.
bool FileBehindLinks(const std::filesystem::path& requested, std::filesystem::path& target) {
  std::error_code ec;
  target = requested;
  for (int links = 0; std::filesystem::is_symlink(target, ec); ++links) {
    if (links == kMostLinks) {
      errno = ELOOP;
      return false;
    }
    const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
    if (ec) break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(target, ec);
  if (!ec) target = resolved;
  return true;
}

}  // namespace

int ReplaceFileContents(const std::filesystem::path& requested, std::string_view bytes) {
  std::filesystem::path target;
  if (!FileBehindLinks(requested, target)) return errno;
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return EISDIR;
    // Opening it for writing would be refused; the rename would not.
    if (::access(target.c_str(), W_OK) != 0) return errno;
  }

  std::filesystem::path temporary;
  const int fd = CreateBeside(target, temporary);
  if (fd < 0) return errno;
  int error = Fill(fd, target, bytes);
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return error;
  }
  SyncFolder(target.parent_path());
  return 0;
}

int OpenForWriting(const std::filesystem::path& requested) {
  std::filesystem::path target;
  if (!FileBehindLinks(requested, target)) return errno;
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return EISDIR;
  const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

}  // namespace galv
