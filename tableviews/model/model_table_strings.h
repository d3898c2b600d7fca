#pragma once
// Resource ids of the tables of junctions, fixed quantities, fan results, contaminants and branch
// templates (texts in resources/strings_model_tables.cpp): what follows the document's title in
// the caption of each table's window, the title of its printed pages, and the messages of its
// own checks.

namespace galv {

inline constexpr unsigned IDS_FIXEDQ_CAPTION = 793;
inline constexpr unsigned IDS_FAN_RESULTS_CAPTION = 795;
inline constexpr unsigned IDS_JUNCTION_CAPTION = 796;
inline constexpr unsigned IDS_CONTAMINANTS_CAPTION = 798;
inline constexpr unsigned IDS_TEMPLATE_CAPTION = 948;

inline constexpr unsigned IDS_CONTAMINANTS_PRINT_TITLE = 917;
inline constexpr unsigned IDS_FAN_RESULTS_PRINT_TITLE = 918;
inline constexpr unsigned IDS_FIXEDQ_PRINT_TITLE = 919;
inline constexpr unsigned IDS_JUNCTION_PRINT_TITLE = 920;
inline constexpr unsigned IDS_TEMPLATE_PRINT_TITLE = 947;

// A rib height above the template's height.
inline constexpr unsigned IDS_RIB_HEIGHT_ABOVE_HEIGHT = 606;

}  // namespace galv
