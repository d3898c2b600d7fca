/*
 * Spreads numbered bands of work over several threads and returns when all of them are done.
 * ForEachPixelBand loops in the calling thread when there is one band or one thread, and otherwise
 * uses a pool created on first need. A round is published under mutex_, its bands are handed out
 * by an atomic counter, and the caller waits for every worker to report back.
 */
#include "schematic/pixel_bands.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include <sched.h>

namespace galv {

namespace {

// Includes the calling thread, so the pool holds at most seven workers.
constexpr int kMostThreads = 8;

// Worker threads that wait for a round of bands and take bands until none is left; the calling
// thread takes bands too.
class BandWorkers {
 public:
  explicit BandWorkers(int workers) {
    for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Serve(); });
  }
  ~BandWorkers() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }
  int Workers() const { return static_cast<int>(threads_.size()); }

  // work must not start another pooled round itself, because running_ stays locked until this one
  // ends.
  void Run(int bands, const std::function<void(int)>& work) {
    std::lock_guard<std::mutex> one(running_);  // one round at a time
    {
      std::lock_guard<std::mutex> lock(mutex_);
      work_ = &work;
      bands_ = bands;
      next_.store(0);
      busy_ = Workers();
      ++round_;
    }
    wake_.notify_all();
    TakeBands(work, bands);
    std::unique_lock<std::mutex> lock(mutex_);
    // Waits for the workers, not just the bands: work_ points to the caller's object, and a
    // straggler could otherwise draw from the next round's counter.
    done_.wait(lock, [this] { return busy_ == 0; });
    work_ = nullptr;
  }

 private:
  void TakeBands(const std::function<void(int)>& work, int bands) {
    // Each number is drawn once: with 3 bands and 2 threads, draws 0 to 2 run and draws 3 and 4
    // end the loops.
    for (int band = next_.fetch_add(1); band < bands; band = next_.fetch_add(1)) work(band);
  }

  void Serve() {
    std::uint64_t seen = 0;
    for (;;) {
      const std::function<void(int)>* work = nullptr;
      int bands = 0;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        // Comparing rounds ignores spurious wakes and lets a thread that starts late still join
        // the round already published.
        wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
        if (stopping_) return;
        seen = round_;
        work = work_;
        bands = bands_;
      }
      TakeBands(*work, bands);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        --busy_;
      }
      done_.notify_one();
    }
  }

  std::vector<std::thread> threads_;
  std::mutex running_, mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(int)>* work_ = nullptr;
  int bands_ = 0, busy_ = 0;
  std::atomic<int> next_{0};
  std::uint64_t round_ = 0;
  bool stopping_ = false;
};

BandWorkers& Workers() {
  static BandWorkers workers(PixelBandThreads() - 1);
  return workers;
}

}  // namespace

int PixelBandThreads() {
  static const int count = [] {
    cpu_set_t set;
    int cores = 0;
    if (sched_getaffinity(0, sizeof(set), &set) == 0) cores = CPU_COUNT(&set);
    // This may return 0 when the count is unknown, which the clamp raises to 1.
    if (cores <= 0) cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, kMostThreads);
  }();
  return count;
}

void ForEachPixelBand(int bands, const std::function<void(int)>& work) {
  if (bands <= 0) return;
  if (bands == 1 || PixelBandThreads() == 1) {
    for (int band = 0; band < bands; ++band) work(band);
    return;
  }
  Workers().Run(bands, work);
}

}  // namespace galv
