#pragma once
// A model for the tests of the branch tables: a metric model file made new, saved and opened by
// File Open, with junctions and branches added through the document's own operations, as the
// branch input table adds them; fans for a network that a simulation can run.
#include <cstdint>
#include <string>

#include "tests/views_support/test_model_document.h"

namespace galv::test {

class BranchTestModel : public TestModelDocument {
 public:
  using TestModelDocument::TestModelDocument;

  // A branch from `from` to `to` (0: open end) through the document; its id.
  std::int32_t AddBranch(int from, int to);
  // A branch of type "Resistance" with that resistance.
  std::int32_t AddResistance(int from, int to, double resistance);
  // Stores a cell of a branch as the grid does (one undoable change); the document's answer.
  int SetCell(std::int32_t branch, const std::string& column, const std::string& text);
  // The stored value of a branch's field, as SQL reads it.
  std::string Field(std::int32_t branch, const std::string& field);
  // A running fan of a fixed pressure (kPa) on the branch; its id.
  std::int32_t AddFan(std::int32_t branch, double pressureKPa);
  // A new group with that number and name, switched on; its id.
  std::int32_t AddGroup(int number, const std::string& name);
  // Switches a group off (status 0) or on.
  void SetGroupStatus(std::int32_t group, bool on);
  // A loop 1 -> 2 -> 3 -> 1 driven by a 1 kPa fan on the branch from 1 to 2, whose closing
  // branch is stored the other way round (from 1 to 3), so that its flow comes out negative.
  struct Loop {
    std::int32_t fanBranch, middle, reversed;
  };
  Loop AddFanLoop();
};

}  // namespace galv::test
