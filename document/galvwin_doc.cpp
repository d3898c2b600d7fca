// The model document: construction, destruction and the slots of its recordsets.
#include "document/galvwin_doc.h"

#include <atomic>

namespace galv {

namespace doc_detail {
std::size_t NewRecordsetSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}
}  // namespace doc_detail

CGalvwinDoc::CGalvwinDoc() : ModelDocument(*this), m_pUndoRedo(std::make_unique<CKTRUndoRedo>()) {}

CGalvwinDoc::~CGalvwinDoc() {
  // Recordsets before the database they work on; then the working copy and its folder.
  CloseDatabase();
  m_workingCopyPath.clear();
  m_workingFolder.Remove();
}

}  // namespace galv
