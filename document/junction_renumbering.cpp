/*
 * Rewrites a junction's number in the branch, fan and fixed-quantity rows that refer to it, and
 * can later set those same rows again. MoveJunctionReferences collects the keys of the rows it
 * changed, JunctionRenumberedElement keeps that collection in an undo element, and
 * RestoreJunctionReferences walks it key by key. In between, RenameKey has to follow a row that
 * gets a new key, or the restore would look for it under the old one.
 */
#include "document/junction_renumbering.h"

#include <algorithm>

#include "document/change_records.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/fixed_q_data_set.h"

namespace galv {

namespace {

// A row with both ends at the junction is named in both lists, so both are searched; a key in
// neither changes nothing.
void Rename(MovedEnds& ends, std::int32_t oldKey, std::int32_t newKey) {
  std::replace(ends.from.begin(), ends.from.end(), oldKey, newKey);
  std::replace(ends.to.begin(), ends.to.end(), oldKey, newKey);
}

// Calls set(key, fromEnd) for every row end the list names.
template <class SetEnd>
void ForEachEnd(const MovedEnds& ends, SetEnd&& set) {
  for (const std::int32_t key : ends.from) set(key, true);
  for (const std::int32_t key : ends.to) set(key, false);
}

}  // namespace

// Keys count per table, so only the named table's lists change. With 12 in branches.from, a branch
// rekeyed from 12 to 30 leaves 30 there, and a restore then calls SetFrom(30, number).
void JunctionRenumbering::RenameKey(UndoKeyTable table, std::int32_t oldKey, std::int32_t newKey) {
  switch (table) {
    case UndoKeyTable::kBranch: Rename(branches, oldKey, newKey); break;
    case UndoKeyTable::kFan: Rename(fans, oldKey, newKey); break;
    case UndoKeyTable::kFixedQ: Rename(fixedQs, oldKey, newKey); break;
    case UndoKeyTable::kCurve:
    case UndoKeyTable::kTemplate:
    case UndoKeyTable::kLabel:
    case UndoKeyTable::kFireSource: break;  // no junction ends that a renumbering moves
  }
}

JunctionRenumbering MoveJunctionReferences(ModelDocument& doc, std::int32_t oldNumber,
                                           std::int32_t newNumber) {
  JunctionRenumbering moved;
  // A table without a recordset is skipped and its lists stay empty, so a restore finds no rows of
  // it to set.
  if (CBranchInputDataSet* branches = doc.Tables().GetBranchInputDataSet())
    branches->RenumberJunction(oldNumber, newNumber, &moved.branches);
  // The fans and fixed quantities keep copies of their branches' junctions.
  if (CFanInputDataSet* fans = doc.Tables().GetFanInputDataSet())
    fans->RenumberJunction(oldNumber, newNumber, &moved.fans);
  if (CFixedQDataSet* fixedQs = doc.Tables().GetFixedQDataSet())
    fixedQs->RenumberJunction(oldNumber, newNumber, &moved.fixedQs);
  return moved;
}

// The caller picks the direction: the old number takes the move back, the new one repeats it on
// the same rows.
void RestoreJunctionReferences(ModelDocument& doc, const JunctionRenumbering& moved,
                               std::int32_t number) {
  if (CBranchInputDataSet* branches = doc.Tables().GetBranchInputDataSet())
    ForEachEnd(moved.branches, [&](std::int32_t key, bool fromEnd) {
      if (fromEnd)
        branches->SetFrom(key, number);
      else
        branches->SetTo(key, number);
    });
  if (CFanInputDataSet* fans = doc.Tables().GetFanInputDataSet())
    ForEachEnd(moved.fans,
               [&](std::int32_t key, bool fromEnd) { fans->SetJunctionEnd(key, fromEnd, number); });
  if (CFixedQDataSet* fixedQs = doc.Tables().GetFixedQDataSet())
    ForEachEnd(moved.fixedQs, [&](std::int32_t key, bool fromEnd) {
      fixedQs->SetJunctionEnd(key, fromEnd, number);
    });
}

std::unique_ptr<CKTRElement> JunctionRenumberedElement(std::int32_t oldNumber,
                                                       std::int32_t newNumber,
                                                       JunctionRenumbering moved) {
  auto element = std::make_unique<CKTRElement>(CHANGE_JUNCTION_RENUMBERED, oldNumber, newNumber);
  // The element owns the row lists from here on.
  element->m_pAfter = std::make_unique<JunctionRenumbering>(std::move(moved));
  return element;
}

}  // namespace galv
