#pragma once
// The execution error list is a modeless window of the UI: the document hands it the texts to
// show, and the window asks for the branch of a selected row (ExecutionErrorBranch, from the
// document's last run) and selects it in the views (SelectBranchInViews). The UI installs its
// implementation at start-up; until then nothing is shown. Tests install a recording one.
#include <string>
#include <vector>

namespace galv {

class CGalvwinDoc;
class ModelTables;
struct SimulationOutcome;

// What one error list shows: the number of error rows and the texts (copied: the list does not
// follow later runs).
struct ErrorListContents {
  int count = 0;
  std::vector<std::string> texts;
};

class IErrorListWindow {
 public:
  virtual ~IErrorListWindow() = default;
  // Opens another list window for the document.
  virtual void OpenErrorList(CGalvwinDoc& doc, const ErrorListContents& contents) = 0;
};

// The branch of row `row` (0-based) of the list lastRun's reports make (a run that did not settle
// heads it with a row of its own): the row's From and To into *from and *to and the branch, or -1
// (from and to untouched) for a row of no branch or outside the list.
int ExecutionErrorBranch(const SimulationOutcome& lastRun, ModelTables& tables, int row, int* from,
                         int* to);

// The installed window (a neutral one that shows nothing until the UI installs its own).
IErrorListWindow& ErrorListWindow();
// Installs a window; null restores the neutral one. Answers the one installed before (null for
// the neutral one).
IErrorListWindow* SetErrorListWindow(IErrorListWindow* window);

}  // namespace galv
