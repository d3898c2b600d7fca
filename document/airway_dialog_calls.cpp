/*
 * Passes what a running dialog asks to the area of the document that carries it out. Reversing a
 * branch and adding a template first consult the branch table, because the dialogs supply a branch
 * id, a list position or a number text where the document works with ends, codes and group ids.
 * The object keeps only a reference to the document, which must outlive it.
 */
#include "document/airway_dialog_calls.h"

#include "document/branch_area.h"
#include "document/contaminant_area.h"
#include "document/fan_area.h"
#include "document/galvwin_doc.h"
#include "document/junction_area.h"
#include "document/library_area.h"
#include "document/model_option_area.h"
#include "document/model_tables.h"
#include "document/template_area.h"
#include "modeldb/branch_input_data_set.h"
#include "network/template_record.h"

namespace galv {

bool CAirwayDialogCalls::EditFanOrFixedQ(std::int32_t branchId) {
  return doc_.Fans().EditFanOrFixedQ(branchId);
}

bool CAirwayDialogCalls::EditContaminant(std::int32_t branchId) {
  return doc_.Contaminants().EditContaminant(branchId);
}

// The document reverses by ends, so the id is resolved first; an unknown branch answers false. The
// last argument must stay true: with false, ReverseBranch answers false even after turning the
// branch.
bool CAirwayDialogCalls::ReverseBranch(std::int32_t branchId) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  std::int32_t from = 0, to = 0;
  if (branches == nullptr || !branches->GetFromTo(branchId, from, to)) return false;
  return doc_.Branches().ReverseBranch(from, to, true);
}

std::string CAirwayDialogCalls::SelectKFactor() {
  std::string chosen;
  doc_.Libraries().SelectKFactor(-1, &chosen);
  return chosen;
}

std::string CAirwayDialogCalls::SelectRPerL() {
  std::string chosen;
  doc_.Libraries().SelectRPerL(-1, &chosen);
  return chosen;
}

bool CAirwayDialogCalls::ShowCalcShockLoss(std::int32_t branchId, double area, double& factor,
                                           double& shockResistance) {
  return doc_.ModelOptions().ShowCalcShockLoss(branchId, area, &factor, &shockResistance);
}

int CAirwayDialogCalls::JunctionDistance(int from, int to, double& distance) {
  return doc_.Junctions().JunctionDistance(from, to, distance);
}

// FindBranchBetween answers 1 for a branch running from-to and 2 for one running to-from, so above
// 0 accepts both: with 3 to 7 stored, asking for 7 and 3 gives 2, hence true.
bool CAirwayDialogCalls::BranchJoins(int from, int to) {
  int branch = -1;
  return doc_.Branches().FindBranchBetween(from, to, &branch) > 0;
}

std::int32_t CAirwayDialogCalls::SelectTemplate(int& count) {
  return doc_.Templates().SelectTemplate(&count);
}

bool CAirwayDialogCalls::GetTemplateFieldValues(CBranchDataDlgData& dialog,
                                                std::int32_t templateId) {
  return doc_.Templates().GetTemplateFieldValues(&dialog, templateId);
}

// Overwrites the list position in the record with its code, 0 where the position has none, so a
// record must pass through here only once. A group lookup of 0 keeps the group the record already
// had.
int CAirwayDialogCalls::AddTemplateWithDialog(CTemplate& record,
                                              const std::string& groupNumberText) {
  if (CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet()) {
    record.m_byBranchCode = branches->BranchCodes().CodeAt(record.m_byBranchCode).value_or(0);
    const std::int32_t group = branches->GetGroupIDByNumberText(groupNumberText);
    if (group != 0) record.m_nGroupID = group;
  }
  return doc_.Templates().AddTemplateWithDialog(&record);
}

double CAirwayDialogCalls::GetAvgAirDensity() { return doc_.GetAvgAirDensity(); }

}  // namespace galv
