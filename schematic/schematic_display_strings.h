#pragma once
// Resource ids of the schematic's display options (texts in resources/strings_schematic_display.cpp
// and, for the fire parameters and the temperature units, shared with the fire-result bar's lists
// and the dialogs): the names of the parameters that have no line in the printed title, and the
// units of the temperatures, as the status bar names the parameter shown.

namespace galv {

inline constexpr unsigned IDS_STATUS_PARAM12 = 608;
inline constexpr unsigned IDS_STATUS_DUAL_PARAMETERS = 609;
inline constexpr unsigned IDS_STATUS_UNIT_TEMPERATURE_METRIC = 627;
inline constexpr unsigned IDS_STATUS_UNIT_TEMPERATURE_IMPERIAL = 628;
inline constexpr unsigned IDS_STATUS_AIRWAY = 19538;
inline constexpr unsigned IDS_STATUS_FIRE_RESISTANCE = 19539;
inline constexpr unsigned IDS_STATUS_AIRFLOW = 19540;
inline constexpr unsigned IDS_STATUS_HEADLOSS = 19541;
inline constexpr unsigned IDS_STATUS_DELTA_Q = 19548;
inline constexpr unsigned IDS_STATUS_AVG_TEMPERATURE = 19550;
inline constexpr unsigned IDS_STATUS_TEMPERATURE_AT_END = 19551;
inline constexpr unsigned IDS_STATUS_FUMES = 19552;
inline constexpr unsigned IDS_STATUS_METHANE_PRODUCTION = 19553;

}  // namespace galv
