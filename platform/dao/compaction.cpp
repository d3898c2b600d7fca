#include "platform/dao/compaction.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

#include "platform/dao/dao_exception.h"
#include "platform/dao/sqlite_statement.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

[[noreturn]] void ThrowFileError(const char* what, const std::filesystem::path& path, int err) {
  std::string text = "The database could not be compacted: ";
  text += what;
  text += " '";
  text += path.string();
  text += "' (";
  text += std::strerror(err);
  text += ").";
  ThrowDaoErrorText(dao_error::kEngineError, text);
}

// A new, empty file beside the target, made with O_EXCL so that nothing else is overwritten.
std::filesystem::path CreateTemporaryBeside(const std::filesystem::path& target) {
  std::random_device random;
  const std::filesystem::path folder = target.parent_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path candidate =
        folder / ("." + target.filename().string() + ".compact-" + FormatInt(::getpid()) + "-" +
                  FormatInt(random() % 1000000));
    int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return candidate;
    }
    if (errno != EEXIST) ThrowFileError("cannot create the temporary file", candidate, errno);
  }
  ThrowFileError("cannot create a temporary file in", folder, EEXIST);
}

void SyncFile(const std::filesystem::path& path, bool directory) {
  int fd = ::open(path.c_str(), (directory ? O_DIRECTORY : 0) | O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (directory) return;  // best effort: not every file system lets a folder be opened
    ThrowFileError("cannot open", path, errno);
  }
  int rc = ::fsync(fd);
  int err = errno;
  ::close(fd);
  if (rc != 0 && !directory) ThrowFileError("cannot write", path, err);
}

class TemporaryFile {
 public:
  explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
  ~TemporaryFile() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const std::filesystem::path& path() const { return path_; }
  void Release() { path_.clear(); }

 private:
  std::filesystem::path path_;
};

}  // namespace

void CompactConnectionInto(sqlite3* db, const std::filesystem::path& source,
                           const std::filesystem::path& target) {
  std::error_code ec;
  if (std::filesystem::equivalent(source, target, ec) || source == target)
    ThrowDaoErrorText(
        dao_error::kInvalidOperation,
        "A database cannot be compacted into its own file '" + target.string() + "'.");
  const std::filesystem::path folder = target.parent_path();
  if (!std::filesystem::is_directory(folder, ec))
    ThrowDaoError(dao_error::kInvalidPath, folder.string());
  if (std::filesystem::is_directory(target, ec))
    ThrowDaoError(dao_error::kCannotOpenFile, target.string());

  TemporaryFile temporary(CreateTemporaryBeside(target));
  {
    SqliteStatement vacuum(db, "VACUUM INTO ?1");
    vacuum.Bind(1, std::string_view(temporary.path().native()));
    vacuum.Run();
  }
  SyncFile(temporary.path(), false);
  if (std::filesystem::exists(target, ec)) {
    std::filesystem::perms perms = std::filesystem::status(target, ec).permissions();
    if (!ec) std::filesystem::permissions(temporary.path(), perms, ec);
  }
  if (::rename(temporary.path().c_str(), target.c_str()) != 0)
    ThrowFileError("cannot replace", target, errno);
  temporary.Release();
  SyncFile(folder, true);
}

}  // namespace galv
