#pragma once
// Compaction of a database into another file, such that a failure leaves that file as it was.
#include <filesystem>

struct sqlite3;

namespace galv {

// Writes a compacted copy of the connection's main database (the file `source`) to `target`:
// VACUUM INTO a new temporary file in the target's folder, flushed to disk, then renamed over the
// target (keeping the target's permissions). AutoNumber counters travel with the copy. Raises
// CDaoException on failure, after removing the temporary file; the target is then untouched.
void CompactConnectionInto(sqlite3* db, const std::filesystem::path& source,
                           const std::filesystem::path& target);

}  // namespace galv
