#pragma once
// Which branch columns the derived values follow from.
#include <algorithm>
#include <array>
#include <string_view>

#include "modeldb/column_names.h"

namespace galv::branch_columns {

// The resistance follows from these.
inline constexpr std::array<std::string_view, 15> kResistanceInputs = {
    column::kType,
    column::kResistance,
    column::kQuantity,
    column::kPressureDrop,
    column::kKFactor,
    column::kRPerL,
    column::kLength,
    column::kEquivalentLength,
    column::kArea,
    column::kPerimeter,
    column::kParallelFactor,
    column::kShockResistance,
    column::kShockLossFactor,
    column::kShockResistanceEntry,
    column::kAutoLength};
// The cross-section follows from these (and through it the resistance).
inline constexpr std::array<std::string_view, 9> kGeometryInputs = {
    column::kAirwayProfile, column::kDiameter, column::kInvertHeight,
    column::kWidth,         column::kHeight,   column::kRibHeight,
    column::kArchFactor,    column::kAutoArea, column::kAutoRibHeight};
// An arched profile's rib height follows from these.
inline constexpr std::array<std::string_view, 5> kRibHeightInputs = {
    column::kAirwayProfile, column::kWidth, column::kHeight, column::kArchFactor,
    column::kAutoRibHeight};

inline bool IsDerivedInput(std::string_view name) {
  return IsOneOf(name, kResistanceInputs) || IsOneOf(name, kGeometryInputs);
}

}  // namespace galv::branch_columns
