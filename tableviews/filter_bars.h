#pragma once
// The group lists of the branch tables' filter bars in the main frame, as the table views fill
// them (the user's choice in a list reaches the active view as a command of its own).
// The UI installs the main frame's bars at start-up; until then the lists go nowhere. Tests
// install a recording one.
#include <string>
#include <vector>

namespace galv {

class IFilterBars {
 public:
  virtual ~IFilterBars() = default;
  // The list of the filter bar of view kind viewKind (102 branch input, 106 branch results):
  // the entries in order with one selected (-1: none).
  virtual void FillGroupList(unsigned viewKind, const std::vector<std::string>& entries,
                             int selection) = 0;
};

// The installed bars (neutral ones that show nothing until the UI installs its own).
IFilterBars& FilterBars();
// Installs bars; null restores the neutral ones. Answers the ones installed before (null for
// the neutral ones).
IFilterBars* SetFilterBars(IFilterBars* bars);

}  // namespace galv
