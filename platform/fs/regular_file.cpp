#include "platform/fs/regular_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/fs/file_strings.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// The system's description of an error, cut to what a message shows.
constexpr std::size_t kSystemReasonLength = 255;
// What is read past the size the file had when it was opened, at a time: a file that grew.
constexpr std::size_t kReadPiece = std::size_t{1} << 20;

// A file of this size or more is read into a memory file (FileBytes); a smaller one into a string.
constexpr std::uintmax_t kMemoryFileFrom = std::uintmax_t{256} << 10;
// What one call of the system's copy moves at most.
constexpr std::size_t kCopyPiece = std::size_t{1} << 30;

// Whether the process may write a file of that many bytes: the memory file counts against the
// process's file-size limit (RLIMIT_FSIZE) as every file it writes does.
bool MayWriteFileOf(std::uintmax_t bytes) {
  rlimit limit{};
  return ::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
         bytes <= limit.rlim_cur;
}

void ReplaceInsert(std::string& text, std::string_view insert, std::string_view value) {
  const std::size_t at = text.find(insert);
  if (at != std::string::npos) text.replace(at, insert.size(), value);
}

}  // namespace

// 1. What the path names, links followed: anything but a regular file is refused unopened (a
//    device is never opened at all); a folder with the system's reason.
// 2. Opened for reading without waiting, and asked again (the path may have changed between).
// 3. The size against the limit.
RegularFile::RegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                         bool followLinks)
    : maxBytes_(maxBytes) {
  struct stat info {};
  if ((followLinks ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info)) != 0) {
    refusal_ = FileRefusal::kCannotOpen;
    error_ = errno;
    return;
  }
  if (S_ISDIR(info.st_mode)) {
    // The system's own reason says it best.
    refusal_ = FileRefusal::kCannotOpen;
    error_ = EISDIR;
    return;
  }
  if (S_ISLNK(info.st_mode)) {
    refusal_ = FileRefusal::kCannotOpen;
    error_ = ELOOP;
    return;
  }
  if (!S_ISREG(info.st_mode)) {
    refusal_ = FileRefusal::kNotRegular;
    return;
  }
  fd_ = ::open(path.c_str(),
               O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
  if (fd_ < 0) {
    refusal_ = FileRefusal::kCannotOpen;
    error_ = errno;
    return;
  }
  const auto refuse = [this](FileRefusal refusal, int error) {
    ::close(fd_);
    fd_ = -1;
    refusal_ = refusal;
    error_ = error;
  };
  if (::fstat(fd_, &info) != 0) {
    refuse(FileRefusal::kCannotOpen, errno);
    return;
  }
  if (!S_ISREG(info.st_mode)) {
    refuse(FileRefusal::kNotRegular, 0);
    return;
  }
  size_ = static_cast<std::uintmax_t>(info.st_size);
  if (size_ > maxBytes_) {
    refuse(FileRefusal::kTooLarge, 0);
    return;
  }
  // A regular file never blocks; reads wait for the disk as usual.
  const int flags = ::fcntl(fd_, F_GETFL);
  if (flags != -1) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

// The buffer is sized once from the file's size (which the limit has already passed), with room
// for one byte more to see the end; a file that grew since gets room a piece at a time, up to
// the limit.
template <class Bytes>
bool RegularFile::ReadInto(Bytes& bytes) {
  bytes.clear();
  if (fd_ < 0) return false;
  bytes.resize(static_cast<std::size_t>(size_ < maxBytes_ ? size_ + 1 : maxBytes_));
  std::size_t done = 0;
  for (;;) {
    if (done == bytes.size()) {
      const std::uintmax_t room = maxBytes_ - done;
      if (room == 0) break;
      bytes.resize(done + (room < kReadPiece ? static_cast<std::size_t>(room) : kReadPiece));
    }
    const std::size_t piece = bytes.size() - done;
    const ssize_t n = ::read(fd_, bytes.data() + done, piece);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error_ = errno;
      bytes.clear();
      return false;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return true;
}

std::ptrdiff_t RegularFile::ReadSome(char* buffer, std::size_t size) {
  if (fd_ < 0) return -1;
  const std::uintmax_t room = maxBytes_ - done_;
  if (room < size) size = static_cast<std::size_t>(room);
  if (size == 0) return 0;
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error_ = errno;
      return -1;
    }
    done_ += static_cast<std::uintmax_t>(n);
    return n;
  }
}

