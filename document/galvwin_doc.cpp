// The model document: construction and destruction, its recordsets and the fan curves' point
// tables.
#include "document/galvwin_doc.h"

#include "fantables/fan_curve_point_table_set.h"
#include "fantables/fan_curve_point_tables.h"

namespace galv {

CGalvwinDoc::CGalvwinDoc()
    : ModelDocument(*this, recordsets_), m_pUndoRedo(std::make_unique<CKTRUndoRedo>()) {}

CGalvwinDoc::~CGalvwinDoc() {
  // Recordsets before the database they work on; then the working copy and its folder.
  CloseDatabase();
  m_workingCopyPath.clear();
  m_workingFolder.Remove();
}

void CGalvwinDoc::RequeryRecordsets() { recordsets_.RequeryAll(); }

std::unique_ptr<CFanCurvePointTableSet> CGalvwinDoc::GetFanCurvePointSet(
    std::string_view tableName) {
  if (!m_pDatabase || !m_pDatabase->IsOpen()) return nullptr;
  return OpenFanCurvePointSet(*m_pDatabase, tableName);
}

}  // namespace galv
