/*
 * Keeps two ordered lists, unused and used, moves entries between them by selection index, and
 * turns the result back into dialog data. Entries carry a name for one dialog and a key for the
 * other, so the same moves serve both. A caller makes the lists from the data, sets the public
 * selections, runs the moves, and then stores or accepts the outcome; until then the data stays
 * untouched.
 */
#include "gridkit/column_chooser.h"

#include <utility>

namespace galv {

namespace {

// The cast comes before the subtraction, so an empty list gives -1, meaning none, and not a
// wrapped unsigned value.
int LastIndex(const std::vector<ChooserEntry>& list) { return static_cast<int>(list.size()) - 1; }

bool ValidIndex(const std::vector<ChooserEntry>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size());
}

// The selection a list keeps after its entry at `removed` left: the entry now there, or the
// last one (none when the list is empty).
int SelectionAfterRemoval(const std::vector<ChooserEntry>& list, int removed) {
  // Removing index 2 of three entries leaves 1 as the last index, which is returned; an emptied
  // list gives -1.
  return removed <= LastIndex(list) ? removed : LastIndex(list);
}

// The texts decide the number of entries; a name or key list that is null or too short leaves the
// default, an empty name or key 0.
std::vector<ChooserEntry> Entries(const std::vector<std::string>& texts,
                                  const std::vector<std::string>* names,
                                  const std::vector<std::uint16_t>* keys) {
  std::vector<ChooserEntry> entries;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    ChooserEntry entry;
    entry.text = texts[i];
    if (names != nullptr && i < names->size()) entry.name = (*names)[i];
    if (keys != nullptr && i < keys->size()) entry.key = (*keys)[i];
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace

ChooserLists::ChooserLists(std::vector<ChooserEntry> unused, std::vector<ChooserEntry> used)
    : unused_(std::move(unused)), used_(std::move(used)) {}

void ChooserLists::Add() {
  if (!ValidIndex(unused_, unusedSelection)) return;
  const int removed = unusedSelection;
  ChooserEntry entry = std::move(unused_[removed]);
  unused_.erase(unused_.begin() + removed);
  unusedScrollTarget = -1;
  if (ValidIndex(used_, usedSelection)) {
    // With used A, B and B selected, adding X gives A, X, B and selection 2, so a following Y
    // lands between X and B and the order of adding is kept.
    used_.insert(used_.begin() + usedSelection, std::move(entry));
    ++usedSelection;  // the selection stays on the entry it was on
    usedScrollTarget = -1;
  } else {
    used_.push_back(std::move(entry));
    usedScrollTarget = LastIndex(used_);
  }
  unusedSelection = SelectionAfterRemoval(unused_, removed);
}

void ChooserLists::Remove() {
  if (!ValidIndex(used_, usedSelection)) return;
  const int removed = usedSelection;
  // Appending shifts nothing, so the unused selection stays on its entry.
  unused_.push_back(std::move(used_[removed]));
  used_.erase(used_.begin() + removed);
  unusedScrollTarget = LastIndex(unused_);
  usedScrollTarget = -1;
  usedSelection = SelectionAfterRemoval(used_, removed);
}

void ChooserLists::MoveUp() {
  if (!ValidIndex(used_, usedSelection) || usedSelection == 0) return;
  std::swap(used_[usedSelection], used_[usedSelection - 1]);
  --usedSelection;
}

void ChooserLists::MoveDown() {
  if (!ValidIndex(used_, usedSelection) || usedSelection == LastIndex(used_)) return;
  std::swap(used_[usedSelection], used_[usedSelection + 1]);
  ++usedSelection;
}

void ChooserLists::AddAll() {
  for (ChooserEntry& entry : unused_) used_.push_back(std::move(entry));
  // The loop leaves moved-from entries behind, which must not stay listed.
  unused_.clear();
  unusedSelection = -1;
  unusedScrollTarget = -1;
}

void ChooserLists::RemoveAll() {
  for (ChooserEntry& entry : used_) unused_.push_back(std::move(entry));
  used_.clear();
  usedSelection = -1;
  usedScrollTarget = -1;
}

ChooserLists ColumnsChooserLists(const ColumnsDialogData& data) {
  return ChooserLists(Entries(data.hiddenCaptions, &data.hiddenNames, nullptr),
                      Entries(data.shownCaptions, &data.shownNames, nullptr));
}

void StoreColumnsChoice(const ChooserLists& lists, ColumnsDialogData& data) {
  // All four lists are rewritten together so that names and captions stay paired by index.
  data.hiddenNames.clear();
  data.hiddenCaptions.clear();
  data.shownNames.clear();
  data.shownCaptions.clear();
  for (const ChooserEntry& entry : lists.Unused()) {
    data.hiddenNames.push_back(entry.name);
    data.hiddenCaptions.push_back(entry.text);
  }
  for (const ChooserEntry& entry : lists.Used()) {
    data.shownNames.push_back(entry.name);
    data.shownCaptions.push_back(entry.text);
  }
}

ChooserLists ActiveColumnsChooserLists(const ActiveColumnsDialogData& data) {
  return ChooserLists(Entries(data.inactiveCaptions, nullptr, &data.inactiveKeys),
                      Entries(data.activeCaptions, nullptr, &data.activeKeys));
}

// Bit 21 alone is refused; with bit 20 the mask is 0x00300000 and goes to maskLow, while a flag in
// bit 32 arrives as 1 in maskHigh.
bool AcceptActiveColumns(const ChooserLists& lists, ActiveColumnsDialogData& data) {
  std::uint64_t mask = 0;
  for (const ChooserEntry& entry : lists.Used())
    if (entry.key < data.flagTable.size()) mask |= data.flagTable[entry.key];
  if ((mask & kDependentFieldBits) != 0 && (mask & kProfileFieldBit) == 0) return false;
  data.maskLow = static_cast<std::uint32_t>(mask & 0xFFFFFFFFu);
  data.maskHigh = static_cast<std::uint32_t>(mask >> 32);
  return true;
}

}  // namespace galv
