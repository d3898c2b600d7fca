#pragma once
// Which branch columns the derived values follow from.
#include <algorithm>
#include <array>
#include <string_view>

namespace galv::branch_columns {

// The resistance follows from these.
inline constexpr std::array<std::string_view, 15> kResistanceInputs = {
    "Type",          "Resistance",      "Quantity",         "Pressure Drop",
    "KFactor",       "RPerL",           "Length",           "Equivelent Length",
    "Area",          "Perimeter",       "Parallel Factor",  "Shock Resistance",
    "Shock Loss Factor", "Shock Resistance Entry", "Auto Length"};
// The cross-section follows from these (and through it the resistance).
inline constexpr std::array<std::string_view, 9> kGeometryInputs = {
    "Airway Profile", "Diameter", "Invert Height", "Width", "Height",
    "Rib Height",     "Arch Factor", "Auto Area",   "Auto Rib Height"};
// An arched profile's rib height follows from these.
inline constexpr std::array<std::string_view, 5> kRibHeightInputs = {
    "Airway Profile", "Width", "Height", "Arch Factor", "Auto Rib Height"};

template <size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

inline bool IsDerivedInput(std::string_view name) {
  return IsOneOf(name, kResistanceInputs) || IsOneOf(name, kGeometryInputs);
}

}  // namespace galv::branch_columns
