// Copies of database files as SQLite reads them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "platform/dao/database_copy.h"
#include "tests/support/file_checks.h"
#include "tests/support/file_faults.h"
#include "tests/support/temp_dir.h"

namespace galv::test {
namespace {

// Being void lets it use ASSERT_EQ, which ends only this function: the calling test runs on after
// a failed statement, with the failure recorded.
void Exec(sqlite3* db, const char* sql) {
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
}

// Gives the row count of t and the file's journal mode in one text, such as "500/delete", or
// "unreadable" when the query cannot be prepared or yields no row. Opened read-only, so that
// looking at a copy does not change it.
std::string Count(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  std::string text = "unreadable";
  if (sqlite3_prepare_v2(db,
                         "SELECT count(*) || '/' || (SELECT journal_mode FROM "
                         "pragma_journal_mode) FROM t",
                         -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  // The text was copied into the string above because SQLite's pointer to it ends with the
  // statement. After a failed prepare the statement is null, which finalize accepts. It comes
  // before the close, which refuses while a statement is left.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return text;
}

// Used to: the working copy was a copy of the main file's bytes, without the rows that a program
// had committed into the write-ahead log and not yet checkpointed.
TEST(DatabaseCopy, RowsStillInTheWriteAheadLogComeAlongAndTheSourceStaysAsItWas) {
  TempDir dir;
  const std::filesystem::path source = dir / "model.gmd";
  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open(source.c_str(), &writer), SQLITE_OK);
  // Otherwise closing the last connection would checkpoint the log into the main file and delete
  // it, and no row would be left in the log alone.
  sqlite3_db_config(writer, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Exec(writer, "PRAGMA journal_mode = WAL");
  // Keeps commits from moving pages into the main file, however large the log grows.
  Exec(writer, "PRAGMA wal_autocheckpoint = 0");
  Exec(writer, "CREATE TABLE t(a)");
  Exec(writer,
       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
       "INSERT INTO t SELECT i FROM n");
  sqlite3_close(writer);
  ASSERT_TRUE(std::filesystem::exists(dir / "model.gmd-wal"));
  // Taken once the writer is closed, so that any later difference comes from the copying.
  const std::string mainBytes = ReadBytes(source), logBytes = ReadBytes(dir / "model.gmd-wal");

  const std::filesystem::path copy = dir / "copy.gmd";
  std::string error;
  ASSERT_TRUE(CopyDatabaseFile(source, copy, error)) << error;
  // All 500 rows came out of the log, and the mode "delete" shows that the copy does not depend on
  // a log of its own.
  EXPECT_EQ(Count(copy), "500/delete");
  EXPECT_FALSE(std::filesystem::exists(dir / "copy.gmd-wal"));
  EXPECT_EQ(ReadBytes(source), mainBytes);
  EXPECT_EQ(ReadBytes(dir / "model.gmd-wal"), logBytes);
}

TEST(DatabaseCopy, AnyOtherFileIsCopiedAsItStandsAndAMissingOneIsReported) {
  TempDir dir;
  const std::filesystem::path text = dir / "notes.gmd";
  std::ofstream(text, std::ios::binary) << "this is not a model\n";
  std::string error;
  ASSERT_TRUE(CopyDatabaseFile(text, dir / "copy.gmd", error));
  EXPECT_EQ(ReadBytes(dir / "copy.gmd"), "this is not a model\n");

  EXPECT_FALSE(CopyDatabaseFile(dir / "absent.gmd", dir / "other.gmd", error));
  EXPECT_NE(error.find((dir / "absent.gmd").string() + ": "), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(dir / "other.gmd"));
  // A folder as the source is refused too.
  EXPECT_FALSE(CopyDatabaseFile(dir.path(), dir / "other.gmd", error));
}

// Used to: a copy that could not be written (a file-size limit, a full disk) said
// "File too large" of the source, as if the file copied were too large.
TEST(DatabaseCopy, ACopyThatCannotBeWrittenNamesItsFolderAndTheLimit) {
  TempDir dir;
  const std::filesystem::path source = dir / "model.gmd";
  std::ofstream(source, std::ios::binary) << "a model's bytes\n";
  // A folder apart from the source's, so that the message shows which of the two it names.
  std::filesystem::create_directory(dir / "scratch");
  const std::filesystem::path copy = dir / "scratch" / "copy.gmd";
  std::string error;
  {
    // At a limit of 0 even the first byte is refused. The block ends the limit before the checks
    // below.
    FileSizeLimit nothing(0);
    EXPECT_FALSE(CopyDatabaseFile(source, copy, error));
  }
  EXPECT_NE(error.find("A copy of " + source.string() + " could not be written into " +
                       copy.parent_path().string() + ": "),
            std::string::npos)
      << error;
  EXPECT_NE(error.find("this program may write no file larger than 0 bytes"), std::string::npos)
      << error;
  EXPECT_EQ(ReadBytes(source), "a model's bytes\n");
}

}  // namespace
}  // namespace galv::test
