#pragma once
// A model file of the largest size the program is built for, shared by the benchmarks of the
// document and of the table views: a model made by File New, with 10,000 branches and 7,000
// junctions whose inputs, profile, notes and results are filled in, saved as File Save writes it.
#include <filesystem>
#include <memory>

namespace galv {

class CGalvwinDoc;
class ScratchFolder;

inline constexpr int kLargestBranchCount = 10000;
inline constexpr int kLargestJunctionCount = 7000;

void CreateLargestModel(const std::filesystem::path& path);
// A model of the same making with fewer (or more) branches and junctions: for figures at
// several sizes, to see how a cost grows with the model.
void CreateGridModel(const std::filesystem::path& path, int branchCount, int junctionCount);

// File Open of a model file.
bool OpenThroughTheDocument(CGalvwinDoc& doc, const std::filesystem::path& path);

// The largest model with twenty fixed quantities, so that a run moves air (some 900 branches
// carry it) and leaves no errors: the model of the rerun benchmarks. False when it was not made.
bool CreateLargestRerunModel(const std::filesystem::path& path);
// The branches given a fixed quantity: every 497th. Every 500th would end at junction 1 or 3501
// (the grid joins branch i to junction 1 + 7i mod 7,000), where every branch would then have
// one: the solver leaves such quantities out, and the air flowed in 14 branches of 10,000.
inline constexpr int kRerunFixedQuantities = 20, kRerunFixedQuantitySpacing = 497;

// The largest model made in a scratch folder and opened through File Open, for the benchmarks
// that work on one open model.
class OpenLargestModel {
 public:
  OpenLargestModel();
  // A model of CreateGridModel's sizes.
  OpenLargestModel(int branchCount, int junctionCount);
  ~OpenLargestModel();
  CGalvwinDoc& doc() { return *doc_; }
  bool ok() const { return ok_; }

 private:
  std::unique_ptr<ScratchFolder> folder_;
  std::unique_ptr<CGalvwinDoc> doc_;
  bool ok_ = false;
};

}  // namespace galv
