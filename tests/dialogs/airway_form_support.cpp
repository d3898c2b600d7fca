/*
 * Stands in for the document behind the branch and template dialogs, so that their rules can be
 * tested without a database or further windows. Each override defined here first appends its name
 * and arguments to one shared list, then answers from fields the test has set. A refused or
 * cancelled request is therefore recorded too, and tests can compare the order of calls. The two
 * builders at the end return filled dialog data that a test adjusts before opening a form.
 */
#include "tests/dialogs/airway_form_support.h"

#include "platform/text/number_text.h"

namespace galv::test {

namespace {

// A template because it needs only equal field names in the two data types.
template <class Data>
void FillLists(Data& data) {
  data.typeChoices = {"Resistance", "Pressure and quantity", "K factor", "R per length"};
  data.profileChoices = {"Rectangular", "Circular", "Arched"};
  data.symbolChoices = {"None", "Door", "Regulator"};
  data.branchCodeNames = {"Default", "Intake", "Return"};
  data.groupNames = {"Main level", "Upper level", "Ramp"};
  // Numbers run parallel to the names by index, and the last is 5 rather than 3, so a list
  // position mistaken for a group number shows up.
  data.groupNumberTexts = {"1", "2", "5"};
  data.groupName = "Upper level";
  data.groupNumberText = "2";
  data.groupID = 7;
}

}  // namespace

bool RecordingDialogDocument::EditFanOrFixedQ(std::int32_t branchId) {
  calls.push_back("EditFanOrFixedQ(" + FormatInt(branchId) + ")");
  return true;
}

bool RecordingDialogDocument::EditContaminant(std::int32_t branchId) {
  calls.push_back("EditContaminant(" + FormatInt(branchId) + ")");
  return true;
}

bool RecordingDialogDocument::ReverseBranch(std::int32_t branchId) {
  calls.push_back("ReverseBranch(" + FormatInt(branchId) + ")");
  return true;
}

std::string RecordingDialogDocument::SelectKFactor() {
  calls.push_back("SelectKFactor()");
  return chosenKFactor;
}

std::string RecordingDialogDocument::SelectRPerL() {
  calls.push_back("SelectRPerL()");
  return chosenRPerL;
}

bool RecordingDialogDocument::ShowCalcShockLoss(std::int32_t branchId, double area, double& factor,
                                                double& shockResistance) {
  calls.push_back("ShowCalcShockLoss(" + FormatInt(branchId) + "," + FormatRoundTrip(area) + ")");
  // A cancel leaves both outputs as the caller had them; a factor of 0 still counts as an answer.
  if (shockLossFactor < 0) return false;
  factor = shockLossFactor;
  // With factor 3, density 1.2 and area 10 this gives 3 * 1.2 / (2 * 100) = 0.018. The area must
  // not be 0.
  shockResistance = factor * density / (2 * area * area);
  return true;
}

int RecordingDialogDocument::JunctionDistance(int from, int to, double& value) {
  calls.push_back("JunctionDistance(" + FormatInt(from) + "," + FormatInt(to) + ")");
  // Without a distance the caller's value stays untouched.
  if (!hasDistance) return 0;
  value = distance;
  return 1;
}

bool RecordingDialogDocument::BranchJoins(int from, int to) {
  calls.push_back("BranchJoins(" + FormatInt(from) + "," + FormatInt(to) + ")");
  for (const auto& [a, b] : joined)
    if ((a == from && b == to) || (a == to && b == from)) return true;
  return false;
}

std::int32_t RecordingDialogDocument::SelectTemplate(int& count) {
  // Records the count as passed in and does not change it.
  calls.push_back("SelectTemplate(" + FormatInt(count) + ")");
  return chosenTemplate;
}

bool RecordingDialogDocument::GetTemplateFieldValues(CBranchDataDlgData& dialog,
                                                     std::int32_t templateId) {
  calls.push_back("GetTemplateFieldValues(" + FormatInt(templateId) + ")");
  // Only these two fields change, whichever template id is asked for.
  dialog.description = templateDescription;
  dialog.type = templateType;
  return true;
}

int RecordingDialogDocument::AddTemplateWithDialog(CTemplate& record,
                                                   const std::string& groupNumberText) {
  calls.push_back("AddTemplateWithDialog(" + record.m_strTemplateName + ")");
  // Kept as a copy, so a test can read it after the call has returned.
  addedTemplate = record;
  addedTemplateGroup = groupNumberText;
  return 1;
}

CBranchDataDlgData BranchData(int units) {
  CBranchDataDlgData data;
  // Sets the unit system only; the figures below are the same for either one.
  data.units = units;
  data.branchID = 44;
  data.from = 12;
  data.to = 15;
  data.description = "Main intake";
  data.type = 0;
  data.resistance = 0.123456;
  data.length = 250.0;
  data.airwayProfile = 0;
  data.width = 4;
  data.height = 3;
  // Agrees with the sides, 4 * 3 = 12 and 2 * (4 + 3) = 14, so computing the rectangle again
  // changes nothing.
  data.area = 12;
  data.perimeter = 14;
  data.autoArea = 1;
  data.autoRibHeight = 1;
  data.shockResistanceEntry = 1;
  data.note1 = "first";
  data.note2 = "second";
  data.note3 = "third";
  data.note4 = "fourth";
  FillLists(data);
  return data;
}

CTemplateDataDlgData TemplateData(int units) {
  CTemplateDataDlgData data;
  data.units = units;
  data.templateID = 3;
  data.templateName = "Drift 4 x 3";
  data.description = "Standard drift";
  data.type = 2;
  data.kFactor = 0.0123;
  data.length = 100.0;
  data.airwayProfile = 0;
  data.width = 4;
  data.height = 3;
  data.area = 12;
  data.perimeter = 14;
  data.autoArea = 1;
  data.autoRibHeight = 0;
  data.archFactor = 93;
  FillLists(data);
  return data;
}

}  // namespace galv::test
