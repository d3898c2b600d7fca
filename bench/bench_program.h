#pragma once
// The program started once for the benchmarks that draw through the toolkit: the application
// object as the program makes it (its main frame, its templates, its colour table), with a
// private configuration folder. Started only where there is a display (under xvfb-run).
namespace galv {

class CGalvwinApp;

// The application, started at the first call; null without a display or when it did not start.
CGalvwinApp* BenchProgram();

}  // namespace galv
