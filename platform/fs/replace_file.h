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

// Opens target for writing and closes it again, as a command does that opens its file first and
// writes it later: a target that is missing is made (empty), one that is there keeps its
// content. A folder is refused (EISDIR), and so is a target that opening for writing would
// block on (a pipe without a reader). Answers 0 or the system's error number.
int OpenForWriting(const std::filesystem::path& target);

}  // namespace galv
