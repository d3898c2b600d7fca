#pragma once
// A printable view's page layout as plain values: what the page setup table hands a view before
// printing, and what the page-setup dialog shows and gives back.
namespace galv {

// The page settings a view prints with. Margins in inches.
struct PageSettings {
  double leftMargin = 1.0;
  double rightMargin = 1.0;
  double topMargin = 1.0;
  double bottomMargin = 1.0;
  int orientation = 0;  // 0 portrait, nonzero landscape
  int fontSize = 10;    // points
  bool horizontalLines = true;
  bool verticalLines = true;
};

// The page-setup dialog's values: the font size as a position in its list of sizes, which
// starts at kFirstFontSize points.
struct CPageSetupDlgData {
  static constexpr int kFirstFontSize = 6;

  bool horizontalLines = true;
  bool verticalLines = true;
  double leftMargin = 1.0;
  double rightMargin = 1.0;
  double topMargin = 1.0;
  double bottomMargin = 1.0;
  int orientation = 0;
  int fontSizeIndex = 10 - kFirstFontSize;
};

}  // namespace galv
