#include "platform/fs/safe_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace galv {

namespace {

bool Fail(const std::filesystem::path& path, int error, std::string& text) {
  text = path.string() + ": " + std::system_category().message(error);
  return false;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

namespace {

// The steps of a replacement; body writes the new file's bytes to fd and answers false with the
// reason in error when it could not.
template <class Body>
bool ReplaceWith(const std::filesystem::path& path, std::string& error, Body&& body) {
  // 1. A new file beside the target under a name of its own, created exclusively (mkostemp).
  std::string temporary = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX"));
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return Fail(path.parent_path(), errno, error);
  // mkostemp makes it private; the file gets the permissions a newly created file has.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  // 2. The bytes, on disk before the name changes.
  if (!body(fd) || ::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    return error.empty() ? Fail(path, err, error) : false;
  }
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(temporary.c_str());
    return Fail(path, err, error);
  }
  // 3. The new file takes the name (whatever had it, a link included, is replaced).
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temporary.c_str());
    return Fail(path, err, error);
  }
  return true;
}

}  // namespace

bool ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes,
                         std::string& error) {
  error.clear();
  return ReplaceWith(path, error, [&](int fd) { return WriteAll(fd, bytes); });
}

bool ReplaceFileFromPieces(const std::filesystem::path& path,
                           const std::function<int(std::string& piece, std::string& error)>& next,
                           std::string& error) {
  error.clear();
  return ReplaceWith(path, error, [&](int fd) {
    std::string piece;
    for (;;) {
      piece.clear();
      const int more = next(piece, error);
      if (more < 0) return false;
      if (more == 0) return true;
      if (!WriteAll(fd, piece)) return false;
    }
  });
}

bool ReadFileNoFollow(const std::filesystem::path& path, std::string& bytes, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Fail(path, errno, error);
  bytes.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return Fail(path, err, error);
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return true;
}

bool RemoveFileIfPresent(const std::filesystem::path& path, std::string& error) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  return Fail(path, errno, error);
}

}  // namespace galv
