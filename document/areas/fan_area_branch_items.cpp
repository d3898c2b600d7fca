// The fans' area (fan_area.h): what a branch carries as a whole — picking the branch for a new
// fan or fixed quantity, the double click that edits or adds one, and the value the schematic
// writes beside it.
#include "document/fan_area.h"
#include "document/fan_document_strings.h"
#include "platform/text/format_string.h"
#include "document/fire_area.h"
#include "document/main_frame_services.h"
#include "document/model_document.h"
#include "document/model_tables.h"
#include "document/update_batch.h"
#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_placement_dialog_data.h"
#include "fantables/fan_placement_dialog_rules.h"
#include "fire/sorva_fan_data_set.h"
#include "fire/sr_contaminants_data_set.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_results_set.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/fan_results_set.h"
#include "modeldb/fixed_q_data_set.h"
#include "network/branch_record.h"
#include "platform/host/dialogs.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// The branch-results flags of a fixed quantity's balance.
constexpr std::int32_t kBalancedByBooster = 8;
constexpr std::int32_t kBalancedByRegulator = 16;

void ShowWithJunctions(unsigned id, std::int32_t from, std::int32_t to) {
  Host().MessageBox(FormatString2(LoadResString(id), FormatInt(from), FormatInt(to)), MB_OK, id);
}

std::string Bracketed(double value, int places) { return "(" + FormatFixed(value, places) + ")"; }

}  // namespace

// True means the branch is refused and the user has already been told, so callers just give up. A
// missing table or an unknown branch gives false without a message: false alone does not prove
// that the branch exists.
bool FanArea::RefuseTakenBranch(std::int32_t branchId) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (branches == nullptr || !branches->FindBranch(branchId)) return false;
  const std::int32_t flag = branches->m_nFlag;
  if (!(flag & (BRANCH_FLAG_FAN | BRANCH_FLAG_FIXED_QUANTITY))) return false;
  // With both bits set, the fan is the one reported.
  ShowWithJunctions((flag & BRANCH_FLAG_FAN) ? IDS_BRANCH_HAS_FAN : IDS_BRANCH_HAS_FIXEDQ,
                    branches->m_nFrom, branches->m_nTo);
  return true;
}

// Returns the branch that the junctions typed in a dialog stand for, or -1 after a message if
// there is none or it is taken; a missing table gives -1 silently.
std::int32_t FanArea::BranchOfDialogJunctions(std::int32_t branchId, std::int32_t from,
                                              std::int32_t to) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (branches == nullptr) return -1;
  std::int32_t ownFrom = 0, ownTo = 0;
  // Must come before the taken test: a branch whose own fan is being edited carries the fan bit
  // and would be refused. If branch 7 runs from 3 to 5 and the dialog still says 3 and 5, the
  // answer is 7 at once; 3 and 9 are looked up.
  if (branches->GetFromTo(branchId, ownFrom, ownTo) && ownFrom == from && ownTo == to)
    return branchId;
  const std::int32_t found = branches->FindBranchByJunctions(from, to);
  if (found < 1) {
    ShowWithJunctions(IDS_NO_BRANCH_FROM_TO, from, to);
    return -1;
  }
  return RefuseTakenBranch(found) ? -1 : found;
}

// Returns the branch picked, -1 on cancel or refusal, or -2 when the dialog's option was chosen.
// The caller's from and to are overwritten only when a branch is returned.
std::int32_t FanArea::AddFanDialog(std::int32_t& from, std::int32_t& to, unsigned captionId,
                                   bool showOption, bool preset) {
  AddFanDialogData dialog;
  dialog.captionId = captionId;
  dialog.showOption = showOption;
  if (preset) {
    dialog.from = from;
    dialog.to = to;
  }
  if (DoModalDialog(IDD_ADD_FAN, dialog) != IDOK) return -1;
  // Tested before the lookup, so the junctions typed do not matter when the option is chosen.
  if (showOption && dialog.option) return -2;
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (branches == nullptr) return -1;
  const std::int32_t branch = branches->FindBranchByJunctions(dialog.from, dialog.to);
  if (branch < 1) {
    ShowWithJunctions(IDS_NO_BRANCH_FROM_TO, dialog.from, dialog.to);
    return -1;
  }
  if (RefuseTakenBranch(branch)) return -1;
  from = dialog.from;
  to = dialog.to;
  return branch;
}

// The fire fan table is asked by junction pair, so the branch is first turned into its two ends.
// The pressure may be used only when the answer is true.
bool FanArea::GetFireFanPressure(std::int32_t branchId, double& pressure) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  CSorvaFanDataSet* fireFans = doc_.Tables().GetSorvaFanDataSet();
  std::int32_t from = 0, to = 0;
  return branches != nullptr && fireFans != nullptr && branches->GetFromTo(branchId, from, to) &&
         fireFans->GetPressure(from, to, pressure, doc_.GetUnits());
}

