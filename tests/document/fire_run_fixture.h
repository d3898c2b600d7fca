#pragma once
// A model document on a small mine, run against the stand-in fire kernel (tests/fire_kernel):
// the tests of the fire run and of the results it reads.
#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "document/fire_area.h"
#include "document/fire_dialog_data.h"
#include "fire/fire_run_strings.h"
#include "fire/kernel_files.h"
#include "tests/document/simulation_fixture.h"
#include "tests/support/standin_kernel.h"

namespace galv::test {

using Clock = std::chrono::steady_clock;

// A metric mine of four junctions: a shaft top 1 and a portal 4 open to the atmosphere, a fan with
// its curve on the intake 1 -> 2, and the stand-in kernel in a folder of its own.
class FireRunTest : public SimulationTest {
 protected:
  void SetUp() override {
    SimulationTest::SetUp();
    Open();
    Junctions({1, 2, 3, 4});
    OpenToAtmosphere(1);
    OpenToAtmosphere(4);
    const std::int32_t intake = Branch(1, 2, 0.05, 12.0);
    Branch(2, 3, 0.2, 10.0);
    Branch(3, 4, 0.1, 12.0);
    Curve(Fan(intake, 1.5), {{2.0, 40.0, 60.0, ""}, {1.5, 60.0, 70.0, ""}, {0.5, 80.0, 60.0, ""}});
    frame_.fireKernelFolder = MakeStandinKernelFolder(dir_ / "kernel");
    folder_ = doc_.Fire().GetFireRunFolder();
    host_.messages.clear();
    host_.statusTexts.clear();
  }

  // The run, with the stand-in in that mode; answers how long it took.
  Clock::duration Run(const std::string& mode) {
    SetStandinKernelMode(folder_, mode);
    const auto start = Clock::now();
    doc_.Fire().OnRunSorva();
    return Clock::now() - start;
  }
  // A fire source on the branch 2 -> 3, placed through its dialog, and a run to its end.
  void RunWithAFireSource() {
    host_.ExpectDialog<SRContaminantsDialog>(IDD_SR_CONTAMINANTS, [](SRContaminantsDialog& d) {
      d.fields.description = "belt fire";
      d.fields.heatProduction = 2000.0;
      return static_cast<int>(IDOK);
    });
    const auto branch =
        static_cast<std::int32_t>(Number("SELECT BranchID FROM BranchData WHERE [From] = 2"));
    ASSERT_GT(doc_.Fire().AddSRContaminant(branch), 0);
    Run("full");
    ASSERT_EQ(LastMessage(), kFireComplete);
  }
  std::string LastMessage() const {
    return host_.messages.empty() ? std::string() : host_.messages.back().text;
  }
  int Setting(const std::string& name) {
    int value = -1;
    doc_.GetMiscInt(name, value, false);
    return value;
  }
  // Results of an earlier run, which a run that stops before reading its listing keeps.
  void EarlierResults() {
    doc_.SetMiscInt("Max Time Index", 77, true);
    doc_.SetMiscInt("Sorva Time Incr", 7, true);
    doc_.GetDatabase()->Execute("DELETE FROM SorvaCommonData");
    doc_.GetDatabase()->Execute("INSERT INTO SorvaCommonData (AirwayID, Airflow) VALUES (1, 9.5)");
  }
  void ExpectEarlierResultsKept() {
    EXPECT_EQ(Setting("Max Time Index"), 77);
    EXPECT_EQ(Setting("Sorva Time Incr"), 7);
    EXPECT_EQ(Text("SELECT Airflow FROM SorvaCommonData WHERE AirwayID = 1"), "9.5");
  }
  // The rows of the tables a listing fills and of the phase rows' flags, as the model holds them.
  std::map<std::string, long> Stored() { return StoredListingCounts(*doc_.GetDatabase()); }
  std::filesystem::path folder_;
};

}  // namespace galv::test
