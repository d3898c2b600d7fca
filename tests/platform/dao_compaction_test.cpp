#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/dao/dao.h"
#include "tests/platform/dao_test_tables.h"
#include "tests/support/file_checks.h"
#include "tests/support/file_damage.h"
#include "tests/support/file_faults.h"
#include "tests/support/finished_process.h"
#include "tests/support/sql_query.h"

namespace galv::test {
namespace {

class DaoCompactionTest : public DaoTest {
 protected:
  void SetUp() override {
    DaoTest::SetUp();
    SampleSet set(&db_);
    set.Open();
    db_.BeginTrans();
    for (int i = 1; i <= 50; ++i) AddRow(set, i, i, i + 1, std::string(200, 'a'));
    db_.CommitTrans();
    // Deleting the newest rows leaves free pages and an AutoNumber counter above every key.
    while (set.GetRecordCount() > 10) {
      set.MoveLast();
      set.Delete();
    }
  }

  // A model file saved earlier, which a failed compaction must leave as it is.
  std::filesystem::path SavedTarget() {
    std::filesystem::path target = dir_ / "saved.gmd";
    std::ofstream(target, std::ios::binary) << "the user's saved model";
    return target;
  }

  int CompactError(const std::filesystem::path& source, const std::filesystem::path& target) {
    try {
      CDaoWorkspace::CompactDatabase(source, target, dbLangGeneral, 0);
    } catch (const CDaoException& e) {
      EXPECT_FALSE(e.GetErrorMessage().empty());
      return e.GetErrorCode();
    }
    return 0;
  }
};

TEST_F(DaoCompactionTest, TheOpenWorkingCopyCompactsIntoTheTarget) {
  std::filesystem::path target = SavedTarget();
  auto before = std::filesystem::file_size(file_);
  SampleSet open(&db_);
  open.Open();
  open.MoveLast();
  CDaoWorkspace::CompactDatabase(file_, target);  // the file is held open exclusively here
  EXPECT_EQ(open.m_ID, 10);
  open.MovePrev();  // the recordset goes on working
  EXPECT_EQ(open.m_ID, 9);
  EXPECT_LT(std::filesystem::file_size(target), before);
  db_.CompactInto(target);  // and again, replacing the copy
  EXPECT_TRUE(db_.IsOpen());

  CDaoDatabase saved;
  saved.Open(target, true, false);
  SampleSet set(&saved);
  set.Open();
  EXPECT_EQ(set.GetRecordCount(), 10);
  set.MoveLast();
  EXPECT_EQ(set.m_ID, 10);
  EXPECT_EQ(set.m_Description, std::string(200, 'a'));
}

TEST_F(DaoCompactionTest, AutoNumbersAreNotReusedAfterCompaction) {
  db_.Close();
  std::filesystem::path target = dir_ / "compacted.gmd";
  CDaoWorkspace::CompactDatabase(file_, target);
  CDaoDatabase saved;
  saved.Open(target, true, false);
  SampleSet set(&saved);
  set.Open();
  set.AddNew();
  set.Update();
  EXPECT_EQ(set.GetLastModifiedBookmark(), 51);
}

TEST_F(DaoCompactionTest, TheTargetKeepsItsPermissions) {
  std::filesystem::path target = SavedTarget();
  ::chmod(target.c_str(), 0640);
  db_.CompactInto(target);
  struct stat st {};
  ::stat(target.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(DaoCompactionTest, AFailedCompactionLeavesTheTargetAsItWas) {
  std::filesystem::path target = SavedTarget();
  const std::string saved = ReadBytes(target);
  const size_t files = FilesIn(dir_.path());

  // The source is not a database.
  std::filesystem::path junk = dir_ / "junk.gmd";
  std::ofstream(junk, std::ios::binary) << std::string(1000, 'j');
  EXPECT_EQ(CompactError(junk, target), dao_error::kUnrecognizedFormat);
  EXPECT_EQ(CompactError(dir_ / "missing.gmd", target), dao_error::kFileNotFound);

  // The working copy has a transaction open.
  db_.BeginTrans();
  EXPECT_EQ(CompactError(file_, target), dao_error::kInvalidOperation);
  db_.Rollback();

  // Into its own file.
  EXPECT_EQ(CompactError(file_, file_), dao_error::kInvalidOperation);
  EXPECT_TRUE(db_.TableExists(kSampleTable));

  EXPECT_EQ(ReadBytes(target), saved);
  EXPECT_EQ(FilesIn(dir_.path()), files + 1);  // the junk file only: no temporary left behind

  // A target folder that does not exist: nothing is made.
  EXPECT_EQ(CompactError(file_, dir_ / "gone" / "saved.gmd"), dao_error::kInvalidPath);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "gone"));

  // A target that is a folder.
  std::filesystem::create_directory(dir_ / "folder.gmd");
  EXPECT_EQ(CompactError(file_, dir_ / "folder.gmd"), dao_error::kCannotOpenFile);
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "folder.gmd"));
}

