#pragma once
// Reading a file the user named, only when it is a regular file no larger than its reader takes.
// The file's kind is asked (links followed) before it is opened, and again of the open file,
// which is opened without waiting: a FIFO would block the open, or the first read, for ever; a
// device such as /dev/zero never ends; a folder or a socket is no file at all. Each is refused
// before a byte is read, and so is a file above the size its reader states (no file of its kind
// comes near it): a file is never taken into memory on trust.
//
// Every road that opens a file chosen by the user passes here first: the model and fan-curve
// files (whose database engine then opens the path itself), the legacy text model, the fan
// archive and the older fan database; so does the fire kernel's listing, which the program reads
// a piece at a time (ReadSome) after its run and shows in Fire > View Output.
//
// Tests: tests/platform/regular_file_test.cpp.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace galv {

// A file's bytes read whole (RegularFile::ReadAll) into memory of the reader's own, read-only: a
// large file is copied by the system into an anonymous memory file and mapped, which costs a
// fraction of what filling fresh memory of a process does (each of its pages comes at the cost
// of a fault on first touch, tens of microseconds on a virtual machine). Nobody else holds the
// memory file, so that what was read stays as read whatever happens to the file. A small file,
// a system without the call, or a process whose file-size limit the copy would pass (the memory
// file counts against it, as every file the process writes does) reads into a string.
class FileBytes {
 public:
  FileBytes() = default;
  ~FileBytes();
  FileBytes(FileBytes&& other) noexcept;
  FileBytes& operator=(FileBytes&& other) noexcept;
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;

  std::string_view View() const {
    return mapped_ != nullptr ? std::string_view(static_cast<const char*>(mapped_), size_)
                              : std::string_view(copy_);
  }

 private:
  friend class RegularFile;
  void Release();

  void* mapped_ = nullptr;
  std::size_t size_ = 0;  // of the mapping
  std::string copy_;
};

enum class FileRefusal {
  kNone,
  kCannotOpen,  // the system refused to open it, or it is a folder: Error() says why
  kNotRegular,  // a FIFO, a device or a socket
  kTooLarge,    // above the reader's limit
};

class RegularFile {
 public:
  // Opens path for reading when it is a regular file of at most maxBytes; otherwise nothing is
  // left open and Refusal() says why. With followLinks false a symbolic link at the name is
  // refused (kCannotOpen, the system's reason), for a file under a fixed name in a folder other
  // people may write to.
  RegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes, bool followLinks = true);
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  FileRefusal Refusal() const { return refusal_; }
  int Error() const { return error_; }           // errno of kCannotOpen or of a failed read
  std::uintmax_t Size() const { return size_; }  // as the file was when it was opened

  // The whole file as it is now, never more than the limit (a file that grows while it is read
  // is cut there, one that shrinks is taken as read). False, with Error() set, when a read fails.
  bool ReadAll(std::string& bytes);
  bool ReadAll(std::vector<std::uint8_t>& bytes);
  bool ReadAll(FileBytes& bytes);

  // The file's next bytes into buffer, at most size, read where the last read ended: answers how
  // many (0 at the end of the file or at the limit, which a file grown since it was opened does
  // not pass), or -1 with Error() set when the read fails. For a reader that streams the file.
  std::ptrdiff_t ReadSome(char* buffer, std::size_t size);
  // Moves the place ReadSome reads from to offset (within the limit); false with Error() set.
  bool SeekTo(std::uintmax_t offset);
  // The bytes read so far by ReadSome (the place it reads from).
  std::uintmax_t Done() const { return done_; }

  // The reason to show, one line: the system's description of Error() (at most 255 characters)
  // or the text of the refusal. Empty for an open file that had no failed read.
  std::string ReasonText() const;

 private:
  template <class Bytes>
  bool ReadInto(Bytes& bytes);

  int fd_ = -1;
  FileRefusal refusal_ = FileRefusal::kNone;
  int error_ = 0;
  std::uintmax_t size_ = 0;
  std::uintmax_t maxBytes_ = 0;
  std::uintmax_t done_ = 0;
};

// The check alone, for a road whose engine opens the path itself: the file is opened as above and
// closed again at once. Answers the refusal; reason gets RegularFile::ReasonText().
FileRefusal CheckRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                             std::string& reason);

}  // namespace galv
