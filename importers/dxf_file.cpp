/*
 * Loads a drawing's bytes for the import and words the messages for files and drawings that fail.
 * ReadDxfFileBytes shows nothing itself: it returns the bytes or a failure, which the caller hands
 * to ShowDxfFileFailure. A drawing whose content is refused goes to ShowDxfRefusal instead, with
 * its line and detail. No state is kept between calls.
 */
#include "importers/dxf_file.h"

#include <cstring>

#include "document/document_strings.h"
#include "platform/text/format_string.h"
#include "importers/dxf_strings.h"
#include "platform/fs/file_strings.h"
#include "platform/fs/regular_file.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "platform/text/windows1252.h"

namespace galv {

namespace {

// The system's description of a file error, cut to what the message shows.
constexpr std::size_t kFileErrorLength = 255;

// Serves a failed open and a failed read alike, so both reach the user with the system's own
// reason. The bytes stay empty.
DxfFileRead CannotOpen(int error) {
  DxfFileRead read;
  read.failure = DxfFileRead::Failure::kCannotOpen;
  read.systemError = error;
  return read;
}

// What the message quotes of the file: its first characters, shown whatever their encoding.
constexpr std::size_t kQuotedLength = 40;
// The cut counts bytes, which cannot split a character here because Windows-1252 has one byte for
// each. A text of 40 bytes is quoted whole; one of 41 gives its first 40 and "...".
std::string Quoted(std::string_view bytes) {
  const bool cut = bytes.size() > kQuotedLength;
  return Windows1252ToUtf8(bytes.substr(0, kQuotedLength)) + (cut ? "..." : "");
}

// The message of each refusal and what its inserts are.
unsigned RefusalStringId(DxfProblem problem) {
  switch (problem) {
    // Leaves the switch for the return below it. With no default case, a compiler that checks enum
    // switches can point out a problem added without a message.
    case DxfProblem::kNone: break;
    case DxfProblem::kBinary: return IDS_DXF_BINARY;
    case DxfProblem::kLineTooLong: return IDS_DXF_LINE_TOO_LONG;
    case DxfProblem::kBadGroupCode: return IDS_DXF_BAD_GROUP_CODE;
    case DxfProblem::kEndsWithinGroup: return IDS_DXF_ENDS_WITHIN_GROUP;
    case DxfProblem::kEntitiesNotClosed: return IDS_DXF_ENTITIES_NOT_CLOSED;
    case DxfProblem::kBadNumber: return IDS_DXF_BAD_NUMBER;
    case DxfProblem::kTooManyEntities: return IDS_DXF_TOO_MANY_ENTITIES;
    case DxfProblem::kTooManyVertices: return IDS_DXF_TOO_MANY_VERTICES;
    case DxfProblem::kTooManySegments: return IDS_DXF_TOO_MANY_SEGMENTS;
    case DxfProblem::kTooManyTexts: return IDS_DXF_TOO_MANY_TEXTS;
    case DxfProblem::kTooManyLayers: return IDS_DXF_TOO_MANY_LAYERS;
  }
  return IDS_DXF_BAD_GROUP_CODE;
}

}  // namespace

DxfFileRead ReadDxfFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  DxfFileRead read;
  RegularFile file(path, maxBytes);
  switch (file.Refusal()) {
    case FileRefusal::kNone:
      // A read that fails midway returns a fresh result, so bytes already read never pass for the
      // whole file.
      if (!file.ReadAll(read.bytes)) return CannotOpen(file.Error());
      return read;
    case FileRefusal::kCannotOpen: return CannotOpen(file.Error());
    case FileRefusal::kNotRegular: read.failure = DxfFileRead::Failure::kNotAFile; return read;
    case FileRefusal::kTooLarge: read.failure = DxfFileRead::Failure::kTooLarge; return read;
  }
  return read;
}

namespace {

std::string SystemReason(int error) {
  // strerror may reuse its buffer on a later call, so the text is copied at once.
  std::string reason = std::strerror(error);
  if (reason.size() > kFileErrorLength) reason.resize(kFileErrorLength);
  return reason;
}

}  // namespace

void ShowFileErrorMessage(int error) {
  Host().MessageBox(LoadResString(IDS_FILE_OPEN_FAILED) + "\n" + SystemReason(error), MB_OK,
                    IDS_FILE_OPEN_FAILED);
}

void ShowFileWriteError(const std::filesystem::path& path, int error) {
  Host().MessageBox(FormatString1(LoadResString(IDS_FILE_WRITE_FAILED),
                                  path.string() + ": " + SystemReason(error)),
                    MB_OK, IDS_FILE_WRITE_FAILED);
}

void ShowDxfFileFailure(const std::filesystem::path& path, const DxfFileRead& read,
                        std::uintmax_t maxBytes) {
  switch (read.failure) {
    case DxfFileRead::Failure::kNone: return;
    case DxfFileRead::Failure::kCannotOpen: ShowFileErrorMessage(read.systemError); return;
    case DxfFileRead::Failure::kNotAFile:
      Host().MessageBox(FormatString1(LoadResString(IDS_DXF_NOT_A_FILE), path.string()),
                        MB_OK | MB_ICONEXCLAMATION, IDS_DXF_NOT_A_FILE);
      return;
    case DxfFileRead::Failure::kTooLarge:
      // The shift turns bytes into whole mebibytes, rounded down: 67108864 shows as 64. The
      // message quotes maxBytes, so it must be the limit the file was read with.
      Host().MessageBox(FormatString2(LoadResString(IDS_DXF_FILE_TOO_LARGE), path.string(),
                                      FormatInt(static_cast<long long>(maxBytes >> 20))),
                        MB_OK | MB_ICONEXCLAMATION, IDS_DXF_FILE_TOO_LARGE);
      return;
  }
}

void ShowDxfRefusal(const DxfRefusal& refusal) {
  // The same id picks the text and identifies the message box.
  const unsigned id = RefusalStringId(refusal.problem);
  Host().MessageBox(
      FormatString2(LoadResString(id), FormatInt(static_cast<long long>(refusal.line)),
                    Quoted(refusal.detail)),
      MB_OK | MB_ICONEXCLAMATION, id);
}

}  // namespace galv
