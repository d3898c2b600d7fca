// Texts of the branch table: its choice lists and the marks of the FQi column.
#include "resources/string_table.h"

namespace {
const galvres::StringEntry kEntries[] = {
    {703, "None"},
    {711, "From end open"},
    {712, "To end open"},
    {730, "Door"},
    {731, "Regulator"},
    {732, "Stopping"},
    {733, "Overcast"},
    {734, "Seal"},
    {735, "Curtain"},
    {740, "Resistance"},
    {741, "Pressure and quantity"},
    {742, "K factor"},
    {743, "R per length"},
    {750, "F"},
    {751, "Q"},
    {752, "Qi"},
    {758, "Rectangular"},
    {759, "Circular"},
    {760, "Arched"},
};
const galvres::StringTable kTable(kEntries, sizeof kEntries / sizeof kEntries[0]);
}  // namespace
