/*
 * Ignores SIGXFSZ process-wide; programs executed later inherit that.
 */
#include "platform/fs/file_size_signal.h"

#include <csignal>

namespace galv {

void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace galv
