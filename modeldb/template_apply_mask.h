#pragma once
// The apply mask of a branch template: which of its values a template gives a branch. Bit n of
// [Apply] (the low half) or [Apply2] (the high half) has the value 2^n; each applied column has
// one bit. Bits 0, 26, 30 and 31 of [Apply] and bits 5 and up of [Apply2] belong to no column.
#include <cstdint>
#include <string_view>

#include "modeldb/column_names.h"

namespace galv {

// A column's bit in the apply mask.
struct TemplateApplyBit {
  bool high;  // a bit of [Apply2]
  int bit;

  bool IsSetIn(std::int32_t apply, std::int32_t apply2) const {
    const std::uint32_t mask = static_cast<std::uint32_t>(high ? apply2 : apply);
    return (mask >> bit) & 1u;
  }
};

// Bits of [Apply].
inline constexpr TemplateApplyBit kApplyDescription{false, 1};
inline constexpr TemplateApplyBit kApplyType{false, 2};
inline constexpr TemplateApplyBit kApplyResistance{false, 3};
inline constexpr TemplateApplyBit kApplyNote2{false, 4};
inline constexpr TemplateApplyBit kApplyNote3{false, 5};
inline constexpr TemplateApplyBit kApplyKFactor{false, 6};
inline constexpr TemplateApplyBit kApplyRPerL{false, 7};
inline constexpr TemplateApplyBit kApplyLength{false, 8};
inline constexpr TemplateApplyBit kApplyNote4{false, 9};
inline constexpr TemplateApplyBit kApplyArea{false, 10};
inline constexpr TemplateApplyBit kApplyPerimeter{false, 11};
inline constexpr TemplateApplyBit kApplyParallelFactor{false, 12};
inline constexpr TemplateApplyBit kApplyAutoLength{false, 13};
inline constexpr TemplateApplyBit kApplyBranchCode{false, 14};
inline constexpr TemplateApplyBit kApplySymbol{false, 15};
inline constexpr TemplateApplyBit kApplyGroup{false, 16};
inline constexpr TemplateApplyBit kApplyDisplayParameter{false, 17};
inline constexpr TemplateApplyBit kApplyAutoArea{false, 18};
inline constexpr TemplateApplyBit kApplyAutoRibHeight{false, 19};
inline constexpr TemplateApplyBit kApplyAirwayProfile{false, 20};
inline constexpr TemplateApplyBit kApplyDiameter{false, 21};
inline constexpr TemplateApplyBit kApplyInvertHeight{false, 22};
inline constexpr TemplateApplyBit kApplyWidth{false, 23};
inline constexpr TemplateApplyBit kApplyHeight{false, 24};
inline constexpr TemplateApplyBit kApplyRibHeight{false, 25};
inline constexpr TemplateApplyBit kApplyArchFactor{false, 27};
inline constexpr TemplateApplyBit kApplyNote1{false, 28};
inline constexpr TemplateApplyBit kApplyExcluded{false, 29};
// Bits of [Apply2].
inline constexpr TemplateApplyBit kApplyConductivity{true, 0};
inline constexpr TemplateApplyBit kApplyDiffusivity{true, 1};
inline constexpr TemplateApplyBit kApplyAvgRockTemperature{true, 2};
inline constexpr TemplateApplyBit kApplyCH4EmissionRate{true, 3};
inline constexpr TemplateApplyBit kApplyCH4EmissionPerUnitArea{true, 4};

// What a template added from a record applies: everything.
inline constexpr std::int32_t kApplyAll = 0x3FFFFFFE;  // bits 1 to 29
inline constexpr std::int32_t kApply2All = 31;         // bits 0 to 4

// The columns a template gives a branch, in the order of its applied field list, each with its
// bit. [Length] is applied only while [Auto Length] is not (the branch then finds its own).
struct TemplateAppliedColumn {
  std::string_view column;
  TemplateApplyBit bit;
};

inline constexpr TemplateAppliedColumn kTemplateAppliedColumns[] = {
    {column::kType, kApplyType},
    {column::kResistance, kApplyResistance},
    {column::kKFactor, kApplyKFactor},
    {column::kRPerL, kApplyRPerL},
    {column::kLength, kApplyLength},
    {column::kArea, kApplyArea},
    {column::kPerimeter, kApplyPerimeter},
    {column::kParallelFactor, kApplyParallelFactor},
    {column::kAutoLength, kApplyAutoLength},
    {column::kBranchCode, kApplyBranchCode},
    {column::kSymbol, kApplySymbol},
    {column::kDescription, kApplyDescription},
    {column::kGroupID, kApplyGroup},
    {column::kDisplayParameter, kApplyDisplayParameter},
    {column::kAirwayProfile, kApplyAirwayProfile},
    {column::kAutoArea, kApplyAutoArea},
    {column::kAutoRibHeight, kApplyAutoRibHeight},
    {column::kDiameter, kApplyDiameter},
    {column::kInvertHeight, kApplyInvertHeight},
    {column::kWidth, kApplyWidth},
    {column::kHeight, kApplyHeight},
    {column::kRibHeight, kApplyRibHeight},
    {column::kArchFactor, kApplyArchFactor},
    {column::kNote1, kApplyNote1},
    {column::kNote2, kApplyNote2},
    {column::kNote3, kApplyNote3},
    {column::kNote4, kApplyNote4},
    {column::kExcluded, kApplyExcluded},
    {column::kConductivity, kApplyConductivity},
    {column::kDiffusivity, kApplyDiffusivity},
    {column::kAvgRockTemperature, kApplyAvgRockTemperature},
    {column::kCH4EmissionRate, kApplyCH4EmissionRate},
    {column::kCH4EmissionPerUnitArea, kApplyCH4EmissionPerUnitArea},
};

}  // namespace galv