TEST_F(DaoCompactionTest, ADamagedSourceFailsMidwayAndLeavesNoTrace) {
  db_.Close();
  // Pages past the catalogue are overwritten: the file opens, the copy fails while reading.
  std::string bytes = ReadBytes(file_);
  ASSERT_GT(bytes.size(), 4096u * 4);
  for (size_t i = 4096 * 2; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5);
  std::filesystem::path damaged = dir_ / "damaged.gmd";
  std::ofstream(damaged, std::ios::binary) << bytes;
  std::filesystem::path target = SavedTarget();
  const size_t files = FilesIn(dir_.path());
  EXPECT_EQ(CompactError(damaged, target), dao_error::kCorruptDatabase);
  EXPECT_EQ(ReadBytes(target), "the user's saved model");
  EXPECT_EQ(FilesIn(dir_.path()), files);
}

// A database with no tables compacts to an empty database: it does not take the place of the
// user's file (which would then open as no file of the program's), and nothing is left behind.
TEST_F(DaoCompactionTest, AnEmptyDatabaseIsNotWrittenOverTheTarget) {
  const std::filesystem::path empty = dir_ / "empty.gmd";
  std::ofstream(empty, std::ios::binary).flush();
  ASSERT_EQ(std::filesystem::file_size(empty), 0u);
  std::filesystem::path target = SavedTarget();
  const size_t files = FilesIn(dir_.path());
  EXPECT_EQ(CompactError(empty, target), dao_error::kEngineError);
  EXPECT_EQ(ReadBytes(target), "the user's saved model");
  EXPECT_EQ(FilesIn(dir_.path()), files);
  // Nor a new file where none was.
  EXPECT_EQ(CompactError(empty, dir_ / "new.gmd"), dao_error::kEngineError);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "new.gmd"));
}

TEST_F(DaoCompactionTest, AReadOnlyTargetFolderLeavesTheTargetAsItWas) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  std::filesystem::path folder = dir_ / "locked";
  std::filesystem::create_directory(folder);
  std::filesystem::path target = folder / "saved.gmd";
  std::ofstream(target, std::ios::binary) << "the user's saved model";
  std::filesystem::permissions(
      folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_NE(CompactError(file_, target), 0);
  EXPECT_EQ(ReadBytes(target), "the user's saved model");
  EXPECT_EQ(FilesIn(folder), 1u);
}

// Used to: a save that was killed left its temporary file (and SQLite's journal of it) beside
// the target for good.
TEST_F(DaoCompactionTest, LeftoversOfSavesWhoseProcessEndedAreRemovedByTheNextSave) {
  const std::filesystem::path target = SavedTarget();
  const std::string gone = ".galvwin-save-" + std::to_string(FinishedProcessId()) + "-123456";
  const std::string running = ".galvwin-save-" + std::to_string(::getpid()) + "-654321";
  for (const std::string& name : {gone, gone + "-journal", running, std::string(".notes")})
    std::ofstream(dir_ / name) << "left";
  db_.CompactInto(target);
  EXPECT_FALSE(std::filesystem::exists(dir_ / gone));
  EXPECT_FALSE(std::filesystem::exists(dir_ / (gone + "-journal")));
  EXPECT_TRUE(std::filesystem::exists(dir_ / running));  // a save that may still be going on
  EXPECT_TRUE(std::filesystem::exists(dir_ / ".notes"));
}

