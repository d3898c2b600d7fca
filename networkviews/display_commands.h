#pragma once
// What the schematic and the three-dimensional view share of their display commands: the
// commands of the fire parameters (input parameters shown outside the results by time step,
// result parameters only in them), the colour-range commands with what each edits, and the
// colour-range editor itself: the stored ranges of a parameter handed to the colour-range dialog
// and written back when it is confirmed.
//
// Cases: tests/schematic/schematic_view_display_test.cpp,
// tests/view3d/view3d_view_commands_test.cpp.
#include <string>

namespace galv {

class ModelDocument;

// Which fire-result mode a parameter command is limited to: none, only the results by time step
// (mode 1), or everything but them.
enum class FireModeLimit { None, OnlyMode1, NotMode1 };

// Whether a command so limited may be chosen in that fire-result mode.
constexpr bool AllowedInFireMode(FireModeLimit limit, int fireResultMode) {
  return limit == FireModeLimit::None ||
         (limit == FireModeLimit::OnlyMode1) == (fireResultMode == 1);
}

// A command that shows one parameter on the branches.
struct ParameterCommand {
  unsigned id;
  unsigned alternate;  // a second id of the same command (a tool-bar button); 0: none
  int parameter;       // `BranchDisplayParameter`
  FireModeLimit limit;
};

// The fire parameters and "no parameter", the same ids in both views; null for other ids.
const ParameterCommand* FindFireParameterCommand(unsigned id);

// A colour-range command: the caption of its dialog (a string id), the parameter name its ranges
// are stored under, the unit of the range text in each unit system, the largest limit and the
// decimals of the limits in each system.
struct ColorRangeCommand {
  unsigned id;
  unsigned caption;
  const char* name;
  const char* unitMetric;
  const char* unitImperial;
  double maximum;
  int decimalsMetric, decimalsImperial;
  // The ranges of the fire results (the schematic's alone).
  bool fireResult;
};

// The colour-range command of that id; the fire results' only when asked for. Null for others.
const ColorRangeCommand* FindColorRangeCommand(unsigned id, bool withFireResults);

// The colour-range dialog over the ranges stored for the command's parameter in the model's unit
// system; on OK the six limits and colours are stored. True when that changed what is stored;
// confirmed (when given) tells whether the dialog was left with OK.
bool EditColorRanges(ModelDocument& doc, const ColorRangeCommand& command,
                     bool* confirmed = nullptr);

}  // namespace galv
