#pragma once
// The parameter dialog of the schematic's DXF export (196): the value written beside each
// branch (combo box 1455, the list of DxfParameterTexts in dxf_parameter_texts.h, "None" chosen
// at first) and whether the junctions get their numbers (check box 1456, unchecked at first).
// Cases: tests/schematic/schematic_view_dxf_test.cpp, tests/ui/schematic_dxf_window_test.cpp.
namespace galv {

inline constexpr unsigned IDD_DXF_SELECT = 196;

struct DxfSelectDialogData {
  static constexpr unsigned kParameterCombo = 1455;
  static constexpr unsigned kJunctionNumbersCheck = 1456;

  int parameterIndex = 0;  // the position in DxfParameterTexts (DxfExportOptions)
  bool junctionNumbers = false;
};

}  // namespace galv
