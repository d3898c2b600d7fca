#pragma once
// The schematic view's browsing of fire results by time step. The result mode (fire input,
// results by time step, final results), the time index and the result kind live in the open
// view only; the records take the values of the mode's time step from the document, and the
// result kind marks the branches in a critical condition, with air running backwards or
// recirculating.
//
// Cases: tests/schematic/schematic_view_fire_test.cpp; tests/ui/fire_schematic_window_test.cpp,
// view3d_window_test.cpp.
#include "networkviews/view_command_state.h"

namespace galv {

struct SchematicViewContext;

class SchematicFireBrowsing {
 public:
  explicit SchematicFireBrowsing(const SchematicViewContext& context) : ctx_(context) {}

  // The result modes, the time-step commands (kept within 0 to "Max Time Index"), the result
  // kinds that mark branches, the fume-front and heat dialogs of the current branch, and the
  // critical conditions of the current branch or junction; false for another command.
  bool OnCommand(unsigned id);
  bool OnUpdateCommand(unsigned id, ViewCommandState& state) const;
  // A choice in the fire-result bar: its mode, result kind, time step or junction value list.
  void OnFireResultChosen(unsigned listId);
  // The records as the result mode shows them at the time index, marked by the result kind;
  // then repainted.
  void ReloadFireResults();
  // The last time step of the model's last fire run (0 without one).
  int MaxFireTimeIndex() const;
  // The fire-result bar (shared by every schematic) shows this view's mode, result kind, time
  // steps, time step and junction value: its window became active, or a run changed the steps.
  void ShowFireResultBar();
  // A fire run ended (HINT_FIRE_RUN), whatever its outcome: the fire input shown at time index
  // 0, the run's time steps read again into the bar, the results reloaded.
  void OnFireRunEnded();
  // The critical conditions of the current branch (when its record is in a critical condition
  // at the step loaded) and of the current junction (when the run has its row at the view's time
  // index), each in its dialog and then repainted; whether the dialog was shown.
  bool ShowCurrentBranchCriticalConditions();
  bool ShowCurrentJunctionCriticalConditions();

 private:
  // The mode, the time index and the result kind set (each reloads when it changed; final
  // results put the time index at the run's last step); the result-kind list's position shown
  // as its parameter.
  void SetFireResultMode(int mode);
  void SetFireTimeIndex(int index);
  void SetFireResultKind(int kind);
  void ShowResultKindPosition(int position);

  const SchematicViewContext& ctx_;
};

}  // namespace galv
