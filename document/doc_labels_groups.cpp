// The model document: the group, label and column-layout tables.
#include "document/galvwin_doc.h"
#include "modeldb/column_data_set.h"
#include "modeldb/group_data_set.h"
#include "modeldb/label_set.h"

namespace galv {

CGroupDataSet* CGalvwinDoc::GetGroupDataSet() { return GetSet<CGroupDataSet>(); }

CLabelSet* CGalvwinDoc::GetLabelSet() { return GetSet<CLabelSet>(); }

CColumnDataSet* CGalvwinDoc::GetColumnDataSet() { return GetSet<CColumnDataSet>(); }

// Reads the group table's default group on each call and keeps no copy here; -1 means no table, so
// callers must test for it before using the id.
std::int32_t CGalvwinDoc::GetActiveGroupID() {
  CGroupDataSet* groups = GetGroupDataSet();
  return groups ? groups->GetDefaultGroupID() : -1;
}

}  // namespace galv
