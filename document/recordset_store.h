#pragma once
// The document's recordsets, one object per table class: created on the open database at first
// use, opened (OpenRecordsetIfClosed) and handed out as the same object until the database
// closes or a save drops them. The document owns the store; the tables' getters (model_tables.h)
// are the one road to it from the rest of the program.
//
// Tests: tests/document/galvwin_doc_getters_test.cpp.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/dao/dao_database.h"
#include "platform/dao/dao_recordset.h"
#include "platform/dao/recordset_open.h"

namespace galv {

namespace doc_detail {
std::size_t NewRecordsetSlot();
// The position of a recordset class in the store.
template <class T>
std::size_t RecordsetSlot() {
  static const std::size_t slot = NewRecordsetSlot();
  return slot;
}
}  // namespace doc_detail

class RecordsetStore {
 public:
  // database: the document's, read at every Get (the store outlives every database it serves).
  explicit RecordsetStore(const std::unique_ptr<CDaoDatabase>& database) : database_(database) {}
  RecordsetStore(const RecordsetStore&) = delete;
  RecordsetStore& operator=(const RecordsetStore&) = delete;

  // The recordset of T, created and opened at first use; null when no database is open or the
  // table cannot be opened (the engine's description was shown). onCreate runs once on a new
  // object before its first read; a nested Get of the same class from there finds the object and
  // only opens it.
  template <class T>
  T* Get() {
    return Get<T>([](T&) {});
  }
  template <class T, class OnCreate>
  T* Get(OnCreate&& onCreate);

  // Every open recordset reads its rows anew.
  void RequeryAll() {
    for (const std::unique_ptr<CDaoRecordset>& recordset : recordsets_)
      if (recordset && recordset->IsOpen() && recordset->CanRestart()) recordset->Requery();
  }
  // Drops every recordset: each Get creates its object anew.
  void Clear() { recordsets_.clear(); }

 private:
  const std::unique_ptr<CDaoDatabase>& database_;
  std::vector<std::unique_ptr<CDaoRecordset>> recordsets_;  // by doc_detail::RecordsetSlot
};

template <class T, class OnCreate>
T* RecordsetStore::Get(OnCreate&& onCreate) {
  static_assert(std::is_base_of_v<CDaoRecordset, T>, "a recordset class");
  const std::size_t slot = doc_detail::RecordsetSlot<T>();
  if (recordsets_.size() <= slot) recordsets_.resize(slot + 1);
  if (!recordsets_[slot]) {
    if (!database_ || !database_->IsOpen()) return nullptr;
    recordsets_[slot] = std::make_unique<T>(database_.get());
    onCreate(static_cast<T&>(*recordsets_[slot]));
    // The work above may have reached this getter again, whose failed open dropped the object.
    if (recordsets_.size() <= slot || !recordsets_[slot]) return nullptr;
  }
  if (!OpenRecordsetIfClosed(*recordsets_[slot])) {
    recordsets_[slot].reset();
    return nullptr;
  }
  return static_cast<T*>(recordsets_[slot].get());
}

}  // namespace galv
