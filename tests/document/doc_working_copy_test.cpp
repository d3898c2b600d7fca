// The working copy: made privately, opened exclusively, removed with the document; the model
// file untouched until a save.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include <gtest/gtest.h>

#include "document/document_strings.h"
#include "document/model_tables.h"
#include "modeldb/misc_data_set.h"
#include "modeldb/model_info_set.h"
#include "platform/fs/working_folder.h"
#include "tests/document/document_test_support.h"
#include "tests/support/finished_process.h"

namespace galv::test {
namespace {

// The path is kept outside the block so that the file and its folder can be looked for after the
// document is destroyed.
TEST_F(DocumentTest, TheWorkingCopyIsAPrivateCopyRemovedWithTheDocument) {
  std::filesystem::path copy;
  {
    CGalvwinDoc doc;
    ASSERT_TRUE(OpenModel(doc, model_));
    copy = doc.GetWorkingCopyPath();
    ASSERT_FALSE(copy.empty());
    EXPECT_NE(copy.parent_path(), model_.parent_path());
    struct stat folder {};
    ASSERT_EQ(stat(copy.parent_path().c_str(), &folder), 0);
    // The mask drops the file-type bits and leaves the permissions: 0700 gives access to the owner
    // alone.
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_TRUE(std::filesystem::exists(copy));
  }
  EXPECT_FALSE(std::filesystem::exists(copy));
  // The folder was made for this copy and goes with it, so no empty folders pile up.
  EXPECT_FALSE(std::filesystem::exists(copy.parent_path()));
}

TEST_F(DocumentTest, TheModelFileIsUntouchedUntilSaved) {
  const std::string before = ReadBytes(model_);
  const auto stamp = std::filesystem::last_write_time(model_);
  {
    CGalvwinDoc doc;
    ASSERT_TRUE(OpenModel(doc, model_));
    // Two changes by different ways, a setting and the units, both of which must land in the
    // working copy only.
    ASSERT_TRUE(doc.SetMiscString("Grid", "changed", true));
    ASSERT_TRUE(doc.Tables().GetModelInfoSet()->SetUnits(1));
    // Compared while the changes are pending and again after the document has closed without a
    // save.
    EXPECT_EQ(ReadBytes(model_), before);
  }
  EXPECT_EQ(ReadBytes(model_), before);
  // The time stamp would also show a rewrite that happened to produce the same bytes.
  EXPECT_EQ(std::filesystem::last_write_time(model_), stamp);
}

TEST_F(DocumentTest, TheWorkingCopyIsHeldExclusively) {
  CGalvwinDoc doc;
  ASSERT_TRUE(OpenModel(doc, model_));
  CDaoDatabase other;
  try {
    other.Open(doc.GetWorkingCopyPath(), false, true);
    // Reached only if Open returned, since a refusal throws.
    ADD_FAILURE() << "a second connection opened the working copy";
  } catch (const CDaoException& e) {
    EXPECT_EQ(e.GetErrorCode(), dao_error::kFileInUse);
  }
}

TEST_F(DocumentTest, AReadOnlyModelFileGivesAWritableWorkingCopy) {
  // Replaces all permissions with owner read (0400), so the model file itself cannot be written.
  std::filesystem::permissions(model_, std::filesystem::perms::owner_read,
                               std::filesystem::perm_options::replace);
  CGalvwinDoc doc;
  ASSERT_TRUE(OpenModel(doc, model_));
  // The copy is 0600 and does not take over the source's 0400; otherwise the setting below could
  // not be stored.
  EXPECT_EQ(std::filesystem::status(doc.GetWorkingCopyPath()).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_TRUE(doc.SetMiscInt("AxisView", -1, true));
}

TEST_F(DocumentTest, AMissingSourceMakesNoWorkingCopy) {
  CGalvwinDoc doc;
  EXPECT_FALSE(doc.CreateWorkingCopy(dir_ / "absent.gmd", true));
  EXPECT_TRUE(doc.GetWorkingCopyPath().empty());
  // Exactly one message is shown, and the path stays empty.
  EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_WORKING_COPY_FAILED});
  EXPECT_NE(host_.messages[0].text.find("absent.gmd"), std::string::npos);
}

TEST_F(DocumentTest, AFileThatIsNotADatabaseIsNotOpened) {
  const std::filesystem::path text = dir_ / "notes.gmd";
  {
    std::ofstream out(text);
    out << "this is not a model\n";
  }
  CGalvwinDoc doc;
  // Making the copy does not look at the contents, so a text file passes here and is refused only
  // when it is opened as a database.
  ASSERT_TRUE(doc.CreateWorkingCopy(text, true));
  EXPECT_FALSE(doc.OpenDatabase(doc.GetWorkingCopyPath(), false));
  EXPECT_EQ(doc.GetDatabase(), nullptr);
  ASSERT_EQ(host_.messages.size(), 1u);
  // The type can carry other flags too, so only the icon bits are compared.
  EXPECT_EQ(host_.messages[0].type & MB_ICONEXCLAMATION, MB_ICONEXCLAMATION);
  // After the refusal there is neither a database nor a table set.
  EXPECT_EQ(doc.Tables().GetModelInfoSet(), nullptr);
}

TEST_F(DocumentTest, ANewModelIsCreatedInTheWorkingCopy) {
  CGalvwinDoc doc;
  ASSERT_TRUE(NewModel(doc));
  // The database is the working copy itself; a new model has no file of its own before its first
  // save.
  EXPECT_EQ(doc.GetDatabase()->GetName(), doc.GetWorkingCopyPath().string());
  ASSERT_NE(doc.Tables().GetModelInfoSet(), nullptr);
  // NewModel answers the units dialog with its default, 0 for imperial.
  EXPECT_EQ(doc.GetUnits(), 0);
}

}  // namespace
}  // namespace galv::test

