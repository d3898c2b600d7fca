#include "fire/kernel_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <system_error>

#include "fire/kernel_deck.h"
#include "platform/fs/regular_file.h"
#include "platform/fs/safe_files.h"
#include "platform/text/number_text.h"

namespace galv {

const std::array<KernelStage, 3>& KernelStages() {
  static const std::array<KernelStage, 3> stages = {
      KernelStage{"sorva0", {}}, KernelStage{"sorva1", {kDeckName}}, KernelStage{"sorva2", {}}};
  return stages;
}

bool ReadDeckTemplate(const std::filesystem::path& kernelFolder, std::string& text,
                      std::string& error) {
  const std::filesystem::path path = kernelFolder / kDeckTemplateName;
  // 1. The folder's template; 2. when there is none, the default one written there and read.
  for (bool written = false;; written = true) {
    RegularFile file(path, kMaxDeckTemplateBytes, false);
    if (file.IsOpen() && file.ReadAll(text)) return true;
    const bool missing = file.Refusal() == FileRefusal::kCannotOpen && file.Error() == ENOENT;
    if (!missing || written) {
      error = path.string() + ": " + file.ReasonText();
      return false;
    }
    if (!ReplaceFileContents(path, kDefaultDeckTemplate, error)) return false;
  }
}

std::vector<std::string> MissingKernelPrograms(const std::filesystem::path& kernelFolder) {
  std::vector<std::string> missing;
  for (const KernelStage& stage : KernelStages()) {
    const std::filesystem::path program = kernelFolder / stage.program;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(program, ec) || ::access(program.c_str(), X_OK) != 0)
      missing.push_back(stage.program);
  }
  return missing;
}

bool BoundConsoleOutput(const std::filesystem::path& console, std::uintmax_t maxBytes,
                        std::string& error) {
  RegularFile file(console, std::numeric_limits<std::uintmax_t>::max(), false);
  if (!file.IsOpen() || file.Size() <= maxBytes) return true;
  // 1. The head; 2. the line that says what was cut; 3. the tail, read from its place.
  const std::uintmax_t half = maxBytes / 2;
  const std::uintmax_t tailStart = file.Size() - half;
  constexpr std::size_t kPiece = 1024 * 1024;
  int part = 0;
  return ReplaceFileFromPieces(
      console,
      [&](std::string& piece, std::string& why) {
        const auto fail = [&] {
          why = console.string() + ": " + file.ReasonText();
          return -1;
        };
        for (;;) {
          if (part == 1) {
            part = 2;
            piece = "\n[" + FormatInt(static_cast<long long>(tailStart - half)) +
                    " bytes of the console output left out here]\n";
            if (!file.SeekTo(tailStart)) return fail();
            return 1;
          }
          const std::uintmax_t end = part == 0 ? half : file.Size();
          if (file.Done() >= end) {
            if (part == 2) return 0;
            part = 1;
            continue;
          }
          piece.resize(
              static_cast<std::size_t>(std::min<std::uintmax_t>(kPiece, end - file.Done())));
          const std::ptrdiff_t got = file.ReadSome(piece.data(), piece.size());
          if (got < 0) return fail();
          if (got == 0) return 0;  // the file shrank
          piece.resize(static_cast<std::size_t>(got));
          return 1;
        }
      },
      error);
}

namespace {

bool Failed(const std::filesystem::path& path, const std::error_code& ec, std::string& error) {
  error = path.string() + ": " + ec.message();
  return false;
}

// Writes what the system holds of a file or folder to the disk.
void SyncToDisk(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool MakeKernelWorkFolder(const std::filesystem::path& runFolder, std::filesystem::path& work,
                          std::string& error) {
  work = runFolder / kKernelWorkFolderName;
  std::error_code ec;
  // remove_all removes a link at the name, and links inside the folder, without following them.
  std::filesystem::remove_all(work, ec);
  if (ec) return Failed(work, ec, error);
  if (!std::filesystem::create_directory(work, ec) || ec)
    return Failed(work, ec ? ec : std::make_error_code(std::errc::file_exists), error);
  return true;
}

// 1. Each file on disk, then renamed over the previous run's (rename replaces a link at the
//    name rather than writing through it); a file the new run lacks takes the old one away.
// 2. The folder's new names on disk; the kernel's folder and whatever else the kernel left in it
//    removed.
bool KeepKernelRunFiles(const std::filesystem::path& work, const std::filesystem::path& runFolder,
                        std::vector<std::string>& kept, std::string& error) {
  kept.clear();
  for (const char* name : {kListingName, kCleanListingName, kConsoleName}) {
    const std::filesystem::path from = work / name;
    const std::filesystem::path to = runFolder / name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(from, ec))) {
      std::filesystem::remove(to, ec);
      if (ec) return Failed(to, ec, error);
      kept.emplace_back(name);
      continue;
    }
    SyncToDisk(from);
    std::filesystem::rename(from, to, ec);
    if (ec) return Failed(to, ec, error);
    kept.emplace_back(name);
  }
  SyncToDisk(runFolder);
  std::error_code ec;
  std::filesystem::remove_all(work, ec);
  if (ec) return Failed(work, ec, error);
  return true;
}

const std::array<const char*, 4>& RunFileNames() {
  static const std::array<const char*, 4> names = {kDeckName, kListingName, kCleanListingName,
                                                   kConsoleName};
  return names;
}

bool CopyRunFiles(const std::filesystem::path& from, const std::filesystem::path& to,
                  std::vector<std::string>& taken, std::string& error) {
  taken.clear();
  constexpr std::size_t kPiece = 1024 * 1024;
  for (const char* name : RunFileNames()) {
    const std::filesystem::path source = from / name;
    const std::filesystem::path target = to / name;
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::symlink_status(source, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
      if (!RemoveFileIfPresent(target, error)) return false;
      taken.emplace_back(name);
      continue;
    }
    RegularFile file(source, kMaxListingBytes, false);
    if (!file.IsOpen()) {
      error = source.string() + ": " + file.ReasonText();
      return false;
    }
    const bool copied = ReplaceFileFromPieces(
        target,
        [&](std::string& piece, std::string& why) {
          piece.resize(kPiece);
          const std::ptrdiff_t got = file.ReadSome(piece.data(), piece.size());
          if (got < 0) {
            why = source.string() + ": " + file.ReasonText();
            return -1;
          }
          piece.resize(static_cast<std::size_t>(got));
          return got > 0 ? 1 : 0;
        },
        error);
    if (!copied) return false;
    taken.emplace_back(name);
  }
  return true;
}

}  // namespace galv