// The number of rows of the sample table read through the layer, or the error code of the read.
struct SampleCount {
  long rows = -1;
  int error = 0;
};

SampleCount CountSamples(CDaoDatabase& db) {
  try {
    SampleSet set(&db);
    set.Open();
    long rows = 0;
    for (; !set.IsEOF(); set.MoveNext()) ++rows;
    return {rows, 0};
  } catch (const CDaoException& e) {
    return {-1, e.GetErrorCode()};
  }
}

int CompactIntoError(CDaoDatabase& db, const std::filesystem::path& target) {
  try {
    db.CompactInto(target);
  } catch (const CDaoException& e) {
    return e.GetErrorCode();
  }
  return 0;
}

// Used to: the working copy damaged in place and then written back as it was stayed "damaged" for
// as long as it was open: the connection kept the damaged pages it had read, and every read and
// every save said "Cannot open database ... may be damaged".
TEST_F(DaoCompactionTest, AFileDamagedInPlaceAndWrittenBackIsReadAndCompactedAgain) {
  for (const FileDamage& c : kFileDamages) {
    SCOPED_TRACE(c.name);
    // Opened as the working copy is: its pages read as they are first needed.
    db_.Close();
    db_.Open(file_, true, false);
    const std::string bytes = ReadBytes(file_);
    const std::filesystem::path target = SavedTarget();
    c.apply(file_);
    // Said damaged each time, its first page read again or not.
    for (int attempt = 0; attempt < 2; ++attempt) {
      EXPECT_EQ(CountSamples(db_).error, dao_error::kCorruptDatabase);
      EXPECT_EQ(CompactIntoError(db_, target), dao_error::kCorruptDatabase);
    }
    EXPECT_EQ(ReadBytes(target), "the user's saved model");
    WriteBackInPlace(file_, bytes);
    ASSERT_EQ(ReadBytes(file_), bytes);
    EXPECT_EQ(CountSamples(db_).rows, 10);
    ASSERT_EQ(CompactIntoError(db_, target), 0);
    EXPECT_EQ(QueryFileText(target, "SELECT count(*) FROM [Sample Data]"), "10");
  }
}

// What is done to a working copy whose connection answers no read.
struct NoReadCase {
  const char* name;
  void (*beforeOpen)(CDaoDatabase& db, const std::filesystem::path& file);  // or null
  void (*atItsPath)(const std::filesystem::path& file);                     // once open; or null
  bool saved;  // else refused as damaged
};

// A connection whose write failed and that cannot write its rollback back (a write beyond the
// process's file-size limit) answers no read; its save reads the file it opened through a
// connection of its own.
class DaoCompactionNoReadTest : public DaoTest, public ::testing::WithParamInterface<NoReadCase> {
 protected:
  static constexpr int kRows = 40;
  // Smaller than the file, larger than its compacted copy.
  static constexpr rlim_t kLimit = 128 * 1024;

  void SetUp() override {
    DaoTest::SetUp();
    // The rows lie beyond the pages of a table dropped before them: far beyond what their
    // compacted copy takes.
    db_.Execute("CREATE TABLE Padding (Bytes BLOB)");
    db_.Execute("INSERT INTO Padding VALUES (zeroblob(262144))");
    SampleSet set(&db_);
    set.Open();
    db_.BeginTrans();
    for (int i = 1; i <= kRows; ++i) AddRow(set, i, i, i + 1, std::string(200, 'a'));
    db_.CommitTrans();
    db_.Execute("DROP TABLE Padding");
  }
  // Opens the file as the working copy is opened, then fails a write of its last rows under a
  // file-size limit that holds until the fault is lifted.
  void LoseReads() {
    db_.Close();
    db_.Open(file_, true, false);
    ASSERT_EQ(CountSamples(db_).rows, kRows);
    limit_.emplace(kLimit);
    EXPECT_THROW(db_.Execute("UPDATE [Sample Data] SET [Description] = 'changed' WHERE [ID] = " +
                             std::to_string(kRows)),
                 CDaoException);
    ASSERT_NE(CountSamples(db_).error, 0) << "the connection still answers reads";
  }
  void LiftTheFault() { limit_.reset(); }

