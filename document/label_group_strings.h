#pragma once
// Resource string ids of the document's label and group operations (texts in
// resources/strings_document_labels.cpp).

namespace galv {

// The text a new label starts with.
inline constexpr unsigned IDS_NEW_LABEL_TEXT = 922;

}  // namespace galv
