#pragma once
// What the tests of the branch and template forms share: a document that records what the
// dialogs hand over to it and answers as the test says, and branch and template data as the
// tables fill them.
#include <string>
#include <vector>

#include "document/airway_dialog_document.h"
#include "modeldb/branch_data_dialog_data.h"
#include "modeldb/template_dialog_data.h"
#include "network/template_record.h"

namespace galv::test {

class RecordingDialogDocument : public IAirwayDialogDocument {
 public:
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
  int AddTemplateWithDialog(CTemplate& record, const std::string& groupNumberText) override;
  double GetAvgAirDensity() override { return density; }

  // Every call, as "Name(arguments)".
  std::vector<std::string> calls;
  // The answers.
  double density = 1.2;
  std::string chosenKFactor;
  std::string chosenRPerL;
  double distance = 0.0;
  bool hasDistance = false;
  // Pairs of junctions (either direction) that a branch joins.
  std::vector<std::pair<int, int>> joined;
  std::int32_t chosenTemplate = -1;
  // What the template applies: its description and type.
  std::string templateDescription;
  int templateType = 0;
  // The shock-loss calculator's answer: the factor entered (Cancel when negative).
  double shockLossFactor = -1.0;
  // The record handed to AddTemplateWithDialog and its group.
  CTemplate addedTemplate;
  std::string addedTemplateGroup;
};

// A metric branch 12 -> 15 of type 0 with a rectangle 4 by 3, auto area on, and the lists the
// branch table gives.
CBranchDataDlgData BranchData(int units = 1);
// A metric template of type 2 with a rectangle 4 by 3.
CTemplateDataDlgData TemplateData(int units = 1);

}  // namespace galv::test
