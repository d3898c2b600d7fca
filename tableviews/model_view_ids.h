#pragma once
// The layout of the model-information form (136) and its control ids.

namespace galv::model_view_ids {

inline constexpr unsigned IDD_MODEL_VIEW = 136;

// The fields the user edits.
inline constexpr unsigned kTitle = 1040;
inline constexpr unsigned kAirDensity = 1043;
inline constexpr unsigned kFanEfficiency = 251;
inline constexpr unsigned kCostOfPower = 1042;
inline constexpr unsigned kReferenceJunction = 250;
inline constexpr unsigned kUnits = 1046;
inline constexpr unsigned kComments = 1002;
inline constexpr unsigned kEditComments = 1047;  // the button of the comments dialog
inline constexpr unsigned kDensityUnit = 1044;   // the density's unit label
// What the form only shows.
inline constexpr unsigned kBranchCount = 1048;
inline constexpr unsigned kJunctionCount = 1049;
inline constexpr unsigned kFanCount = 1050;
inline constexpr unsigned kFixedQCount = 1051;
inline constexpr unsigned kExecuteDate = 1052;
inline constexpr unsigned kExecuteTime = 1053;
inline constexpr unsigned kResultsStatus = 1054;
inline constexpr unsigned kIterations = 1055;
inline constexpr unsigned kErrorCount = 1056;

}  // namespace galv::model_view_ids
