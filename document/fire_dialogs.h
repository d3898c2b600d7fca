#pragma once
// The fire dialogs the model document opens that work on the document itself, and the branch
// critical-conditions dialog of a branch record (the other fire dialogs' fields are in
// fire/fire_dialog_data.h).
#include "fire/fire_dialog_data.h"
#include "network/branch_record.h"

namespace galv {

class CGalvwinDoc;

// The time table of events: the dialog adds, edits and deletes events through the document.
inline constexpr unsigned IDD_SR_TIME_TABLE = 191;
struct SRTimeTableDialogData {
  CGalvwinDoc* document = nullptr;
};

// The critical conditions a branch record carries from its time step (its airway is its
// Sequence), shown in the branch critical-conditions dialog. 1.
int ShowBranchCriticalConditionRecord(const CBranch& branch);

}  // namespace galv
