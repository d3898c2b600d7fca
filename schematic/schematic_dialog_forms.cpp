#include "schematic/schematic_dialog_forms.h"

#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace id = schematic_dialog_ids;

void CJunctionRangeForm::DoDataExchange() {
  ExchangeCheck(id::kIgnoreRange, m_.ignoreRange);
  int maximum = m_.maximum, minimum = m_.minimum;
  ExchangeInt(id::kMaximum, maximum);
  CheckIntRange(id::kMaximum, maximum, 1, 10000);
  ExchangeInt(id::kMinimum, minimum);
  CheckIntRange(id::kMinimum, minimum, 1, 10000);
  m_.maximum = maximum;
  m_.minimum = minimum;
}

bool CJunctionRangeForm::OnOK() {
  if (!Exchange(true)) return false;
  if (m_.minimum >= m_.maximum) {
    Refuse(id::kMinimum, LoadResString(IDS_JUNCTION_RANGE_ORDER));
    return false;
  }
  return true;
}

void CLetterSizeForm::DoDataExchange() {
  ExchangeInt(id::kScreenHeight, m_.screen);
  CheckIntRange(id::kScreenHeight, m_.screen, 4, 18);
  ExchangeInt(id::kPrintHeight, m_.print);
  CheckIntRange(id::kPrintHeight, m_.print, 4, 14);
  ExchangeInt(id::kDxfHeight, m_.dxf);
  CheckIntRange(id::kDxfHeight, m_.dxf, 1, 200);
}

void CBranchListForm::Initialise() {
  std::vector<std::string> lines;
  lines.reserve(m_.rows.size());
  for (const BranchListDialogData::Row& row : m_.rows)
    lines.push_back(StringPrintf("%-*s%-*s%-*s%s", kBranchListColumn, row.number.c_str(),
                                 kBranchListColumn, row.from.c_str(), kBranchListColumn,
                                 row.to.c_str(), row.group.c_str()));
  SetItems(id::kBranchList, lines);
  SetText(id::kBranchCount, FormatInt(static_cast<long long>(m_.rows.size())));
}

void CTemplateWarningForm::Initialise() {
  SetText(id::kNotice, LoadResString(IDS_TEMPLATE_WARNING_NOTICE));
  SetText(id::kDoNotShowAgain, LoadResString(IDS_TEMPLATE_WARNING_AGAIN));
  CDataForm::Initialise();
}

void CTemplateWarningForm::DoDataExchange() {
  ExchangeCheck(id::kDoNotShowAgain, m_.doNotShowAgain);
}

}  // namespace galv
