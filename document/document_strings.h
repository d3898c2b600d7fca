#pragma once
// Resource string ids of the model document (texts in resources/strings_document.cpp). The ids
// of templates and commands, such as the main frame's default tool bar IDR_MAINFRAME that a
// closing model switches back to, are the resource module's (platform/resources/command_ids.h).
#include "platform/resources/command_ids.h"

namespace galv {

// Menu texts of Edit Undo and Edit Redo: the plain texts, and the formats whose "%1" is the
// action's name.
inline constexpr unsigned IDS_UNDO_EMPTY = 9997;
inline constexpr unsigned IDS_UNDO_FORMAT = 9998;
inline constexpr unsigned IDS_REDO_EMPTY = 9999;
inline constexpr unsigned IDS_REDO_FORMAT = 10000;
// An undo or redo that could not be written leads its message with this ("%1": the step's menu
// text, such as "Undo Change Branch").
inline constexpr unsigned IDS_STEP_NOT_DONE = 10071;
// Why an undo or redo was not done (after IDS_STEP_NOT_DONE): what was typed into a window of the
// model could not be stored before it and waits there.
inline constexpr unsigned IDS_STEP_WAITS_FOR_TYPING = 10251;
// The status bar while an undo or redo runs ("%1": the step's menu text), and while branches are
// deleted ("%1": how many).
inline constexpr unsigned IDS_STEP_RUNNING = 10072;
inline constexpr unsigned IDS_DELETING_BRANCHES = 10073;
// A branch data dialog confirmed that could not be written ("%1": the branch, "%2": its ends as
// IDS_BRANCH_ENDS gives them, "%3": the values it was given, or IDS_BRANCH_VALUES_CONFIRMED).
inline constexpr unsigned IDS_BRANCH_NOT_CHANGED = 10175;
inline constexpr unsigned IDS_BRANCH_ENDS = 10176;
inline constexpr unsigned IDS_BRANCH_VALUES_CONFIRMED = 10177;
// The model's comments confirmed in their dialog that could not be written (they are shown
// again), and the comments that could not be read for the dialog.
inline constexpr unsigned IDS_COMMENTS_NOT_STORED = 10191;
// A junction dialog confirmed that could not be written ("%1": the junction's number as the
// dialog showed it; the dialog is shown again).
inline constexpr unsigned IDS_JUNCTION_NOT_CHANGED = 10252;
// The branch codes confirmed in their dialog that could not be written (they are shown again).
inline constexpr unsigned IDS_BRANCH_CODES_NOT_STORED = 10255;
inline constexpr unsigned IDS_COMMENTS_NOT_READ = 10192;

// The names of undoable actions (and of the change batches of the same edits).
enum UndoActionID : unsigned {
  IDS_UNDO_ADD_BRANCH = 10001,
  IDS_UNDO_DELETE_BRANCH = 10002,
  IDS_UNDO_CHANGE_BRANCH = 10003,
  IDS_UNDO_INSERT_BRANCH = 10004,
  IDS_UNDO_INSERT_BRANCHES = 10005,
  IDS_UNDO_DELETE_BRANCHES = 10006,
  IDS_UNDO_ADD_TEMPLATE = 10007,
  IDS_UNDO_DELETE_TEMPLATE = 10008,
  IDS_UNDO_TEMPLATE_KFACTOR = 10009,
  IDS_UNDO_DELETE_TEMPLATES = 10012,
  IDS_UNDO_MODEL_INFO = 10019,
  IDS_UNDO_ADD_FAN = 10020,
  IDS_UNDO_EDIT_FAN = 10021,
  IDS_UNDO_DELETE_FAN = 10022,
  IDS_UNDO_ADD_FIXEDQ = 10023,
  IDS_UNDO_EDIT_FIXEDQ = 10024,
  IDS_UNDO_DELETE_FIXEDQ = 10025,
  IDS_UNDO_ADD_JUNCTION = 10026,
  IDS_UNDO_EDIT_JUNCTION = 10027,
  IDS_UNDO_DELETE_JUNCTION = 10028,
  IDS_UNDO_COMMENTS = 10029,
  IDS_UNDO_CONTAMINANT = 10030,
  IDS_UNDO_ADD_LABEL = 10031,
  IDS_UNDO_EDIT_LABEL = 10032,
  IDS_UNDO_DELETE_LABEL = 10033,
  IDS_UNDO_ADD_FAN_CURVE = 10034,
  IDS_UNDO_DELETE_FAN_CURVE = 10035,
  IDS_UNDO_EDIT_FAN_CURVE = 10036,
  IDS_UNDO_SR_CONTAMINANT = 10037,
  IDS_UNDO_CHANGE_BRANCH_JUNCTION = 10038,
};

// The working copy could not be made ("%1": the system's reason).
inline constexpr unsigned IDS_WORKING_COPY_FAILED = 10050;
// Closing a modified model: Yes saves, No discards, Cancel keeps it open ("%1": the title).
inline constexpr unsigned IDS_SAVE_CHANGES_QUESTION = 10051;
// A save failed ("%1": the target, "%2": the engine's description), followed by what became of
// the target: an existing file left as it was, or no file made where there was none; and on the
// way to closing, that the document stays open ("%1": its title).
inline constexpr unsigned IDS_SAVE_FAILED = 10052;
inline constexpr unsigned IDS_SAVE_FILE_LEFT = 10193;
inline constexpr unsigned IDS_SAVE_FILE_NOT_MADE = 10194;
inline constexpr unsigned IDS_SAVE_NOT_CLOSED = 10195;
// A modified model saved on its way to closing still lacks what was typed into a view and could
// not be stored: it stays open ("%1": the title).
inline constexpr unsigned IDS_NOT_CLOSED_UNSTORED = 10053;
// A save (Save, Save As) that wrote the file while a view still holds what was typed into it and
// could not be stored: the file lacks it ("%1": the title the document now has).
inline constexpr unsigned IDS_SAVED_WITHOUT_UNSTORED = 39964;

// Opening a path whose ending names no file type the document opens.
inline constexpr unsigned IDS_FILE_TYPE_UNKNOWN = 863;
// The title of a new document before it is saved (also of a file made from a legacy archive).
inline constexpr unsigned IDS_UNTITLED = 61443;
// A file that cannot be opened for what the operation needs; the caller adds a line with the
// system's reason.
inline constexpr unsigned IDS_FILE_OPEN_FAILED = 875;

}  // namespace galv
