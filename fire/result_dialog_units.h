#pragma once
// The fume front dialog's values in the model's unit system. The result tables keep what the
// kernel wrote, in its imperial units (temperatures in °F, lengths in ft); a metric model's fume
// front dialog shows its position in m and its temperature in °C. It takes the values as the
// table keeps them and the model's unit flag (1 metric, any other imperial), which the dialog
// keeps for its unit labels. The stored rows are never changed.
//
// Cases: tests/view3d/fire_result_units_test.cpp (both views' roads to the dialogs).
#include "fire/fire_dialog_data.h"

namespace galv {

// The fume front's position and temperature.
void ToModelUnits(FumeFrontDialogData& front, int units);

}  // namespace galv
