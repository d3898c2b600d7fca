// Saving: a compacted copy replaces the target only once complete; a failed save keeps the old
// file and the working copy usable.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include <gtest/gtest.h>

#include "document/document_strings.h"
#include "document/model_tables.h"
#include "document/update_batch.h"
#include "modeldb/misc_data_set.h"
#include "modeldb/model_info_set.h"
#include "platform/fs/file_size_signal.h"
#include "tests/document/document_test_support.h"
#include "tests/support/file_faults.h"

namespace galv::test {
namespace {

class SaveTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    ASSERT_TRUE(OpenModel(doc_, model_));
    doc_.AddView(&view_);
  }
  // Adds settings rows enough to make the model span many pages, as one recorded change.
  void Grow(int items) {
    CMiscDataSet* misc = doc_.Tables().GetMiscDataSet();
    CUpdateBatch batch(doc_);
    for (int i = 0; i < items; ++i)
      misc->AddItem("Item " + std::to_string(i), std::string(200, 'x'));
    doc_.AddChange(CHANGE_IMPORT, -1, -1, 1, true);
  }
  // After a failed save: the old file is there as it was, nothing is left beside it, the model
  // is still modified and the working copy takes new changes.
  void ExpectFailedSaveKeptEverything(const std::string& oldBytes) {
    EXPECT_EQ(ReadBytes(model_), oldBytes);
    EXPECT_EQ(FilesIn(model_.parent_path()), 1u);
    EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_SAVE_FAILED});
    EXPECT_NE(host_.messages[0].text.find(model_.string()), std::string::npos);
    EXPECT_TRUE(doc_.IsModified());
    EXPECT_EQ(view_.Hints(),
              (std::vector<long>{HINT_CHANGES, HINT_DATABASE_CLOSING, HINT_DATABASE_REOPENED}));
    ASSERT_NE(doc_.Tables().GetMiscDataSet(), nullptr);
    EXPECT_TRUE(doc_.SetMiscInt("AfterFailure", 1, true));
    std::string value;
    EXPECT_TRUE(doc_.GetMiscString("Item 0", value, nullptr));
  }

  CGalvwinDoc doc_;
  RecordingView view_;
};

TEST_F(SaveTest, SaveWritesACompactedFileThatReopensWithTheSameData) {
  Grow(300);
  {
    CUpdateBatch batch(doc_);
    doc_.GetDatabase()->Execute("DELETE FROM MiscData WHERE [Item Name] <> 'Item 7'");
  }
  ASSERT_TRUE(doc_.SetMiscDouble("Contaminate Data Threshold", 0.01, true));
  ASSERT_TRUE(doc_.Tables().GetModelInfoSet()->SetUnits(1));
  ASSERT_TRUE(doc_.IsModified());
  const std::filesystem::path target = dir_ / "saved.gmd";

  view_.events.clear();
  ASSERT_TRUE(doc_.OnSaveDocument(target));
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(view_.Hints(), (std::vector<long>{HINT_DATABASE_CLOSING, HINT_DATABASE_REOPENED}));
  EXPECT_EQ(QueryFileText(target, "PRAGMA freelist_count"), "0");
  EXPECT_LT(std::filesystem::file_size(target),
            std::filesystem::file_size(doc_.GetWorkingCopyPath()));

  CGalvwinDoc reopened;
  ASSERT_TRUE(OpenModel(reopened, target));
  double threshold = 0.0;
  EXPECT_TRUE(reopened.GetMiscDouble("Contaminate Data Threshold", threshold, false));
  EXPECT_EQ(threshold, 0.01);
  std::string value;
  EXPECT_TRUE(reopened.GetMiscString("Item 7", value, nullptr));
  EXPECT_EQ(value, std::string(200, 'x'));
  EXPECT_FALSE(reopened.GetMiscString("Item 8", value, nullptr));
  EXPECT_EQ(reopened.GetUnits(), 1);
  EXPECT_TRUE(host_.messages.empty());
}

