#pragma once
// The standard error of the test's process while a capture lives, kept in a file and written out
// again at its end, for the tests of what the toolkit and its drawing library say of the
// program: GLib's log writer and pixman write their warnings, criticals and "*** BUG ***" reports
// there directly, which no handler of the program sees. tests/ui/toolkit_complaints_test.cpp
// shows its use.
#include <filesystem>
#include <string>
#include <vector>

namespace galv::test {

class StandardErrorCapture {
 public:
  // Sends the standard error into the file (made anew); Error() says why when it could not.
  explicit StandardErrorCapture(const std::filesystem::path& file);
  // Ends the capture when End was not called.
  ~StandardErrorCapture();
  StandardErrorCapture(const StandardErrorCapture&) = delete;
  StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

  // Gives the standard error back, writes out what it held, and answers it.
  std::string End();
  const std::string& Error() const { return error_; }

 private:
  std::filesystem::path file_;
  int saved_ = -1;
  std::string error_;
};

// The lines of a standard error that report a fault of the program to the toolkit or its
// drawing library: GTK's, GDK's, GLib's and Pango's warnings and criticals
// ("(program:123): Gtk-CRITICAL **: ..."), and pixman's "*** BUG ***" with the line that says
// which (the accessibility bus's notes of a display without it are no fault of the program).
std::vector<std::string> ToolkitComplaints(const std::string& said);

}  // namespace galv::test
