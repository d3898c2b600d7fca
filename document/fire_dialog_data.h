#pragma once
// The fire dialogs the model document opens (platform/host/dialogs.h) that work on the document
// itself or carry the model's unit system with the record's fields; the plain record fields are
// in fire/fire_dialog_data.h. The document's fire commands that open them: fire_area.h.
#include "fire/fire_dialog_data.h"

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

}  // namespace galv
