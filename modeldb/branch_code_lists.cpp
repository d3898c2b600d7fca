/*
 * Translates between the code number a branch stores, the name shown for it and its position.
 * Assign replaces numbers and names together, because lookups pair the two by position.
 */
#include "modeldb/branch_code_lists.h"

namespace galv {

BranchCodeLists::BranchCodeLists() {
  BranchCodeListsData empty;
  empty.names.assign(kBranchCodeCount, std::string());
  empty.codeIDs.assign(kBranchCodeCount, 0);
  Assign(std::move(empty));
}

void BranchCodeLists::Assign(BranchCodeListsData lists) {
  lists_ = std::move(lists);
  // Reads lists_ because the move above has already emptied the parameter into it.
  names_.Assign(lists_.names);
}

std::uint8_t BranchCodeLists::CodeByName(std::string_view name) const {
  // An unknown name yields 0, which callers can't tell from a real CodeID 0.
  const std::optional<std::uint8_t> code = CodeAt(names_.IndexOf(name));
  return code ? *code : 0;
}

std::string BranchCodeLists::NameOf(std::uint8_t code) const {
  const int position = IndexOf(code);
  return position < 0 ? std::string() : names_.TextOf(position);
}

int BranchCodeLists::IndexOf(std::uint8_t code) const {
  for (size_t i = 0; i < lists_.codeIDs.size(); ++i)
    if (lists_.codeIDs[i] == code) return static_cast<int>(i);
  return -1;
}

std::optional<std::uint8_t> BranchCodeLists::CodeAt(int position) const {
  if (position < 0 || static_cast<size_t>(position) >= lists_.codeIDs.size()) return std::nullopt;
  return lists_.codeIDs[static_cast<size_t>(position)];
}

}  // namespace galv
