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

// A store of the form that the model could not write: the message's first words, for one value
// typed (the value, then the field's name) and for several (the fields' names with their values),
// and for a unit system chosen (its name); then the names of the fields the user edits and of
// the unit systems, as the form shows them.
inline constexpr unsigned IDS_FORM_VALUE_NOT_STORED = 39971;
inline constexpr unsigned IDS_FORM_VALUES_NOT_STORED = 39972;
inline constexpr unsigned IDS_FORM_UNITS_NOT_CONVERTED = 39974;
inline constexpr unsigned IDS_FORM_FIELD_TITLE = 39973;
inline constexpr unsigned IDS_FORM_FIELD_AIR_DENSITY = 39975;
inline constexpr unsigned IDS_FORM_FIELD_FAN_EFFICIENCY = 39976;
inline constexpr unsigned IDS_FORM_FIELD_COST_OF_POWER = 39977;
inline constexpr unsigned IDS_FORM_FIELD_REFERENCE_JUNCTION = 39978;
inline constexpr unsigned IDS_FORM_FIELD_COMMENTS = 39979;
inline constexpr unsigned IDS_FORM_UNITS_IMPERIAL = 39980;
inline constexpr unsigned IDS_FORM_UNITS_METRIC = 39981;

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
