#pragma once
// The schematic view's groups: the group mode, the level bar's active group, and the branches
// selected by their group or by their contaminant, or marked at two junctions.
//
// Cases: tests/schematic/schematic_view_updates_test.cpp, schematic_view_commands_test.cpp.
#include <cstdint>

namespace galv {

struct SchematicViewContext;

class SchematicGroupSelection {
 public:
  explicit SchematicGroupSelection(const SchematicViewContext& context) : ctx_(context) {}

  // "GroupMode" (0 to 2): stored, the other views told (HINT_GROUP_MODE), repainted.
  void SetGroupMode(int mode);
  // The level bar's group list with the active group selected.
  void FillLevelCombo();
  // The level bar's choice made the active group.
  void OnLevelChanged();
  void SelectBranchesOfGroup(std::int32_t group);
  void MarkBranchesAtJunctions(int a, int b);
  void SelectContaminatedBranches();

 private:
  const SchematicViewContext& ctx_;
};

}  // namespace galv
