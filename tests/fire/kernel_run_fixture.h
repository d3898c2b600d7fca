#pragma once
// Runs of the fire kernel with the stand-in (tests/fire_kernel) in its place: a kernel folder of
// links to the stand-in, and a run folder (whose name a shell would read as a command) holding
// the golden deck of kernel_deck_fixture.h.
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "fire/kernel_files.h"
#include "fire/kernel_run.h"
#include "tests/fire/kernel_deck_fixture.h"
#include "tests/support/finished_process.h"
#include "tests/support/standin_kernel.h"
#include "tests/support/file_checks.h"
#include "tests/support/temp_dir.h"

namespace galv::test {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

class KernelRunTest : public ::testing::Test {
 protected:
  KernelRunTest() {
    std::filesystem::create_directories(runFolder_);
    std::ofstream(runFolder_ / kDeckName, std::ios::binary) << GoldenDeck();
    setup_.kernelFolder = MakeStandinKernelFolder(dir_ / "kernel");
    setup_.runFolder = runFolder_;
    setup_.grace = milliseconds(300);
  }
  void RunToItsEnd() {
    ASSERT_TRUE(run_.Start(setup_)) << run_.Error();
    while (!run_.Poll()) std::this_thread::sleep_for(milliseconds(10));
  }
  std::string Console() const { return ReadBytes(runFolder_ / kConsoleName); }

  TempDir dir_;
  // A folder name that a shell would read as a command.
  std::filesystem::path runFolder_ = dir_ / "model folder $(touch injected)";
  KernelRunSetup setup_;
  KernelRun run_;
};

}  // namespace galv::test
