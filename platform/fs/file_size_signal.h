#pragma once
// The process's start-up step for its file-size limit (RLIMIT_FSIZE): a write past the limit
// raises SIGXFSZ, whose default ends the process, and every unsaved edit with it. Ignored, the
// write fails with EFBIG instead, and a save is refused as on a full disk while the document stays
// open. The program's main and the tests' main call it first.
//
// Tests: tests/document/doc_save_test.cpp.

namespace galv {

void IgnoreFileSizeLimitSignal();

}  // namespace galv
