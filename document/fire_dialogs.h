#pragma once
// The fire dialogs the model document opens that work on the document itself or carry the
// model's unit system with the record's fields, and the branch critical-conditions dialog of a
// branch record (the plain record fields are in fire/fire_dialog_data.h).
#include <string>
#include <vector>

#include "fire/fire_dialog_data.h"
#include "network/branch_record.h"

namespace galv {

class CGalvwinDoc;

// The time table of events: the dialog adds, edits and deletes events through the document.
inline constexpr unsigned IDD_SR_TIME_TABLE = 191;
struct SRTimeTableDialogData {
  CGalvwinDoc* document = nullptr;
};

// One event in its editor: the event's fields, and the document its branch and junction are
// looked up in (and whose unit system the labels follow).
struct SREventDialogData {
  SREditTimeTableData event;
  CGalvwinDoc* document = nullptr;
};

// The control cards, the two pages of one sheet (shown under the first page's id).
inline constexpr unsigned IDD_SR_CONTROL_CARDS = IDD_SR_CONTROL_CARD1;
struct SRControlCardsDialogData {
  SRControlCard1Data card1;
  SRControlCard2Data card2;
  int units = 0;  // 1 metric, any other imperial
};

// A fire source in its dialog, with the model's unit system for the unit labels.
struct SRContaminantsDialog {
  SRContaminantsDialogData fields;
  int units = 0;
};

// The average rock and airway values.
struct SRAvgValuesDialogData {
  SRAvgValuesData values;
  int units = 0;
};

// The document's commands on the fire run's parameters ([Sorva CC Parameters]): each shows its
// dialog and on OK stores only the values that differ (without an undo action; the model is then
// modified). True when OK stored a change.
// Command 33057: the control cards (a stored starting junction below 1 is offered as the model's
// reference junction).
bool OnSorvaControlCards(CGalvwinDoc& doc);
// Command 33056: the average rock and airway values.
bool OnSorvaAvgValues(CGalvwinDoc& doc);
// Command 33059: the fire comments.
bool OnSorvaComments(CGalvwinDoc& doc);

// The lines of the fire status list: the sources, the events and the results the model holds.
std::vector<std::string> SorvaStatusLines(CGalvwinDoc& doc);

// The critical conditions a branch record carries from its time step (its airway is its
// Sequence), shown in the branch critical-conditions dialog. 1.
int ShowBranchCriticalConditionRecord(const CBranch& branch);

}  // namespace galv
