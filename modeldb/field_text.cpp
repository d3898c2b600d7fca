/*
 * Writes numbers as text for field lists, undo logs and grid cells; integers come out alike in all
 * three, while doubles differ in precision.
 */
#include "modeldb/field_text.h"

#include "platform/text/number_text.h"

namespace galv {

std::string FieldText(std::int64_t value) { return FormatInt(value); }
std::string FieldText(double value) { return FormatDouble16(value); }

std::string LogText(std::int64_t value) { return FormatInt(value); }
std::string LogText(double value) { return FormatRoundTrip(value); }

std::string CellText(std::int64_t value) { return FormatInt(value); }
std::string CellText(double value) { return FormatG(value, 13); }

}  // namespace galv
