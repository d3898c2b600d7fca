// Replay of the template table's undo elements. A template is named by its key in the element's
// first id (else the action's); one re-created under a new key has that key written wherever the
// undo history names it. An added template's columns are kept in the element when its undo
// deletes it, so that redo brings back the template with every value it had.
//
//   kind                     names / old values / new values
//   CHANGE_TEMPLATE_ADDED    every column, once undone / - / its values
//   CHANGE_TEMPLATE_DELETED  every column / its values / -
//   CHANGE_TEMPLATE_DATA     the changed columns / old values / new values
#include <vector>

#include "document/change_records.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/undo_key_remap.h"
#include "document/undo/undo_replay_handlers.h"
#include "document/undo/undo_replay_ids.h"
#include "modeldb/branch_template_data_set.h"

namespace galv {

namespace {

std::int32_t TemplateOf(const UndoReplay& replay) {
  return ElementOrActionId(replay.element.m_nID1, replay.action.m_nID1);
}

// Deletes the element's template, keeping its columns in the element's names and `values`.
void RemoveTemplate(UndoReplay& replay, std::vector<std::string>& values) {
  CBranchTemplateDataSet* templates = replay.doc.Tables().GetBranchTemplateDataSet();
  const std::int32_t id = TemplateOf(replay);
  FieldValueLists snapshot;
  if (templates == nullptr || !templates->DeleteTemplateToFieldList(id, &snapshot)) return;
  replay.element.names = std::move(snapshot.names);
  values = std::move(snapshot.oldValues);
  replay.Announce(CHANGE_TEMPLATE_DELETED, id, -1);
}

// Re-creates the element's template from its names and `values` under a new key.
void RecreateTemplate(UndoReplay& replay, const std::vector<std::string>& values) {
  CBranchTemplateDataSet* templates = replay.doc.Tables().GetBranchTemplateDataSet();
  if (templates == nullptr || replay.element.names.empty()) return;
  const std::int32_t old = TemplateOf(replay);
  const std::int32_t id = templates->AddFromFieldList(replay.element.names, values);
  replay.renamings.Rename(UndoKeyTable::kTemplate, old, id);
  replay.element.m_nID1 = id;
  replay.action.m_nID1 = id;
  replay.Announce(CHANGE_TEMPLATE_ADDED, id, -1);
}

}  // namespace

void ReplayTemplateAdded(UndoReplay& replay) {
  if (replay.undo)
    RemoveTemplate(replay, replay.element.newValues);
  else
    RecreateTemplate(replay, replay.element.newValues);
}

void ReplayTemplateDeleted(UndoReplay& replay) {
  if (replay.undo)
    RecreateTemplate(replay, replay.element.oldValues);
  else
    RemoveTemplate(replay, replay.element.oldValues);
}

void ReplayTemplateData(UndoReplay& replay) {
  // Into the template's columns as logged; nothing is recomputed and no branch changes.
  CBranchTemplateDataSet* templates = replay.doc.Tables().GetBranchTemplateDataSet();
  if (templates == nullptr || replay.element.IsEmpty()) return;
  if (!templates->ApplyElementValues(TemplateOf(replay), replay.element, replay.undo)) return;
  replay.doc.SetModifiedFlag(true);
  // The template table's window draws the template's row again.
  replay.Announce(CHANGE_TEMPLATE_DATA, TemplateOf(replay), -1);
}

}  // namespace galv
