#pragma once
// A step of the machine's wall clock, as its time keeping may make one at any moment, for the
// tests of what must not read that clock: while a WallClockStep stands, the wall clock of this
// test program (gettimeofday, which wxWidgets reads, and clock_gettime's real-time clocks) reads
// that many seconds later. The monotonic clock goes on as it was. Tests: tests/ui/settle_test.cpp.
namespace galv::test {

class WallClockStep {
 public:
  explicit WallClockStep(long seconds);
  ~WallClockStep();
  WallClockStep(const WallClockStep&) = delete;
  WallClockStep& operator=(const WallClockStep&) = delete;

 private:
  long before_;
};

}  // namespace galv::test