bool RegularFile::SeekTo(std::uintmax_t offset) {
  if (fd_ < 0) return false;
  if (offset > maxBytes_) offset = maxBytes_;
  if (::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) {
    error_ = errno;
    return false;
  }
  done_ = offset;
  return true;
}

bool RegularFile::ReadAll(std::string& bytes) { return ReadInto(bytes); }

// The bytes go from the file to the memory file inside the system (sendfile), within the limit
// as ReadInto reads them; the memory file is mapped read-only and closed, the mapping keeping
// it. Where no memory file can be made, the process may not write a file of the file's size (the
// memory file would count against its limit), or the system will not copy into it (before a byte
// has moved, or past that limit when the file grew), the bytes are read into the string.
bool RegularFile::ReadAll(FileBytes& bytes) {
  bytes.Release();
  if (fd_ < 0) return false;
  if (size_ < kMemoryFileFrom || !MayWriteFileOf(size_)) return ReadInto(bytes.copy_);
  const int memory = ::memfd_create("galvwin-file", MFD_CLOEXEC);
  if (memory < 0) return ReadInto(bytes.copy_);
  std::uintmax_t done = 0;
  while (done < maxBytes_) {
    const std::uintmax_t room = maxBytes_ - done;
    const ssize_t n = ::sendfile(memory, fd_, nullptr,
                                 room < kCopyPiece ? static_cast<std::size_t>(room) : kCopyPiece);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && done == 0 && (errno == EINVAL || errno == ENOSYS)) {
      ::close(memory);
      return ReadInto(bytes.copy_);
    }
    if (n < 0 && errno == EFBIG) {
      ::close(memory);
      return SeekTo(0) && ReadInto(bytes.copy_);
    }
    if (n < 0) {
      error_ = errno;
      ::close(memory);
      return false;
    }
    if (n == 0) break;
    done += static_cast<std::uintmax_t>(n);
  }
  if (done == 0) {
    ::close(memory);
    return true;
  }
  void* mapped = ::mmap(nullptr, static_cast<std::size_t>(done), PROT_READ,
                        MAP_SHARED | MAP_POPULATE, memory, 0);
  const int mapError = errno;
  ::close(memory);
  if (mapped == MAP_FAILED) {
    error_ = mapError;
    return false;
  }
  bytes.mapped_ = mapped;
  bytes.size_ = static_cast<std::size_t>(done);
  return true;
}

FileBytes::~FileBytes() { Release(); }

FileBytes::FileBytes(FileBytes&& other) noexcept
    : mapped_(std::exchange(other.mapped_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      copy_(std::move(other.copy_)) {}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
  if (this != &other) {
    Release();
    mapped_ = std::exchange(other.mapped_, nullptr);
    size_ = std::exchange(other.size_, 0);
    copy_ = std::move(other.copy_);
  }
  return *this;
}

void FileBytes::Release() {
  if (mapped_ != nullptr) ::munmap(mapped_, size_);
  mapped_ = nullptr;
  size_ = 0;
  copy_.clear();
}

bool RegularFile::ReadAll(std::vector<std::uint8_t>& bytes) { return ReadInto(bytes); }

std::string RegularFile::ReasonText() const {
  switch (refusal_) {
    case FileRefusal::kNotRegular: return LoadResString(IDS_FILE_NOT_REGULAR);
    case FileRefusal::kTooLarge: {
      std::string text = LoadResString(IDS_FILE_TOO_LARGE);
      ReplaceInsert(text, "%1", FormatInt(static_cast<long long>(size_)));
      ReplaceInsert(text, "%2", FormatInt(static_cast<long long>(maxBytes_)));
      return text;
    }
    case FileRefusal::kCannotOpen:
    case FileRefusal::kNone: break;
  }
  if (error_ == 0) return std::string();
  std::string text = std::strerror(error_);
  if (text.size() > kSystemReasonLength) text.resize(kSystemReasonLength);
  return text;
}

FileRefusal CheckRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                             std::string& reason) {
  const RegularFile file(path, maxBytes);
  reason = file.ReasonText();
  return file.Refusal();
}

}  // namespace galv
