#pragma once
// Resource ids both drawing views share (texts in resources/strings_schematic.cpp).

namespace galv {

// Why a branch's fume-front or heat and contaminant data has nothing to show, in both drawing
// views: the model has no fire results; the fire-result bar shows the fire input; no fume front
// of branch "%1" at time step "%2"; no heat or contaminant source in branch "%1".
inline constexpr unsigned IDS_FIRE_DATA_NO_RESULTS = 39794;
inline constexpr unsigned IDS_FIRE_DATA_FIRE_INPUT = 39795;
inline constexpr unsigned IDS_FIRE_DATA_NO_FUME_FRONT = 39796;
inline constexpr unsigned IDS_FIRE_DATA_NO_HEAT_SOURCE = 39797;

}  // namespace galv
