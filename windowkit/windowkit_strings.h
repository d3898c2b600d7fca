#pragma once
// Resource string ids of the window kit (texts in resources/strings_app.cpp).

namespace galv {

// The sixteen colour names (loaded in the colour table's own order, see color_table.h).
inline constexpr unsigned IDS_COLOR_BLACK = 680;
inline constexpr unsigned IDS_COLOR_GREY = 681;
inline constexpr unsigned IDS_COLOR_SILVER = 682;
inline constexpr unsigned IDS_COLOR_RED = 683;
inline constexpr unsigned IDS_COLOR_MAROON = 684;
inline constexpr unsigned IDS_COLOR_LIME = 685;
inline constexpr unsigned IDS_COLOR_GREEN = 686;
inline constexpr unsigned IDS_COLOR_BLUE = 687;
inline constexpr unsigned IDS_COLOR_NAVY = 688;
inline constexpr unsigned IDS_COLOR_YELLOW = 689;
inline constexpr unsigned IDS_COLOR_OLIVE = 690;
inline constexpr unsigned IDS_COLOR_CYAN = 691;
inline constexpr unsigned IDS_COLOR_TEAL = 692;
inline constexpr unsigned IDS_COLOR_MAGENTA = 693;
inline constexpr unsigned IDS_COLOR_PURPLE = 694;
inline constexpr unsigned IDS_COLOR_WHITE = 695;
// A dialog this version of the program does not have ("%1": its id).
inline constexpr unsigned IDS_DIALOG_NOT_AVAILABLE = 10102;
// A print that failed: the printer's name ("%1"); a file that could not be written ("%1": the
// file, "%2": the system's reason); a kind of file printing does not write ("%1": its kind).
inline constexpr unsigned IDS_PRINT_FAILED = 10106;
inline constexpr unsigned IDS_PRINT_FILE_FAILED = 10107;
inline constexpr unsigned IDS_PRINT_FILE_KIND = 10108;
// A printout whose pages could not be read from its document ("%1": the printout's title, "%2":
// the engine's description): refused before a page was printed; cut while the printer drew it.
inline constexpr unsigned IDS_PRINT_NOT_READ = 10109;
inline constexpr unsigned IDS_PRINT_NOT_WHOLE = 10125;
// A print whose pages asked for are none of the printout's ("%1": the printout's title, "%2":
// how many pages it has).
inline constexpr unsigned IDS_PRINT_NO_PAGE_CHOSEN = 10126;
// A print preview refused so, before it was shown ("%1": the printout's title, "%2": the
// engine's description).
inline constexpr unsigned IDS_PREVIEW_NOT_READ = 10127;
// A command of a view that could not be written ("%1": the command, "%2": the view's name, "%3":
// the model's title), for a view named "... view" and one whose name says it (the 3-D View); the
// name of a command the program cannot name.
inline constexpr unsigned IDS_COMMAND_NOT_DONE_IN_VIEW = 10171;
inline constexpr unsigned IDS_COMMAND_NOT_DONE_IN_NAMED_VIEW = 10172;
inline constexpr unsigned IDS_THE_COMMAND = 10173;
// A command of the model that could not be written ("%1": the command, "%2": the model's title).
inline constexpr unsigned IDS_COMMAND_NOT_DONE_IN_MODEL = 10174;

}  // namespace galv
