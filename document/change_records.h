#pragma once
// Change batches: every change of the model is made inside a batch of the document; each change
// appends a change record (a kind and up to two ids); closing the outermost batch sends the batch
// to the views as the hint object of HINT_CHANGES. Other events reach the views as plain update
// hints without a batch.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "modeldb/field_value_lists.h"
#include "platform/docview/document.h"
#include "platform/docview/object.h"

namespace galv {

// The lHint values of UpdateAllViews.
enum UpdateHint : long {
  HINT_CHANGES = 0,            // a closing CKTRMultiAction (apply its records), or null (redraw)
  HINT_DATABASE_CLOSING = 1,   // stop using recordsets: the database is about to close
  HINT_DATABASE_REOPENED = 2,  // fetch recordsets again and redraw
  HINT_RELOAD_MAPS = 3,        // reload everything
  HINT_GROUP_MODE = 4,         // the group display mode changed
  HINT_LEVEL_FILTER = 5,       // the active group or groups changed
  HINT_SELECT_BRANCH = 6,      // a temporary CKTRElement: select the branch from id1 to id2
  HINT_RELOAD_BRANCHES = 7,    // reload the branches
  HINT_REPAINT = 8,            // repaint
  HINT_FIRE_RUN = 9,           // a fire run ended (whatever its outcome): its time steps anew
  HINT_REPLAY_END = 10,        // an undo or redo ended: what a view left until then (below)
};
// An undo or a redo reaches the views as one batch for each element it replays, thousands for a
// step over many rows (ModelDocument::IsReplaying tells while it runs). A view applies each
// record as it comes and may leave what it would otherwise do again after every batch (read a
// whole map, number its rows, find the network's extents) until HINT_REPLAY_END, which follows
// every replay, done or not: it then does it once and shows what the model holds.

// The kind of a change record (and of an undo element). Ids per kind: see each value.
enum ChangeKind : int {
  CHANGE_UNITS = 1,                // -, -
  CHANGE_RESULTS = 2,              // -, -
  CHANGE_COMMENTS = 3,             // -, -
  CHANGE_RESULTS_STALE = 4,        // -, -   added by the closing batch
  CHANGE_MODEL_INFO = 5,           // -, -
  CHANGE_BRANCH_CODES = 6,         // -, -
  CHANGE_CONTAMINANT_RESULTS = 7,  // -, -
  CHANGE_IMPORT = 8,               // -, -
  CHANGE_BRANCH_ENDS = 10,         // branch, -
  CHANGE_BRANCH_ADDED = 11,        // branch, -
  CHANGE_BRANCH_DELETED = 12,      // branch, -
  CHANGE_BRANCH_DATA = 13,         // branch, -
  CHANGE_BRANCHES_INSERTED = 14,   // position, count
  CHANGE_AUTO_LENGTHS = 15,        // -, -
  CHANGE_TEMPLATE_ADDED = 16,      // template, -
  CHANGE_TEMPLATE_DELETED = 17,    // template, -
  // An undo element only, never a change record: logged edits of a template's columns (a
  // template's cells share the branch columns' names, but their replay belongs to the template
  // table).
  CHANGE_TEMPLATE_DATA = 18,        // template, -
  CHANGE_CONTAMINANT = 20,          // branch or -1, -
  CHANGE_JUNCTION_ADDED = 21,       // junction number, -
  CHANGE_JUNCTION_DELETED = 22,     // junction number, -
  CHANGE_JUNCTION_ATTACHED = 23,    // junction number, -
  CHANGE_JUNCTION_DETACHED = 24,    // junction number, -
  CHANGE_JUNCTION_RENUMBERED = 25,  // old number, new number
  CHANGE_JUNCTION_DATA = 26,        // junction number, -
  CHANGE_GROUPS = 29,               // -, -
  CHANGE_FAN_DATA = 31,             // fan, -
  CHANGE_FAN_DELETED = 32,          // fan, branch
  CHANGE_FAN_ADDED = 33,            // fan, branch
  CHANGE_FAN_CURVE_REPLACED = 34,   // curve, fan
  CHANGE_FAN_CURVE_DELETED = 35,    // curve, fan or -1
  CHANGE_FAN_CURVE_ADDED = 36,      // curve, fan or -1
  CHANGE_FIXEDQ_DATA = 41,          // fixed quantity, -
  CHANGE_FIXEDQ_DELETED = 42,       // fixed quantity, branch
  CHANGE_FIXEDQ_ADDED = 43,         // fixed quantity, branch
  CHANGE_KFACTOR = 50,              // -, -
  CHANGE_RPERL = 51,                // -, -
  CHANGE_LABEL_ADDED = 60,          // label, -
  CHANGE_LABEL_DATA = 61,           // label, -
  CHANGE_LABEL_DELETED = 62,        // label, -
  CHANGE_TT_ENTRY_MODE = 90,        // -, -
  CHANGE_TT_SEQUENCE = 91,          // -, -
  CHANGE_TT_SEQUENCE_LISTS = 92,    // -, -
  // A change of a fire source (added, changed or deleted); as an undo element, its deletion
  // (the source kept whole).
  CHANGE_SR_CONTAMINANT = 102,  // fire source, branch
  // An undo element only, never a change record (the change record is CHANGE_SR_CONTAMINANT):
  // the logged edit of a fire source's cells.
  CHANGE_SR_CONTAMINANT_DATA = 104,  // fire source, branch
};

// The model status bits (MODEL_STATUS_RESULTS_STALE, MODEL_STATUS_STRUCTURE_CHANGED) that a
// document operation recording a change of that kind sets in the batch's pending status.
// CHANGE_MODEL_INFO sets bit 2 only when a value the results depend on changed: its recorder
// passes the bits itself.
std::uint8_t StatusBitsOfChange(int kind);

// One change record: a ChangeKind and its ids. The three value lists stay empty in change
// batches.
class CKTRAction : public CObject, public FieldValueLists {
 public:
  CKTRAction() = default;
  CKTRAction(int kind, int id1, int id2) : m_nKind(kind), m_nID1(id1), m_nID2(id2) {}

  int m_nKind = 0;
  int m_nID1 = -1;
  int m_nID2 = -1;
};

// One change batch: the records in the order the changes were made, the views that opened it,
// and the undo and redo menu texts of its action.
class CKTRMultiAction : public CObject {
 public:
  CKTRMultiAction() = default;
  // Views null for a batch the document or another object opened. When actionId names a
  // loadable string, the undo and redo texts are the formats 9998 and 10000 with its text;
  // otherwise both stay empty.
  CKTRMultiAction(CViewBase* sender, CViewBase* secondView, unsigned actionId);

  // Appends a record and answers it (owned by the batch).
  CKTRAction* AddAction(int kind, int id1, int id2);
  // Appends a record whose kind and ids the caller sets.
  CKTRAction* AddNewAction();
  // Record i; raises std::out_of_range outside 0..GetSize()-1.
  CKTRAction* GetAt(int i) const;
  int GetSize() const { return static_cast<int>(m_records.size()); }
  // Drops the records from position `count` on (used when part of a batch is rolled back).
  void Truncate(size_t count);

  std::vector<std::unique_ptr<CKTRAction>> m_records;
  CViewBase* m_pSender = nullptr;
  CViewBase* m_pSecondView = nullptr;
  std::string m_strUndoText;
  std::string m_strRedoText;
  int m_nRefreshAll = 0;
};

// The undo and redo texts of an action: empty when actionId is 0 or names no loadable string.
void FormatActionTexts(unsigned actionId, std::string& undoText, std::string& redoText);

}  // namespace galv
