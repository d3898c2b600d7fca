#pragma once
// A mine written as a model file, the benchmarks' largest model: one network of four levels
// joined by ramps, aired by intake and exhaust shafts that open to the atmosphere at their
// collars, with main fans on the exhaust shafts and auxiliary fans blowing through ducts into
// headings (every fan on a curve of its own), faces held at a fixed quantity, and branches of
// every resistance type (given, measured, K factor, per length) with their profiles and notes.
//
// Each level is a room-and-pillar panel: rows of entries joined at both ends by open crosscuts
// and between them by crosscuts, most closed by stoppings, some by regulators. Intake shafts come
// down at the panels' first crosscuts, exhaust shafts rise from their last. The network is first
// solved with the fans at fixed pressures; the faces are then chosen among the entries that carry
// air and held near the air they carry, and each fan's curve is drawn through the point it works
// at, so that the run the model file is saved with (Execute Simulation) finds the same flows:
// it converges, leaves no error, keeps every fan on its curve and gives every junction a
// pressure. Made from a fixed seed: the same counts give the same file.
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
