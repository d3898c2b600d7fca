// The model document: junction operations.
#include "document/galvwin_doc.h"
#include "modeldb/junction_data_set.h"

namespace galv {

CJunctionDataSet* CGalvwinDoc::GetJunctionDataSet() {
  return GetSet<CJunctionDataSet>([this](CJunctionDataSet&) { OnJunctionDataSetCreated(); });
}

void CGalvwinDoc::OnJunctionDataSetCreated() {
  // Nothing yet: the choice-list rebuild of the branch and template tables belongs here.
}

}  // namespace galv
