#include "document/undo_key_remap.h"

#include <array>
#include <optional>
#include <string_view>

#include "document/change_records.h"
#include "document/undo_action.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// An element's id that names a row: of which table, and which id of the action stands in for it
// when the element's own is unset (0 none, 1 the action's first id, 2 its second).
struct IdKey {
  UndoKeyTable table;
  int actionSlot;
};

// A logged column that holds a key.
struct ColumnKey {
  std::string_view name;
  UndoKeyTable table;
};

struct KindKeys {
  int kind;
  std::optional<IdKey> id1;
  std::optional<IdKey> id2;
  std::array<std::optional<ColumnKey>, 2> columns;
};

constexpr UndoKeyTable kBranch = UndoKeyTable::kBranch;
constexpr UndoKeyTable kFan = UndoKeyTable::kFan;
constexpr UndoKeyTable kFixedQ = UndoKeyTable::kFixedQ;
constexpr UndoKeyTable kCurve = UndoKeyTable::kCurve;
constexpr UndoKeyTable kTemplate = UndoKeyTable::kTemplate;
constexpr UndoKeyTable kLabel = UndoKeyTable::kLabel;
constexpr UndoKeyTable kFireSource = UndoKeyTable::kFireSource;
constexpr ColumnKey kBranchColumn{"BranchID", kBranch};
constexpr ColumnKey kCurveColumn{"FanCurveID", kCurve};

// Per change kind, as the replay handlers read the ids (undo_replay_*.cpp). The branch kinds name
// their branch in the action's first id too (the action of a branch's deletion).
const KindKeys kKindKeys[] = {
    {CHANGE_BRANCH_ENDS, IdKey{kBranch, 1}, {}, {}},
    {CHANGE_BRANCH_ADDED, IdKey{kBranch, 1}, {}, {}},
    {CHANGE_BRANCH_DELETED, IdKey{kBranch, 1}, {}, {}},
    {CHANGE_BRANCH_DATA, IdKey{kBranch, 1}, {}, {}},
    {CHANGE_CONTAMINANT, IdKey{kBranch, 1}, {}, {}},
    {CHANGE_FAN_DATA, IdKey{kFan, 1}, {}, {kBranchColumn, kCurveColumn}},
    {CHANGE_FAN_DELETED, IdKey{kFan, 2}, IdKey{kBranch, 1}, {kBranchColumn, kCurveColumn}},
    {CHANGE_FAN_ADDED, IdKey{kFan, 1}, IdKey{kBranch, 0}, {kBranchColumn, kCurveColumn}},
    {CHANGE_FAN_CURVE_REPLACED, IdKey{kFan, 0}, IdKey{kCurve, 0}, {}},
    {CHANGE_FAN_CURVE_DELETED, IdKey{kFan, 2}, IdKey{kCurve, 0}, {}},
    {CHANGE_FAN_CURVE_ADDED, IdKey{kFan, 1}, IdKey{kCurve, 0}, {}},
    {CHANGE_FIXEDQ_DATA, IdKey{kFixedQ, 1}, {}, {kBranchColumn}},
    {CHANGE_FIXEDQ_DELETED, IdKey{kFixedQ, 0}, IdKey{kBranch, 1}, {kBranchColumn}},
    {CHANGE_FIXEDQ_ADDED, IdKey{kFixedQ, 0}, IdKey{kBranch, 1}, {kBranchColumn}},
    {CHANGE_TEMPLATE_ADDED, IdKey{kTemplate, 1}, {}, {}},
    {CHANGE_TEMPLATE_DELETED, IdKey{kTemplate, 1}, {}, {}},
    {CHANGE_TEMPLATE_DATA, IdKey{kTemplate, 1}, {}, {}},
    {CHANGE_LABEL_ADDED, IdKey{kLabel, 1}, {}, {}},
    {CHANGE_LABEL_DATA, IdKey{kLabel, 1}, {}, {}},
    {CHANGE_LABEL_DELETED, IdKey{kLabel, 1}, {}, {}},
    {CHANGE_SR_CONTAMINANT, IdKey{kFireSource, 2}, IdKey{kBranch, 1}, {kBranchColumn}},
    {CHANGE_SR_CONTAMINANT_ADDED, IdKey{kFireSource, 2}, IdKey{kBranch, 1}, {kBranchColumn}},
    {CHANGE_SR_CONTAMINANT_DATA, IdKey{kFireSource, 2}, IdKey{kBranch, 1}, {kBranchColumn}},
};

const KindKeys* KeysOf(int kind) {
  for (const KindKeys& keys : kKindKeys)
    if (keys.kind == kind) return &keys;
  return nullptr;
}

using Renaming = UndoKeyRenaming;

// Renames the element's id when it names the old key. Answers which action id (1 or 2) the
// element reads, or names alongside its own, as that same row: 0 when none.
int RenameId(int& id, const std::optional<IdKey>& key, const Renaming& r) {
  if (!key || key->table != r.table) return 0;
  if (id == r.oldKey) {
    id = r.newKey;
    return key->actionSlot;
  }
  return id <= 0 ? key->actionSlot : 0;
}

void RenameValues(std::vector<std::string>& values, std::size_t i, const Renaming& r) {
  if (i < values.size() && values[i] == FormatInt(r.oldKey)) values[i] = FormatInt(r.newKey);
}

void RenameColumns(CKTRElement& element, const KindKeys& keys, const Renaming& r) {
  for (const std::optional<ColumnKey>& column : keys.columns) {
    if (!column || column->table != r.table) continue;
    for (std::size_t i = 0; i < element.names.size(); ++i) {
      if (element.names[i] != column->name) continue;
      RenameValues(element.oldValues, i, r);
      RenameValues(element.newValues, i, r);
    }
  }
}

void RenameObject(CObject* object, const Renaming& r) {
  if (auto* keyed = dynamic_cast<CKeyedUndoObject*>(object))
    keyed->RenameKey(r.table, r.oldKey, r.newKey);
}

void RenameInAction(CKTRUndoAction& action, const Renaming& r) {
  bool slotNames[3] = {false, false, false};
  for (const std::unique_ptr<CKTRElement>& element : action.m_elements) {
    RenameObject(element->m_pBefore.get(), r);
    RenameObject(element->m_pAfter.get(), r);
    const KindKeys* keys = KeysOf(element->m_nKind);
    if (keys == nullptr) continue;
    slotNames[RenameId(element->m_nID1, keys->id1, r)] = true;
    slotNames[RenameId(element->m_nID2, keys->id2, r)] = true;
    RenameColumns(*element, *keys, r);
  }
  // An action id that stands for the renamed row follows it.
  if (slotNames[1] && action.m_nID1 == r.oldKey) action.m_nID1 = r.newKey;
  if (slotNames[2] && action.m_nID2 == r.oldKey) action.m_nID2 = r.newKey;
}

}  // namespace

void RemapUndoKey(CKTRUndoAction& replayed, UndoKeyRenamings& stacks, UndoKeyTable table,
                  std::int32_t oldKey, std::int32_t newKey) {
  if (oldKey <= 0 || oldKey == newKey) return;
  const UndoKeyRenaming renaming{table, oldKey, newKey};
  RenameInAction(replayed, renaming);
  stacks.Add(renaming);
}

void UndoKeyRenamings::ApplyTo(CKTRUndoRedo& undoRedo) {
  for (const UndoKeyRenaming& r : renamings_)
    undoRedo.ForEachAction([&](CKTRUndoAction& action) { RenameInAction(action, r); });
  renamings_.clear();
}

}  // namespace galv
