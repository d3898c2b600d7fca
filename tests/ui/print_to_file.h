#pragma once
// Printing in window tests: a printout run through the PostScript printer into a file, as a print
// with every page chosen does, and read back as text.
#include <filesystem>
#include <string>

#include <wx/cmndata.h>

class wxPrintout;
class wxWindow;

namespace galv::test {

// Prints through the job settings given; answers the file's text (empty when the print failed,
// which also fails the test).
std::string PrintToPostScript(wxPrintDialogData job, wxPrintout& printout, wxWindow* parent,
                              const std::filesystem::path& path);

// How often a text occurs in another (overlapping occurrences count).
int CountOccurrences(const std::string& text, const std::string& what);

}  // namespace galv::test
