#pragma once
// Resource ids of the tables of junctions, fans, fixed quantities, fan results, contaminants and
// branch templates (texts in resources/strings_model_tables.cpp): what follows the document's
// title in the caption of each table's window, the title of its printed pages, and the messages
// of its own checks; and the lines of the printed fan report.

namespace galv {

inline constexpr unsigned IDS_FIXEDQ_CAPTION = 793;
inline constexpr unsigned IDS_FAN_INPUT_CAPTION = 794;
inline constexpr unsigned IDS_FAN_RESULTS_CAPTION = 795;
inline constexpr unsigned IDS_JUNCTION_CAPTION = 796;
inline constexpr unsigned IDS_CONTAMINANTS_CAPTION = 798;
inline constexpr unsigned IDS_TEMPLATE_CAPTION = 948;

inline constexpr unsigned IDS_CONTAMINANTS_PRINT_TITLE = 917;
inline constexpr unsigned IDS_FAN_RESULTS_PRINT_TITLE = 918;
inline constexpr unsigned IDS_FIXEDQ_PRINT_TITLE = 919;
inline constexpr unsigned IDS_JUNCTION_PRINT_TITLE = 920;
inline constexpr unsigned IDS_TEMPLATE_PRINT_TITLE = 947;

// The fan report: its title in the page header, and a fan's lines (%1 the value, %2 its unit).
inline constexpr unsigned IDS_FAN_REPORT_TITLE = 900;
inline constexpr unsigned IDS_FAN_REPORT_NUMBER = 903;
inline constexpr unsigned IDS_FAN_REPORT_FROM = 904;
inline constexpr unsigned IDS_FAN_REPORT_TO = 905;
inline constexpr unsigned IDS_FAN_REPORT_PRESSURE = 906;
inline constexpr unsigned IDS_FAN_REPORT_PARALLEL = 907;
inline constexpr unsigned IDS_FAN_REPORT_SERIES = 908;
inline constexpr unsigned IDS_FAN_REPORT_DESCRIPTION = 909;
inline constexpr unsigned IDS_FAN_REPORT_MOTOR_POWER = 946;
// File > Print of the fan table while the model has no fans.
inline constexpr unsigned IDS_FAN_REPORT_NO_FANS = 950;

// A rib height above the template's height.
inline constexpr unsigned IDS_RIB_HEIGHT_ABOVE_HEIGHT = 606;

}  // namespace galv
