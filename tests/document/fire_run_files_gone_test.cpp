// A fire run whose kernel removes the model's folder or the model's file: the run goes on as for
// any stage (the next stage cannot start in a folder that is gone, and the run says so), the
// working copy keeps the model, and Save asks for a new place while the folder is gone. The
// kernel's stages are shell scripts (tests/support/script_kernel.h).
#include <gtest/gtest.h>

#include "document/fire_area.h"
#include "fire/fire_run_strings.h"
#include "fire/kernel_files.h"
#include "platform/resources/resource_strings.h"
#include "document/document_strings.h"
#include "tests/document/fire_run_fixture.h"
#include "tests/support/script_kernel.h"

namespace galv::test {
namespace {

class FireRunFilesGoneTest : public FireRunTest {
 protected:
  void SetUp() override {
    FireRunTest::SetUp();
    // The model in a folder of its own, which the kernel may remove.
    saved_ = dir_ / "mine folder" / "mine.gmd";
    std::filesystem::create_directories(saved_.parent_path());
    frame_.savePath = saved_;
    ASSERT_TRUE(doc_.OnFileSaveAs());
    folder_ = doc_.Fire().GetFireRunFolder();
    ASSERT_EQ(folder_, saved_.parent_path());
    frame_.savePrompts = 0;
    frame_.savePath.clear();
    EarlierResults();
    ASSERT_TRUE(doc_.SetMiscInt("AxisView", -2, true));
    host_.messages.clear();
  }
  // Runs the kernel whose stages are these scripts.
  void RunScripts(const std::string& sorva0, const std::string& sorva1 = "",
                  const std::string& sorva2 = "") {
    frame_.fireKernelFolder = MakeScriptKernelFolder(dir_ / "scripts", sorva0, sorva1, sorva2);
    doc_.Fire().OnRunSorva();
  }

  std::filesystem::path saved_;
};

// Mended fault: a stage that removed the model's folder took the saved model with it, and Save to
// the same path failed without saying why.
TEST_F(FireRunFilesGoneTest, AStageThatRemovesTheModelsFolderEndsTheRunAndSaveAsksWhere) {
  RunScripts("rm -rf '" + folder_.string() + "'", "touch '" + (dir_ / "sorva1 ran").string() + "'");
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FIRE_KERNEL_START_FAILED});
  EXPECT_NE(LastMessage().find(folder_.string()), std::string::npos) << LastMessage();
  EXPECT_FALSE(std::filesystem::exists(dir_ / "sorva1 ran"));
  // The working copy holds the model as it was.
  ExpectEarlierResultsKept();
  EXPECT_TRUE(doc_.IsModified());

  // Save asks for a place; cancelled, nothing is saved and the model stays as it is.
  host_.messages.clear();
  EXPECT_FALSE(doc_.OnFileSave());
  EXPECT_EQ(frame_.savePrompts, 1);
  EXPECT_TRUE(host_.messages.empty()) << LastMessage();
  EXPECT_EQ(doc_.GetPathName(), saved_);
  EXPECT_TRUE(doc_.IsModified());
  // Answered, the model is saved there and takes the new path.
  const std::filesystem::path elsewhere = dir_ / "elsewhere.gmd";
  frame_.savePath = elsewhere;
  EXPECT_TRUE(doc_.OnFileSave());
  EXPECT_EQ(frame_.savePrompts, 2);
  EXPECT_TRUE(host_.messages.empty()) << LastMessage();
  EXPECT_EQ(doc_.GetPathName(), elsewhere);
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(StoredAxisView(elsewhere), "-2");
  EXPECT_FALSE(std::filesystem::exists(folder_));
}

TEST_F(FireRunFilesGoneTest, AStageThatRemovesTheModelsFileLeavesTheRunGoingAndSaveWritesItAgain) {
  // The run goes on to the listing, which these stages do not write.
  RunScripts("", "", "rm -f '" + saved_.string() + "'");
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FILE_OPEN_FAILED});
  EXPECT_EQ(LastMessage(), LoadResString(IDS_FILE_OPEN_FAILED) + "\nNo such file or directory");
  EXPECT_FALSE(std::filesystem::exists(saved_));
  ExpectEarlierResultsKept();
  // The folder is there: Save writes the file again where it was, without asking.
  host_.messages.clear();
  EXPECT_TRUE(doc_.OnFileSave());
  EXPECT_EQ(frame_.savePrompts, 0);
  EXPECT_EQ(doc_.GetPathName(), saved_);
  EXPECT_EQ(StoredAxisView(saved_), "-2");
}

}  // namespace
}  // namespace galv::test
