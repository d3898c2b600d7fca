#include "platform/text/format_string.h"

#include <array>

namespace galv {

namespace {

std::string Format(std::string_view format, const std::array<std::string_view, 3>& inserts) {
  std::string text;
  text.reserve(format.size() + inserts[0].size() + inserts[1].size() + inserts[2].size());
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '3') {
      text += inserts[static_cast<size_t>(format[i + 1] - '1')];
      ++i;
    } else {
      text += format[i];
    }
  }
  return text;
}

}  // namespace

std::string FormatString1(std::string_view format, std::string_view insert1) {
  return Format(format, {insert1, "%2", "%3"});
}

std::string FormatString2(std::string_view format, std::string_view insert1,
                          std::string_view insert2) {
  return Format(format, {insert1, insert2, "%3"});
}

std::string FormatString3(std::string_view format, std::string_view insert1,
                          std::string_view insert2, std::string_view insert3) {
  return Format(format, {insert1, insert2, insert3});
}

}  // namespace galv
