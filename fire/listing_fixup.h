#pragma once
// The kernel's listing made ready to read: a copy (sorva.tmp) in which every Ctrl-Z (a DOS
// end-of-file mark, which the kernel may write anywhere) is a blank, and the word of whether the
// kernel reported an error ("* ERROR *" or "TERMINATED" anywhere in the listing).
//
// Tests: tests/fire/listing_fixup_test.cpp.
#include <filesystem>
#include <string>
#include <string_view>

namespace galv {

struct FixedListing {
  std::string text;
  bool reportsErrors = false;
};

FixedListing FixListing(std::string_view listing);

// Reads the listing at `listing` a piece at a time, writes its fixed copy to `copy` (neither
// through a symbolic link at its name) and sets reportsErrors. A listing that is no regular file,
// or larger than kMaxListingBytes (kernel_files.h), is refused unread. False with the reason in
// error: the path and why; writeFailed (when given) says whether it was the copy that could not
// be written (rather than the listing read).
bool FixListingFile(const std::filesystem::path& listing, const std::filesystem::path& copy,
                    bool& reportsErrors, std::string& error, bool* writeFailed = nullptr);

}  // namespace galv