// A saved model holds its tables alone: the look-up indexes the working copy keeps for its finds
// (the branches' ends, the rows of a branch or a fan, the fire results of a time step) stay
// behind, and the working copy of the file opened again gets them anew. Whatever an index held
// goes with it: the file is compacted, its rows kept.
TEST_F(SaveTest, TheSavedFileHoldsNoIndexAndTheWorkingCopyKeepsItsLookUps) {
  const std::string indexes = "SELECT count(*) FROM sqlite_master WHERE type = 'index'";
  {
    CUpdateBatch batch(doc_);
    doc_.GetDatabase()->Execute(
        "INSERT INTO SorvaPhaseData ([Time Index], AirwayID) VALUES (1, 1), (2, 1), (2, 2)");
    doc_.AddChange(CHANGE_IMPORT, -1, -1, 1, true);
  }
  const std::string lookUps = QueryText(*doc_.GetDatabase(), indexes);
  ASSERT_EQ(lookUps, "10");
  const std::filesystem::path target = dir_ / "saved.gmd";
  for (int save = 0; save < 2; ++save) {
    SCOPED_TRACE(save);
    ASSERT_TRUE(doc_.OnSaveDocument(target));
    EXPECT_EQ(QueryFileText(target, indexes), "0");
    EXPECT_EQ(QueryFileText(target, "PRAGMA freelist_count"), "0");
    EXPECT_EQ(QueryFileText(target, "SELECT count(*) FROM SorvaPhaseData"), "3");
    EXPECT_EQ(QueryText(*doc_.GetDatabase(), indexes), lookUps);
  }
  CGalvwinDoc reopened;
  ASSERT_TRUE(OpenModel(reopened, target));
  EXPECT_EQ(QueryText(*reopened.GetDatabase(), indexes), lookUps);
  EXPECT_EQ(QueryFileText(target, indexes), "0");
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(SaveTest, TheWorkingCopyKeepsWorkingAcrossSaves) {
  ASSERT_TRUE(doc_.SetMiscInt("AxisView", 0, true));
  ASSERT_TRUE(doc_.OnSaveDocument(model_));
  ASSERT_TRUE(doc_.SetMiscInt("AxisView", -2, true));
  ASSERT_TRUE(doc_.OnSaveDocument(model_));
  EXPECT_EQ(StoredAxisView(model_), "-2");
  EXPECT_TRUE(doc_.GetDatabase()->IsExclusive());
}

TEST_F(SaveTest, SaveAsLeavesTheOldFileAsItWasLastSaved) {
  ASSERT_TRUE(doc_.SetMiscInt("AxisView", 0, true));
  ASSERT_TRUE(doc_.OnFileSave());
  const std::string saved = ReadBytes(model_);
  ASSERT_TRUE(doc_.SetMiscInt("AxisView", -1, true));
  const std::filesystem::path other = dir_ / "other.gmd";
  frame_.savePath = other;
  ASSERT_TRUE(doc_.OnFileSaveAs());
  EXPECT_EQ(doc_.GetPathName(), other);
  EXPECT_EQ(ReadBytes(model_), saved);
  EXPECT_EQ(StoredAxisView(other), "-1");
  EXPECT_EQ(view_.Hints().back(), HINT_CHANGES);  // a plain redraw after the command
  EXPECT_TRUE(view_.events.back().redraw);
}

// Mended fault: Save of a model whose folder another program had removed failed with the
// engine's description alone; Save now asks where to save, as Save As does.
TEST_F(SaveTest, SaveAsksWhereWhenTheModelsFolderIsGone) {
  const std::filesystem::path inside = dir_ / "gone" / "deeper" / "mine.gmd";
  std::filesystem::create_directories(inside.parent_path());
  frame_.savePath = inside;
  ASSERT_TRUE(doc_.OnFileSaveAs());
  std::filesystem::remove_all(dir_ / "gone");
  ASSERT_TRUE(doc_.SetMiscInt("AxisView", -2, true));
  frame_.savePrompts = 0;
  frame_.savePath.clear();
  // Cancelled: nothing is saved, and nothing is said.
  EXPECT_FALSE(doc_.OnFileSave());
  EXPECT_EQ(frame_.savePrompts, 1);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(doc_.GetPathName(), inside);
  // Answered: saved there, under the new path.
  const std::filesystem::path other = dir_ / "other.gmd";
  frame_.savePath = other;
  EXPECT_TRUE(doc_.OnFileSave());
  EXPECT_EQ(frame_.savePrompts, 2);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(doc_.GetPathName(), other);
  EXPECT_EQ(StoredAxisView(other), "-2");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "gone"));
}

