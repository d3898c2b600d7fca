// Texts of the model document: undo and redo menu texts, the names of the actions that change
// batches and undo actions carry, and the document's own messages.
#include "document/document_strings.h"
#include "resources/string_table.h"

namespace {
// The action names carry no verb "Undo" or "Redo", since they fill %1 of the menu formats: "Add
// Branch" gives "Undo Add Branch" and "Redo Add Branch". IDS_BRANCH_ENDS and
// IDS_BRANCH_VALUES_CONFIRMED start in lower case because they are parts of a sentence: in
// IDS_BRANCH_NOT_CHANGED they read "Branch 12 (junctions 3 to 7) was not changed to the values
// confirmed in its dialog". Several messages also state a result, such as that the model is as it
// was or that the rest was saved, so they are true only where the caller has brought that about.
const galvres::StringEntry kEntries[] = {
    {galv::IDS_UNDO_EMPTY, "Undo"},
    {galv::IDS_UNDO_FORMAT, "Undo %1"},
    {galv::IDS_REDO_EMPTY, "Redo"},
    {galv::IDS_REDO_FORMAT, "Redo %1"},
    {galv::IDS_STEP_NOT_DONE,
     "%1 was not done: the model is as it was, and the step stays on the Edit menu to be done "
     "once the model can be written."},
    {galv::IDS_STEP_WAITS_FOR_TYPING,
     "What was typed before it could not be stored, and waits in its window: the step comes after "
     "it."},
    {galv::IDS_STEP_RUNNING, "%1..."},
    {galv::IDS_DELETING_BRANCHES, "Deleting %1 branch(es)..."},
    {galv::IDS_BRANCH_NOT_CHANGED,
     "Branch %1 (%2) was not changed to %3: the model could not be written, and the branch is as "
     "it was. Its dialog shows the values again, to be confirmed once the model can be written, "
     "or cancelled."},
    {galv::IDS_BRANCH_ENDS, "junctions %1 to %2"},
    {galv::IDS_JUNCTION_NOT_CHANGED,
     "Junction %1 was not changed: the model could not be written, and the junction is as it "
     "was. Its dialog shows the values again, to be confirmed once the model can be written, or "
     "cancelled."},
    {galv::IDS_BRANCH_VALUES_CONFIRMED, "the values confirmed in its dialog"},
    {galv::IDS_COMMENTS_NOT_STORED,
     "The model's comments were not stored: the model could not be written. They are shown "
     "again, to be confirmed once it can be, or cancelled."},
    {galv::IDS_BRANCH_CODES_NOT_STORED,
     "The branch codes were not stored: the model could not be written. They are shown again, "
     "to be confirmed once it can be, or cancelled."},
    {galv::IDS_COMMENTS_NOT_READ,
     "The model's comments were not shown: they could not be read from the model."},
    {galv::IDS_UNDO_ADD_BRANCH, "Add Branch"},
    {galv::IDS_UNDO_DELETE_BRANCH, "Delete Branch"},
    {galv::IDS_UNDO_CHANGE_BRANCH, "Change Branch"},
    {galv::IDS_UNDO_INSERT_BRANCH, "Insert Branch"},
    {galv::IDS_UNDO_INSERT_BRANCHES, "Insert Branches"},
    {galv::IDS_UNDO_DELETE_BRANCHES, "Delete Branches"},
    {galv::IDS_UNDO_ADD_TEMPLATE, "Add Template"},
    {galv::IDS_UNDO_DELETE_TEMPLATE, "Delete Template"},
    {galv::IDS_UNDO_TEMPLATE_KFACTOR, "Change Template"},
    {galv::IDS_UNDO_DELETE_TEMPLATES, "Delete Templates"},
    {galv::IDS_UNDO_MODEL_INFO, "Change Model Information"},
    {galv::IDS_UNDO_ADD_FAN, "Add Fan"},
    {galv::IDS_UNDO_EDIT_FAN, "Change Fan"},
    {galv::IDS_UNDO_DELETE_FAN, "Delete Fan"},
    {galv::IDS_UNDO_ADD_FIXEDQ, "Add Fixed Quantity"},
    {galv::IDS_UNDO_EDIT_FIXEDQ, "Change Fixed Quantity"},
    {galv::IDS_UNDO_DELETE_FIXEDQ, "Delete Fixed Quantity"},
    {galv::IDS_UNDO_ADD_JUNCTION, "Add Junction"},
    {galv::IDS_UNDO_EDIT_JUNCTION, "Change Junction"},
    {galv::IDS_UNDO_DELETE_JUNCTION, "Delete Junction"},
    {galv::IDS_UNDO_COMMENTS, "Change Comments"},
    {galv::IDS_UNDO_CONTAMINANT, "Change Contaminant"},
    {galv::IDS_UNDO_ADD_LABEL, "Add Label"},
    {galv::IDS_UNDO_EDIT_LABEL, "Change Label"},
    {galv::IDS_UNDO_DELETE_LABEL, "Delete Label"},
    {galv::IDS_UNDO_ADD_FAN_CURVE, "Add Fan Curve"},
    {galv::IDS_UNDO_DELETE_FAN_CURVE, "Delete Fan Curve"},
    {galv::IDS_UNDO_EDIT_FAN_CURVE, "Change Fan Curve"},
    {galv::IDS_UNDO_SR_CONTAMINANT, "Fire Contaminant"},
    {galv::IDS_UNDO_CHANGE_BRANCH_JUNCTION, "Change Branch Junction"},
    {galv::IDS_WORKING_COPY_FAILED,
     "The temporary working copy of the model could not be created.\n\n%1"},
    {galv::IDS_SAVE_CHANGES_QUESTION, "Save the changes to %1?"},
    {galv::IDS_NOT_CLOSED_UNSTORED,
     "%1 was not closed: what was typed into its windows could not be stored, and stays there to "
     "be stored and saved once the model can be written. The rest of the model was saved."},
    {galv::IDS_SAVED_WITHOUT_UNSTORED,
     "What was typed into the windows of %1 was not saved: it could not be stored, and stays "
     "there to be stored and saved once the model can be written. The rest of the model was "
     "saved."},
    {galv::IDS_SAVE_FAILED, "The model could not be saved to %1.\n\n%2"},
    {galv::IDS_SAVE_FILE_LEFT, "The file was left as it was."},
    {galv::IDS_SAVE_FILE_NOT_MADE, "No file was made there."},
    {galv::IDS_SAVE_NOT_CLOSED,
     "%1 was not closed: it stays open with its changes, to be saved once they can be written."},
};
// The object has internal linkage, so no other source file can name it; the texts reach the rest
// of the program only through what the constructor does with the pointer and the count. A long
// message above is several literals that the compiler joins without adding anything, so each piece
// must keep its own space at the break: without the one after "done" in IDS_STEP_NOT_DONE the user
// would read "doneonce". The count is of rows, not of literals, so breaking a text differently
// does not change it.
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace
