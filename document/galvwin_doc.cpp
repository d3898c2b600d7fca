// The model document: construction, destruction, the recordset getters and the model's small
// questions.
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

int CGalvwinDoc::GetUnits() {
  CModelInfoSet* set = GetModelInfoSet();
  return set ? set->GetUnits() : 0;
}

double CGalvwinDoc::GetAvgAirDensity() {
  CModelInfoSet* set = GetModelInfoSet();
  return set ? set->GetAvgAirDensity() : CModelInfoSet::kImperialAirDensity;
}

std::int32_t CGalvwinDoc::GetReferenceJunction() {
  CModelInfoSet* set = GetModelInfoSet();
  return set ? set->GetReferenceJunction() : CModelInfoSet::kDefaultReferenceJunction;
}

}  // namespace galv
