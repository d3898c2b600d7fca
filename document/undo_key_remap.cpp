#include "document/undo_key_remap.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <unordered_set>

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
    {CHANGE_SR_CONTAMINANT_DATA, IdKey{kFireSource, 2}, IdKey{kBranch, 1}, {kBranchColumn}},
};

const KindKeys* KeysOf(int kind) {
  for (const KindKeys& keys : kKindKeys)
    if (keys.kind == kind) return &keys;
  return nullptr;
}

std::size_t TableIndex(UndoKeyTable table) { return static_cast<std::size_t>(table); }

using Renaming = UndoKeyRenaming;

// What one renaming did to one element.
struct ElementRenamed {
  // The action ids (1, 2) the element names alongside the row, or reads in place of an unset id
  // of its own (index 0: none).
  bool slots[3] = {false, false, false};
  // Whether a place of the element named the old key (and now names the new one).
  bool renamed = false;
  // Ids per action slot that the renaming left unset (a new key of 0 or below).
  int unset[3] = {0, 0, 0};
};

void RenameId(int& id, const std::optional<IdKey>& key, const Renaming& r, ElementRenamed& out) {
  if (!key || key->table != r.table) return;
  const auto slot = static_cast<std::size_t>(key->actionSlot);
  if (id == r.oldKey) {
    id = r.newKey;
    out.slots[slot] = true;
    out.renamed = true;
    if (r.newKey <= 0) ++out.unset[slot];
  } else if (id <= 0) {
    out.slots[slot] = true;
  }
}

bool RenameValues(std::vector<std::string>& values, std::size_t i, const Renaming& r) {
  if (i >= values.size() || values[i] != FormatInt(r.oldKey)) return false;
  values[i] = FormatInt(r.newKey);
  return true;
}

bool RenameColumns(CKTRElement& element, const KindKeys& keys, const Renaming& r) {
  bool renamed = false;
  for (const std::optional<ColumnKey>& column : keys.columns) {
    if (!column || column->table != r.table) continue;
    for (std::size_t i = 0; i < element.names.size(); ++i) {
      if (element.names[i] != column->name) continue;
      renamed |= RenameValues(element.oldValues, i, r);
      renamed |= RenameValues(element.newValues, i, r);
    }
  }
  return renamed;
}

// Every place of the element (its ids and logged columns) that names the old key.
ElementRenamed RenameInElement(CKTRElement& element, const Renaming& r) {
  ElementRenamed out;
  const KindKeys* keys = KeysOf(element.m_nKind);
  if (keys == nullptr) return out;
  RenameId(element.m_nID1, keys->id1, r, out);
  RenameId(element.m_nID2, keys->id2, r, out);
  if (RenameColumns(element, *keys, r)) out.renamed = true;
  return out;
}

CKeyedUndoObject* Keyed(const std::unique_ptr<CObject>& object) {
  return dynamic_cast<CKeyedUndoObject*>(object.get());
}

void RenameObjects(CKTRElement& element, const Renaming& r) {
  if (CKeyedUndoObject* keyed = Keyed(element.m_pBefore))
    keyed->RenameKey(r.table, r.oldKey, r.newKey);
  if (CKeyedUndoObject* keyed = Keyed(element.m_pAfter))
    keyed->RenameKey(r.table, r.oldKey, r.newKey);
}

// The key a logged value names: the value is a key only as the key's own text.
std::optional<std::int32_t> KeyOfText(const std::string& text) {
  std::int32_t key = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
  if (error != std::errc() || end != text.data() + text.size() || FormatInt(key) != text)
    return std::nullopt;
  return key;
}

// The keys a set of renamings can find, per table: an action is indexed only where it names one
// of them (a renaming's new key joins the index as it is made).
using KeyFilter = std::array<std::unordered_set<std::int32_t>, kUndoKeyTables>;

}  // namespace

