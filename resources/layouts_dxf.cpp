// Layouts of the DXF dialogs: the layer, branch type and units of a drawing imported, the frame
// the drawing was fitted into, and what the schematic's export writes beside the network.
#include <string>

#include "importers/dxf_import_dialog_data.h"
#include "schematic/dxf_select_dialog_data.h"
#include "resources/layout_builder.h"

namespace galvres {
namespace {

using namespace galv;
using namespace xrc;

// Caption and Field return finished sizer items, so their results go straight into a grid's list
// and must not be wrapped in Item again. The id 0 marks a label that the dialog code does not
// address.
std::string Caption(const std::string& text) { return Item(Label(0, text), kCentred, 0); }
std::string Field(const std::string& control) { return Item(control, "wxEXPAND", 0); }

// The OK button of a dialog that only shows.
std::string OkOnly() {
  // Written as raw XRC. The name wxID_OK is the stock id that wxDialog itself handles by closing,
  // and the default flag lets Enter press the button.
  return "<object class=\"wxButton\" name=\"wxID_OK\"><label>OK</label><default>1</default>"
         "</object>";
}

// The grid has two columns, so captions and fields must stay in pairs. The ids come from the
// dialog's data class, which keeps the layout and the exchange on the same numbers. The choices
// are created without entries.
const ComposedLayout kLoadDxf(
    IDD_LOAD_DXF,
    Dialog(IDD_LOAD_DXF, "Import DXF Drawing",
           VBox({Item(Label(0,
                            "The lines of one layer become branches and junctions, its texts "
                            "labels."),
                      "wxLEFT|wxRIGHT|wxTOP", 10),
                 Item(GappedColumns(2,
                                    {Caption("Layer"),
                                     Field(Choice(LoadDxfDialogData::kLayerCombo, 240)),
                                     Caption("Branch type"),
                                     Field(Choice(LoadDxfDialogData::kBranchTypeCombo, 240)),
                                     Caption("Drawing units"),
                                     Field(Choice(LoadDxfDialogData::kDrawingUnitsCombo, 120))},
                                    "1"),
                      kGrow, 10),
                 Item(OkCancel(), kRight, 10)})));

// The division comes before the subtraction: with a scaling factor of 10 and a slide of 20, the
// drawing coordinate 500 becomes 500 / 10 - 20 = 30 in the model. The four values are read-only
// and the slides stand in the order X, Y, Z, so OK is the only button.
const ComposedLayout kDxfLoadInformation(
    IDD_DXF_LOAD_INFORMATION,
    Dialog(
        IDD_DXF_LOAD_INFORMATION, "DXF Drawing Frame",
        VBox({Item(Label(0, "Model coordinate = drawing coordinate / scaling factor - slide"),
                   "wxLEFT|wxRIGHT|wxTOP", 10),
              Item(GappedColumns(2,
                                 {Caption("Scaling factor"),
                                  Field(ReadOnlyText(DxfLoadInformationData::kFactorEdit, 160)),
                                  Caption("Slide X"),
                                  Field(ReadOnlyText(DxfLoadInformationData::kSlideEdits[0], 160)),
                                  Caption("Slide Y"),
                                  Field(ReadOnlyText(DxfLoadInformationData::kSlideEdits[1], 160)),
                                  Caption("Slide Z"),
                                  Field(ReadOnlyText(DxfLoadInformationData::kSlideEdits[2], 160))},
                                 "1"),
                   kGrow, 10),
              Item(OkOnly(), kRight, 10)})));

// The parameter choice is in a grid although it is the only line, which gives it the same look as
// the import dialog. The junction check stands below the grid, as it needs no caption.
const ComposedLayout kDxfSelect(
    IDD_DXF_SELECT,
    Dialog(IDD_DXF_SELECT, "Export DXF Drawing",
           VBox({Item(GappedColumns(2,
                                    {Caption("Value beside each branch"),
                                     Field(Choice(DxfSelectDialogData::kParameterCombo, 220))},
                                    "1"),
                      kGrow, 10),
                 Item(Check(DxfSelectDialogData::kJunctionNumbersCheck, "Junction numbers"),
                      "wxLEFT|wxRIGHT", 10),
                 Item(OkCancel(), kRight, 10)})));

}  // namespace
}  // namespace galvres
