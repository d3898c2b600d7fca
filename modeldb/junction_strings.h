#pragma once
// Resource string ids of the junction table (texts in resources/strings_junctions.cpp).

namespace galv {

// The cell of a coordinate that is not known.
inline constexpr unsigned IDS_JUNCTION_COORD_UNKNOWN = 725;

}  // namespace galv
