#pragma once
// A model file of the largest size the program is built for, shared by the benchmarks of the
// document and of the table views: every table of a new model, 10,000 branches and 7,000
// junctions with every column of their tables, inputs, profile, notes and results filled in.
#include <filesystem>

namespace galv {

class CGalvwinDoc;

inline constexpr int kLargestBranchCount = 10000;
inline constexpr int kLargestJunctionCount = 7000;

void CreateLargestModel(const std::filesystem::path& path);

// Opens a model file the way the open road does: working copy, exclusive open, model info.
bool OpenThroughTheDocument(CGalvwinDoc& doc, const std::filesystem::path& path);

}  // namespace galv
