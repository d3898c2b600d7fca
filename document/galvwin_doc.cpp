// The model document: construction, destruction and the recordset getters of its own tables.
#include "document/galvwin_doc.h"

#include <atomic>

#include "modeldb/misc_data_set.h"
#include "modeldb/model_info_set.h"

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

CModelInfoSet* CGalvwinDoc::GetModelInfoSet() { return GetSet<CModelInfoSet>(); }

CMiscDataSet* CGalvwinDoc::GetMiscDataSet() { return GetSet<CMiscDataSet>(); }

}  // namespace galv
