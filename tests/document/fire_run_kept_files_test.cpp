// The previous fire run's files beside the model (the kernel's listing, its cleaned copy and its
// console output) stay as they were, byte for byte, until a new run's listing was read whole:
// a run that is cancelled, whose kernel is missing or fails, or whose listing is refused leaves
// them, and Fire > View Output still shows the previous listing; its own files wait in the
// kernel's folder, where its message names them, until the next run.
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/fire_area.h"
#include "fire/fire_result_strings.h"
#include "fire/fire_run_strings.h"
#include "fire/kernel_files.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "tests/document/fire_run_fixture.h"
#include "tests/support/file_checks.h"
#include "tests/support/finished_process.h"
#include "tests/support/standin_kernel.h"

namespace galv::test {
namespace {

class FireRunKeptFilesTest : public FireRunTest {
 protected:
  // The run's three files beside the model, by name ("" for one that is not there).
  std::map<std::string, std::string> RunFiles() {
    std::map<std::string, std::string> files;
    for (const char* name : {kListingName, kCleanListingName, kConsoleName})
      files[name] = std::filesystem::exists(folder_ / name) ? ReadBytes(folder_ / name) : "";
    return files;
  }
  // Fire > View Output shows this listing.
  void ExpectViewOutputShows(const std::string& listing) {
    host_.shownTexts.clear();
    doc_.Fire().OnViewSorvaOutput();
    ASSERT_EQ(host_.shownTexts.size(), 1u) << LastMessage();
    EXPECT_NE(host_.shownTexts[0].first.find((folder_ / kListingName).string()), std::string::npos);
    EXPECT_EQ(host_.shownTexts[0].second, listing);
  }
};

// Mended fault: a run cancelled after a full run said that the previous results were kept, but
// it had already removed the previous listing: View Output then said the file did not exist.
TEST_F(FireRunKeptFilesTest, ARunThatDoesNotEndWellKeepsThePreviousRunsFiles) {
  Run("full");
  ASSERT_EQ(LastMessage(), kFireComplete);
  const std::map<std::string, std::string> first = RunFiles();
  for (const auto& [name, bytes] : first) ASSERT_FALSE(bytes.empty()) << name;
  const std::map<std::string, long> results = Stored();
  // After a run that ends well the kernel's folder is gone.
  EXPECT_FALSE(std::filesystem::exists(WorkFolder()));

  struct Case {
    const char* name;
    const char* mode;
    unsigned message;
    const char* inWorkFolder;  // a file the message names in the kernel's folder, and its text
    const char* holds;
  };
  const Case cases[] = {
      {"cancelled early", "hang", IDS_FIRE_RUN_CANCELLED, nullptr, nullptr},
      {"a listing cut short, refused", "cut", IDS_FIRE_LISTING_REFUSED, kCleanListingName,
       "STAND-IN FIRE KERNEL LISTING"},
      {"a kernel that fails", "crash", IDS_FIRE_KERNEL_EXIT_FAILED, kConsoleName,
       "crashing as asked"},
      {"a kernel that writes no listing", "nolisting", IDS_FIRE_KERNEL_NO_LISTING, kConsoleName,
       "stand-in kernel sorva1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host_.messages.clear();
    host_.cancelAfterPolls = std::string(c.mode) == "hang" ? 10 : 0;
    Run(c.mode);
    ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{c.message}) << LastMessage();
    EXPECT_EQ(RunFiles(), first);
    EXPECT_EQ(Stored(), results);
    ExpectViewOutputShows(first.at(kListingName));
    if (c.inWorkFolder != nullptr) {
      const std::filesystem::path named = WorkFolder() / c.inWorkFolder;
      EXPECT_NE(LastMessage().find(named.string()), std::string::npos) << LastMessage();
      EXPECT_NE(ReadBytes(named).find(c.holds), std::string::npos);
    }
  }
  // The cancelled kernel's helper, which ignores the request to end, was ended with it.
  const long helper = StandinHelperProcess(folder_);
  ASSERT_GT(helper, 0);
  EXPECT_TRUE(EndsSoon(helper));

  // The kernel missing: nothing is run, nothing changes.
  host_.messages.clear();
  const std::filesystem::path kernel = frame_.fireKernelFolder;
  frame_.fireKernelFolder = dir_ / "no kernel";
  std::filesystem::create_directories(frame_.fireKernelFolder);
  Run("full");
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_FIRE_KERNEL_MISSING});
  EXPECT_EQ(RunFiles(), first);
  ExpectViewOutputShows(first.at(kListingName));

