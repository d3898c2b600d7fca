#include "importers/dxf_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "document/document_strings.h"
#include "platform/text/format_string.h"
#include "importers/dxf_strings.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "platform/text/windows1252.h"

namespace galv {

namespace {

// The system's description of a file error, cut to what the message shows.
constexpr std::size_t kFileErrorLength = 255;

DxfFileRead CannotOpen(int error) {
  DxfFileRead read;
  read.failure = DxfFileRead::Failure::kCannotOpen;
  read.systemError = error;
  return read;
}

// What the message quotes of the file: its first characters, shown whatever their encoding.
constexpr std::size_t kQuotedLength = 40;
std::string Quoted(std::string_view bytes) {
  const bool cut = bytes.size() > kQuotedLength;
  return Windows1252ToUtf8(bytes.substr(0, kQuotedLength)) + (cut ? "..." : "");
}

// The message of each refusal and what its inserts are.
unsigned RefusalStringId(DxfProblem problem) {
  switch (problem) {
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
    case DxfProblem::kNoLines: return IDS_DXF_NO_LINES;
  }
  return IDS_DXF_NO_LINES;
}

}  // namespace

DxfFileRead::Failure RefuseIrregularOrOversizedDxfFile(int fd, std::uintmax_t maxBytes) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return DxfFileRead::Failure::kNotAFile;
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return DxfFileRead::Failure::kTooLarge;
  return DxfFileRead::Failure::kNone;
}

DxfFileRead ReadDxfFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  // Not blocking: a named pipe must not hang the program before it is refused.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return CannotOpen(errno);
  DxfFileRead read;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    return CannotOpen(EISDIR);
  }
  read.failure = RefuseIrregularOrOversizedDxfFile(fd, maxBytes);
  if (read.failure == DxfFileRead::Failure::kNone) {
    read.bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    // The file may shrink or grow while it is read: what is there up to its size at the start.
    while (done < read.bytes.size()) {
      const ssize_t n = ::read(fd, read.bytes.data() + done, read.bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        const int error = errno;
        ::close(fd);
        return CannotOpen(error);
      }
      if (n == 0) break;
      done += static_cast<std::size_t>(n);
    }
    read.bytes.resize(done);
  }
  ::close(fd);
  return read;
}

void ShowFileErrorMessage(int error) {
  std::string reason = std::strerror(error);
  if (reason.size() > kFileErrorLength) reason.resize(kFileErrorLength);
  Host().MessageBox(LoadResString(IDS_FILE_OPEN_FAILED) + "\n" + reason, MB_OK,
                    IDS_FILE_OPEN_FAILED);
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
      Host().MessageBox(FormatString2(LoadResString(IDS_DXF_FILE_TOO_LARGE), path.string(),
                                      FormatInt(static_cast<long long>(maxBytes >> 20))),
                        MB_OK | MB_ICONEXCLAMATION, IDS_DXF_FILE_TOO_LARGE);
      return;
  }
}

void ShowDxfRefusal(const DxfRefusal& refusal) {
  const unsigned id = RefusalStringId(refusal.problem);
  Host().MessageBox(
      FormatString2(LoadResString(id), FormatInt(static_cast<long long>(refusal.line)),
                    Quoted(refusal.detail)),
      MB_OK | MB_ICONEXCLAMATION, id);
}

}  // namespace galv
