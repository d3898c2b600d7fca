/*
 * Tries the name on a copy and assigns that to the caller's data only once IsOk accepts it.
 */
#include "app/printer_device.h"

#include <wx/cmndata.h>

namespace galv {

bool GetPrinterDevice(const std::string& printerName, wxPrintData& data) {
  if (printerName.empty()) return false;
  wxPrintData named(data);
  named.SetPrinterName(wxString::FromUTF8(printerName));
  if (!named.IsOk()) return false;
  data = named;
  return true;
}

}  // namespace galv
