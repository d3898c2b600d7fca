#pragma once
// The messages the program shows while the benchmarks run. A message box is an error met (a
// set-up that could not make its model, a step the model refused), and the benchmark that met it
// fails, naming the message (bench/bench_main.cpp), unless the benchmark expects that message:
// a notice the road it times gives the user ("The model was converted."). Without that, every
// message was answered unseen and a benchmark ran on over a model that was not what it meant to
// time.
#include <string>
#include <vector>

namespace galv {

// Installs the host of the benchmarks' program: it answers every message box with its first
// button, as the program's silent host does, and keeps the message.
void InstallMessageKeepingHost();
// Keeps a message shown, unless it is expected (the host of the benchmarks in the program's
// windows calls it too, bench/bench_program.cpp); answers whether it kept it. stringId: the
// resource string the text came from, 0 for none.
bool KeepBenchMessage(const std::string& text, unsigned stringId);
// The messages kept since the last call, oldest first.
std::vector<std::string> TakeBenchMessages();

// A message of one resource string that the road a benchmark times shows, for the object's
// lifetime.
class ExpectedBenchMessage {
 public:
  explicit ExpectedBenchMessage(unsigned stringId);
  ~ExpectedBenchMessage();
  ExpectedBenchMessage(const ExpectedBenchMessage&) = delete;
  ExpectedBenchMessage& operator=(const ExpectedBenchMessage&) = delete;

 private:
  unsigned stringId_;
};

}  // namespace galv
