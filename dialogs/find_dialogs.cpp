#include "dialogs/find_dialogs.h"

namespace galv {

namespace id = find_ids;

void CFindBranchForm::Initialise() {
  CDialogForm::Initialise();
  EnableTo();
}

void CFindBranchForm::DoDataExchange() {
  ExchangeInt(id::kFrom, m_.from);
  ExchangeInt(id::kTo, m_.to);
  ExchangeSelection(id::kByBothJunctions, m_.mode);
}

void CFindBranchForm::EnableTo() {
  const bool both = m_.mode == FindBranchDialogData::kFromTo;
  Enable(id::kTo, both);
  Enable(id::kToLabel, both);
}

void CFindBranchForm::OnSelectionChanged(unsigned control) {
  if (control != id::kByBothJunctions) return;
  const int kind = Selection(id::kByBothJunctions);
  if (kind == m_.mode) return;
  m_.mode = kind;
  EnableTo();
}

void CGoToBranchForm::DoDataExchange() { ExchangeInt(id::kBranchNumber, m_.branch); }

void CFindJunctionForm::DoDataExchange() { ExchangeInt(id::kJunctionNumber, m_.junction); }

void CFindBranchInSchematicForm::DoDataExchange() {
  ExchangeInt(id::kFrom, m_.from);
  ExchangeInt(id::kTo, m_.to);
  ExchangeInt(id::kSchematicBranchNumber, m_.branch);
}

}  // namespace galv
