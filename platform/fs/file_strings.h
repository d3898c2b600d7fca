#pragma once
// Resource string ids of the platform's file checks (texts in resources/strings_files.cpp).

namespace galv {

// A file that is not a regular file (a FIFO, a device or a socket) was named.
inline constexpr unsigned IDS_FILE_NOT_REGULAR = 39800;
// A file larger than any of its kind ("%1": its size in bytes, "%2": the limit in bytes).
inline constexpr unsigned IDS_FILE_TOO_LARGE = 39801;
// A file could not be written ("%1": the file and the system's reason).
inline constexpr unsigned IDS_FILE_WRITE_FAILED = 39864;

}  // namespace galv
