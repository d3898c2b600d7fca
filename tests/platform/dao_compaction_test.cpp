#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/dao/dao.h"
#include "tests/platform/dao_test_tables.h"
#include "tests/support/file_checks.h"
#include "tests/support/finished_process.h"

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

}  // namespace
}  // namespace galv::test
