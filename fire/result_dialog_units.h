#pragma once
// The result dialogs' values in the model's unit system. The result tables keep what the kernel
// wrote, in its imperial units (temperatures in °F, lengths in ft, headlosses in inches of
// water, a source's flows in ft³/min and its heats in Btu/min); a metric model's dialogs show
// them in °C, m and kPa, converted as the time steps' values are (fire_time_steps.h), and a
// source's values as its own dialog takes them (m³/s, kW), the deck's conversion undone. Each
// takes the values as the table keeps them and the model's unit flag (1 metric, any other
// imperial), which the dialog keeps for its unit labels; the dialog rounds them for showing
// (dialogs/fire_record_forms.h). The stored rows are never changed.
//
// Cases: tests/view3d/fire_result_units_test.cpp (both views' roads to the dialogs).
#include "fire/fire_dialog_data.h"

namespace galv {

// The fume front's position and temperature.
void ToModelUnits(FumeFrontDialogData& front, int units);
// The junction's temperature.
void ToModelUnits(JunctionCriticalDialogData& junction, int units);
// The airway's temperature and headloss.
void ToModelUnits(BranchCriticalDialogData& branch, int units);
// The source's flux, heat transfer, heat production and reference flow; its percentages, fumes
// and leading time are taken by the kernel as the source gives them.
void ToModelUnits(HeatContamDialogData& source, int units);

}  // namespace galv
