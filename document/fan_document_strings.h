#pragma once
// Resource string ids of the document's fan and fixed-quantity operations (texts in
// resources/strings_document_fans.cpp). "%1" and "%2" are the branch's From and To junctions.

namespace galv {

// The captions of the junction dialog that picks the branch for a new fan or fixed quantity.
inline constexpr unsigned IDS_ADD_FAN_CAPTION = 135;
inline constexpr unsigned IDS_ADD_FIXEDQ_CAPTION = 757;

// The branch to edit does not join two junctions.
inline constexpr unsigned IDS_BRANCH_NOT_CONNECTED = 801;
// No branch runs from %1 to %2.
inline constexpr unsigned IDS_NO_BRANCH_FROM_TO = 802;
inline constexpr unsigned IDS_BRANCH_HAS_FAN = 803;
inline constexpr unsigned IDS_BRANCH_HAS_FIXEDQ = 804;
// The model holds the most fans it may ("%1": the limit).
inline constexpr unsigned IDS_TOO_MANY_FANS = 807;
// What the fan data dialog and the curve editor confirmed for the fan on the branch from %1 to %2
// that the model could not write: the dialog is shown again.
inline constexpr unsigned IDS_FAN_NOT_CHANGED = 10253;
inline constexpr unsigned IDS_FAN_CURVE_NOT_CHANGED = 10254;

}  // namespace galv
