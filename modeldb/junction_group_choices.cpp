/*
 * Answers look-ups between group ids, names, number texts and default heights from lists copied in
 * by one Assign call. Assign cuts the lists to a common length and indexes them by id, name and
 * number text. A look-up by text then yields an id, while a look-up by id goes through PositionOf
 * to a position that is valid in each of the parallel lists.
 */
#include "modeldb/junction_group_choices.h"

#include <algorithm>

#include "platform/text/number_text.h"

namespace galv {

void JunctionGroupChoices::Assign(const std::vector<std::int32_t>& ids,
                                  const std::vector<std::int32_t>& numbers,
                                  const std::vector<std::string>& names,
                                  const std::vector<std::string>& defaultZTexts,
                                  std::int32_t activeGroupId, double activeDefaultZ) {
  // With 4 ids, 4 numbers and 3 names, 3 groups are kept; missing default heights are padded with
  // empty texts instead of shortening the list.
  const std::size_t count = std::min({ids.size(), numbers.size(), names.size()});
  ids_.assign(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(count));
  defaultZTexts_.assign(count, std::string());
  std::copy_n(defaultZTexts.begin(), std::min(count, defaultZTexts.size()), defaultZTexts_.begin());
  std::vector<std::string> nameList(names.begin(),
                                    names.begin() + static_cast<std::ptrdiff_t>(count));
  std::vector<std::string> numberList;
  numberList.reserve(count);
  for (std::size_t i = 0; i < count; ++i) numberList.push_back(FormatInt(numbers[i]));

  byId_.clear();
  idByName_.clear();
  idByNumberText_.clear();
  for (std::size_t i = 0; i < count; ++i) {
    // emplace leaves an existing key alone, so the first group wins: ids 5, 6, 7 named A, B, A
    // resolve A to 5.
    byId_.emplace(ids_[i], i);
    idByName_.emplace(nameList[i], ids_[i]);
    idByNumberText_.emplace(numberList[i], ids_[i]);
  }
  // Moved only now, because the loop above still reads both lists.
  names_.Assign(std::move(nameList));
  numberTexts_.Assign(std::move(numberList));
  activeId_ = activeGroupId;
  activeDefaultZ_ = activeDefaultZ;
}

std::int32_t JunctionGroupChoices::IdOf(const TextIndex& index, std::string_view text) {
  auto it = index.find(std::string(text));
  return it == index.end() ? 0 : it->second;
}

std::int32_t JunctionGroupChoices::IdOfNumberText(std::string_view numberText) const {
  return IdOf(idByNumberText_, numberText);
}

std::int32_t JunctionGroupChoices::IdOfName(std::string_view name) const {
  return IdOf(idByName_, name);
}

long JunctionGroupChoices::PositionOf(std::int32_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? -1 : static_cast<long>(it->second);
}

std::string JunctionGroupChoices::NameOf(std::int32_t id) const {
  const long i = PositionOf(id);
  return i < 0 ? std::string() : names_.TextOf(i);
}

std::string JunctionGroupChoices::NumberTextOf(std::int32_t id) const {
  const long i = PositionOf(id);
  return i < 0 ? std::string() : numberTexts_.TextOf(i);
}

double JunctionGroupChoices::DefaultZOf(std::int32_t id) const {
  const long i = PositionOf(id);
  return i < 0 ? 0.0 : Atof(defaultZTexts_[static_cast<std::size_t>(i)]);
}

}  // namespace galv
