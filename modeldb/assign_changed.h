#pragma once
// Writes a value into a bound member only where it differs, for the exchanges that store a
// record only when one of its columns changed.
namespace galv {

// Answers whether the member changed.
template <class T, class V>
bool AssignChanged(T& member, const V& value) {
  const T converted = static_cast<T>(value);
  if (member == converted) return false;
  member = converted;
  return true;
}

}  // namespace galv
