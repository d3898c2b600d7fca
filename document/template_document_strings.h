#pragma once
// Resource string ids of the document's template operations (texts in
// resources/strings_document_templates.cpp).

namespace galv {

// The model holds the most templates it may ("%1": the limit).
inline constexpr unsigned IDS_TOO_MANY_TEMPLATES = 949;

}  // namespace galv
