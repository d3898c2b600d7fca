#pragma once
// What a grid shows in one cell, described without any user-interface type: the text, whether
// the user may edit it, for a choice column the texts the user chooses from, and the numbers
// its column can hold.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace galv {

enum class CellKind {
  kEdit,           // an editable value
  kStatic,         // a value shown read-only (a key, or a value that follows from others)
  kReadOnlyEmpty,  // the column does not apply to this record: an empty, read-only cell
};

// The numbers a cell's column holds: the whole numbers from low to high (a Long, Integer or
// Byte column), or else every finite number (a Double column).
struct CellNumberLimit {
  bool whole = false;
  std::int64_t low = 0;
  std::int64_t high = 0;
};

struct CellValue {
  std::string text;
  CellKind kind = CellKind::kEdit;
  // Grey text: the value follows from other values (a length taken from the coordinates).
  bool dimmed = false;
  // The entries a choice cell offers, in list order; null for a cell without a list.
  std::shared_ptr<const std::vector<std::string>> choices;
  // A number typed into the cell must be one its column holds (none: the cell's store reads no
  // number, or no other than its check allows).
  std::optional<CellNumberLimit> numberLimit;

  // An empty read-only cell (the column does not apply to the record).
  static CellValue Empty() {
    CellValue cell;
    cell.kind = CellKind::kReadOnlyEmpty;
    return cell;
  }
  bool IsEditable() const { return kind == CellKind::kEdit; }
};

}  // namespace galv
