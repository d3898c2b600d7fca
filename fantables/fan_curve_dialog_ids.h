#pragma once
// The dialogs of the fan curves, by the resource ids the dialog seam opens them with
// (platform/host/dialogs.h); each names the plain struct it is opened over.
namespace galv {

inline constexpr unsigned IDD_SELECT_FAN_CURVE = 120;       // SelectFanCurveDialogData
inline constexpr unsigned IDD_FAN_DATA = 132;               // FanDataDialogSession
inline constexpr unsigned IDD_FAN_OR_FIXED_QUANTITY = 133;  // FanOrFixedQuantityDialogData
inline constexpr unsigned IDD_FAN_CURVE = 134;              // FanCurveDialogData
inline constexpr unsigned IDD_ADD_FAN = 135;                // AddFanDialogData

}  // namespace galv
