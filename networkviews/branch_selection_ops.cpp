#include "networkviews/branch_selection_ops.h"

#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/template_area.h"
#include "modeldb/branch_input_data_set.h"
#include "platform/host/dialogs.h"
#include "platform/text/number_text.h"
#include "networkviews/view_dialog_data.h"

namespace galv {

bool ConfirmBranchList(ModelDocument& doc, const BranchRecordMap& branches,
                       const std::vector<std::int32_t>& ids, std::size_t fewest) {
  BranchListDialogData list;
  CBranchInputDataSet* table = doc.Tables().GetBranchInputDataSet();
  for (std::int32_t id : ids) {
    const BranchRecord* record = branches.Find(id);
    if (record == nullptr) continue;
    const CBranch& b = record->data;
    std::string group = "None";
    if (b.m_nGroupID >= 0 && table != nullptr) group = table->GetGroupName(b.m_nGroupID);
    list.rows.push_back({StringPrintf("%d", b.m_nBranchID), StringPrintf("%d", b.m_nFrom),
                         StringPrintf("%d", b.m_nTo), group});
  }
  if (list.rows.empty() || list.rows.size() < fewest) return false;
  return DoModalDialog(IDD_BRANCH_LIST, list) == IDOK;
}

bool ApplyChosenTemplate(ModelDocument& doc, const std::vector<std::int32_t>& ids,
                         const char* noticeSetting, const std::function<bool()>& confirm) {
  // 1. The template.
  int count = 1;
  const std::int32_t templateId = doc.Templates().SelectTemplate(&count);
  if (templateId <= 0) return false;
  // 2. The notice, unless it was turned off (a model without the setting shows it). Opening it
  //    writes nothing; its answer, however the notice was closed, is stored: shown again unless
  //    the box was ticked. A model without the setting gains it first as it stood (shown), which
  //    is no change of the user's, then takes the answer.
  int show = 1;
  const bool found = doc.GetMiscInt(noticeSetting, show, false);
  if (show != 0) {
    TemplateWarningDialogData notice;
    DoModalDialog(IDD_SHOW_TEMPLATE_WARNING, notice);
    int shown = 1;
    if (found || doc.GetMiscInt(noticeSetting, shown, true))
      doc.SetMiscInt(noticeSetting, notice.doNotShowAgain != 0 ? 0 : 1, true);
  }
  // 3. Several branches are confirmed first.
  if (ids.size() > 1 && !confirm()) return false;
  return doc.Templates().ApplyTemplateToBranches(templateId, ids, false);
}

}  // namespace galv
