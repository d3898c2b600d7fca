#pragma once
// The groups and junctions as the document pushes them into the branch and template tables: the
// groups in [GroupData] order with their numbers, names and default heights, and every junction
// with its group. The tables keep them to show a branch's group by number or name, to read a
// typed group back, and to give a branch without a group the group of its From junction.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "modeldb/choice_list.h"

namespace galv {

struct GroupJunctionLists {
  std::vector<std::int32_t> groupIDs;
  std::vector<std::int32_t> groupNumbers;
  std::vector<std::string> groupNames;
  std::vector<std::string> groupDefaultZTexts;  // each group's [Default ZCoord] as text
  std::vector<std::int32_t> activeGroupIDs;     // groups shown (their [Status] set)
  std::int32_t defaultGroupID = -1;             // the group marked [IsDefault]
  double defaultGroupZ = 0.0;
  std::vector<std::int32_t> junctionNumbers;
  std::vector<std::int32_t> junctionGroupIDs;  // parallel to junctionNumbers
};

// The lists with their look-ups. Every look-up compares exactly and answers for the first match,
// as a walk of the lists in order would; junctions and groups are found through maps.
class GroupLists {
 public:
  GroupLists();

  void Assign(GroupJunctionLists lists);
  const GroupJunctionLists& Lists() const { return lists_; }
  bool HasGroups() const { return !lists_.groupIDs.empty(); }
  // The first group in [GroupData] order; -1 when there is none.
  std::int32_t FirstGroupID() const;

  // The name / number text ("%d" of its number) of a group; empty when the id is not listed.
  std::string GroupName(std::int32_t groupId) const;
  std::string GroupNumberText(std::int32_t groupId) const;
  // The group of a name / number text; 0 when none has it.
  std::int32_t GroupIDByName(std::string_view name) const;
  std::int32_t GroupIDByNumberText(std::string_view text) const;
  // The group's default height (its text read with atof); 0 when the id is not listed.
  double GroupDefaultZ(std::int32_t groupId) const;
  // The group of a junction; -1 when the junction is not listed.
  std::int32_t JunctionGroupID(std::int32_t junction) const;

  // The names and number texts as choice lists (for grid cells and dialogs).
  const ChoiceList& Names() const { return names_; }
  const ChoiceList& NumberTexts() const { return numberTexts_; }

 private:
  int PositionOf(std::int32_t groupId) const;

  GroupJunctionLists lists_;
  ChoiceList names_;
  ChoiceList numberTexts_;
  std::unordered_map<std::int32_t, int> groupPosition_;           // first position of each id
  std::unordered_map<std::int32_t, std::int32_t> junctionGroup_;  // first entry of each junction
};

}  // namespace galv
