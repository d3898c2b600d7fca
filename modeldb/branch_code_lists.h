#pragma once
// The branch codes as the document pushes them into the branch and template tables: eight names
// in the codes' [Order] with their CodeIDs, and the default code. A branch stores a CodeID and is
// shown by the code's name.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modeldb/choice_list.h"

namespace galv {

// The number of branch codes a model has.
inline constexpr size_t kBranchCodeCount = 8;

struct BranchCodeListsData {
  std::vector<std::string> names;
  std::vector<std::uint8_t> codeIDs;  // parallel to names
  std::uint8_t defaultCode = 0;       // the code marked [IsDefault]; 0 when none is
};

class BranchCodeLists {
 public:
  // Eight empty names and CodeIDs 0, default code 0, until the document pushes the codes.
  BranchCodeLists();

  void Assign(BranchCodeListsData lists);
  const BranchCodeListsData& Lists() const { return lists_; }
  std::uint8_t DefaultCode() const { return lists_.defaultCode; }
  const ChoiceList& Names() const { return names_; }

  // The CodeID of a name (first match); 0 when no code has it.
  std::uint8_t CodeByName(std::string_view name) const;
  // The name of a CodeID; empty when no code has it.
  std::string NameOf(std::uint8_t code) const;
  // The position of a CodeID in the lists; -1 when absent.
  int IndexOf(std::uint8_t code) const;
  // The CodeID at a position; empty for a position outside the lists.
  std::optional<std::uint8_t> CodeAt(int position) const;

 private:
  BranchCodeListsData lists_;
  ChoiceList names_;
};

}  // namespace galv
