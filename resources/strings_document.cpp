// Texts of the model document: undo and redo menu texts, the names of the actions that change
// batches and undo actions carry, and the document's own messages.
#include "resources/string_table.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {9997, "Undo"},
    {9998, "Undo %1"},
    {9999, "Redo"},
    {10000, "Redo %1"},
    {10001, "Add Branch"},
    {10002, "Delete Branch"},
    {10003, "Change Branch"},
    {10004, "Insert Branch"},
    {10005, "Insert Branches"},
    {10006, "Delete Branches"},
    {10007, "Add Template"},
    {10008, "Delete Template"},
    {10009, "Change Template"},
    {10012, "Delete Templates"},
    {10019, "Change Model Information"},
    {10020, "Add Fan"},
    {10021, "Change Fan"},
    {10022, "Delete Fan"},
    {10023, "Add Fixed Quantity"},
    {10024, "Change Fixed Quantity"},
    {10025, "Delete Fixed Quantity"},
    {10026, "Add Junction"},
    {10027, "Change Junction"},
    {10028, "Delete Junction"},
    {10029, "Change Comments"},
    {10030, "Change Contaminant"},
    {10031, "Add Label"},
    {10032, "Change Label"},
    {10033, "Delete Label"},
    {10034, "Add Fan Curve"},
    {10035, "Delete Fan Curve"},
    {10036, "Change Fan Curve"},
    {10037, "Delete Fire Contaminant"},
    {10038, "Change Branch Junction"},
    {10050, "The temporary working copy of the model could not be created.\n\n%1"},
    {10051, "Save the changes to %1?"},
    {10052, "The model could not be saved to %1.\n\n%2\n\nThe file was left as it was."},
};
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace
