#pragma once
// A read-only connection of its own to the database file that an open connection holds: its reads
// go through the holding connection's own handle of the file, so that it reads the very file that
// connection opened, whatever now stands at its path (the file removed, renamed, or another put in
// its place), and takes no lock of its own (the holder keeps its locks). What it writes of other
// files (VACUUM INTO a new file) goes to the system's files as through any connection.
//
// Tests: tests/platform/dao_compaction_test.cpp.
#include <string>

struct sqlite3;

namespace galv {

class HeldFileReader {
 public:
  // Opens the main database of `holder` for reading. `shownAs` names the file in the error
  // raised (CDaoException) when the connection cannot be made.
  HeldFileReader(sqlite3* holder, const std::string& shownAs);
  ~HeldFileReader();
  HeldFileReader(const HeldFileReader&) = delete;
  HeldFileReader& operator=(const HeldFileReader&) = delete;

  sqlite3* Connection() const { return reader_; }

 private:
  // Closes the connection (a closed one is nothing) and forgets the holder's handle.
  void Close();

  std::string name_;  // the name the reader's file system knows the holder's handle by
  sqlite3* reader_ = nullptr;
};

}  // namespace galv
