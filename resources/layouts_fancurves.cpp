// Layouts of the fan-curve dialogs: the curve editor, the curve selection of the exchange with
// fan-curve files, and the dialogs that place a fan on a branch and edit its data. Controls that
// the layouts cannot make (the tab strip, the point grid, the graph) are panels that the dialogs
// fill.
#include <string>

#include "fantables/fan_curve_dialog_ids.h"
#include "resources/layout_builder.h"

namespace galvres {
namespace {

using namespace galv;
using namespace xrc;

// Items of the edit grids: a caption centred on its row, an edit as wide as its column (width
// -1) or of its own width.
std::string Caption(unsigned id, const std::string& text) {
  return Item(Label(id, text), kCentred, 0);
}
std::string Caption(const std::string& text) { return Caption(0, text); }
std::string Edit(unsigned id, int width = -1, const char* style = "") {
  return Item(Text(id, width, style), width > 0 ? kNone : "wxEXPAND", 0);
}
std::string ReadOnly(unsigned id) { return Edit(id, -1, "wxTE_READONLY"); }
std::string Empty() { return Spacer(0, 0); }

// The densities and frequencies every fan-curve dialog shows: original and actual air density
// (1565, 1567) and frequency (1566, 1568) under the density caption 1269; the frequency's caption
// has the id frequencyCaption (0: none).
std::string FanLawEdits(unsigned frequencyCaption) {
  return GappedColumns(
      5, {Caption(1269, "Air Density (kg/m³)"), Caption("original"), Edit(1565, 70),
          Caption("actual"), Edit(1567, 70), Caption(frequencyCaption, "Frequency (Hz)"),
          Caption("original"), Edit(1566, 70), Caption("actual"), Edit(1568, 70)});
}

// A row of buttons of the dialog's own at the left and OK and Cancel at the right.
std::string ButtonRow(const Parts& own) {
  Parts row;
  for (std::size_t i = 0; i < own.size(); ++i)
    row.push_back(Item(own[i], i == 0 ? kNone : "wxLEFT", 6));
  return OkCancelRow(row);
}

// The curve editor.
const ComposedLayout kFanCurve(
    IDD_FAN_CURVE,
    Dialog(
        IDD_FAN_CURVE, "Fan Curve",
        VBox({Item(GappedColumns(4,
                                 {Caption("Fan name"), Edit(1006), Caption("Setting"), Edit(1007),
                                  Caption("Comments"), Edit(1002), Empty(), Empty()},
                                 "1,3"),
                   "wxLEFT|wxRIGHT|wxTOP|wxEXPAND", 10),
              Item(HBox({Item(FanLawEdits(0), kNone, 0), Spacer(24, 0),
                         Item(GappedColumns(2, {Caption(1214, "Fans in parallel"), Edit(1034, 50),
                                                Caption(1215, "Fans in series"), Edit(1035, 50)}),
                              kNone, 0),
                         Item(Label(1211, "on the branch"), kLeftGap, 8)}),
                   "wxLEFT|wxRIGHT|wxTOP|wxEXPAND", 10),
              Item(Canvas(1928, -1, 30), "wxLEFT|wxRIGHT|wxTOP|wxEXPAND", 10),
              Item(Canvas(1033, 600, 340), "wxLEFT|wxRIGHT|wxEXPAND", 10, 1),
              Item(Label(1213, ""), "wxLEFT|wxRIGHT|wxTOP|wxEXPAND", 10),
              Item(Canvas(1585, 340, 380), "wxLEFT|wxRIGHT|wxALIGN_CENTER_HORIZONTAL", 10, 1),
              Item(ButtonRow({Button(1064, "Load from File..."), Button(1065, "Save to File..."),
                              Button(1010, "Remove Curve")}),
                   "wxALL|wxEXPAND", 10)}),
        true));

// The curves of a fan-curve file to load from or save into; the choice between adding and
// replacing shows only when saving.
const ComposedLayout kSelectFanCurve(
    IDD_SELECT_FAN_CURVE,
    Dialog(IDD_SELECT_FAN_CURVE, "Load a Curve from the Fan Curve File",
           VBox({Item(DataViewList(1216, 460, 180), kGrow, 10, 1),
                 Item(FanLawEdits(1569), "wxLEFT|wxRIGHT|wxEXPAND", 10),
                 Item(HBox({Item(Hidden(Label(1219, "Save the curve")), kCentred, 0),
                            Item(Hidden(Radio(1217, "as a new curve", true)), kLeftGap, 8),
                            Item(Hidden(Radio(1218, "in place of the selected curve", false)),
                                 kLeftGap, 8)}),
                      "wxLEFT|wxRIGHT|wxTOP|wxEXPAND", 10),
                 Item(OkCancel(), kRight, 10)}),
           true));

// What a branch without a fan or fixed quantity gets.
const ComposedLayout kFanOrFixedQuantity(
    IDD_FAN_OR_FIXED_QUANTITY,
    Dialog(IDD_FAN_OR_FIXED_QUANTITY, "Add to the Branch",
           VBox({Item(Label(0, "The branch has no fan and no fixed quantity. Add:"),
                      "wxLEFT|wxRIGHT|wxTOP", 10),
                 Item(ListBox(1066, 260, 80), kGrow, 10), Item(OkCancel(), kRight, 10)})));

// A branch by its From and To junctions.
const ComposedLayout kAddFan(
    IDD_ADD_FAN,
    Dialog(IDD_ADD_FAN, "Add Fan",
           VBox({Item(GappedColumns(2, {Caption("From junction"), Edit(1004, 80),
                                        Caption("To junction"), Edit(1005, 80)}),
                      kAll, 10),
                 Item(Hidden(Check(1142, "Also the other direction")), "wxLEFT|wxRIGHT", 10),
                 Item(OkCancel(), kRight, 10)})));

// A fan's data. The last rows are fields the dialog hides (they take part in the exchange).
const ComposedLayout kFanData(
    IDD_FAN_DATA,
    Dialog(IDD_FAN_DATA, "Fan Data",
           VBox({Item(GappedColumns(
                          3,
                          {Caption("From junction"),
                           Edit(1004, 80),
                           Empty(),
                           Caption("To junction"),
                           Edit(1005, 80),
                           Empty(),
                           Caption("Description"),
                           Edit(1013, 240),
                           Empty(),
                           Caption("Fan curve"),
                           ReadOnly(1014),
                           Item(Button(1015, "Fan Curve..."), kNone, 0),
                           Caption("The fan is"),
                           Item(HBox({Item(Radio(1571, "running", true), kNone, 0),
                                      Item(Radio(1572, "switched off", false), "wxLEFT", 10)}),
                                kNone, 0),
                           Empty(),
                           Caption("Operating point"),
                           ReadOnly(1018),
                           Empty(),
                           Caption("Fire run: pressure"),
                           ReadOnly(1016),
                           Caption(1063, "kPa"),
                           Caption("Fire run: airflow"),
                           ReadOnly(1017),
                           Caption(1024, "m³/s"),
                           Caption(1430, "Fans in parallel"),
                           Edit(1034),
                           Empty(),
                           Caption(1431, "Fans in series"),
                           Edit(1035),
                           Empty(),
                           Caption(1432, "Fan pressure"),
                           Edit(1012),
                           Caption(1025, "kPa"),
                           Caption(1433, "Air power"),
                           Edit(1019),
                           Caption(1028, "kW"),
                           Caption(1457, "Input power"),
                           Edit(1458),
                           Caption(1459, "kW"),
                           Caption(1434, "Operating cost"),
                           Edit(1020),
                           Caption(1435, "per year")},
                          "1"),
                      kGrow, 10),
                 Item(ButtonRow({Button(1010, "Delete Fan")}), "wxLEFT|wxRIGHT|wxBOTTOM|wxEXPAND",
                      10)})));

}  // namespace
}  // namespace galvres
