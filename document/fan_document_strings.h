#pragma once
// Resource string ids of the document's fan and fixed-quantity operations (texts in
// resources/strings_document_fans.cpp). "%1" and "%2" are the branch's From and To junctions.

namespace galv {

inline constexpr unsigned IDS_BRANCH_HAS_FAN = 803;
inline constexpr unsigned IDS_BRANCH_HAS_FIXEDQ = 804;

}  // namespace galv
