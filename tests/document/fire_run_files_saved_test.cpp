// A model saved into another folder (Save As, or the first save of a model never saved) leaves
// its fire run's files where the run wrote them: Fire > View Output reads the listing of the
// folder the model is in now, which may be another's or none.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/branch_area.h"
#include "document/fire_area.h"
#include "fire/fire_run_strings.h"
#include "fire/kernel_files.h"
#include "document/document_strings.h"
#include "platform/resources/resource_strings.h"
#include "tests/document/fire_run_fixture.h"
#include "tests/support/file_checks.h"
#include "tests/support/standin_kernel.h"

namespace galv::test {
namespace {

class FireRunFilesSavedTest : public FireRunTest {
 protected:
  // The run's files in folder, by name ("" for one that is not there).
  static std::map<std::string, std::string> RunFiles(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const char* name : {kDeckName, kListingName, kCleanListingName, kConsoleName})
      files[name] = std::filesystem::exists(folder / name) ? ReadBytes(folder / name) : "";
    return files;
  }
  // File > Save As, the save prompt answered with path.
  bool SaveAs(CGalvwinDoc& doc, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    frame_.savePath = path;
    const bool saved = doc.OnFileSaveAs();
    frame_.savePath.clear();
    return saved;
  }
  // Fire > View Output on a model saved as path, whose folder holds no listing: message 875.
  void ExpectNoListingFor(CGalvwinDoc& doc, const std::filesystem::path& path) {
    host_.messages.clear();
    host_.shownTexts.clear();
    doc.Fire().OnViewSorvaOutput();
    EXPECT_TRUE(host_.shownTexts.empty());
    ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FILE_OPEN_FAILED});
    EXPECT_EQ(LastMessage(), LoadResString(IDS_FILE_OPEN_FAILED) + "\nNo such file or directory");
  }
};

TEST_F(FireRunFilesSavedTest, ASavedModelSavedIntoAnotherFolderLeavesItsRunsFiles) {
  Run("full");
  ASSERT_EQ(LastMessage(), kFireComplete);
  const std::map<std::string, std::string> ran = RunFiles(folder_);
  for (const auto& [name, bytes] : ran) ASSERT_FALSE(bytes.empty()) << name;
  const std::map<std::string, std::string> none = RunFiles(dir_ / "nowhere");

  const std::filesystem::path savedAs = dir_ / "elsewhere" / "mine.gmd";
  host_.messages.clear();
  ASSERT_TRUE(SaveAs(doc_, savedAs));
  EXPECT_TRUE(host_.messages.empty()) << LastMessage();
  EXPECT_EQ(RunFiles(savedAs.parent_path()), none);
  EXPECT_EQ(RunFiles(folder_), ran);
  ExpectNoListingFor(doc_, savedAs);

  // Saved into a folder with a listing of its own, the model's View Output shows that one.
  const std::filesystem::path other = dir_ / "other" / "mine.gmd";
  std::filesystem::create_directories(other.parent_path());
  std::ofstream(other.parent_path() / kListingName) << "a listing of the folder's own\n";
  ASSERT_TRUE(SaveAs(doc_, other));
  host_.shownTexts.clear();
  doc_.Fire().OnViewSorvaOutput();
  ASSERT_EQ(host_.shownTexts.size(), 1u);
  EXPECT_EQ(host_.shownTexts[0].second, "a listing of the folder's own\n");
}

TEST_F(FireRunFilesSavedTest, AModelNeverSavedLeavesItsRunsFilesInItsOwnFolder) {
  CGalvwinDoc untitled;
  ASSERT_TRUE(NewModel(untitled, 1));
  ASSERT_GT(untitled.Branches().AddBranch(1, 2), 0);
  const std::filesystem::path work = untitled.Fire().GetFireRunFolder();
  SetStandinKernelMode(work, "full");
  host_.messages.clear();
  untitled.Fire().OnRunSorva();
  ASSERT_EQ(LastMessage(), kFireComplete);
  const std::map<std::string, std::string> ran = RunFiles(work);
  const std::filesystem::path saved = dir_ / "saved" / "new mine.gmd";
  host_.messages.clear();
  ASSERT_TRUE(SaveAs(untitled, saved));
  EXPECT_TRUE(host_.messages.empty()) << LastMessage();
  EXPECT_EQ(RunFiles(saved.parent_path()), RunFiles(dir_ / "nowhere"));
  EXPECT_EQ(RunFiles(work), ran);
  ExpectNoListingFor(untitled, saved);
}

}  // namespace
}  // namespace galv::test
