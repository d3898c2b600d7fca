#pragma once
// The mine the tests of a run after a run work on, and what a user does to it between two runs:
// each edit (also undone, and undone and redone), and the other writes to its tables.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/galvwin_doc.h"
#include "tests/document/simulation_fixture.h"
#include "tests/support/scripted_host.h"

namespace galv::test {
namespace rerun {

// The rows the edits between runs work on (the same in both copies of the model).
struct Ids {
  std::int32_t edited;   // a branch in the mesh with an emission rate
  std::int32_t fixedQ;   // the fixed quantity's row
  std::int32_t retyped;  // a branch whose To end is retyped in the grid (3-5, or 3-4)
  ScriptedHost* host;    // answers the branch data dialog
};

// Something done to the model between two runs.
struct Between {
  std::string name;
  // The edit's round: each of an edit's three uses stores other values.
  std::function<void(CGalvwinDoc&, const Ids&, int round)> act;
};

// Every edit, then undone, then undone and redone; then the other writes.
std::vector<Between> EverythingBetween();

// Model > Reverse Branches with Negative Flow, while the results are those of the model.
void ReverseBranchesOfNegativeFlow(CGalvwinDoc& doc);
// The branch's From and To swapped in its branch data dialog.
void SwapEndsInDialog(CGalvwinDoc& doc, ScriptedHost& host, std::int32_t branch);
// The branch's To end retyped in the grid: 5 becomes 4, 4 becomes 5.
void RetypeToEnd(CGalvwinDoc& doc, std::int32_t branch);
// A blank branch inserted at the top of the branch table, as its view places it.
void InsertBlankBranchAtTop(CGalvwinDoc& doc);
// The branch's From end cleared, a run, then the branch deleted.
void ClearEndRunAndDelete(CGalvwinDoc& doc, std::int32_t branch);

}  // namespace rerun

class RerunMineTest : public SimulationTest {
 protected:
  // Two openings (1 and 9) joined by a mesh of branches with a fan on a curve in the intake, a
  // fixed quantity, cross-sections (velocities) and emission rates; the branch 8-7 is drawn
  // against the air, which runs from 7 to 8.
  void BuildMine();
  // Each junction of the mine placed (a row of three lines), so that the schematic draws every
  // branch.
  void PlaceEachJunction();

  rerun::Ids Model() { return {edited_, fixedQ_, retyped_, &host_}; }

  std::int32_t intake_ = 0, edited_ = 0, regulated_ = 0, fixedQ_ = 0, retyped_ = 0;
};

}  // namespace galv::test
