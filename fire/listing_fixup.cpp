#include "fire/listing_fixup.h"

#include <algorithm>

#include "platform/fs/safe_files.h"

namespace galv {

namespace {
constexpr char kCtrlZ = 26;
}  // namespace

FixedListing FixListing(std::string_view listing) {
  FixedListing fixed;
  fixed.text.assign(listing);
  std::replace(fixed.text.begin(), fixed.text.end(), kCtrlZ, ' ');
  fixed.reportsErrors = listing.find("* ERROR *") != std::string_view::npos ||
                        listing.find("TERMINATED") != std::string_view::npos;
  return fixed;
}

bool FixListingFile(const std::filesystem::path& listing, const std::filesystem::path& copy,
                    bool& reportsErrors, std::string& error) {
  reportsErrors = false;
  std::string bytes;
  if (!ReadFileNoFollow(listing, bytes, error)) return false;
  const FixedListing fixed = FixListing(bytes);
  if (!ReplaceFileContents(copy, fixed.text, error)) return false;
  reportsErrors = fixed.reportsErrors;
  return true;
}

}  // namespace galv
