#pragma once
// Resource ids of the table views: messages, dialog templates and the captions and unit labels
// of the column catalogue (texts in resources/strings_tableviews.cpp and
// resources/strings_column_captions.cpp). "%1" and "%2" are the inserts each text names.

#include "platform/resources/value_check_strings.h"

namespace galv {

// Find: no cell holds the text ("%1").
inline constexpr unsigned IDS_FIND_TEXT_NOT_FOUND = 39631;
// A value typed into a cell ("%1") that the model could not write (the engine's reason follows
// on a line of its own).
inline constexpr unsigned IDS_CELL_VALUE_NOT_STORED = 39941;
// The same for several values, named by their cells ("%1": "Resistance in row 50 ("7.5"), ...").
inline constexpr unsigned IDS_CELL_VALUES_NOT_STORED = 39961;
// A cell named by its column ("%1") and its row ("%2").
inline constexpr unsigned IDS_CELL_IN_ROW = 39962;
// A value typed ("%1") for a field ("%2": a cell, a field of a form) that could not be stored and
// waits to be, while another value ("%3") has been stored in the field since: whether to store
// the one typed over it (Yes) or take it back (No).
inline constexpr unsigned IDS_TYPED_VALUE_STORED_SINCE = 39963;

// The template fields chooser: a dependent field chosen without the field it depends on.
inline constexpr unsigned IDS_DEPENDENT_FIELD_WITHOUT_BASE = 958;

// Dialog templates (the page setup's, 148, is the document's: page_setup_dialog_data.h).
inline constexpr unsigned IDD_COLUMNS = 153;
inline constexpr unsigned IDD_ACTIVE_COLUMNS = 163;

// Column captions.
inline constexpr unsigned IDS_COL_FROM = 502;
inline constexpr unsigned IDS_COL_TO = 503;
inline constexpr unsigned IDS_COL_FQI = 504;
inline constexpr unsigned IDS_COL_TYPE = 505;
inline constexpr unsigned IDS_COL_RESISTANCE = 506;
inline constexpr unsigned IDS_COL_PRESSURE_DROP = 507;
inline constexpr unsigned IDS_COL_QUANTITY = 508;
inline constexpr unsigned IDS_COL_KFACTOR = 509;
inline constexpr unsigned IDS_COL_RPERL = 510;
inline constexpr unsigned IDS_COL_LENGTH = 511;
inline constexpr unsigned IDS_COL_EQUIVALENT_LENGTH = 512;
inline constexpr unsigned IDS_COL_AREA = 513;
inline constexpr unsigned IDS_COL_PERIMETER = 514;
inline constexpr unsigned IDS_COL_PARALLEL_FACTOR = 515;
inline constexpr unsigned IDS_COL_CALCULATED_RESISTANCE = 516;
inline constexpr unsigned IDS_COL_AUTO_LENGTH = 517;
inline constexpr unsigned IDS_COL_SURFACE_STATE = 518;
inline constexpr unsigned IDS_COL_BRANCH_CODE = 519;
inline constexpr unsigned IDS_COL_SYMBOL = 520;
inline constexpr unsigned IDS_COL_DESCRIPTION = 521;
inline constexpr unsigned IDS_COL_JUNCTION_NUMBER = 522;
inline constexpr unsigned IDS_COL_X_COORD = 523;
inline constexpr unsigned IDS_COL_Y_COORD = 524;
inline constexpr unsigned IDS_COL_Z_COORD = 525;
inline constexpr unsigned IDS_COL_BRANCHES_ATTACHED = 526;
inline constexpr unsigned IDS_COL_RELATIVE_PRESSURE = 527;
inline constexpr unsigned IDS_COL_FAN_PRESSURE = 528;
inline constexpr unsigned IDS_COL_FAN_CURVE = 529;
inline constexpr unsigned IDS_COL_FAN_NUMBER = 530;
inline constexpr unsigned IDS_COL_FANS_IN_PARALLEL = 532;
inline constexpr unsigned IDS_COL_FANS_IN_SERIES = 533;
inline constexpr unsigned IDS_COL_FIXED_QUANTITY = 534;
inline constexpr unsigned IDS_COL_BOOSTER_PRESSURE = 535;
inline constexpr unsigned IDS_COL_BRANCH_RESISTANCE = 536;
inline constexpr unsigned IDS_COL_REGULATOR_RESISTANCE = 537;
inline constexpr unsigned IDS_COL_TOTAL_RESISTANCE = 538;
inline constexpr unsigned IDS_COL_ORIFICE_AREA = 539;
inline constexpr unsigned IDS_COL_AIR_POWER_LOSS = 541;
inline constexpr unsigned IDS_COL_OPERATING_COST = 542;
inline constexpr unsigned IDS_COL_FAN_QUANTITY = 543;
inline constexpr unsigned IDS_COL_AIR_POWER = 544;
inline constexpr unsigned IDS_COL_CURVE_STATUS = 545;
inline constexpr unsigned IDS_COL_CODE_NAME = 546;
inline constexpr unsigned IDS_COL_GAS_FLOW_RESULT = 554;
inline constexpr unsigned IDS_COL_GAS_CONCENTRATION = 556;
inline constexpr unsigned IDS_COL_GROUP_NUMBER = 558;
inline constexpr unsigned IDS_COL_GROUP_NAME = 559;
inline constexpr unsigned IDS_COL_EMISSION_RATE = 562;
inline constexpr unsigned IDS_COL_EMISSION_CONCENTRATION = 563;
inline constexpr unsigned IDS_COL_FAN_NAME = 564;
inline constexpr unsigned IDS_COL_FAN_SETTING = 565;
inline constexpr unsigned IDS_COL_COMMENTS = 566;
inline constexpr unsigned IDS_COL_CURVE_NUMBER = 567;
inline constexpr unsigned IDS_COL_TEMPERATURE = 571;
inline constexpr unsigned IDS_COL_TEMP_AT_END = 574;
inline constexpr unsigned IDS_COL_FUMES = 575;
inline constexpr unsigned IDS_COL_METHANE = 576;
inline constexpr unsigned IDS_COL_HEADLOSS = 577;
inline constexpr unsigned IDS_COL_FLOW_RATE = 579;
inline constexpr unsigned IDS_COL_CONCENTRATION = 580;
inline constexpr unsigned IDS_COL_HEAT_TRANSFER = 581;
inline constexpr unsigned IDS_COL_O2_CONCENTRATION = 582;
inline constexpr unsigned IDS_COL_CONTAMINANT_PRODUCTION = 583;
inline constexpr unsigned IDS_COL_HEAT_PRODUCTION = 584;
inline constexpr unsigned IDS_COL_REFERENCE_Q = 585;
inline constexpr unsigned IDS_COL_LEAD_TIME = 586;
inline constexpr unsigned IDS_COL_MOTOR_POWER = 587;
inline constexpr unsigned IDS_COL_INPUT_POWER = 588;
inline constexpr unsigned IDS_COL_VELOCITY = 589;
inline constexpr unsigned IDS_COL_EFFICIENCY = 601;
inline constexpr unsigned IDS_COL_SHOCK_LOSS_FACTOR = 603;
inline constexpr unsigned IDS_COL_SHOCK_RESISTANCE = 604;
inline constexpr unsigned IDS_COL_ARCH_FACTOR = 605;
inline constexpr unsigned IDS_COL_BRANCH_ID = 649;
inline constexpr unsigned IDS_COL_FLAG = 650;
inline constexpr unsigned IDS_COL_AREA_ENTRY = 696;
inline constexpr unsigned IDS_COL_DIAMETER = 784;
inline constexpr unsigned IDS_COL_INVERT_HEIGHT = 785;
inline constexpr unsigned IDS_COL_WIDTH = 786;
inline constexpr unsigned IDS_COL_HEIGHT = 787;
inline constexpr unsigned IDS_COL_RIB_HEIGHT = 789;

// Unit labels, metric and imperial.
inline constexpr unsigned IDS_UNIT_VELOCITY_METRIC = 590;
inline constexpr unsigned IDS_UNIT_VELOCITY_IMPERIAL = 591;
inline constexpr unsigned IDS_UNIT_RESISTANCE_METRIC = 592;
inline constexpr unsigned IDS_UNIT_RESISTANCE_IMPERIAL = 593;
inline constexpr unsigned IDS_UNIT_QUANTITY_METRIC = 594;
inline constexpr unsigned IDS_UNIT_QUANTITY_IMPERIAL = 595;
inline constexpr unsigned IDS_UNIT_PRESSURE_METRIC = 596;
inline constexpr unsigned IDS_UNIT_PRESSURE_IMPERIAL = 597;
inline constexpr unsigned IDS_UNIT_KFACTOR_METRIC = 598;
inline constexpr unsigned IDS_UNIT_RPERL_METRIC = 600;
inline constexpr unsigned IDS_UNIT_PERCENT = 602;
inline constexpr unsigned IDS_UNIT_RPERL_IMPERIAL = 610;
inline constexpr unsigned IDS_UNIT_LENGTH_METRIC = 611;
inline constexpr unsigned IDS_UNIT_LENGTH_IMPERIAL = 612;
inline constexpr unsigned IDS_UNIT_AREA_METRIC = 613;
inline constexpr unsigned IDS_UNIT_AREA_IMPERIAL = 614;
inline constexpr unsigned IDS_UNIT_FAN_PRESSURE_METRIC = 615;
inline constexpr unsigned IDS_UNIT_FAN_PRESSURE_IMPERIAL = 616;
inline constexpr unsigned IDS_UNIT_POWER_METRIC = 617;
inline constexpr unsigned IDS_UNIT_POWER_IMPERIAL = 618;
inline constexpr unsigned IDS_UNIT_COST = 619;
inline constexpr unsigned IDS_UNIT_CONCENTRATION = 622;
inline constexpr unsigned IDS_UNIT_KFACTOR_IMPERIAL = 623;

}  // namespace galv
