#pragma once
// Setting one bound member with an undo log: the change is logged as (name, old, new) in the
// exact texts of undo elements (field_text.h), so that undo and redo restore the values
// themselves.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "modeldb/field_text.h"
#include "modeldb/field_value_lists.h"

namespace galv {

inline std::string LogValueText(const std::string& value) { return value; }
inline std::string LogValueText(double value) { return LogText(value); }
inline std::string LogValueText(bool value) { return LogText(std::int64_t{value ? 1 : 0}); }
template <class T>
requires std::is_integral_v<T> std::string LogValueText(T value) {
  return LogText(static_cast<std::int64_t>(value));
}

// Sets member to value when they differ, logging the change into log when one is given.
// Answers whether the member changed.
template <class T, class V>
bool StoreLogged(T& member, const V& value, std::string_view name, FieldValueLists* log) {
  const T newValue = static_cast<T>(value);
  if (member == newValue) return false;
  if (log != nullptr) log->Append(std::string(name), LogValueText(member), LogValueText(newValue));
  member = newValue;
  return true;
}

}  // namespace galv
