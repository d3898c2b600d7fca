// Saving after a write of the working copy failed and while the fault holds (the working copy
// made immutable, or a file-size limit of nothing on the process): the connection then answers no
// read. A save into a place that can be written writes the model as last stored, through a
// connection of its own; where no file can be written the save says once why, and the model stays
// open and modified. Once the fault is gone the model takes edits and saves them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/document_strings.h"
#include "document/model_tables.h"
#include "document/update_batch.h"
#include "modeldb/misc_data_set.h"
#include "platform/dao/fault_reports.h"
#include "tests/document/document_test_support.h"
#include "tests/support/file_faults.h"

namespace galv::test {
namespace {

class SaveUnwritableTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    ASSERT_TRUE(OpenModel(doc_, model_));
    doc_.AddView(&view_);
    // Edits stored before the fault: settings rows enough for many pages, and one setting.
    CMiscDataSet* misc = doc_.Tables().GetMiscDataSet();
    {
      CUpdateBatch batch(doc_);
      for (int i = 0; i < 40; ++i)
        misc->AddItem("Item " + std::to_string(i), std::string(200, 'x'));
      doc_.AddChange(CHANGE_IMPORT, -1, -1, 1, true);
    }
    ASSERT_TRUE(doc_.SetMiscInt("AxisView", 7, true));
    ASSERT_TRUE(doc_.IsModified());
    host_.messages.clear();
  }
  // An edit that cannot be written: its one message is forgotten.
  void FailAWrite() {
    EXPECT_FALSE(doc_.SetMiscInt("AxisView", 9, true));
    EXPECT_EQ(host_.messages.size(), 1u);
    host_.messages.clear();
  }
  static std::string AxisView(const std::filesystem::path& file) {
    return QueryFileText(file, "SELECT [Item Value] FROM MiscData WHERE [Item Name] = 'AxisView'");
  }
  static std::string Items(const std::filesystem::path& file) {
    return QueryFileText(file, "SELECT count(*) FROM MiscData WHERE [Item Name] LIKE 'Item %'");
  }
  // The file holds the model as stored before the fault, whole.
  static void ExpectTheStoredModel(const std::filesystem::path& file) {
    EXPECT_EQ(QueryFileText(file, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(AxisView(file), "7");
    EXPECT_EQ(Items(file), "40");
  }
  // Once the fault is gone the model takes an edit, and saves it.
  void ExpectItGoesOn(const std::filesystem::path& file) {
    host_.messages.clear();
    ASSERT_TRUE(doc_.SetMiscInt("AxisView", 8, true));
    ASSERT_TRUE(doc_.OnFileSave());
    EXPECT_TRUE(host_.messages.empty()) << host_.messages[0].text;
    EXPECT_EQ(AxisView(file), "8");
    EXPECT_EQ(Items(file), "40");
  }

  CGalvwinDoc doc_;
  RecordingView view_;
};

// Used to: the save read the model through the connection whose write had failed, which answered
// no read while the working copy could not be written: every save failed ("disk I/O error"), into
// any folder, and the user could put the work nowhere until the fault was gone.
TEST_F(SaveUnwritableTest, SaveAndSaveAsFromAnImmutableWorkingCopyWriteTheModel) {
  const std::filesystem::path elsewhere = dir_ / "elsewhere" / "other.gmd";
  std::filesystem::create_directory(elsewhere.parent_path());
  {
    ReadOnlyPath readOnly(doc_.GetWorkingCopyPath());
    if (!readOnly.Active()) GTEST_SKIP() << "the working copy cannot be made read-only here";
    FailAWrite();
    ASSERT_TRUE(doc_.OnFileSave()) << host_.messages.at(0).text;
    EXPECT_TRUE(host_.messages.empty());
    EXPECT_FALSE(doc_.IsModified());
    ExpectTheStoredModel(model_);
    frame_.savePath = elsewhere;
    ASSERT_TRUE(doc_.OnFileSaveAs()) << host_.messages.at(0).text;
    EXPECT_TRUE(host_.messages.empty());
    EXPECT_EQ(doc_.GetPathName(), elsewhere);
    ExpectTheStoredModel(elsewhere);
    EXPECT_EQ(FilesIn(elsewhere.parent_path()), 1u);
  }
  ExpectItGoesOn(elsewhere);
}

// Used to: under a file-size limit Save and Save As said only "disk I/O error", and each table
// the views then fetched again said it once more in a box of its own.
TEST_F(SaveUnwritableTest, ASaveThatCanWriteNoFileSaysWhyOnceAndKeepsTheModelOpen) {
  const std::string before = ReadBytes(model_);
  const std::filesystem::path elsewhere = dir_ / "elsewhere" / "other.gmd";
  std::filesystem::create_directory(elsewhere.parent_path());
  // A view that fetches its tables again after the save, as the table views do.
  struct FetchingView : RecordingView {
    CGalvwinDoc* doc = nullptr;
    void OnDatabaseReopened() override {
      RecordingView::OnDatabaseReopened();
      doc->Tables().GetMiscDataSet();
      doc->Tables().GetBranchInputDataSet();
      doc->Tables().GetJunctionDataSet();
    }
  } fetching;
  fetching.doc = &doc_;
  doc_.AddView(&fetching);
  const FaultReportCounts reports = FaultReportsSoFar();
  {
    FileSizeLimit nothing(0);
    FailAWrite();
    // Save, then Save As into another folder: each says once why.
    EXPECT_FALSE(doc_.OnFileSave());
    frame_.savePath = elsewhere;
    EXPECT_FALSE(doc_.OnFileSaveAs());
  }
  doc_.RemoveView(&fetching);
  ASSERT_EQ(host_.MessageIds(), (std::vector<unsigned>{IDS_SAVE_FAILED, IDS_SAVE_FAILED}));
  for (const std::filesystem::path& target : {model_, elsewhere}) {
    const std::string& text = host_.messages[target == model_ ? 0 : 1].text;
    EXPECT_NE(text.find("could not be saved to " + target.string()), std::string::npos) << text;
    EXPECT_NE(text.find("may write no file larger than 0 bytes"), std::string::npos) << text;
  }
  // The failed write's, Save's and Save As's: no other box.
  EXPECT_EQ(FaultReportsSoFar().shown - reports.shown, 3);
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(doc_.GetPathName(), model_);
  EXPECT_EQ(ReadBytes(model_), before);
  EXPECT_EQ(FilesIn(model_.parent_path()), 2u);  // the model and the other folder
  EXPECT_EQ(FilesIn(elsewhere.parent_path()), 0u);
  // Nothing of the work was lost: saved once there is room.
  host_.messages.clear();
  ASSERT_TRUE(doc_.OnFileSave()) << host_.messages.at(0).text;
  ExpectTheStoredModel(model_);
  ExpectItGoesOn(model_);
}

}  // namespace
}  // namespace galv::test