namespace galv::test {
namespace {

// Used to: the working copy was the main file's bytes, and a model whose last rows were still in
// its write-ahead log opened without them.
TEST_F(DocumentTest, AModelWithRowsInItsWriteAheadLogOpensWithThem) {
  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open(model_.c_str(), &writer), SQLITE_OK);
  // SQLite normally moves the log into the main file when the last connection closes and then
  // deletes the log. This setting prevents that, so the row stays in the log.
  sqlite3_db_config(writer, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_exec(writer, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
  ASSERT_EQ(
      sqlite3_exec(writer, "INSERT INTO MiscData ([Item Name], [Item Value]) VALUES ('Grid', 'on')",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  // Closed before the document opens the file, as if the writer had ended without a checkpoint.
  sqlite3_close(writer);
  // Without the log file the row would be in the main file, and the test would pass for the wrong
  // reason.
  ASSERT_TRUE(std::filesystem::exists(model_.string() + "-wal"));

  CGalvwinDoc doc;
  ASSERT_TRUE(OpenModel(doc, model_));
  std::string value;
  EXPECT_TRUE(doc.GetMiscString("Grid", value, nullptr));
  EXPECT_EQ(value, "on");
  EXPECT_TRUE(doc.SetMiscString("Grid", "off", false));  // the copy is a working copy like any
  EXPECT_TRUE(host_.messages.empty());
}

// Used to: every run that was killed left its working copy in the temporary folder for good.
TEST_F(DocumentTest, StaleWorkingFoldersOfEndedRunsAreRemovedAndNoOthers) {
  const std::filesystem::path& temp = temporary_.path();  // the test's own temporary folder
  // The id of a process that has already ended, so a folder carrying it has no living owner.
  const std::string gone = std::to_string(FinishedProcessId());
  const std::string running = std::to_string(::getpid());
  const struct {
    std::string name;
    // False makes a plain file of that name instead of a folder.
    bool folder;
    bool removed;
  } entries[] = {
      {"galvwin-" + gone + "-a1B2c3", true, true},      // its process ended
      {"galvwin-" + running + "-d4E5f6", true, false},  // its process runs
      {"galvwin-Xy12Zw", true, false},                  // named before folders named their owner
      {"galvwin-" + gone + "-abc", true, false},        // not a name the program makes
      {"galvwin-" + gone + "-zzzzzz", false, false},    // not a folder
      {"other-" + gone + "-a1B2c3", true, false},       // another program's
  };
  for (const auto& entry : entries) {
    if (entry.folder) {
      // The folder gets a file inside, so removing it has to take its contents along.
      std::filesystem::create_directory(temp / entry.name);
      std::ofstream(temp / entry.name / "~GP-working-copy.gmd") << "scratch";
    } else {
      std::ofstream(temp / entry.name) << "a file";
    }
  }
  // Of the six entries only the first has the right form, is a folder and belongs to an ended
  // process.
  EXPECT_EQ(RemoveStaleWorkingFolders(), 1);
  for (const auto& entry : entries)
    EXPECT_EQ(std::filesystem::exists(temp / entry.name), !entry.removed) << entry.name;

  // A document's own folder names its process, so that a later start can tell it apart.
  CGalvwinDoc doc;
  ASSERT_TRUE(OpenModel(doc, model_));
  EXPECT_EQ(doc.GetWorkingCopyPath().parent_path().parent_path(), temp);
  // Searching backwards from position 0 can only match at the start, so an answer of 0 means the
  // name has this prefix.
  EXPECT_EQ(doc.GetWorkingCopyPath().parent_path().filename().string().rfind(
                "galvwin-" + running + "-", 0),
            0u);
  // The stale folder is already gone and the document's folder belongs to this running process, so
  // a second pass removes nothing.
  EXPECT_EQ(RemoveStaleWorkingFolders(), 0);
  EXPECT_TRUE(std::filesystem::exists(doc.GetWorkingCopyPath()));
}

}  // namespace
}  // namespace galv::test
