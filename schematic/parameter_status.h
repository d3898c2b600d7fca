#pragma once
// The name of the parameter the schematic shows, with its unit in the model's unit system: the
// status bar's second pane while the schematic is active (with the fire time step shown, when
// one is), and the parameter line of the printed title block.
//
// Cases: tests/schematic/schematic_view_display_test.cpp.
#include <string>

namespace galv {

// Texts of the parameters that have no line in the title block (resources/strings_schematic_display.cpp
// and the fire-result bar's lists).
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

// The parameter's name, a blank and its unit (units 1: metric), or the name alone when it has no
// unit; empty for a parameter without a name (none, 10, 13, 18, 20, 21 and any other).
std::string ParameterNameAndUnit(int parameter, int units);

// The status text: the name and unit, followed by " TimeIndex : %d" while a fire time step above
// 0 is shown; empty (without the time step) for a parameter without a name.
std::string ParameterStatusText(int parameter, int units, int timeIndex);

}  // namespace galv
