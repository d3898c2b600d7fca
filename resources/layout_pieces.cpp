/*
 * Builds dialog layouts as XRC text, with captions, titles and names inserted exactly as given, so
 * callers must pass text already written for XML. Label, Edit and OkCancel return finished sizer
 * items that can be joined directly, while Button, FlexGrid and HorizontalBox return bare objects
 * that need Item before they go into a sizer. Dialog closes the composition by placing the joined
 * items in its own vertical box.
 */
#include "resources/layout_pieces.h"

namespace galvres::xrc {

namespace {
// Takes the whole name, "c" included; an empty one gives no attribute, but the pointer must not be
// null.
std::string NameAttribute(const char* name) {
  return *name ? std::string(" name=\"") + name + "\"" : std::string();
}
}  // namespace

std::string Dialog(unsigned id, const char* title, const std::string& items, bool resizable) {
  // The XML declaration has to be the very first text of the document, so nothing may come between
  // the opening of the raw string and it.
  return std::string(R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
<object class="wxDialog" name=")") +
         std::to_string(id) + "\"><title>" + title + "</title><style>wxDEFAULT_DIALOG_STYLE" +
         (resizable ? "|wxRESIZE_BORDER" : "") +
         "</style><object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>" + items +
         "</object></object></resource>";
}

std::string Item(const std::string& object, const char* flag, int border, int option) {
  std::string item = "<object class=\"sizeritem\">";
  if (option) item += "<option>" + std::to_string(option) + "</option>";
  if (*flag) item += std::string("<flag>") + flag + "</flag>";
  if (border) item += "<border>" + std::to_string(border) + "</border>";
  return item + object + "</object>";
}

std::string Label(const char* text, const char* name) {
  return Item("<object class=\"wxStaticText\"" + NameAttribute(name) + "><label>" + text +
                  "</label></object>",
              "wxALIGN_CENTER_VERTICAL");
}

// A width of 70 gives the size "70,-1" and no flag; without a positive width the size is left out
// and the item expands to the room its sizer offers.
std::string Edit(const char* name, int width, const char* style) {
  std::string edit = "<object class=\"wxTextCtrl\"" + NameAttribute(name) + ">";
  if (width > 0) edit += "<size>" + std::to_string(width) + ",-1</size>";
  if (*style) edit += std::string("<style>") + style + "</style>";
  return Item(edit + "</object>", width > 0 ? "" : "wxEXPAND");
}

std::string Button(const char* name, const char* label) {
  // OK is the default button of every dialog that has one.
  const bool ok = std::string(name) == "wxID_OK";
  return "<object class=\"wxButton\"" + NameAttribute(name) + "><label>" + label + "</label>" +
         (ok ? "<default>1</default>" : "") + "</object>";
}

// The items fill the grid row by row; growable lists column indexes from 0, separated by commas.
std::string FlexGrid(int cols, const std::string& items, const char* growable) {
  std::string grid = "<object class=\"wxFlexGridSizer\"><cols>" + std::to_string(cols) +
                     "</cols><hgap>6</hgap><vgap>4</vgap>";
  if (*growable) grid += std::string("<growablecols>") + growable + "</growablecols>";
  return grid + items + "</object>";
}

std::string HorizontalBox(const std::string& items) {
  return "<object class=\"wxBoxSizer\"><orient>wxHORIZONTAL</orient>" + items + "</object>";
}

// Going through Button is what marks OK as the default.
std::string OkCancel() {
  return Item("<object class=\"wxStdDialogButtonSizer\"><object class=\"button\">" +
                  Button("wxID_OK", "OK") + "</object><object class=\"button\">" +
                  Button("wxID_CANCEL", "Cancel") + "</object></object>",
              "wxALL|wxALIGN_RIGHT", 10);
}

// Ten pieces fill two rows of five: caption, "original", its edit, "actual", its edit. Adding or
// dropping one piece shifts all the cells after it.
std::string FanLawEdits(const char* frequencyCaption) {
  return FlexGrid(5, Label("Air Density (kg/m³)", "c1269") + Label("original") +
                         Edit("c1565", 70) + Label("actual") + Edit("c1567", 70) +
                         Label("Frequency (Hz)", frequencyCaption) + Label("original") +
                         Edit("c1566", 70) + Label("actual") + Edit("c1568", 70));
}

}  // namespace galvres::xrc
