#include "platform/dao/compaction.h"

#include <dirent.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "platform/dao/dao_exception.h"
#include "platform/dao/held_file_reader.h"
#include "platform/dao/sqlite_error.h"
#include "platform/dao/sql_names.h"
#include "platform/dao/sqlite_statement.h"
#include "platform/fs/owner_process.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// The temporary file of a save is named ".galvwin-save-<pid>-<number>" in the target's folder:
// short whatever the target's name (a name may take all of a folder entry's 255 bytes), and
// naming the process that made it, so that one left by a save that was killed can be removed.
constexpr std::string_view kTemporaryPrefix = ".galvwin-save-";
// The files SQLite may make beside a database it writes.
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};
// Symbolic links followed at most, as the system does.
constexpr int kMaxLinks = 40;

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

// Removes a file and the files SQLite may have left beside it.
void RemoveWithCompanions(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  for (const char* suffix : kCompanionSuffixes)
    std::filesystem::remove(path.string() + suffix, ignored);
}

// Removes from the folder the temporary files (and their companions) of saves whose process is
// gone: a save that was killed has no chance to remove its own.
void RemoveStaleTemporaries(const std::filesystem::path& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::filesystem::path> stale;
  while (const dirent* entry = ::readdir(dir)) {
    const pid_t owner = OwnerProcessOfName(entry->d_name, kTemporaryPrefix);
    if (owner > 0 && ProcessHasEnded(owner)) stale.push_back(folder / entry->d_name);
  }
  ::closedir(dir);
  for (const std::filesystem::path& path : stale) RemoveWithCompanions(path);
}

// A new, empty file beside the target, made with O_EXCL so that nothing else is overwritten.
std::filesystem::path CreateTemporaryBeside(const std::filesystem::path& target) {
  std::random_device random;
  const std::filesystem::path folder = target.parent_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path candidate =
        folder / (std::string(kTemporaryPrefix) + FormatInt(::getpid()) + "-" +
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
    if (!path_.empty()) RemoveWithCompanions(path_);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const std::filesystem::path& path() const { return path_; }
  void Release() { path_.clear(); }

 private:
  std::filesystem::path path_;
};

// The file a save writes: the target itself, or the file its symbolic links lead to, so that a
// link stays a link and its file gets the model. A link that leads nowhere yet is written
// where it points.
std::filesystem::path FileBehindLinks(std::filesystem::path target) {
  for (int links = 0;; ++links) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, ec))) return target;
    if (links == kMaxLinks) ThrowFileError("cannot follow the links of", target, ELOOP);
    const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
    if (ec) ThrowFileError("cannot read the link", target, ec.value());
    target = (next.is_absolute() ? next : target.parent_path() / next).lexically_normal();
  }
}

// Refuses to replace a file that is read-only (no write permission for anyone, or none for this
// process): renaming over it would succeed in a writable folder, as the user did not intend.
void RequireReplaceable(const std::filesystem::path& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) return;  // a new file
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0)
    ThrowDaoErrorText(dao_error::kReadOnly,
                      "The file '" + target.string() + "' is read-only: it was not replaced.");
}

// The engine's failure to write `target` through `db`, with the system's reason when it has
// one: a disk I/O error of a write past the process's file-size limit says so.
[[noreturn]] void ThrowWriteFailure(sqlite3* db, const CDaoException& e,
                                    const std::filesystem::path& target) {
  const int err = sqlite3_system_errno(db);
  if ((e.m_nSqliteCode & 0xff) != SQLITE_IOERR || err == 0) throw e;
  ThrowDaoErrorText(
      dao_error::kEngineError,
      "The file '" + target.string() + "' could not be written (" + SystemErrorReason(err) + ").",
      e.m_nSqliteCode);
}

// VACUUM INTO a new, empty file through the connection db; the engine's failure, with the
// system's reason, names the file the user chose (shownAs).
void VacuumInto(sqlite3* db, const std::filesystem::path& file,
                const std::filesystem::path& shownAs) {
  try {
    SqliteStatement vacuum(db, "VACUUM INTO ?1");
    vacuum.Bind(1, std::string_view(file.native()));
    vacuum.Run();
  } catch (const CDaoException& e) {
    ThrowWriteFailure(db, e, shownAs);
  }
}

// Whether the connection reads its database (one whose write failed reads nothing while it cannot
// write its rollback back to the file).
bool AnswersReads(sqlite3* db) {
  return sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) ==
         SQLITE_OK;
}

