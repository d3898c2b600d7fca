/*
 * Builds files that block or overrun a reader, and bounds how long a test may be stuck on them.
 * FinishesWithin moves the work to a second thread and does the waking itself; FifoWatch leaves
 * the work on the caller's thread and wakes it from a second one. Both wake a blocked reader by
 * briefly opening the FIFO for writing, and both remember that the limit passed even if the work
 * ends afterwards.
 */
#include "tests/support/unusual_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/fs/file_strings.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv::test {

std::filesystem::path MakeFifo(const std::filesystem::path& path) {
  if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + path.string());
  return path;
}

std::filesystem::path MakeSparseFile(const std::filesystem::path& path, std::uintmax_t bytes) {
  { std::ofstream create(path, std::ios::binary | std::ios::trunc); }
  std::filesystem::resize_file(path, bytes);
  return path;
}

std::filesystem::path MakeLink(const std::filesystem::path& path,
                               const std::filesystem::path& target) {
  std::filesystem::create_symlink(target, path);
  return path;
}

std::string TooLargeReason(std::uintmax_t size, std::uintmax_t limit) {
  std::string text = LoadResString(IDS_FILE_TOO_LARGE);
  // With size 1001 and limit 1000, %1 becomes 1001 and %2 becomes 1000; replace throws if the
  // resource text lacks either insert.
  for (const auto& [insert, value] : {std::pair{std::string("%1"), size}, {"%2", limit}})
    text.replace(text.find(insert), insert.size(), FormatInt(static_cast<long long>(value)));
  return text;
}

std::vector<UnusualFile> UnusualFiles(const std::filesystem::path& dir, const std::string& ending,
                                      std::uintmax_t limit) {
  const std::filesystem::path fifo = MakeFifo(dir / ("fifo" + ending));
  const std::string notRegular = LoadResString(IDS_FILE_NOT_REGULAR);
  return {{fifo, notRegular},
          {MakeLink(dir / ("link" + ending), fifo), notRegular},
          {MakeSparseFile(dir / ("huge" + ending), limit + 1), TooLargeReason(limit + 1, limit)}};
}

UnusualFile LinkToZero(const std::filesystem::path& dir, const std::string& ending) {
  return {MakeLink(dir / ("zero" + ending), "/dev/zero"), LoadResString(IDS_FILE_NOT_REGULAR)};
}

bool RefusedInTime(const std::filesystem::path& fifo, const std::function<bool()>& open) {
  // The worker writes this, and it is read only after FinishesWithin has joined the thread. A
  // refusal that comes after the limit still gives false.
  bool opened = true;
  const bool finished = FinishesWithin(kBlockedAfter, fifo, [&] { opened = open(); });
  return finished && !opened;
}

bool FinishesWithin(std::chrono::seconds limit, const std::filesystem::path& fifo,
                    const std::function<void()>& work) {
  std::packaged_task<void()> task(work);
  std::future<void> done = task.get_future();
  std::thread runner(std::move(task));
  const bool finished = done.wait_for(limit) == std::future_status::ready;
  // A blocked open of the FIFO returns once a writer opens it; a blocked read returns the end
  // once the writer has gone.
  while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
    // O_NONBLOCK makes this open fail at once while nobody is reading, so the loop tries again
    // instead of blocking too.
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) ::close(writer);
  }
  runner.join();
  // Rethrows here whatever work threw, after the join because destroying a joinable thread would
  // terminate the program.
  done.get();
  return finished;
}

FifoWatch::FifoWatch(const std::filesystem::path& fifo, std::chrono::seconds limit)
    : fifo_(fifo), watcher_([this, limit] {
        std::unique_lock<std::mutex> lock(mutex_);
        // Waiting releases the mutex, so End can set done_; ending in time leaves expired_ false.
        if (ended_.wait_for(lock, limit, [this] { return done_; })) return;
        expired_ = true;
        while (!ended_.wait_for(lock, std::chrono::milliseconds(50), [this] { return done_; })) {
          const int writer = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
          if (writer >= 0) ::close(writer);
        }
      }) {}

FifoWatch::~FifoWatch() { End(); }

bool FifoWatch::End() {
  {
    // Setting done_ under the mutex keeps the notification from falling between the watcher's
    // check and its wait.
    std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  ended_.notify_all();
  // The destructor calls End again, when the thread may already be joined. After the join expired_
  // can be read without the lock.
  if (watcher_.joinable()) watcher_.join();
  return expired_;
}

}  // namespace galv::test
