#pragma once
// Resource ids of the model-information form and its printed report (texts in
// resources/strings_model_view.cpp). The report shares its comment heading, print-time format
// and page text with the fan-curve catalogue (report_strings.h).
#include "gridkit/report_strings.h"

namespace galv {

// The unit of the average air density, metric and imperial.
inline constexpr unsigned IDS_DENSITY_UNIT_METRIC = 620;
inline constexpr unsigned IDS_DENSITY_UNIT_IMPERIAL = 621;
// Follows the document's title in the caption of the form's frame.
inline constexpr unsigned IDS_MODEL_VIEW_CAPTION = 790;

// The report: the page header's right text, then the labels of the information block (each
// followed by its value), the heading of the results block, the continuation mark of a
// heading and the heading of the execution errors.
inline constexpr unsigned IDS_REPORT_MODEL_INFORMATION = 881;
inline constexpr unsigned IDS_REPORT_AIR_DENSITY = 882;
inline constexpr unsigned IDS_REPORT_BRANCHES = 883;
inline constexpr unsigned IDS_REPORT_FAN_EFFICIENCY = 884;
inline constexpr unsigned IDS_REPORT_COST_OF_POWER = 885;
inline constexpr unsigned IDS_REPORT_JUNCTIONS = 886;
inline constexpr unsigned IDS_REPORT_REFERENCE_JUNCTION = 887;
inline constexpr unsigned IDS_REPORT_FANS = 888;
inline constexpr unsigned IDS_REPORT_UNITS = 889;
inline constexpr unsigned IDS_REPORT_FIXED_QUANTITIES = 890;
inline constexpr unsigned IDS_REPORT_LAST_SIMULATION = 891;
inline constexpr unsigned IDS_REPORT_EXECUTE_DATE = 892;
inline constexpr unsigned IDS_REPORT_ITERATIONS = 893;
inline constexpr unsigned IDS_REPORT_EXECUTE_TIME = 894;
inline constexpr unsigned IDS_REPORT_ERRORS = 895;
inline constexpr unsigned IDS_REPORT_RESULTS_OUT_OF_DATE = 896;
inline constexpr unsigned IDS_REPORT_CONTINUED = 898;
inline constexpr unsigned IDS_REPORT_EXECUTION_ERRORS = 899;

}  // namespace galv
