#include "platform/dao/sqlite_error.h"

#include <sqlite3.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/dao/dao_exception.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// SQLite names the column of a failed NOT NULL constraint as "table.column" after a colon.
std::string ConstraintSubject(const char* message) {
  std::string_view text = message ? message : "";
  size_t colon = text.rfind(": ");
  if (colon == std::string_view::npos) return std::string(text);
  return std::string(text.substr(colon + 2));
}

// A connection that found its file damaged forgets the pages it has read of it (those no
// statement holds): a connection that holds its file exclusively never reads a page it keeps
// again, so the damaged pages it read would otherwise answer for the file for as long as it stays
// open, after the file was mended too. The pages are read from the file again as they are next
// needed.
void ForgetPagesOfDamagedFile(sqlite3* db, int rc) {
  if (db != nullptr && ((rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB))
    sqlite3_db_release_memory(db);
}

// The system's error number of the connection's last read or write that failed: the one its main
// file kept (the engine keeps none for a write of a commit), else the engine's.
int SystemErrorOf(sqlite3* db) {
  if (db == nullptr) return 0;
  int error = 0;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &error) != SQLITE_OK) error = 0;
  return error != 0 ? error : sqlite3_system_errno(db);
}

CDaoException Translate(sqlite3* db, int rc, std::string_view path, bool opening) {
  using namespace dao_error;
  const int extended = db ? sqlite3_extended_errcode(db) : rc;
  const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  std::string file(path);
  if (file.empty() && db) {
    const char* name = sqlite3_db_filename(db, "main");
    if (name) file = name;
  }
  switch (rc & 0xff) {
    case SQLITE_CONSTRAINT:
      if (extended == SQLITE_CONSTRAINT_NOTNULL)
        return CDaoException(kRequiredFieldNull,
                             DaoErrorDescription(kRequiredFieldNull, ConstraintSubject(message)),
                             extended);
      if (extended == SQLITE_CONSTRAINT_UNIQUE || extended == SQLITE_CONSTRAINT_PRIMARYKEY ||
          extended == SQLITE_CONSTRAINT_ROWID)
        return CDaoException(kDuplicateValue, DaoErrorDescription(kDuplicateValue), extended);
      break;
    case SQLITE_READONLY: return CDaoException(kReadOnly, DaoErrorDescription(kReadOnly), extended);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return CDaoException(kFileInUse, DaoErrorDescription(kFileInUse, file), extended);
    case SQLITE_NOTADB:
      // A file the connection opened as a database and reads as none now was damaged since.
      if (!opening)
        return CDaoException(kCorruptDatabase, DaoErrorDescription(kCorruptDatabase, file),
                             extended);
      return CDaoException(kUnrecognizedFormat, DaoErrorDescription(kUnrecognizedFormat, file),
                           extended);
    case SQLITE_CORRUPT:
      return CDaoException(kCorruptDatabase, DaoErrorDescription(kCorruptDatabase, file), extended);
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
      return CDaoException(kCannotOpenFile, DaoErrorDescription(kCannotOpenFile, file), extended);
    default: break;
  }
  std::string text = "The database engine reported an error: ";
  text += message ? message : "unknown error";
  // A read or write of the file that failed says the system's reason (a full disk, a file-size
  // limit).
  const int systemError = SystemErrorOf(db);
  if (((rc & 0xff) == SQLITE_IOERR || (rc & 0xff) == SQLITE_FULL) && systemError != 0)
    text += " (" + SystemErrorReason(systemError) + ")";
  text += '.';
  return CDaoException(kEngineError, text, extended);
}

}  // namespace

std::string SystemErrorReason(int error) {
  std::string reason = std::strerror(error);
  rlimit limit{};
  if (error == EFBIG && ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
    reason += ": this program may write no file larger than " +
              FormatInt(static_cast<std::int64_t>(limit.rlim_cur)) + " bytes";
  return reason;
}

CDaoException MakeSqliteException(sqlite3* db, int rc, std::string_view path) {
  CDaoException error = Translate(db, rc, path, false);
  ForgetPagesOfDamagedFile(db, rc);
  return error;
}

CDaoException MakeOpenException(sqlite3* db, int rc, std::string_view path) {
  return Translate(db, rc, path, true);
}

void ThrowSqliteError(sqlite3* db, int rc, std::string_view path) {
  throw MakeSqliteException(db, rc, path);
}

}  // namespace galv
