#pragma once
// A value as it travels between bound members, criteria literals and SQLite: nothing (NULL), a
// whole number, a double or a text.
#include <cstdint>
#include <string>
#include <variant>

namespace galv {

using SqlValue = std::variant<std::monostate, int64_t, double, std::string>;

}  // namespace galv
