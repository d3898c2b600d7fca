#pragma once
// The rules of the forms of the DXF import's two dialogs (their data: dxf_import_dialog_data.h):
// the items of the layer dialog's combo boxes, its refusal of OK without a layer ("You must pick
// a layer name.", the dialog stays open), and the texts the information dialog shows.
// Cases: tests/importers/dxf_import_test.cpp, tests/ui/dxf_import_window_test.cpp.
#include <optional>
#include <string>
#include <vector>

#include "importers/dxf_import_dialog_data.h"

namespace galv {

// The items of combo boxes 1168 and 1046.
std::vector<std::string> DxfBranchTypeTexts();
std::vector<std::string> DxfUnitTexts();

// The refusal of OK: the message when no layer is chosen, nullopt when the entries may go.
std::optional<std::string> CheckLoadDxfEntries(const LoadDxfDialogData& data);

// The texts the information dialog shows: the factor as a whole number, the slides as the model
// stores them.
std::string DxfFactorText(const DxfLoadInformationData& data);
std::string DxfSlideText(const DxfLoadInformationData& data, int axis);

}  // namespace galv
