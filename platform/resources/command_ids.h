/*
 * Defines compile-time numbers only: no type, no function and no run-time state, and inline
 * constexpr gives each constant a single definition however many sources include it. The ids are
 * plain unsigned values, so the compiler accepts a control's id where a command's is meant, and
 * the name's prefix is the only guard. Sections group the ids by use, but their values interleave:
 * 32792 is a table command, 32793 a model command and 32794 a drawing command. A new id must
 * therefore be checked against the whole list. The values fit 16 bits, though not signed ones:
 * 57600 would turn into -7936.
 */
#pragma once
// The numeric ids shared by the resource module's tables and the program's code: document
// templates (which are also the view kinds and the ids of their menus, accelerator tables and
// tool bars), the bars of the main frame, and the command ids of menus and tool-bar buttons.
// Only constants: any part of the program may include it.

namespace galv {

// ---- Document templates and view kinds -------------------------------------------------------
// The main frame's own menu and tool bar: the state without an open document.
inline constexpr unsigned IDR_MAINFRAME = 100;
// View kinds are not one unbroken range: after 111 come 114, 161 and 186, and 112 and 113 are
// pop-up menus. Code that visits every kind has to go through kFrameResourceIds, not count from
// the first to the last. That array is written out by hand, so a kind added here is missed by such
// a loop until it is added there too.
inline constexpr unsigned IDR_BRANCHINPUT = 102;
inline constexpr unsigned IDR_JUNCTIONS = 103;
inline constexpr unsigned IDR_FANINPUT = 104;
inline constexpr unsigned IDR_FIXEDQ = 105;
inline constexpr unsigned IDR_BRANCHRESULTS = 106;
inline constexpr unsigned IDR_FANRESULTS = 107;
inline constexpr unsigned IDR_MODELTYPE = 108;
inline constexpr unsigned IDR_SCHEMATIC = 109;
inline constexpr unsigned IDR_CONTAMINANTS = 110;
inline constexpr unsigned IDR_VISUAL = 111;
inline constexpr unsigned IDR_FANFILETYPE = 114;
inline constexpr unsigned IDR_BRANCHTEMPLATE = 161;
inline constexpr unsigned IDR_SORVACONTAMINANTS = 186;
// Every frame's menu, accelerator table and main tool bar: the state without a document and the
// thirteen view kinds.
inline constexpr unsigned kFrameResourceIds[] = {
    IDR_MAINFRAME,     IDR_BRANCHINPUT, IDR_JUNCTIONS,      IDR_FANINPUT,         IDR_FIXEDQ,
    IDR_BRANCHRESULTS, IDR_FANRESULTS,  IDR_MODELTYPE,      IDR_SCHEMATIC,        IDR_CONTAMINANTS,
    IDR_VISUAL,        IDR_FANFILETYPE, IDR_BRANCHTEMPLATE, IDR_SORVACONTAMINANTS};

// ---- Bars of the main frame (tool-bar and dialog-bar resources) --------------------------------
inline constexpr unsigned IDR_SCHEMATIC_LEVELBAR = 115;
inline constexpr unsigned IDR_SCHEMATIC_TOOLBAR = 116;
inline constexpr unsigned IDR_FILTERBAR = 124;
inline constexpr unsigned IDR_VISUAL_LEVELBAR = 179;
inline constexpr unsigned IDR_SCHEMATIC_TOOLBAR2 = 204;
inline constexpr unsigned IDR_VISUAL_TOOLBAR = 296;
// The tool bars of the bars beside the main tool bar.
inline constexpr unsigned kBarToolbarIds[] = {IDR_SCHEMATIC_LEVELBAR, IDR_SCHEMATIC_TOOLBAR,
                                              IDR_FILTERBAR,          IDR_VISUAL_LEVELBAR,
                                              IDR_SCHEMATIC_TOOLBAR2, IDR_VISUAL_TOOLBAR};
// The two result bars are dialog bars and so are not in kBarToolbarIds, which holds the six tool
// bars: a loop over that array does not reach them.
inline constexpr unsigned IDD_SCHEMATIC_RESULTBAR = 180;
inline constexpr unsigned IDD_VISUAL_RESULTBAR = 182;
// Controls of the combo bars.
inline constexpr unsigned IDC_LEVEL_GROUP_COMBO = 117;
// The level bars and the filter bar have separate combo ids, 117 and 165. The first follows
// directly on IDR_SCHEMATIC_TOOLBAR (116), so resource and control ids share one stretch of
// numbers here.
inline constexpr unsigned IDC_FILTER_GROUP_COMBO = 165;
// Controls of the fire-result bars.
inline constexpr unsigned IDC_RESULT_KIND = 33039;
inline constexpr unsigned IDC_RESULT_MODE = 33040;
// These two controls are numbered far below the others of the result bars (1282 and 1283 against
// 33039 and up), so a test for a range of ids around 33040 does not catch them.
inline constexpr unsigned IDC_RESULT_PARAM = 1282;
inline constexpr unsigned IDC_RESULT_TIME = 1283;
// First, previous, next and last are consecutive, 33042 to 33045, in the same order as
// ID_TIME_INDEX_FIRST to ID_TIME_INDEX_LAST. Each of those commands is 93 above its control: 33042
// + 93 = 33135.
inline constexpr unsigned IDC_RESULT_FIRST = 33042;
inline constexpr unsigned IDC_RESULT_PREVIOUS = 33043;
inline constexpr unsigned IDC_RESULT_NEXT = 33044;
inline constexpr unsigned IDC_RESULT_LAST = 33045;
inline constexpr unsigned IDC_RESULT_TIME_LABEL = 33050;
inline constexpr unsigned IDC_RESULT_TIME_UNIT = 33051;
inline constexpr unsigned IDC_RESULT_STEP_LABEL = 33173;
inline constexpr unsigned IDC_RESULT_PLAY = 33174;
inline constexpr unsigned IDC_RESULT_PLAY_LABEL = 33175;
// The four kinds are consecutive, so an id less this one gives 0 to 3 (33190 gives 2). The run
// cannot grow in place: 33192, the number after the last, is ID_SORVA_STATUS.
inline constexpr unsigned IDC_RESULT_KIND0 = 33188;
inline constexpr unsigned IDC_RESULT_KIND1 = 33189;
inline constexpr unsigned IDC_RESULT_KIND2 = 33190;
inline constexpr unsigned IDC_RESULT_KIND3 = 33191;

// ---- Dialogs of the shell ----------------------------------------------------------------------
inline constexpr unsigned IDD_ABOUTBOX = 130;
inline constexpr unsigned IDC_ABOUT_FIRE_NOTE = 1560;
// A dialog's id, one below the command ID_SORVA_ABOUT (19556). The two are easily swapped, and the
// compiler would accept either.
inline constexpr unsigned IDD_SORVA_ABOUT = 19555;

// ---- Status-bar panes --------------------------------------------------------------------------
inline constexpr unsigned ID_INDICATOR_MODIFIED = 33003;
// The two key panes are neighbours, but ID_INDICATOR_MODIFIED (33003) lies among the commands,
// just after ID_JUNCTION_CREATION (33002). The panes thus have no range of their own to test for.
inline constexpr unsigned ID_INDICATOR_CAPS = 59137;
inline constexpr unsigned ID_INDICATOR_NUM = 59138;

// ---- Commands of the application and the frames ---------------------------------------------
inline constexpr unsigned ID_FILE_NEW = 57600;
inline constexpr unsigned ID_FILE_OPEN = 57601;
inline constexpr unsigned ID_FILE_CLOSE = 57602;
inline constexpr unsigned ID_FILE_SAVE = 57603;
inline constexpr unsigned ID_FILE_SAVE_AS = 57604;
inline constexpr unsigned ID_FILE_PAGE_SETUP = 57605;
inline constexpr unsigned ID_FILE_PRINT_SETUP = 57606;
inline constexpr unsigned ID_FILE_PRINT = 57607;
inline constexpr unsigned ID_FILE_PRINT_PREVIEW = 57609;
// The recently used files: one command per entry of the list.
inline constexpr unsigned ID_FILE_MRU_FILE1 = 57616;
// A count and not an id, whatever its prefix. The list takes ID_FILE_MRU_FILE1 up to that id plus
// the count less one: 57616 to 57619 for four entries. The count can go up to 18 (last id 57633);
// a nineteenth entry would take 57634, which is ID_EDIT_COPY.
inline constexpr unsigned ID_FILE_MRU_COUNT = 4;
inline constexpr unsigned ID_EDIT_COPY = 57634;
inline constexpr unsigned ID_EDIT_FIND = 57636;
inline constexpr unsigned ID_EDIT_PASTE = 57637;
inline constexpr unsigned ID_EDIT_REPLACE = 57641;
inline constexpr unsigned ID_EDIT_UNDO = 57643;
inline constexpr unsigned ID_EDIT_REDO = 57644;
inline constexpr unsigned ID_WINDOW_NEW = 57648;
// Closes the active window only (the document stays open while it has other windows).
inline constexpr unsigned ID_WINDOW_CLOSE = 57654;
inline constexpr unsigned ID_APP_ABOUT = 57664;
inline constexpr unsigned ID_APP_EXIT = 57665;
inline constexpr unsigned ID_VIEW_TOOLBAR = 59392;
inline constexpr unsigned ID_VIEW_STATUS_BAR = 59393;
inline constexpr unsigned ID_SORVA_ABOUT = 19556;

// View commands: bring forward a view of a kind on the active model, or open one.
inline constexpr unsigned ID_VIEW_FAN_INPUT = 32785;
// The view commands do not follow the order of the view kinds: fan input comes before branch input
// here (32785, 32786), but after it among the kinds (104, 102). A kind cannot be worked out from
// its command by adding a constant; it takes an explicit table.
inline constexpr unsigned ID_VIEW_BRANCH_INPUT = 32786;
inline constexpr unsigned ID_VIEW_BRANCH_TEMPLATE = 32787;
inline constexpr unsigned ID_VIEW_JUNCTION_DATA = 32788;
inline constexpr unsigned ID_VIEW_FIXED_QUANTITIES = 32789;
inline constexpr unsigned ID_VIEW_BRANCH_RESULTS = 32894;
inline constexpr unsigned ID_VIEW_FAN_RESULTS = 32895;
inline constexpr unsigned ID_VIEW_MODEL_INFORMATION = 32896;
inline constexpr unsigned ID_VIEW_SCHEMATIC = 32927;
inline constexpr unsigned ID_VIEW_3D = 32934;
inline constexpr unsigned ID_VIEW_CONTAMINANTS = 32989;
inline constexpr unsigned ID_SORVA_CONTAMINANTS_VIEW = 33052;

// ---- Commands of the model document ------------------------------------------------------------
inline constexpr unsigned ID_EXECUTE_SIMULATION = 32793;
inline constexpr unsigned ID_RECALC_RESISTANCES = 32806;
inline constexpr unsigned ID_COMMENTS = 32897;
inline constexpr unsigned ID_ERROR_LIST = 32898;
inline constexpr unsigned ID_BRANCH_CODES = 32899;
inline constexpr unsigned ID_SHOW_PARAMETER = 32903;
inline constexpr unsigned ID_GROUPS = 32966;
inline constexpr unsigned ID_AUTO_LENGTH = 33000;
inline constexpr unsigned ID_UNIT_CONVERSION = 33001;
inline constexpr unsigned ID_JUNCTION_CREATION = 33002;
inline constexpr unsigned ID_AREA_ENTRY = 33009;
inline constexpr unsigned ID_TRANSIT_TIME = 19117;
// Both ids have to be handled and enabled alike: a rule tied to 19117 alone misses whatever sends
// 19217.
inline constexpr unsigned ID_TRANSIT_TIME_ALT = 19217;  // the same command under its second id
inline constexpr unsigned ID_REVERSE_NEGATIVE_BRANCHES = 33063;
inline constexpr unsigned ID_SORVA_RUN = 33020;
// These five ids, 33056 to 33060, follow directly on the contaminant commands of the table views
// (33053 to 33055), so a range test must stop exactly at the border.
inline constexpr unsigned ID_SORVA_AVG_VALUES = 33056;
inline constexpr unsigned ID_SORVA_CONTROL_CARDS = 33057;
inline constexpr unsigned ID_SORVA_TIME_TABLE = 33058;
inline constexpr unsigned ID_SORVA_COMMENTS = 33059;
inline constexpr unsigned ID_SORVA_VIEW_OUTPUT = 33060;
inline constexpr unsigned ID_SORVA_STATUS = 33192;

// ---- Commands of the table views -----------------------------------------------------------------
inline constexpr unsigned ID_FAN_OR_FIXEDQ = 32776;
inline constexpr unsigned ID_ADD_JUNCTION = 32779;
inline constexpr unsigned ID_DELETE_JUNCTIONS = 32780;
inline constexpr unsigned ID_ADD_FAN = 32781;
inline constexpr unsigned ID_DELETE_FANS = 32782;
inline constexpr unsigned ID_EDIT_FAN_DATA = 32783;
inline constexpr unsigned ID_EDIT_FAN_CURVES = 32784;
inline constexpr unsigned ID_ADD_FIXEDQ = 32790;
inline constexpr unsigned ID_EDIT_FIXEDQ = 32791;
inline constexpr unsigned ID_DELETE_FIXEDQ = 32792;
inline constexpr unsigned ID_TEMPLATE_FROM_BRANCH = 32795;
inline constexpr unsigned ID_COLUMNS = 32888;
// The tables' zoom commands are separate from those of the drawings (ID_ZOOM_IN_DRAWING and the
// ids after it), so a handler for one set does not receive the other.
inline constexpr unsigned ID_ZOOM_IN = 32889;
inline constexpr unsigned ID_ZOOM_OUT = 32890;
inline constexpr unsigned ID_ZOOM_100 = 32891;
inline constexpr unsigned ID_FREEZE_COLUMNS = 32892;
inline constexpr unsigned ID_UNFREEZE_COLUMNS = 32893;
inline constexpr unsigned ID_SHOW_EXCLUDED_BRANCHES = 32900;
inline constexpr unsigned ID_ADD_BRANCH = 32915;
inline constexpr unsigned ID_INSERT_BRANCHES = 32916;
inline constexpr unsigned ID_DELETE_BRANCHES = 32917;
inline constexpr unsigned ID_ADD_BRANCHES_FROM_TEMPLATE = 32918;
inline constexpr unsigned ID_ADD_TEMPLATE = 32919;
inline constexpr unsigned ID_DELETE_TEMPLATES = 32920;
inline constexpr unsigned ID_TEMPLATE_APPLY_FIELDS = 32933;
// The three group modes are consecutive, 32967 to 32969. A fourth could not follow them, as 32970
// is ID_ZOOM_IN_DRAWING.
inline constexpr unsigned ID_GROUP_MODE_ALL = 32967;
inline constexpr unsigned ID_GROUP_MODE_STATUS = 32968;
inline constexpr unsigned ID_GROUP_MODE_ACTIVE = 32969;
inline constexpr unsigned ID_CALCULATE_CONTAMINANTS = 32990;
inline constexpr unsigned ID_SELECT_KFACTOR = 32998;
inline constexpr unsigned ID_SELECT_RPERL = 32999;
inline constexpr unsigned ID_FIND_BRANCH = 33005;
inline constexpr unsigned ID_GOTO_BRANCH = 33018;
inline constexpr unsigned ID_FIND_JUNCTION = 33019;
inline constexpr unsigned ID_SORVA_CONTAMINANT_ADD = 33053;
inline constexpr unsigned ID_SORVA_CONTAMINANT_EDIT = 33054;
inline constexpr unsigned ID_SORVA_CONTAMINANT_DELETE = 33055;
// Has the same value as ID_SHOW_SPLIT_BRANCH_WARNING, 33170. The number alone does not tell which
// is meant, so the receiver has to know it from the view it belongs to, and one switch cannot have
// both as case labels, since duplicate case values do not compile.
inline constexpr unsigned ID_SHOW_TEMPLATE_WARNING = 33170;
inline constexpr unsigned ID_EDIT_TEMPLATE_DATA = 33171;
inline constexpr unsigned ID_EDIT_BRANCH_DATA = 33172;
// The fan-curve file's view.
inline constexpr unsigned ID_FAN_CURVE_ADD = 32993;
// Add, edit and delete are two apart (32993, 32995, 32997), not consecutive, so stepping by one
// from the add command lands on 32994, which has no name here.
inline constexpr unsigned ID_FAN_CURVE_EDIT = 32995;
inline constexpr unsigned ID_FAN_CURVE_DELETE = 32997;
// The fan-curve file: the curves of an older fan database appended.
inline constexpr unsigned ID_IMPORT_FAN_DATABASE = 33010;

// ---- Commands of the schematic and the three-dimensional view -----------------------------------
// The branch menu (157) of the drawings.
inline constexpr unsigned IDR_BRANCH_POPUP = 157;
inline constexpr unsigned ID_EDIT_BRANCH = 32794;
// The number passed over before this one, 32795, is ID_TEMPLATE_FROM_BRANCH, a command of the
// table views, so 32794 to 32799 is not a range of drawing commands only.
inline constexpr unsigned ID_CONFIRM_TEMPLATE_USE = 32796;
inline constexpr unsigned ID_TEMPLATE_TO_BRANCH = 32797;
inline constexpr unsigned ID_EDIT_FAN_OR_FIXEDQ = 32798;
inline constexpr unsigned ID_BRANCH_CONTAMINANT = 32799;
inline constexpr unsigned ID_TOGGLE_BRANCH_FLAG = 32805;
inline constexpr unsigned ID_JUNCTION_CRITICAL_CONDITIONS = 33048;
inline constexpr unsigned ID_BRANCH_CRITICAL_CONDITIONS = 33049;
// The schematic's menus of a junction (112) and of a label (113) under the pointer.
inline constexpr unsigned IDR_JUNCTION_POPUP = 112;
// With 112 this fills the gap between the view kinds 111 and 114. Neither number is a view kind,
// and neither is in kFrameResourceIds.
inline constexpr unsigned IDR_LABEL_POPUP = 113;
inline constexpr unsigned ID_EDIT_JUNCTION = 32800;
inline constexpr unsigned ID_TOGGLE_JUNCTION_VISIBLE = 32801;
inline constexpr unsigned ID_DELETE_LABEL = 32802;
inline constexpr unsigned ID_CURRENT_LABEL_FONT = 32803;
inline constexpr unsigned ID_EDIT_LABEL = 32804;
inline constexpr unsigned ID_AXIS_PLAN = 32928;
inline constexpr unsigned ID_AXIS_LONG = 32929;
inline constexpr unsigned ID_AXIS_CROSS = 32930;
inline constexpr unsigned ID_TOGGLE_3D_MODE = 32932;
inline constexpr unsigned ID_SHOW_PRESSURE_DROP = 32935;
// 32936 is passed over: an index counted from ID_SHOW_PRESSURE_DROP (32935) is 2 for this command,
// not 1, and a table indexed that way needs an empty place.
inline constexpr unsigned ID_SHOW_AIR_POWER_LOSS = 32937;
inline constexpr unsigned ID_SHOW_OPERATING_COST = 32938;
inline constexpr unsigned ID_SHOW_GAS_FLOW = 32939;
inline constexpr unsigned ID_SHOW_GAS_CONCENTRATION = 32940;
inline constexpr unsigned ID_SHOW_RESISTANCE = 32941;
inline constexpr unsigned ID_SHOW_BRANCH_NUMBER = 32942;
inline constexpr unsigned ID_SHOW_LINE_PLOT = 32943;
inline constexpr unsigned ID_SHOW_QUANTITY = 32944;
inline constexpr unsigned ID_SHOW_VELOCITY = 32945;
inline constexpr unsigned ID_SHOW_DUAL_PARAMETERS = 32946;
inline constexpr unsigned ID_SHOW_REL_PRESSURES = 32947;
inline constexpr unsigned ID_SHOW_JUNCTION_NUMBERS = 32948;
inline constexpr unsigned ID_SHOW_SYMBOLS = 32949;
inline constexpr unsigned ID_SHOW_IR_BRANCHES = 32950;
inline constexpr unsigned ID_JUNCTION_RANGE = 32951;
// The colour-range commands do not keep a fixed distance from the matching show commands: quantity
// is 8 above ID_SHOW_QUANTITY, pressure drop 18 above ID_SHOW_PRESSURE_DROP, and the five from air
// power loss to resistance 17 above theirs. Each pair has to be matched by name.
inline constexpr unsigned ID_COLOR_RANGE_QUANTITY = 32952;
inline constexpr unsigned ID_COLOR_RANGE_PRESSURE_DROP = 32953;
inline constexpr unsigned ID_COLOR_RANGE_AIR_POWER_LOSS = 32954;
inline constexpr unsigned ID_COLOR_RANGE_OPERATING_COST = 32955;
inline constexpr unsigned ID_COLOR_RANGE_GAS_FLOW = 32956;
inline constexpr unsigned ID_COLOR_RANGE_GAS_CONCENTRATION = 32957;
inline constexpr unsigned ID_COLOR_RANGE_RESISTANCE = 32958;
inline constexpr unsigned ID_JUNCTION_COLORS = 32959;
// Stands apart from the other ranges because 32959 is ID_JUNCTION_COLORS. A test from
// ID_COLOR_RANGE_QUANTITY to this id would take that command for a range too.
inline constexpr unsigned ID_COLOR_RANGE_VELOCITY = 32960;
inline constexpr unsigned ID_SHOW_JUNCTION_NODES = 32965;
inline constexpr unsigned ID_ZOOM_IN_DRAWING = 32970;
inline constexpr unsigned ID_ZOOM_OUT_DRAWING = 32971;
inline constexpr unsigned ID_ZOOM_RESET = 32972;
inline constexpr unsigned ID_ZOOM_PREVIOUS = 32973;
// A different id from ID_MODE_ZOOM_WINDOW (32983): a handler for one does not answer the other.
inline constexpr unsigned ID_ZOOM_WINDOW = 32974;
inline constexpr unsigned ID_MODE_ADD_JUNCTION = 32976;
inline constexpr unsigned ID_MODE_ADD_BRANCH = 32977;
// The mode ids skip 32978, so they are not one unbroken run: 32976 and 32977 come first, then
// 32979 to 32987.
inline constexpr unsigned ID_MODE_FAN_FIXEDQ = 32979;
inline constexpr unsigned ID_MODE_CONTAMINANT = 32980;
inline constexpr unsigned ID_MODE_SELECT = 32981;
inline constexpr unsigned ID_MODE_ADD_LABEL = 32982;
inline constexpr unsigned ID_MODE_ZOOM_WINDOW = 32983;
inline constexpr unsigned ID_MODE_DELETE = 32984;
inline constexpr unsigned ID_MODE_EDIT = 32985;
inline constexpr unsigned ID_MODE_JOIN = 32986;
inline constexpr unsigned ID_MODE_ROTATE = 32987;
inline constexpr unsigned ID_GRID_SETTINGS = 32988;
inline constexpr unsigned ID_IMPORT_DXF = 32991;
inline constexpr unsigned ID_EXPORT_DXF = 32992;
inline constexpr unsigned ID_BACKGROUND_COLORS = 33007;
inline constexpr unsigned ID_TOGGLE_ANIMATION = 33012;
inline constexpr unsigned ID_TOGGLE_LABEL_FADING = 33013;
inline constexpr unsigned ID_LETTER_SIZE = 33014;
inline constexpr unsigned ID_LABEL_POSITIONS = 33015;
inline constexpr unsigned ID_LABEL_FONT = 33016;
inline constexpr unsigned ID_DISPLAY_LABELS = 33017;
inline constexpr unsigned ID_SHOW_FUME_FRONT = 33046;
inline constexpr unsigned ID_SHOW_HEAT_CONTAM = 33047;
// The six ids from here to ID_COLOR_RANGE_HEADLOSS run in the same order as ID_SHOW_AIRFLOW to
// ID_SHOW_HEADLOSS, each 53 below its partner: 33066 + 53 = 33119. An id inserted into either run
// breaks that distance.
inline constexpr unsigned ID_COLOR_RANGE_AIRFLOW = 33066;
inline constexpr unsigned ID_COLOR_RANGE_AVG_TEMP = 33067;
inline constexpr unsigned ID_COLOR_RANGE_TEMP_AT_END = 33068;
inline constexpr unsigned ID_COLOR_RANGE_FUMES = 33069;
inline constexpr unsigned ID_COLOR_RANGE_METHANE = 33070;
inline constexpr unsigned ID_COLOR_RANGE_HEADLOSS = 33071;
inline constexpr unsigned ID_VIEW_VISUAL_RESULTBAR = 33074;
// A command's id, not the bar's resource id. The orders differ as well: tool bar then level bar
// here (33086, 33087), but 116 and 115 among the resources, so the bar has to be looked up and not
// computed.
inline constexpr unsigned ID_VIEW_SCHEMATIC_TOOLBAR = 33086;
inline constexpr unsigned ID_VIEW_SCHEMATIC_LEVELBAR = 33087;
inline constexpr unsigned ID_VIEW_SCHEMATIC_TOOLBAR2 = 33088;
inline constexpr unsigned ID_SHOW_PARAM12 = 33098;
// The three axis commands keep the order of ID_AXIS_PLAN to ID_AXIS_CROSS, each 179 higher: 32928
// + 179 = 33107.
inline constexpr unsigned ID_VISUAL_AXIS_PLAN = 33107;
inline constexpr unsigned ID_VISUAL_AXIS_LONG = 33108;
inline constexpr unsigned ID_VISUAL_AXIS_CROSS = 33109;
inline constexpr unsigned ID_VISUAL_PERSPECTIVE = 33111;
inline constexpr unsigned ID_VISUAL_PARALLEL = 33112;
// The three modes end at 33115, directly before ID_SHOW_NO_PARAMETER (33116), so a fourth could
// not be added next to them.
inline constexpr unsigned ID_FIRE_RESULT_MODE0 = 33113;
inline constexpr unsigned ID_FIRE_RESULT_MODE1 = 33114;
inline constexpr unsigned ID_FIRE_RESULT_MODE2 = 33115;
// Starts an unbroken run of fourteen ids that ends with ID_SHOW_DIFFUSIVITY (33129). Subtracting
// this one gives an index from 0 to 13; ID_SHOW_AIRFLOW, for instance, gives 3.
inline constexpr unsigned ID_SHOW_NO_PARAMETER = 33116;
inline constexpr unsigned ID_SHOW_AIRWAY = 33117;
inline constexpr unsigned ID_SHOW_DELTA_Q = 33118;
inline constexpr unsigned ID_SHOW_AIRFLOW = 33119;
inline constexpr unsigned ID_SHOW_AVG_TEMP = 33120;
inline constexpr unsigned ID_SHOW_TEMP_AT_END = 33121;
inline constexpr unsigned ID_SHOW_FUMES = 33122;
inline constexpr unsigned ID_SHOW_METHANE_PROD = 33123;
inline constexpr unsigned ID_SHOW_HEADLOSS = 33124;
inline constexpr unsigned ID_SHOW_RESISTANCE2 = 33125;
inline constexpr unsigned ID_SHOW_ROCK_TEMP = 33126;
inline constexpr unsigned ID_SHOW_METHANE_PROD2 = 33127;
inline constexpr unsigned ID_SHOW_CONDUCTIVITY = 33128;
inline constexpr unsigned ID_SHOW_DIFFUSIVITY = 33129;
inline constexpr unsigned ID_TIME_INDEX_FIRST = 33135;
inline constexpr unsigned ID_TIME_INDEX_PREVIOUS = 33136;
inline constexpr unsigned ID_TIME_INDEX_NEXT = 33137;
inline constexpr unsigned ID_TIME_INDEX_LAST = 33138;
// The ids of this run are in another order than the ID_SHOW_ ones: pressure drop is 204 above its
// counterpart, quantity only 196 above. Translating between the two sets takes a table, not an
// offset.
inline constexpr unsigned ID_VISUAL_SHOW_PRESSURE_DROP = 33139;
inline constexpr unsigned ID_VISUAL_SHOW_QUANTITY = 33140;
inline constexpr unsigned ID_VISUAL_SHOW_VELOCITY = 33141;
inline constexpr unsigned ID_VISUAL_SHOW_RESISTANCE = 33142;
inline constexpr unsigned ID_VISUAL_SHOW_AIR_POWER_LOSS = 33143;
inline constexpr unsigned ID_VISUAL_SHOW_OPERATING_COST = 33144;
inline constexpr unsigned ID_VISUAL_SHOW_BRANCH_NUMBER = 33145;
inline constexpr unsigned ID_VISUAL_SHOW_LINE_PLOT = 33146;
inline constexpr unsigned ID_VISUAL_SHOW_PARAM11 = 33147;
inline constexpr unsigned ID_VISUAL_SHOW_PARAM12 = 33148;
inline constexpr unsigned ID_VIEW_VISUAL_LEVELBAR = 33161;
inline constexpr unsigned ID_VIEW_VISUAL_TOOLBAR = 33162;
// The three modes match ID_GROUP_MODE_ALL to ID_GROUP_MODE_ACTIVE in order, each 196 higher: 32967
// + 196 = 33163.
inline constexpr unsigned ID_VISUAL_GROUP_MODE_ALL = 33163;
inline constexpr unsigned ID_VISUAL_GROUP_MODE_STATUS = 33164;
inline constexpr unsigned ID_VISUAL_GROUP_MODE_ACTIVE = 33165;
// Shares 33170 with ID_SHOW_TEMPLATE_WARNING: renumbering one of the two leaves the other as it
// was, and a search for the number finds both.
inline constexpr unsigned ID_SHOW_SPLIT_BRANCH_WARNING = 33170;
// The four colour modes are consecutive, so an id less this one gives the mode's digit: 33182
// gives 2.
inline constexpr unsigned ID_COLOR_MODE0 = 33180;
inline constexpr unsigned ID_COLOR_MODE1 = 33181;
inline constexpr unsigned ID_COLOR_MODE2 = 33182;
inline constexpr unsigned ID_COLOR_MODE3 = 33183;
inline constexpr unsigned ID_LINE_HIGHLIGHT = 19219;

}  // namespace galv
