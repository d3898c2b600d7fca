#pragma once
// Resource string ids of the branch table (texts in resources/strings_branch.cpp). The choice
// lists keep their entries in this order: a stored value is a position in its list.

#include "modeldb/modeldb_strings.h"

namespace galv {

// [Surface State]: which end opens to the atmosphere.
inline constexpr unsigned IDS_SURFACE_NONE = 703;
inline constexpr unsigned IDS_SURFACE_FROM_END = 711;
inline constexpr unsigned IDS_SURFACE_TO_END = 712;

// [Symbol]: none, then six drawing symbols.
inline constexpr unsigned IDS_SYMBOL_NONE = IDS_NONE;
inline constexpr unsigned IDS_SYMBOL_DOOR = 730;
inline constexpr unsigned IDS_SYMBOL_REGULATOR = 731;
inline constexpr unsigned IDS_SYMBOL_STOPPING = 732;
inline constexpr unsigned IDS_SYMBOL_OVERCAST = 733;
inline constexpr unsigned IDS_SYMBOL_SEAL = 734;
inline constexpr unsigned IDS_SYMBOL_CURTAIN = 735;

// The FQi column: a fan, a fixed quantity, a fixed quantity with its IR option.
inline constexpr unsigned IDS_FLAG_FAN = 750;
inline constexpr unsigned IDS_FLAG_FIXED_QUANTITY = 751;
inline constexpr unsigned IDS_FLAG_FIXED_QUANTITY_IR = 752;

// [Type]: how the resistance is obtained.
inline constexpr unsigned IDS_TYPE_RESISTANCE = 740;
inline constexpr unsigned IDS_TYPE_PRESSURE_QUANTITY = 741;
inline constexpr unsigned IDS_TYPE_KFACTOR = 742;
inline constexpr unsigned IDS_TYPE_R_PER_L = 743;

// [Airway Profile].
inline constexpr unsigned IDS_PROFILE_RECTANGULAR = 758;
inline constexpr unsigned IDS_PROFILE_CIRCULAR = 759;
inline constexpr unsigned IDS_PROFILE_ARCHED = 760;

}  // namespace galv