TEST_F(SaveTest, SaveAsCancelledSavesNothing) {
  ASSERT_TRUE(doc_.SetMiscInt("AxisView", -1, true));
  const std::string before = ReadBytes(model_);
  EXPECT_FALSE(doc_.OnFileSaveAs());
  EXPECT_EQ(frame_.savePrompts, 1);
  EXPECT_EQ(ReadBytes(model_), before);
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(doc_.GetPathName(), model_);
}

TEST_F(SaveTest, ASaveIntoAReadOnlyFolderKeepsTheOldFile) {
  Grow(20);
  const std::string before = ReadBytes(model_);
  {
    ReadOnlyPath readOnly(model_.parent_path());
    if (!readOnly.Active()) GTEST_SKIP() << "the folder cannot be made read-only here";
    EXPECT_FALSE(doc_.OnSaveDocument(model_));
  }
  ExpectFailedSaveKeptEverything(before);
}

TEST_F(SaveTest, ASaveOntoAFullDiskKeepsTheOldFile) {
  Grow(100);
  const std::string before = ReadBytes(model_);
  {
    FileSizeLimit full(16 * 1024);
    EXPECT_FALSE(doc_.OnSaveDocument(model_));
  }
  ExpectFailedSaveKeptEverything(before);
  // With room again the same save succeeds.
  host_.messages.clear();
  EXPECT_TRUE(doc_.OnSaveDocument(model_));
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(QueryFileText(model_, "SELECT count(*) FROM MiscData WHERE [Item Name] LIKE 'Item %'"),
            "100");
}

