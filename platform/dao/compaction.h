#pragma once
// Compaction of a database into another file, such that a failure leaves that file as it was.
#include <filesystem>

struct sqlite3;

namespace galv {

// Writes a compacted copy of the connection's main database (the file `source`) to `target`:
// VACUUM INTO a new temporary file in the target's folder (a short name of its own, whatever the
// target's), flushed to disk, then renamed over the target (keeping the target's permissions).
// A target that is a symbolic link stays one: the file it leads to is written. AutoNumber
// counters travel with the copy. Refused (3027) when the target is read-only. Temporary files
// that saves killed before they finished left in the folder are removed on the way. Raises
// CDaoException on failure, after removing the temporary file and anything SQLite left beside
// it; the target is then untouched. A connection that answers no read (a write of its file
// failed and it cannot write the rollback back: a file made read-only, a file-size limit) does
// not stop the save: the file as last committed is read through a read-only connection of its
// own that reads the file the connection opened (whatever now stands at the path `source`), after
// the engine's full check that it holds together (its pages, and each index against its table).
// A copy that is not whole (no tables, as an empty database gives; not the size its pages make)
// never takes the target's place. A write that fails says the system's reason (a file-size limit
// the process runs under, with its size).
//
// With CompactCopy::kWithoutIndexes the copy holds no index: those the source keeps for its
// look-ups are dropped from the temporary file, which is compacted again before it replaces the
// target.
//
// Tests: tests/platform/dao_compaction_test.cpp, tests/document/doc_save_test.cpp.
enum class CompactCopy { kAsIs, kWithoutIndexes };
void CompactConnectionInto(sqlite3* db, const std::filesystem::path& source,
                           const std::filesystem::path& target,
                           CompactCopy copy = CompactCopy::kAsIs);

}  // namespace galv
