#pragma once
// The application's column catalogue: every grid column's descriptor by column name, built once
// from the resource strings when the program starts and read by every grid afterwards. The
// three look-ups below are the ones the views, dialogs and the main frame ask.
//
// Cases: tests/tableviews/column_catalog_test.cpp.
#include <string>
#include <string_view>

#include "gridkit/col_info.h"

namespace galv {

// Fills a catalogue with every column of the program, captions and unit labels read from the
// installed resource strings (a missing string leaves that text empty).
void BuildColumnCatalog(CKTRColInfoMap& catalog);

// The application's catalogue. Built at the first call, so the start-up calls it once the
// resource module is loaded.
const CKTRColInfoMap& ColumnCatalog();

// The application's look-ups: the caption (with the unit line for units 0 and 1), the decimals
// (-1 when the catalogue has none), and the check of a typed value (true, possibly normalised;
// false with the text replaced by the message; true unchanged for a column not in the catalogue).
std::string GetColumnCaption(std::string_view name, int units);
int GetColumnPrecision(std::string_view name, int units);
bool ValidateColumnValue(std::string_view name, std::string& text, int units);

}  // namespace galv