bool FanArea::EditFanOrFixedQ(std::int32_t branchId) {
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  CFanInputDataSet* fans = doc_.Tables().GetFanInputDataSet();
  CFixedQDataSet* fixedQs = doc_.Tables().GetFixedQDataSet();
  if (branches == nullptr || fans == nullptr || fixedQs == nullptr) return false;
  if (!branches->IsConnected(branchId)) {
    AfxMessageBox(IDS_BRANCH_NOT_CONNECTED, MB_OK);
    return false;
  }
  CUpdateBatch batch(doc_);
  // What the branch already carries is edited, looked for in the order fan, fixed quantity, fire
  // source. The choice of a new element comes only when none is found.
  if (const std::int32_t fan = fans->FindFanByBranch(branchId); fan > 0) return EditFanData(fan);
  if (const std::int32_t fixedQ = fixedQs->FindFixedQByBranch(branchId); fixedQ > 0)
    return EditFixedQ(fixedQ) > 0;
  const bool fire = MainFrame().IsSorvaEnabled();
  // With fire simulation off the pointer stays null, the lookup below yields -1, and control falls
  // through to the choice.
  CSRContaminantsDataSet* sources = fire ? doc_.Tables().GetSRContaminantsDataSet() : nullptr;
  if (const std::int32_t source = sources ? sources->FindByBranchID(branchId) : -1; source > 0)
    return doc_.Fire().EditSRContaminants(source);
  switch (ChooseBranchElement()) {
    case BRANCH_ELEMENT_FAN: return AddFanWithDialog(branchId) > 0;
    case BRANCH_ELEMENT_FIXED_QUANTITY: return AddFixedQWithDialog(branchId) > 0;
    // The chooser is not told whether fire simulation is on, so the test is repeated here and the
    // choice then adds nothing.
    case BRANCH_ELEMENT_FIRE_SOURCE: return fire && doc_.Fire().AddSRContaminant(branchId) > 0;
    default: return false;
  }
}

// The text is set on every path, even when the answer is false: the result tells whether a value
// was found, not whether there is text to draw.
bool FanArea::FormatFanOrFixedQValue(std::int32_t branchId, std::string& text) {
  text = Bracketed(0.0, 3);
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (branches == nullptr || !branches->FindBranch(branchId)) return false;
  const int units = doc_.GetUnits();
  double value = 0.0;
  // A fire fan's pressure goes before the ordinary results and does not depend on the branch's
  // flag bits.
  if (MainFrame().IsSorvaEnabled() && GetFireFanPressure(branchId, value)) {
    text = Bracketed(value, 3);
    return true;
  }
  const std::int32_t flag = branches->m_nFlag;
  const char* column = nullptr;
  bool found = false;
  if (flag & BRANCH_FLAG_FAN) {
    CFanInputDataSet* fans = doc_.Tables().GetFanInputDataSet();
    CFanResultsSet* results = doc_.Tables().GetFanResultsSet();
    const std::int32_t fan = fans ? fans->FindFanByBranch(branchId) : -1;
    column = "Fan Pressure";
    found = fan > 0 && results != nullptr && results->GetFanPressure(fan, value);
  } else if (flag & BRANCH_FLAG_FIXED_QUANTITY) {
    CFixedQDataSet* fixedQs = doc_.Tables().GetFixedQDataSet();
    CBranchResultsSet* results = doc_.Tables().GetBranchResultsSet();
    const std::int32_t fixedQ = fixedQs ? fixedQs->FindFixedQByBranch(branchId) : -1;
    if (fixedQ > 0 && results != nullptr) {
      // The two balance flags are separate bits; if both were set, the booster would be shown.
      // With neither, column stays null and the preset zero text is returned with false.
      if (results->TestFlag(branchId, kBalancedByBooster)) {
        column = "Booster Pressure";
        found = fixedQs->GetBoosterPressure(fixedQ, value);
      } else if (results->TestFlag(branchId, kBalancedByRegulator)) {
        column = "Regulator Resistance";
        found = fixedQs->GetRegulatorResistance(fixedQ, value);
      }
    }
  }
  if (column == nullptr) return false;
  const int places = MainFrame().GetColumnPrecision(column, units);
  // A negative precision empties the text, yet the answer still tells whether the value was found.
  if (places < 0) {
    text.clear();
    return found;
  }
  // Also reached when the lookup failed: a fan without a result row and a precision of 2 shows a
  // bracketed zero with two places, provided the lookup left value alone, and the answer is false.
  text = Bracketed(value, places);
  return found;
}

}  // namespace galv
