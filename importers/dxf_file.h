#pragma once
// Reading a DXF file's bytes for the import, and telling the user why a file cannot be imported.
// Cases: tests/importers/dxf_import_test.cpp.
#include <cstdint>
#include <filesystem>
#include <string>

#include "importers/dxf_pair_reader.h"

namespace galv {

struct DxfFileRead {
  enum class Failure { kNone, kCannotOpen, kNotAFile, kTooLarge };
  Failure failure = Failure::kNone;
  int systemError = 0;  // kCannotOpen: the system's error number
  std::string bytes;
};

// Refuses, before anything is read, a path that is not a regular file (a folder, a pipe, a
// device) or a file larger than maxBytes. Answers kNone when the file may be read.
// (The one check of this kind for the DXF road; to be replaced by the platform's shared check
// of every file road once there is one.)
DxfFileRead::Failure RefuseIrregularOrOversizedDxfFile(int fd, std::uintmax_t maxBytes);

// The whole file, or why it could not be read.
DxfFileRead ReadDxfFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes);

// Message 875 with the system's description of a file error (at most 255 characters): a file
// that could not be opened, read or written.
void ShowFileErrorMessage(int error);

// The message boxes: a file that could not be read (message 875 and the system's text, or the
// import's own), and a refused drawing.
void ShowDxfFileFailure(const std::filesystem::path& path, const DxfFileRead& read,
                        std::uintmax_t maxBytes);
void ShowDxfRefusal(const DxfRefusal& refusal);

}  // namespace galv
