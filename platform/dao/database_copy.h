#pragma once
// A copy of a database file as SQLite reads it, for a working copy: rows a program committed
// into a write-ahead log ("<file>-wal") that was never checkpointed into the main file are part
// of the database, and a copy of the main file's bytes would lose them.
//
// Tests: tests/platform/dao_database_copy_test.cpp.
#include <filesystem>
#include <string>

namespace galv {

// Copies the database at source into a new file at target (replacing one there) through a
// read-only connection and SQLite's backup, leaving the source as it was; the copy keeps no
// write-ahead log of its own. A file that SQLite cannot read that way (not a database, held by
// another program) is copied byte for byte, so that opening the copy reports what it is. False,
// with the system's reason in error, when not even that copy can be made: naming the source when
// it could not be read, or the copy's folder when the copy could not be written (a full disk, a
// file-size limit: the limit is named, platform/dao/sqlite_error.h SystemErrorReason).
bool CopyDatabaseFile(const std::filesystem::path& source, const std::filesystem::path& target,
                      std::string& error);

}  // namespace galv
