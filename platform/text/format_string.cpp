#include "platform/text/format_string.h"

#include <array>

namespace galv {

namespace {

// An insert that is a sentence of its own, ending with its full stop ("The database engine
// reported an error: disk I/O error (Operation not permitted)."), placed where the format ends
// its sentence or closes the parentheses around it gives its full stop up to the format's: "(...
// (Operation not permitted))." and never "...).).". A sentence begins with a capital and holds a
// blank: a name, a number, a unit ("in. w.g.") and an ellipsis keep their dots.
std::string_view Joined(std::string_view insert, std::string_view rest) {
  if (rest.empty() || (rest.front() != '.' && rest.front() != ')')) return insert;
  if (insert.size() < 2 || insert.back() != '.' || insert[insert.size() - 2] == '.') return insert;
  if (insert.front() < 'A' || insert.front() > 'Z' || insert.find(' ') == std::string_view::npos)
    return insert;
  return insert.substr(0, insert.size() - 1);
}

std::string Format(std::string_view format, const std::array<std::string_view, 3>& inserts) {
  std::string text;
  text.reserve(format.size() + inserts[0].size() + inserts[1].size() + inserts[2].size());
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '3') {
      text += Joined(inserts[static_cast<size_t>(format[i + 1] - '1')], format.substr(i + 2));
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
