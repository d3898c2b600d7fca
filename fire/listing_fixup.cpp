#include "fire/listing_fixup.h"

#include <algorithm>
#include <string_view>

#include "fire/kernel_files.h"
#include "platform/fs/regular_file.h"
#include "platform/fs/safe_files.h"

namespace galv {

namespace {

constexpr char kCtrlZ = 26;
constexpr std::string_view kMarkers[] = {"* ERROR *", "TERMINATED"};
// A marker may straddle two reads: this many bytes of the last read are searched again.
constexpr std::size_t kMarkerOverlap = 9;

bool HoldsMarker(std::string_view bytes) {
  return std::any_of(std::begin(kMarkers), std::end(kMarkers), [&](std::string_view marker) {
    return bytes.find(marker) != std::string_view::npos;
  });
}

}  // namespace

// 1. The listing opened as a regular file of its own within the listings' limit (never through
//    a link at its name, never a FIFO or a device).
// 2. Copied a read at a time: the markers looked for in the bytes read and across the last two
//    reads, the first Ctrl-Z of the bytes read made blank.
bool FixListingFile(const std::filesystem::path& listing, const std::filesystem::path& copy,
                    bool& reportsErrors, std::string& error) {
  reportsErrors = false;
  RegularFile file(listing, kMaxListingBytes, false);
  if (!file.IsOpen()) {
    error = listing.string() + ": " + file.ReasonText();
    return false;
  }
  bool markers = false;
  std::string tail;  // the end of the last read, searched with the next
  const bool copied = ReplaceFileFromPieces(
      copy,
      [&](std::string& piece, std::string& why) {
        piece.resize(kListingFixupRead);
        const std::ptrdiff_t got = file.ReadSome(piece.data(), piece.size());
        if (got < 0) {
          why = listing.string() + ": " + file.ReasonText();
          return -1;
        }
        piece.resize(static_cast<std::size_t>(got));
        if (got == 0) return 0;
        if (!markers) {
          tail += piece.substr(0, std::min(piece.size(), kMarkerOverlap));
          markers = HoldsMarker(tail) || HoldsMarker(piece);
          tail = piece.substr(piece.size() - std::min(piece.size(), kMarkerOverlap));
        }
        if (const std::size_t at = piece.find(kCtrlZ); at != std::string::npos) piece[at] = ' ';
        return 1;
      },
      error);
  if (!copied) return false;
  reportsErrors = markers;
  return true;
}

}  // namespace galv
