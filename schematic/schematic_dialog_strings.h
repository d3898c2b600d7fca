#pragma once
// Resource ids of the schematic's small dialogs (texts in resources/strings_schematic.cpp): the
// junction range's refusal, the template notice with its check box, the zoom window's and the
// drawing grid's refusals, the entries of the background
// list, the colour-range grid's headers and the captions of the colour ranges of the fire
// results, and the caption of the label dialog when it adds a label.

// The split notice's message (IDS_SPLIT_BRANCH_WARNING) is the editing's.
#include "document/schematic_edit_strings.h"

namespace galv {

inline constexpr unsigned IDS_JUNCTION_RANGE_ORDER = 832;
inline constexpr unsigned IDS_TEMPLATE_WARNING_NOTICE = 33166;
inline constexpr unsigned IDS_TEMPLATE_WARNING_AGAIN = 33167;

inline constexpr unsigned IDS_ZOOM_WINDOW_ORDER = 843;
inline constexpr unsigned IDS_ZOOM_WINDOW_TOO_SMALL = 844;  // %1: the least span
inline constexpr unsigned IDS_ZOOM_WINDOW_TOO_LARGE = 845;  // %1: the largest span

// %1: the axis letter.
inline constexpr unsigned IDS_GRID_TOO_DENSE_PLAN = 847;
inline constexpr unsigned IDS_GRID_TOO_DENSE_LONG = 848;
inline constexpr unsigned IDS_GRID_TOO_DENSE_CROSS = 849;

// The background list, lightest first (the colour table's names where it has the shade).
inline constexpr unsigned IDS_SHADE_WHITE = 695;
inline constexpr unsigned IDS_SHADE_LIGHT_GREY = 682;
inline constexpr unsigned IDS_SHADE_GREY = 697;
inline constexpr unsigned IDS_SHADE_DARK_GREY = 681;
inline constexpr unsigned IDS_SHADE_BLACK = 680;
// The foreground list.
inline constexpr unsigned IDS_TEXT_BLACK = 680;
inline constexpr unsigned IDS_TEXT_WHITE = 695;

// The colour-range grid: the headers of the row, threshold, colour and sample columns.
inline constexpr unsigned IDS_RANGE_HEADER_ROW = 549;
inline constexpr unsigned IDS_RANGE_HEADER_THRESHOLD = 550;
inline constexpr unsigned IDS_RANGE_HEADER_COLOR = 547;
inline constexpr unsigned IDS_RANGE_HEADER_SAMPLE = 548;
// A name typed into a colour cell that names no colour of the list; %1: the name.
inline constexpr unsigned IDS_RANGE_COLOR_UNKNOWN = 880;
inline constexpr unsigned IDS_RANGE_TITLE_AIRFLOW = 572;
inline constexpr unsigned IDS_RANGE_TITLE_AVG_TEMP = 573;
inline constexpr unsigned IDS_RANGE_TITLE_TEMP_AT_END = 574;
inline constexpr unsigned IDS_RANGE_TITLE_FUMES = 575;
inline constexpr unsigned IDS_RANGE_TITLE_METHANE = 576;
inline constexpr unsigned IDS_RANGE_TITLE_HEADLOSS = 577;

inline constexpr unsigned IDS_ADD_LABEL_CAPTION = 921;
inline constexpr unsigned IDS_NO_GROUP = 721;

}  // namespace galv
