#pragma once
// How the drawing views read their settings, items of the model's [MiscData]: an item is read
// with the view's current value as its default and added to the model with it when missing
// (which leaves the model unmodified); a colour index is kept as text and never added.
//
// Cases: tests/schematic/schematic_settings_test.cpp, tests/view3d/view3d_view_test.cpp.
#include <cstdint>
#include <string>

namespace galv {

class ModelDocument;

void ReadIntItem(ModelDocument& doc, const char* name, int& value);
void ReadLongItem(ModelDocument& doc, const char* name, std::int32_t& value);
// An int item kept in a byte: its low byte.
void ReadByteItem(ModelDocument& doc, const char* name, std::uint8_t& value);
// The low byte of the item's number, read into `text`: the colour codes are read in turn through
// one text that starts empty, so a missing item gives 0 when it comes first and repeats the
// number read before it otherwise.
std::uint8_t ReadColorCodeItem(ModelDocument& doc, const char* name, std::string& text);

}  // namespace galv
