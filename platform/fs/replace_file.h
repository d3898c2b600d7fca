#pragma once
// Writing a whole file so that it is either written completely or not at all: the bytes go to a
// new file beside the target, which takes the target's place by a rename only once it is
// complete and on the disk. A failure at any step removes the new file and leaves the target as
// it was.
// Cases: tests/platform/replace_file_test.cpp.
#include <filesystem>
#include <string_view>

namespace galv {

// Writes bytes as the file target. A target that exists keeps its permissions (a new one gets
// the process's defaults); a target that is a symbolic link stays one and the file it leads to
// is written (made, when it is not there yet); a target that may not be written is refused as
// opening it for writing would be.
// Answers 0, or the system's error number of the step that failed (strerror gives its text).
int ReplaceFileContents(const std::filesystem::path& target, std::string_view bytes);

}  // namespace galv