// Where one action names each key, per table: the elements that may name it (an element is
// looked through whole before it is renamed, so that an entry that no longer holds is harmless),
// and how many ids of its elements are unset, which makes the action's own id stand for them.
// Renaming through the index does to the action what renaming every element would.
class UndoKeyPlaces {
 public:
  // filter: the keys to index (null: every key).
  UndoKeyPlaces(CKTRUndoAction& action, const KeyFilter* filter)
      : action_(action), filter_(filter) {
    for (std::size_t i = 0; i < action_.m_elements.size(); ++i) Add(i);
  }

  // The element's handler runs: until Attach, the index leaves it out.
  void Detach(std::size_t index) {
    CountUnset(*action_.m_elements[index], -1);
    detached_ = index;
  }
  // The element's handler is done: what it now names is indexed.
  void Attach(std::size_t index) {
    detached_.reset();
    Add(index);
  }

  // The renaming in the action: in the elements the index names for the old key (and the
  // detached one, looked through whole), then in the action's ids that stand for the row.
  void Rename(const Renaming& r, bool renameObjects) {
    const std::size_t table = TableIndex(r.table);
    bool slots[3] = {false, unset_[table][1] > 0, unset_[table][2] > 0};
    auto take = [&](const ElementRenamed& done) {
      for (std::size_t s = 0; s < 3; ++s) slots[s] = slots[s] || done.slots[s];
    };
    if (auto found = elements_[table].find(r.oldKey); found != elements_[table].end()) {
      const std::vector<std::size_t> naming = std::move(found->second);
      elements_[table].erase(found);
      for (const std::size_t i : naming) {
        if (detached_ == i) continue;  // looked through below; indexed again once attached
        const ElementRenamed done = RenameInElement(*action_.m_elements[i], r);
        take(done);
        for (std::size_t s = 1; s < 3; ++s) unset_[table][s] += done.unset[s];
        if (done.renamed) Note(table, r.newKey, i);
      }
    }
    if (detached_) take(RenameInElement(*action_.m_elements[*detached_], r));
    // An action id that stands for the renamed row follows it.
    if (slots[1] && action_.m_nID1 == r.oldKey) action_.m_nID1 = r.newKey;
    if (slots[2] && action_.m_nID2 == r.oldKey) action_.m_nID2 = r.newKey;
    if (!renameObjects) return;
    for (const std::size_t i : keyed_)
      if (detached_ != i) RenameObjects(*action_.m_elements[i], r);
    if (detached_) RenameObjects(*action_.m_elements[*detached_], r);
  }

  // The objects of the action that name rows (each once).
  std::vector<CKeyedUndoObject*> KeyedObjects() const {
    std::vector<CKeyedUndoObject*> objects;
    for (const std::size_t i : keyed_) {
      const CKTRElement& element = *action_.m_elements[i];
      for (const std::unique_ptr<CObject>* object : {&element.m_pBefore, &element.m_pAfter})
        if (CKeyedUndoObject* keyed = Keyed(*object);
            keyed != nullptr && std::find(objects.begin(), objects.end(), keyed) == objects.end())
          objects.push_back(keyed);
    }
    return objects;
  }

 private:
  void Add(std::size_t index) {
    CKTRElement& element = *action_.m_elements[index];
    if ((Keyed(element.m_pBefore) != nullptr || Keyed(element.m_pAfter) != nullptr) &&
        std::find(keyed_.begin(), keyed_.end(), index) == keyed_.end())
      keyed_.push_back(index);
    const KindKeys* keys = KeysOf(element.m_nKind);
    if (keys == nullptr) return;
    CountUnset(element, 1);
    for (const auto& [id, key] :
         {std::pair{element.m_nID1, keys->id1}, {element.m_nID2, keys->id2}})
      if (key && id > 0) Note(TableIndex(key->table), id, index);
    for (const std::optional<ColumnKey>& column : keys->columns) {
      if (!column) continue;
      for (std::size_t i = 0; i < element.names.size(); ++i) {
        if (element.names[i] != column->name) continue;
        for (const std::vector<std::string>* values : {&element.oldValues, &element.newValues})
          if (i < values->size())
            if (const std::optional<std::int32_t> key = KeyOfText((*values)[i]))
              Note(TableIndex(column->table), *key, index);
      }
    }
  }

