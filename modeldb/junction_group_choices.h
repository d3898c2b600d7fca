#pragma once
// The model's groups as the junction table keeps them for resolving group numbers and names
// typed into cells and dialogs, and for the group of new junctions: parallel lists of ids,
// numbers, names and default heights (as texts), the number texts made from the numbers, and
// the active group. The document pushes them in whenever the groups change.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "modeldb/choice_list.h"

namespace galv {

class JunctionGroupChoices {
 public:
  // No groups; the active group is -1 with a default height of 0.
  JunctionGroupChoices() = default;

  // Replaces everything. Lists of unequal length are used up to the shortest of ids, numbers
  // and names; a missing default-height text reads as 0.
  void Assign(const std::vector<std::int32_t>& ids, const std::vector<std::int32_t>& numbers,
              const std::vector<std::string>& names, const std::vector<std::string>& defaultZTexts,
              std::int32_t activeGroupId, double activeDefaultZ);

  std::int32_t ActiveGroupId() const { return activeId_; }
  double ActiveDefaultZ() const { return activeDefaultZ_; }

  // The id of the group whose number text (or name) equals the text exactly, the first in list
  // order; 0 when none does.
  std::int32_t IdOfNumberText(std::string_view numberText) const;
  std::int32_t IdOfName(std::string_view name) const;
  // The name, the number text and the default height of a group; empty texts and 0 when the id
  // is not among the groups.
  bool Has(std::int32_t id) const { return byId_.count(id) != 0; }
  std::string NameOf(std::int32_t id) const;
  std::string NumberTextOf(std::int32_t id) const;
  double DefaultZOf(std::int32_t id) const;

  // The choices of the group columns, in list order.
  const ChoiceList& Names() const { return names_; }
  const ChoiceList& NumberTexts() const { return numberTexts_; }

 private:
  using TextIndex = std::unordered_map<std::string, std::int32_t>;
  static std::int32_t IdOf(const TextIndex& index, std::string_view text);
  // The position of a group by id; -1 when none.
  long PositionOf(std::int32_t id) const;

  std::vector<std::int32_t> ids_;
  std::vector<std::string> defaultZTexts_;
  ChoiceList names_;
  ChoiceList numberTexts_;
  std::unordered_map<std::int32_t, std::size_t> byId_;  // first position of each id
  TextIndex idByName_;                                  // first group of each name
  TextIndex idByNumberText_;
  std::int32_t activeId_ = -1;
  double activeDefaultZ_ = 0.0;
};

}  // namespace galv
