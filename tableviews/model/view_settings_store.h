#pragma once
// What a table view keeps in the model under its view name ("JunctionView", ...): its column
// layout ([ColumnData]) and its page setup ([PageSetupData]). The document answers these; the
// views reach them through this interface.
#include <string>
#include <vector>

namespace galv {

// A view's page setup as it prints: margins in inches, orientation (0 portrait, else
// landscape), the font size of printed cells in points, and the grid lines printed.
struct PageSettings {
  double leftMargin = 1.0;
  double rightMargin = 1.0;
  double topMargin = 1.0;
  double bottomMargin = 1.0;
  int orientation = 0;
  int fontSize = 10;
  bool horizontalLines = true;
  bool verticalLines = true;
};

class IViewSettingsStore {
 public:
  virtual ~IViewSettingsStore() = default;

  // names and widths come in as every column the view offers (entry 0 the row-header column)
  // with its current width, and go out as the stored layout: stored order, stored columns the
  // view no longer offers dropped, offered columns the layout lacks appended. False when the
  // view has no stored layout (lists unchanged).
  virtual bool LoadViewColumns(const std::string& view, std::vector<std::string>& names,
                               std::vector<int>& widths) = 0;
  // Stores the layout in display order (width 0: hidden); false when it could not be stored.
  virtual bool SaveViewColumns(const std::string& view, const std::vector<std::string>& names,
                               const std::vector<int>& widths) = 0;
  // The view's page setup (a row with the defaults is added for a view without one): 1, or -1
  // when it cannot be read.
  virtual int GetPageSetup(const std::string& view, PageSettings& settings) = 0;
  // The Page Setup command: runs the page-setup dialog over the view's page setup and stores it
  // on OK. The answer of the store, 0 after Cancel.
  virtual int DoPageSetup(const std::string& view, bool showLineOptions,
                          bool showFontOptions) = 0;
};

}  // namespace galv
