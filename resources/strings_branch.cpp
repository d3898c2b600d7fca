// Texts of the branch table: its choice lists and the marks of the FQi column.
#include "modeldb/branch_strings.h"
#include "resources/string_table.h"

namespace {
// Each row pairs a text id with its text. "Q" is also the start of "Qi", so a comparison of these
// marks has to take the whole text, not its first letter.
const galvres::StringEntry kEntries[] = {
    {galv::IDS_SURFACE_NONE, "None"},
    {galv::IDS_SURFACE_FROM_END, "From end open"},
    {galv::IDS_SURFACE_TO_END, "To end open"},
    {galv::IDS_SYMBOL_DOOR, "Door"},
    {galv::IDS_SYMBOL_REGULATOR, "Regulator"},
    {galv::IDS_SYMBOL_STOPPING, "Stopping"},
    {galv::IDS_SYMBOL_OVERCAST, "Overcast"},
    {galv::IDS_SYMBOL_SEAL, "Seal"},
    {galv::IDS_SYMBOL_CURTAIN, "Curtain"},
    {galv::IDS_TYPE_RESISTANCE, "Resistance"},
    {galv::IDS_TYPE_PRESSURE_QUANTITY, "Pressure and quantity"},
    {galv::IDS_TYPE_KFACTOR, "K factor"},
    {galv::IDS_TYPE_R_PER_L, "R per length"},
    {galv::IDS_FLAG_FAN, "F"},
    {galv::IDS_FLAG_FIXED_QUANTITY, "Q"},
    {galv::IDS_FLAG_FIXED_QUANTITY_IR, "Qi"},
    {galv::IDS_PROFILE_RECTANGULAR, "Rectangular"},
    {galv::IDS_PROFILE_CIRCULAR, "Circular"},
    {galv::IDS_PROFILE_ARCHED, "Arched"},
};
// Dividing the array's size by that of one row gives the count, here 19, so a row added above
// needs no second change.
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace
