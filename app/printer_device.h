#pragma once
// The printer of a page setup: the table views' page setup names a printer, and the application
// prints on it from then on.
#include <string>

class wxPrintData;

namespace galv {

// Sets data to the printer named printerName (its other settings kept); false, data untouched,
// for an empty name or one the print system cannot use.
bool GetPrinterDevice(const std::string& printerName, wxPrintData& data);

}  // namespace galv
