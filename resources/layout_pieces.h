#pragma once
// Pieces of dialog layouts (XRC) for layouts written as code: a dialog around its content,
// sizer items, labels, edits, buttons and the OK/Cancel row. Controls are named "c<id>" by their
// control ids.
#include <string>

namespace galvres::xrc {

// The document of a dialog with that id and title: a vertical box sizer holding the items.
std::string Dialog(unsigned id, const char* title, const std::string& items, bool resizable);
// A sizer item around an object; flag and border as XRC writes them ("" for none).
std::string Item(const std::string& object, const char* flag = "", int border = 0,
                 int option = 0);
// A static text, its item centred vertically; name "" for a text no code touches.
std::string Label(const char* text, const char* name = "");
// An edit (its item) of that width (-1: the sizer's), with a style or none.
std::string Edit(const char* name, int width = -1, const char* style = "");
std::string Button(const char* name, const char* label);
// A flexible grid of cols columns (growable: the columns that take extra width, "" none).
std::string FlexGrid(int cols, const std::string& items, const char* growable = "");
std::string HorizontalBox(const std::string& items);
// The dialog's OK and Cancel buttons, right-aligned below everything.
std::string OkCancel();

// The densities and frequencies of the fan-curve dialogs: original and actual air density
// (1565, 1567) and frequency (1566, 1568) under the density caption 1269; the frequency's caption
// is named frequencyCaption.
std::string FanLawEdits(const char* frequencyCaption);

}  // namespace galvres::xrc
