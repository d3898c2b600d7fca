#pragma once
// A model file of the largest size the program is built for, shared by the benchmarks of the
// document and of the table views: a model made by File New, with 10,000 branches and 7,000
// junctions whose inputs, profile, notes and results are filled in, saved as File Save writes it.
#include <filesystem>

namespace galv {

class CGalvwinDoc;

inline constexpr int kLargestBranchCount = 10000;
inline constexpr int kLargestJunctionCount = 7000;

void CreateLargestModel(const std::filesystem::path& path);

// File Open of a model file.
bool OpenThroughTheDocument(CGalvwinDoc& doc, const std::filesystem::path& path);

}  // namespace galv
