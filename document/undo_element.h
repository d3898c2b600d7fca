#pragma once
// One undo element: a change of one table row, by change kind, up to two ids, and the changed
// columns as names with old and new value texts (the recordsets' logged edits fill these). Kinds
// that are not column lists keep whole objects: a label or a fan curve's points before and after
// the change; the element owns them. A temporary element is also the hint object that asks the
// views to select a branch.
#include <memory>

#include "modeldb/field_value_lists.h"
#include "platform/docview/object.h"

namespace galv {

class CKTRElement : public CObject, public FieldValueLists {
 public:
  CKTRElement() = default;
  CKTRElement(int kind, int id1, int id2) : m_nKind(kind), m_nID1(id1), m_nID2(id2) {}

  int m_nKind = 0;  // a ChangeKind
  int m_nID1 = -1;
  int m_nID2 = -1;
  std::unique_ptr<CObject> m_pBefore;  // the whole object before the change, or null
  std::unique_ptr<CObject> m_pAfter;   // the whole object after the change, or null
};

}  // namespace galv
