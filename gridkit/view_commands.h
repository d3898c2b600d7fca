#pragma once
// What every view of the model does alike, shared by the table views and the
// model-information form: the Undo and Redo items (the newest action's text, enabled while the
// stack holds one, whatever is being typed: the value is stored before the step), the status pane
// that tells the results are out of date, and the reversal of the branches whose last computed
// flow is negative.
//
// Cases: tests/tableviews/branch_results_view_test.cpp, tests/tableviews/model_view_test.cpp.
#include "gridkit/grid_model.h"

namespace galv {

class ModelDocument;
class CKTRUndoRedo;

// The state of Undo, Redo, the out-of-date pane and the reversal (always on). False for any other
// command.
bool UpdateSharedViewCommand(unsigned id, CKTRUndoRedo* stacks, bool modifiedSinceSimulation,
                             CommandState& state);

// Reverses every branch whose last computed flow is negative, with its fan and fixed quantity,
// then has every view reload its maps (HINT_RELOAD_MAPS, no sender). The reversal records no
// change and no undo action, and leaves the results as the run wrote them: a second reversal
// before the next run turns the same branches back. The undo and redo steps recorded before it
// are dropped when a branch was reversed: replayed over the reversed ends, they would write a
// branch's old end into the other end, or "undo" a change that no longer shows. The model counts
// as modified, so that closing it asks before the reversal is lost. Written in one transaction.
void ReverseNegativeBranches(ModelDocument& doc);

}  // namespace galv
