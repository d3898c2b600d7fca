#pragma once
// Message formats with numbered inserts: every "%1", "%2" and "%3" in the format is replaced by
// its insert, as resource texts expect; a number without an insert stays as it is. An insert that
// is a sentence ending with its full stop, placed before the format's own full stop or closing
// parenthesis, gives its full stop up: a message joined from others ends its sentences once.
//
// Tests: tests/platform/format_string_test.cpp.
#include <string>
#include <string_view>

namespace galv {

std::string FormatString1(std::string_view format, std::string_view insert1);
std::string FormatString2(std::string_view format, std::string_view insert1,
                          std::string_view insert2);
std::string FormatString3(std::string_view format, std::string_view insert1,
                          std::string_view insert2, std::string_view insert3);

}  // namespace galv
