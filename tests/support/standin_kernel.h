#pragma once
// The stand-in fire kernel (tests/fire_kernel) as a test places it: a kernel folder holding the
// stages' programs (links to the stand-in), and the mode the stand-in runs in.
#include <filesystem>
#include <map>
#include <string>

#include "platform/dao/dao_database.h"

namespace galv::test {

// The stand-in program.
std::filesystem::path StandinKernelProgram();

// Makes folder (created when missing) a kernel folder: sorva0, sorva1 and sorva2 lead to the
// stand-in. Answers folder.
std::filesystem::path MakeStandinKernelFolder(const std::filesystem::path& folder);

// The mode of the stand-in's runs in runFolder (a model's folder), with a pause in milliseconds
// before it writes its listing.
void SetStandinKernelMode(const std::filesystem::path& runFolder, const std::string& mode,
                          long delayMs = 0);

// The helper a stand-in hanging in runFolder started (it ignores the request to end), 0 while it
// has none.
long StandinHelperProcess(const std::filesystem::path& runFolder);

// What the stand-in's last listing in runFolder holds, as it counted it: the rows of each result
// table and the phase rows of each flag, by name (absent: none).
std::map<std::string, long> StandinListingCounts(const std::filesystem::path& runFolder);

// The same counts of what a model holds: the rows of each table a listing fills and the phase
// rows of each flag, by name (absent: none).
std::map<std::string, long> StoredListingCounts(CDaoDatabase& db);

}  // namespace galv::test
