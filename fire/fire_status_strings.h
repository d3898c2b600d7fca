#pragma once
// Resource string ids of the fire status list (texts in resources/strings_fire_results.cpp).
// "%1" is a count, or the last time step.

namespace galv {

inline constexpr unsigned IDS_SORVA_STATUS_SOURCES = 39777;
inline constexpr unsigned IDS_SORVA_STATUS_EVENTS = 39778;
inline constexpr unsigned IDS_SORVA_STATUS_RESULTS = 39779;
inline constexpr unsigned IDS_SORVA_STATUS_NO_RESULTS = 39780;
// Results that end before the last step the run asked for: "%1" the last step they hold, "%2"
// its time, "%3" the last step asked for.
inline constexpr unsigned IDS_SORVA_STATUS_STOPPED_EARLY = 39817;

}  // namespace galv
