// The branch template table: its commands and when each is enabled.
#include <string_view>

#include "document/document_strings.h"
#include "document/model_document.h"
#include "document/library_area.h"
#include "document/template_area.h"
#include "document/undo_recording.h"
#include "document/update_batch.h"
#include "modeldb/template_apply_mask.h"
#include "platform/host/dialogs.h"
#include "platform/resources/command_ids.h"
#include "tableviews/branch_template_view.h"
#include "gridkit/column_chooser_dialog_data.h"
#include "gridkit/grid_strings.h"

namespace galv {

namespace {

// A column's flag in the 64-bit apply mask ([Apply] low, [Apply2] high); 0 for a column no
// template applies. The group is applied as one field, shown by its name.
std::uint64_t ApplyFlagOf(std::string_view column) {
  if (column == "Group Name" || column == "Group Number") column = "GroupID";
  for (const TemplateAppliedColumn& applied : kTemplateAppliedColumns)
    if (applied.column == column)
      return std::uint64_t{1} << (applied.bit.bit + (applied.bit.high ? 32 : 0));
  return 0;
}

}  // namespace

bool CBranchTemplateView::OnCommand(unsigned id) {
  switch (id) {
    case ID_ADD_TEMPLATE: OnAppendRow(); return true;
    case ID_DELETE_TEMPLATES: OnDeleteRows(); return true;
    case ID_TEMPLATE_APPLY_FIELDS: OnTemplateApplyFields(); return true;
    case ID_SHOW_TEMPLATE_WARNING: OnShowTemplateWarning(); return true;
    case ID_EDIT_TEMPLATE_DATA: OnEditTemplateData(); return true;
    default: return CBranchValuesView::OnCommand(id);
  }
}

bool CBranchTemplateView::OnUpdateCommand(unsigned id, CommandState& state) {
  switch (id) {
    case ID_ADD_TEMPLATE: state.enabled = true; return true;
    case ID_DELETE_TEMPLATES: state.enabled = CanChangeSelectedRows(); return true;
    case ID_TEMPLATE_APPLY_FIELDS: state.enabled = GetRowCount() > 0; return true;
    case ID_SHOW_TEMPLATE_WARNING:
      state.enabled = true;
      state.checked = showTemplateWarning_;
      return true;
    case ID_EDIT_TEMPLATE_DATA: state.enabled = HasOneSelectedRow(); return true;
    // A template carries no fan, fixed quantity or fire contaminant; its key is no branch.
    case ID_FAN_OR_FIXEDQ: state.enabled = false; return true;
    default: return CBranchValuesView::OnUpdateCommand(id, state);
  }
}

std::function<void()> CBranchTemplateView::KeepSettings() {
  return [this, base = CBranchValuesView::KeepSettings(), shown = showTemplateWarning_] {
    base();
    showTemplateWarning_ = shown;
  };
}

void CBranchTemplateView::OnShowTemplateWarning() {
  showTemplateWarning_ = !showTemplateWarning_;
  GetDoc().SetMiscInt(kShowTemplateWarningItem, showTemplateWarning_ ? 1 : 0, true);
}

void CBranchTemplateView::OnEditTemplateData() {
  int row = 0;
  if (!GetSelectedRow(row, false)) return;
  bool changed = false;
  {
    CUpdateBatch batch(GetDoc());
    changed = GetDoc().Templates().EditTemplateData(RecordOfRow(row));
  }
  if (changed) Kit().Redraw();
}

void CBranchTemplateView::RunFactorSelection(int row, bool kFactor) {
  // The library's value goes into the template, never into a branch of the same key.
  const std::int32_t id = RecordOfRow(row);
  const unsigned action = kFactor ? IDS_UNDO_TEMPLATE_KFACTOR : IDS_UNDO_CHANGE_BRANCH;
  CUpdateBatch batch(GetDoc(), this, this, action);
  CUndoRecording undo(GetDoc(), action);
  std::string chosen;
  const int answer = kFactor ? GetDoc().Libraries().SelectKFactor(-1, &chosen)
                             : GetDoc().Libraries().SelectRPerL(-1, &chosen);
  if (answer > 0 && !chosen.empty())
    GetDoc().Templates().SetTemplateCellText(kFactor ? "KFactor" : "RPerL", id, chosen);
}

void CBranchTemplateView::OnTemplateApplyFields() {
  // 1. The selected template's masks.
  int row = 0;
  std::uint64_t mask = 0;
  if (!GetSelectedRow(row, false) ||
      !GetDoc().Templates().GetTemplateApply(RecordOfRow(row), &mask))
    return;
  // 2. Every shown column but the name, applied or not by its flag; the keys index the flags.
  ActiveColumnsDialogData data;
  data.flagTable.assign(m_columnNames.size(), 0);
  std::uint64_t offered = 0;
  for (int col = 1; col <= GetColCount(); ++col) {
    const std::string& name = m_columnNames[col];
    if (IsColumnHidden(col) || name == "Template Name") continue;
    const std::uint64_t flag = ApplyFlagOf(name);
    data.flagTable[col] = flag;
    offered |= flag;
    const bool applied = flag != 0 && (mask & flag) != 0;
    (applied ? data.activeCaptions : data.inactiveCaptions).push_back(GetListCaption(name));
    (applied ? data.activeKeys : data.inactiveKeys).push_back(static_cast<std::uint16_t>(col));
  }
  if (DoModalDialog(IDD_ACTIVE_COLUMNS, data) != IDOK) return;
  // 3. The dialog decides the fields it offered; the flags of hidden columns stay as they were.
  const std::uint64_t chosen = data.maskLow | (std::uint64_t{data.maskHigh} << 32);
  const std::uint64_t stored = (mask & ~offered) | (chosen & offered);
  GetDoc().Templates().SetTemplateApply(RecordOfRow(row), &stored);
  Kit().Redraw();
}

}  // namespace galv
