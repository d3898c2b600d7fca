#pragma once
// A mine written as a model file, the benchmarks' largest model: one network of levels joined
// by ramps, aired by intake and exhaust shafts that open to the atmosphere, with main fans on the
// exhaust shafts, boosters in the entries (every fan on a curve of its own), faces held at a fixed
// quantity, and branches of every resistance type (given, measured, K factor, per length).
//
// Each level is a room-and-pillar panel: rows of entries (low resistance) joined at both ends by
// open crosscuts and between them by crosscuts, most closed by stoppings, some by regulators.
// Intake shafts come down at the panels' first crosscuts, exhaust shafts rise from their last.
// The fans' curves and the fixed quantities are fitted to the flows of the network, so that
// every fan works on its curve and every face is held near the air it would get: the run the
// model file is saved with (Execute Simulation) solves it to the solver's tolerance, leaves no
// error and gives every junction a pressure. Made from a fixed seed: the same counts give the
// same file.
//
// Tests: tests/bench/mine_model_test.cpp.
#include <filesystem>
#include <string>

namespace galv {

class CGalvwinDoc;

struct MineCounts {
  int branches = 0;
  int junctions = 0;
  int fans = 0;
  int fixedQuantities = 0;
};

// A mine of these branches and junctions, with fans and fixed quantities in proportion to the
// branches (600 fans and 100 faces at 10,000 branches).
MineCounts MineCountsFor(int branches, int junctions);

// Writes the mine as a new model file at path (an existing file there is replaced): made by File
// New and its rows stored, then opened through File Open, run with Execute Simulation and saved
// with File Save, so that it holds its results. Empty when made; else what went wrong (the
// counts make no such mine, the run did not solve it: LastRunFault).
std::string WriteMineModel(const std::filesystem::path& path, const MineCounts& counts);

// Empty when the open model's last run converged (the reported sweeps within the solver's limit,
// no execution error) and gave every junction a relative pressure (none marked as joined to no
// reference); else what it did not.
std::string LastRunFault(CGalvwinDoc& doc);

}  // namespace galv
