#pragma once
// The data of the two dialogs of the DXF import, as the model side opens them through the dialog
// seam (platform/host/dialogs.h). The rules of their forms are in dxf_import_dialog_rules.h.
//
// The layer dialog (146): the layers the drawing's lines lie on (combo box 1206, in the order
// of first appearance, none chosen at first), the type the new branches get (combo box 1168,
// the four branch-type texts, the first chosen) and the units the drawing is drawn in (combo box
// 1046, "Imperial" and "SI", the model's own chosen at first).
//
// The information dialog (147): the scaling factor (1207) and the three slides (1208 to 1210)
// the model's frame now has; shown only, nothing is taken from it.
// Cases: tests/importers/dxf_import_test.cpp, tests/ui/dxf_import_window_test.cpp.
#include <cstdint>
#include <string>
#include <vector>

namespace galv {

inline constexpr unsigned IDD_LOAD_DXF = 146;
inline constexpr unsigned IDD_DXF_LOAD_INFORMATION = 147;

struct LoadDxfDialogData {
  static constexpr unsigned kLayerCombo = 1206;
  static constexpr unsigned kBranchTypeCombo = 1168;
  static constexpr unsigned kDrawingUnitsCombo = 1046;

  std::vector<std::string> layers;  // the names to choose from
  int layer = -1;                   // the chosen position in layers; -1 none
  int branchType = 0;               // 0 to 3, as [Type]
  int modelUnits = 0;               // the model's: 1 metric, 0 imperial
  int drawingUnits = 0;             // the drawing's, as the combo box's position: 0 imperial, 1 SI
};

struct DxfLoadInformationData {
  static constexpr unsigned kFactorEdit = 1207;
  static constexpr unsigned kSlideEdits[3] = {1208, 1209, 1210};

  std::int32_t factor = 1;
  double slides[3] = {0.0, 0.0, 0.0};
};

}  // namespace galv
