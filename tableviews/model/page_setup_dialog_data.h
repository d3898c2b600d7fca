#pragma once
// Dialog 148, the page setup of a printable view, as the document fills it and reads it back:
// the grid lines, the orientation, the print font size as an index of the size list (size =
// index + 6 points), the margins in inches (0 to 3), the printers to choose from with the one
// chosen, and which groups of options the view shows.
#include <string>
#include <vector>

namespace galv {

struct PageSetupDialogData {
  static constexpr int kSmallestFontSize = 6;
  static constexpr double kLargestMargin = 3.0;

  bool horizontalLines = true;
  bool verticalLines = true;
  int orientation = 0;  // 0 portrait, 1 landscape
  int fontSizeIndex = 4;
  double bottomMargin = 1.0;
  double leftMargin = 1.0;
  double rightMargin = 1.0;
  double topMargin = 1.0;
  int printerIndex = 0;
  std::vector<std::string> printerNames;
  bool showLineOptions = true;
  bool showFontOptions = true;
};

}  // namespace galv
