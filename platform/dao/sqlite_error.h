#pragma once
// Translation of SQLite's result codes into the engine's errors.
#include <string_view>

#include "platform/dao/dao_exception.h"

struct sqlite3;

namespace galv {

// The CDaoException matching result code rc of the last call on db (read before anything else
// is done on the connection, which would replace the message).
CDaoException MakeSqliteException(sqlite3* db, int rc, std::string_view path = {});

// Raises the CDaoException matching result code rc of the last call on db. `path` names the file
// in the texts that name one; when empty, the file of the connection's main database is used.
[[noreturn]] void ThrowSqliteError(sqlite3* db, int rc, std::string_view path = {});

}  // namespace galv
