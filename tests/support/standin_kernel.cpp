#include "tests/support/standin_kernel.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/fs/program_folder.h"
#include "tests/support/sql_query.h"

namespace galv::test {

// Built beside every test program (the build's one folder of programs).
std::filesystem::path StandinKernelProgram() { return ProgramFolder() / "galv_standin_kernel"; }

std::filesystem::path MakeStandinKernelFolder(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  // create_symlink throws when the name is already taken, so a folder can be set up only once.
  for (const char* stage : {"sorva0", "sorva1", "sorva2"})
    std::filesystem::create_symlink(StandinKernelProgram(), folder / stage);
  return folder;
}

void SetStandinKernelMode(const std::filesystem::path& runFolder, const std::string& mode,
                          long delayMs) {
  std::ofstream file(runFolder / "standin-kernel-mode");
  file << mode << " " << delayMs << "\n";
  EXPECT_TRUE(file.good()) << "cannot set the stand-in kernel's mode in " << runFolder;
}

long StandinHelperProcess(const std::filesystem::path& runFolder) {
  std::ifstream in(runFolder / "standin-kernel-pids");
  long self = 0, helper = 0;
  // Both numbers must be read: a missing file, or one with only the first id, gives 0.
  return in >> self >> helper ? helper : 0;
}

std::map<std::string, long> StandinListingCounts(const std::filesystem::path& runFolder) {
  std::ifstream in(runFolder / "sorva.counts");
  std::map<std::string, long> counts;
  std::string line;
  while (std::getline(in, line)) {
    // Splits at the last blank because names contain blanks themselves: "Airway Backflow 3" gives
    // the name "Airway Backflow" and the count 3.
    const std::size_t blank = line.rfind(' ');
    if (blank != std::string::npos)
      counts[line.substr(0, blank)] = std::stol(line.substr(blank + 1));
  }
  // Zero counts are dropped here and in StoredListingCounts alike, or a name listed with 0 would
  // differ from one not listed.
  std::erase_if(counts, [](const auto& entry) { return entry.second == 0; });
  return counts;
}

std::map<std::string, long> StoredListingCounts(CDaoDatabase& db) {
  std::map<std::string, long> counts;
  for (const char* table :
       {"SorvaStatementData", "SorvaRefData", "SorvaFanData", "SorvaHeatContamParamData",
        "SorvaHeatSourcesData", "SorvaAirJunctionParamsData", "SorvaRecircPathData",
        "SorvaJunctionCritCondData", "SorvaFumeFrontData", "SorvaPhaseData", "SorvaCommonData"})
    counts[table] = std::stol(QueryText(db, std::string("SELECT count(*) FROM [") + table + "]"));
  // The flag column itself is the condition, so rows where it is zero or NULL are not counted.
  for (const char* flag : {"Airway Backflow", "Airway Critical Condition", "Is Fume Front",
                           "Is Heat Source", "Airway Recirculation"})
    counts[flag] = std::stol(
        QueryText(db, std::string("SELECT count(*) FROM SorvaPhaseData WHERE [") + flag + "]"));
  std::erase_if(counts, [](const auto& entry) { return entry.second == 0; });
  return counts;
}

}  // namespace galv::test