// Compacts the database that `db` holds, as last committed to its file, into `file` through a
// read-only connection of its own that reads the file `db` opened (never what now stands at its
// path, `source`): `db` answers no read, and writes nothing while this one reads. A file that does
// not hold together (its pages, or an index against its table) is refused, not copied.
void CompactHeldFileInto(sqlite3* db, const std::filesystem::path& source,
                         const std::filesystem::path& file, const std::filesystem::path& shownAs) {
  HeldFileReader reader(db, source.string());
  {
    SqliteStatement check(reader.Connection(), "PRAGMA integrity_check(1)");
    if (!check.Step() || check.ColumnText(0) != "ok")
      ThrowDaoErrorText(dao_error::kCorruptDatabase,
                        "The database '" + source.string() +
                            "' as last committed is damaged: nothing was copied from it.");
  }
  VacuumInto(reader.Connection(), file, shownAs);
}
// Refuses a compacted copy that is not a whole database of the source's: one with no tables
// (what an empty database compacts to), or whose size is not the pages its header counts (a copy
// cut short). It would otherwise take the place of the user's file.
void RequireWholeCopy(const std::filesystem::path& copy, const std::filesystem::path& shownAs) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(copy, ec);
  sqlite3* db = nullptr;
  const bool opened =
      !ec && size > 0 &&
      sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(db, sqlite3_close_v2);
  std::int64_t tables = 0, pages = 0, pageSize = 0;
  if (opened) {
    try {
      SqliteStatement count(db, "SELECT count(*) FROM sqlite_master");
      if (count.Step()) tables = count.ColumnInt64(0);
      SqliteStatement pageCount(db, "PRAGMA page_count");
      if (pageCount.Step()) pages = pageCount.ColumnInt64(0);
      SqliteStatement pageBytes(db, "PRAGMA page_size");
      if (pageBytes.Step()) pageSize = pageBytes.ColumnInt64(0);
    } catch (const CDaoException&) {
      tables = 0;
    }
  }
  if (tables > 0 && pages > 0 && static_cast<std::uintmax_t>(pages * pageSize) == size) return;
  ThrowDaoErrorText(dao_error::kEngineError,
                    "The file '" + shownAs.string() +
                        "' was not written: the copy made for it did not hold the whole model.");
}

// Drops every index of the database file `file` (those its tables' constraints make excepted)
// and compacts it again in place, so that the indexes' pages go with them; a file without
// indexes is left as it is. A failure names the file the user chose (shownAs).
void DropIndexesOf(const std::filesystem::path& file, const std::filesystem::path& shownAs) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, &sqlite3_close_v2);
  if (rc != SQLITE_OK) ThrowSqliteError(raw, rc, shownAs.string());
  try {
    std::vector<std::string> indexes;
    {
      SqliteStatement list(
          db.get(), "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
      while (list.Step()) indexes.push_back(list.ColumnText(0));
    }
    if (indexes.empty()) return;
    for (const std::string& index : indexes)
      SqliteStatement(db.get(), "DROP INDEX " + QuoteIdentifier(index)).Run();
    SqliteStatement(db.get(), "VACUUM").Run();
  } catch (const CDaoException& e) {
    ThrowWriteFailure(db.get(), e, shownAs);
  }
}

}  // namespace

void CompactConnectionInto(sqlite3* db, const std::filesystem::path& source,
                           const std::filesystem::path& requested, CompactCopy copy) {
  const std::filesystem::path target = FileBehindLinks(requested);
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
  RequireReplaceable(target);
  RemoveStaleTemporaries(folder);

  // 1. The compacted copy, in a new file beside the target (removed, with whatever SQLite left
  //    beside it, when any later step fails). A connection whose write failed answers no read
  //    while it cannot write its rollback back to the file (a file made read-only, a file-size
  //    limit): the file as last committed is then read through a connection of its own, from the
  //    file the connection opened.
  auto temporary = std::make_unique<TemporaryFile>(CreateTemporaryBeside(target));
  try {
    VacuumInto(db, temporary->path(), target);
  } catch (const CDaoException& e) {
    if ((e.m_nSqliteCode & 0xff) != SQLITE_IOERR || AnswersReads(db)) throw;
    temporary = std::make_unique<TemporaryFile>(CreateTemporaryBeside(target));
    CompactHeldFileInto(db, source, temporary->path(), target);
  }
  // 2. Without the indexes of the source, when asked.
  if (copy == CompactCopy::kWithoutIndexes) DropIndexesOf(temporary->path(), target);
  // 3. Whole, and on the disk, before it takes the target's place.
  RequireWholeCopy(temporary->path(), target);
  SyncFile(temporary->path(), false);
  // 4. With the target's permissions.
  if (std::filesystem::exists(target, ec)) {
    std::filesystem::perms perms = std::filesystem::status(target, ec).permissions();
    if (!ec) std::filesystem::permissions(temporary->path(), perms, ec);
  }
  // 5. In the target's place at once.
  if (::rename(temporary->path().c_str(), target.c_str()) != 0)
    ThrowFileError("cannot replace", target, errno);
  temporary->Release();
  SyncFile(folder, true);
}

}  // namespace galv
