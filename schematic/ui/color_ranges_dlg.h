#pragma once
// The colour-range dialog: the parameter's caption and its range above the grid of six ranges
// (schematic/color_ranges_grid.h). OK first stores the cell being edited; a refused threshold
// keeps the focus in the grid and the dialog open. Registered with the dialog seam for
// ColorRangesDialogData.
//
// Cases: tests/ui/schematic_dialogs_test.cpp.
#include "dialogs/ui/grid_dialogs.h"
#include "schematic/color_ranges_grid.h"

namespace galv {

class CWxDialogHost;

class CColorRangesDlg : private GridModelHolder<CColorRangesGrid>, public CGridDialog {
 public:
  CColorRangesDlg(wxWindow* parent, ColorRangesDialogData& data, const CColorTable& colors);
  CColorRangesGrid& RangesGrid() { return model; }

 private:
  ColorRangesDialogData& data_;
};

void RegisterColorRangesDialog(CWxDialogHost& host);

}  // namespace galv
