#pragma once
// Resource ids of the schematic's small dialogs (texts in resources/strings_schematic.cpp): the
// junction range's refusal, and the template notice with its check box.

namespace galv {

inline constexpr unsigned IDS_JUNCTION_RANGE_ORDER = 832;
inline constexpr unsigned IDS_TEMPLATE_WARNING_NOTICE = 33166;
inline constexpr unsigned IDS_TEMPLATE_WARNING_AGAIN = 33167;

}  // namespace galv
