// Layouts of the fan-curve dialogs: the curve editor, the curve selection of the exchange with
// fan-curve files, and the dialogs that place a fan on a branch and edit its data. Controls that
// the layouts cannot make (the tab strip, the point grid, the graph) are placeholders that the
// dialogs replace.
#include <string>

#include "fancurves/fan_curve_dialog_ids.h"
#include "resources/layout_pieces.h"
#include "resources/menu_builder.h"

namespace galvres {
namespace {

using namespace galv;
using namespace xrc;

// A placeholder panel of that size for a control made by the dialog.
std::string Placeholder(const char* name, int width, int height) {
  return std::string("<object class=\"wxPanel\" name=\"") + name + "\"><size>" +
         std::to_string(width) + "," + std::to_string(height) + "</size></object>";
}

// The curve editor.
const std::string kFanCurveText = Dialog(
    IDD_FAN_CURVE, "Fan Curve",
    Item(FlexGrid(4,
                  Label("Fan name") + Edit("c1006") + Label("Setting") + Edit("c1007") +
                      Label("Comments") + Edit("c1002") + "<object class=\"spacer\"/>" +
                      "<object class=\"spacer\"/>",
                  "1,3"),
         "wxLEFT|wxRIGHT|wxTOP|wxEXPAND", 10) +
        Item(HorizontalBox(
                 Item(FanLawEdits("")) + "<object class=\"spacer\"><size>24,0</size></object>" +
                 Item(FlexGrid(2, Label("Fans in parallel", "c1214") + Edit("c1034", 50) +
                                      Label("Fans in series", "c1215") + Edit("c1035", 50))) +
                 Item("<object class=\"wxStaticText\" name=\"c1211\"><label>on the branch</label>"
                      "</object>",
                      "wxLEFT|wxALIGN_CENTER_VERTICAL", 8)),
             "wxLEFT|wxRIGHT|wxTOP|wxEXPAND", 10) +
        Item(Placeholder("c1928", -1, 30), "wxLEFT|wxRIGHT|wxTOP|wxEXPAND", 10) +
        Item(Placeholder("c1033", 600, 340), "wxLEFT|wxRIGHT|wxEXPAND", 10, 1) +
        Item("<object class=\"wxStaticText\" name=\"c1213\"><label>Points in order of quantity; "
             "a row without a quantity is no point. The input power follows from the quantity, "
             "pressure and efficiency.</label></object>",
             "wxLEFT|wxRIGHT|wxTOP|wxEXPAND", 10) +
        Item(Placeholder("c1585", 340, 380), "wxLEFT|wxRIGHT|wxALIGN_CENTER_HORIZONTAL", 10, 1) +
        Item(HorizontalBox(Item(Button("c1064", "Load from File...")) +
                           Item(Button("c1065", "Save to File..."), "wxLEFT", 6) +
                           Item(Button("c1010", "Remove Curve"), "wxLEFT", 6) +
                           "<object class=\"spacer\"><option>1</option></object>" +
                           Item(Button("wxID_OK", "OK")) +
                           Item(Button("wxID_CANCEL", "Cancel"), "wxLEFT", 6)),
             "wxALL|wxEXPAND", 10),
    true);
const LayoutEntry kFanCurve(IDD_FAN_CURVE, kFanCurveText.c_str());

// The curves of a fan-curve file to load from or save into; the choice between adding and
// replacing shows only when saving.
const std::string kSelectFanCurveText = Dialog(
    IDD_SELECT_FAN_CURVE, "Load a Curve from the Fan Curve File",
    Item("<object class=\"wxDataViewListCtrl\" name=\"c1216\">"
         "<style>wxDV_SINGLE|wxDV_ROW_LINES</style><size>460,180</size></object>",
         "wxALL|wxEXPAND", 10, 1) +
        Item(FanLawEdits("c1569"), "wxLEFT|wxRIGHT|wxEXPAND", 10) +
        Item(HorizontalBox(
                 Item("<object class=\"wxStaticText\" name=\"c1219\"><label>Save the curve"
                      "</label><hidden>1</hidden></object>",
                      "wxALIGN_CENTER_VERTICAL") +
                 Item("<object class=\"wxRadioButton\" name=\"c1217\"><label>as a new curve"
                      "</label><style>wxRB_GROUP</style><hidden>1</hidden></object>",
                      "wxLEFT|wxALIGN_CENTER_VERTICAL", 8) +
                 Item("<object class=\"wxRadioButton\" name=\"c1218\"><label>in place of the "
                      "selected curve</label><hidden>1</hidden></object>",
                      "wxLEFT|wxALIGN_CENTER_VERTICAL", 8)),
             "wxLEFT|wxRIGHT|wxTOP|wxEXPAND", 10) +
        OkCancel(),
    true);
const LayoutEntry kSelectFanCurve(IDD_SELECT_FAN_CURVE, kSelectFanCurveText.c_str());

// What a branch without a fan or fixed quantity gets.
const std::string kFanOrFixedQuantityText = Dialog(
    IDD_FAN_OR_FIXED_QUANTITY, "Add to the Branch",
    Item("<object class=\"wxStaticText\"><label>The branch has no fan and no fixed quantity. "
         "Add:</label></object>",
         "wxLEFT|wxRIGHT|wxTOP", 10) +
        Item("<object class=\"wxListBox\" name=\"c1066\"><style>wxLB_SINGLE</style>"
             "<size>260,80</size></object>",
             "wxALL|wxEXPAND", 10) +
        OkCancel(),
    false);
const LayoutEntry kFanOrFixedQuantity(IDD_FAN_OR_FIXED_QUANTITY, kFanOrFixedQuantityText.c_str());

// A branch by its From and To junctions.
const std::string kAddFanText = Dialog(
    IDD_ADD_FAN, "Add Fan",
    Item(FlexGrid(2, Label("From junction") + Edit("c1004", 80) + Label("To junction") +
                         Edit("c1005", 80)),
         "wxALL", 10) +
        Item("<object class=\"wxCheckBox\" name=\"c1142\"><label>Also the other direction"
             "</label><hidden>1</hidden></object>",
             "wxLEFT|wxRIGHT", 10) +
        OkCancel(),
    false);
const LayoutEntry kAddFan(IDD_ADD_FAN, kAddFanText.c_str());

// A fan's data. The last rows are fields the dialog hides (they take part in the exchange).
const std::string kFanDataText = Dialog(
    IDD_FAN_DATA, "Fan Data",
    Item(FlexGrid(
             3,
             Label("From junction") + Edit("c1004", 80) + "<object class=\"spacer\"/>" +
                 Label("To junction") + Edit("c1005", 80) + "<object class=\"spacer\"/>" +
                 Label("Description") + Edit("c1013", 240) + "<object class=\"spacer\"/>" +
                 Label("Fan curve") + Edit("c1014", -1, "wxTE_READONLY") +
                 Item(Button("c1015", "Fan Curve...")) + Label("The fan is") +
                 Item(HorizontalBox(
                     Item("<object class=\"wxRadioButton\" name=\"c1571\"><label>running</label>"
                          "<style>wxRB_GROUP</style></object>") +
                     Item("<object class=\"wxRadioButton\" name=\"c1572\"><label>switched off"
                          "</label></object>",
                          "wxLEFT", 10))) +
                 "<object class=\"spacer\"/>" + Label("Operating point") +
                 Edit("c1018", -1, "wxTE_READONLY") + "<object class=\"spacer\"/>" +
                 Label("Fire run: pressure") + Edit("c1016", -1, "wxTE_READONLY") +
                 Label("kPa", "c1063") + Label("Fire run: airflow") +
                 Edit("c1017", -1, "wxTE_READONLY") + Label("m³/s", "c1024") +
                 Label("Fans in parallel", "c1430") + Edit("c1034") +
                 Label("Fans in series", "c1431") + Edit("c1035") + Label("Fan pressure", "c1432") +
                 Edit("c1012") + Label("kPa", "c1025") + Label("Air power", "c1433") +
                 Edit("c1019") + Label("kW", "c1028") + Label("Input power", "c1457") +
                 Edit("c1458") + Label("kW", "c1459") + Label("Operating cost", "c1434") +
                 Edit("c1020") + Label("per year", "c1435"),
             "1"),
         "wxALL|wxEXPAND", 10) +
        Item(HorizontalBox(Item(Button("c1010", "Delete Fan")) +
                           "<object class=\"spacer\"><option>1</option></object>" +
                           Item(Button("wxID_OK", "OK")) +
                           Item(Button("wxID_CANCEL", "Cancel"), "wxLEFT", 6)),
             "wxLEFT|wxRIGHT|wxBOTTOM|wxEXPAND", 10),
    false);
const LayoutEntry kFanData(IDD_FAN_DATA, kFanDataText.c_str());

}  // namespace
}  // namespace galvres
