#pragma once
// The branch data dialog without its window: every input value of one branch, the layout by
// branch type (which value edits, captions and unit labels show), the shock resistance of the
// area, the junctions that OK refuses when another branch already joins them (message 852), the
// hand-over buttons (fan or fixed quantity, contaminant, reverse, libraries, shock loss) and the
// templates made from the branch or applied to it. The shared airway parts are CAirwayForm's.
//
// Cases: tests/dialogs/branch_data_form_test.cpp.
#include "dialogs/airway_form.h"
#include "modeldb/branch_data_dialog_data.h"
#include "network/template_record.h"

namespace galv {

class CBranchDataForm : public CAirwayForm<CBranchDataDlgData> {
 public:
  explicit CBranchDataForm(const CBranchDataDlgData& data);

  void Initialise() override;
  bool OnOK() override;
  const std::vector<ControlTip>& Tips() const override;

  // The branch's values as a template (named after its junctions).
  CTemplate MakeTemplateFromBranch() const;

 protected:
  void DoDataExchange() override;
  void LayoutByType() override;
  void StoreShownTypeValues(int type) override;
  void AfterAreaChanged(bool byComputation) override;
  std::string AutoLengthText() override;
  bool OnOwnClick(unsigned id) override;
  void OnSelectionChanged(unsigned id) override;
  void OnTextChanged(unsigned id) override;
  void SetOwnUnitLabels() override;

 private:
  // The shock resistance of the area, shown (the area above 0).
  void RecomputeShockResistance();
  void OnCalcShockLoss();
  void OnEditFanOrFixedQ();
  void OnEditContaminant();
  void OnReverseDirection();
  void OnMakeTemplate();
  void OnApplyTemplate();
  void OnShockResistanceEntry();
  // The second value of the type: the quantity (type 1) or the equivalent length (type 2).
  void OnChangeTypeValue2();
};

}  // namespace galv
