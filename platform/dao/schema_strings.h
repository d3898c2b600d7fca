#pragma once
// Resource string ids that the model file's schema shows or stores (texts in
// resources/strings_document_schema.cpp).

namespace galv {

// The placeholder text for a value that does not exist yet: the default of the model's
// execution date and time before the first simulation.
inline constexpr unsigned IDS_NOT_AVAILABLE = 720;

// Shown when memory runs out while a table or column is being created.
inline constexpr unsigned IDS_TABLEDEF_MEMORY_FAILURE = 39101;
inline constexpr unsigned IDS_FIELD_MEMORY_FAILURE = 39102;
inline constexpr unsigned IDS_APPEND_MEMORY_FAILURE = 39103;

}  // namespace galv
