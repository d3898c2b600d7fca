#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include "platform/dao/dao.h"
#include "tests/platform/dao_test_tables.h"
#include "tests/support/file_faults.h"

namespace galv::test {
namespace {

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// The error an Open raises, or 0 when it succeeds (the database is closed again).
int OpenError(const std::filesystem::path& path, bool exclusive, std::string* message = nullptr) {
  CDaoDatabase db;
  try {
    db.Open(path, exclusive, false);
  } catch (const CDaoException& e) {
    if (message) *message = e.GetErrorMessage();
    return e.GetErrorCode();
  }
  return 0;
}

TEST(DaoDatabase, CreateMakesANewFileAndRefusesAnExistingOne) {
  TempDir dir;
  CDaoDatabase db;
  db.Create(dir / "new.gmd", dbLangGeneral, 0);
  EXPECT_TRUE(db.IsOpen());
  EXPECT_EQ(db.GetName(), (dir / "new.gmd").string());
  db.Close();
  EXPECT_FALSE(db.IsOpen());
  try {
    db.Create(dir / "new.gmd");
    FAIL() << "Create must not overwrite";
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kDatabaseExists);
  }
  try {
    db.Create(dir / "no such folder" / "new.gmd");
    FAIL();
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kInvalidPath);
  }
  db.Open(dir / "new.gmd", true, false);  // an empty new file is a database
  EXPECT_TRUE(db.IsOpen());
}

TEST(DaoDatabase, AFileThatIsNotADatabaseIsRefusedWithAReadableMessage) {
  TempDir dir;
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"text.gmd", std::string(600, 'x')},
      {"legacy.gmd",
       std::string("\x00\x01\x00\x00Standard Jet DB\x00", 20) + std::string(2000, '\x11')},
      {"damaged.gmd", std::string("SQLite format 3\0", 16) + std::string(84, '\xff')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(dir / c.name, c.bytes);
    for (bool exclusive : {true, false}) {
      std::string message;
      int code = OpenError(dir / c.name, exclusive, &message);
      EXPECT_TRUE(code == dao_error::kUnrecognizedFormat || code == dao_error::kCorruptDatabase)
          << code;
      EXPECT_NE(message.find((dir / c.name).string()), std::string::npos) << message;
    }
    std::ifstream in(dir / c.name, std::ios::binary);
    std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(after, c.bytes);  // nothing written into the file
  }
  std::string message;
  EXPECT_EQ(OpenError(dir / "text.gmd", true, &message), dao_error::kUnrecognizedFormat);
  EXPECT_EQ(message, "Unrecognized database format '" + (dir / "text.gmd").string() + "'.");
}

TEST(DaoDatabase, AMissingFileIsReported) {
  TempDir dir;
  std::string message;
  EXPECT_EQ(OpenError(dir / "gone.gmd", true, &message), dao_error::kFileNotFound);
  EXPECT_EQ(message, "Could not find file '" + (dir / "gone.gmd").string() + "'.");
  EXPECT_FALSE(std::filesystem::exists(dir / "gone.gmd"));
}

TEST(DaoDatabase, AnExclusiveOpenLocksOutEveryOtherConnection) {
  TempDir dir;
  {
    CDaoDatabase db;
    db.Create(dir / "work.gmd");
    CreateSampleTable(db);
  }
  CDaoDatabase working;
  working.Open(dir / "work.gmd", true, false);
  EXPECT_TRUE(working.IsExclusive());
  std::string message;
  EXPECT_EQ(OpenError(dir / "work.gmd", true, &message), dao_error::kFileInUse);
  EXPECT_EQ(message, "Could not use '" + (dir / "work.gmd").string() + "'; file already in use.");
  EXPECT_EQ(OpenError(dir / "work.gmd", false), dao_error::kFileInUse);

  // Another process cannot read it either.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2((dir / "work.gmd").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK)
      rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    _exit(rc == SQLITE_BUSY ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  working.Close();
  EXPECT_EQ(OpenError(dir / "work.gmd", true), 0);
}

TEST(DaoDatabase, ASharedOpenLetsOthersRead) {
  TempDir dir;
  {
    CDaoDatabase db;
    db.Create(dir / "shared.gmd");
    CreateSampleTable(db);
  }
  CDaoDatabase first, second;
  first.Open(dir / "shared.gmd");
  second.Open(dir / "shared.gmd", false, true);
  EXPECT_TRUE(second.TableExists(kSampleTable));
  EXPECT_FALSE(second.CanUpdate());
  SampleSet set(&second);
  set.Open();
  EXPECT_FALSE(set.CanUpdate());
  try {
    set.AddNew();
    FAIL() << "a read-only database takes no rows";
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kReadOnly);
  }
}

class DaoTransactionTest : public DaoTest {};

