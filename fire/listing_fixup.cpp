#include "fire/listing_fixup.h"

#include <algorithm>

#include "fire/kernel_files.h"
#include "platform/fs/regular_file.h"
#include "platform/fs/safe_files.h"

namespace galv {

namespace {

constexpr char kCtrlZ = 26;
constexpr std::string_view kMarkers[] = {"* ERROR *", "TERMINATED"};
// A marker may straddle two pieces: this many bytes of the last piece are searched again.
constexpr std::size_t kMarkerOverlap = 9;
constexpr std::size_t kPiece = 1024 * 1024;

bool HoldsMarker(std::string_view bytes) {
  return std::any_of(std::begin(kMarkers), std::end(kMarkers), [&](std::string_view marker) {
    return bytes.find(marker) != std::string_view::npos;
  });
}

}  // namespace

FixedListing FixListing(std::string_view listing) {
  FixedListing fixed;
  fixed.text.assign(listing);
  std::replace(fixed.text.begin(), fixed.text.end(), kCtrlZ, ' ');
  fixed.reportsErrors = HoldsMarker(listing);
  return fixed;
}

// 1. The listing opened as a regular file of its own within the listings' limit (never through
//    a link at its name, never a FIFO or a device).
// 2. Copied a piece at a time: Ctrl-Z made blank, the markers looked for across the pieces.
bool FixListingFile(const std::filesystem::path& listing, const std::filesystem::path& copy,
                    bool& reportsErrors, std::string& error, bool* writeFailed) {
  reportsErrors = false;
  bool readFailed = false;
  if (writeFailed != nullptr) *writeFailed = false;
  RegularFile file(listing, kMaxListingBytes, false);
  if (!file.IsOpen()) {
    error = listing.string() + ": " + file.ReasonText();
    return false;
  }
  bool markers = false;
  std::string tail;  // the end of the last piece, searched with the next
  const bool copied = ReplaceFileFromPieces(
      copy,
      [&](std::string& piece, std::string& why) {
        piece.resize(kPiece);
        const std::ptrdiff_t got = file.ReadSome(piece.data(), piece.size());
        if (got < 0) {
          why = listing.string() + ": " + file.ReasonText();
          readFailed = true;
          return -1;
        }
        piece.resize(static_cast<std::size_t>(got));
        if (got == 0) return 0;
        if (!markers) {
          tail += piece.substr(0, std::min(piece.size(), kMarkerOverlap));
          markers = HoldsMarker(tail) || HoldsMarker(piece);
          tail = piece.substr(piece.size() - std::min(piece.size(), kMarkerOverlap));
        }
        std::replace(piece.begin(), piece.end(), kCtrlZ, ' ');
        return 1;
      },
      error);
  if (!copied) {
    if (writeFailed != nullptr) *writeFailed = !readFailed;
    return false;
  }
  reportsErrors = markers;
  return true;
}

}  // namespace galv
