#pragma once
// Resource string ids of the importers (texts in resources/strings_importers.cpp).

namespace galv {

// The legacy text model's refusals.
inline constexpr unsigned IDS_TEXT_HEADER_WORD = 864;       // line 1 is not "GALVWIN"
inline constexpr unsigned IDS_TEXT_SITE_HEADER_WORD = 865;  // line 1 is not "DEDEZOVE"
inline constexpr unsigned IDS_TEXT_VERSION = 866;           // a version outside 1001 to 1100
// The file ends within its model information.
inline constexpr unsigned IDS_TEXT_ENDS_IN_HEADER = 39400;

// The summary of what an import could not take as it stands: the heading, then one line per
// section and kind of note ("%1" the section, "%2" how many, "%3" the line of the first one or
// the number the note names).
inline constexpr unsigned IDS_TEXT_NOTES_HEADING = 39401;
inline constexpr unsigned IDS_TEXT_NOTE_FAULTY = 39402;
inline constexpr unsigned IDS_TEXT_NOTE_TEXT_CUT = 39403;
inline constexpr unsigned IDS_TEXT_NOTE_JUNCTION_NUMBER = 39404;
inline constexpr unsigned IDS_TEXT_NOTE_JUNCTION_TWICE = 39405;
inline constexpr unsigned IDS_TEXT_NOTE_BEYOND_LIMIT = 39406;
inline constexpr unsigned IDS_TEXT_NOTE_FAN_WITHOUT_BRANCH = 39407;
inline constexpr unsigned IDS_TEXT_NOTE_DEFAULT_GROUP = 39408;
inline constexpr unsigned IDS_TEXT_NOTE_END_OF_FILE = 39409;
inline constexpr unsigned IDS_TEXT_NOTE_POINT_COUNT = 39410;
inline constexpr unsigned IDS_TEXT_NOTE_JUNCTION_GROUP = 39411;

// The sections of a text model as the summary names them, in TextSection order.
inline constexpr unsigned IDS_TEXT_SECTION_FIRST = 39420;  // 39420 .. 39429

}  // namespace galv
