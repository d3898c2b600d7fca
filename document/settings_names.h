#pragma once
// The names of the model's settings ([MiscData] items) that the model's own operations read and
// write, with their types (the accessor to use) and defaults where they have one.

namespace galv::settings {

inline constexpr const char* kAxisView = "AxisView";  // int, 0 (added)
inline constexpr const char* kContaminantThreshold = "Contaminate Data Threshold";  // double, 0.005
inline constexpr const char* kCurrentSequenceList = "CurrentSequenceList";          // string
inline constexpr const char* kCurrentSequenceComments = "CurrentSequenceComments";  // string
inline constexpr const char* kEnableAreaEntry = "EnableAreaEntry";                // int, 1 (added)
inline constexpr const char* kEnableAutoLength = "EnableAutoLength";              // int, 1 (added)
inline constexpr const char* kNextJunctionNumber = "NextJunctionNumber";          // long
inline constexpr const char* kGridPrinter = "OGDefaultPrinter";                   // string
inline constexpr const char* kRecalcResistances = "RecalcResistances";            // int
inline constexpr const char* kSetInAtmosphere = "SetInAtmosphere";                // int
inline constexpr const char* kShowParameter = "ShowParameter";                    // int, 1 (added)
inline constexpr const char* kTTEntryMode = "TTEntryMode";                        // int
inline constexpr const char* kUseLeastJunctionNumber = "UseLeastJunctionNumber";  // int

}  // namespace galv::settings
