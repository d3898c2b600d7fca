// A model saved into another folder takes its fire run's files along (the deck, the kernel's
// listing, its cleaned copy and its console output), so that Fire > View Output shows the run's
// listing beside the model once it is opened again; a listing that is not there is said to be
// missing, with whose it is and why.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/document_strings.h"
#include "document/fire_area.h"
#include "document/branch_area.h"
#include "fire/fire_run_strings.h"
#include "fire/kernel_files.h"
#include "platform/resources/resource_strings.h"
#include "tests/document/fire_run_fixture.h"
#include "tests/support/file_checks.h"
#include "tests/support/standin_kernel.h"

namespace galv::test {
namespace {

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class FireRunFilesSavedTest : public FireRunTest {
 protected:
  // The run's files in folder, by name ("" for one that is not there).
  static std::map<std::string, std::string> RunFiles(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const char* name : RunFileNames())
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
  // Fire > View Output: the listing shown ("" when none was shown).
  std::string ViewOutput(CGalvwinDoc& doc) {
    host_.shownTexts.clear();
    doc.Fire().OnViewSorvaOutput();
    return host_.shownTexts.size() == 1 ? host_.shownTexts[0].second : std::string();
  }
};

// Mended fault: a model made new, run and saved with Save As, then opened again after the program
// had ended, showed its fire results, but Fire > View Output said "The file could not be opened.
// .../sorva.out: No such file or directory": the listing stayed in the private folder of the model
// never saved, which goes when the program ends.
TEST_F(FireRunFilesSavedTest, AModelNeverSavedTakesItsRunsFilesIntoTheFolderItIsSavedIn) {
  const std::filesystem::path saved = dir_ / "saved" / "new mine.gmd";
  std::map<std::string, std::string> ran;
  std::filesystem::path work;
  {
    CGalvwinDoc untitled;
    ASSERT_TRUE(NewModel(untitled, 1));
    ASSERT_GT(untitled.Branches().AddBranch(1, 2), 0);
    work = untitled.Fire().GetFireRunFolder();
    SetStandinKernelMode(work, "full");
    host_.messages.clear();
    untitled.Fire().OnRunSorva();
    ASSERT_EQ(LastMessage(), kFireComplete);
    ran = RunFiles(work);
    for (const auto& [name, bytes] : ran) ASSERT_FALSE(bytes.empty()) << name;
    host_.messages.clear();
    ASSERT_TRUE(SaveAs(untitled, saved));
    EXPECT_TRUE(host_.messages.empty()) << LastMessage();
    EXPECT_EQ(RunFiles(saved.parent_path()), ran);
    EXPECT_EQ(ViewOutput(untitled), ran.at(kListingName));
  }
  // The program ended: the private folder is gone; the model opened again finds its listing.
  EXPECT_FALSE(std::filesystem::exists(work));
  CGalvwinDoc reopened;
  ASSERT_TRUE(OpenModel(reopened, saved));
  ASSERT_TRUE(reopened.Fire().HasSorvaResults());
  host_.messages.clear();
  EXPECT_EQ(ViewOutput(reopened), ran.at(kListingName)) << LastMessage();
  EXPECT_TRUE(host_.messages.empty()) << LastMessage();
}

TEST_F(FireRunFilesSavedTest, ASavedModelSavedIntoAnotherFolderTakesItsRunsFilesAlong) {
  Run("full");
  ASSERT_EQ(LastMessage(), kFireComplete);
  const std::map<std::string, std::string> ran = RunFiles(folder_);
  for (const auto& [name, bytes] : ran) ASSERT_FALSE(bytes.empty()) << name;
  // Another model's run in the folders saved into: a file the run lacks leaves none of it behind.
  const auto anotherRun = [](const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const char* name : RunFileNames()) WriteBytes(folder / name, "another model's run");
  };
  std::filesystem::remove(folder_ / kConsoleName);
  std::map<std::string, std::string> taken = ran;
  taken[kConsoleName] = "";

