#pragma once
// The unnamed temporary files a library opens for itself in the system's temporary folder (the C
// library's tmpfile(), which takes that folder whatever TMPDIR says), found among the files the
// process opened across a call of the library's, and held open after the library has closed
// them: a library that says no more of such a file than that it could not write it (cairo's
// PostScript writer keeps its pages in one) leaves the program to ask the system why, by writing
// at the file's end as the library did.
//
// Cases: tests/platform/library_temp_files_test.cpp.
#include <sys/types.h>

#include <vector>

namespace galv {

class LibraryTempFiles {
 public:
  // Notes the files the process has open now.
  LibraryTempFiles();
  ~LibraryTempFiles();
  LibraryTempFiles(const LibraryTempFiles&) = delete;
  LibraryTempFiles& operator=(const LibraryTempFiles&) = delete;

  // After the call: holds each unnamed file of the temporary folder opened since.
  void TakeOpenedSince();
  // How many it holds.
  int Count() const { return static_cast<int>(held_.size()); }
  // The system's reason a byte more at the end of a file held cannot be written now (EFBIG past
  // the process's file-size limit, ENOSPC on a full disk, ...), 0 when every one takes it.
  int WriteRefusal() const;

 private:
  // A file open: its descriptor and the file it stands for (a descriptor closed meanwhile may
  // stand for another file now).
  struct Opened {
    int descriptor;
    dev_t device;
    ino_t inode;
    bool operator==(const Opened&) const = default;
  };
  static std::vector<Opened> OpenNow();

  std::vector<Opened> before_;
  std::vector<int> held_;
};

}  // namespace galv
