#pragma once
// Dialog 148, the page setup of a printable view, as the document opens it through the dialog
// seam: the view's page layout (from its [PageSetupData] row), the printers to choose from with
// the one chosen, and which groups of options the view shows (the model-information form has no
// grid lines).
#include <string>
#include <vector>

#include "modeldb/page_settings.h"

namespace galv {

inline constexpr unsigned IDD_PAGE_SETUP = 148;

struct PageSetupDialogData {
  static constexpr double kLargestMargin = 3.0;  // inches; margins run from 0

  CPageSetupDlgData layout;
  std::vector<std::string> printerNames;
  int printerIndex = 0;
  bool showLineOptions = true;
  bool showFontOptions = true;
};

}  // namespace galv