  struct Case {
    const char* name;
    std::filesystem::path savedAs;
    bool goesAlong;
  };
  const Case cases[] = {
      {"into another folder", dir_ / "elsewhere" / "mine.gmd", true},
      {"into a folder beneath", dir_ / "elsewhere" / "below" / "mine.gmd", true},
      {"into the same folder under another name", dir_ / "elsewhere" / "below" / "copy.gmd", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path from = doc_.Fire().GetFireRunFolder();
    const std::map<std::string, std::string> before = RunFiles(from);
    if (c.goesAlong) anotherRun(c.savedAs.parent_path());
    host_.messages.clear();
    ASSERT_TRUE(SaveAs(doc_, c.savedAs));
    EXPECT_TRUE(host_.messages.empty()) << LastMessage();
    EXPECT_EQ(doc_.GetPathName(), c.savedAs);
    EXPECT_EQ(RunFiles(c.savedAs.parent_path()), taken);
    // The folder the model came from keeps its files.
    EXPECT_EQ(RunFiles(from), before);
    EXPECT_EQ(ViewOutput(doc_), taken.at(kListingName));
  }
}

TEST_F(FireRunFilesSavedTest, WithNothingToTakeAlongTheFolderSavedIntoKeepsItsOwnFiles) {
  struct Case {
    const char* name;
    bool resultsCleared;  // the model holds no run's results; the folder holds a run's files
    bool folderGone;      // the model holds a run's results; its folder is gone
  };
  const Case cases[] = {{"a model without a run's results", true, false},
                        {"a run whose folder is gone", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(SaveAs(doc_, dir_ / c.name / "ran here" / "mine.gmd"));
    folder_ = doc_.Fire().GetFireRunFolder();
    Run("full");
    ASSERT_EQ(LastMessage(), kFireComplete);
    if (c.resultsCleared) doc_.Fire().ClearSorvaResults();
    ASSERT_EQ(doc_.Fire().HasSorvaResults(), !c.resultsCleared);
    if (c.folderGone) std::filesystem::remove_all(folder_);
    const std::filesystem::path savedAs = dir_ / c.name / "saved here" / "mine.gmd";
    std::filesystem::create_directories(savedAs.parent_path());
    WriteBytes(savedAs.parent_path() / kListingName, "a listing of the folder's own");
    host_.messages.clear();
    ASSERT_TRUE(SaveAs(doc_, savedAs));
    EXPECT_TRUE(host_.messages.empty()) << LastMessage();
    std::map<std::string, std::string> kept;
    for (const char* name : RunFileNames()) kept[name] = "";
    kept[kListingName] = "a listing of the folder's own";
    EXPECT_EQ(RunFiles(savedAs.parent_path()), kept);
  }
}

TEST_F(FireRunFilesSavedTest, FilesThatCannotGoAlongAreSaidAndTheModelStaysSaved) {
  Run("full");
  ASSERT_EQ(LastMessage(), kFireComplete);
  const std::map<std::string, std::string> ran = RunFiles(folder_);
  const std::filesystem::path savedAs = dir_ / "elsewhere" / "mine.gmd";
  // A folder where the listing would go: nothing can replace it.
  std::filesystem::create_directories(savedAs.parent_path() / kListingName / "inside");
  host_.messages.clear();
  ASSERT_TRUE(SaveAs(doc_, savedAs));
  EXPECT_EQ(doc_.GetPathName(), savedAs);
  EXPECT_FALSE(doc_.IsModified());
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FIRE_RUN_FILES_NOT_TAKEN});
  const std::string said = LastMessage();
  EXPECT_NE(said.find(savedAs.string()), std::string::npos) << said;
  EXPECT_NE(said.find("not there: sorva.out, sorva.tmp, portview.txt."), std::string::npos) << said;
  EXPECT_NE(said.find((savedAs.parent_path() / kListingName).string()), std::string::npos) << said;
  // What went before the failure is whole; the run's own folder is as it was.
  EXPECT_EQ(ReadBytes(savedAs.parent_path() / kDeckName), ran.at(kDeckName));
  EXPECT_EQ(RunFiles(folder_), ran);
}

TEST_F(FireRunFilesSavedTest, AListingNotBesideTheModelIsSaidToBeMissingWithWhoseItIsAndWhy) {
  const std::filesystem::path listing = folder_ / kListingName;
  struct Case {
    const char* name;
    bool run;
    std::vector<std::string> said;
  };
  const Case cases[] = {
      {"no run", false, {"holds no fire run's results", "Fire > Run Fire Simulation"}},
      {"a run whose listing is gone",
       true,
       {"the fire run whose results the model holds (Fire results: time steps 0 to 10)",
        "it is not in " + folder_.string()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.run) {
      Run("full");
      ASSERT_EQ(LastMessage(), kFireComplete);
      std::filesystem::remove(listing);
    }
    host_.messages.clear();
    EXPECT_EQ(ViewOutput(doc_), "");
    ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FILE_OPEN_FAILED});
    const std::string text = LastMessage();
    EXPECT_EQ(text.rfind(LoadResString(IDS_FILE_OPEN_FAILED) + "\n" + listing.string() +
                             ": No such file or directory\n\n",
                         0),
              0u)
        << text;
    for (const std::string& part : c.said) EXPECT_NE(text.find(part), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace galv::test
