#pragma once
// Message formats with numbered inserts: every "%1", "%2" and "%3" in the format is replaced by
// its insert, as resource texts expect; a number without an insert stays as it is.
#include <string>
#include <string_view>

namespace galv {

std::string FormatString1(std::string_view format, std::string_view insert1);
std::string FormatString2(std::string_view format, std::string_view insert1,
                          std::string_view insert2);
std::string FormatString3(std::string_view format, std::string_view insert1,
                          std::string_view insert2, std::string_view insert3);

}  // namespace galv
