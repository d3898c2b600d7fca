#include "platform/fs/library_temp_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace galv {

namespace {

// Whether the descriptor is a file of the temporary folder without a name left: the C library's
// unnamed file ("/tmp/#1234 (deleted)"), or its named one removed at once.
bool IsUnnamedTempFile(int descriptor) {
  std::error_code error;
  const std::string target =
      std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error).string();
  const std::string folder = std::string(P_tmpdir) + "/";
  const std::string deleted = " (deleted)";
  return !error && target.rfind(folder, 0) == 0 && target.size() > deleted.size() &&
         target.compare(target.size() - deleted.size(), deleted.size(), deleted) == 0;
}

}  // namespace

std::vector<LibraryTempFiles::Opened> LibraryTempFiles::OpenNow() {
  std::vector<int> descriptors;
  {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
      const std::string name = entry.path().filename().string();
      if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
      descriptors.push_back(std::stoi(name));
    }
  }
  // Once the listing's own descriptor is closed.
  std::vector<Opened> opened;
  for (const int descriptor : descriptors) {
    struct stat status {};
    if (::fstat(descriptor, &status) == 0)
      opened.push_back({descriptor, status.st_dev, status.st_ino});
  }
  return opened;
}

LibraryTempFiles::LibraryTempFiles() : before_(OpenNow()) {}

LibraryTempFiles::~LibraryTempFiles() {
  for (const int descriptor : held_) ::close(descriptor);
}

void LibraryTempFiles::TakeOpenedSince() {
  for (const Opened& file : OpenNow()) {
    if (std::find(before_.begin(), before_.end(), file) != before_.end()) continue;
    const int descriptor = file.descriptor;
    if (!IsUnnamedTempFile(descriptor)) continue;
    // A descriptor of the program's own for the same open file, which the library's closing
    // leaves open.
    const int held = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (held >= 0) held_.push_back(held);
  }
}

int LibraryTempFiles::WriteRefusal() const {
  for (const int descriptor : held_) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) continue;
    const char byte = '\n';
    if (::pwrite(descriptor, &byte, 1, status.st_size) < 0) return errno;
    // Written: the file is as it was, for what it is worth to a file nobody names.
    (void)::ftruncate(descriptor, status.st_size);
  }
  return 0;
}

}  // namespace galv
