/*
 * Exchanges the search values of four find and go-to dialogs with their controls. In the branch
 * search the To edit also follows the radio group: a change of selection updates the stored search
 * kind, and the controls are then enabled from that member.
 */
#include "dialogs/model/find_dialogs.h"

namespace galv {

namespace id = find_ids;

void CFindBranchForm::Initialise() {
  CDialogForm::Initialise();
  EnableTo();
}

void CFindBranchForm::DoDataExchange() {
  ExchangeInt(id::kFrom, m_.from);
  ExchangeInt(id::kTo, m_.to);
  ExchangeSelection(id::kByBothJunctions, m_.searchKind);
}

void CFindBranchForm::EnableTo() {
  const bool both = m_.searchKind == FIND_BRANCH_BY_BOTH_JUNCTIONS;
  Enable(id::kTo, both);
  Enable(id::kToLabel, both);
}

void CFindBranchForm::OnSelectionChanged(unsigned control) {
  if (control != id::kByBothJunctions) return;
  const int kind = Selection(id::kByBothJunctions);
  if (kind == m_.searchKind) return;
  // Stored at once rather than at the next exchange, because EnableTo reads the member and not the
  // radio buttons.
  m_.searchKind = kind;
  EnableTo();
}

void CGoToBranchForm::DoDataExchange() { ExchangeInt(id::kBranchNumber, m_.branchNumber); }

void CFindJunctionForm::DoDataExchange() { ExchangeInt(id::kJunctionNumber, m_.junctionNumber); }

void CFindBranchInSchematicForm::DoDataExchange() {
  ExchangeInt(id::kFrom, m_.from);
  ExchangeInt(id::kTo, m_.to);
  ExchangeInt(id::kSchematicBranchNumber, m_.branchNumber);
}

}  // namespace galv
