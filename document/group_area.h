#pragma once
// The groups of the model document and its active group (the group marked [IsDefault], which new
// branches and junctions join). Reached as doc.Groups() (model_document.h); the group table's
// recordset is the tables' (Tables().GetGroupDataSet); the active group's id is the face's
// (GetActiveGroupID).
//
// Defined in areas/group_area.cpp.
// Tests: tests/document/label_group_operations_test.cpp.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace galv {

class ModelDocument;

class GroupArea {
 public:
  explicit GroupArea(ModelDocument& doc) : doc_(doc) {}
  GroupArea(const GroupArea&) = delete;
  GroupArea& operator=(const GroupArea&) = delete;

  // Groups. OnGroups: the groups dialog (command 32966); a stored change refreshes the grids'
  // lists, records CHANGE_GROUPS and re-filters the views (HINT_LEVEL_FILTER), as does a change
  // of the active group alone. SetActiveGroup: the group at that position (number order)
  // becomes the active one: 1 changed, 0 already active, -1 past the last (the first group
  // then); not undoable.
  void OnGroups();
  int SetActiveGroup(int index);
  bool IsDefaultGroupActive();
  int GetGroupDefaultZ(std::int32_t groupId, double& z);
  int FillGroupList(std::vector<std::string>& entries, int& activeIndex);
  int FillGroupNames(std::vector<std::string>& names);
  int GetGroupStatusMap(std::unordered_map<std::int32_t, std::uint8_t>& map);

 private:
  ModelDocument& doc_;
};

}  // namespace galv
