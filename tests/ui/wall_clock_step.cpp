#include "tests/ui/wall_clock_step.h"

#include <dlfcn.h>
#include <sys/time.h>
#include <time.h>

#include <atomic>

namespace galv::test {
namespace {
// The seconds the wall clock reads ahead; 0 outside a step.
std::atomic<long> g_wallClockStep{0};
}  // namespace

WallClockStep::WallClockStep(long seconds) : before_(g_wallClockStep.load()) {
  g_wallClockStep = before_ + seconds;
}

WallClockStep::~WallClockStep() { g_wallClockStep = before_; }

}  // namespace galv::test

// The C library's wall clock, as the libraries of the program call it, read through the step.
extern "C" int gettimeofday(struct timeval* __restrict time, void* __restrict zone) noexcept {
  using Real = int (*)(struct timeval*, void*);
  static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "gettimeofday"));
  const int result = real(time, zone);
  if (result == 0) time->tv_sec += galv::test::g_wallClockStep.load();
  return result;
}

extern "C" int clock_gettime(clockid_t clock, struct timespec* time) noexcept {
  using Real = int (*)(clockid_t, struct timespec*);
  static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "clock_gettime"));
  const int result = real(clock, time);
  if (result == 0 && (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE))
    time->tv_sec += galv::test::g_wallClockStep.load();
  return result;
}
