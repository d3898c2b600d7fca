#pragma once
// Resource string ids of the importers (texts in resources/strings_importers.cpp).

namespace galv {

// The legacy text model's refusals.
inline constexpr unsigned IDS_TEXT_HEADER_WORD = 864;       // line 1 is not "GALVWIN"
inline constexpr unsigned IDS_TEXT_SITE_HEADER_WORD = 865;  // line 1 is not "DEDEZOVE"
inline constexpr unsigned IDS_TEXT_VERSION = 866;           // a version outside 1001 to 1100

// The summary of the records an import left out: the heading, then one line per section and
// kind ("%1" the section, "%2" how many, "%3" the line of the first one or the number the note
// names).
inline constexpr unsigned IDS_TEXT_NOTES_HEADING = 39401;
inline constexpr unsigned IDS_TEXT_NOTE_JUNCTION_NUMBER = 39404;
inline constexpr unsigned IDS_TEXT_NOTE_JUNCTION_TWICE = 39405;
inline constexpr unsigned IDS_TEXT_NOTE_BEYOND_LIMIT = 39406;
inline constexpr unsigned IDS_TEXT_NOTE_POINT_COUNT = 39410;
inline constexpr unsigned IDS_TEXT_NOTE_FAN_WITHOUT_FREE_BRANCH = 39413;
inline constexpr unsigned IDS_TEXT_NOTE_JUNCTION_LIMIT = 39414;

// An import that met a fault while it made or wrote its new model: "%1" the file, "%2" the
// words of IDS_IMPORT_MODEL_NOT_WRITTEN ("%1" the temporary folder where the model is made).
inline constexpr unsigned IDS_TEXT_IMPORT_FAILED = 39415;
inline constexpr unsigned IDS_IMPORT_MODEL_NOT_WRITTEN = 39416;

// The sections of a text model as the summary names them.
inline constexpr unsigned IDS_TEXT_SECTION_HEADER = 39420;
inline constexpr unsigned IDS_TEXT_SECTION_JUNCTIONS = 39421;
inline constexpr unsigned IDS_TEXT_SECTION_BRANCHES = 39422;
inline constexpr unsigned IDS_TEXT_SECTION_FANS = 39423;
inline constexpr unsigned IDS_TEXT_SECTION_GROUPS = 39424;
inline constexpr unsigned IDS_TEXT_SECTION_LABELS = 39425;
inline constexpr unsigned IDS_TEXT_SECTION_LABEL_DEFAULT = 39426;
inline constexpr unsigned IDS_TEXT_SECTION_DXF_SETTINGS = 39427;
inline constexpr unsigned IDS_TEXT_SECTION_GRID_SETTINGS = 39428;
inline constexpr unsigned IDS_TEXT_SECTION_DISPLAY = 39429;

}  // namespace galv
