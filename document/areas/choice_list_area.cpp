// The model document: the branch-code and page-setup tables, and the lists the branch, template
// and junction tables keep for their grids.
#include "document/choice_list_area.h"
#include "document/document_strings.h"
#include "document/group_code_dialog_data.h"
#include "document/main_frame_services.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/update_batch.h"
#include "modeldb/branch_code_set.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_template_data_set.h"
#include "modeldb/group_data_set.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/page_setup_set.h"
#include "platform/dao/confirmed_entries.h"
#include "platform/dao/fault_reports.h"
#include "platform/host/dialogs.h"
#include "platform/resources/resource_strings.h"

namespace galv {

namespace {

BranchCodeListsData LoadBranchCodeLists(CBranchCodeSet* codes) {
  BranchCodeListsData lists;
  if (codes != nullptr) codes->LoadNamesAndCodes(lists);
  return lists;
}

}  // namespace

void ChoiceListArea::UpdateBranchCodeLists() {
  CBranchCodeSet* codes = doc_.Tables().GetBranchCodeSet();
  if (codes == nullptr) return;
  if (CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet())
    branches->SetBranchCodeLists(LoadBranchCodeLists(codes));
}

void ChoiceListArea::UpdateTemplateBranchCodeLists() {
  CBranchCodeSet* codes = doc_.Tables().GetBranchCodeSet();
  if (codes == nullptr) return;
  if (CBranchTemplateDataSet* templates = doc_.Tables().GetBranchTemplateDataSet())
    templates->SetBranchCodeLists(LoadBranchCodeLists(codes));
}

void ChoiceListArea::UpdateChoiceLists() {
  CGroupDataSet* groups = doc_.Tables().GetGroupDataSet();
  CJunctionDataSet* junctions = doc_.Tables().GetJunctionDataSet();
  if (groups == nullptr || junctions == nullptr) return;
  // A batch: the branch table writes a group into every branch that has none.
  CUpdateBatch batch(doc_);
  GroupJunctionLists lists;
  if (!groups->GetGroupArrays(lists)) return;
  junctions->GetNumbersAndGroups(lists.junctionNumbers, lists.junctionGroupIDs);
  junctions->SetChoiceLists(lists.groupIDs, lists.groupNumbers, lists.groupNames,
                            lists.groupDefaultZTexts, lists.defaultGroupID, lists.defaultGroupZ);
  if (CBranchTemplateDataSet* templates = doc_.Tables().GetBranchTemplateDataSet())
    templates->SetChoiceLists(lists.groupIDs, lists.groupNumbers, lists.groupNames);
  if (CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet()) {
    if (branches->SetChoiceLists(std::move(lists)) > 0)
      doc_.AddChange(CHANGE_GROUPS, -1, -1, 1, true);
  }
}

void ChoiceListArea::OnBranchCodes() {
  CBranchCodeSet* codes = doc_.Tables().GetBranchCodeSet();
  if (codes == nullptr) return;
  BranchCodesDialogData dialog;
  codes->FillDialog(
      dialog.grid, [](int color) { return MainFrame().GetColorName(color); }, dialog.defaultCode);
  const auto lists = [this] {
    UpdateBranchCodeLists();
    UpdateTemplateBranchCodeLists();
  };
  // Codes the model cannot write are not lost: the dialog shows them again, to be confirmed
  // once it can be written (each confirmation a change batch of its own, written before the
  // dialog is left), or cancelled.
  StoreConfirmedEntries(IDD_BRANCH_CODES, dialog, LoadResString(IDS_BRANCH_CODES_NOT_STORED), [&] {
    try {
      CUpdateBatch batch(doc_);
      if (!codes->UpdateFromDialog(dialog.grid, dialog.defaultCode, [](const std::string& name) {
            return MainFrame().GetColorIndex(name);
          }))
        return false;
      lists();
      doc_.RecordChange(CHANGE_BRANCH_CODES, -1, -1);
      batch.Commit();
      return true;
    } catch (const CDaoException&) {
      // Rolled back: the grids offer the codes the model holds again.
      RunQuietly(lists);
      throw;
    }
  });
}

int ChoiceListArea::LoadBranchCodeColors(std::array<std::uint8_t, 8>& codes,
                                         std::array<std::uint8_t, 8>& colors) {
  CBranchCodeSet* set = doc_.Tables().GetBranchCodeSet();
  return set ? set->LoadColors(codes, colors) : 0;
}

std::string ChoiceListArea::GetBranchCodeName(std::uint8_t code) {
  CBranchCodeSet* set = doc_.Tables().GetBranchCodeSet();
  return set ? set->GetCodeName(code) : std::string();
}

}  // namespace galv
