#pragma once
// The name of the parameter the schematic shows, with its unit in the model's unit system: the
// status bar's second pane while the schematic is active (with the fire time step shown, when
// one is), and the parameter line of the printed title block.
//
// Cases: tests/schematic/schematic_view_display_test.cpp.
#include <string>

#include "schematic/schematic_display_strings.h"

namespace galv {

// The parameter's name, a blank and its unit (units 1: metric), or the name alone when it has no
// unit; empty for a parameter without a name (none, 10, 13, 18, 20, 21 and any other).
std::string ParameterNameAndUnit(int parameter, int units);

// The status text: the name and unit, followed by " TimeIndex : %d" while a fire time step above
// 0 is shown; empty (without the time step) for a parameter without a name.
std::string ParameterStatusText(int parameter, int units, int timeIndex);

}  // namespace galv
