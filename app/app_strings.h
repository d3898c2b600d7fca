#pragma once
// Resource string ids of the application shell (texts in resources/strings_app.cpp). The title
// of a new document before it is saved (IDS_UNTITLED) is the documents' own: document_strings.h;
// the colour names and the text of a missing dialog are the window kit's: windowkit_strings.h.
#include "document/document_strings.h"
#include "windowkit/windowkit_strings.h"

namespace galv {

// The application's title: the main frame's caption and the caption of message boxes.
inline constexpr unsigned IDS_APP_TITLE = 100;
// Document strings of the model and fan-curve templates: seven fields separated by line feeds
// (window title, document name, new-file name, filter name, extension, type id, type name).
inline constexpr unsigned IDS_MODEL_DOCUMENT_STRINGS = 108;
inline constexpr unsigned IDS_FAN_FILE_DOCUMENT_STRINGS = 114;
// The face name of the combo bars' font.
inline constexpr unsigned IDS_COMBO_FONT_FACE = 118;
// "Yes" chooses the configuration of the fire-simulation edition.
inline constexpr unsigned IDS_FIRE_EDITION = 19536;
// The nine names of the fire-input kinds and the nine of the fire-result kinds, in the order
// the result bar lists them.
inline constexpr unsigned IDS_FIRE_INPUT_NONE = 19537;
inline constexpr unsigned IDS_FIRE_INPUT_AIRWAY = 19538;
inline constexpr unsigned IDS_FIRE_INPUT_RESISTANCE = 19539;
inline constexpr unsigned IDS_FIRE_INPUT_AIRFLOW = 19540;
inline constexpr unsigned IDS_FIRE_INPUT_HEADLOSS = 19541;
inline constexpr unsigned IDS_FIRE_INPUT_ROCK_TEMPERATURE = 19542;
inline constexpr unsigned IDS_FIRE_INPUT_METHANE = 19543;
inline constexpr unsigned IDS_FIRE_INPUT_CONDUCTIVITY = 19544;
inline constexpr unsigned IDS_FIRE_INPUT_DIFFUSIVITY = 19545;
inline constexpr unsigned IDS_FIRE_RESULT_NONE = 19546;
inline constexpr unsigned IDS_FIRE_RESULT_AIRWAY = 19547;
inline constexpr unsigned IDS_FIRE_RESULT_DELTA_Q = 19548;
inline constexpr unsigned IDS_FIRE_RESULT_AIRFLOW = 19549;
inline constexpr unsigned IDS_FIRE_RESULT_AVG_TEMPERATURE = 19550;
inline constexpr unsigned IDS_FIRE_RESULT_TEMPERATURE_AT_END = 19551;
inline constexpr unsigned IDS_FIRE_RESULT_FUMES = 19552;
inline constexpr unsigned IDS_FIRE_RESULT_METHANE = 19553;
inline constexpr unsigned IDS_FIRE_RESULT_HEADLOSS = 19554;
inline constexpr unsigned FIRE_KIND_COUNT = 9;
inline constexpr unsigned kFireInputKindNames[FIRE_KIND_COUNT] = {
    IDS_FIRE_INPUT_NONE,    IDS_FIRE_INPUT_AIRWAY,       IDS_FIRE_INPUT_RESISTANCE,
    IDS_FIRE_INPUT_AIRFLOW, IDS_FIRE_INPUT_HEADLOSS,     IDS_FIRE_INPUT_ROCK_TEMPERATURE,
    IDS_FIRE_INPUT_METHANE, IDS_FIRE_INPUT_CONDUCTIVITY, IDS_FIRE_INPUT_DIFFUSIVITY};
inline constexpr unsigned kFireResultKindNames[FIRE_KIND_COUNT] = {
    IDS_FIRE_RESULT_NONE,    IDS_FIRE_RESULT_AIRWAY,          IDS_FIRE_RESULT_DELTA_Q,
    IDS_FIRE_RESULT_AIRFLOW, IDS_FIRE_RESULT_AVG_TEMPERATURE, IDS_FIRE_RESULT_TEMPERATURE_AT_END,
    IDS_FIRE_RESULT_FUMES,   IDS_FIRE_RESULT_METHANE,         IDS_FIRE_RESULT_HEADLOSS};
// The first status-bar pane's text while nothing else is shown.
inline constexpr unsigned IDS_IDLE_MESSAGE = 57345;

// A view kind whose window this version of the program does not have ("%1": its name).
inline constexpr unsigned IDS_VIEW_NOT_AVAILABLE = 10100;
// A view whose window was given up as it was being made: the model answered no read ("%1": the
// view's name, "%2": the document's title). The second for a name that says it is a view.
inline constexpr unsigned IDS_VIEW_NOT_OPENED = 10101;
inline constexpr unsigned IDS_NAMED_VIEW_NOT_OPENED = 10128;
// A kind of file this version cannot open ("%1": the path).
inline constexpr unsigned IDS_DOCUMENT_NOT_AVAILABLE = 10103;
// The settings file could not be read at the start, or written ("%1": its path, "%2": why).
inline constexpr unsigned IDS_SETTINGS_NOT_READ = 10123;
inline constexpr unsigned IDS_SETTINGS_NOT_WRITTEN = 10124;
// Why the settings were not written: they would make a file larger than a settings file may be
// ("%1": the bytes they take, "%2": the most a settings file holds).
inline constexpr unsigned IDS_SETTINGS_TOO_LARGE = 10161;
// A file chosen to save into is the file of another open window ("%1": the file, "%2": the
// window's document).
inline constexpr unsigned IDS_FILE_OPEN_IN_OTHER_WINDOW = 10162;
// A window closed while the model lacks what was typed into it, which it could not store ("%1":
// the view's name, "%2": the model's title): it stays open.
inline constexpr unsigned IDS_WINDOW_NOT_CLOSED_UNSTORED = 10190;
// File New with more than one kind of document: the question and its caption.
inline constexpr unsigned IDS_NEW_DOCUMENT_QUESTION = 10104;
inline constexpr unsigned IDS_NEW_DOCUMENT_CAPTION = 10105;
// Names of the views (the captions of their windows), in the order of the templates.
inline constexpr unsigned IDS_VIEW_NAME_MODEL = 10110;
inline constexpr unsigned IDS_VIEW_NAME_BRANCH_INPUT = 10111;
inline constexpr unsigned IDS_VIEW_NAME_JUNCTIONS = 10112;
inline constexpr unsigned IDS_VIEW_NAME_FAN_INPUT = 10113;
inline constexpr unsigned IDS_VIEW_NAME_FIXEDQ = 10114;
inline constexpr unsigned IDS_VIEW_NAME_BRANCH_RESULTS = 10115;
inline constexpr unsigned IDS_VIEW_NAME_FAN_RESULTS = 10116;
inline constexpr unsigned IDS_VIEW_NAME_SCHEMATIC = 10117;
inline constexpr unsigned IDS_VIEW_NAME_VISUAL = 10118;
inline constexpr unsigned IDS_VIEW_NAME_CONTAMINANTS = 10119;
inline constexpr unsigned IDS_VIEW_NAME_FAN_FILE = 10120;
inline constexpr unsigned IDS_VIEW_NAME_BRANCH_TEMPLATE = 10121;
inline constexpr unsigned IDS_VIEW_NAME_SORVA_CONTAMINANTS = 10122;
// Captions of the bars (the pane titles when a bar floats).
inline constexpr unsigned IDS_BAR_MAIN_TOOLBAR = 10130;
inline constexpr unsigned IDS_BAR_SCHEMATIC_TOOLBAR = 10131;
inline constexpr unsigned IDS_BAR_SCHEMATIC_TOOLBAR2 = 10132;
inline constexpr unsigned IDS_BAR_VISUAL_TOOLBAR = 10133;
inline constexpr unsigned IDS_BAR_GROUP_FILTER = 10134;
inline constexpr unsigned IDS_BAR_FIRE_RESULTS = 10135;

}  // namespace galv