// Used to: a save past the process's file-size limit was ended by SIGXFSZ, and the program with
// it: every unsaved edit was lost.
TEST_F(SaveTest, ASavePastTheFileSizeLimitUsedToKillTheProgram) {
  Grow(100);
  const std::string before = ReadBytes(model_);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A process as it starts (the signal's default), then the program's start-up step.
    std::signal(SIGXFSZ, SIG_DFL);
    IgnoreFileSizeLimitSignal();
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 16 * 1024;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    host_.messages.clear();
    if (doc_.OnSaveDocument(model_)) std::_Exit(2);
    if (host_.MessageIds() != std::vector<unsigned>{IDS_SAVE_FAILED}) std::_Exit(3);
    // The document is still there with its edits (read only: the working copy is the parent's).
    std::string value;
    if (!doc_.IsModified() || !doc_.GetMiscString("Item 99", value, nullptr)) std::_Exit(4);
    std::_Exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2: saved, 3: another message, 4: the document lost";
  EXPECT_EQ(ReadBytes(model_), before);
  EXPECT_EQ(FilesIn(model_.parent_path()), 1u);
}

TEST_F(SaveTest, NoSaveWhileABatchIsOpen) {
  const std::string before = ReadBytes(model_);
  CUpdateBatch batch(doc_);
  EXPECT_FALSE(doc_.OnSaveDocument(model_));
  EXPECT_EQ(ReadBytes(model_), before);
  EXPECT_TRUE(view_.events.empty());
}

// Used to: the save closed the database, compacted from the missing file, could not reopen it,
// and the document was left without a database: every edit lost.
TEST_F(SaveTest, ASaveAfterTheWorkingCopyWasRemovedWritesEveryEditAndKeepsTheModelOpen) {
  Grow(50);
  ASSERT_TRUE(doc_.SetMiscInt("AxisView", 7, true));
  const std::string items = QueryText(*doc_.GetDatabase(), "SELECT count(*) FROM MiscData");
  std::filesystem::remove_all(doc_.GetWorkingCopyPath().parent_path());  // a temp-folder cleaner

  ASSERT_TRUE(doc_.OnSaveDocument(model_));
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(QueryFileText(model_,
                          "SELECT [Item Value] FROM MiscData WHERE [Item Name] = "
                          "'AxisView'"),
            "7");
  EXPECT_EQ(QueryFileText(model_, "SELECT count(*) FROM MiscData"), items);
  // The model goes on taking edits, and saving them.
  ASSERT_TRUE(doc_.SetMiscInt("AxisView", 8, true));
  ASSERT_TRUE(doc_.OnSaveDocument(model_));
  EXPECT_EQ(QueryFileText(model_,
                          "SELECT [Item Value] FROM MiscData WHERE [Item Name] = "
                          "'AxisView'"),
            "8");
}

// Used to: a model file without write permission in a writable folder was replaced by the save.
TEST_F(SaveTest, AReadOnlyModelFileIsNotReplaced) {
  Grow(5);
  const std::string before = ReadBytes(model_);
  std::filesystem::permissions(model_,
                               std::filesystem::perms::owner_read |
                                   std::filesystem::perms::group_read |
                                   std::filesystem::perms::others_read,
                               std::filesystem::perm_options::replace);
  EXPECT_FALSE(doc_.OnSaveDocument(model_));
  EXPECT_NE(host_.messages.at(0).text.find("read-only"), std::string::npos);
  EXPECT_EQ(std::filesystem::status(model_).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                std::filesystem::perms::others_read);
  ExpectFailedSaveKeptEverything(before);
}

// Used to: a model opened through a symbolic link was saved as a regular file in the link's
// place, and the file the link led to kept the old model.
TEST_F(SaveTest, ASaveThroughASymbolicLinkWritesTheFileItLeadsTo) {
  const std::filesystem::path elsewhere = dir_ / "store";
  std::filesystem::create_directory(elsewhere);
  const std::filesystem::path file = elsewhere / "real.gmd";
  const std::filesystem::path link = dir_ / "link.gmd";
  std::filesystem::copy_file(model_, file);
  std::filesystem::create_symlink("store/real.gmd", link);
  ASSERT_TRUE(doc_.SetMiscInt("AxisView", 3, true));

  ASSERT_TRUE(doc_.OnSaveDocument(link));
  EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(link)));
  EXPECT_EQ(std::filesystem::read_symlink(link), "store/real.gmd");
  EXPECT_EQ(QueryFileText(file,
                          "SELECT [Item Value] FROM MiscData WHERE [Item Name] = "
                          "'AxisView'"),
            "3");
  EXPECT_EQ(FilesIn(elsewhere), 1u);
}

// Used to: a name of 226 to 255 bytes could not be saved: the temporary file's name, the
// target's with a suffix, passed the 255-byte limit of a folder entry.
TEST_F(SaveTest, AFileNameAsLongAsAFolderEntryAllowsIsSaved) {
  const std::filesystem::path target = dir_ / (std::string(251, 'm') + ".gmd");
  ASSERT_TRUE(doc_.SetMiscInt("AxisView", 4, true));
  ASSERT_TRUE(doc_.OnSaveDocument(target)) << host_.messages.at(0).text;
  EXPECT_EQ(QueryFileText(target,
                          "SELECT [Item Value] FROM MiscData WHERE [Item Name] = "
                          "'AxisView'"),
            "4");
}

}  // namespace
}  // namespace galv::test
