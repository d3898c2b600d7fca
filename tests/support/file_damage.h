#pragma once
// A file damaged in place, as a program or a failing disk outside ours damages it: the same file
// (its inode) keeps its name, its bytes are gone.
#include <filesystem>
#include <string>

namespace galv::test {

struct FileDamage {
  const char* name;
  void (*apply)(const std::filesystem::path& file);
};

// Every byte of the file overwritten with random bytes, its size kept.
void OverwriteWithRandomBytes(const std::filesystem::path& file);
// The file cut to 0 bytes.
void CutToNothing(const std::filesystem::path& file);
// The bytes written back into the file, in place.
void WriteBackInPlace(const std::filesystem::path& file, const std::string& bytes);

inline constexpr FileDamage kFileDamages[] = {{"RandomBytes", OverwriteWithRandomBytes},
                                              {"CutToNothing", CutToNothing}};

}  // namespace galv::test
