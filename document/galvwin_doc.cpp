// The model document: construction and destruction.
#include "document/galvwin_doc.h"

namespace galv {

CGalvwinDoc::CGalvwinDoc()
    : ModelDocument(*this, recordsets_), m_pUndoRedo(std::make_unique<CKTRUndoRedo>()) {}

CGalvwinDoc::~CGalvwinDoc() {
  // Recordsets before the database they work on; then the working copy and its folder.
  CloseDatabase();
  m_workingCopyPath.clear();
  m_workingFolder.Remove();
}

}  // namespace galv
