#pragma once
// The table views' settings in the model document: each table view keeps its column layout
// ([ColumnData]) and its page setup ([PageSetupData]) under its view name. A store that changes
// what is kept marks the document modified. A layout the model cannot store is not applied, as
// no setting of a view is (model_document.h, Settings). Reached as doc.ViewSettings()
// (model_document.h); the two tables' recordsets are Tables()' (GetColumnDataSet,
// GetPageSetupSet).
//
// Defined in areas/view_settings_area.cpp.
// Tests: tests/document/label_group_operations_test.cpp (layouts),
// tests/document/model_info_operations_test.cpp (page setup),
// tests/tableviews/grid_view_layout_test.cpp.
#include <string>
#include <string_view>
#include <vector>

namespace galv {

class CGalvwinDoc;
struct PageSettings;

class ViewSettingsArea {
 public:
  explicit ViewSettingsArea(CGalvwinDoc& doc) : doc_(doc) {}
  ViewSettingsArea(const ViewSettingsArea&) = delete;
  ViewSettingsArea& operator=(const ViewSettingsArea&) = delete;

  // names and widths come in as every column the view offers with its width and go out as the
  // stored layout (CColumnDataSet::LoadViewColumns); 1, or 0 when the view has none.
  int LoadViewColumns(std::string_view view, std::vector<std::string>& names,
                      std::vector<int>& widths);
  // Stores a layout in display order (CColumnDataSet::SaveViewColumns) and, when that answers
  // nonzero, marks the document modified: a layout stored as a table view opens marks it too.
  // 1; 0 when the table cannot be read.
  int SaveViewColumns(std::string_view view, const std::vector<std::string>& names,
                      const std::vector<int>& widths);
  // The view's page settings, its row added with the table's defaults the first time they are
  // asked for (while a print or a preview is under way the defaults are answered and the row is
  // added when it is done: platform/dao/default_stores.h): 1, or -1 when they can be neither read
  // nor added.
  int GetPageSetup(std::string_view view, PageSettings& settings);
  // The Page Setup command: dialog 148 over the view's row, added when missing (a row that can
  // be neither found nor added is reported, and the dialog shows the defaults); on OK the row is
  // stored and the document marked modified. The store's answer; 0 after Cancel; -1 when the row
  // can be neither found nor added. The printer list of the dialog starts at the table printer
  // (m_strGridPrinterName); choosing another one stores it there and in the setting
  // "OGDefaultPrinter" and makes it the printer the tables print on (the system's own default
  // printer stays as it is).
  int DoPageSetup(std::string_view view, bool showLineOptions, bool showFontOptions);
  // The same for a view that keeps a printer of its own (the schematic): the list starts at
  // `printer`; another printer chosen is stored there and in printerSetting. Given `chosen`, it is
  // made the tables' printer first (refused: a message, nothing stored) and *chosen tells so.
  int DoPageSetup(std::string_view view, bool showLineOptions, bool showFontOptions,
                  std::string& printer, const char* printerSetting, bool* chosen = nullptr);

 private:
  // The whole document: a page setup reads and records the grid printer.
  CGalvwinDoc& doc_;
};

}  // namespace galv
