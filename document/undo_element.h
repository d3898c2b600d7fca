#pragma once
// One undo element: a change of one table row, by change kind, up to two ids, and the changed
// columns as names with old and new value texts (the recordsets' logged edits fill these). A
// temporary element is also the hint object that asks the views to select a branch.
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
};

}  // namespace galv
