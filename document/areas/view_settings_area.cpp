// The model document: the table views' column layouts and page setups.
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/view_settings_area.h"
#include "document/main_frame_services.h"
#include "document/page_setup_dialog_data.h"
#include "document/settings_names.h"
#include "modeldb/column_data_set.h"
#include "modeldb/page_setup_set.h"
#include "platform/dao/dao.h"
#include "platform/dao/default_stores.h"
#include "platform/dao/fault_reports.h"
#include "platform/host/dialogs.h"
#include "platform/host/host.h"

namespace galv {

namespace {

constexpr const char* kPrinterNotSelected = "Failed to select custom printer";

// Runs a recordset operation; a database failure is reported (fault_reports.h) and answers
// `failed`.
template <class Operation>
int Guarded(CDaoRecordset& set, int failed, Operation&& operation) {
  try {
    return operation();
  } catch (const CDaoException& e) {
    set.CancelUpdate();
    ReportDatabaseFault(e);
    return failed;
  }
}

}  // namespace

int ViewSettingsArea::LoadViewColumns(std::string_view view, std::vector<std::string>& names,
                                      std::vector<int>& widths) {
  CColumnDataSet* set = doc_.Tables().GetColumnDataSet();
  if (set == nullptr) return 0;
  return Guarded(*set, 0, [&] { return set->LoadViewColumns(view, names, widths); });
}

int ViewSettingsArea::SaveViewColumns(std::string_view view, const std::vector<std::string>& names,
                                      const std::vector<int>& widths) {
  CColumnDataSet* set = doc_.Tables().GetColumnDataSet();
  if (set == nullptr) return 0;
  const int stored = Guarded(*set, 0, [&] { return set->SaveViewColumns(view, names, widths); });
  if (stored != 0) doc_.SetModifiedFlag(true);
  return stored;
}

int ViewSettingsArea::GetPageSetup(std::string_view view, PageSettings& settings) {
  CPageSetupSet* set = doc_.Tables().GetPageSetupSet();
  if (set == nullptr) return -1;
  return Guarded(*set, -1, [&] {
    if (!DefaultStoresWaiting() || view.empty() || set->FindView(view))
      return set->GetForView(view, settings);
    // While a print is under way: the table's defaults, the row added when it is done.
    settings = PageSettings();
    doc_.StoreDefaultLater("PageSetupData " + std::string(view), [this, name = std::string(view)] {
      PageSettings stored;
      return GetPageSetup(name, stored) > 0;
    });
    return 1;
  });
}

int ViewSettingsArea::DoPageSetup(std::string_view view, bool showLineOptions,
                                  bool showFontOptions) {
  bool chosen = false;
  return DoPageSetup(view, showLineOptions, showFontOptions, doc_.GridPrinterName(),
                     settings::kGridPrinter, &chosen);
}

int ViewSettingsArea::DoPageSetup(std::string_view view, bool showLineOptions, bool showFontOptions,
                                  std::string& printer, const char* printerSetting, bool* chosen) {
  if (chosen != nullptr) *chosen = false;
  CPageSetupSet* set = doc_.Tables().GetPageSetupSet();
  if (set == nullptr) return -1;
  PageSetupDialogData dialog;
  dialog.showLineOptions = showLineOptions;
  dialog.showFontOptions = showFontOptions;
  // A row that can be neither found nor added has said so; the dialog shows the defaults.
  if (Guarded(*set, -1, [&] { return set->FillDialog(view, dialog.layout); }) < 0)
    dialog.layout = CPageSetupDlgData();
  // The printers to print on, starting at the one chosen last (the last of equal names).
  dialog.printerNames = MainFrame().GetPrinterNames();
  int start = 0;
  for (std::size_t i = 0; i < dialog.printerNames.size(); ++i)
    if (dialog.printerNames[i] == printer) start = static_cast<int>(i);
  dialog.printerIndex = start;
  if (DoModalDialog(IDD_PAGE_SETUP, dialog) != IDOK) return 0;
  if (dialog.printerIndex != start && dialog.printerIndex >= 0 &&
      dialog.printerIndex < static_cast<int>(dialog.printerNames.size())) {
    const std::string& name = dialog.printerNames[static_cast<std::size_t>(dialog.printerIndex)];
    // The tables' printer is the application's: it is chosen first, and one whose device cannot
    // be set up leaves the previous printer chosen.
    if (chosen != nullptr && !MainFrame().SetDefaultPrinter(name)) {
      AfxMessageBox(kPrinterNotSelected, MB_OK | MB_ICONEXCLAMATION);
    } else {
      printer = name;
      doc_.SetMiscString(printerSetting, printer, true);
      if (chosen != nullptr) *chosen = true;
    }
  }
  const int stored = Guarded(*set, -1, [&] { return set->UpdateFromDialog(view, dialog.layout); });
  if (stored > 0) doc_.SetModifiedFlag(true);
  return stored;
}

}  // namespace galv
