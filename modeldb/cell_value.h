#pragma once
// What a grid shows in one cell, described without any user-interface type: the text, whether
// the user may edit it, and for a choice column the texts the user chooses from.
#include <memory>
#include <string>
#include <vector>

namespace galv {

enum class CellKind {
  kEdit,           // an editable value
  kStatic,         // a value shown read-only (a key, or a value that follows from others)
  kReadOnlyEmpty,  // the column does not apply to this record: an empty, read-only cell
};

struct CellValue {
  std::string text;
  CellKind kind = CellKind::kEdit;
  // Grey text: the value follows from other values (a length taken from the coordinates).
  bool dimmed = false;
  // The entries a choice cell offers, in list order; null for a cell without a list.
  std::shared_ptr<const std::vector<std::string>> choices;

  // An empty read-only cell (the column does not apply to the record).
  static CellValue Empty() {
    CellValue cell;
    cell.kind = CellKind::kReadOnlyEmpty;
    return cell;
  }
  bool IsEditable() const { return kind == CellKind::kEdit; }
};

}  // namespace galv
