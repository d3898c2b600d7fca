#pragma once
// The three-dimensional view's browsing of fire results by time step. The result mode (fire
// input, results by time step, final results) and the time index live in the open view only;
// the records take the values of the mode's time step from the document (as the schematic's do,
// fire_result_browsing.h), the result-kind list chooses the parameter shown, the playback steps
// on at every frame, and the scene draws the fire effects of the step. The part sees the view
// through a context that names what it reads and what it may change.
//
// Cases: tests/view3d/view3d_view_fire_test.cpp, fire_result_units_test.cpp;
// tests/ui/view3d_window_test.cpp.
#include "networkviews/network_records.h"
#include "networkviews/view_command_state.h"
#include "view3d/view3d_settings.h"

namespace galv {

class ModelDocument;
class IVisualWindow;

// The fire results the view shows: the result mode, the time index, the playback, and the
// fire-result bar's junction-result list (whether it shows a value, its last selection).
struct VisualFireState {
  int fireResultMode = 0;
  int fireTimeIndex = 0;
  bool firePlayback = false;
  bool junctionResultsShown = false;
  int lastJunctionResult = 0;
};

// What the fire browsing reads of the view and may change in it.
class IVisualFireContext {
 public:
  virtual ModelDocument& Doc() = 0;
  // The window (null: none) with the fire-result bar.
  virtual IVisualWindow* Window() = 0;
  // The records that take the values of a time step.
  virtual BranchRecordMap& Branches() = 0;
  virtual JunctionRecordMap& Junctions() = 0;
  // The record of the branch the menu was opened on, or null.
  virtual const BranchRecord* PickedRecord() const = 0;
  // Reads the parameter shown and the run's time steps.
  virtual const VisualSettings& Settings() const = 0;
  // The run's last time index and time increment, kept in the settings.
  virtual void SetTimeSteps(int maxTimeIndex, int timeIncrement) = 0;
  // The parameter shown (the scene made again when it changed).
  virtual void SetParameter(int parameter) = 0;
  // The animation turned on (the playback steps on at its frames).
  virtual void StartAnimation() = 0;
  // A junction value shown in the bar takes the place of the relative pressures.
  virtual void HideRelativePressures() = 0;
  // The records' values changed: the scene is made again at the next pass.
  virtual void RecordsChanged() = 0;
  // A frame is to be drawn.
  virtual void Invalidate() = 0;

 protected:
  ~IVisualFireContext() = default;
};

class VisualFireBrowsing {
 public:
  explicit VisualFireBrowsing(IVisualFireContext& view) : view_(view) {}

  const VisualFireState& State() const { return state_; }

  // The result modes, the time steps of the menu and the bar (kept within 0 to "Max Time
  // Index"), the playback, and the fume-front, heat and critical-condition dialogs of the
  // picked branch; false for another command.
  bool OnCommand(unsigned id);
  bool OnUpdateCommand(unsigned id, ViewCommandState& state) const;
  // A choice in the fire-result bar: its mode, result kind, time or junction-result list.
  void OnFireResultChosen(unsigned listId);
  void SetFireResultMode(int mode);
  // The records given the values of the result mode's time step; the scene rebuilt.
  void LoadFireResultStep();
  // One step of the playback (the next time step, while there is one).
  void StepFirePlayback();
  // The playback stopped (the view's camera set up anew).
  void StopPlayback() { state_.firePlayback = false; }
  // The fire-result bar (shared by every three-dimensional view) shows this view's mode, result
  // kind, time steps, time index and junction result.
  void ShowFireResultBar();
  // A fire run ended (HINT_FIRE_RUN), whatever its outcome: the fire input shown at time index
  // 0, the run's time steps read again into the bar, the step loaded.
  void OnFireRunEnded();

 private:
  // The time index a step leads to, set in the bar and loaded.
  void StepFireTime(int step);
  void SetFireTimeIndex(int index);
  // The result-kind list's selection shown as its parameter, then the step loaded.
  void ShowResultKind();

  IVisualFireContext& view_;
  VisualFireState state_;
};

}  // namespace galv
