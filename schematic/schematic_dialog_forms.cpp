/*
 * Moves values between the schematic's small dialogs and their data, and fills in their list and
 * notice texts. Range checks on single fields run inside DoDataExchange; the junction range's
 * order, which needs both limits, is checked in OnOK once the exchange has succeeded.
 */
#include "schematic/schematic_dialog_forms.h"

#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace sid = schematic_dialog_ids;

void CJunctionRangeForm::DoDataExchange() {
  ExchangeCheck(sid::kIgnoreRange, m_.ignoreRange);
  // Both limits pass through local copies, so m_ takes them only after both checks have run.
  int maximum = m_.maximum, minimum = m_.minimum;
  ExchangeInt(sid::kMaximum, maximum);
  CheckIntRange(sid::kMaximum, maximum, 1, 10000);
  ExchangeInt(sid::kMinimum, minimum);
  CheckIntRange(sid::kMinimum, minimum, 1, 10000);
  m_.maximum = maximum;
  m_.minimum = minimum;
}

bool CJunctionRangeForm::OnOK() {
  if (!Exchange(true)) return false;
  // Equal limits are refused too: 5 and 5 fails, 5 and 6 passes.
  if (m_.minimum >= m_.maximum) {
    Refuse(sid::kMinimum, LoadResString(IDS_JUNCTION_RANGE_ORDER));
    return false;
  }
  return true;
}

void CLetterSizeForm::DoDataExchange() {
  ExchangeInt(sid::kScreenHeight, m_.screen);
  CheckIntRange(sid::kScreenHeight, m_.screen, 4, 18);
  ExchangeInt(sid::kPrintHeight, m_.print);
  CheckIntRange(sid::kPrintHeight, m_.print, 4, 14);
  ExchangeInt(sid::kDxfHeight, m_.dxf);
  CheckIntRange(sid::kDxfHeight, m_.dxf, 1, 200);
}

void CBranchListForm::Initialise() {
  std::vector<std::string> lines;
  lines.reserve(m_.rows.size());
  // Each width argument pads its text to 9 characters: "12" gets seven spaces. A longer text is
  // not cut and pushes the later columns right.
  for (const BranchListDialogData::Row& row : m_.rows)
    lines.push_back(StringPrintf("%-*s%-*s%-*s%s", kBranchListColumn, row.number.c_str(),
                                 kBranchListColumn, row.from.c_str(), kBranchListColumn,
                                 row.to.c_str(), row.group.c_str()));
  SetItems(sid::kBranchList, lines);
  SetText(sid::kBranchCount, FormatInt(static_cast<long long>(m_.rows.size())));
}

void CTemplateWarningForm::Initialise() {
  SetText(sid::kNotice, LoadResString(IDS_TEMPLATE_WARNING_NOTICE));
  SetText(sid::kDoNotShowAgain, LoadResString(IDS_TEMPLATE_WARNING_AGAIN));
  CDataForm::Initialise();
}

void CTemplateWarningForm::DoDataExchange() {
  ExchangeCheck(sid::kDoNotShowAgain, m_.doNotShowAgain);
}

}  // namespace galv
