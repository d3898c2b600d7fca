// The slots of the recordset store.
#include "document/recordset_store.h"

#include <atomic>

namespace galv::doc_detail {

std::size_t NewRecordsetSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

}  // namespace galv::doc_detail
