#pragma once
// The branch template table: one row per template of [BranchTemplateData] in [Row] order (at
// most 50), one column per template field. A template holds branch values and two masks,
// [Apply] and [Apply2], of the fields it gives a branch; a field the masks leave out reads
// "N/A" (the template table's cells decide). Every edit goes to the document as one undoable
// change; templates are added (with a title asked for) and deleted through the document's
// template operations and cannot be inserted between others.
//
// Beyond the tables of branch values (branch_values_view.h) it has
//   - the rib-height check: a template's rib height may not exceed its height;
//   - the applied-fields command, which chooses the fields a template applies;
//   - the switch of the warning shown before templates are applied ("ShowTemplateWarning");
//   - the K factor and R per L selections, which store the chosen value into the template (a
//     template is no branch: nothing of the model's branches changes); a template carries no
//     fan or fixed quantity.
// Zoom and frozen columns are the branch input table's ("BIVZoom", "BIVFrozen").
//
// Cases: tests/tableviews/branch_template_view_test.cpp.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tableviews/branch_values_view.h"

namespace galv {

// The model setting that shows the notice before a template is applied.
inline constexpr const char* kShowTemplateWarningItem = "ShowTemplateWarning";

class CBranchTemplateDataSet;

class CBranchTemplateView : public CBranchValuesView {
 public:
  static constexpr const char* kViewName = "BranchTemplateView";

  explicit CBranchTemplateView(ModelDocument& doc);

  std::string GetViewName() const override { return kViewName; }
  std::string GetZoomItemName() const override { return "BIVZoom"; }
  std::string GetFrozenItemName() const override { return "BIVFrozen"; }
  unsigned GetCaptionStringId() const override;

  void OnInitialUpdate() override;

  // ==== The table's parts =====================================================================
  bool BuildColumnList() override;
  // First-time widths: as the headers need, the name wide enough for a usual title.
  bool SetDefaultColumnWidths() override;
  bool LoadRecordIDs() override;
  bool ReloadRecordIDs() override;
  bool ApplyAction(const CKTRAction& action) override;
  bool StoreCellValue(int row, const std::string& name, const std::string& text) override;
  bool ValidateCellValue(const std::string& name, std::string& text, std::string& message,
                         int row) override;
  std::int32_t CreateRecord() override;
  bool DeleteRecords(int firstRow, int lastRow) override;
  unsigned GetEditActionId() const override;

  // ==== Commands ==============================================================================
  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CommandState& state) override;
  bool IsShowingTemplateWarning() const { return showTemplateWarning_; }
  // The table's settings and whether the notice before a template is applied shows.
  std::function<void()> KeepSettings() override;
  void OnShowTemplateWarning();
  void OnEditTemplateData();
  // The applied-fields dialog on the selected template; OK stores its masks.
  void OnTemplateApplyFields();

 protected:
  bool FetchRecordsets() override;
  CModelRecordset* ValuesSet() const override;
  int RecordType(std::int32_t id) override;
  void RunFactorSelection(int row, bool kFactor) override;
  bool RecordRow(std::int32_t id, std::int32_t& row) override;

 private:
  CBranchTemplateDataSet* set_ = nullptr;
  bool showTemplateWarning_ = false;
};

}  // namespace galv
