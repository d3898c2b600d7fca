/*
 * Redirects descriptor 2 itself, so that writes which bypass stdio land in the file too. saved_
 * keeps the original target and also marks a running capture: it is -1 when the start failed or
 * End has run. End restores the stream before it replays the file to it, and ToolkitComplaints
 * then picks the faults out of the text End returned.
 */
#include "tests/ui/standard_error_capture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace galv::test {

StandardErrorCapture::StandardErrorCapture(const std::filesystem::path& file) : file_(file) {
  // What is still buffered was said before the capture, so it must go to the old target.
  std::fflush(stderr);
  const int into = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (into < 0) {
    error_ = "cannot make " + file.string();
    return;
  }
  saved_ = dup(STDERR_FILENO);
  if (saved_ < 0 || dup2(into, STDERR_FILENO) < 0) {
    error_ = "cannot send the standard error into " + file.string();
    if (saved_ >= 0) close(saved_);
    saved_ = -1;
  }
  close(into);
}

StandardErrorCapture::~StandardErrorCapture() { End(); }

std::string StandardErrorCapture::End() {
  if (saved_ < 0) return std::string();
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
  // A second End, or the destructor's after an explicit one, now returns an empty string at once.
  saved_ = -1;
  std::ifstream in(file_, std::ios::binary);
  const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::fwrite(said.data(), 1, said.size(), stderr);
  return said;
}

std::vector<std::string> ToolkitComplaints(const std::string& said) {
  static const std::regex logged(
      R"((Gtk|Gdk|GdkPixbuf|GLib|GLib-[A-Za-z]+|Pango)-(CRITICAL|WARNING) \*\*)");
  std::vector<std::string> complaints;
  std::istringstream lines(said);
  std::string line;
  while (std::getline(lines, line)) {
    if (std::regex_search(line, logged)) {
      complaints.push_back(line);
    } else if (line.find("*** BUG ***") != std::string::npos) {
      // The report takes two lines, so the next one is consumed here and joined to it.
      std::string which;
      std::getline(lines, which);
      complaints.push_back(line + " " + which);
    }
  }
  return complaints;
}

}  // namespace galv::test
