#pragma once
// A model file of the largest size the program is built for, shared by the benchmarks: a mine
// (bench/mine_model.h) of 10,000 branches, 7,000 junctions, 600 fans on curves of their own and
// 100 fixed quantities, its branches of every resistance type with their inputs, profiles and
// notes, made by File New and saved by File Save after a run of Execute Simulation, so that it
// holds the run's results (the run converged, every junction has a pressure).
//
// Each size is made once in a process and copied for each use.
#include <filesystem>
#include <memory>
#include <string>

namespace galv {

class CGalvwinDoc;
class ScratchFolder;

inline constexpr int kLargestBranchCount = 10000;
inline constexpr int kLargestJunctionCount = 7000;
inline constexpr int kLargestFanCount = 600;

// The largest model written to path (replacing a file there). Empty when it was made; else why
// not (nothing is written then).
[[nodiscard]] std::string CreateLargestModel(const std::filesystem::path& path);
// A model of the same making with fewer (or more) branches and junctions, its fans and fixed
// quantities in proportion: for figures at several sizes, to see how a cost grows with the model.
[[nodiscard]] std::string CreateModelOfSize(const std::filesystem::path& path, int branchCount,
                                            int junctionCount);

// File Open of a model file.
bool OpenThroughTheDocument(CGalvwinDoc& doc, const std::filesystem::path& path);

// The largest model with its stored resistances a twentieth above what their inputs give (as
// after an edit outside the program), so that its first run recalculates and writes every one:
// the model of the first rerun's benchmark. Empty when it was made; else why not.
[[nodiscard]] std::string CreateLargestRerunModel(const std::filesystem::path& path);

// The largest model made in a scratch folder and opened through File Open, for the benchmarks
// that work on one open model.
class OpenLargestModel {
 public:
  OpenLargestModel();
  // A model of CreateModelOfSize's sizes.
  OpenLargestModel(int branchCount, int junctionCount);
  ~OpenLargestModel();
  CGalvwinDoc& doc() { return *doc_; }
  bool ok() const { return why_.empty(); }
  // Why the model is not open (empty when it is).
  const std::string& Why() const { return why_; }

 private:
  std::unique_ptr<ScratchFolder> folder_;
  std::unique_ptr<CGalvwinDoc> doc_;
  std::string why_;
};

}  // namespace galv
