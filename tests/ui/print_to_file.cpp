#include "tests/ui/print_to_file.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <wx/print.h>

namespace galv::test {

std::string PrintToPostScript(wxPrintDialogData job, wxPrintout& printout, wxWindow* parent,
                              const std::filesystem::path& path) {
  job.GetPrintData().SetPrintMode(wxPRINT_MODE_FILE);
  job.GetPrintData().SetFilename(path.string());
  job.SetFromPage(1);  // every page, as the print dialog's "All" does
  job.SetToPage(9999);
  wxPostScriptPrinter printer(&job);
  const bool printed = printer.Print(parent, &printout, false);
  EXPECT_TRUE(printed) << path;
  if (!printed) return std::string();
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

int CountOccurrences(const std::string& text, const std::string& what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

}  // namespace galv::test
