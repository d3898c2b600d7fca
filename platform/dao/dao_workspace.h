#pragma once
// The workspace: the home of the static compaction. It holds no state of its own; opening and
// closing it is allowed so that code written for a session object reads naturally.
#include <filesystem>
#include <string_view>

#include "platform/dao/dao_database.h"

namespace galv {

class CDaoWorkspace {
 public:
  CDaoWorkspace() = default;
  void Open() { open_ = true; }
  void Close() { open_ = false; }
  bool IsOpen() const { return open_; }

  // Writes a compacted copy of the database file `source` to `target` (see
  // CDaoDatabase::CompactInto). When this process holds `source` open, the copy is made through
  // that connection (an exclusive working copy cannot be opened twice); otherwise the file is
  // opened read-only for the copy. Raises 3024 when the source does not exist, 3343 when it is
  // not a database; a failure never changes the target.
  static void CompactDatabase(const std::filesystem::path& source,
                              const std::filesystem::path& target,
                              std::string_view locale = dbLangGeneral, int options = 0);

 private:
  bool open_ = false;
};

}  // namespace galv
