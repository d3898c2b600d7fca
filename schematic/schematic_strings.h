#pragma once
// Resource ids of the schematic (texts in resources/strings_schematic.cpp): what follows the
// document's title in the caption of its window; the questions asked when zooming out leaves
// the gridlines too close together: those of the world axis across the drawing (lines drawn
// upright) and those of the axis up the drawing (lines drawn level); the text of a junction
// value too large to show; the lines of the printed title block: the application's title,
// the shown parameter's name and unit (several shared with the tables' column captions) and
// the form of the print's date and time; and the DXF export of a model without branches.

namespace galv {

inline constexpr unsigned IDS_SCHEMATIC_CAPTION = 797;
inline constexpr unsigned IDS_THIN_ACROSS_GRID = 855;
inline constexpr unsigned IDS_THIN_UP_GRID = 856;
inline constexpr unsigned IDS_JUNCTION_VALUE_TOO_LARGE = 833;

inline constexpr unsigned IDS_TITLE_APPLICATION = 100;
inline constexpr unsigned IDS_TITLE_PRINT_TIME = 901;
inline constexpr unsigned IDS_TITLE_QUANTITY = 508;
inline constexpr unsigned IDS_TITLE_VELOCITY = 589;
inline constexpr unsigned IDS_TITLE_PRESSURE_DROP = 553;
inline constexpr unsigned IDS_TITLE_AIR_POWER_LOSS = 551;
inline constexpr unsigned IDS_TITLE_OPERATING_COST = 552;
inline constexpr unsigned IDS_TITLE_RESISTANCE = 506;
inline constexpr unsigned IDS_TITLE_BRANCH_NUMBER = 569;
inline constexpr unsigned IDS_TITLE_LINE_PLOT = 570;
inline constexpr unsigned IDS_TITLE_GAS_FLOW = 555;
inline constexpr unsigned IDS_TITLE_GAS_CONCENTRATION = 557;
inline constexpr unsigned IDS_TITLE_UNIT_QUANTITY_METRIC = 594;
inline constexpr unsigned IDS_TITLE_UNIT_QUANTITY_IMPERIAL = 595;
inline constexpr unsigned IDS_TITLE_UNIT_VELOCITY_METRIC = 590;
inline constexpr unsigned IDS_TITLE_UNIT_VELOCITY_IMPERIAL = 591;
inline constexpr unsigned IDS_TITLE_UNIT_PRESSURE_METRIC = 596;
inline constexpr unsigned IDS_TITLE_UNIT_PRESSURE_IMPERIAL = 597;
inline constexpr unsigned IDS_TITLE_UNIT_POWER_METRIC = 617;
inline constexpr unsigned IDS_TITLE_UNIT_POWER_IMPERIAL = 618;
inline constexpr unsigned IDS_TITLE_UNIT_COST = 619;
inline constexpr unsigned IDS_TITLE_UNIT_RESISTANCE_METRIC = 592;
inline constexpr unsigned IDS_TITLE_UNIT_RESISTANCE_IMPERIAL = 593;
inline constexpr unsigned IDS_TITLE_UNIT_CONCENTRATION = 622;

inline constexpr unsigned IDS_DXF_NO_BRANCHES = 868;

}  // namespace galv
