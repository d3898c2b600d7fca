/*
 * Exchanges the numbers of the find and go-to dialogs with their data; the branch search also
 * switches its To controls by the selected mode.
 */
#include "dialogs/find_dialogs.h"

namespace galv {

namespace fnid = find_ids;

void CFindBranchForm::Initialise() {
  CDialogForm::Initialise();
  // The exchange raises no selection notification, so the initial enabling is done here.
  EnableTo();
}

void CFindBranchForm::DoDataExchange() {
  ExchangeInt(fnid::kFrom, m_.from);
  ExchangeInt(fnid::kTo, m_.to);
  ExchangeSelection(fnid::kByBothJunctions, m_.mode);
}

void CFindBranchForm::EnableTo() {
  const bool both = m_.mode == FindBranchDialogData::kFromTo;
  Enable(fnid::kTo, both);
  Enable(fnid::kToLabel, both);
}

void CFindBranchForm::OnSelectionChanged(unsigned control) {
  if (control != fnid::kByBothJunctions) return;
  const int kind = Selection(fnid::kByBothJunctions);
  if (kind == m_.mode) return;
  // EnableTo reads the member, not the control, so the mode is stored first.
  m_.mode = kind;
  EnableTo();
}

void CGoToBranchForm::DoDataExchange() { ExchangeInt(fnid::kBranchNumber, m_.branch); }

void CFindJunctionForm::DoDataExchange() { ExchangeInt(fnid::kJunctionNumber, m_.junction); }

void CFindBranchInSchematicForm::DoDataExchange() {
  ExchangeInt(fnid::kFrom, m_.from);
  ExchangeInt(fnid::kTo, m_.to);
  ExchangeInt(fnid::kSchematicBranchNumber, m_.branch);
}

}  // namespace galv
