#pragma once
// The printers the system knows, asked of the print system's client library when it is
// installed; without it (or without a print server) the list is empty, which the page setup
// shows as no printer to choose.
#include <string>
#include <vector>

namespace galv {

struct SystemPrinters {
  std::vector<std::string> names;  // in the print system's order, each once
  std::string defaultName;         // empty when the system has no default printer
};

// library: the client library to load (the installed one by default).
SystemPrinters ListSystemPrinters(const char* library = "libcups.so.2");

}  // namespace galv
