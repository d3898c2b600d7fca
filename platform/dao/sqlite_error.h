#pragma once
// Translation of SQLite's result codes into the engine's errors.
#include <string>
#include <string_view>

#include "platform/dao/dao_exception.h"

struct sqlite3;

namespace galv {

// The system's description of an error number of a failed read or write; a write past the
// process's file-size limit (EFBIG) names the limit.
std::string SystemErrorReason(int error);

// The CDaoException matching result code rc of the last call on db (read before anything else
// is done on the connection, which would replace the message). A file the connection opened that
// reads as no database now, or whose pages do not hold together, is damaged (3049): the
// connection then forgets the pages it read of it, so that they are read from the file again once
// it is sound. The engine's own description of a read or write that failed names the system's
// reason (SystemErrorReason).
CDaoException MakeSqliteException(sqlite3* db, int rc, std::string_view path = {});
// The same for a failure while db opens its file: a file that is no database is refused as an
// unrecognized format (3343).
CDaoException MakeOpenException(sqlite3* db, int rc, std::string_view path);

// Raises the CDaoException matching result code rc of the last call on db. `path` names the file
// in the texts that name one; when empty, the file of the connection's main database is used.
[[noreturn]] void ThrowSqliteError(sqlite3* db, int rc, std::string_view path = {});

}  // namespace galv
