#pragma once
// Resource string ids of the DXF import and export (texts in resources/strings_dxf.cpp).

namespace galv {

// The drawing did not fit the model's coordinate range: its frame changed (the information
// dialog with the factor and slides follows).
inline constexpr unsigned IDS_DXF_FRAME_CHANGED = 867;

// Refused files ("%1" the line where reading stopped, "%2" what was read there or the limit).
inline constexpr unsigned IDS_DXF_BINARY = 39440;
inline constexpr unsigned IDS_DXF_LINE_TOO_LONG = 39441;
inline constexpr unsigned IDS_DXF_BAD_GROUP_CODE = 39442;
inline constexpr unsigned IDS_DXF_ENDS_WITHIN_GROUP = 39443;
inline constexpr unsigned IDS_DXF_ENTITIES_NOT_CLOSED = 39444;
inline constexpr unsigned IDS_DXF_BAD_NUMBER = 39445;
inline constexpr unsigned IDS_DXF_TOO_MANY_ENTITIES = 39446;
inline constexpr unsigned IDS_DXF_TOO_MANY_VERTICES = 39447;
inline constexpr unsigned IDS_DXF_TOO_MANY_SEGMENTS = 39448;
inline constexpr unsigned IDS_DXF_TOO_MANY_TEXTS = 39449;
inline constexpr unsigned IDS_DXF_TOO_MANY_LAYERS = 39450;
// The path is not a regular file ("%1"), or a file larger than the import reads ("%2" MB).
inline constexpr unsigned IDS_DXF_NOT_A_FILE = 39452;
inline constexpr unsigned IDS_DXF_FILE_TOO_LARGE = 39453;

// The chosen layer ("%1") would pass the model's limits: "%2" what it gives, "%3" what the
// model holds, or the junction numbers still free.
inline constexpr unsigned IDS_DXF_TOO_MANY_BRANCHES = 39454;
inline constexpr unsigned IDS_DXF_TOO_MANY_JUNCTIONS = 39455;
inline constexpr unsigned IDS_DXF_NO_JUNCTION_NUMBERS = 39456;
// The drawing is too wide for any factor the model keeps.
inline constexpr unsigned IDS_DXF_FRAME_TOO_LARGE = 39457;
// A database failure took the import back ("%1" its description).
inline constexpr unsigned IDS_DXF_IMPORT_FAILED = 39458;
// The texts left out for lying beyond the model's coordinates: the heading, then the line that
// counts them ("%1").
inline constexpr unsigned IDS_DXF_LEFT_OUT_HEADING = 39459;
inline constexpr unsigned IDS_DXF_LEFT_OUT_TEXTS = 39462;

}  // namespace galv