  // The element's unset ids, counted in (+1) or out (-1) of the action's.
  void CountUnset(const CKTRElement& element, int sign) {
    const KindKeys* keys = KeysOf(element.m_nKind);
    if (keys == nullptr) return;
    for (const auto& [id, key] :
         {std::pair{element.m_nID1, keys->id1}, {element.m_nID2, keys->id2}})
      if (key && id <= 0)
        unset_[TableIndex(key->table)][static_cast<std::size_t>(key->actionSlot)] += sign;
  }

  void Note(std::size_t table, std::int32_t key, std::size_t index) {
    if (filter_ != nullptr && !(*filter_)[table].contains(key)) return;
    std::vector<std::size_t>& naming = elements_[table][key];
    if (naming.empty() || naming.back() != index) naming.push_back(index);
  }

  CKTRUndoAction& action_;
  const KeyFilter* filter_;
  std::array<std::unordered_map<std::int32_t, std::vector<std::size_t>>, kUndoKeyTables> elements_;
  std::array<std::array<int, 3>, kUndoKeyTables> unset_{};
  std::vector<std::size_t> keyed_;  // elements that keep an object naming rows
  std::optional<std::size_t> detached_;
};

UndoKeyChain::UndoKeyChain(std::span<const UndoKeyRenaming> renamings, UndoKeyTable table) {
  for (std::size_t i = 0; i < renamings.size(); ++i)
    if (renamings[i].table == table)
      byOldKey_[renamings[i].oldKey].emplace_back(i, renamings[i].newKey);
}

std::int64_t UndoKeyChain::Follow(std::int64_t key) const {
  std::size_t next = 0;  // the first renaming not yet applied
  for (;;) {
    const auto found = byOldKey_.find(key);
    if (found == byOldKey_.end()) return key;
    const auto& naming = found->second;
    const auto later = std::lower_bound(
        naming.begin(), naming.end(), next,
        [](const std::pair<std::size_t, std::int32_t>& r, std::size_t n) { return r.first < n; });
    if (later == naming.end()) return key;
    key = later->second;
    next = later->first + 1;
  }
}

UndoKeyRenamings::UndoKeyRenamings(CKTRUndoAction& replayed) : replayed_(replayed) {}

UndoKeyRenamings::~UndoKeyRenamings() = default;

void UndoKeyRenamings::BeginElement(std::size_t index) {
  current_ = index;
  if (places_) places_->Detach(index);
}

void UndoKeyRenamings::EndElement() {
  if (places_ && current_) places_->Attach(*current_);
  current_.reset();
}

void UndoKeyRenamings::Rename(UndoKeyTable table, std::int32_t oldKey, std::int32_t newKey) {
  if (oldKey <= 0 || oldKey == newKey) return;
  if (!places_) {
    places_ = std::make_unique<UndoKeyPlaces>(replayed_, nullptr);
    if (current_) places_->Detach(*current_);
  }
  const UndoKeyRenaming renaming{table, oldKey, newKey};
  places_->Rename(renaming, true);
  renamings_.push_back(renaming);
}

void UndoKeyRenamings::ApplyTo(CKTRUndoRedo& undoRedo) {
  if (renamings_.empty()) return;
  KeyFilter oldKeys;
  for (const UndoKeyRenaming& r : renamings_) oldKeys[TableIndex(r.table)].insert(r.oldKey);
  undoRedo.ForEachAction([&](CKTRUndoAction& action) {
    UndoKeyPlaces places(action, &oldKeys);
    for (const UndoKeyRenaming& r : renamings_) places.Rename(r, false);
    for (CKeyedUndoObject* keyed : places.KeyedObjects()) keyed->RenameKeys(renamings_);
  });
  renamings_.clear();
}

}  // namespace galv
