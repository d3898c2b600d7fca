// The model document: the K-factor and R-per-L libraries and the colour ranges.
#include "document/command_dialog_data.h"
#include "document/library_area.h"
#include "document/main_frame_services.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/color_ranges_set.h"
#include "modeldb/value_library_sets.h"
#include "platform/host/dialogs.h"

namespace galv {

// The decimals of the K-factor grid follow the main frame's column precision for the model's
// units; SelectRPerL uses a fixed number instead.
int LibraryArea::SelectKFactor(int branch, std::string* chosenValue) {
  return SelectLibraryValue(doc_.Tables().GetKFactorSet(),
                            MainFrame().GetColumnPrecision("KFactor", doc_.GetUnits()), false,
                            branch, chosenValue);
}

int LibraryArea::SelectRPerL(int branch, std::string* chosenValue) {
  return SelectLibraryValue(doc_.Tables().GetRperLSet(), CRperLSet::kGridDecimals, true, branch,
                            chosenValue);
}

// Shared by both libraries, with rPerL choosing the dialog's mode, the change kind and the branch
// column. Gives 1 after OK, 0 when the dialog is not confirmed, and -1 when the library is missing
// or fills no grid rows.
int LibraryArea::SelectLibraryValue(CValueLibrarySet* library, int decimals, bool rPerL, int branch,
                                    std::string* chosenValue) {
  if (library == nullptr) return -1;
  SelectKFactorDialogData dialog;
  dialog.units = doc_.GetUnits();
  dialog.rPerLMode = rPerL ? 1 : 0;
  if (library->FillGrid(dialog.grid, decimals) == 0) return -1;
  if (DoModalDialog(IDD_SELECT_KFACTOR, dialog) != IDOK) return 0;

  CUpdateBatch batch(doc_);
  // The library is replaced as a whole: the dialog showed and edited every value.
  library->SaveGrid(dialog.grid);
  // Recorded after every OK, whether or not a branch takes a value.
  doc_.AddChange(rPerL ? CHANGE_RPERL : CHANGE_KFACTOR, -1, -1, 1, false);
  // With a branch of 0 or below only the library is edited. An empty result leaves the branch's
  // value alone, and a branch change is recorded only when the cell was written.
  if (branch > 0 && !dialog.result.empty()) {
    CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
    std::string old;
    if (branches != nullptr && branches->SetCellText(rPerL ? "RPerL" : "KFactor", branch,
                                                     dialog.result, &old, dialog.units) > 0)
      doc_.RecordChange(CHANGE_BRANCH_DATA, branch, -1);
  }
  // The caller gets the choice even when no branch was written, and it may be empty. Callers that
  // do not need it pass null.
  if (chosenValue != nullptr) *chosenValue = dialog.result;
  return 1;
}

// Reads the named ranges into the caller's spans; OpenColorRanges2 is the one that stores them.
// False without a table or when the read fails.
bool LibraryArea::OpenColorRanges(std::string_view name, std::span<double> maxima,
                                  std::span<std::uint8_t> colours) {
  CColorRangesSet* ranges = doc_.Tables().GetColorRangesSet();
  return ranges != nullptr && ranges->GetRanges(name, maxima, colours);
}

bool LibraryArea::OpenColorRanges2(std::string_view name, std::span<const double> maxima,
                                   std::span<const std::uint8_t> colours) {
  CColorRangesSet* ranges = doc_.Tables().GetColorRangesSet();
  if (ranges == nullptr || !ranges->SetRanges(name, maxima, colours)) return false;
  // No change record or undo element goes with the ranges, so the flag is set here directly, and
  // only once they are stored.
  doc_.SetModifiedFlag(true);
  return true;
}

}  // namespace galv
