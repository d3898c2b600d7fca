#pragma once
// Resource ids of the schematic (texts in resources/strings_schematic.cpp): what follows the
// document's title in the caption of its window, and the questions asked when zooming out
// leaves the gridlines too close together: those of the world axis across the drawing (lines
// drawn upright) and those of the axis up the drawing (lines drawn level); the DXF export of a
// model without branches.

namespace galv {

inline constexpr unsigned IDS_SCHEMATIC_CAPTION = 797;
inline constexpr unsigned IDS_THIN_ACROSS_GRID = 855;
inline constexpr unsigned IDS_THIN_UP_GRID = 856;
inline constexpr unsigned IDS_DXF_NO_BRANCHES = 868;

}  // namespace galv