  // A run that ends well takes their places, and clears the kernel's folder.
  frame_.fireKernelFolder = kernel;
  host_.messages.clear();
  Run("ctrlz");
  ASSERT_EQ(LastMessage(), kFireComplete);
  const std::map<std::string, std::string> second = RunFiles();
  EXPECT_NE(second.at(kListingName), first.at(kListingName));
  EXPECT_NE(second.at(kListingName).find('\x1A'), std::string::npos);
  EXPECT_EQ(second.at(kCleanListingName).find('\x1A'), std::string::npos);
  EXPECT_NE(second.at(kConsoleName).find("mode ctrlz"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(WorkFolder()));
  ExpectViewOutputShows(second.at(kListingName));
}

// A program that ended in the middle of a run leaves the kernel's folder behind with what the
// kernel had written; the previous run's files are untouched, and the next run starts the
// kernel's folder afresh, never following a link left there.
TEST_F(FireRunKeptFilesTest, WhatAnInterruptedRunLeftIsClearedByTheNextRun) {
  Run("full");
  ASSERT_EQ(LastMessage(), kFireComplete);
  const std::map<std::string, std::string> first = RunFiles();
  std::filesystem::create_directories(WorkFolder());
  std::ofstream(WorkFolder() / kListingName) << "HALF A LISTING OF A RUN THAT NEVER ENDED\n";
  const std::filesystem::path precious = dir_ / "precious";
  std::filesystem::create_directories(precious);
  std::ofstream(precious / "keep") << "precious";
  std::filesystem::create_directory_symlink(precious, WorkFolder() / "link");
  ExpectViewOutputShows(first.at(kListingName));

  host_.messages.clear();
  Run("ctrlz");
  ASSERT_EQ(LastMessage(), kFireComplete);
  EXPECT_EQ(ReadBytes(precious / "keep"), "precious");
  EXPECT_FALSE(std::filesystem::exists(WorkFolder()));
  EXPECT_EQ(ReadBytes(folder_ / kListingName).find("HALF A LISTING"), std::string::npos);
  EXPECT_NE(RunFiles(), first);
}

// Should the run's files not take their places (a folder stands at the listing's name), the
// results stay read and the user hears where the run's files are.
TEST_F(FireRunKeptFilesTest, RunFilesThatCannotTakeTheirPlacesAreNamed) {
  std::filesystem::create_directories(folder_ / kListingName);
  Run("full");
  ASSERT_EQ(host_.MessageIds(), (std::vector<unsigned>{IDS_FIRE_RUN_FILES_NOT_KEPT, 0u}));
  EXPECT_EQ(LastMessage(), kFireComplete);
  EXPECT_NE(host_.messages[0].text.find(WorkFolder().string()), std::string::npos)
      << host_.messages[0].text;
  EXPECT_GT(Stored().count("SorvaPhaseData"), 0u);
  EXPECT_NE(ReadBytes(WorkFolder() / kListingName).find("STAND-IN FIRE KERNEL LISTING"),
            std::string::npos);
}

// Mended fault: when one of the run's files could not take its place after another had already
// taken its own, the message still said that all three were in the kernel's folder. It names
// the files beside the model and those still in the kernel's folder, and they are there.
TEST_F(FireRunKeptFilesTest, TheMessageNamedAllThreeFilesWhenOneHadAlreadyMoved) {
  struct Case {
    const char* blocked;  // the name a folder stands at beside the model
    unsigned message;
    std::vector<std::string> moved;
    std::vector<std::string> left;
  };
  const Case cases[] = {
      {kListingName,
       IDS_FIRE_RUN_FILES_NOT_KEPT,
       {},
       {kListingName, kCleanListingName, kConsoleName}},
      {kCleanListingName,
       IDS_FIRE_RUN_FILES_PARTLY_KEPT,
       {kListingName},
       {kCleanListingName, kConsoleName}},
      {kConsoleName,
       IDS_FIRE_RUN_FILES_PARTLY_KEPT,
       {kListingName, kCleanListingName},
       {kConsoleName}},
  };
  const auto names = [](const std::vector<std::string>& files) {
    std::string list;
    for (const std::string& name : files) list += (list.empty() ? "" : ", ") + name;
    return list;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocked);
    for (const char* name : {kListingName, kCleanListingName, kConsoleName})
      std::filesystem::remove_all(folder_ / name);
    std::filesystem::create_directories(folder_ / c.blocked / "inside");
    host_.messages.clear();
    Run("full");
    ASSERT_EQ(host_.MessageIds(), (std::vector<unsigned>{c.message, 0u}));
    EXPECT_EQ(LastMessage(), kFireComplete);
    const std::string& text = host_.messages[0].text;
    const std::string reason = (folder_ / c.blocked).string() + ": ";
    if (c.moved.empty())
      EXPECT_EQ(text.rfind(FormatString3(LoadResString(c.message), names(c.left),
                                         WorkFolder().string(), reason),
                           0),
                0u)
          << text;
    else
      EXPECT_EQ(text.rfind(FormatString3(LoadResString(c.message), names(c.moved), names(c.left),
                                         WorkFolder().string()) +
                               "\n" + reason,
                           0),
                0u)
          << text;
    // Where the message says they are.
    for (const std::string& name : c.moved) {
      EXPECT_TRUE(std::filesystem::is_regular_file(folder_ / name)) << name;
      EXPECT_FALSE(std::filesystem::exists(WorkFolder() / name)) << name;
    }
    for (const std::string& name : c.left)
      EXPECT_TRUE(std::filesystem::is_regular_file(WorkFolder() / name)) << name;
    std::filesystem::remove_all(folder_ / c.blocked);
  }
}

}  // namespace
}  // namespace galv::test