  std::optional<FileSizeLimit> limit_;
};

// Another model's database, of rows of its own, put in the file's place.
void PutAnotherModelAt(const std::filesystem::path& file) {
  const std::filesystem::path other = file.parent_path() / "other.gmd";
  {
    CDaoDatabase db;
    db.Create(other);
    CreateSampleTable(db);
    db.Execute("INSERT INTO [Sample Data] ([Row], [Description]) VALUES (1, 'another model')");
  }
  std::filesystem::rename(other, file);
}

// An index whose definition was changed under its entries: every page holds together.
void MakeAnIndexDisagreeWithItsTable(CDaoDatabase& db, const std::filesystem::path& file) {
  db.Execute("CREATE INDEX [By From] ON [Sample Data] ([From])");
  db.Close();
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(raw,
                         "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE "
                         "INDEX [By From] ON [Sample Data] ([To])' WHERE name = 'By From';",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(raw);
  ASSERT_EQ(QueryFileText(file, "PRAGMA quick_check"), "ok");
}

// Used to: the save read the file again by its path: another model put there was written over the
// user's file without a word, a file removed gave "Cannot open the file ... You may need
// permission", and a file whose index disagreed with its table passed the quick check and was
// copied.
TEST_P(DaoCompactionNoReadTest, TheSaveReadsTheFileTheConnectionOpenedAndChecksItWhole) {
  const NoReadCase& c = GetParam();
  if (c.beforeOpen) c.beforeOpen(db_, file_);
  LoseReads();
  if (c.atItsPath) c.atItsPath(file_);
  const std::filesystem::path target = dir_ / "saved.gmd";
  std::ofstream(target, std::ios::binary) << "the user's saved model";
  try {
    db_.CompactInto(target);
    EXPECT_TRUE(c.saved);
  } catch (const CDaoException& e) {
    EXPECT_FALSE(c.saved) << e.GetErrorMessage();
    EXPECT_EQ(e.GetErrorCode(), dao_error::kCorruptDatabase);
    EXPECT_NE(e.GetErrorMessage().find(file_.string()), std::string::npos) << e.GetErrorMessage();
  }
  if (c.saved) {
    EXPECT_EQ(QueryFileText(target, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(QueryFileText(target, "SELECT count(*) FROM [Sample Data]"), std::to_string(kRows));
    EXPECT_EQ(QueryFileText(target, "SELECT max([ID]) FROM [Sample Data]"), std::to_string(kRows));
  } else {
    EXPECT_TRUE(ReadBytes(target) == "the user's saved model");
  }
  LiftTheFault();
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
    EXPECT_NE(entry.path().filename().string().rfind(".galvwin-save-", 0), 0u) << entry.path();
  // The connection goes on once the fault is gone.
  EXPECT_EQ(CountSamples(db_).rows, kRows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DaoCompactionNoReadTest,
    ::testing::Values(
        NoReadCase{"AnotherModelPutAtItsPath", nullptr, PutAnotherModelAt, true},
        NoReadCase{"Removed", nullptr,
                   [](const std::filesystem::path& file) { std::filesystem::remove(file); }, true},
        NoReadCase{"AnIndexThatDisagreesWithItsTable", MakeAnIndexDisagreeWithItsTable, nullptr,
                   false}),
    [](const ::testing::TestParamInfo<NoReadCase>& info) { return info.param.name; });
}  // namespace
}  // namespace galv::test
