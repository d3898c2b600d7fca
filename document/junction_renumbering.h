#pragma once
// The references a junction's renumbering moves: the branch ends at the old number and the
// copies the fans and fixed quantities keep of them. The renumbering's undo element keeps which
// rows it moved (by key), so that its undo moves exactly those back and leaves alone an end that
// had the new number before (a branch end at a number no junction had).
//
//   kind                       id1         id2         object (m_pAfter)
//   CHANGE_JUNCTION_RENUMBERED old number  new number  JunctionRenumbering: the rows moved
//
// Tests: tests/document/junction_renumbering_test.cpp.
#include <cstdint>
#include <memory>

#include "document/undo_element.h"
#include "document/undo_key_remap.h"
#include "modeldb/moved_ends.h"

namespace galv {

class ModelDocument;

class JunctionRenumbering : public CKeyedUndoObject {
 public:
  MovedEnds branches;
  MovedEnds fans;
  MovedEnds fixedQs;

  void RenameKey(UndoKeyTable table, std::int32_t oldKey, std::int32_t newKey) override;
};

// Moves every reference to junction oldNumber to newNumber (branches, fans, fixed quantities)
// and answers which rows moved.
JunctionRenumbering MoveJunctionReferences(ModelDocument& doc, std::int32_t oldNumber,
                                           std::int32_t newNumber);

// Gives exactly the ends a renumbering moved the number again.
void RestoreJunctionReferences(ModelDocument& doc, const JunctionRenumbering& moved,
                               std::int32_t number);

// The undo element of a renumbering that moved those rows.
std::unique_ptr<CKTRElement> JunctionRenumberedElement(std::int32_t oldNumber,
                                                       std::int32_t newNumber,
                                                       JunctionRenumbering moved);

}  // namespace galv
