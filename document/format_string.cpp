/*
 * Fills the numbered markers of a message format in one pass from left to right, so a "%1" inside
 * an inserted text is copied as it stands.
 */
#include "document/format_string.h"

namespace galv {

namespace {

std::string Format(std::string_view format, std::string_view insert1, std::string_view insert2) {
  std::string text;
  text.reserve(format.size() + insert1.size() + insert2.size());
  for (size_t i = 0; i < format.size(); ++i) {
    // A "%" at the end or before another character is copied unchanged; "%10" gives the first
    // insert followed by "0".
    if (format[i] == '%' && i + 1 < format.size() &&
        (format[i + 1] == '1' || format[i + 1] == '2')) {
      text += format[i + 1] == '1' ? insert1 : insert2;
      ++i;
    } else {
      text += format[i];
    }
  }
  return text;
}

}  // namespace

std::string FormatString1(std::string_view format, std::string_view insert1) {
  // The marker stands in for itself, so a "%2" in the format comes out unchanged.
  return Format(format, insert1, "%2");
}

std::string FormatString2(std::string_view format, std::string_view insert1,
                          std::string_view insert2) {
  return Format(format, insert1, insert2);
}

}  // namespace galv
