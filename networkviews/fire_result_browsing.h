#pragma once
// Browsing a fire run's results in a drawing view, as the schematic and the three-dimensional
// view both do: the parameter each position of the fire-result bar's result-kind list shows in
// a result mode, the time index a step command leads to, the last time index of the run, and
// the view's records given the values of one time step.
//
// Cases: tests/schematic/fire_result_browsing_test.cpp.
#include "networkviews/network_records.h"
#include "networkviews/view_command_state.h"

namespace galv {

class ModelDocument;

// The parameter shown by a position of the result-kind list: in fire-input mode (0) the input
// kinds (none, airway, resistance, airflow, headloss, rock temperature, methane production,
// conductivity, diffusivity), in the two result modes the result kinds (none, airway, delta Q,
// airflow, average temperature, temperature at end, fumes, methane production, headloss); -1
// for a position outside the list.
int FireResultKindParameter(int mode, int position);
// The parameter a view showing the mode shows of the one it keeps: that one when the mode's
// result-kind list offers it, else the list's first position (none), as the list shows it.
int FireResultKindShown(int mode, int parameter);

// The four time steps of the menus and the bars.
enum FireTimeStep : int { kFirstTimeStep = 0, kPreviousTimeStep, kNextTimeStep, kLastTimeStep };
// The time index a step leads to from index, kept within 0 to last.
int SteppedTimeIndex(int step, int index, int last);
// Whether the step leads anywhere from index: back from above 0, on from below last.
bool TimeStepLeadsOn(int step, int index, int last);

// The browsing commands both views take: the result modes (0 fire input, 1 results by time
// step, 2 final results) and the time steps of the menu and of the bar's buttons.
struct FireBrowseCommand {
  unsigned id;
  bool mode;  // a result mode, else a time step
  int value;  // the mode, or the step
};
const FireBrowseCommand* FindFireBrowseCommand(unsigned id);
// Their update rule in a view showing a mode at a time index of a run whose last index is
// last: a mode is on while the fire feature is and ticked while it is shown; a time step is on
// only in results by time step: the menu's (ID_TIME_INDEX_...) at every step, the bar's buttons
// only where they lead.
void UpdateFireBrowseCommand(const FireBrowseCommand& command, int mode, int timeIndex, int last,
                             ViewCommandState& state);

// The last time step of the model's last fire run (0 without one; FireArea::ResultSteps).
int MaxFireTimeIndex(ModelDocument& doc);

// The fume-front dialog of a branch at the view's time index (command ID_SHOW_FUME_FRONT), or its
// heat and contaminant dialog (ID_SHOW_HEAT_CONTAM), in whatever result mode the view shows; each
// only where the run has its row, else nothing. Whether the dialog was shown.
bool ShowBranchFireData(ModelDocument& doc, unsigned command, const CBranch& branch, int timeIndex);

// The critical conditions of a branch (command ID_BRANCH_CRITICAL_CONDITIONS) as a view that
// loaded the time index asks for them: only a branch in a critical condition at that step has
// them to show. fromRecord: the values the branch's record took from the step (the schematic),
// else the stored row's (the 3-D view). Whether the dialog was shown.
bool ShowCriticalConditionsOfBranch(ModelDocument& doc, const CBranch& branch, int timeIndex,
                                    bool fromRecord);

// The records as the result mode shows them at the time index: each branch record's values and
// fire values (BranchRecord::fire), each junction record's temperature, methane, fumes and
// critical mark (behind a wait cursor).
void LoadFireTimeStep(ModelDocument& doc, BranchRecordMap& branches, JunctionRecordMap& junctions,
                      int mode, int timeIndex);

}  // namespace galv
