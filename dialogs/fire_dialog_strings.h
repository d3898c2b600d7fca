#pragma once
// Resource string ids of the fire dialogs (texts in resources/strings_fire_dialogs.cpp). "%1" is
// the insert a text names. The unit labels shared with other dialogs are in dialog_strings.h and
// gridkit/grid_strings.h.

namespace galv {

// ---- unit labels (metric, imperial) -------------------------------------------------------------
inline constexpr unsigned IDS_UNIT_FIRE_DENSITY_METRIC = 620;
inline constexpr unsigned IDS_UNIT_FIRE_DENSITY_IMPERIAL = 621;
inline constexpr unsigned IDS_UNIT_FRICTION_FACTOR_METRIC = 637;
inline constexpr unsigned IDS_UNIT_FRICTION_FACTOR_IMPERIAL = 638;
inline constexpr unsigned IDS_UNIT_SOURCE_FLOW_METRIC = 639;
inline constexpr unsigned IDS_UNIT_SOURCE_FLOW_IMPERIAL = 640;
inline constexpr unsigned IDS_UNIT_SOURCE_HEAT_METRIC = 641;
inline constexpr unsigned IDS_UNIT_SOURCE_HEAT_IMPERIAL = 642;
inline constexpr unsigned IDS_UNIT_CONTAMINANT_PRODUCTION_METRIC = 643;
inline constexpr unsigned IDS_UNIT_CONTAMINANT_PRODUCTION_IMPERIAL = 644;
inline constexpr unsigned IDS_UNIT_HEAT_PRODUCTION_METRIC = 645;
inline constexpr unsigned IDS_UNIT_HEAT_PRODUCTION_IMPERIAL = 646;
// Minutes, in either unit system.
inline constexpr unsigned IDS_UNIT_MINUTES = 647;

// ---- the time table -----------------------------------------------------------------------------
// The names of the event types 0 to 6 (IDS_SORVA_EVENT_TYPE + type).
inline constexpr unsigned IDS_SORVA_EVENT_TYPE = 19557;
inline constexpr unsigned IDS_SORVA_EVENT_TYPE_FAN = 19558;
inline constexpr unsigned IDS_SORVA_EVENT_TYPE_CONTAMINATION = 19559;
inline constexpr unsigned IDS_SORVA_EVENT_TYPE_BRANCH = 19560;
inline constexpr unsigned IDS_SORVA_EVENT_TYPE_TIME_INCREMENT = 19561;
inline constexpr unsigned IDS_SORVA_EVENT_TYPE_TIME_INTERVAL = 19562;
inline constexpr unsigned IDS_SORVA_EVENT_TYPE_JUNCTION = 19563;
// "%1" the branch id or row number, the junction number.
inline constexpr unsigned IDS_SORVA_BRANCH_NOT_FOUND = 19564;
inline constexpr unsigned IDS_SORVA_JUNCTION_NOT_FOUND = 19565;

}  // namespace galv
