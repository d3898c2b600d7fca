#pragma once
// Files that are not what a reader expects, for the tests of every road that opens a file the
// user names: a FIFO (whose open, or first read, blocks until a writer comes), a sparse file of
// any size (made without writing its bytes) and a link to a device that never ends.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace galv::test {

// Makes a FIFO at path; answers path.
std::filesystem::path MakeFifo(const std::filesystem::path& path);
// Makes a file of that many bytes (all zero) without writing them; answers path.
std::filesystem::path MakeSparseFile(const std::filesystem::path& path, std::uintmax_t bytes);
// Makes a symbolic link at path to target; answers path.
std::filesystem::path MakeLink(const std::filesystem::path& path,
                               const std::filesystem::path& target);

// Runs work on a thread of its own and answers whether it finished within the limit. Work that
// did not is blocked on the FIFO: a writer then comes and goes at the FIFO until the work has
// ended (its open returns, its read meets the end), so that the test fails instead of hanging.
bool FinishesWithin(std::chrono::seconds limit, const std::filesystem::path& fifo,
                    const std::function<void()>& work);

// The same for work that must run on the test's own thread (a road through the windows): while
// the watch lives, a thread of its own waits; once the limit has passed, a writer comes and goes
// at the FIFO until the watch ends, so that the test fails instead of hanging.
class FifoWatch {
 public:
  FifoWatch(const std::filesystem::path& fifo, std::chrono::seconds limit);
  ~FifoWatch();
  FifoWatch(const FifoWatch&) = delete;
  FifoWatch& operator=(const FifoWatch&) = delete;
  // Ends the watch; answers whether the limit had passed (the work was blocked on the FIFO).
  bool End();

 private:
  std::filesystem::path fifo_;
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  bool expired_ = false;
  std::thread watcher_;
};

// The reason a road shows for a file of `size` bytes above its limit.
std::string TooLargeReason(std::uintmax_t size, std::uintmax_t limit);

// A file no road reads, with the reason its refusal gives.
struct UnusualFile {
  std::filesystem::path path;
  std::string reason;
};
// What every road refuses, made in dir: the FIFO "fifo<ending>" (first), a link to it, and a
// sparse file one byte above the road's limit. A test adds its road's own cases.
std::vector<UnusualFile> UnusualFiles(const std::filesystem::path& dir, const std::string& ending,
                                      std::uintmax_t limit);
// A link "zero<ending>" to /dev/zero, which never ends.
UnusualFile LinkToZero(const std::filesystem::path& dir, const std::string& ending);

// Whether open() ended within kBlockedAfter (as FinishesWithin, the FIFO being the one of
// UnusualFiles) and answered false.
bool RefusedInTime(const std::filesystem::path& fifo, const std::function<bool()>& open);

// The time a road is given before its open counts as blocked.
inline constexpr std::chrono::seconds kBlockedAfter{5};

}  // namespace galv::test
