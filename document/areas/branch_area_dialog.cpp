// The model document: the branch data dialog, and the junction through which a branch opens to
// the atmosphere.
#include <memory>
#include <string>

#include "document/airway_dialog_calls.h"
#include "document/branch_area.h"
#include "document/branch_undo_elements.h"
#include "document/document_strings.h"
#include "document/junction_area.h"
#include "document/model_dialog_data.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/settings_names.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/group_data_set.h"
#include "modeldb/junction_data_set.h"
#include "platform/dao/confirmed_entries.h"
#include "platform/dao/fault_reports.h"
#include "platform/host/dialogs.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// [Surface State]: which end of a branch opens to the atmosphere.
constexpr int kNoEndOpen = 0;
constexpr int kFromEndOpen = 1;
constexpr int kToEndOpen = 2;

// The words that say the branch was not changed: "Branch 7 (junctions 1 to 2) was not changed to
// To 5, Resistance 0.0888: ...", the ends as they were; the values are the changes logged, or,
// without a log, the values confirmed in the dialog.
std::string BranchNotChanged(int branch, std::int32_t from, std::int32_t to,
                             const CBranchDataDlgData& dialog, const FieldValueLists* changes) {
  std::string values;
  const auto add = [&](const std::string& name, const std::string& value) {
    values += (values.empty() ? "" : ", ") + name + " " + value;
  };
  if (dialog.from != from) add("From", FormatInt(dialog.from));
  if (dialog.to != to) add("To", FormatInt(dialog.to));
  if (changes != nullptr)
    for (std::size_t i = 0; i < changes->names.size() && i < changes->newValues.size(); ++i)
      add(changes->names[i], changes->newValues[i]);
  if (values.empty() || changes == nullptr) values = LoadResString(IDS_BRANCH_VALUES_CONFIRMED);
  return FormatString3(
      LoadResString(IDS_BRANCH_NOT_CHANGED), FormatInt(branch),
      FormatString2(LoadResString(IDS_BRANCH_ENDS), FormatInt(from), FormatInt(to)), values);
}

}  // namespace

int BranchArea::OpenBranchEnd(int branch, bool open) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  std::int32_t from = 0, to = 0;
  if (branches == nullptr || junctions == nullptr || !branches->GetFromTo(branch, from, to))
    return kNoEndOpen;
  // The flags are the junctions': a branch that is not open closes both its ends, one that is
  // open opens one end and closes the other.
  if (!open) {
    doc_.Junctions().SetJunctionInAtmosphereLogged(from, false);
    doc_.Junctions().SetJunctionInAtmosphereLogged(to, false);
    return kNoEndOpen;
  }
  // The open end is a dead end where there is one, else the end with fewer branches (the To
  // end when both have as many).
  const std::int32_t atFrom = junctions->GetBranchesAttached(from);
  const std::int32_t atTo = junctions->GetBranchesAttached(to);
  const bool fromEnd = atFrom == 1 || (atTo != 1 && atFrom < atTo);
  doc_.Junctions().SetJunctionInAtmosphereLogged(fromEnd ? from : to, true);
  doc_.Junctions().SetJunctionInAtmosphereLogged(fromEnd ? to : from, false);
  return fromEnd ? kFromEndOpen : kToEndOpen;
}

bool BranchArea::EditBranchData(int branch, CViewBase* sender) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (branches == nullptr) return false;
  CBranchDataDlgData dialog;
  dialog.units = doc_.GetUnits();
  if (!branches->FillDialog(branch, dialog)) return false;
  // The dialog's buttons hand over to the document's own editors.
  CAirwayDialogCalls calls(doc_);
  dialog.document = &calls;
  // The transit-time entry mode, the dialog's own when the model has none (then stored).
  doc_.GetMiscInt(settings::kTTEntryMode, dialog.transitTimeEntryMode, true);
  if (CGroupDataSet* groups = doc_.Tables().GetGroupDataSet())
    groups->GetDefaultZTexts(dialog.groupDefaultZTexts);
  const std::int32_t from = dialog.from, to = dialog.to;
  // Values the model cannot write are not lost: the dialog shows them again, to be confirmed
  // once it can be written (each confirmation a change batch of its own, written before the
  // dialog is left), or cancelled.
  return StoreConfirmedEntries(
      IDD_BRANCH_DATA, dialog, BranchNotChanged(branch, from, to, dialog, nullptr), [&] {
        // The words that say what was not done, once the change knows what it changes.
        std::string notDone;
        try {
          CUpdateBatch batch(doc_, sender);
          if (!ChangeBranchFromDialog(branch, dialog, from, to, notDone)) return false;
          batch.Commit();
          return true;
        } catch (const CDaoException& e) {
          // Told naming the branch and what was confirmed for it; the batch has taken back what
          // was written of it.
          FaultReportStore notChanged(
              notDone.empty() ? BranchNotChanged(branch, from, to, dialog, nullptr) : notDone);
          ReportDatabaseFault(e);
          return false;
        }
      });
}

bool BranchArea::ChangeBranchFromDialog(int branch, const CBranchDataDlgData& confirmed,
                                        std::int32_t from, std::int32_t to, std::string& notDone) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (branches == nullptr) return false;
  // The surface state the open end gives is the change's own: the dialog keeps what was
  // confirmed, to be shown again should the change not be written.
  CBranchDataDlgData dialog = confirmed;
  CUndoRecording undo(doc_, IDS_UNDO_CHANGE_BRANCH, branch, 0);
  std::unique_ptr<CKTRElement> element = BranchDataElement(branch);
  bool endsChanged = false;
  // 1. The ends: the junctions count the branch, its fan or fixed quantity follows.
  if (const std::int32_t old = branches->SetFrom(branch, dialog.from); old != -1) {
    ChangeBranchJunction("From", branch, old, dialog.from);
    endsChanged = true;
  }
  if (const std::int32_t old = branches->SetTo(branch, dialog.to); old != -1) {
    ChangeBranchJunction("To", branch, old, dialog.to);
    endsChanged = true;
  }
  // 2. The open end follows the dialog's choice: the junctions' flags and the surface state.
  dialog.surfaceState = OpenBranchEnd(branch, dialog.inAtmosphere != 0);
  // 3. The values of the row.
  const bool changed =
      branches->UpdateFromDialog(branch, dialog, doc_.GetUnits(), element.get()) != 0;
  if (!changed && !endsChanged) return false;
  // Should the change not be written, it is told naming the branch and the values it was given.
  notDone = BranchNotChanged(branch, from, to, dialog, element.get());
  doc_.GetChangeSet().NameBatch(notDone);
  doc_.RecordChange(CHANGE_BRANCH_DATA, branch, -1);
  doc_.AddUndoElement(std::move(element));
  AutoLengthBranch(branch, -1);
  return true;
}

}  // namespace galv
