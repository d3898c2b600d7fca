#pragma once
// Work on a picture's pixels shared out by bands of rows among the machine's cores: the writes of
// a paint (schematic/pixel_lines.h) go to the rows of one band each, every band in the order the
// paint gave them, so the picture is the one a single pass writes.
//
// Cases: tests/schematic/pixel_bands_test.cpp.
#include <functional>

namespace galv {

// How many threads a large piece of work is shared among: the cores this process may use, at
// most eight (one on a machine with one core).
int PixelBandThreads();

// Runs work(band) once for each band of 0..bands-1, on worker threads kept for the process's
// life and the calling thread, each taking the next band not yet taken, and returns when every
// band is done. With one thread, or one band, everything runs on the calling thread. Work must
// only write what belongs to its own band.
void ForEachPixelBand(int bands, const std::function<void(int band)>& work);

}  // namespace galv
