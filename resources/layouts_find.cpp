// Layouts of the find and go-to dialogs and of the execution error list.
#include <initializer_list>
#include <string>
#include <utility>

#include "document/find_dialog_data.h"
#include "resources/menu_builder.h"

namespace galvres {
namespace {

// A dialog of labelled number fields (each label and control id) above OK and Cancel; extra
// goes between the fields and the buttons.
std::string NumberFieldsDialog(unsigned id, const char* title,
                               std::initializer_list<std::pair<const char*, unsigned>> fields,
                               const std::string& extra = std::string()) {
  // This text opens a sizer item and the grid inside it and leaves both open. The loop adds the
  // cells, and the closing tags follow after it, so nothing that belongs outside the grid may be
  // appended before then.
  std::string items = R"(
      <object class="sizeritem">
        <flag>wxALL|wxEXPAND</flag>
        <border>12</border>
        <object class="wxFlexGridSizer">
          <cols>2</cols>
          <vgap>6</vgap>
          <hgap>8</hgap>
          <growablecols>1</growablecols>)";
  // Each field adds two sizer items, the label and then the edit, which fill one line of the
  // two-column grid. The fields therefore appear in the order of the list.
  for (const auto& [label, control] : fields) {
    // An edit is named "c" plus its id. For 1004 this gives the edit "c1004" and the label
    // "label1004"; for 1005 it gives the edit "c1005" but the label "c1065", a name with a control
    // number that the dialog can look up.
    const std::string name = std::to_string(control);
    // The To junction's label has an id of its own (1065): it is disabled with its field.
    const std::string labelName = control == 1005 ? "c1065" : "label" + name;
    // The label goes into the XML unchanged, so a caller that wants an ampersand or an angle
    // bracket has to pass it escaped. In the size, the trailing d means dialog units and -1 leaves
    // the height to the control.
    items += R"(
          <object class="sizeritem">
            <flag>wxALIGN_CENTRE_VERTICAL</flag>
            <object class="wxStaticText" name=")" + labelName + R"("><label>)" + label +
             R"(</label></object>
          </object>
          <object class="sizeritem">
            <flag>wxEXPAND</flag>
            <object class="wxTextCtrl" name="c)" + name + R"("><size>90,-1d</size></object>
          </object>)";
  }
  // Closes the grid and its sizer item. The extra text comes after them as a sibling, so it has to
  // consist of complete sizer items; an empty one adds nothing.
  items += R"(
        </object>
      </object>)" + extra;
  return DialogLayout(id, title, items);
}

// Kept for the life of the module: the table holds pointers to the texts.
const std::string kFindBranchText = NumberFieldsDialog(
    galv::IDD_FIND_BRANCH, "Find Branch", {{"From junction:", 1004}, {"To junction:", 1005}},
    R"(
      <object class="sizeritem">
        <flag>wxLEFT|wxRIGHT|wxBOTTOM|wxEXPAND</flag>
        <border>12</border>
        <object class="wxStaticBoxSizer">
          <label>Find</label>
          <orient>wxVERTICAL</orient>
          <object class="sizeritem">
            <flag>wxALL</flag>
            <border>4</border>
            <object class="wxRadioButton" name="c219">
              <label>The branch from the From junction to the To junction</label>
              <style>wxRB_GROUP</style>
              <value>1</value>
            </object>
          </object>
          <object class="sizeritem">
            <flag>wxALL</flag>
            <border>4</border>
            <object class="wxRadioButton" name="c220">
              <label>The next branch at the From junction</label>
            </object>
          </object>
        </object>
      </object>)");
// With a single field and no extra text the dialog is one line above the buttons.
const std::string kGoToBranchText =
    NumberFieldsDialog(galv::IDD_GOTO_BRANCH, "Go to Branch", {{"Branch number:", 1001}});
const std::string kFindJunctionText =
    NumberFieldsDialog(galv::IDD_FIND_JUNCTION, "Find Junction", {{"Junction number:", 1194}});
// Offers the branch number as well as the two junctions. Field 1005 appears here too, so its label
// gets the name "c1065" just as in the other branch dialog. Both dialogs have the same title and
// differ by their id.
const std::string kFindInSchematicText = NumberFieldsDialog(
    galv::IDD_FIND_BRANCH_IN_SCHEMATIC, "Find Branch",
    {{"Branch number:", 1454}, {"From junction:", 1004}, {"To junction:", 1005}});

// These entries must stay below the strings they point into. Objects at namespace scope in one
// source file are initialized in the order of their definitions, so an entry moved above its
// string would call c_str() on a string that is not yet constructed. The strings are const, so the
// pointers stay valid until the module ends.
const LayoutEntry kFindBranch(galv::IDD_FIND_BRANCH, kFindBranchText.c_str());
const LayoutEntry kGoToBranch(galv::IDD_GOTO_BRANCH, kGoToBranchText.c_str());
const LayoutEntry kFindJunction(galv::IDD_FIND_JUNCTION, kFindJunctionText.c_str());
const LayoutEntry kFindInSchematic(galv::IDD_FIND_BRANCH_IN_SCHEMATIC,
                                   kFindInSchematicText.c_str());

// The execution error list (modeless): how many errors, their texts, and the button that shows
// the branch of the selected one.
const LayoutEntry kErrorList(138, R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="138">
    <title>Execution Errors</title>
    <style>wxDEFAULT_DIALOG_STYLE|wxRESIZE_BORDER</style>
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <flag>wxLEFT|wxRIGHT|wxTOP</flag>
        <border>12</border>
        <object class="wxBoxSizer">
          <orient>wxHORIZONTAL</orient>
          <object class="sizeritem">
            <flag>wxRIGHT|wxALIGN_CENTRE_VERTICAL</flag>
            <border>6</border>
            <object class="wxStaticText"><label>Errors:</label></object>
          </object>
          <object class="sizeritem">
            <flag>wxALIGN_CENTRE_VERTICAL</flag>
            <object class="wxStaticText" name="c1058"><label>0</label></object>
          </object>
        </object>
      </object>
      <object class="sizeritem">
        <option>1</option>
        <flag>wxALL|wxEXPAND</flag>
        <border>12</border>
        <object class="wxListBox" name="c1059">
          <size>640,200</size>
          <style>wxLB_SINGLE|wxLB_HSCROLL</style>
        </object>
      </object>
      <object class="sizeritem">
        <flag>wxLEFT|wxRIGHT|wxBOTTOM|wxALIGN_RIGHT</flag>
        <border>12</border>
        <object class="wxBoxSizer">
          <orient>wxHORIZONTAL</orient>
          <object class="sizeritem">
            <flag>wxRIGHT</flag>
            <border>8</border>
            <object class="wxButton" name="c1584"><label>&amp;Select Branch</label></object>
          </object>
          <object class="sizeritem">
            <object class="wxButton" name="wxID_CANCEL"><label>Close</label></object>
          </object>
        </object>
      </object>
    </object>
  </object>
</resource>
)");

}  // namespace
}  // namespace galvres
