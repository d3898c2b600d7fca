#pragma once
// The rules of the two column chooser dialogs, without their windows: the two lists (the columns
// or fields not in use, and those in use) that the dialogs' buttons and double clicks run, made
// from and stored back into the data the callers hand the dialogs through the dialog seam
// (column_chooser_dialog_data.h).
//
// Dialog 153 (ColumnsDialogData) chooses and orders the shown columns of a grid; dialog 163
// (ActiveColumnsDialogData) chooses the fields a branch template applies and answers them as a
// 64-bit mask of field flags.
//
// Cases: tests/tableviews/column_chooser_test.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "gridkit/column_chooser_dialog_data.h"

namespace galv {

// One entry of a chooser list: the text shown and what it stands for (a column name or a key).
struct ChooserEntry {
  std::string text;
  std::string name;
  std::uint16_t key = 0;
};

// The two lists of a chooser dialog with their selections. A selection or a scroll target of -1
// means none; the scroll target is the entry a move asks the list to bring into view.
class ChooserLists {
 public:
  ChooserLists(std::vector<ChooserEntry> unused, std::vector<ChooserEntry> used);

  const std::vector<ChooserEntry>& Unused() const { return unused_; }
  const std::vector<ChooserEntry>& Used() const { return used_; }

  int unusedSelection = -1;
  int usedSelection = -1;
  int unusedScrollTarget = -1;
  int usedScrollTarget = -1;

  // The selected unused entry goes before the selected used entry, or to the end of the used
  // list (scrolled to, not selected); the unused list then selects the entry now at the removed
  // place, or its last. Nothing without a selection.
  void Add();
  // The selected used entry goes to the end of the unused list; the used list selects as Add.
  void Remove();
  // The selected used entry swaps with its neighbour and stays selected; nothing at the ends.
  void MoveUp();
  void MoveDown();
  // Every entry of one list to the end of the other, in order.
  void AddAll();
  void RemoveAll();

 private:
  std::vector<ChooserEntry> unused_;
  std::vector<ChooserEntry> used_;
};

// Dialog 153's lists from its data, and the data back from its lists.
ChooserLists ColumnsChooserLists(const ColumnsDialogData& data);
void StoreColumnsChoice(const ChooserLists& lists, ColumnsDialogData& data);

// Dialog 163's lists from its data.
ChooserLists ActiveColumnsChooserLists(const ActiveColumnsDialogData& data);

// The heat and gas fields (flag bits 21 to 27) depend on the airway profile field (bit 20).
inline constexpr std::uint64_t kDependentFieldBits = 0x0FE00000u;
inline constexpr std::uint64_t kProfileFieldBit = 0x00100000u;

// Dialog 163's OK: the OR of the flags of the used entries' keys (a key outside the table adds
// nothing). False, with the mask left alone, when a dependent field is chosen without the field
// it depends on; otherwise the halves are stored.
bool AcceptActiveColumns(const ChooserLists& lists, ActiveColumnsDialogData& data);

}  // namespace galv
