#pragma once
// The kernel's listing made ready to read: a copy (sorva.tmp) read and written 2048 bytes at a
// time, in which the first Ctrl-Z (a DOS end-of-file mark) of each read is a blank, and the word
// of whether the kernel reported an error ("* ERROR *" or "TERMINATED" in the listing, also
// where one stands across two reads).
//
// Tests: tests/fire/listing_fixup_test.cpp.
#include <cstddef>
#include <filesystem>
#include <string>

namespace galv {

// How much of the listing one read takes.
inline constexpr std::size_t kListingFixupRead = 2048;

// Reads the listing at `listing` a read at a time, writes its fixed copy to `copy` (neither
// through a symbolic link at its name) and sets reportsErrors. A listing that is no regular file,
// or larger than kMaxListingBytes (kernel_files.h), is refused unread. False with the reason in
// error: the path and why (the listing that could not be read, or the copy that could not be
// made or written).
bool FixListingFile(const std::filesystem::path& listing, const std::filesystem::path& copy,
                    bool& reportsErrors, std::string& error);

}  // namespace galv