TEST_F(DaoTransactionTest, CommitKeepsAndRollbackDropsTheChanges) {
  SampleSet set(&db_);
  set.Open();
  db_.BeginTrans();
  AddRow(set, 1, 0, 0, "kept");
  db_.CommitTrans();
  EXPECT_EQ(db_.GetTransactionDepth(), 0);
  db_.BeginTrans();
  AddRow(set, 2, 0, 0, "dropped");
  set.MoveFirst();
  set.Delete();
  EXPECT_EQ(set.GetRecordCount(), 1);
  db_.Rollback();
  EXPECT_EQ(Scalar("SELECT group_concat(Description) FROM \"Sample Data\""), "kept");
  // The open set was taken again: the deleted row is back, the added one gone.
  EXPECT_EQ(set.GetRecordCount(), 1);
  EXPECT_EQ(set.m_Description, "kept");
  EXPECT_THROW(set.GetLastModifiedBookmark(), CDaoException);
}

TEST_F(DaoTransactionTest, TransactionsNest) {
  SampleSet set(&db_);
  set.Open();
  db_.BeginTrans();
  AddRow(set, 1, 0, 0, "outer");
  db_.BeginTrans();
  EXPECT_EQ(db_.GetTransactionDepth(), 2);
  AddRow(set, 2, 0, 0, "inner");
  db_.Rollback();  // only the inner level
  EXPECT_EQ(db_.GetTransactionDepth(), 1);
  db_.BeginTrans();
  AddRow(set, 3, 0, 0, "inner kept");
  db_.CommitTrans();
  db_.CommitTrans();
  EXPECT_EQ(Scalar("SELECT group_concat(Description, '|') FROM \"Sample Data\""),
            "outer|inner kept");
  try {
    db_.CommitTrans();
    FAIL();
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kNoTransaction);
  }
  EXPECT_THROW(db_.Rollback(), CDaoException);
}

TEST_F(DaoTransactionTest, RollingBackATablesCreationClosesItsRecordsets) {
  db_.BeginTrans();
  CreateSampleTable(db_, "Scratch");
  SampleSet set(&db_);
  set.Open(dbOpenDynaset, "[Scratch]");
  db_.Rollback();
  EXPECT_FALSE(set.IsOpen());
  EXPECT_FALSE(db_.TableExists("Scratch"));
}

// Used to: when nothing at all could be written, the engine answered no query until it could put
// back the pages of the failed commit, so the requery after the rollback failed and closed every
// open set: the tables showed nothing even once there was room again.
TEST_F(DaoTransactionTest, ASetWhoseRowsCouldNotBeTakenAfterAFailedCommitUsedToClose) {
  db_.Close();
  db_.Open(file_, true, false);  // as the working copy is opened
  SampleSet set(&db_);
  set.Open();
  for (int32_t row = 1; row <= 3; ++row) AddRow(set, row, row, row + 1, "kept");
  const std::vector<int32_t> keys = Keys(set);
  db_.BeginTrans();
  AddRow(set, 4, 0, 0, "dropped");
  set.MoveFirst();
  set.Edit();
  set.m_Description = "changed";
  set.Update();
  set.MoveLast();
  set.Delete();
  {
    FileSizeLimit nothing(0);
    EXPECT_THROW(db_.CommitTrans(), CDaoException);
    db_.Rollback();
    EXPECT_EQ(db_.GetTransactionDepth(), 0);
    ASSERT_TRUE(set.IsOpen());
    // The set stands on no record.
    EXPECT_TRUE(set.IsBOF());
    // It answers as the engine does while it cannot read.
    EXPECT_THROW(set.MoveFirst(), CDaoException);
    EXPECT_THROW(set.FindFirstEqual("Row", int64_t{1}), CDaoException);
    EXPECT_TRUE(set.IsOpen());
  }
  // The engine answers again: the set takes its rows at its next use, as they are in the file.
  EXPECT_EQ(Keys(set), keys);
  ASSERT_TRUE(set.FindFirstEqual("Row", int64_t{1}));
  EXPECT_EQ(set.m_Description, "kept");
  EXPECT_EQ(set.GetRecordCount(), 3);
  EXPECT_EQ(Scalar("SELECT group_concat(Description) FROM \"Sample Data\""), "kept,kept,kept");
  // And it writes.
  set.Edit();
  set.m_Description = "written";
  set.Update();
  EXPECT_EQ(Scalar("SELECT Description FROM \"Sample Data\" WHERE [Row] = 1"), "written");
}

// Used to: a set read through its members (a table of one row) kept the changes of a rollback
// whose rows it could not take again: it showed them, and counted the rows added, until the
// engine answered again and something moved it.
TEST_F(DaoTransactionTest, ASetWhoseRowsArePendingShowsItsRowAsBeforeTheLevelsRolledBack) {
  db_.Close();
  db_.Open(file_, true, false);  // as the working copy is opened
  SampleSet set(&db_);
  set.Open();
  AddRow(set, 1, 1, 2, "stored");
  set.MoveFirst();
  db_.BeginTrans();
  set.Edit();
  set.m_Description = "outer";
  set.Update();
  db_.BeginTrans();
  set.Edit();
  set.m_Description = "inner";
  set.m_CostOfPower = 0.25;
  set.Update();
  db_.CommitTrans();
  AddRow(set, 2, 2, 3, "added");
  set.MoveFirst();
  ASSERT_EQ(set.m_Description, "inner");
  ASSERT_EQ(set.GetRecordCount(), 2);
  {
    FileSizeLimit nothing(0);
    EXPECT_THROW(db_.CommitTrans(), CDaoException);
    db_.Rollback();
    ASSERT_TRUE(set.IsOpen());
    EXPECT_TRUE(set.IsBOF());
    EXPECT_THROW(set.MoveFirst(), CDaoException);
    // While the engine cannot read: the row and the count as before the transaction.
    EXPECT_EQ(set.m_Description, "stored");
    EXPECT_EQ(set.m_CostOfPower, 0.04);
    EXPECT_EQ(set.GetRecordCount(), 1);
  }
  set.MoveFirst();
  EXPECT_EQ(set.m_Description, "stored");
  EXPECT_EQ(set.GetRecordCount(), 1);
}

