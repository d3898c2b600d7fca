#pragma once
// Resource string ids of the editing dialogs (texts in resources/strings_dialogs.cpp and
// resources/strings_dialog_labels.cpp). "%1" and "%2" are the inserts each text names. The unit
// labels of the column catalogue (gridkit/grid_strings.h) serve the dialogs too.

namespace galv {

// ---- the checks of a dialog's data exchange -----------------------------------------------------
inline constexpr unsigned IDS_DDX_NOT_A_WHOLE_NUMBER = 61712;
inline constexpr unsigned IDS_DDX_NOT_A_NUMBER = 61713;
// "%1" the minimum, "%2" the maximum.
inline constexpr unsigned IDS_DDX_WHOLE_NUMBER_RANGE = 61714;
inline constexpr unsigned IDS_DDX_NUMBER_RANGE = 61715;
// "%1" the greatest number of characters.
inline constexpr unsigned IDS_DDX_TEXT_TOO_LONG = 61716;

// ---- unit labels the column catalogue lacks (metric, imperial) ----------------------------------
// The K factor's: 624 metric beside the catalogue's imperial 623.
inline constexpr unsigned IDS_UNIT_KFACTOR_LABEL_METRIC = 624;
inline constexpr unsigned IDS_UNIT_RPERL_LABEL_METRIC = 625;
inline constexpr unsigned IDS_UNIT_RPERL_LABEL_IMPERIAL = 626;
inline constexpr unsigned IDS_UNIT_TEMPERATURE_METRIC = 627;
inline constexpr unsigned IDS_UNIT_TEMPERATURE_IMPERIAL = 628;
inline constexpr unsigned IDS_UNIT_DIFFUSIVITY_METRIC = 629;
inline constexpr unsigned IDS_UNIT_DIFFUSIVITY_IMPERIAL = 630;
inline constexpr unsigned IDS_UNIT_CONDUCTIVITY_METRIC = 631;
inline constexpr unsigned IDS_UNIT_CONDUCTIVITY_IMPERIAL = 632;
inline constexpr unsigned IDS_UNIT_CH4_RATE_METRIC = 633;
inline constexpr unsigned IDS_UNIT_CH4_RATE_IMPERIAL = 634;
inline constexpr unsigned IDS_UNIT_CH4_PER_AREA_METRIC = 635;
inline constexpr unsigned IDS_UNIT_CH4_PER_AREA_IMPERIAL = 636;

// ---- the branch and template dialogs ------------------------------------------------------------
// Captions of the value of a branch type and of its second value.
inline constexpr unsigned IDS_CAPTION_RESISTANCE = 19581;
inline constexpr unsigned IDS_CAPTION_PRESSURE_DROP = 19578;
inline constexpr unsigned IDS_CAPTION_QUANTITY = 19576;
inline constexpr unsigned IDS_CAPTION_KFACTOR = 19587;
inline constexpr unsigned IDS_CAPTION_RPERL = 19588;
inline constexpr unsigned IDS_CAPTION_EQUIVALENT_LENGTH = 766;
// Captions of the dimensions of a profile.
inline constexpr unsigned IDS_CAPTION_WIDTH = 762;
inline constexpr unsigned IDS_CAPTION_DIAMETER = 763;
inline constexpr unsigned IDS_CAPTION_HEIGHT = 764;
inline constexpr unsigned IDS_CAPTION_INVERT_HEIGHT = 765;
inline constexpr unsigned IDS_CAPTION_CENTER_HEIGHT = 767;
inline constexpr unsigned IDS_CAPTION_ARCH_FACTOR = 768;
inline constexpr unsigned IDS_CAPTION_RIB_HEIGHT = 769;
// The labels of the junctions and of the branch id.
inline constexpr unsigned IDS_LABEL_FROM = 770;
inline constexpr unsigned IDS_LABEL_TO = 771;
inline constexpr unsigned IDS_LABEL_BRANCH_ID = 772;
// The entries of the note selector, note 1 to note 4.
inline constexpr unsigned IDS_NOTE_1 = 776;
inline constexpr unsigned IDS_NOTE_2 = 777;
inline constexpr unsigned IDS_NOTE_3 = 778;
inline constexpr unsigned IDS_NOTE_4 = 779;
// A branch already joins the two junctions.
inline constexpr unsigned IDS_BRANCH_PAIR_TAKEN = 852;
// The balloon tips of the two dialogs' controls (strings_dialog_tips.cpp), by control.
inline constexpr unsigned IDS_TIP_FROM = 1500;
inline constexpr unsigned IDS_TIP_TO = 1501;
inline constexpr unsigned IDS_TIP_REVERSE = 1502;
inline constexpr unsigned IDS_TIP_GROUP_NAME = 1503;
inline constexpr unsigned IDS_TIP_DESCRIPTION = 1504;
inline constexpr unsigned IDS_TIP_NOTE_SELECTOR = 1505;
inline constexpr unsigned IDS_TIP_NOTE = 1506;
inline constexpr unsigned IDS_TIP_TYPE = 1507;
inline constexpr unsigned IDS_TIP_SELECT_K_FACTOR = 1508;
inline constexpr unsigned IDS_TIP_SELECT_R_PER_L = 1509;
inline constexpr unsigned IDS_TIP_RESISTANCE = 1510;
inline constexpr unsigned IDS_TIP_PRESSURE_DROP = 1511;
inline constexpr unsigned IDS_TIP_K_FACTOR = 1512;
inline constexpr unsigned IDS_TIP_R_PER_L = 1513;
inline constexpr unsigned IDS_TIP_QUANTITY = 1514;
inline constexpr unsigned IDS_TIP_EQUIVALENT_LENGTH = 1515;
inline constexpr unsigned IDS_TIP_SHOCK_RESISTANCE_ENTRY = 1516;
inline constexpr unsigned IDS_TIP_SHOCK_RESISTANCE = 1517;
inline constexpr unsigned IDS_TIP_SHOCK_LOSS = 1518;
inline constexpr unsigned IDS_TIP_PARALLEL_FACTOR = 1519;
inline constexpr unsigned IDS_TIP_PROFILE = 1520;
inline constexpr unsigned IDS_TIP_WIDTH = 1521;
inline constexpr unsigned IDS_TIP_DIAMETER = 1522;
inline constexpr unsigned IDS_TIP_RECTANGLE_HEIGHT = 1523;
inline constexpr unsigned IDS_TIP_INVERT_HEIGHT = 1524;
inline constexpr unsigned IDS_TIP_ARCH_HEIGHT = 1525;
inline constexpr unsigned IDS_TIP_RIB_HEIGHT = 1526;
inline constexpr unsigned IDS_TIP_AUTO_RIB_HEIGHT = 1527;
inline constexpr unsigned IDS_TIP_AUTO_AREA = 1528;
inline constexpr unsigned IDS_TIP_ARCH_FACTOR = 1529;
inline constexpr unsigned IDS_TIP_AREA = 1530;
inline constexpr unsigned IDS_TIP_PERIMETER = 1531;
inline constexpr unsigned IDS_TIP_LENGTH = 1532;
inline constexpr unsigned IDS_TIP_AUTO_LENGTH = 1533;
inline constexpr unsigned IDS_TIP_MAKE_TEMPLATE = 1534;
inline constexpr unsigned IDS_TIP_APPLY_TEMPLATE = 1535;
inline constexpr unsigned IDS_TIP_FAN_OR_FIXED_Q = 1536;
inline constexpr unsigned IDS_TIP_CONTAMINANT = 1537;
inline constexpr unsigned IDS_TIP_BRANCH_CODE = 1538;
inline constexpr unsigned IDS_TIP_SYMBOL = 1539;
inline constexpr unsigned IDS_TIP_IN_ATMOSPHERE = 1540;
inline constexpr unsigned IDS_TIP_OK = 1542;
inline constexpr unsigned IDS_TIP_CANCEL = 1543;
inline constexpr unsigned IDS_TIP_DISPLAY_PARAMETER = 1544;
inline constexpr unsigned IDS_TIP_APPLY_ALL = 1545;
inline constexpr unsigned IDS_TIP_APPLY_NONE = 1546;

// ---- the junction dialog -----------------------------------------------------------------------
inline constexpr unsigned IDS_JUNCTION_NUMBER_IN_USE = 850;
inline constexpr unsigned IDS_JUNCTION_AT_POINT_CAPTION = 853;
inline constexpr unsigned IDS_JUNCTION_NOT_FOUND = 854;

// ---- the dialogs with grids --------------------------------------------------------------------
// The library selection dialog's caption in its resistance-per-length mode.
inline constexpr unsigned IDS_SELECT_RPERL_CAPTION = 877;
// The branch codes grid's headers (the name column's is the catalogue's, 546) and its message
// when not exactly one code is selected.
inline constexpr unsigned IDS_CODE_HEADER_COLOR = 547;
inline constexpr unsigned IDS_CODE_HEADER_SAMPLE = 548;
inline constexpr unsigned IDS_CODE_HEADER_ORDER = 549;
inline constexpr unsigned IDS_SELECT_ONE_CODE = 828;
// The groups grid's headers (number and name are the catalogue's, 558 and 559), the status
// choices (one per line), the name of a new group and the messages.
inline constexpr unsigned IDS_GROUP_HEADER_STATUS = 560;
inline constexpr unsigned IDS_GROUP_HEADER_ROW = 561;
inline constexpr unsigned IDS_GROUP_STATUS_CHOICES = 834;
inline constexpr unsigned IDS_NEW_GROUP_NAME = 835;
inline constexpr unsigned IDS_LAST_GROUP = 838;
inline constexpr unsigned IDS_SELECT_ONE_GROUP = 839;
inline constexpr unsigned IDS_NO_DEFAULT_GROUP = 840;
inline constexpr unsigned IDS_GROUP_NUMBER_TAKEN = 841;
inline constexpr unsigned IDS_GROUP_IN_USE = 842;

// ---- the small record dialogs ------------------------------------------------------------------
inline constexpr unsigned IDS_DELETE_FIXED_QUANTITY_QUESTION = 818;

}  // namespace galv
