#pragma once
// Message formats with numbered inserts: every "%1" (and "%2") in the format is replaced by the
// insert, as resource texts expect.
#include <string>
#include <string_view>

namespace galv {

std::string FormatString1(std::string_view format, std::string_view insert1);
std::string FormatString2(std::string_view format, std::string_view insert1,
                          std::string_view insert2);

}  // namespace galv
