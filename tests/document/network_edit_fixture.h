#pragma once
// An open model for the tests of the document's branch and junction operations: junctions
// placed at known positions, branches added through the document, and short texts of what the
// tables hold.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/document/fan_document_fixture.h"

namespace galv::test {

class NetworkEditTest : public FanDocumentTest {
 protected:
  // A junction with the three coordinates (none of them COORD_UNSET gives an unknown one),
  // outside any undo action; its count starts at 0.
  void PlaceJunction(std::int32_t number, double x, double y, double z);
  // The rows of a table the recordsets do not know yet: `count` more branches (or junctions)
  // written straight into the file, then the set takes its rows anew.
  void FillBranches(int count);
  void FillJunctions(int count, std::int32_t firstNumber);

  // [Branches Attached] of a junction; -1 when it does not exist.
  int Attached(std::int32_t junction);
  // "from-to" of a branch, "" when it does not exist.
  std::string Ends(std::int32_t branch);
  // A column of a branch, or of a junction, as SQLite gives it.
  std::string BranchValue(std::int32_t branch, const std::string& column);
  std::string JunctionValue(std::int32_t junction, const std::string& column);
  long Rows(const std::string& table);
  // Every column of a junction, as one text ("" when it does not exist).
  std::string JunctionRow(std::int32_t junction);
  // The change records the views received since the last ClearEvents.
  std::vector<std::vector<int>> ChangeRecords() const;
  void ClearEvents() { view_.events.clear(); }
  // Every undo action on the stack.
  int UndoCount() { return Stacks().GetUndoCount(); }
};

}  // namespace galv::test
