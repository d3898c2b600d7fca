/*
 * Answers questions about groups and junctions from lists held in memory, without going to the
 * tables. Assign takes over a complete set of lists and rebuilds the indexes; later lookups turn
 * an id or a text into a position and read the parallel list there. The indexes fit only the lists
 * they were built from, so changed groups or junctions show up after the next Assign.
 */
#include "modeldb/group_lists.h"

#include <algorithm>

#include "platform/text/number_text.h"

namespace galv {

GroupLists::GroupLists() = default;

// The argument is moved into lists_ first, so everything after that must read lists_, not the
// emptied parameter.
void GroupLists::Assign(GroupJunctionLists lists) {
  lists_ = std::move(lists);
  names_.Assign(lists_.groupNames);
  std::vector<std::string> numberTexts;
  numberTexts.reserve(lists_.groupNumbers.size());
  for (std::int32_t number : lists_.groupNumbers) numberTexts.push_back(FormatInt(number));
  numberTexts_.Assign(std::move(numberTexts));
  // Ids 4, 9, 2 get positions 0, 1, 2; a repeated id keeps its first position.
  groupPosition_.clear();
  for (size_t i = 0; i < lists_.groupIDs.size(); ++i)
    groupPosition_.emplace(lists_.groupIDs[i], static_cast<int>(i));
  junctionGroup_.clear();
  // Numbers and group ids are paired by position, so the shorter list sets the count: five numbers
  // with four ids give four pairs.
  const size_t junctions = std::min(lists_.junctionNumbers.size(), lists_.junctionGroupIDs.size());
  junctionGroup_.reserve(junctions);
  for (size_t i = 0; i < junctions; ++i)
    junctionGroup_.emplace(lists_.junctionNumbers[i], lists_.junctionGroupIDs[i]);
}

std::int32_t GroupLists::FirstGroupID() const {
  return lists_.groupIDs.empty() ? -1 : lists_.groupIDs.front();
}

int GroupLists::PositionOf(std::int32_t groupId) const {
  auto it = groupPosition_.find(groupId);
  return it == groupPosition_.end() ? -1 : it->second;
}

std::string GroupLists::GroupName(std::int32_t groupId) const {
  const int position = PositionOf(groupId);
  return position < 0 ? std::string() : names_.TextOf(position);
}

std::string GroupLists::GroupNumberText(std::int32_t groupId) const {
  const int position = PositionOf(groupId);
  return position < 0 ? std::string() : numberTexts_.TextOf(position);
}

// An unknown name answers 0, not -1 as the id lookups do. The size test covers a name list longer
// than the id list.
std::int32_t GroupLists::GroupIDByName(std::string_view name) const {
  const int position = names_.IndexOf(name);
  return position < 0 || static_cast<size_t>(position) >= lists_.groupIDs.size()
             ? 0
             : lists_.groupIDs[static_cast<size_t>(position)];
}

std::int32_t GroupLists::GroupIDByNumberText(std::string_view text) const {
  const int position = numberTexts_.IndexOf(text);
  return position < 0 || static_cast<size_t>(position) >= lists_.groupIDs.size()
             ? 0
             : lists_.groupIDs[static_cast<size_t>(position)];
}

// The stored text is parsed on each call, so "12.500000" gives 12.5. An unknown group gives 0.0,
// which cannot be told from a real height of 0.
double GroupLists::GroupDefaultZ(std::int32_t groupId) const {
  const int position = PositionOf(groupId);
  if (position < 0 || static_cast<size_t>(position) >= lists_.groupDefaultZTexts.size()) return 0.0;
  return Atof(lists_.groupDefaultZTexts[static_cast<size_t>(position)]);
}

std::int32_t GroupLists::JunctionGroupID(std::int32_t junction) const {
  auto it = junctionGroup_.find(junction);
  return it == junctionGroup_.end() ? -1 : it->second;
}

}  // namespace galv
