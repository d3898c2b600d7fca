#pragma once
// A drawing view's browsing of a fire run's results by time step, the same for the schematic
// and the three-dimensional view. The result mode (fire input, results by time step, final
// results), the time index and the junction value shown live in the open view only; the
// records take the values of the mode's time step from the document (LoadFireTimeStep), the
// fire-result bar shows the view's choices, and the fume-front, heat and critical-condition
// dialogs open on the view's chosen branch or junction. The browsing sees the view through a
// face that names what it reads and what it may change.
//
// Cases: tests/schematic/schematic_view_fire_test.cpp, tests/view3d/view3d_view_fire_test.cpp;
// tests/ui/fire_schematic_window_test.cpp, view3d_window_test.cpp.
#include <cstdint>
#include <utility>

#include "networkviews/fire_result_bar.h"
#include "networkviews/network_records.h"
#include "networkviews/view_command_state.h"

namespace galv {

class ModelDocument;

// What a view shows of the fire results.
struct FireBrowsingState {
  int fireResultMode = 0;
  int timeIndex = 0;
  // The junction-value list of the bar: whether it shows a value, and its selection.
  bool junctionValueShown = false;
  int junctionValueKind = 0;
};

// What the fire browsing reads of the view and may change in it.
class IFireBrowsingView {
 public:
  virtual ModelDocument& Doc() = 0;
  // The fire-result bar (null: none).
  virtual IFireResultBar* ResultBar() = 0;
  // The records that take the values of a time step.
  virtual BranchRecordMap& Branches() = 0;
  virtual JunctionRecordMap& Junctions() = 0;
  // The record of the branch the dialogs open on, or null; the junction's number (below 1:
  // none).
  virtual const BranchRecord* ChosenBranch() = 0;
  virtual int ChosenJunction() const = 0;
  // The parameter shown on the branches, and another shown in its place.
  virtual int ShownParameter() const = 0;
  virtual void SetParameter(int parameter) = 0;
  // The run's last time index and time increment, kept in the view's settings.
  virtual void SetTimeSteps(int maxTimeIndex, int timeIncrement) = 0;
  virtual int KeptTimeIncrement() const = 0;
  // A junction value shown in the bar takes the place of the relative pressures.
  virtual void HideRelativePressures() = 0;
  // The bar's mode list chose another mode.
  virtual void ResultModeChosen() {}
  // The records took the values of a time step.
  virtual void StepLoaded() = 0;
  // Another time index or result mode is shown; told before the picture is invalidated
  // (Redraw), since the status text it sets draws at once whatever waits to be drawn.
  virtual void TimeIndexShown() {}
  // The picture is to be drawn again.
  virtual void Redraw() = 0;
  // A branch's critical conditions are shown as its record holds them at the step loaded
  // (temperatures in the model's units), else as the result table keeps them.
  virtual bool CriticalConditionsFromRecord() const { return false; }

 protected:
  ~IFireBrowsingView() = default;
};

class FireBrowsing {
 public:
  FireBrowsing(IFireBrowsingView& view, FireBrowsingState& state) : view_(view), state_(state) {}

  const FireBrowsingState& State() const { return state_; }

  // The result modes, the time steps of the menu and the bar (kept within 0 to "Max Time
  // Index"), and the fume-front, heat and critical-condition dialogs of the chosen branch and
  // junction; false for another command.
  bool OnCommand(unsigned id);
  bool OnUpdateCommand(unsigned id, ViewCommandState& state) const;
  // A choice in the fire-result bar: its mode, result kind, time step or junction-value list.
  void OnFireResultChosen(unsigned listId);
  void SetFireResultMode(int mode);
  // The records given the values of the mode's time step, then drawn again.
  void ReloadFireResults();
  // The view's records were read again from the model: outside the fire input they take the
  // values of the step shown again (not drawn); whether they did.
  bool RecordsReloaded();
  // The next time step while there is one (a frame of the playback, which draws it); whether
  // it stepped on.
  bool StepOn();
  // The fire-result bar (shared by the views of a kind) shows this view's mode, result kind,
  // time steps, time index and junction value: its window became active.
  void ShowFireResultBar();
  // A fire run ended (HINT_FIRE_RUN), whatever its outcome: the fire input shown at time index
  // 0 with the parameter at the bar's position for it (its first, "None", for a result kind
  // the fire input does not list), the run's time steps read again into the bar, the results
  // reloaded.
  void OnFireRunEnded();
  // "Max Time Index" of the model's last fire run (0 without one).
  int MaxTimeIndex() const;
  // The same as the command updates read it at every idle pass: read once and kept until the
  // document announces a change to its views (a fire run, an edit, an undo, a reload), so that an
  // idle pass asks the model nothing.
  int KeptMaxTimeIndex() const;

 private:
  // The run's last index and its increment (at least 1), kept in the view's settings too.
  std::pair<int, int> ReadTimeSteps();
  void SetFireTimeIndex(int index);
  // The result-kind list's selection shown as its parameter.
  void ShowResultKindPosition(int position);
  // The result-kind list's position of the parameter shown in the mode (the first when it lists
  // none).
  int ShownKindPosition() const;
  void LoadStep();

  IFireBrowsingView& view_;
  FireBrowsingState& state_;
  // The last step the command updates keep, and the document's count of announcements when it
  // was read.
  struct KeptLastStep {
    bool held = false;
    std::uint64_t announced = 0;
    int last = 0;
  };
  mutable KeptLastStep keptLast_;
};

}  // namespace galv
