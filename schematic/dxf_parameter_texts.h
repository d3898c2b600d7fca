#pragma once
// The values the schematic's DXF export can write beside each branch, as the parameter dialog
// (dxf_select_dialog_data.h) lists them. Cases: tests/ui/schematic_dxf_window_test.cpp.
#include <string>
#include <vector>

namespace galv {

// The items of combo box 1455, in the order of DxfExportOptions::parameterIndex.
const std::vector<std::string>& DxfParameterTexts();

}  // namespace galv
