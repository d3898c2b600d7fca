#pragma once
// Reading a DXF file's bytes for the import, and telling the user why a file cannot be imported.
// Cases: tests/importers/dxf_import_test.cpp.
#include <cstdint>
#include <filesystem>
#include <string>

#include "importers/dxf_pair_reader.h"
#include "platform/fs/regular_file.h"

namespace galv {

struct DxfFileRead {
  enum class Failure { kNone, kCannotOpen, kNotAFile, kTooLarge };
  Failure failure = Failure::kNone;
  int systemError = 0;  // kCannotOpen: the system's error number
  FileBytes bytes;      // View(): the file's bytes
};

// The whole file, or why it could not be read: a path that is no regular file (a folder, a
// pipe, a device) or a file larger than maxBytes is refused before anything is read
// (platform/fs/regular_file.h).
DxfFileRead ReadDxfFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes);

// Message 875 with the system's description of a file error (at most 255 characters): a file
// that could not be opened or read.
void ShowFileErrorMessage(int error);
// A file that could not be written: the file and the system's description.
void ShowFileWriteError(const std::filesystem::path& path, int error);

// The message boxes: a file that could not be read (message 875 and the system's text, or the
// import's own), and a refused drawing.
void ShowDxfFileFailure(const std::filesystem::path& path, const DxfFileRead& read,
                        std::uintmax_t maxBytes);
void ShowDxfRefusal(const DxfRefusal& refusal);

}  // namespace galv
