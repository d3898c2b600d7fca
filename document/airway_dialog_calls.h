#pragma once
// The model document's answer to what the branch and template dialogs ask while they run
// (document/airway_dialog_document.h): each call goes to the document's own operation. The
// document's branch and template edits put one of these, on their stack, into the dialog's data.
//
// Cases: tests/ui/airway_dialogs_test.cpp.
#include "document/airway_dialog_document.h"

namespace galv {

class ModelDocument;

class CAirwayDialogCalls final : public IAirwayDialogDocument {
 public:
  explicit CAirwayDialogCalls(ModelDocument& doc) : doc_(doc) {}

  bool EditFanOrFixedQ(std::int32_t branchId) override;
  bool EditContaminant(std::int32_t branchId) override;
  bool ReverseBranch(std::int32_t branchId) override;
  std::string SelectKFactor() override;
  std::string SelectRPerL() override;
  bool ShowCalcShockLoss(std::int32_t branchId, double area, double& factor,
                         double& shockResistance) override;
  int JunctionDistance(int from, int to, double& distance) override;
  bool BranchJoins(int from, int to) override;
  std::int32_t SelectTemplate(int& count) override;
  bool GetTemplateFieldValues(CBranchDataDlgData& dialog, std::int32_t templateId) override;
  // The record's branch code is the dialog's position in the code list: it becomes the code.
  int AddTemplateWithDialog(CTemplate& record, const std::string& groupNumberText) override;
  double GetAvgAirDensity() override;

 private:
  ModelDocument& doc_;
};

}  // namespace galv