// Steps that put back what a caller keeps in memory of a level's changes: taken, the latest
// first and after the sets were taken again, when the level or one around it is rolled back;
// handed to the level around it by a commit; forgotten by the outermost commit.
TEST_F(DaoTransactionTest, TheStepsOfALevelAreTakenWhenItIsRolledBack) {
  SampleSet set(&db_);
  set.Open();
  std::vector<std::string> taken;
  const auto step = [&](const std::string& name) {
    db_.AtRollback(
        [&, name] { taken.push_back(name + ":" + std::to_string(set.GetRecordCount())); });
  };
  step("none");  // no transaction: nothing is kept
  db_.BeginTrans();
  AddRow(set, 1, 0, 0, "outer");
  step("outer");
  db_.BeginTrans();
  AddRow(set, 2, 0, 0, "inner");
  step("inner");
  db_.Rollback();
  EXPECT_EQ(taken, std::vector<std::string>{"inner:1"});
  db_.BeginTrans();
  step("released");
  db_.CommitTrans();
  EXPECT_EQ(taken.size(), 1u);
  db_.Rollback();
  EXPECT_EQ(taken, (std::vector<std::string>{"inner:1", "released:0", "outer:0"}));
  taken.clear();
  db_.BeginTrans();
  step("committed");
  db_.CommitTrans();
  db_.BeginTrans();
  db_.Rollback();
  EXPECT_TRUE(taken.empty());
  // A commit the engine rolled back by itself takes every open level's steps.
  db_.Close();
  db_.Open(file_, true, false);
  SampleSet again(&db_);
  again.Open();
  db_.BeginTrans();
  AddRow(again, 3, 0, 0, "lost");
  db_.AtRollback([&] { taken.push_back("outermost"); });
  db_.BeginTrans();
  db_.AtRollback([&] { taken.push_back("innermost"); });
  db_.CommitTrans();
  {
    FileSizeLimit nothing(0);
    EXPECT_THROW(db_.CommitTrans(), CDaoException);
    db_.Rollback();
  }
  EXPECT_EQ(taken, (std::vector<std::string>{"innermost", "outermost"}));
  EXPECT_EQ(db_.GetTransactionDepth(), 0);
}

// Used to: a set whose rows could not be taken after a failed commit kept the generation of its
// rows, so what a caller had derived from them (the junction numbers in use) still counted the
// rows the rollback took back: a new junction skipped the number of the one never written.
TEST_F(DaoTransactionTest, ASetWhoseRowsCouldNotBeTakenAfterAFailedCommitTellsItsRowsChanged) {
  db_.Close();
  db_.Open(file_, true, false);  // as the working copy is opened
  SampleSet set(&db_);
  set.Open();
  AddRow(set, 1, 1, 2, "kept");
  db_.BeginTrans();
  AddRow(set, 2, 0, 0, "dropped");
  const std::uint64_t generation = set.GetKeysetGeneration();
  {
    FileSizeLimit nothing(0);
    EXPECT_THROW(db_.CommitTrans(), CDaoException);
    db_.Rollback();
  }
  EXPECT_NE(set.GetKeysetGeneration(), generation);
  EXPECT_EQ(Keys(set).size(), 1u);
}

TEST_F(DaoTransactionTest, ClosingWithAnOpenTransactionRollsItBack) {
  db_.BeginTrans();
  db_.Execute("INSERT INTO [Sample Data] ([Row]) VALUES (1)");
  db_.Close();
  db_.Open(file_, true, false);
  EXPECT_EQ(Scalar("SELECT count(*) FROM \"Sample Data\""), "0");
}

TEST_F(DaoTransactionTest, ExecuteRunsSeveralStatementsAndCountsTheRows) {
  db_.Execute(
      "INSERT INTO [Sample Data] ([Row]) VALUES (1); "
      "INSERT INTO [Sample Data] ([Row]) VALUES (2);  ");
  db_.Execute("UPDATE [Sample Data] SET [From] = 3");
  EXPECT_EQ(db_.GetRecordsAffected(), 2);
  try {
    db_.Execute("UPDATE [No Table] SET x = 1");
    FAIL();
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kEngineError);
    EXPECT_NE(e.GetErrorMessage().find("no such table"), std::string::npos);
  }
}

}  // namespace
}  // namespace galv::test
