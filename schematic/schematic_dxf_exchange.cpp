// The schematic view's DXF drawings: the import of a drawing into the model and the export of
// the network as one.
#include "schematic/schematic_dxf_exchange.h"

#include <filesystem>

#include "document/branch_area.h"
#include "document/choice_list_area.h"
#include "document/model_document.h"
#include "document/change_records.h"
#include "document/main_frame_services.h"
#include "document/update_batch.h"
#include "importers/dxf_export.h"
#include "importers/dxf_file.h"
#include "platform/fs/replace_file.h"
#include "platform/host/dialogs.h"
#include "platform/host/host.h"
#include "schematic/dxf_select_dialog_data.h"
#include "schematic/schematic_strings.h"
#include "schematic/schematic_window_host.h"
#include "schematic/schematic_record_updates.h"

namespace galv {

namespace {

// The import's file types (every file matches the second: a name need not have a dot).
constexpr const char* kDxfFilter = "DXF Files (*.dxf)|*.dxf| All Files (*.*)|*";
// The export's file types (every file matches the second: a name need not have a dot).
constexpr const char* kDxfExportFilter = "DXF (*.dxf) |*.dxf| All Files (*.*) |*";
constexpr const char* kDxfExtension = ".dxf";

}  // namespace

bool SchematicDxfExchange::CanExchangeDxf() { return !MainFrame().IsSorvaEnabled(); }

bool SchematicDxfExchange::OnImportDxf() {
  std::filesystem::path path;
  if (view_.Window() == nullptr ||
      !view_.Window()->AskFilePath("Import DXF Drawing", kDxfFilter, kDxfExtension, false, path))
    return false;
  bool imported = false;
  {
    // The import records its change in this batch: the other views reload, view_.Sender() one below.
    CUpdateBatch batch(view_.Doc(), view_.Sender());
    imported = view_.Doc().ImportDXF(path, false);
  }
  if (!imported) return false;
  // This view skipped its own batch: it takes the import as the other views took it.
  CWaitCursor wait;
  CKTRMultiAction change;
  change.AddAction(CHANGE_IMPORT, -1, -1);
  view_.Records().ApplyBatch(change);
  return true;
}

void SchematicDxfExchange::OnExportDxf() {
  if (view_.Doc().Branches().GetBranchCount() <= 0) {
    AfxMessageBox(IDS_DXF_NO_BRANCHES, MB_OK);
    return;
  }
  ExportDxf();
}

int SchematicDxfExchange::ExportDxf() {
  std::filesystem::path path;
  if (view_.Window() == nullptr ||
      !view_.Window()->AskFilePath("Export DXF Drawing", kDxfExportFilter, kDxfExtension, true,
                                   path))
    return 0;
  // The file is opened (made when missing) before anything is asked: one that cannot be is
  // reported at once. Its content is written whole once the drawing is complete.
  if (const int error = OpenForWriting(path); error != 0) {
    ShowFileErrorMessage(error);
    return 0;
  }
  // The parameter dialog opens on "None" with the junction numbers off; Cancel keeps those and
  // the export goes on.
  DxfSelectDialogData choice;
  if (DoModalDialog(IDD_DXF_SELECT, choice) != IDOK) choice = DxfSelectDialogData{};
  CWaitCursor wait;
  view_.Doc().ChoiceLists().UpdateChoiceLists();
  view_.Records().ReloadBranchMap();
  const bool written =
      WriteDxfExport(view_.Doc(), DxfOptions(choice.parameterIndex, choice.junctionNumbers), path);
  return written ? 1 : 0;
}

DxfExportOptions SchematicDxfExchange::DxfOptions(int parameterIndex, bool junctionNumbers) const {
  DxfExportOptions options;
  options.parameterIndex = parameterIndex;
  options.junctionNumbers = junctionNumbers;
  options.currentParam = view_.Settings().currentParam;
  options.showIRBranches = view_.Settings().showIRBranches != 0;
  options.showSymbols = view_.Settings().showSymbols != 0;
  options.ignoreJRange = view_.Settings().ignoreJRange != 0;
  options.jRangeMin = view_.Settings().jRangeMin;
  options.jRangeMax = view_.Settings().jRangeMax;
  return options;
}

}  // namespace galv
